// Spanish (language 1): class rules, ending list, helpers, preparation and generators.
#pragma once
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "core/module_skeleton.h"

namespace C_esp {
// Rule string of a class; empty for class 0, classes without rules and classes above 106.
std::string_view RuleOfClass(int16_t verbClass);
}

namespace Suf {
// The Spanish ending list: entry n is EndingsEsp[n - 1].
extern const std::array<std::string_view, 102> EndingsEsp;
}

namespace Conj_Esp {
inline constexpr ModuleSkeleton::TFacts Facts{LanguageId::Spanish, &C_esp::RuleOfClass,
                                              Suf::EndingsEsp, "se"};
using Module = ModuleSkeleton::TModule<Facts>;
inline constexpr auto& ClassRule = Module::ClassRule;
inline constexpr auto& Ending = Module::Ending; // "" outside 1..102
inline constexpr auto& LookupVerb = Module::LookupVerb;
std::string_view Pronoun(uint8_t reflexive, uint8_t person);
uint8_t TypeByEnding(std::string_view verb);
uint8_t AccentedEnding(std::string_view verb);
// The unaccented (or accented) infinitive ending of a type; "" for type 0.
std::string_view InfinitiveEnding(uint8_t type, bool accented);
std::string JoinStemEnding(std::string_view stem, std::string_view ending, uint8_t type);
// The same on a stem held in `form`, which becomes the joined form.
void JoinStemEndingInto(std::string& form, std::string_view ending, uint8_t type);
std::string VoseoForm(std::string_view item, uint8_t type);
std::string VoseoImperative(std::string_view item, uint8_t type);
std::string StripAccents(std::string_view text);
// Today's spelling counts an unaccented i or u beside another vowel in that vowel's syllable,
// and a form of one syllable carries no accent (crie, rio, hui, guiais); a lone vowel keeps
// its accent, which is a diacritic there (dé, sé). Each ";" alternative of the item alone.
void DropMonosyllableAccents(std::string& item);
void DropMonosyllableAccents(std::span<char> item); // the same on an item inside a list
} // namespace Conj_Esp

namespace Suf {
// Chunk k of the list: four ","-ended entries.
inline constexpr auto& Endings_esp = Conj_Esp::Module::Chunk;
}

namespace Taiv_esp {

struct TInfinitiveEnding {
    std::string_view Ending;
    uint8_t Type;
    uint8_t Accented;
};
struct TRespelling {
    std::string_view Old;
    std::string_view New;
};

extern const std::array<TInfinitiveEnding, 6> EspInfinitiveEndings;
extern const std::array<TRespelling, 10> EspDiphthongTable;     // 1a<n>, rows 1..9
extern const std::array<TRespelling, 9> EspFirstSingularTable;  // 1c<n>, rows 1..8
extern const std::array<TRespelling, 5> EspImperativeTable;     // 5b<n>, rows 1..4
extern const std::array<uint8_t, 7> EspEncliticStressOffsets;   // by person 1..6
extern const std::array<uint8_t, 7> EspRaPositions;             // by person 1..6

void PrepareVerb(uint8_t language, const std::string& verb, TVerbRecord& rec);

void Present(TVerbRecord rec, std::string& forms);
void Imperative(TVerbRecord rec, std::string& forms);
void Infinitive(TVerbRecord rec, std::string& forms);
void Past(TVerbRecord rec, std::string& forms);
void PreteriteStemTenses(TVerbRecord rec, std::string& forms);
void FutureConditional(TVerbRecord rec, std::string& forms);
void Gerund(TVerbRecord rec, std::string& forms);
void PastParticiple(TVerbRecord rec, std::string& forms);

void Register(TLanguageModule& m);

} // namespace Taiv_esp
