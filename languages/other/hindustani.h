// Hindi (language 47) and Urdu (language 49): one engine of romanized forms, a row per
// language. The two share the class table and every rule; they differ in the pronoun of the
// sixth person and in their second script.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/family_engine.h"
#include "core/module_skeleton.h"
#include "languages/other/second_script.h"

namespace C_hin {
// Rule string of a class; empty for a class the table does not hold.
std::string_view RuleOfClass(int16_t verbClass);
}
namespace C_urd {
using C_hin::RuleOfClass; // the same table
}

namespace Suf {
// Entry n is Endings...[n - 1]: only pronouns (subject 7 to 12, reflexive 13 to 18).
extern const std::array<std::string_view, 20> EndingsHin;
extern const std::array<std::string_view, 20> EndingsUrd;
}

namespace Family_hiu {

struct TRow {
    ModuleSkeleton::TFacts Facts;
    NativeScriptFn NativeScript;
    // The same, appended in place; none where the second script is the text behind the mark.
    SecondScript::AppendFn AppendScript;
};

inline constexpr TRow Rows[] = {
    {{LanguageId::Hindi, &C_hin::RuleOfClass, Suf::EndingsHin, {}}, &SecondScript::Marked, nullptr},
    {{LanguageId::Urdu, &C_urd::RuleOfClass, Suf::EndingsUrd, {}}, &SecondScript::Urdu, &SecondScript::AppendUrdu},
};

void PrepareVerb(uint8_t language, const std::string& verb, TVerbRecord& rec);
void Infinitive(TVerbRecord rec, std::string& forms);
// Sub-tense n of the engine (tense id less 40, or less 140 for the second-script row).
void TenseEngine(TVerbRecord rec, int32_t n, std::string& forms);

// The stem of sub-tense n: "*" + the class's code "<n>a" applied, or the stem unchanged.
std::string StemForTense(std::string_view stem, int n, std::string_view classRules);
// A stem and an ending in "a" or "e", with the glide and vowel changes of the join.
std::string JoinStemEnding(std::string_view stem, std::string_view ending);
// A stem and a vowel-initial ending of the future and the subjunctive.
std::string JoinStemVowelEnding(std::string_view stem, std::string_view ending);

} // namespace Family_hiu

namespace Conj_hin {
using Module = ModuleSkeleton::TModule<Family_hiu::Rows[0].Facts>;
inline constexpr auto& ClassRule = Module::ClassRule;
inline constexpr auto& Ending = Module::Ending;
inline constexpr auto& LookupVerb = Module::LookupVerb;
} // namespace Conj_hin
namespace Suf {
inline constexpr auto& Endings_hin = Conj_hin::Module::Chunk;
}
namespace Taiv_hin {
using Family_hiu::Infinitive;
using Family_hiu::JoinStemEnding;
using Family_hiu::JoinStemVowelEnding;
using Family_hiu::PrepareVerb;
using Family_hiu::StemForTense;
using Family_hiu::TenseEngine;
inline constexpr auto& NativeScript = SecondScript::Marked;
void Register(TLanguageModule& m);
} // namespace Taiv_hin

namespace Conj_urd {
using Module = ModuleSkeleton::TModule<Family_hiu::Rows[1].Facts>;
inline constexpr auto& ClassRule = Module::ClassRule;
inline constexpr auto& Ending = Module::Ending;
inline constexpr auto& LookupVerb = Module::LookupVerb;
} // namespace Conj_urd
namespace Suf {
inline constexpr auto& Endings_urd = Conj_urd::Module::Chunk;
}
namespace Taiv_urd {
using Family_hiu::Infinitive;
using Family_hiu::JoinStemEnding;
using Family_hiu::JoinStemVowelEnding;
using Family_hiu::PrepareVerb;
using Family_hiu::StemForTense;
using Family_hiu::TenseEngine;
inline constexpr auto& NativeScript = SecondScript::Urdu;
void Register(TLanguageModule& m);
} // namespace Taiv_urd
