// Asturian (language 16): class rules, ending list, helpers, preparation and generators.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/languages.h"
#include "core/verb_record.h"

namespace C_ast {
// Rule string of a class; empty for class 0, classes 4 to 9 and classes above 10.
std::string_view RuleOfClass(int16_t verbClass);
}

namespace Suf {
// The Asturian ending list: entry n is EndingsAst[n - 1].
extern const std::array<std::string_view, 108> EndingsAst;
// Chunk k of the list: four ","-ended entries.
std::string Endings_ast(int k);
}

namespace Conj_ast {
std::string_view ClassRule(int verbClass);
std::string_view Ending(int n); // "" outside 1..108
int32_t LookupVerb(uint8_t language, std::string_view verb, std::string& verbRules);
uint8_t TypeByEnding(std::string_view verb); // 1 -ar, 2 -er, 3 -ir, else 0
std::string_view InfinitiveEnding(uint8_t type); // "" for type 0
} // namespace Conj_ast

namespace Taiv_ast {

void PrepareVerb(uint8_t language, const std::string& verb, TVerbRecord& rec);

void Present(TVerbRecord rec, std::string& forms);
void Past(TVerbRecord rec, std::string& forms);
void Preterite(TVerbRecord rec, std::string& forms);
void FutureConditional(TVerbRecord rec, std::string& forms);
void Imperative(TVerbRecord rec, std::string& forms);
void Pluperfect(TVerbRecord rec, std::string& forms);
void Infinitive(TVerbRecord rec, std::string& forms);
void Gerund(TVerbRecord rec, std::string& forms);
void PastParticiple(TVerbRecord rec, std::string& forms);

void Register(TLanguageModule& m);

} // namespace Taiv_ast
