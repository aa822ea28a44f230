// Portable platform services: the executable's directory and a fixed Windows-1252 code page.
#include "platform/platform.h"

#include <array>
#include <mutex>
#include <system_error>
#include <unistd.h>

namespace {

// Bytes 80 to 9F of Windows-1252; the five unassigned bytes map to the same C1 code points as
// the Windows conversion gives them, so all 256 bytes survive a round trip.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

constexpr std::array<char16_t, 256> kWindows1252 = [] {
    std::array<char16_t, 256> t{};
    for (unsigned b = 0; b < 256; ++b) t[b] = static_cast<char16_t>(b);
    for (unsigned b = 0; b < 32; ++b) t[0x80 + b] = kHighControls[b];
    return t;
}();

// The byte of a code point, or -1 when Windows-1252 has none.
int ByteOf1252(char32_t cp) {
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<int>(cp);
    for (unsigned b = 0; b < 32; ++b)
        if (kHighControls[b] == cp) return static_cast<int>(0x80 + b);
    return -1;
}

std::mutex DirectoryLock;
std::string DirectoryOverride;

std::string ExecutableDirectory() {
    std::string path(4096, '\0');
    const ssize_t n = ::readlink("/proc/self/exe", path.data(), path.size());
    if (n <= 0 || static_cast<std::size_t>(n) >= path.size()) return "./";
    path.resize(static_cast<std::size_t>(n));
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? "./" : path.substr(0, slash + 1);
}

} // namespace

namespace Platform {

std::string ModuleDirectory() {
    {
        std::lock_guard<std::mutex> guard(DirectoryLock);
        if (!DirectoryOverride.empty()) return DirectoryOverride;
    }
    return ExecutableDirectory();
}

void SetModuleDirectory(const std::string& directory) {
    std::lock_guard<std::mutex> guard(DirectoryLock);
    DirectoryOverride = directory;
    if (!DirectoryOverride.empty() && DirectoryOverride.back() != '/') DirectoryOverride += '/';
}

uint32_t AnsiCodePage() { return 1252; }

std::string AnsiFromWide(std::u16string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t cp = text[i];
        // A surrogate pair is one character, and one "?".
        if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
            text[i + 1] <= 0xDFFF) {
            ++i;
            cp = 0x10000;
        }
        const int b = ByteOf1252(cp);
        out += b < 0 ? '?' : static_cast<char>(b);
    }
    return out;
}

std::u16string WideFromAnsi(std::string_view text) { return WideFromCodePage(1252, text); }

std::u16string WideFromCodePage(uint32_t codePage, std::string_view text) {
    // Only Windows-1252 is known here; an unknown code page fails as the Windows call does,
    // with no output.
    std::u16string out;
    if (codePage != 1252) return out;
    out.resize(text.size());
    for (std::size_t i = 0; i < text.size(); ++i)
        out[i] = kWindows1252[static_cast<unsigned char>(text[i])];
    return out;
}

} // namespace Platform
