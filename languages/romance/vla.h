// Vulgar Latin (language 44): class rules, ending list, helpers, preparation and generators.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/module_skeleton.h"

namespace C_vla {
// Rule string of a class; empty for a class the table does not hold.
std::string_view RuleOfClass(int16_t verbClass);
}

namespace Suf {
// The Vulgar Latin ending list: entry n is EndingsVla[n - 1].
extern const std::array<std::string_view, 192> EndingsVla;
}

namespace Conj_vla {
inline constexpr ModuleSkeleton::TFacts Facts{
    LanguageId::VulgarLatin, &C_vla::RuleOfClass, Suf::EndingsVla, {}};
using Module = ModuleSkeleton::TModule<Facts>;
inline constexpr auto& ClassRule = Module::ClassRule;
inline constexpr auto& Ending = Module::Ending;
inline constexpr auto& LookupVerb = Module::LookupVerb;

// 4 for -ire, 2 for -ere, 1 for -are, else 0.
uint8_t TypeByEnding(std::string_view verb);
} // namespace Conj_vla

namespace Suf {
inline constexpr auto& Endings_vla = Conj_vla::Module::Chunk;
}

namespace Taiv_vla {

void PrepareVerb(uint8_t language, const std::string& verb, TVerbRecord& rec);

void Present(TVerbRecord rec, std::string& forms);
void Past(TVerbRecord rec, std::string& forms);
void Preterite(TVerbRecord rec, std::string& forms);
void Pluperfect(TVerbRecord rec, std::string& forms);
void FuturePerfect(TVerbRecord rec, std::string& forms);
void Imperative(TVerbRecord rec, std::string& forms);
void Infinitive(TVerbRecord rec, std::string& forms);
void Gerund(TVerbRecord rec, std::string& forms);
void PastParticiple(TVerbRecord rec, std::string& forms);

void Register(TLanguageModule& m);

} // namespace Taiv_vla
