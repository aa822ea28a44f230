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
    return OptionalLetters::ExpandEachAlternative(
        list, [order](std::string& out, std::string_view alt) { out += SplitOptional(alt, order); });
}

} // namespace OldGermanic
