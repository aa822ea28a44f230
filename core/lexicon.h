// The verb lexicon verb.db: the language index in memory, verbs and rule texts read by
// offset on demand; plus the routes to each language's class table, endings and pronouns.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "core/languages.h"

namespace VerbLexicon {

int32_t OpenDatabase(const std::string& fileName); // 0 open, -1 failed
void CloseDatabase();
bool IsOpen();

std::string LanguageName(int language);
int32_t VerbCount(int language);
// Verb `index` (1..count) of the language: its text, signed class and own rule text.
std::string ReadVerb(int language, int index, std::string& rules, int32_t& verbClass);
std::string VerbAt(int language, int index);
int32_t VerbClassAt(int language, int index);
bool VerbExists(int language, std::string_view verb);
// The last word of a verb of several words, split at `separator`, when the lexicon lists it
// (hata yapmak: yapmak); empty for a one-word verb or an unlisted last word. Such a verb
// conjugates as that word with its first words kept in front.
std::string_view ListedLastWord(int language, std::string_view verb, char separator);
std::string NearestVerb(int language, std::string_view word);
// Class of the verb (0 when neither found nor guessed) and its own rules with prefix codes;
// `listed`, when given, tells whether the lexicon holds the verb (under one of its spellings).
int32_t LookupVerb(int language, std::string_view verb, std::string_view particle,
                   std::string& verbRules, bool* listed = nullptr);

std::string_view ClassRules(int language, int verbClass);
// Entry n (from 1) of the language's ending list; "" outside it. Inline: the generators read
// their endings through it.
inline std::string_view Ending(int language, int n) {
    const std::span<const std::string_view> entries = Languages::Module(language).Endings;
    if (n < 1 || static_cast<std::size_t>(n) > entries.size()) return {};
    return entries[static_cast<std::size_t>(n) - 1];
}
std::string_view Pronoun(int language, uint8_t reflexive, uint8_t person);

} // namespace VerbLexicon
