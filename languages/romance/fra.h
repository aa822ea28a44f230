// French (language 3): class rules, ending list, helpers, preparation and tense generators.
// The preparation keeps the whole infinitive in the record's stem; each generator cuts the
// stem it needs from it.
#pragma once
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "core/module_skeleton.h"

namespace C_fra {
std::string_view RuleOfClass(int16_t verbClass);
}

namespace Suf {
// The 84 entries of the French ending list (entry n is [n - 1]).
extern const std::array<std::string_view, 84> EndingsFra;
std::span<const std::string_view> EntriesFra();
}

namespace Conj_Fra {
inline constexpr ModuleSkeleton::TFacts Facts{LanguageId::French, &C_fra::RuleOfClass,
                                              Suf::EndingsFra, "se "};
using Module = ModuleSkeleton::TModule<Facts>;
inline constexpr auto& ClassRule = Module::ClassRule;
inline constexpr auto& Ending = Module::Ending;
// The lookup reads the verb cut to a joined rule text's capacity.
int LookupVerb(uint8_t language, std::string_view verb, std::string& verbRules);
uint8_t TypeByClass(int verbClass);
char Circumflex(char c);
std::string JoinStemEnding(std::string_view stem, std::string_view ending);
// The join of a stem that ends in c, g or u (text from `start` on) with a vowel ending.
void JoinAtSeam(std::string& text, std::string_view ending, std::size_t start);
// The same join with the text from `start` on as the stem, in place: only a stem in c, g or
// u changes at the seam.
inline void JoinInPlace(std::string& text, std::string_view ending, std::size_t start = 0) {
    if (text.size() > start && !ending.empty()) {
        const char last = text.back();
        if (last == 'c' || last == 'g' || last == 'u') return JoinAtSeam(text, ending, start);
    }
    text += ending;
}
}

namespace Suf {
// Chunk k (from 0) of the French ending list: four ","-ended entries; empty past the end.
inline constexpr auto& Endings_fra = Conj_Fra::Module::Chunk;
}

namespace Taiv_Fra {
void PrepareVerb(uint8_t language, const std::string& verb, TVerbRecord& rec);
void Present(TVerbRecord rec, std::string& forms);
void Past(TVerbRecord rec, std::string& forms);
void PreteriteStemTenses(TVerbRecord rec, std::string& forms);
void FutureConditional(TVerbRecord rec, std::string& forms);
void Imperative(TVerbRecord rec, std::string& forms);
void Infinitive(TVerbRecord rec, std::string& forms);
void PastParticiple(TVerbRecord rec, std::string& forms);
void PresentParticiple(TVerbRecord rec, std::string& forms);
void Register(TLanguageModule& m);
}
