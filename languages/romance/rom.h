// Romanian (language 5): class rules, ending list, helpers, preparation and generators.
// Engine spelling: "å" for ă, capital "S" and "T" for ș and ț; "â" and "î" stand for themselves.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/module_skeleton.h"

namespace C_rom {
// Rule string of a class; empty for class 0, classes without rules and classes above 151.
std::string_view RuleOfClass(int16_t verbClass);
}

namespace Suf {
// The Romanian ending list: entry n is EndingsRom[n - 1].
extern const std::array<std::string_view, 102> EndingsRom;
}

namespace Conj_Rom {
inline constexpr ModuleSkeleton::TFacts Facts{
    LanguageId::Romanian, &C_rom::RuleOfClass, Suf::EndingsRom, "se"};
using Module = ModuleSkeleton::TModule<Facts>;
inline constexpr auto& ClassRule = Module::ClassRule;
inline constexpr auto& Ending = Module::Ending;
inline constexpr auto& LookupVerb = Module::LookupVerb;
inline constexpr auto& Pronoun = Module::Pronoun;
// 1 "a" or "å", 2 "ea", 3 "e", 4 "i", 5 "î", 0 none.
uint8_t TypeByEnding(std::string_view verb);
std::string JoinStemEnding(std::string_view stem, std::string_view ending, uint8_t type);
} // namespace Conj_Rom

namespace Suf {
inline constexpr auto& Endings_rom = Conj_Rom::Module::Chunk;
}

namespace Taiv_Rom {

void PrepareVerb(uint8_t language, const std::string& verb, TVerbRecord& rec);

void PastParticiple(TVerbRecord rec, std::string& forms);
void Infinitive(TVerbRecord rec, std::string& forms);
void Present(TVerbRecord rec, std::string& forms);
void Imperative(TVerbRecord rec, std::string& forms);
void Past(TVerbRecord rec, std::string& forms);
void Preterite(TVerbRecord rec, std::string& forms);
void FutureConditional(TVerbRecord rec, std::string& forms);
void Gerund(TVerbRecord rec, std::string& forms);

void Register(TLanguageModule& m);

} // namespace Taiv_Rom
