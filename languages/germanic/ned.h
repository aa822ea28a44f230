// Dutch (language 24): class rules, ending list, helpers, preparation and generators.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/module_skeleton.h"

namespace C_ned {
// Rule string of a class; empty for a class the table does not hold.
std::string_view RuleOfClass(int16_t verbClass);
}

namespace Suf {
// The Dutch ending list: entry n is EndingsNed[n - 1].
extern const std::array<std::string_view, 60> EndingsNed;
}

namespace Conj_ned {
inline constexpr ModuleSkeleton::TFacts Facts{
    LanguageId::Dutch, &C_ned::RuleOfClass, Suf::EndingsNed, {}};
using Module = ModuleSkeleton::TModule<Facts>;
inline constexpr auto& ClassRule = Module::ClassRule;
inline constexpr auto& Ending = Module::Ending;
inline constexpr auto& LookupVerb = Module::LookupVerb;
} // namespace Conj_ned

namespace Suf {
inline constexpr auto& Endings_ned = Conj_ned::Module::Chunk;
}

namespace Taiv_ned {

void PrepareVerb(uint8_t language, const std::string& verb, TVerbRecord& rec);

// The text with its last vowel doubled and marked: "mak" gives "m+aak".
std::string DoubleVowel(std::string_view text);
// The same in place.
void DoubleVowelIn(std::string& text);
// Stem + ending; a "t" after a final "t" merges into "+" ("praat" + "t" gives "praat+").
std::string JoinStemEnding(std::string_view stem, std::string_view ending);
// The same on a form in place.
void AppendEnding(std::string& form, std::string_view ending);

void Infinitive(TVerbRecord rec, std::string& forms);
void Present(TVerbRecord rec, std::string& forms);
void Past(TVerbRecord rec, std::string& forms);
void FutureConditional(TVerbRecord rec, std::string& forms);
void PastParticiple(TVerbRecord rec, std::string& forms);
void PresentParticiple(TVerbRecord rec, std::string& forms);
void Imperative(TVerbRecord rec, std::string& forms);

void Register(TLanguageModule& m);

} // namespace Taiv_ned
