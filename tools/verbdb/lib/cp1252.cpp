/*
 * Decodes UTF-8 one code point at a time and turns each into a single Windows-1252 byte. The loop
 * in ToWindows1252 checks a sequence's form and range before ByteOf maps it, directly or by
 * searching the table backwards from code point to byte. One character that cannot be mapped fails
 * the whole text.
 */
#include <array>
#include <cstdint>

#include "tools/verbdb/lib/verbdb.h"

namespace VerbDb {
namespace {

// Code points of the bytes 0x80..0x9F; 0 where Windows-1252 has no character.
constexpr std::array<uint16_t, 32> kHighControls = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

bool ByteOf(uint32_t cp, unsigned char& byte) {
    if (cp < 0x20 || cp == 0x7F) return false; // control characters
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) {
        byte = static_cast<unsigned char>(cp);
        return true;
    }
    for (std::size_t i = 0; i < kHighControls.size(); ++i) {
        // Zero marks a gap and must never match. U+20AC sits at index 0 and gives 0x80; code
        // points 0x80 to 0x9F are not in the table, so they are refused.
        if (kHighControls[i] != 0 && kHighControls[i] == cp) {
            byte = static_cast<unsigned char>(0x80 + i);
            return true;
        }
    }
    return false;
}

} // namespace

// On false, `out` keeps the part converted so far, so use it only after true. Empty text succeeds
// with empty output.
bool ToWindows1252(std::string_view utf8, std::string& out) {
    out.clear();
    std::size_t i = 0;
    while (i < utf8.size()) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        uint32_t cp;
        std::size_t extra;
        uint32_t least;
        if (lead < 0x80) {
            cp = lead, extra = 0, least = 0;
        } else if ((lead & 0xE0) == 0xC0) {
            cp = lead & 0x1Fu, extra = 1, least = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            cp = lead & 0x0Fu, extra = 2, least = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            cp = lead & 0x07u, extra = 3, least = 0x10000;
        } else {
            return false;
        }
        if (i + extra >= utf8.size() && extra > 0) return false; // cut short
        for (std::size_t k = 1; k <= extra; ++k) {
            const auto c = static_cast<unsigned char>(utf8[i + k]);
            if ((c & 0xC0) != 0x80) return false;
            // Each continuation byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
            cp = (cp << 6) | (c & 0x3Fu);
        }
        // `least` refuses overlong forms: C0 AF decodes to 0x2F, below 0x80.
        if (cp < least || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
        unsigned char byte;
        if (!ByteOf(cp, byte)) return false;
        out += static_cast<char>(byte);
        i += extra + 1;
    }
    return true;
}

} // namespace VerbDb
