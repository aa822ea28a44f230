// Asturian (language 16): class rules, ending list, helpers, preparation and generators.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/languages.h"
#include "core/module_skeleton.h"
#include "core/verb_record.h"

namespace C_ast {
// Rule string of a class; empty for class 0, classes 4 to 9 and classes above 10.
std::string_view RuleOfClass(int16_t verbClass);
}

namespace Suf {
// The Asturian ending list: entry n is EndingsAst[n - 1].
extern const std::array<std::string_view, 108> EndingsAst;
}

namespace Conj_ast {
// Asturian verbs are never reflexive: the lookup takes no particle.
inline constexpr ModuleSkeleton::TFacts Facts{
    LanguageId::Asturian, &C_ast::RuleOfClass, Suf::EndingsAst, {}};
using Module = ModuleSkeleton::TModule<Facts>;
inline constexpr auto& ClassRule = Module::ClassRule;
inline constexpr auto& Ending = Module::Ending;
inline constexpr auto& LookupVerb = Module::LookupVerb;
uint8_t TypeByEnding(std::string_view verb); // 1 -ar, 2 -er, 3 -ir, else 0
std::string_view InfinitiveEnding(uint8_t type); // "" for type 0
} // namespace Conj_ast

namespace Suf {
inline constexpr auto& Endings_ast = Conj_ast::Module::Chunk;
}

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
