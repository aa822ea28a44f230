// Arbitrary bytes as trans.key and trans.txt (the first two bytes give the length of the
// key file's part): look verbs up in both directions and read texts at any offset. Besides
// the sanitizers it checks that a text read stays within its length byte and ends with "/".
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "core/translations.h"
#include "tools/transdb/lib/transdb.h"

namespace {

void Check(bool ok) {
    if (!ok) std::abort();
}

// A folder of this process's own, gone with it.
struct Folder {
    std::filesystem::path Path = std::filesystem::temp_directory_path() /
                                 ("fuzz_translations-" + std::to_string(::getpid()));
    Folder() { std::filesystem::create_directories(Path); }
    ~Folder() {
        std::error_code ignored;
        std::filesystem::remove_all(Path, ignored);
    }
};

const std::string& Directory() {
    static const Folder folder;
    static const std::string dir = folder.Path.string() + "/";
    return dir;
}

bool Write(const std::string& file, const uint8_t* data, size_t size) {
    std::FILE* f = std::fopen(file.c_str(), "wb");
    if (f == nullptr) return false;
    const bool ok = std::fwrite(data, 1, size, f) == size;
    return std::fclose(f) == 0 && ok;
}

} // namespace

extern "C" void ParadigmerFuzzSeeds(void (*add)(const uint8_t*, size_t)) {
    const TransDb::Files files = TransDb::Build({{1, "abrir", 3, {"ouvrir"}},
                                                 {1, "hablar", 3, {"parler", "causer"}},
                                                 {1, "hablar", 22, {"sprechen"}},
                                                 {3, "parler", 1, {"hablar"}}});
    std::string input;
    input += static_cast<char>(files.Key.size() & 0xFF);
    input += static_cast<char>(files.Key.size() >> 8);
    input += files.Key + files.Text;
    add(reinterpret_cast<const uint8_t*>(input.data()), input.size());
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    const size_t keySize = std::min<size_t>(data[0] | data[1] << 8, size - 2);
    const std::string& dir = Directory();
    if (!Write(dir + "trans.key", data + 2, keySize) ||
        !Write(dir + "trans.txt", data + 2 + keySize, size - 2 - keySize))
        return 0;
    TTranslationReader reader(dir);
    Check(reader.FilesExist);
    struct Ask {
        int32_t Source, Target;
        const char* Verb;
        uint8_t All;
    };
    for (const Ask& a : {Ask{1, 3, "hablar", 0}, Ask{1, 3, "hablar", 1}, Ask{1, 22, "hablar", 0},
                         Ask{1, 3, "abrir", 0}, Ask{3, 1, "parler", 1}, Ask{1, 3, "zzz", 0},
                         Ask{1, 3, "", 0}, Ask{0, 0, "\xff", 1}, Ask{-1, 65536 + 3, "hablar", 0}}) {
        try {
            (void)reader.Lookup(a.Source, a.Target, a.Verb, a.All);
        } catch (const std::runtime_error&) {
        }
    }
    const auto textSize = static_cast<int64_t>(size - 2 - keySize);
    for (int64_t offset : {int64_t{-1}, int64_t{0}, int64_t{1}, textSize / 2, textSize - 1, textSize, int64_t{INT32_MAX}}) {
        try {
            const std::string text = reader.ReadText(offset);
            Check(text.size() <= 255 && (text.empty() || text.back() == '/'));
        } catch (const std::runtime_error&) {
        }
    }
    // Fresh files for the next input: truncating one in place costs more than making one.
    std::remove((dir + "trans.key").c_str());
    std::remove((dir + "trans.txt").c_str());
    return 0;
}
