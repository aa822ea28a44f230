// Small verb.db fixtures built with the lexicon compiler, and byte patches for corrupt ones.
#pragma once
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "tools/verbdb/lib/verbdb.h"

namespace Fixture {

inline std::string TempPath(const std::string& stem) {
    static std::atomic<int> serial{0};
    return (std::filesystem::temp_directory_path() /
            (stem + "-" + std::to_string(::getpid()) + "-" + std::to_string(serial++)))
        .string();
}

// A file that lives as long as the object.
class File {
public:
    explicit File(const std::string& bytes) : path_(TempPath("verbdb") + ".db") {
        std::ofstream(path_, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    ~File() { std::filesystem::remove(path_); }
    const std::string& Path() const { return path_; }

private:
    std::string path_;
};

// A verb.db image with its record layout, for patching fields.
struct Image {
    std::string Bytes;
    int Width;

    Image(const std::vector<VerbDb::Language>& languages, int width)
        : Bytes(VerbDb::Build(languages, width)), Width(static_cast<unsigned char>(Bytes[6]) - 50) {}

    int64_t RecordSize() const { return Width + 13; }
    int64_t Records() const { return static_cast<int64_t>(Bytes.size()) / RecordSize(); }
    std::size_t Offset(int64_t record) const { return static_cast<std::size_t>(record * RecordSize()); }

    unsigned char& TextLength(int64_t r) { return reinterpret_cast<unsigned char&>(Bytes[Offset(r)]); }
    std::string Text(int64_t r) const {
        return Bytes.substr(Offset(r) + 1, static_cast<unsigned char>(Bytes[Offset(r)]));
    }
    void SetText(int64_t r, const std::string& text) {
        TextLength(r) = static_cast<unsigned char>(text.size());
        Bytes.replace(Offset(r) + 1, text.size(), text);
    }
    int32_t Field(int64_t r, int at, int size) const {
        uint32_t v = 0;
        for (int i = 0; i < size; ++i)
            v |= static_cast<uint32_t>(static_cast<unsigned char>(Bytes[Offset(r) + 1 + Width + at + i])) << (8 * i);
        return size == 2 ? static_cast<int16_t>(v) : static_cast<int32_t>(v);
    }
    void SetField(int64_t r, int at, int size, int64_t value) {
        for (int i = 0; i < size; ++i)
            Bytes[Offset(r) + 1 + Width + at + i] = static_cast<char>((static_cast<uint64_t>(value) >> (8 * i)) & 0xFF);
    }
    int32_t ClassNumber(int64_t r) const { return Field(r, 0, 2); }
    void SetClassNumber(int64_t r, int v) { SetField(r, 0, 2, v); }
    int32_t CountOrMore(int64_t r) const { return Field(r, 6, 2); }
    void SetCountOrMore(int64_t r, int v) { SetField(r, 6, 2, v); }
    int32_t Link(int64_t r) const { return Field(r, 8, 4); }
    void SetLink(int64_t r, int64_t v) { SetField(r, 8, 4, v); }

    // The record that holds `text` as its Text, or -1.
    int64_t Find(const std::string& text) const {
        for (int64_t r = 1; r < Records(); ++r)
            if (Text(r) == text) return r;
        return -1;
    }
};

inline VerbDb::Language Lang(int id, std::string name, std::vector<VerbDb::Entry> verbs) {
    return VerbDb::Language{id, std::move(name), std::move(verbs)};
}

} // namespace Fixture
