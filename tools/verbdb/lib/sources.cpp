/*
 * Loads a lexicon folder into Language records. ReadSources first builds the language list from
 * languages.txt, then matches each other .txt file to a listed id by its three-digit prefix and
 * lets ReadLanguageFile append the verbs. Both kinds of file pass through ReadLines, ParseInt and
 * Encoded, so they share one syntax and text leaves here as Windows-1252. The first bad input ends
 * the load with an exception, while doubtful rules only add a warning.
 */
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>

#include "core/verb_db_format.h"
#include "tools/verbdb/lib/verbdb.h"

namespace VerbDb {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kMaxVerb = VerbDbFormat::MaxWidth;    // the widest text a record holds
constexpr std::size_t kMaxRules = 240;                      // what a verb's lookup hands out
constexpr std::size_t kMaxName = VerbDbFormat::MaxWidth - 1; // beside the id byte
constexpr int kMaxClass = 255;
// Languages whose lookup turns its prefix detector off for any "N" in the verb's rules.
constexpr int kPrefixLanguages[] = {22, 24, 27, 67, 96};

// Number is the 1-based line in the file, counting skipped lines too, so that messages point to
// the right place.
struct Line {
    int Number;
    std::vector<std::string> Fields;
};

[[noreturn]] void Fail(const std::string& file, int line, const std::string& message) {
    throw std::runtime_error(file + ":" + std::to_string(line) + ": " + message);
}

// The data lines of a source file, split at tabs; comments and blank lines dropped.
std::vector<Line> ReadLines(const std::string& file) {
    // Binary mode leaves line ends alone; the '\r' of a CRLF file is removed below, before it can
    // end up in the last field.
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error(file + ": cannot be read");
    std::vector<Line> lines;
    std::string text;
    for (int number = 1; std::getline(in, text); ++number) {
        // A byte order mark would otherwise become part of the first field or hide a leading '#'.
        if (number == 1 && text.starts_with("\xEF\xBB\xBF")) text.erase(0, 3);
        if (!text.empty() && text.back() == '\r') text.pop_back();
        // Only a '#' in the first column starts a comment; after a space or tab it is data.
        if (text.find_first_not_of(" \t") == std::string::npos || text[0] == '#') continue;
        Line line{number, {}};
        std::size_t start = 0;
        for (;;) {
            const std::size_t tab = text.find('\t', start);
            // Without a further tab the count is huge and substr stops at the end of the text. A
            // trailing tab yields an empty last field: "go<TAB>1<TAB>" has three fields.
            line.Fields.push_back(text.substr(start, tab - start));
            if (tab == std::string::npos) break;
            start = tab + 1;
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

// Accepts an optional '-' and one to six digits, nothing else: no '+', no spaces. The digit limit
// keeps `v` from overflowing, and `value` is unchanged on failure.
bool ParseInt(const std::string& text, int lowest, int highest, int& value) {
    std::size_t i = text.starts_with('-') ? 1 : 0;
    if (i == text.size() || text.size() - i > 6) return false;
    long v = 0;
    for (; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
        v = v * 10 + (text[i] - '0');
    }
    if (text.starts_with('-')) v = -v;
    if (v < lowest || v > highest) return false;
    value = static_cast<int>(v);
    return true;
}

std::string Encoded(const std::string& file, int line, const std::string& what,
                    const std::string& utf8) {
    std::string out;
    if (!ToWindows1252(utf8, out))
        Fail(file, line, what + " '" + utf8 + "' is not UTF-8 text of Windows-1252 characters");
    return out;
}

// Tracks brace depth and ignores a '}' that closes nothing, so "}{N}" is reported while "{a}N" is
// not.
bool CapitalNInBraces(std::string_view rules) {
    int depth = 0;
    for (char c : rules) {
        if (c == '{') ++depth;
        else if (c == '}' && depth > 0) --depth;
        else if (c == 'N' && depth > 0) return true;
    }
    return false;
}

// Appends to lang.Verbs in file order. `seen` lives for one file, so the same verb may appear in
// several languages.
void ReadLanguageFile(const std::string& file, Language& lang, std::vector<std::string>* warnings) {
    std::map<std::string, int> seen;
    const bool prefixLanguage =
        std::find(std::begin(kPrefixLanguages), std::end(kPrefixLanguages), lang.Id) !=
        std::end(kPrefixLanguages);
    for (const Line& line : ReadLines(file)) {
        const auto& f = line.Fields;
        if (f.size() < 2 || f.size() > 3)
            Fail(file, line.Number, "expected verb<TAB>class[<TAB>rules]");
        Entry e;
        if (f[0].empty()) Fail(file, line.Number, "empty verb");
        e.Verb = Encoded(file, line.Number, "verb", f[0]);
        // Lengths are measured after encoding, at one byte per character: "é" counts as one, not
        // as its two UTF-8 bytes. The limits are repeated as plain numbers in the messages, so
        // change both together.
        if (e.Verb.size() > kMaxVerb)
            Fail(file, line.Number, "verb '" + f[0] + "' is longer than 188 characters");
        if (!ParseInt(f[1], -kMaxClass, kMaxClass, e.Class))
            Fail(file, line.Number, "class '" + f[1] + "' is not a number from -255 to 255");
        if (f.size() == 3) {
            e.Rules = Encoded(file, line.Number, "rule text", f[2]);
            if (e.Rules.size() > kMaxRules)
                Fail(file, line.Number, "rule text is longer than 240 characters");
        }
        // emplace leaves an existing key alone, so `at` still holds the first line. Keys are the
        // encoded bytes, so verbs that differ in case are distinct. This must come before `e` is
        // moved away.
        if (auto [at, fresh] = seen.emplace(e.Verb, line.Number); !fresh)
            Fail(file, line.Number,
                 "verb '" + f[0] + "' listed twice (first at line " + std::to_string(at->second) + ")");
        if (warnings && prefixLanguage && CapitalNInBraces(e.Rules))
            warnings->push_back(file + ":" + std::to_string(line.Number) +
                                ": capital N inside braces also turns off the prefix detector");
        lang.Verbs.push_back(std::move(e));
    }
}

} // namespace

std::vector<Language> ReadSources(const std::string& folder, std::vector<std::string>* warnings) {
    const std::string index = (fs::path(folder) / "languages.txt").string();
    std::vector<Language> languages;
    std::map<int, int> indexLine; // id -> line in languages.txt
    for (const Line& line : ReadLines(index)) {
        if (line.Fields.size() != 2) Fail(index, line.Number, "expected id<TAB>name");
        Language lang;
        if (!ParseInt(line.Fields[0], 1, 124, lang.Id) || line.Fields[0].starts_with('-'))
            Fail(index, line.Number, "language id '" + line.Fields[0] + "' is not a number from 1 to 124");
        // The parsed number is the key, so "7" and "007" collide.
        if (auto [at, fresh] = indexLine.emplace(lang.Id, line.Number); !fresh)
            Fail(index, line.Number, "language id " + line.Fields[0] + " listed twice (first at line " +
                                         std::to_string(at->second) + ")");
        if (line.Fields[1].empty()) Fail(index, line.Number, "empty language name");
        lang.Name = Encoded(index, line.Number, "name", line.Fields[1]);
        if (lang.Name.size() > kMaxName) Fail(index, line.Number, "name is too long");
        languages.push_back(std::move(lang));
    }

    std::vector<fs::path> files;
    // Subfolders and other extensions are ignored, and the index itself is left out because its
    // name lacks the numeric prefix required below.
    for (const fs::directory_entry& d : fs::directory_iterator(folder))
        if (d.is_regular_file() && d.path().extension() == ".txt" && d.path().filename() != "languages.txt")
            files.push_back(d.path());
    // Directory order is unspecified; sorting makes the order of warnings, and which error comes
    // first, repeatable.
    std::sort(files.begin(), files.end());
    std::map<int, std::string> fileOf;
    for (const fs::path& path : files) {
        const std::string file = path.string();
        const std::string name = path.stem().string();
        // Needs three digits, a hyphen and at least one more character, so the stoi below gets
        // only digits: "022-ger" gives 22.
        const bool named = name.size() > 4 && name[3] == '-' &&
                           std::all_of(name.begin(), name.begin() + 3, [](char c) { return c >= '0' && c <= '9'; });
        if (!named) throw std::runtime_error(file + ": expected a name like 022-ger.txt");
        const int id = std::stoi(name.substr(0, 3));
        auto lang = std::find_if(languages.begin(), languages.end(),
                                 [id](const Language& l) { return l.Id == id; });
        if (lang == languages.end())
            throw std::runtime_error(file + ": language id " + std::to_string(id) +
                                     " is not listed in languages.txt");
        // Two files such as 022-a.txt and 022-b.txt are refused rather than merged, since the
        // duplicate check on verbs covers one file only.
        if (auto [at, fresh] = fileOf.emplace(id, file); !fresh)
            throw std::runtime_error(file + ": language id " + std::to_string(id) +
                                     " already has " + at->second);
        ReadLanguageFile(file, *lang, warnings);
    }
    // Languages keep the order of languages.txt; one without a file of its own has no verbs.
    return languages;
}

} // namespace VerbDb
