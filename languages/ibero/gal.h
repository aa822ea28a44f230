// Galician (language 6): class rules, ending list, helpers, preparation and generators.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/languages.h"
#include "core/module_skeleton.h"
#include "core/verb_record.h"

namespace C_gal {
// Rule string of a class; empty for class 0, classes without rules and classes above 105.
std::string_view RuleOfClass(int16_t verbClass);
void RuleOfClass(int16_t verbClass, std::string_view& rules);
}

namespace Suf {
// The Galician ending list: entry n is EndingsGal[n - 1].
extern const std::array<std::string_view, 156> EndingsGal;
}

namespace Conj_Gal {
inline constexpr ModuleSkeleton::TFacts Facts{
    LanguageId::Galician, static_cast<ClassTableFn>(&C_gal::RuleOfClass), Suf::EndingsGal, "-se"};
using Module = ModuleSkeleton::TModule<Facts>;
inline constexpr auto& ClassRule = Module::ClassRule;
inline constexpr auto& Ending = Module::Ending;         // "" outside 1..156
inline constexpr auto& Pronoun = Module::Pronoun;       // (flag, person)
inline constexpr auto& LookupVerb = Module::LookupVerb;
uint8_t TypeByEnding(std::string_view verb);
std::string_view TypeRow(uint8_t type); // "ar", "er", "ir"; "" for any other type
std::string JoinStemEnding(std::string_view stem, std::string_view ending, uint8_t type,
                           std::string_view verbRules);
// The same join onto the form in place.
void AppendEnding(std::string& form, std::string_view ending, uint8_t type, std::string_view verbRules);
// The enclitic pronoun of a person on every alternative of an item, with the stress accent
// the longer word needs (lávome, lavámonos, lavareime).
std::string AppendEnclitic(std::string_view item, uint8_t flag, uint8_t person);
// The same for any pronoun text.
std::string AttachPronoun(std::string_view item, std::string_view pronoun, bool dropLast);
} // namespace Conj_Gal

namespace Suf {
inline constexpr auto& Endings_gal = Conj_Gal::Module::Chunk;
}

namespace Taiv_Gal {

struct TInfinitiveEnding {
    std::string_view Ending;
    uint8_t Type;
};
extern const std::array<TInfinitiveEnding, 6> GalTypeEndings;

void PrepareVerb(uint8_t language, const std::string& verb, TVerbRecord& rec);

void Present(TVerbRecord rec, std::string& forms);
void Imperative(TVerbRecord rec, std::string& forms);
void Past(TVerbRecord rec, std::string& forms);
void PreteriteStemTenses(TVerbRecord rec, std::string& forms);
void FutureConditional(TVerbRecord rec, std::string& forms);
void InflectedInfinitive(TVerbRecord rec, std::string& forms);
void Infinitive(TVerbRecord rec, std::string& forms);
void Gerund(TVerbRecord rec, std::string& forms);
void PastParticiple(TVerbRecord rec, std::string& forms);

void Register(TLanguageModule& m);

} // namespace Taiv_Gal
