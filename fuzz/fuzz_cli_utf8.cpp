// Arbitrary bytes through the command-line client's UTF-8 conversion, read as UTF-8 and as
// UTF-16 code units. Checks: decoding then encoding gives well-formed UTF-8 that decodes to
// the same text, and encoding UTF-16 keeps every well-formed pair and unit and turns each lone
// surrogate into U+FFFD.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "tools/paradigmer/utf8.h"

namespace {

void Check(bool ok) {
    if (!ok) std::abort();
}

bool High(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool Low(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

// The text with each lone surrogate replaced.
std::u16string WellFormed(const std::u16string& text) {
    std::u16string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (High(text[i]) && i + 1 < text.size() && Low(text[i + 1])) {
            out += text[i];
            out += text[++i];
        } else {
            out += High(text[i]) || Low(text[i]) ? u'\uFFFD' : text[i];
        }
    }
    return out;
}

} // namespace

extern "C" void ParadigmerFuzzSeeds(void (*add)(const uint8_t*, size_t)) {
    static const char seed[] = "habl\xC3\xA1is \xF0\x9F\x98\x80 \xED\xA0\x80 \xC0\xAF \xE2\x82";
    add(reinterpret_cast<const uint8_t*>(seed), sizeof seed - 1);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const std::u16string decoded = Utf8::ToWide(bytes);
    Check(decoded.size() <= bytes.size());
    Check(WellFormed(decoded) == decoded);
    const std::string encoded = Utf8::FromWide(decoded);
    Check(Utf8::ToWide(encoded) == decoded);
    Check(Utf8::FromWide(Utf8::ToWide(encoded)) == encoded);

    std::u16string units;
    for (std::size_t i = 0; i + 1 < size; i += 2) units += static_cast<char16_t>(data[i] | data[i + 1] << 8);
    std::string appended = "x";
    Utf8::AppendFromWide(units, appended);
    Check(appended == "x" + Utf8::FromWide(units));
    Check(Utf8::ToWide(Utf8::FromWide(units)) == WellFormed(units));
    return 0;
}
