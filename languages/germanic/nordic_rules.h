// Rule-code and person-slot helpers shared by the Scandinavian modules.
#pragma once
#include <array>
#include <string>
#include <string_view>

#include "core/engine_state.h"
#include "core/module_helpers.h"
#include "core/text_rules.h"

namespace Nordic {

// A braced code read into its own pair, so that a later lookup cannot overwrite it.
struct TCode {
    bool Present = false;
    std::string From, To;
};

inline TCode Code(std::string_view key, std::string_view rules) {
    TCode c;
    c.Present = TextRules::TryRuleCodeReplacement(key, rules, c.From, c.To);
    return c;
}

// The code applied to the text: the last occurrence of its old text becomes the new one.
inline std::string Applied(std::string_view text, const TCode& c) {
    return c.Present ? TextRules::ReplaceLast(text, c.From, c.To) : std::string(text);
}
inline void Apply(std::string& text, const TCode& c) {
    if (c.Present) text = TextRules::ReplaceLast(text, c.From, c.To);
}
// The code undone: the last occurrence of its new text becomes the old one.
inline void Reverse(std::string& text, const TCode& c) {
    if (c.Present) text = TextRules::ReplaceLast(text, c.To, c.From);
}

using Slots = std::array<std::string, 7>; // persons 1..6

inline void Fill(Slots& s, std::string_view form) {
    for (int p = 1; p <= 6; ++p) s[p] = TextRules::CutTo(form, Capacity::Form);
}

inline std::string Joined(const Slots& s) {
    std::string out;
    for (int p = 1; p <= 6; ++p) {
        out += TextRules::CutTo(s[p], Capacity::Form);
        out += '/';
    }
    return out;
}

// A one-item form list.
inline std::string Item(std::string_view form) {
    return TextRules::CutTo(form, Capacity::Form) + "/";
}

// Every alternative of the item after the words: "vil " over "kaste;kasta" gives
// "vil kaste;vil kasta".
inline std::string Before(std::string_view words, std::string_view item) {
    return ModuleHelpers::EachAlternative(
        item, [&](std::string_view a) { return std::string(words) + std::string(a); });
}

// Each letter of the word is one of the language's letters.
inline bool Spelled(std::string_view word, std::string_view letters) {
    return !word.empty() && ModuleHelpers::SpelledWith(word, letters);
}

} // namespace Nordic
