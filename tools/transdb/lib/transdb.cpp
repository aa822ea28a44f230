#include "tools/transdb/lib/transdb.h"

#include "tools/verbdb/lib/verbdb.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <stdexcept>
#include <tuple>

namespace TransDb {
namespace {

constexpr int kMaxLanguage = 124;
constexpr int kMinWidth = 2;    // key field of 3 bytes: the two id bytes and one character
constexpr int kMaxWidth = 254;  // key field of 255 bytes, all countable by the length byte
constexpr std::size_t kMaxText = 254;

std::string KeyOf(int source, const std::string& verb) {
    std::string key;
    key += static_cast<char>(source >> 8);
    key += static_cast<char>(source & 0xFF);
    key += verb;
    return key;
}

// Unsigned byte order, a prefix first.
bool KeyLess(const std::string& a, const std::string& b) {
    return std::lexicographical_compare(
        a.begin(), a.end(), b.begin(), b.end(),
        [](char x, char y) { return static_cast<unsigned char>(x) < static_cast<unsigned char>(y); });
}

void PutLE(std::string& out, std::size_t at, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

std::string Describe(const Translation& t) {
    return std::to_string(t.Source) + " \"" + t.Verb + "\" -> " + std::to_string(t.Target);
}

// UTF-8 to Windows-1252; throws a message (without place) on bad input.
std::string To1252(const std::string& utf8) {
    std::string out;
    if (!VerbDb::ToWindows1252(utf8, out))
        throw std::runtime_error("text is not UTF-8 or holds a character that Windows-1252 lacks");
    return out;
}

int ParseLanguage(const std::string& field) {
    if (field.empty() || field.size() > 3 ||
        !std::all_of(field.begin(), field.end(), [](char c) { return c >= '0' && c <= '9'; }))
        throw std::runtime_error("language id \"" + field + "\" is not a number");
    const int id = std::stoi(field);
    if (id < 1 || id > kMaxLanguage)
        throw std::runtime_error("language id " + field + " is outside 1 to 124");
    return id;
}

std::string Trim(const std::string& s) {
    const auto b = s.find_first_not_of(' ');
    if (b == std::string::npos) return {};
    return s.substr(b, s.find_last_not_of(' ') - b + 1);
}

std::vector<std::string> SplitTabs(const std::string& line) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (;;) {
        const std::size_t tab = line.find('\t', start);
        fields.push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
        if (tab == std::string::npos) return fields;
        start = tab + 1;
    }
}

// The checks that need no file position; throws a message without place.
void Check(const Translation& t) {
    if (t.Source < 1 || t.Source > kMaxLanguage || t.Target < 1 || t.Target > kMaxLanguage)
        throw std::runtime_error("language id outside 1 to 124");
    if (t.Verb.empty()) throw std::runtime_error("empty verb");
    if (t.Verb.size() > static_cast<std::size_t>(kMaxWidth - 1))
        throw std::runtime_error("verb longer than 253 characters");
    if (t.Texts.empty()) throw std::runtime_error("no translation");
    std::size_t length = 0;
    for (const std::string& text : t.Texts) {
        if (text.empty()) throw std::runtime_error("empty translation");
        if (text.find('/') != std::string::npos)
            throw std::runtime_error("translation \"" + text + "\" holds \"/\"");
        length += text.size() + 1;
    }
    if (length > kMaxText) throw std::runtime_error("translations longer than 254 characters");
}

} // namespace

Files Build(const std::vector<Translation>& translations, int width) {
    struct Record {
        std::string Key;
        int Target;
        std::string Text;
    };
    std::vector<Record> records;
    std::size_t longest = 0;
    for (const Translation& t : translations) {
        try {
            Check(t);
        } catch (const std::runtime_error& e) {
            throw std::runtime_error(Describe(t) + ": " + e.what());
        }
        std::string text;
        for (const std::string& s : t.Texts) text += s + "/";
        records.push_back({KeyOf(t.Source, t.Verb), t.Target, text});
        longest = std::max(longest, t.Verb.size());
    }
    std::stable_sort(records.begin(), records.end(), [](const Record& a, const Record& b) {
        if (a.Key != b.Key) return KeyLess(a.Key, b.Key);
        return a.Target < b.Target;
    });
    for (std::size_t i = 1; i < records.size(); ++i)
        if (records[i].Key == records[i - 1].Key && records[i].Target == records[i - 1].Target)
            throw std::runtime_error("translation of \"" + records[i].Key.substr(2) +
                                     "\" into " + std::to_string(records[i].Target) +
                                     " given twice");

    const int needed = std::max(kMinWidth, static_cast<int>(longest) + 1);
    if (width == 0) width = needed;
    if (width < needed || width > kMaxWidth)
        throw std::runtime_error("key width " + std::to_string(width) + " outside " +
                                 std::to_string(needed) + " to " + std::to_string(kMaxWidth));

    const std::size_t size = static_cast<std::size_t>(width) + 8;
    Files files;
    files.Key.assign(size * (records.size() + 1), '\0');
    PutLE(files.Key, 0, static_cast<uint32_t>(width), 2);
    std::map<std::string, uint32_t> offsets; // one copy of each distinct text
    for (std::size_t i = 0; i < records.size(); ++i) {
        const Record& r = records[i];
        auto [it, added] = offsets.emplace(r.Text, static_cast<uint32_t>(files.Text.size()));
        if (added) {
            files.Text += static_cast<char>(r.Text.size());
            files.Text += r.Text;
        }
        const std::size_t at = size * (i + 1);
        files.Key[at] = static_cast<char>(r.Key.size());
        files.Key.replace(at + 1, r.Key.size(), r.Key);
        PutLE(files.Key, at + width + 2, static_cast<uint32_t>(r.Target), 2);
        PutLE(files.Key, at + width + 4, it->second, 4);
    }
    return files;
}

bool WriteFiles(const std::string& directory, const Files& files, std::string& error) {
    std::error_code ec;
    std::filesystem::create_directories(directory, ec);
    const std::filesystem::path dir(directory);
    return VerbDb::WriteFile((dir / "trans.key").string(), files.Key, error) &&
           VerbDb::WriteFile((dir / "trans.txt").string(), files.Text, error);
}

std::vector<Translation> ReadSources(const std::string& folder) {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) throw std::runtime_error(folder + ": not a folder");
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.is_regular_file() && entry.path().extension() == ".txt")
            files.push_back(entry.path());
    std::sort(files.begin(), files.end());

    std::vector<Translation> result;
    std::map<std::tuple<int, std::string, int>, std::string> seen; // -> place of first line
    for (const fs::path& file : files) {
        std::ifstream in(file, std::ios::binary);
        if (!in) throw std::runtime_error(file.string() + ": cannot open");
        std::string line;
        int number = 0;
        while (std::getline(in, line)) {
            ++number;
            const std::string place = file.string() + ":" + std::to_string(number);
            try {
                if (!line.empty() && line.back() == '\r') line.pop_back();
                if (line.find_first_not_of(" \t") == std::string::npos || line[0] == '#') continue;
                std::vector<std::string> fields = SplitTabs(line);
                for (std::string& field : fields) field = To1252(field);
                if (fields.size() != 4)
                    throw std::runtime_error("expected 4 fields separated by tabs, found " +
                                             std::to_string(fields.size()));
                Translation t;
                t.Source = ParseLanguage(fields[0]);
                t.Verb = fields[1];
                if (Trim(t.Verb) != t.Verb)
                    throw std::runtime_error("verb \"" + t.Verb + "\" has blanks around it");
                t.Target = ParseLanguage(fields[2]);
                std::size_t start = 0;
                for (;;) {
                    const std::size_t semi = fields[3].find(';', start);
                    t.Texts.push_back(Trim(fields[3].substr(
                        start, semi == std::string::npos ? std::string::npos : semi - start)));
                    if (semi == std::string::npos) break;
                    start = semi + 1;
                }
                Check(t);
                auto [it, added] = seen.emplace(std::tuple(t.Source, t.Verb, t.Target), place);
                if (!added) throw std::runtime_error("translation given before at " + it->second);
                result.push_back(std::move(t));
            } catch (const std::runtime_error& e) {
                throw std::runtime_error(place + ": " + e.what());
            }
        }
    }
    return result;
}

} // namespace TransDb
