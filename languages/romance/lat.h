// Latin (language 9): class rules, ending list, helpers, preparation and generators.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/module_skeleton.h"

namespace C_lat {
// Rule string of a class; empty for a class the table does not hold.
std::string_view RuleOfClass(int16_t verbClass);
}

namespace Suf {
// The Latin ending list: entry n is EndingsLat[n - 1].
extern const std::array<std::string_view, 258> EndingsLat;
}

namespace Conj_Lat {
inline constexpr ModuleSkeleton::TFacts Facts{
    LanguageId::Latin, &C_lat::RuleOfClass, Suf::EndingsLat, "se "};
using Module = ModuleSkeleton::TModule<Facts>;
inline constexpr auto& ClassRule = Module::ClassRule;
inline constexpr auto& Ending = Module::Ending;
inline constexpr auto& LookupVerb = Module::LookupVerb;

// Conjugation 1 to 4 by the citation form's ending (-or forms are deponents), 0 for none.
uint8_t TypeByEnding(std::string_view verb);
// The stress mark before the text's last vowel; a text without vowel stays as it is.
std::string StressLastVowel(std::string_view text);
} // namespace Conj_Lat

namespace Suf {
inline constexpr auto& Endings_lat = Conj_Lat::Module::Chunk;
}

namespace Taiv_Lat {

void PrepareVerb(uint8_t language, const std::string& verb, TVerbRecord& rec);

void Present(TVerbRecord rec, std::string& forms);
void Past(TVerbRecord rec, std::string& forms);
void Future(TVerbRecord rec, std::string& forms);
void Preterite(TVerbRecord rec, std::string& forms);
void Pluperfect(TVerbRecord rec, std::string& forms);
void Participles(TVerbRecord rec, std::string& forms);
void Infinitive(TVerbRecord rec, std::string& forms);
void DictionaryForm(TVerbRecord rec, std::string& forms);
void Gerund(TVerbRecord rec, std::string& forms);
void GerundiveSupine(TVerbRecord rec, std::string& forms);
void Imperative(TVerbRecord rec, std::string& forms);

void Register(TLanguageModule& m);

} // namespace Taiv_Lat
