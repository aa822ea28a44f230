// Builds the analyzer's form index (verb.idx) from the lexicon the engine has open: every form
// of every verb of every language with tenses, with the engine's current options (the defaults
// in the tool).
#pragma once
#include <string>

namespace FormIndex {

// The file image; throws std::runtime_error when the index would outgrow its format.
std::string Build();

// Opens `lexiconFile`, writes its index to `indexFile` atomically and closes the lexicon again;
// false with `error` set when either fails.
bool BuildFile(const std::string& lexiconFile, const std::string& indexFile, std::string& error);

} // namespace FormIndex
