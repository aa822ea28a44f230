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
    const int items = TextRules::CountFields(list);
    for (int i = 1; i <= items; ++i) {
        out += ModuleHelpers::EachAlternative(TextRules::NthField(list, i), [&](std::string_view alt) {
            return SplitOptional(alt, order);
        });
        out += '/';
    }
    return out;
}

} // namespace OldGermanic
