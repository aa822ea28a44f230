// UTF-8 <-> UTF-16 for the command-line client's arguments, input and output.
#pragma once
#include <string>
#include <string_view>

namespace Utf8 {
// Malformed input and lone surrogates become U+FFFD.
std::u16string ToWide(std::string_view text);
void AppendFromWide(std::u16string_view text, std::string& out);
std::string FromWide(std::u16string_view text);
}
