// The second-script rows of Hindi, Urdu and Tamil: every item of such a row begins with the
// two-backslash mark; Urdu then writes its glyph codes, right to left.
#pragma once
#include <string>
#include <string_view>

namespace SecondScript {

inline constexpr std::string_view Mark = "\\\\";

// The mark followed by the text as it is (Hindi, Tamil).
std::string Marked(std::string_view text);
// The mark followed by the Urdu glyph codes of a romanized text, one byte per glyph.
std::string Urdu(std::string_view text);

// The same, appended to `out`, for a generator that writes its list in place.
using AppendFn = void (*)(std::string_view text, std::string& out);
void AppendMarked(std::string_view text, std::string& out);
void AppendUrdu(std::string_view text, std::string& out);

} // namespace SecondScript
