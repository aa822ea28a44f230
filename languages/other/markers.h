// The person-marker languages (Swahili first): a verb form is a subject marker and a tense
// particle before the unchanged stem. One engine, one data row per member language.
#pragma once
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "core/family_engine.h"
#include "core/language_ids.h"
#include "core/languages.h"
#include "core/verb_record.h"

namespace C_swa {
std::string_view RuleOfClass(int16_t verbClass);
}
namespace Suf {
extern const std::array<std::string_view, 28> EndingsSwa;
}

namespace Family_mrk {

// A flag condition on Compound (r) and SecondSeries (s): 0, 1 or any (-1).
struct TWhen {
    int8_t R = -1, S = -1;
    constexpr bool Holds(const TVerbRecord& rec) const {
        return (R < 0 || R == (rec.Compound != 0)) && (S < 0 || S == (rec.SecondSeries != 0));
    }
};

// One tense: for each person, M + Particle, then (when Second is set) M + Second, then V,
// where M is the person's marker of set Set (none for -1) and V the stem, or the class's
// code Key applied to it.
struct TForm {
    Role Generator;
    TWhen When;
    int8_t Set;
    std::string_view Particle, Second;
};

struct TFallback {
    std::string_view Letters;
    uint8_t Class;
};

struct TRow {
    ModuleSkeleton::TFacts Facts;
    std::span<const std::string_view> Classes; // entry c: the rule string of class c
    std::span<const TFallback> Fallback;       // the class of an unlisted verb by its last letter
    std::string_view Letters;                  // the letters an unlisted verb may hold
    std::string_view Leading;                  // a leading text dropped before the lookup
    std::string_view StemKey;                  // the class code that gives V
    std::span<const TForm> Forms;
    std::string_view InfinitivePrefix;
};

extern const std::span<const TRow> Rows;

std::string_view ClassRule(int language, int16_t verbClass);
void PrepareVerb(uint8_t language, const std::string& verb, TVerbRecord& rec);
void Generate(Role generator, const TVerbRecord& rec, std::string& forms);
void Imperative(TVerbRecord rec, std::string& forms);
void Infinitive(TVerbRecord rec, std::string& forms);
template <Role G> void Generator(TVerbRecord rec, std::string& forms) { Generate(G, rec, forms); }
inline constexpr auto Present = &Generator<Role::Present>;
inline constexpr auto Past = &Generator<Role::Past>;
inline constexpr auto Future = &Generator<Role::Future>;

void Register(uint8_t language, TLanguageModule& m);

} // namespace Family_mrk

namespace Conj_swa {
inline constexpr ModuleSkeleton::TFacts Facts{LanguageId::Swahili, &C_swa::RuleOfClass,
                                              Suf::EndingsSwa, {}};
using Module = ModuleSkeleton::TModule<Facts>;
inline constexpr auto& ClassRule = Module::ClassRule;
inline constexpr auto& Ending = Module::Ending;
inline constexpr auto& LookupVerb = Module::LookupVerb;
} // namespace Conj_swa
namespace Suf {
inline constexpr auto& Endings_swa = Conj_swa::Module::Chunk;
}
namespace Taiv_swa {
using Conj_swa::ClassRule;
using Conj_swa::LookupVerb;
using Family_mrk::PrepareVerb;
using Family_mrk::Present;
using Family_mrk::Past;
using Family_mrk::Future;
using Family_mrk::Imperative;
using Family_mrk::Infinitive;
inline std::string_view Pronoun(uint8_t set, uint8_t person) { return Conj_swa::Module::Pronoun(set, person); }
void Register(TLanguageModule& m);
} // namespace Taiv_swa
