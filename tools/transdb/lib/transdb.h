// Compiles translation sources into the trans.key / trans.txt pair the engine reads.
#pragma once
#include <string>
#include <vector>

namespace TransDb {

// Texts here are Windows-1252 bytes (the engine's own text).
struct Translation {
    int Source = 0;                  // language id 1..124
    std::string Verb;                // the source verb as the lexicon spells it
    int Target = 0;                  // language id 1..124
    std::vector<std::string> Texts;  // the translations, in order, without "/"
};

struct Files {
    std::string Key;  // trans.key image
    std::string Text; // trans.txt image
};

// Builds both file images. width 0 picks the smallest key width that fits every verb.
// Throws std::runtime_error with a clear message on input that cannot be stored.
Files Build(const std::vector<Translation>& translations, int width = 0);

// Writes both images into `directory` atomically (temporary files, then rename);
// false with `error` set on failure.
bool WriteFiles(const std::string& directory, const Files& files, std::string& error);

// Reads every *.txt of a folder of UTF-8 sources, in file-name order. A line is
//   source-id <TAB> verb <TAB> target-id <TAB> translation[;translation...]
// "#" starts a comment line; blank lines are ignored.
// Throws std::runtime_error naming the file and line of the first bad input.
std::vector<Translation> ReadSources(const std::string& folder);

} // namespace TransDb
