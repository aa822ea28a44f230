// Cape Verdean Creole (language 32): no particles; the verb changes its final vowel. The
// preparation cuts the last letter, two stems put back a vowel chosen by the stem type, and
// the passive and the past add "du", "ba" and "da" to the second stem.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/module_skeleton.h"

namespace C_cab {
// Rule string of a class; empty for a class the table does not hold.
std::string_view RuleOfClass(int16_t verbClass);
}

namespace Suf {
// The Cape Verdean ending list: entry n is EndingsCab[n - 1].
extern const std::array<std::string_view, 30> EndingsCab;
}

namespace Conj_cab {
inline constexpr ModuleSkeleton::TFacts Facts{
    LanguageId::CapeVerdean, &C_cab::RuleOfClass, Suf::EndingsCab, {}};
using Module = ModuleSkeleton::TModule<Facts>;
inline constexpr auto& ClassRule = Module::ClassRule;
inline constexpr auto& Ending = Module::Ending;
inline constexpr auto& LookupVerb = Module::LookupVerb;
} // namespace Conj_cab

namespace Suf {
inline constexpr auto& Endings_cab = Conj_cab::Module::Chunk;
}

namespace Taiv_cab {

void PrepareVerb(uint8_t language, const std::string& verb, TVerbRecord& rec);
// The two stems: the verb's own "0A" / "0B", else the stem and the vowel of its type.
std::string FirstStem(const TVerbRecord& rec);
std::string SecondStem(const TVerbRecord& rec);

void Infinitive(TVerbRecord rec, std::string& forms);
// Active (SecondSeries 0) and passive present and past.
void Present(TVerbRecord rec, std::string& forms);
void Past(TVerbRecord rec, std::string& forms);

void Register(TLanguageModule& m);

} // namespace Taiv_cab
