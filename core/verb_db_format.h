// The record layout of verb.db, shared by the reader and the compiler. A file is a run of
// records of Width + 13 bytes: TextLength (1), Text (Width), then little-endian numbers at the
// offsets below, counted from the end of Text. Record 0 is the header.
#pragma once
#include <cstdint>

namespace VerbDbFormat {

inline constexpr int MinWidth = 1;
inline constexpr int MaxWidth = 188;
inline constexpr int WidthCodeOffset = 6; // file offset of the header's width code
inline constexpr int WidthBias = 50;      // width code = Width + 50
inline constexpr int FixedFields = 13;
inline constexpr int MaxRecord = MaxWidth + FixedFields;
inline constexpr int Languages = 124;
inline constexpr int MaxVerbs = 32767;
// A verb's Link from here up is a footnote only: "F" followed by Link - FootnoteLink.
inline constexpr int32_t FootnoteLink = 1000000;

// Field offsets after Text.
inline constexpr int ClassNumber = 0; // int16
inline constexpr int CountOrMore = 6; // int16
inline constexpr int Link = 8;        // int32

} // namespace VerbDbFormat
