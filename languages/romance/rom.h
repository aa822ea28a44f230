// Romanian (language 5): class rules, ending list, helpers, preparation and generators.
// Engine spelling: "å" for ă, capital "S" and "T" for ș and ț; "â" and "î" stand for themselves.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/languages.h"
#include "core/verb_record.h"

namespace C_rom {
// Rule string of a class; empty for class 0, classes without rules and classes above 147.
std::string_view RuleOfClass(int16_t verbClass);
}

namespace Suf {
// The Romanian ending list: entry n is EndingsRom[n - 1].
extern const std::array<std::string_view, 102> EndingsRom;
// Chunk k of the list: four ","-ended entries.
std::string Endings_rom(int k);
}

namespace Conj_Rom {
int32_t LookupVerb(uint8_t language, std::string_view verb, std::string& verbRules);
// 1 "a" or "å", 2 "ea", 3 "e", 4 "i", 5 "î", 0 none.
uint8_t TypeByEnding(std::string_view verb);
std::string_view ClassRule(int verbClass);
std::string_view Ending(int n);
std::string_view Pronoun(uint8_t reflexive, uint8_t person);
std::string JoinStemEnding(std::string_view stem, std::string_view ending, uint8_t type);
} // namespace Conj_Rom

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
