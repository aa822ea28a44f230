// Tense captions: one fixed tree per language, the text that GetTenseNames returns.
// A tree is nodes ended by "/": level marks ("+" one deeper, each "-" one shallower), a caption
// and an optional id list "(0|10)" of tense ids; an empty position "||" keeps the places.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

class TTenseNames {
public:
    // The tree of a language id read as a 16-bit number; the empty view for an id without one.
    static std::string_view TreeOfLanguage(uint16_t language);
    // Writes the language's tree into `tree`; leaves it as it was for an id without a tree.
    void GetTenseTree(int32_t language, std::string& tree) const;
};
