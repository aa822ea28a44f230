// Welsh (language 29): class rules, ending list, helpers, preparation and generators.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/module_skeleton.h"

namespace C_wel {
// Rule string of a class; empty for a class the table does not hold.
std::string_view RuleOfClass(int16_t verbClass);
}

namespace Suf {
// The Welsh ending list: entry n is EndingsWel[n - 1].
extern const std::array<std::string_view, 260> EndingsWel;
// The imperfect indicative of bod (class 70) besides its regular forms, persons 1 to 7.
extern const std::string_view BeImperfect;
}

namespace Conj_wel {
inline constexpr ModuleSkeleton::TFacts Facts{
    LanguageId::Welsh, &C_wel::RuleOfClass, Suf::EndingsWel, "s"};
using Module = ModuleSkeleton::TModule<Facts>;
inline constexpr auto& ClassRule = Module::ClassRule;
inline constexpr auto& Ending = Module::Ending;
inline constexpr auto& LookupVerb = Module::LookupVerb;
// Resolves the ending marks: "e%" becomes "ë+", "o~" becomes "ô+", other marks go.
std::string ConvertMarkers(std::string_view text);
void ConvertMarkersInPlace(std::string& text);
} // namespace Conj_wel

namespace Suf {
inline constexpr auto& Endings_wel = Conj_wel::Module::Chunk;
}

namespace Taiv_wel {

void PrepareVerb(uint8_t language, const std::string& verb, TVerbRecord& rec);

void Present(TVerbRecord rec, std::string& forms);      // present, indicative or subjunctive
void Past(TVerbRecord rec, std::string& forms);         // imperfect, indicative or subjunctive
void Preterite(TVerbRecord rec, std::string& forms);    // past
void Pluperfect(TVerbRecord rec, std::string& forms);
void Imperative(TVerbRecord rec, std::string& forms);
void Infinitive(TVerbRecord rec, std::string& forms);   // verb-noun
void PastParticiple(TVerbRecord rec, std::string& forms); // verbal adjective

void Register(TLanguageModule& m);

} // namespace Taiv_wel
