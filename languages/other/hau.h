// Hausa (language 99): a person-aspect marker before the verb for seven persons (the
// indefinite person seventh), the verbal noun, the imperative and the root.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/module_skeleton.h"

namespace C_hau {
// Rule string of a class; empty for a class the table does not hold.
std::string_view RuleOfClass(int16_t verbClass);
}

namespace Suf {
// The Hausa ending list: entry n is EndingsHau[n - 1].
extern const std::array<std::string_view, 32> EndingsHau;
}

namespace Conj_hau {
inline constexpr ModuleSkeleton::TFacts Facts{LanguageId::Hausa, &C_hau::RuleOfClass,
                                              Suf::EndingsHau, {}};
using Module = ModuleSkeleton::TModule<Facts>;
inline constexpr auto& ClassRule = Module::ClassRule;
inline constexpr auto& Ending = Module::Ending;
inline constexpr auto& LookupVerb = Module::LookupVerb;

// A person-aspect marker table, its seven "/"-ended items read apart (an item without its
// "/" and those after it empty).
using TMarkerList = std::array<std::string_view, 7>;
constexpr TMarkerList SplitMarkers(std::string_view table) {
    TMarkerList markers{};
    std::size_t start = 0;
    for (std::string_view& marker : markers) {
        const std::size_t end = table.find('/', start);
        if (end == std::string_view::npos) break;
        marker = table.substr(start, end - start);
        start = end + 1;
    }
    return markers;
}

// The person-aspect marker tables.
struct TMarkers {
    TMarkerList Completive, RelativeCompletive, NegativeCompletive, Continuative,
        RelativeContinuative, NegativeContinuative, Habitual, Future, IndefiniteFuture,
        Subjunctive;
};
extern const TMarkers Markers;
// The substitutions that write a root's doubled vowels as capitals.
extern const std::string_view LongVowels;
} // namespace Conj_hau

namespace Suf {
inline constexpr auto& Endings_hau = Conj_hau::Module::Chunk;
}

namespace Taiv_hau {

using Conj_hau::ClassRule;
using Conj_hau::LookupVerb;

// The low-tone mark the tone functions take: the grave accent.
inline constexpr char GraveAccent = '`';

// With the grave accent as mark, the last low-toned vowel of the text loses its accent;
// any other mark changes nothing.
std::string RaiseLastLowTone(char mark, std::string_view text);
// Low tone on every plain vowel (a diphthong's on its first), then high tone again on the
// last of them.
std::string ImperativeTone(std::string_view text);

void PrepareVerb(uint8_t language, const std::string& verb, TVerbRecord& rec);

void Completive(TVerbRecord rec, std::string& forms);
void Continuative(TVerbRecord rec, std::string& forms);
void Habitual(TVerbRecord rec, std::string& forms);
void FutureSubjunctive(TVerbRecord rec, std::string& forms);
void Imperative(TVerbRecord rec, std::string& forms);
void Infinitive(TVerbRecord rec, std::string& forms);
void VerbalNoun(TVerbRecord rec, std::string& forms);

void Register(TLanguageModule& m);

} // namespace Taiv_hau
