// Optional letters of the older Germanic modules: the long reading first is the common
// routine (core/optional_letters.h); Old English puts the short one first.
#include "languages/germanic/old_germanic.h"

#include "core/optional_letters.h"

namespace OldGermanic {

std::string DropParentheses(std::string_view text) { return OptionalLetters::DropParentheses(text); }

std::string SplitOptional(std::string_view text, TOptionalOrder order) {
    if (order == TOptionalOrder::LongFirst) return OptionalLetters::SplitOptional(text);
    const std::size_t open = text.find('(');
    const std::size_t close = text.find(')');
    if (open == std::string_view::npos || close == std::string_view::npos) return std::string(text);
    std::string shortReading(text);
    if (close > open) shortReading.erase(open, close - open + 1);
    return shortReading + ";" + DropParentheses(text);
}

std::string ExpandOptionalLetters(std::string_view list, TOptionalOrder order) {
    if (order == TOptionalOrder::LongFirst) return OptionalLetters::ExpandOptionalLetters(list);
    // Most lists have no optional letters: they stay as they are, up to their last item.
    if (list.find('(') == std::string_view::npos) {
        const std::size_t last = list.rfind('/');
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
            else out += SplitOptional(alt, order);
            if (semi == std::string_view::npos) break;
            out += ';';
            a = semi + 1;
        }
        out += '/';
    }
    return out;
}

} // namespace OldGermanic
