// Turkish (language 31): class rules, ending list, preparation, class guess and the tense
// engine that builds every finite tense from the ending blocks.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/module_skeleton.h"

namespace C_tur {
// Rule string of a class; empty for class 0, the empty rows and classes above 33.
std::string_view RuleOfClass(int16_t verbClass);
}

namespace Suf {
// The Turkish ending list: entry n is EndingsTur[n - 1]; block t (tense id 31 to 146) is
// entries (t - 1) * 6 + 1 to t * 6.
extern const std::array<std::string_view, 876> EndingsTur;
}

namespace Taiv_tur {

struct THarmonyPlaceholder {
    std::string_view Key;   // "{a}"
    std::string_view Back;  // "a"
    std::string_view Front; // "e"
};
extern const std::array<THarmonyPlaceholder, 4> HarmonyPlaceholders;

// The first and last tense id that the engine serves.
inline constexpr int kFirstTense = 31;
inline constexpr int kLastTense = 146;

inline constexpr ModuleSkeleton::TFacts Facts{LanguageId::Turkish, &C_tur::RuleOfClass,
                                              Suf::EndingsTur, {}};
using Module = ModuleSkeleton::TModule<Facts>;
inline constexpr auto& ClassRule = Module::ClassRule;
inline constexpr auto& Ending = Module::Ending; // "" outside 1..876
inline constexpr auto& LookupVerb = Module::LookupVerb;

// The last vowel of text followed by the vowel before it (" " when there is none before);
// empty when text has no vowel.
std::string LastVowels(std::string_view text);
uint8_t ClassByEnding(const TVerbRecord& rec);
// x(y;-z)tail becomes xy tail;xz tail (the first such group only).
std::string ExpandAlternatives(std::string_view text);

void PrepareVerb(uint8_t language, const std::string& verb, TVerbRecord& rec);
void Infinitive(TVerbRecord rec, std::string& forms);
void TenseEngine(TVerbRecord rec, int row, int variant, int tense, std::string& forms);

void Register(TLanguageModule& m);

} // namespace Taiv_tur

namespace Suf {
// Chunk k of the list: four ","-ended entries.
inline constexpr auto& Endings_tur = Taiv_tur::Module::Chunk;
}
