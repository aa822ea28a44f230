#include "tools/paradigmer/utf8.h"

namespace Utf8 {

namespace {
constexpr char32_t kReplacement = 0xFFFD;
} // namespace

// Both directions write through a pointer into room sized for the longest result and cut the
// string to what was written: no per-character append.
std::u16string ToWide(std::string_view text) {
    std::u16string out(text.size(), u'\0'); // never more units than bytes
    char16_t* o = out.data();
    std::size_t i = 0;
    while (i < text.size()) {
        const unsigned char lead = static_cast<unsigned char>(text[i++]);
        if (lead < 0x80) {
            *o++ = static_cast<char16_t>(lead);
            continue;
        }
        // Lead bytes C2..F4 start a sequence of 1 to 3 continuation bytes.
        const int extra = lead >= 0xF5 ? 0 : lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC2 ? 1 : 0;
        char32_t cp = lead & (0x3F >> extra);
        int read = 0;
        while (read < extra && i < text.size() &&
               (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) {
            cp = (cp << 6) | (static_cast<unsigned char>(text[i++]) & 0x3F);
            ++read;
        }
        // Short, overlong, surrogate and past-U+10FFFF sequences are malformed.
        const bool ok = extra > 0 && read == extra && !(extra == 2 && cp < 0x800) &&
                        !(extra == 3 && (cp < 0x10000 || cp > 0x10FFFF)) &&
                        !(cp >= 0xD800 && cp <= 0xDFFF);
        if (!ok) cp = kReplacement;
        if (cp >= 0x10000) {
            cp -= 0x10000;
            *o++ = static_cast<char16_t>(0xD800 + (cp >> 10));
            *o++ = static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
        } else {
            *o++ = static_cast<char16_t>(cp);
        }
    }
    out.resize(static_cast<std::size_t>(o - out.data()));
    return out;
}

void AppendFromWide(std::u16string_view text, std::string& out) {
    const std::size_t start = out.size();
    out.resize(start + text.size() * 3); // a unit gives at most 3 bytes, a pair 4
    char* o = out.data() + start;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t cp = text[i];
        if (cp < 0x80) {
            *o++ = static_cast<char>(cp);
            continue;
        }
        if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
            text[i + 1] <= 0xDFFF) {
            cp = 0x10000 + ((cp - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            ++i;
        } else if (cp >= 0xD800 && cp <= 0xDFFF) {
            cp = kReplacement;
        }
        if (cp < 0x800) {
            *o++ = static_cast<char>(0xC0 | (cp >> 6));
            *o++ = static_cast<char>(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            *o++ = static_cast<char>(0xE0 | (cp >> 12));
            *o++ = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            *o++ = static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            *o++ = static_cast<char>(0xF0 | (cp >> 18));
            *o++ = static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
            *o++ = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            *o++ = static_cast<char>(0x80 | (cp & 0x3F));
        }
    }
    out.resize(static_cast<std::size_t>(o - out.data()));
}

std::string FromWide(std::u16string_view text) {
    std::string out;
    AppendFromWide(text, out);
    return out;
}

} // namespace Utf8
