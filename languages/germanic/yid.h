// Yiddish (language 96): class rules, ending list, helpers, preparation and generators.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/module_skeleton.h"

namespace C_yid {
// Rule string of a class; empty for a class the table does not hold.
std::string_view RuleOfClass(int16_t verbClass);
}

namespace Suf {
// The Yiddish ending list: entry n is EndingsYid[n - 1].
extern const std::array<std::string_view, 36> EndingsYid;
}

namespace Conj_yid {
inline constexpr ModuleSkeleton::TFacts Facts{
    LanguageId::Yiddish, &C_yid::RuleOfClass, Suf::EndingsYid, {}};
using Module = ModuleSkeleton::TModule<Facts>;
inline constexpr auto& ClassRule = Module::ClassRule;
inline constexpr auto& Ending = Module::Ending;
inline constexpr auto& LookupVerb = Module::LookupVerb;
} // namespace Conj_yid

namespace Suf {
inline constexpr auto& Endings_yid = Conj_yid::Module::Chunk;
}

namespace Taiv_yid {

void PrepareVerb(uint8_t language, const std::string& verb, TVerbRecord& rec);

// Stem + ending; an s before s, a t before t or st merges into "+" ("les" + "st" gives "le+st").
std::string JoinStemEnding(std::string_view stem, std::string_view ending);
// The same onto a form in place.
void AppendEnding(std::string& form, std::string_view ending);

void Infinitive(TVerbRecord rec, std::string& forms);
void Present(TVerbRecord rec, std::string& forms);
void Past(TVerbRecord rec, std::string& forms);
void FutureConditional(TVerbRecord rec, std::string& forms);
void PastParticiple(TVerbRecord rec, std::string& forms);
void Imperative(TVerbRecord rec, std::string& forms);

void Register(TLanguageModule& m);

} // namespace Taiv_yid
