#include "core/translations.h"

#include <filesystem>
#include <stdexcept>

#include "platform/positioned_file.h"

namespace {

constexpr int32_t kMaxLanguage = 124;
// The key field of a record holds the two id bytes and at least one character, and no more
// than a length byte can count.
constexpr int kMinWidth = 2;
constexpr int kMaxWidth = 254;

int32_t ReadLE(const unsigned char* p, int bytes) {
    uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | p[i];
    return bytes == 2 ? static_cast<int16_t>(v) : static_cast<int32_t>(v);
}

void OpenOrThrow(Platform::PositionedFile& file, const std::string& path) {
    if (!file.Open(path)) throw std::runtime_error("cannot open " + path);
}

} // namespace

TTranslationReader::TTranslationReader(std::string directory) : Directory(std::move(directory)) {
    std::error_code ec;
    FilesExist = std::filesystem::exists(Directory + "trans.key", ec) &&
                 std::filesystem::exists(Directory + "trans.txt", ec);
}

std::string TTranslationReader::Lookup(int32_t source, int32_t target, std::string_view verb,
                                       uint8_t all) {
    if (source < 1 || source > kMaxLanguage) return {};
    Platform::PositionedFile file;
    OpenOrThrow(file, Directory + "trans.key");
    unsigned char header[2];
    if (file.ReadAt(0, header, 2) != 2) return {};
    const int width = ReadLE(header, 2);
    if (width < kMinWidth || width > kMaxWidth) return {};
    const std::size_t size = static_cast<std::size_t>(width) + 8;
    const int64_t count = file.Size() / static_cast<int64_t>(size);
    if (count <= 1) return {};

    std::string key;
    key += static_cast<char>(source >> 8);
    key += static_cast<char>(source & 0xFF);
    key += verb;

    std::string record(size, '\0');
    const auto* bytes = reinterpret_cast<const unsigned char*>(record.data());
    // Reads record m into `record` and compares the search key with its key: < 0 when the
    // search key sorts before it. A record that cannot be read counts as unequal.
    auto compare = [&](int64_t m) -> int {
        if (file.ReadAt(m * static_cast<int64_t>(size), record.data(), size) != size) return -1;
        const std::size_t length = std::min<std::size_t>(bytes[0], static_cast<std::size_t>(width) + 1);
        const std::string_view own(record.data() + 1, length);
        for (std::size_t i = 0; i < key.size() && i < own.size(); ++i) {
            const auto a = static_cast<unsigned char>(key[i]);
            const auto b = static_cast<unsigned char>(own[i]);
            if (a != b) return a < b ? -1 : 1;
        }
        return key.size() < own.size() ? -1 : key.size() > own.size() ? 1 : 0;
    };

    int64_t lo = 1, hi = count, found = 0;
    do {
        const int64_t mid = (lo + hi) / 2;
        const int c = compare(mid);
        if (c == 0) found = mid;
        else if (c < 0) hi = mid;
        else lo = mid;
    } while (found == 0 && hi - lo > 1);
    if (found == 0 && hi - lo == 1 && compare(lo) == 0) found = lo;
    if (found == 0) return {};

    while (found > 1 && compare(found - 1) == 0) --found;
    std::string result;
    for (int64_t m = found; m < count && compare(m) == 0; ++m) {
        if (ReadLE(bytes + width + 2, 2) != target) continue;
        result += ReadText(ReadLE(bytes + width + 4, 4));
        if (all == 0) break;
    }
    return result;
}

std::string TTranslationReader::ReadText(int64_t offset) {
    TextBuffer.clear();
    Platform::PositionedFile file;
    OpenOrThrow(file, Directory + "trans.txt");
    if (offset < 0 || offset >= file.Size()) return TextBuffer;
    unsigned char length = 0;
    if (file.ReadAt(offset, &length, 1) != 1) return TextBuffer;
    TextBuffer.resize(length);
    TextBuffer.resize(file.ReadAt(offset + 1, TextBuffer.data(), length));
    const std::size_t slash = TextBuffer.rfind('/');
    TextBuffer.resize(slash == std::string::npos ? 0 : slash + 1);
    return TextBuffer;
}
