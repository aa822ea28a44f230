// Compiles lexicon sources into the verb.db record format the engine reads.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace VerbDb {

// Texts here are Windows-1252 bytes (the engine's own text).
struct Entry {
    std::string Verb;
    int Class = 0;       // may be negative
    std::string Rules;   // the verb's own rule text; "F<n>" alone is stored as a footnote link
};

struct Language {
    int Id = 0;          // 1..124
    std::string Name;
    std::vector<Entry> Verbs; // any order; sorted by the compiler
};

// Builds the file image. width 0 picks the smallest width that fits every verb and name.
// Throws std::runtime_error with a clear message on input that cannot be stored.
std::string Build(const std::vector<Language>& languages, int width = 0);

// Writes a file image atomically (temporary file, then rename); false with `error` set on failure.
bool WriteFile(const std::string& path, const std::string& image, std::string& error);

// Reads the UTF-8 sources of a lexicon folder (languages.txt and one file per language).
// Throws std::runtime_error naming the file and line of the first bad input. Doubtful but
// valid input is reported in `warnings` ("file:line: text"), when given.
std::vector<Language> ReadSources(const std::string& folder,
                                  std::vector<std::string>* warnings = nullptr);

// Windows-1252 bytes of UTF-8 text; false when the text is not UTF-8 or holds a character
// that Windows-1252 lacks (or a control character).
bool ToWindows1252(std::string_view utf8, std::string& out);

} // namespace VerbDb
