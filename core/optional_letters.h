// Optional letters in parentheses, as the older Germanic modules write them in forms and
// pronouns: "a(r)" stands for
// the two readings "ar" and "a", the long one first. Only the first group of a form is read.
#pragma once
#include <string>
#include <string_view>

#include "core/text_rules.h"

namespace OptionalLetters {

// The form without its first "(" and then without the first ")" of what is left.
inline std::string DropParentheses(std::string_view form) {
    std::string out(form);
    if (const auto open = out.find('('); open != std::string::npos) out.erase(open, 1);
    if (const auto close = out.find(')'); close != std::string::npos) out.erase(close, 1);
    return out;
}

// "long;short" for a form with both brackets ("t(e)" gives "te;t"); a ")" before the first
// "(" deletes nothing for the short reading. A form without both brackets stays as it is.
inline std::string SplitOptional(std::string_view form) {
    const auto open = form.find('(');
    const auto close = form.find(')');
    if (open == std::string_view::npos || close == std::string_view::npos) return std::string(form);
    std::string shortReading(form);
    if (close > open) shortReading.erase(open, close - open + 1);
    return DropParentheses(form) + ";" + shortReading;
}

// Every alternative of every "/"-ended item, those with a "(" through `split`, which appends
// their readings to the text; text after the last "/" is dropped and an empty item stays empty.
template <class Split>
std::string ExpandEachAlternative(std::string_view list, Split&& split) {
    // Most lists have no optional letters: they stay as they are, up to their last item.
    if (list.find('(') == std::string_view::npos) {
        const auto last = list.rfind('/');
        return last == std::string_view::npos ? std::string() : std::string(list.substr(0, last + 1));
    }
    std::string out;
    out.reserve(2 * list.size());
    std::size_t start = 0;
    for (std::size_t end = list.find('/'); end != std::string_view::npos;
         start = end + 1, end = list.find('/', start)) {
        const std::string_view item = list.substr(start, end - start);
        for (std::size_t a = 0;;) {
            const std::size_t semi = item.find(';', a);
            const std::string_view alt = item.substr(a, semi == std::string_view::npos ? semi : semi - a);
            if (alt.find('(') == std::string_view::npos) out += alt;
            else split(out, alt);
            if (semi == std::string_view::npos) break;
            out += ';';
            a = semi + 1;
        }
        out += '/';
    }
    return out;
}

// The long reading first.
inline std::string ExpandOptionalLetters(std::string_view list) {
    return ExpandEachAlternative(list, [](std::string& out, std::string_view alt) { out += SplitOptional(alt); });
}

} // namespace OptionalLetters
