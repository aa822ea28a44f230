// Italian (language 4): class rules, ending list, helpers, preparation and generators.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/module_skeleton.h"

namespace C_ita {
// Rule string of a class; empty for class 0, classes without rules and classes above 162.
std::string_view RuleOfClass(int16_t verbClass);
}

namespace Suf {
// The Italian ending list: entry n is EndingsIta[n - 1].
extern const std::array<std::string_view, 138> EndingsIta;
}

namespace Conj_ita {
inline constexpr ModuleSkeleton::TFacts Facts{LanguageId::Italian, &C_ita::RuleOfClass,
                                              Suf::EndingsIta, "si"};
using Module = ModuleSkeleton::TModule<Facts>;
inline constexpr auto& ClassRule = Module::ClassRule;
inline constexpr auto& Ending = Module::Ending;
// The lookup reads the verb cut to a joined rule text's capacity.
int32_t LookupVerb(uint8_t language, std::string_view verb, std::string& verbRules);
// 1 "are", 2 "ere" and "rre", 3 "ire", 0 none.
uint8_t TypeByEnding(std::string_view text);
std::string_view Pronoun(uint8_t reflexive, uint8_t person);
std::string JoinStemEnding(std::string_view stem, std::string_view ending, uint8_t type);
// The join of a stem that ends in c, g or i (text from `start` on) with an ending.
void JoinAtSeam(std::string& text, std::string_view ending, uint8_t type, std::size_t start);
// The same join with the text from `start` on as the stem, in place: only a stem in c, g or
// i changes at the seam.
inline void JoinInPlace(std::string& text, std::string_view ending, uint8_t type,
                        std::size_t start = 0) {
    if (text.size() > start) {
        const char last = text.back();
        if (last == 'c' || last == 'g' || last == 'i') return JoinAtSeam(text, ending, type, start);
    }
    text += ending;
}
} // namespace Conj_ita

namespace Suf {
// Chunk k of the list: four ","-ended entries.
inline constexpr auto& Endings_ita = Conj_ita::Module::Chunk;
}

namespace Taiv_Ita {

// The infinitive endings by position: 1 "are", 2 "ere", 3 "ire", 4 "rre".
extern const std::array<std::string_view, 4> ItaInfinitiveEndings;

void PrepareVerb(uint8_t language, const std::string& verb, TVerbRecord& rec);

void Present(TVerbRecord rec, std::string& forms);
void Imperative(TVerbRecord rec, std::string& forms);
void Past(TVerbRecord rec, std::string& forms);
void PreteriteStemTenses(TVerbRecord rec, std::string& forms);
void FutureConditional(TVerbRecord rec, std::string& forms);
void Infinitive(TVerbRecord rec, std::string& forms);
void Gerund(TVerbRecord rec, std::string& forms);
void PresentParticiple(TVerbRecord rec, std::string& forms);
void PastParticiple(TVerbRecord rec, std::string& forms);

void Register(TLanguageModule& m);

} // namespace Taiv_Ita
