// Norwegian Bokmål (language 25) and Danish (language 26): one engine, a row per language.
// Neither language inflects for person; s-verbs (passive and deponent) end in -s.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/languages.h"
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
std::string Endings_nor(int k);
std::string Endings_dan(int k);
}

namespace NorDan {

// What a member language does differently.
struct TMember {
    uint8_t Language;
    std::string_view Reflexive;       // " seg", " sig"
    bool ReflexiveBeforeCut;          // the pronoun is taken off before the verb is cut to 30
    bool OwnInfinitiveWhole;          // a verb's 0a is its whole infinitive (else applied)
    bool InfinitiveKeepsReflexive;    // the infinitive ends in the pronoun
    bool OwnPresentAndPastCodes;      // 1a, 1f, 1q, 3a, 3q of the verb's own rules
    bool SVerbForms;                  // s-verbs take the s in present, past and participle
    bool OwnParticipleWhole;          // a verb's 4a is its whole participle (else applied first)
    bool ImperativeFromInfinitive;    // the infinitive less its e (else the stem)
};

const TMember& MemberOf(uint8_t language);

std::string_view ClassRule(uint8_t language, int verbClass);
std::string_view Ending(uint8_t language, int n);
int32_t LookupVerb(uint8_t language, std::string_view verb, std::string& verbRules);
void PrepareVerb(uint8_t language, const std::string& verb, TVerbRecord& rec);

void Infinitive(TVerbRecord rec, std::string& forms);
void Present(TVerbRecord rec, std::string& forms);
void Past(TVerbRecord rec, std::string& forms);
void FutureConditional(TVerbRecord rec, std::string& forms);
void PastParticiple(TVerbRecord rec, std::string& forms);
void Imperative(TVerbRecord rec, std::string& forms);

void RegisterMember(TLanguageModule& m, uint8_t language);

} // namespace NorDan

// The members' own names for the family's routines: Taiv_nor for 25, Taiv_dan for 26.
#define NORDAN_MEMBER(ns, id)                                                               \
    namespace ns {                                                                          \
    using NorDan::FutureConditional;                                                        \
    using NorDan::Imperative;                                                               \
    using NorDan::Infinitive;                                                               \
    using NorDan::LookupVerb;                                                               \
    using NorDan::Past;                                                                     \
    using NorDan::PastParticiple;                                                           \
    using NorDan::PrepareVerb;                                                              \
    using NorDan::Present;                                                                  \
    inline std::string_view ClassRule(int verbClass) { return NorDan::ClassRule(id, verbClass); } \
    inline std::string_view Ending(int n) { return NorDan::Ending(id, n); }                 \
    void Register(TLanguageModule& m);                                                      \
    }
NORDAN_MEMBER(Taiv_nor, 25)
NORDAN_MEMBER(Taiv_dan, 26)
#undef NORDAN_MEMBER
