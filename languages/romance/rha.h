// Romansh (language 56, Sursilvan): class rules, ending list, helpers, preparation, the
// generators and the conditional tense engine. The module builds its compound tenses from
// fixed paradigms of haver and esser, with a participle that agrees after esser.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/module_skeleton.h"

namespace C_rha {
// Rule string of a class; empty for class 0, the empty classes 6 to 9 and above 60.
std::string_view RuleOfClass(int16_t verbClass);
}

namespace Suf {
// The Romansh ending list: entry n is EndingsRha[n - 1].
extern const std::array<std::string_view, 114> EndingsRha;
}

namespace Conj_rha {
inline constexpr ModuleSkeleton::TFacts Facts{
    LanguageId::Romansh, &C_rha::RuleOfClass, Suf::EndingsRha, {}};
using Module = ModuleSkeleton::TModule<Facts>;
inline constexpr auto& ClassRule = Module::ClassRule;
inline constexpr auto& Ending = Module::Ending;
inline constexpr auto& LookupVerb = Module::LookupVerb;

// 1 for -ar, 2 for -er, 4 for -ir, else 0.
uint8_t TypeByEnding(std::string_view verb);
// A hard c or g of the first type keeps its sound before e and i: stem + "+h" + ending
// (not the "tg" of spitgar).
std::string JoinStemEnding(std::string_view stem, std::string_view ending, uint8_t type);
// The same join onto the form in place.
void AppendEnding(std::string& form, std::string_view ending, uint8_t type);
} // namespace Conj_rha

namespace Suf {
inline constexpr auto& Endings_rha = Conj_rha::Module::Chunk;
}

namespace Taiv_rha {
// Six "/"-ended items: the participle + "s" in the singular, with its last "u" as "i" in
// the plural (every alternative agrees).
std::string AgreeingParticiples(std::string_view participle);
bool IsVowel(std::string_view text);

void PrepareVerb(uint8_t language, const std::string& verb, TVerbRecord& rec);
void Infinitive(TVerbRecord rec, std::string& forms);
void Present(TVerbRecord rec, std::string& forms);
void Past(TVerbRecord rec, std::string& forms);
void Future(TVerbRecord rec, std::string& forms);
void TenseEngine(TVerbRecord rec, int32_t subTense, std::string& forms);
void Gerund(TVerbRecord rec, std::string& forms);
void PastParticiple(TVerbRecord rec, std::string& forms);
void Imperative(TVerbRecord rec, std::string& forms);
void Register(TLanguageModule& m);
} // namespace Taiv_rha
