#include "core/engine_state.h"

TEngineOptions EngineOptions{};
std::array<std::string, 9> PersonSlots{};
std::string WorkText;
std::string RuleFrom;
std::string RuleTo;
uint8_t CurrentLanguage = 0;
uint32_t PreparationEpoch = 0;
TVerbInHand VerbInHand;
