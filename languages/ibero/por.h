// Portuguese (language 2): class rules, ending list, helpers, preparation and generators, in
// the European and the Brazilian spelling (optLPor_brazil).
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/module_skeleton.h"

namespace C_por {
// Rule string of a class; empty for class 0, classes without rules and classes above 105.
void RuleOfClass(int16_t verbClass, std::string_view& rules);
std::string_view RuleOfClass(int16_t verbClass);
}

namespace Suf {
// The Portuguese ending list: entry n is EndingsPor[n - 1].
extern const std::array<std::string_view, 150> EndingsPor;
}

namespace Conj_Por {

inline constexpr ModuleSkeleton::TFacts Facts{
    LanguageId::Portuguese, static_cast<std::string_view (*)(int16_t)>(&C_por::RuleOfClass),
    Suf::EndingsPor, "-se"};
using Module = ModuleSkeleton::TModule<Facts>;
inline constexpr auto& Ending = Module::Ending; // "" outside 1..150
inline constexpr auto& Pronoun = Module::Pronoun;
inline constexpr auto& LookupVerb = Module::LookupVerb;

struct TTypeEnding {
    std::string_view Ending;
    uint8_t Type;
};
// The infinitive endings by conjugation type; the last matching row gives the type.
extern const std::array<TTypeEnding, 5> PorTypeEndings;
// The person texts that replace the placeholder "nsi" of class 92 stems.
extern const std::array<std::string_view, 6> PorPersonPhrases;

void ClassRule(int verbClass, std::string_view& rules);
uint8_t TypeByEnding(std::string_view verb);
// "ar", "er" or "ir" for types 1 to 3; "" for type 0.
std::string_view TypeRow(uint8_t type);
bool AccentedIClass(int verbClass);
// optLPor_brazil as a spelling norm 0..3; a value above 3 counts as 0.
uint8_t Norm();
std::string JoinStemEnding(std::string_view stem, std::string_view ending, uint8_t type,
                           std::string_view verbRules);
// The same join onto the form in place.
void AppendEnding(std::string& form, std::string_view ending, uint8_t type, std::string_view verbRules);
// Puts the enclitic on every alternative of the item, before a " (B)" or " (P)" label.
std::string AppendEnclitic(std::string_view form, uint8_t flag, uint8_t person);
void ExpandPersonPlaceholder(std::string& list, uint8_t first);

} // namespace Conj_Por

namespace Suf {
// Chunk k of the list: four ","-ended entries; empty past the end.
inline constexpr auto& Endings_por = Conj_Por::Module::Chunk;
}

namespace Taiv_Por {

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

} // namespace Taiv_Por
