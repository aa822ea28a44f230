// French (language 3): class rules, ending list, helpers, preparation and tense generators.
// The preparation keeps the whole infinitive in the record's stem; each generator cuts the
// stem it needs from it.
#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "core/verb_record.h"

struct TLanguageModule;

namespace C_fra {
std::string_view RuleOfClass(int16_t verbClass);
}

namespace Suf {
// Chunk k (from 0) of the French ending list: four ","-ended entries; empty past the end.
std::string Endings_fra(int k);
// The 84 entries themselves (entry n is [n - 1]).
std::span<const std::string_view> EntriesFra();
}

namespace Conj_Fra {
int LookupVerb(uint8_t language, std::string_view verb, std::string& verbRules);
uint8_t TypeByClass(int verbClass);
std::string_view ClassRule(int verbClass);
std::string_view Ending(int n);
char Circumflex(char c);
std::string JoinStemEnding(std::string_view stem, std::string_view ending);
}

namespace Taiv_Fra {
void PrepareVerb(uint8_t language, const std::string& verb, TVerbRecord& rec);
void Present(TVerbRecord rec, std::string& forms);
void Past(TVerbRecord rec, std::string& forms);
void PreteriteStemTenses(TVerbRecord rec, std::string& forms);
void FutureConditional(TVerbRecord rec, std::string& forms);
void Imperative(TVerbRecord rec, std::string& forms);
void Infinitive(TVerbRecord rec, std::string& forms);
void PastParticiple(TVerbRecord rec, std::string& forms);
void PresentParticiple(TVerbRecord rec, std::string& forms);
void Register(TLanguageModule& m);
}
