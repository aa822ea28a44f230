// Code page conversions of 8-bit engine text to wide text, through the platform's converter.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace CodePages {

// Windows code pages by table index; the engine itself uses index 8 (1252) only.
inline constexpr std::array<uint32_t, 15> CodePageTable = {
    874, 932, 936, 949, 950, 1200, 1250, 1251, 1252, 1253, 1254, 1255, 1256, 1257, 1361};
inline constexpr int Windows1252Index = 8;

// ConvertWithCodePage with CodePageTable[index]; an index outside the table gives the empty text.
std::u16string ConvertByIndex(int index, std::string_view text);
// The platform's conversion with that code page and no flags, over the whole text.
std::u16string ConvertWithCodePage(uint32_t codePage, std::string_view text);

} // namespace CodePages
