// Small text helpers that every language module's generators use.
#pragma once
#include <string>
#include <string_view>

#include "core/text_rules.h"

namespace ModuleHelpers {

// The rules hold a code that begins with the key (at the start or after a "/").
inline bool HasCode(std::string_view key, std::string_view rules) {
    return TextRules::RuleCodeNumber(key, rules) >= 0;
}

// The text without its last k characters; a shorter text gives the empty text.
inline std::string DropLast(std::string_view s, std::size_t k) {
    return std::string(s.substr(0, s.size() > k ? s.size() - k : 0));
}

// The last k characters; a shorter text is returned whole.
inline std::string_view LastChars(std::string_view s, std::size_t k) {
    return s.size() <= k ? s : s.substr(s.size() - k);
}

// Every byte of the word is one of the language's letters.
inline bool SpelledWith(std::string_view word, std::string_view letters) {
    return word.find_first_not_of(letters) == std::string_view::npos;
}

// Applies f to every ";"-separated alternative of an item and joins the results again.
template <class F> std::string EachAlternative(std::string_view item, F f) {
    std::string out;
    for (std::size_t start = 0;;) {
        const std::size_t end = item.find(';', start);
        out += f(item.substr(start, end == std::string_view::npos ? end : end - start));
        if (end == std::string_view::npos) return out;
        out += ';';
        start = end + 1;
    }
}

} // namespace ModuleHelpers
