// Catalan (language 7): class rules, ending list, helpers, preparation and tense generators.
// The preparation keeps the stem without its two-letter infinitive ending; every generator
// rebuilds its forms from the stem, the ending list and the class rules.
#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "core/verb_record.h"

struct TLanguageModule;

namespace C_cat {
// Rule string of a class; empty for class 0, classes without rules and classes above 101.
std::string_view RuleOfClass(int16_t verbClass);
}

namespace Suf {
// Chunk k (from 0) of the Catalan ending list: four ","-ended entries; empty past the end.
std::string Endings_cat(int k);
// The 120 entries themselves (entry n is [n - 1]).
std::span<const std::string_view> EntriesCat();
}

namespace Conj_Cat {
std::string_view ClassRule(int verbClass);
std::string_view Ending(int n); // "" outside 1..120
int32_t LookupVerb(uint8_t language, std::string_view verb, std::string& verbRules);
uint8_t TypeByEnding(std::string_view infinitive);
std::string LastAccentedVowel(std::string_view stem);
std::string UnaccentVowel(std::string_view form, std::string_view accent);
std::string JoinStemEnding(std::string_view stem, std::string_view ending, uint8_t type,
                           std::string_view rules);
}

namespace Taiv_Cat {
// The accent vowel that the forms of a "0p" class drop: the last accented vowel of the
// prepared stem ("" for any other class).
std::string StemAccent(const TVerbRecord& rec);

void PrepareVerb(uint8_t language, const std::string& verb, TVerbRecord& rec);
void Infinitive(TVerbRecord rec, std::string& forms);
void Present(TVerbRecord rec, std::string& forms);
void Past(TVerbRecord rec, std::string& forms);
void PreteriteStemTenses(TVerbRecord rec, std::string& forms);
void FutureConditional(TVerbRecord rec, std::string& forms);
void PresentParticiple(TVerbRecord rec, std::string& forms);
void PastParticiple(TVerbRecord rec, std::string& forms);
void Imperative(TVerbRecord rec, std::string& forms);
void Register(TLanguageModule& m);
}
