// Runic Swedish (language 87): class rules, ending list, helpers, preparation and generators.
// Six persons in a normalised transcription ("R" for the r-rune, vowel length marked by the
// class rules); the second row is the same forms for a runic rendering.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/module_skeleton.h"
#include "core/optional_letters.h"

namespace C_rsw {
// Rule string of a class; empty for class 0, the rows without rules and classes above 81.
std::string_view RuleOfClass(int16_t verbClass);
inline constexpr int ClassCount = 81;
}

namespace Suf {
// The Runic Swedish ending list: entry n is EndingsRsw[n - 1]; blocks of six, the pronouns first.
extern const std::array<std::string_view, 76> EndingsRsw;
}

namespace Conj_Rsw {
inline constexpr ModuleSkeleton::TFacts Facts{
    LanguageId::RunicSwedish, &C_rsw::RuleOfClass, Suf::EndingsRsw, {}};
using Module = ModuleSkeleton::TModule<Facts>;
inline constexpr auto& ClassRule = Module::ClassRule;
inline constexpr auto& Ending = Module::Ending;
inline constexpr auto& LookupVerb = Module::LookupVerb;
inline constexpr auto& DropParentheses = OptionalLetters::DropParentheses;
inline constexpr auto& SplitOptional = OptionalLetters::SplitOptional;
inline constexpr auto& ExpandOptionalLetters = OptionalLetters::ExpandOptionalLetters;
// The stem and an ending joined, the ending's "R", "(R)", "T" and "t" fitted to the stem.
std::string JoinStemEnding(std::string stem, std::string ending);
// The same on the stem in place.
void AppendEnding(std::string& stem, std::string_view ending);
} // namespace Conj_Rsw

namespace Suf {
inline constexpr auto& Endings_rsw = Conj_Rsw::Module::Chunk;
}

namespace Taiv_Rsw {

void PrepareVerb(uint8_t language, const std::string& verb, TVerbRecord& rec);

void Infinitive(TVerbRecord rec, std::string& forms);
void Present(TVerbRecord rec, std::string& forms);
void Past(TVerbRecord rec, std::string& forms);
void PastParticiple(TVerbRecord rec, std::string& forms);
void Imperative(TVerbRecord rec, std::string& forms);

void Register(TLanguageModule& m);

} // namespace Taiv_Rsw
