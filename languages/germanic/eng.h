// English (language 20): class rules, ending list, helpers, preparation and generators.
// Forms are built from the whole infinitive; the stem is never cut.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/languages.h"
#include "core/verb_record.h"

namespace C_eng {
// Rule string of a class; empty for class 0 and classes above 122. Rows 104 to 122 hold notes.
std::string_view RuleOfClass(int16_t verbClass);
inline constexpr int ClassCount = 122;
}

namespace Suf {
// The English ending list: entry n is EndingsEng[n - 1].
extern const std::array<std::string_view, 18> EndingsEng;
// Chunk k of the list: four ","-ended entries.
std::string Endings_eng(int k);
}

namespace Conj_eng {
std::string_view ClassRule(int verbClass);
int32_t LookupVerb(uint8_t language, std::string_view verb, std::string& verbRules);
bool NeedsDoubling(std::string_view verb);
// The usage-norm filter over a form list, by OptLEng_norm.
void ApplyNorm(std::string_view forms, std::string& out);
}

namespace Taiv_eng {

void PrepareVerb(uint8_t language, const std::string& verb, TVerbRecord& rec);

void Infinitive(TVerbRecord rec, std::string& forms);
void Present(TVerbRecord rec, std::string& forms);
void Past(TVerbRecord rec, std::string& forms);
void FutureConditional(TVerbRecord rec, std::string& forms);
void Gerund(TVerbRecord rec, std::string& forms);
void PastParticiple(TVerbRecord rec, std::string& forms);
void Imperative(TVerbRecord rec, std::string& forms);

void Register(TLanguageModule& m);

} // namespace Taiv_eng
