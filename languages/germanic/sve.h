// Swedish (language 21): class rules, ending list, helpers, preparation and generators.
// Deponents (infinitive in -s) lose the s for the lookup and get it back on their forms.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/language_ids.h"
#include "core/languages.h"
#include "core/module_skeleton.h"
#include "core/verb_record.h"

namespace C_sve {
// Rule string of a class; empty for class 0 and classes above 69. Rows 61 to 69 hold notes.
std::string_view RuleOfClass(int16_t verbClass);
inline constexpr int ClassCount = 69;
inline constexpr int LastRuleClass = 58;
}

namespace Suf {
extern const std::array<std::string_view, 18> EndingsSve;
}

namespace Conj_sve {
// A lexicon entry equal to the verb + "s" matches too: deponents are listed with their s.
inline constexpr ModuleSkeleton::TFacts Facts{LanguageId::Swedish, &C_sve::RuleOfClass,
                                              Suf::EndingsSve, "s"};
using Module = ModuleSkeleton::TModule<Facts>;
inline constexpr auto& ClassRule = Module::ClassRule;
inline constexpr auto& Ending = Module::Ending;
inline constexpr auto& LookupVerb = Module::LookupVerb;
// Class guessed from the infinitive without its deponent s; 0 when none.
int ClassByEnding(std::string_view infinitive);
}

namespace Suf {
inline constexpr auto& Endings_sve = Conj_sve::Module::Chunk;
}

namespace Taiv_sve {

void PrepareVerb(uint8_t language, const std::string& verb, TVerbRecord& rec);

void Infinitive(TVerbRecord rec, std::string& forms);
void Present(TVerbRecord rec, std::string& forms);
void Past(TVerbRecord rec, std::string& forms);
void FutureConditional(TVerbRecord rec, std::string& forms);
void Gerund(TVerbRecord rec, std::string& forms);
void PastParticiple(TVerbRecord rec, std::string& forms);
void Imperative(TVerbRecord rec, std::string& forms);

void Register(TLanguageModule& m);

} // namespace Taiv_sve
