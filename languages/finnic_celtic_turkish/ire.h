// Irish (language 30): class rules, ending list, helpers, preparation and generators.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/module_skeleton.h"

namespace C_ire {
// Rule string of a class; empty for a class the table does not hold.
std::string_view RuleOfClass(int16_t verbClass);
}

namespace Suf {
// The Irish ending list: entry n is EndingsIre[n - 1].
extern const std::array<std::string_view, 200> EndingsIre;
}

namespace Conj_ire {
inline constexpr ModuleSkeleton::TFacts Facts{
    LanguageId::Irish, &C_ire::RuleOfClass, Suf::EndingsIre, "s"};
using Module = ModuleSkeleton::TModule<Facts>;
inline constexpr auto& ClassRule = Module::ClassRule;
inline constexpr auto& Ending = Module::Ending;
inline constexpr auto& LookupVerb = Module::LookupVerb;
} // namespace Conj_ire

namespace Suf {
inline constexpr auto& Endings_ire = Conj_ire::Module::Chunk;
}

namespace Taiv_ire {

// The word's last vowel is i or í (a word in "aigh" counts as broad).
bool IsSlender(std::string_view word);
// The lenited form: "d'" before a vowel, "h" after b, c, d, g, m, p, s, t, "d'fh" for f.
std::string Lenite(std::string_view form);
void LeniteInPlace(std::string& form);

void PrepareVerb(uint8_t language, const std::string& verb, TVerbRecord& rec);

void Present(TVerbRecord rec, std::string& forms);
void Past(TVerbRecord rec, std::string& forms);              // imperfect
void Preterite(TVerbRecord rec, std::string& forms);         // past
void FutureConditional(TVerbRecord rec, std::string& forms); // Variant: nonzero future
void Imperative(TVerbRecord rec, std::string& forms);
void Infinitive(TVerbRecord rec, std::string& forms);        // dictionary form
void Gerund(TVerbRecord rec, std::string& forms);            // verbal noun
void PastParticiple(TVerbRecord rec, std::string& forms);    // verbal adjective

void Register(TLanguageModule& m);

} // namespace Taiv_ire
