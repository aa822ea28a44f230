// Old Occitan (language 55): class rules, ending list, helpers, preparation and generators.
// The forms follow the grammars of the troubadour language: stress is written with acute
// vowels, optional letters in parentheses. No compound tenses, no reflexive forms.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/module_skeleton.h"
#include "languages/occitano_romance.h"

namespace C_ooc {
// Rule string of a class; empty for class 0, classes without rules and classes above 148.
std::string_view RuleOfClass(int16_t verbClass);
}

namespace Suf {
// The Old Occitan ending list: entry n is EndingsOoc[n - 1].
extern const std::array<std::string_view, 108> EndingsOoc;
}

namespace Conj_ooc {
inline constexpr ModuleSkeleton::TFacts Facts{
    LanguageId::OldOccitan, &C_ooc::RuleOfClass, Suf::EndingsOoc, "se "};
using Module = ModuleSkeleton::TModule<Facts>;
inline constexpr auto& ClassRule = Module::ClassRule;
inline constexpr auto& Ending = Module::Ending;
inline constexpr auto& LookupVerb = Module::LookupVerb;

uint8_t TypeByEnding(std::string_view verb);
// The accent helper follows the same rules as the Occitan and Catalan ones.
inline constexpr auto& UnaccentVowel = OccitanoRomance::UnaccentVowel;
std::string JoinStemEnding(std::string_view stem, std::string_view ending, uint8_t type,
                           std::string_view rules);
// The same join onto the form in place.
void AppendEnding(std::string& form, std::string_view ending, uint8_t type);
} // namespace Conj_ooc

namespace Suf {
inline constexpr auto& Endings_ooc = Conj_ooc::Module::Chunk;
}

namespace Taiv_ooc {
void PrepareVerb(uint8_t language, const std::string& verb, TVerbRecord& rec);
void Infinitive(TVerbRecord rec, std::string& forms);
void Present(TVerbRecord rec, std::string& forms);
void Past(TVerbRecord rec, std::string& forms);
void PreteriteStemTenses(TVerbRecord rec, std::string& forms);
void FutureConditional(TVerbRecord rec, std::string& forms);
void Gerund(TVerbRecord rec, std::string& forms);
void PastParticiple(TVerbRecord rec, std::string& forms);
void Imperative(TVerbRecord rec, std::string& forms);
void Register(TLanguageModule& m);
} // namespace Taiv_ooc
