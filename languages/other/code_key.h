// The key of a numbered rule code ("12a": sub-tense 12, letter a), written into a small
// buffer of its own instead of a new string for every lookup.
#pragma once
#include <array>
#include <charconv>
#include <cstdint>
#include <string_view>

class TCodeKey {
public:
    TCodeKey(int32_t n, char letter) {
        char* end = std::to_chars(Text.data(), Text.data() + Text.size() - 1, n).ptr;
        *end = letter;
        Size = static_cast<std::size_t>(end - Text.data()) + 1;
    }
    operator std::string_view() const { return {Text.data(), Size}; }

private:
    std::array<char, 13> Text{}; // an int32 and the letter
    std::size_t Size = 0;
};
