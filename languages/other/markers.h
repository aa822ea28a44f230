// The person-marker languages (Swahili, Shona, Lingala, Wolof): a verb form is a subject
// marker and a tense particle around the unchanged stem. One engine, one data row per member.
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

// Each member's class table and ending list, defined in the data file.
#define PARADIGMER_MARKER_MEMBER(Name, code, Code, endingCount)                                   \
    namespace C_##code {                                                                          \
    std::string_view RuleOfClass(int16_t verbClass);                                              \
    }                                                                                             \
    namespace Suf {                                                                               \
    extern const std::array<std::string_view, endingCount> Endings##Code;                         \
    }
#include "languages/other/markers_members.def"
#undef PARADIGMER_MARKER_MEMBER

namespace Family_mrk {

// A flag condition on Compound (r) and SecondSeries (s): 0, 1 or any (-1).
struct TWhen {
    int8_t R = -1, S = -1;
    constexpr bool Holds(const TVerbRecord& rec) const {
        return (R < 0 || R == (rec.Compound != 0)) && (S < 0 || S == (rec.SecondSeries != 0));
    }
};

// One tense: each person's form is Pattern with "%0" and "%1" the person's marker of set 0
// or 1, "%V" the verb part (the class's code Key applied to the stem, or else the stem and
// StemSuffix) and "%w" a "w" when the verb part ends in a vowel. Person5, when set, is
// person 5's pattern; an empty Pattern gives six empty items.
struct TForm {
    Role Generator;
    TWhen When;
    std::string_view Pattern, Key{}, StemSuffix{}, Person5{};
};

struct TFallback {
    std::string_view Letters;
    uint8_t Class;
};

// The imperative: persons 2 and 5 from patterns, with "%S" the stem changed by the class's
// "5a", "%P" that stem changed by "5b", "%W" the stem with "5b", or else with the ending
// its last letters call for ("al", "l", or the vowel doubled and "l").
struct TImperative {
    std::string_view Singular, Plural;
};

struct TRow {
    ModuleSkeleton::TFacts Facts;
    std::span<const std::string_view> Classes; // entry c: the rule string of class c
    std::span<const TFallback> Fallback;       // the class of an unlisted verb by its last letter
    std::string_view Letters;                  // the letters an unlisted verb may hold
    std::string_view Leading;                  // a leading text dropped before the lookup
    bool StemCode;                             // the class's "0a" changes the stem at preparation
    std::span<const TForm> Forms;
    TImperative Imperative;                    // none when both patterns are empty
    std::string_view InfinitivePrefix;
    bool ReverseInfinitiveCode;                // the class's "0a" undone in the infinitive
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

// Fills a module entry from the member's row: preparation, tables, the tense generators,
// the imperative where the row has one and the infinitive.
void Register(uint8_t language, TLanguageModule& m);

} // namespace Family_mrk

// The names each member gives its parts: the skeleton's accessors over its facts, and the
// family's preparation and generators.
#define PARADIGMER_MARKER_MEMBER(Name, code, Code, endingCount)                                   \
    namespace Conj_##code {                                                                       \
    inline constexpr ModuleSkeleton::TFacts Facts{LanguageId::Name, &C_##code::RuleOfClass,       \
                                                  Suf::Endings##Code, {}};                        \
    using Module = ModuleSkeleton::TModule<Facts>;                                                \
    inline constexpr auto& ClassRule = Module::ClassRule;                                         \
    inline constexpr auto& Ending = Module::Ending;                                               \
    inline constexpr auto& LookupVerb = Module::LookupVerb;                                       \
    }                                                                                             \
    namespace Suf {                                                                               \
    inline constexpr auto& Endings_##code = Conj_##code::Module::Chunk;                           \
    }                                                                                             \
    namespace Taiv_##code {                                                                       \
    using Conj_##code::ClassRule;                                                                 \
    using Conj_##code::LookupVerb;                                                                \
    inline std::string_view Pronoun(uint8_t set, uint8_t person) {                                \
        return Conj_##code::Module::Pronoun(set, person);                                         \
    }                                                                                             \
    using Family_mrk::PrepareVerb;                                                                \
    using Family_mrk::Present;                                                                    \
    using Family_mrk::Past;                                                                       \
    using Family_mrk::Future;                                                                     \
    using Family_mrk::Imperative;                                                                 \
    using Family_mrk::Infinitive;                                                                 \
    void Register(TLanguageModule& m);                                                            \
    }
#include "languages/other/markers_members.def"
#undef PARADIGMER_MARKER_MEMBER
