// Norwegian Bokmål (language 25) and Danish (language 26): one engine, a row per language.
// Neither language inflects for person; s-verbs (passive and deponent) end in -s.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/language_ids.h"
#include "core/languages.h"
#include "core/module_skeleton.h"
#include "core/verb_record.h"

namespace C_nor {
// Rule string of a class; empty for class 0 and classes above 103.
std::string_view RuleOfClass(int16_t verbClass);
inline constexpr int ClassCount = 103;
}
namespace C_dan {
// Rule string of a class; empty for class 0 and classes above 76.
std::string_view RuleOfClass(int16_t verbClass);
inline constexpr int ClassCount = 76;
}

namespace Suf {
extern const std::array<std::string_view, 78> EndingsNor;
extern const std::array<std::string_view, 66> EndingsDan;
}

namespace NorDan {

// A member language's row: its facts, then what it does differently.
struct TRow {
    ModuleSkeleton::TFacts Facts;
    std::string_view Reflexive;       // " seg", " sig"
    bool ReflexiveBeforeCut;          // the pronoun is taken off before the verb is cut to 30
    bool OwnInfinitiveWhole;          // a verb's 0a is its whole infinitive (else applied)
    bool InfinitiveKeepsReflexive;    // the infinitive ends in the pronoun
    bool OwnPresentAndPastCodes;      // 1a, 1f, 1q, 3a, 3q of the verb's own rules
    bool SVerbForms;                  // s-verbs take the s in present, past and participle
    bool OwnParticipleWhole;          // a verb's 4a is its whole participle (else applied first)
    bool ImperativeFromInfinitive;    // the infinitive less its e (else the stem)
};

inline constexpr TRow Rows[] = {
    {{LanguageId::Bokmal, &C_nor::RuleOfClass, Suf::EndingsNor, {}},
     " seg", false, true, false, true, true, true, true},
    {{LanguageId::Danish, &C_dan::RuleOfClass, Suf::EndingsDan, {}},
     " sig", true, false, true, false, false, false, false},
};

// The row of the record's language (Bokmål's for any other id).
const TRow& RowOf(uint8_t language);

std::string_view ClassRule(uint8_t language, int verbClass);
void PrepareVerb(uint8_t language, const std::string& verb, TVerbRecord& rec);

void Infinitive(TVerbRecord rec, std::string& forms);
void Present(TVerbRecord rec, std::string& forms);
void Past(TVerbRecord rec, std::string& forms);
void FutureConditional(TVerbRecord rec, std::string& forms);
void PastParticiple(TVerbRecord rec, std::string& forms);
void Imperative(TVerbRecord rec, std::string& forms);

void RegisterMember(TLanguageModule& m, const TRow& row);

} // namespace NorDan

// The members' own names: the skeleton's accessors over the member's facts and the family's
// preparation and generators.
#define NORDAN_MEMBER(code, row)                                                           \
    namespace Conj_##code {                                                                \
    using Module = ModuleSkeleton::TModule<NorDan::Rows[row].Facts>;                       \
    }                                                                                      \
    namespace Suf {                                                                        \
    inline constexpr auto& Endings_##code = Conj_##code::Module::Chunk;                    \
    }                                                                                      \
    namespace Taiv_##code {                                                                \
    inline constexpr auto& ClassRule = Conj_##code::Module::ClassRule;                     \
    inline constexpr auto& Ending = Conj_##code::Module::Ending;                           \
    inline constexpr auto& LookupVerb = Conj_##code::Module::LookupVerb;                   \
    using NorDan::FutureConditional;                                                       \
    using NorDan::Imperative;                                                              \
    using NorDan::Infinitive;                                                              \
    using NorDan::Past;                                                                    \
    using NorDan::PastParticiple;                                                          \
    using NorDan::PrepareVerb;                                                             \
    using NorDan::Present;                                                                 \
    void Register(TLanguageModule& m);                                                     \
    }
NORDAN_MEMBER(nor, 0)
NORDAN_MEMBER(dan, 1)
#undef NORDAN_MEMBER
