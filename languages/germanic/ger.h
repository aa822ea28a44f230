// German (language 22): class rules, ending list, helpers, preparation and generators.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/module_skeleton.h"

namespace C_ger {
// Rule string of a class; empty for class 0, the empty rows and classes above 115.
std::string_view RuleOfClass(int16_t verbClass);
}

namespace Suf {
// The German ending list: entry n is EndingsGer[n - 1].
extern const std::array<std::string_view, 126> EndingsGer;
}

namespace Conj_ger {
inline constexpr ModuleSkeleton::TFacts Facts{LanguageId::German, &C_ger::RuleOfClass,
                                              Suf::EndingsGer, {}};
using Module = ModuleSkeleton::TModule<Facts>;
inline constexpr auto& ClassRule = Module::ClassRule;
inline constexpr auto& Ending = Module::Ending; // "" outside 1..126
// A compound the lexicon lacks conjugates as its listed base verb.
int32_t LookupVerb(uint8_t language, std::string_view verb, std::string& verbRules);
// The verb is listed, or is a compound of a listed verb.
bool IsKnown(uint8_t language, std::string_view verb);
// The verb in today's spelling: "mißlingen" gives "misslingen", "plazieren" "platzieren".
std::string TodaysSpelling(std::string_view verb);
// Moves a separable prefix behind each alternative of one form.
std::string DetachPrefix(std::string_view item, std::string_view prefix);
} // namespace Conj_ger

namespace Suf {
// Chunk k of the list: four ","-ended entries.
inline constexpr auto& Endings_ger = Conj_ger::Module::Chunk;
}

namespace Taiv_ger {

std::string NormalizeVerb(std::string_view verb);
void PrepareVerb(uint8_t language, const std::string& verb, TVerbRecord& rec);

void Infinitive(TVerbRecord rec, std::string& forms);
void Present(TVerbRecord rec, std::string& forms);
void Past(TVerbRecord rec, std::string& forms);
void FutureConditional(TVerbRecord rec, std::string& forms);
void Gerund(TVerbRecord rec, std::string& forms);
void PastParticiple(TVerbRecord rec, std::string& forms);
void Imperative(TVerbRecord rec, std::string& forms);

void Register(TLanguageModule& m);

} // namespace Taiv_ger
