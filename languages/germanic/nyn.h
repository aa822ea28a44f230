// Norwegian Nynorsk (language 77): class rules, ending list, preparation and generators.
// The module builds its own compound tenses (har, hadde, vil ha, ville ha + participle);
// s-verbs end in -st.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/language_ids.h"
#include "core/languages.h"
#include "core/module_skeleton.h"
#include "core/verb_record.h"

namespace C_nyn {
// Rule string of a class; empty for class 0, the rows without rules and classes above 100.
std::string_view RuleOfClass(int16_t verbClass);
inline constexpr int ClassCount = 100;
}

namespace Suf {
extern const std::array<std::string_view, 78> EndingsNyn;
}

namespace Conj_nyn {
inline constexpr ModuleSkeleton::TFacts Facts{LanguageId::Nynorsk, &C_nyn::RuleOfClass,
                                              Suf::EndingsNyn, {}};
using Module = ModuleSkeleton::TModule<Facts>;
}

namespace Suf {
inline constexpr auto& Endings_nyn = Conj_nyn::Module::Chunk;
}

namespace Taiv_nyn {

inline constexpr auto& ClassRule = Conj_nyn::Module::ClassRule;
inline constexpr auto& Ending = Conj_nyn::Module::Ending;
inline constexpr auto& LookupVerb = Conj_nyn::Module::LookupVerb;
void PrepareVerb(uint8_t language, const std::string& verb, TVerbRecord& rec);

void Infinitive(TVerbRecord rec, std::string& forms);
void Present(TVerbRecord rec, std::string& forms);
void Past(TVerbRecord rec, std::string& forms);
void FutureConditional(TVerbRecord rec, std::string& forms);
void PastParticiple(TVerbRecord rec, std::string& forms);
void Imperative(TVerbRecord rec, std::string& forms);

void Register(TLanguageModule& m);

} // namespace Taiv_nyn
