// The front vowels of the Ibero-Romance spellings, before which c, g and z are respelt.
#pragma once
#include <array>
#include <string_view>

namespace IberoLetters {
inline constexpr std::string_view kFrontVowels = "eéèêëiíìîï";
// The same as a byte table: one lookup instead of a search of the list.
inline constexpr std::array<bool, 256> kFrontVowelBytes = [] {
    std::array<bool, 256> t{};
    for (const char c : kFrontVowels) t[static_cast<unsigned char>(c)] = true;
    return t;
}();
inline bool IsFrontVowel(char c) { return kFrontVowelBytes[static_cast<unsigned char>(c)]; }
} // namespace IberoLetters
