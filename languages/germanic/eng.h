// English (language 20): class rules, ending list, helpers, preparation and generators.
// Forms are built from the whole infinitive; the stem is never cut.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/module_skeleton.h"

namespace C_eng {
// Rule string of a class; empty for class 0 and classes above 122. Rows 104 to 122 hold notes.
std::string_view RuleOfClass(int16_t verbClass);
inline constexpr int ClassCount = 122;
}

namespace Suf {
// The English ending list: entry n is EndingsEng[n - 1].
extern const std::array<std::string_view, 18> EndingsEng;
}

namespace Conj_eng {
inline constexpr ModuleSkeleton::TFacts Facts{LanguageId::English, &C_eng::RuleOfClass,
                                              Suf::EndingsEng, {}};
using Module = ModuleSkeleton::TModule<Facts>;
inline constexpr auto& ClassRule = Module::ClassRule;
inline constexpr auto& Ending = Module::Ending;
inline constexpr auto& LookupVerb = Module::LookupVerb;
bool NeedsDoubling(std::string_view verb);
// The usage-norm filter over a form list, by OptLEng_norm.
void ApplyNorm(std::string_view forms, std::string& out);
}

namespace Suf {
// Chunk k of the list: four ","-ended entries.
inline constexpr auto& Endings_eng = Conj_eng::Module::Chunk;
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
