// Finnish (language 10): class table, ending list, phonology helpers, preparation and the
// generators of both voices.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/module_skeleton.h"

namespace C_suo {
// Descriptive text of a class 1..51; empty for 0 and above 51.
std::string_view RuleOfClass(int16_t verbClass);
}

namespace Suf {
// The Finnish ending list: entry n is EndingsSuo[n - 1].
extern const std::array<std::string_view, 36> EndingsSuo;
}

namespace Taiv_Suo {

struct TGradePair {
    std::string_view From, To;
};
extern const std::array<TGradePair, 14> WeakGradeTable;
extern const std::array<TGradePair, 16> StrongGradeTable;
extern const std::array<std::string_view, 2> HarmonyVowelSets; // back, front

inline constexpr ModuleSkeleton::TFacts Facts{LanguageId::Finnish, &C_suo::RuleOfClass,
                                              Suf::EndingsSuo, {}};
using Module = ModuleSkeleton::TModule<Facts>;
inline constexpr auto& ClassRule = Module::ClassRule;
inline constexpr auto& Ending = Module::Ending;
inline constexpr auto& LookupVerb = Module::LookupVerb;

uint8_t TypeByEnding(const TVerbRecord& rec, uint8_t& frontFlag, uint8_t& defaultClass);
bool CheckShape(const TVerbRecord& rec); // true rejects the verb

bool IsConsonant(char c);
bool IsKPT(char c);
char FirstVowel(std::string_view text);
std::string Syllabify(std::string_view text);
int CountSyllables(std::string_view text);
std::string KeepLastBoundary(std::string_view text);
std::string RemoveHyphens(std::string_view text);
std::string WeakGrade(std::string_view text);
std::string StrongGrade(std::string_view text, int verbClass, int type);
// The slot through syllabification, gradation and back, for the record's class and type.
void GradeStem(std::string& slot, bool strong, const TVerbRecord& rec);

void PrepareVerb(uint8_t language, const std::string& verb, TVerbRecord& rec);

void Infinitive(TVerbRecord rec, std::string& forms);
void Present(TVerbRecord rec, std::string& forms);
// Both voices of the present from one pass over the slots.
void PresentOfBothVoices(const TVerbRecord& rec, std::string& active, std::string& passive);
void Past(TVerbRecord rec, std::string& forms);
void Conditional(TVerbRecord rec, std::string& forms);
void Potential(TVerbRecord rec, std::string& forms);
void Imperative(TVerbRecord rec, std::string& forms);
void InflectedInfinitive(TVerbRecord rec, std::string& forms);
void PresentParticiple(TVerbRecord rec, std::string& forms);
void PastParticiple(TVerbRecord rec, std::string& forms);
void AgentParticiple(TVerbRecord rec, std::string& forms);
// Variant 1 present, 2 past, 3 agent participle; any other variant gives the empty text.
void Participles(TVerbRecord rec, int variant, std::string& forms);

void Register(TLanguageModule& m);

} // namespace Taiv_Suo

namespace Suf {
// Chunk k of the list: four ","-ended entries, k from 0 to 8.
inline constexpr auto& Endings_suo = Taiv_Suo::Module::Chunk;
}
