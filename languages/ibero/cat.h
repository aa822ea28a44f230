// Catalan (language 7): class rules, ending list, helpers, preparation and tense generators.
// The preparation keeps the stem without its two-letter infinitive ending; every generator
// rebuilds its forms from the stem, the ending list and the class rules.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/module_skeleton.h"
#include "languages/occitano_romance.h"

namespace C_cat {
// Rule string of a class; empty for class 0, classes without rules and classes above 101.
std::string_view RuleOfClass(int16_t verbClass);
}

namespace Suf {
// The Catalan ending list: entry n is EndingsCat[n - 1].
extern const std::array<std::string_view, 120> EndingsCat;
}

namespace Conj_Cat {
inline constexpr ModuleSkeleton::TFacts Facts{
    LanguageId::Catalan, &C_cat::RuleOfClass, Suf::EndingsCat, "'s"};
using Module = ModuleSkeleton::TModule<Facts>;
inline constexpr auto& ClassRule = Module::ClassRule;
inline constexpr auto& Ending = Module::Ending;
inline constexpr auto& LookupVerb = Module::LookupVerb;

uint8_t TypeByEnding(std::string_view infinitive);
inline constexpr auto& LastAccentedVowel = OccitanoRomance::LastAccentedVowel;
inline constexpr auto& UnaccentVowel = OccitanoRomance::UnaccentVowel;
std::string JoinStemEnding(std::string_view stem, std::string_view ending, uint8_t type,
                           std::string_view rules);
// The same join onto the form in place.
void AppendEnding(std::string& form, std::string_view ending, uint8_t type);
} // namespace Conj_Cat

namespace Suf {
inline constexpr auto& Endings_cat = Conj_Cat::Module::Chunk;
}

namespace Taiv_Cat {
// The accent vowel that the forms of a "0p" class drop: the last accented vowel of the
// prepared stem ("" for any other class).
std::string StemAccent(const TVerbRecord& rec);

void PrepareVerb(uint8_t language, const std::string& verb, TVerbRecord& rec);
void Infinitive(TVerbRecord rec, std::string& forms);
void Present(TVerbRecord rec, std::string& forms);
void Past(TVerbRecord rec, std::string& forms);
void PreteriteStemTenses(TVerbRecord rec, std::string& forms);
void FutureConditional(TVerbRecord rec, std::string& forms);
void PresentParticiple(TVerbRecord rec, std::string& forms);
void PastParticiple(TVerbRecord rec, std::string& forms);
void Imperative(TVerbRecord rec, std::string& forms);
void Register(TLanguageModule& m);
} // namespace Taiv_Cat
