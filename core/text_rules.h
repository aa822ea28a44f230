// Form lists, rule strings and the small text operations every module uses, plus the
// whole-list post-processing (compound join, masks, archaic filter, marks).
// Positions are 1-based where an operation names one. Nothing here throws.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/engine_state.h"

namespace TextRules {

// Capacity cuts. Every fixed-size cut of the engine goes through CutTo, which counts the
// cuts that really removed characters, so tests can assert that real data never loses any.
std::string CutTo(std::string_view text, std::size_t capacity);
// The same cut as a view of the text, for a caller that only appends or reads it.
std::string_view CutView(std::string_view text, std::size_t capacity);
void CutInPlace(std::string& text, std::size_t capacity);
uint64_t CutCount();
void ResetCutCount();

// The first byte of `text` at or after `from` that is one of `bytes`, npos when there is
// none. A plain loop: the library's search calls memchr once per byte of the text.
inline std::size_t FindAnyOf(std::string_view text, std::string_view bytes, std::size_t from = 0) {
    for (std::size_t i = from; i < text.size(); ++i)
        for (const char b : bytes)
            if (text[i] == b) return i;
    return std::string_view::npos;
}

// Whether `text` holds any of `bytes`: one memchr search per byte of the set, which for a
// set of a few bytes beats a loop over the text.
inline bool HasAnyOf(std::string_view text, std::string_view bytes) {
    for (const char b : bytes)
        if (text.find(b) != std::string_view::npos) return true;
    return false;
}

// List access.
std::string NthField(std::string_view list, int n);
int CountFields(std::string_view text);
std::string NthSeparatedField(int k, std::string_view separator, std::string_view text);
std::string NthAlternative(std::string_view item, int n);
int CountAlternatives(std::string_view item);
std::string CharToSlash(char c, std::string_view text);

// Rule-string access.
int RuleCodeNumber(std::string_view key, std::string_view rules);
void RuleCodeReplacement(std::string_view key, std::string_view rules, std::string& oldPart,
                         std::string& newPart);
bool TryRuleCodeReplacement(std::string_view key, std::string_view rules, std::string& oldPart,
                            std::string& newPart);
std::string ApplySubstitutionRules(std::string_view text, std::string_view rules);

// Text editing.
std::string ReplaceLast(std::string_view text, std::string_view oldPart, std::string_view newPart);
std::string ReplaceFirst(std::string_view text, std::string_view oldPart, std::string_view newPart);
std::string ReplaceLastInAlternatives(std::string_view item, std::string_view oldPart,
                                      std::string_view newPart);
int LastPos(std::string_view sub, std::string_view text);
std::string RightStr(std::string_view text, int n);
std::string TwoDigits(int n);

// Vowels and accents.
namespace Detail {
// The bytes of VowelTable, for the one-letter test that the modules ask for most.
inline constexpr std::array<bool, 256> kVowelBytes = [] {
    std::array<bool, 256> t{};
    for (const char c : VowelTable) t[static_cast<unsigned char>(c)] = true;
    return t;
}();
} // namespace Detail
inline bool IsVowel(std::string_view text) {
    if (text.size() == 1) return Detail::kVowelBytes[static_cast<unsigned char>(text[0])];
    return !text.empty() && VowelTable.find(text) != std::string_view::npos;
}
std::string AccentVowel(std::string_view text);
unsigned char StripAccent(unsigned char c);

// Post-processing of whole lists.
std::string BuildCompoundTense(std::string_view auxiliaryForms, std::string_view extra,
                               std::string_view participle, uint8_t language,
                               uint8_t auxiliarySelector, uint8_t series);
std::string MaskImpersonalPersons(std::string_view classRules, std::string_view verbRules,
                                  std::string_view forms);
std::string MaskDefectiveForms(std::string_view verbRules, uint8_t tenseCode,
                               std::string_view forms);
std::string FilterArchaicForms(std::string_view forms);
// The same three on a list in place: a list they leave as it is is not copied.
void MaskImpersonalPersonsInPlace(std::string_view classRules, std::string_view verbRules,
                                  std::string& forms);
void MaskDefectiveFormsInPlace(std::string_view verbRules, uint8_t tenseCode, std::string& forms);
void FilterArchaicFormsInPlace(std::string& forms);
std::string MarkFormsArchaic(std::string_view forms);
std::string DropArchaicParticiples(std::string_view participle);
std::string StripFormMarks(std::string_view text);
// The same on a text in place; a text without marks (most have none) is left untouched.
void StripFormMarksInPlace(std::string& text);
std::string MarkAlternatives(std::string_view item, std::string_view mark);

} // namespace TextRules
