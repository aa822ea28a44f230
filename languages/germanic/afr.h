// Afrikaans (language 67): class rules, ending list, helpers, preparation and generators.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/module_skeleton.h"

namespace C_afr {
// Rule string of a class; empty for a class the table does not hold.
std::string_view RuleOfClass(int16_t verbClass);
}

namespace Suf {
// The Afrikaans ending list: entry n is EndingsAfr[n - 1].
extern const std::array<std::string_view, 60> EndingsAfr;
}

namespace Conj_afr {
inline constexpr ModuleSkeleton::TFacts Facts{
    LanguageId::Afrikaans, &C_afr::RuleOfClass, Suf::EndingsAfr, {}};
using Module = ModuleSkeleton::TModule<Facts>;
inline constexpr auto& ClassRule = Module::ClassRule;
inline constexpr auto& Ending = Module::Ending;
inline constexpr auto& LookupVerb = Module::LookupVerb;
// The stem with an ending that begins with a vowel, its last syllable opened as the
// spelling asks: "slaap" + "end" gives "slapend", "sit" + "end" "sittend". The stem's first
// prefixLength characters are its prefixes.
std::string OpenSyllable(std::string_view stem, std::string_view ending, std::size_t prefixLength);
} // namespace Conj_afr

namespace Suf {
inline constexpr auto& Endings_afr = Conj_afr::Module::Chunk;
}

namespace Taiv_afr {

void PrepareVerb(uint8_t language, const std::string& verb, TVerbRecord& rec);

void Infinitive(TVerbRecord rec, std::string& forms);
void Present(TVerbRecord rec, std::string& forms);
void Past(TVerbRecord rec, std::string& forms);
void FutureConditional(TVerbRecord rec, std::string& forms);
void PastParticiple(TVerbRecord rec, std::string& forms);
void PresentParticiple(TVerbRecord rec, std::string& forms);
void Imperative(TVerbRecord rec, std::string& forms);

void Register(TLanguageModule& m);

} // namespace Taiv_afr
