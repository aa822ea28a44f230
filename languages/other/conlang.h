// The constructed languages with regular verbs: one engine, one data row per language.
// A row holds the class table, the ending list, how a verb is classed and one recipe per
// generator: a few steps over the six person slots, each step allowed to depend on the
// record's Compound, SecondSeries and Variant flags.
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
#define PARADIGMER_CONLANG_MEMBER(Name, code, Code, endingCount)                                  \
    namespace C_##code {                                                                          \
    std::string_view RuleOfClass(int16_t verbClass);                                              \
    }                                                                                             \
    namespace Suf {                                                                               \
    extern const std::array<std::string_view, endingCount> Endings##Code;                         \
    }
#include "languages/other/conlang_members.def"
#undef PARADIGMER_CONLANG_MEMBER

namespace Conlang {

// A flag condition: each of r (Compound), s (SecondSeries), v (Variant) is 0, 1 or any (-1).
struct TWhen {
    int8_t R = -1, S = -1, V = -1;
    constexpr TWhen operator&(TWhen o) const {
        return {o.R >= 0 ? o.R : R, o.S >= 0 ? o.S : S, o.V >= 0 ? o.V : V};
    }
    constexpr bool Holds(const TVerbRecord& rec) const {
        return (R < 0 || R == (rec.Compound != 0)) && (S < 0 || S == (rec.SecondSeries != 0)) &&
               (V < 0 || V == (rec.Variant != 0));
    }
};
inline constexpr TWhen Always{}, R0{0, -1, -1}, R1{1, -1, -1}, S0{-1, 0, -1}, S1{-1, 1, -1},
    V0{-1, -1, 0}, V1{-1, -1, 1};

enum class Op : uint8_t {
    None,
    Base,          // active slots := Prefix + stem + Suffix
    Block,         // active slot j += entry 6b-6+j of the block that code Key names (b > 0)
    Replace,       // code Key: active slots := ReplaceLast(stem, old, new)
    PersonAlts,    // code Key: slot j += ";" + ReplaceLast(stem, old, item j of new), items not empty
    FormAlt,       // code Key: active slots += ";" + ReplaceLast(slot, old, new)
    Alternative,   // active slots += ";" + Prefix + stem + Suffix
    CodeAlt,       // code Key: active slots += ";" + ReplaceLast(stem, old, new)
    Keep,          // only the persons in Key ("2", "23456") stay active; the others are emptied
    Person4,       // slot 4 := Prefix + stem + Suffix
};

// A Suffix ending in "/" is a list chosen by ConjugationType (item 1 for type 1, ...).
struct TStep {
    Op Kind = Op::None;
    std::string_view Key, Prefix, Suffix;
    TWhen When;
};

constexpr TStep Base(std::string_view prefix = {}, std::string_view suffix = {}, TWhen w = {}) {
    return {Op::Base, {}, prefix, suffix, w};
}
constexpr TStep Alternative(std::string_view prefix, std::string_view suffix = {}, TWhen w = {}) {
    return {Op::Alternative, {}, prefix, suffix, w};
}
constexpr TStep Code(Op kind, std::string_view key, TWhen w = {}) { return {kind, key, {}, {}, w}; }
constexpr TStep Block(std::string_view key, TWhen w = {}) { return Code(Op::Block, key, w); }
constexpr TStep Keep(std::string_view persons, TWhen w = {}) { return Code(Op::Keep, persons, w); }
constexpr TStep Person4(std::string_view prefix, std::string_view suffix) {
    return {Op::Person4, {}, prefix, suffix, {}};
}

inline constexpr std::size_t MaxSteps = 8;

struct TRecipe {
    Role Generator = Role::Count;
    // The items of the result: 1, 3 or 6 slots; a trailing "/" adds one empty item.
    std::string_view Items = "123456";
    std::array<TStep, MaxSteps> Steps{};
};

// How a verb is classed: the first rule whose text matches gives the class (Whole: the
// verb itself, else its ending; an empty ending matches every verb).
struct TClassBy {
    std::string_view Text;
    uint8_t Class = 0;
    uint8_t Type = 0;       // ConjugationType
    uint8_t Cut = 0;        // characters taken off the end for the stem
    bool Whole = false;
    bool Lookup = false;    // the lexicon's class (with the core's guess); Class when it gives 0
};

// Verbs shorter than this get no class unless the lexicon lists them; nor do empty stems.
inline constexpr std::size_t ShortestVerb = 3;

struct TMember {
    ModuleSkeleton::TFacts Facts;                 // id, class table, ending list, particle
    std::span<const std::string_view> Classes;    // entry c: the rule string of class c
    std::span<const TClassBy> ClassBy;
    std::string_view Letters;        // every character of the stem is one of them
    std::string_view Reflexive;      // a verb ending so is reflexive; the ending is dropped
    std::span<const TRecipe> Recipes;
    TenseEngineFn Engine = nullptr;  // the tense ids 33 to 244, for a language that has one
};

// The row of a member language; nullptr for any other id.
const TMember* MemberOf(int language);

// The rule string of a class from the member's row; "" for a class the row lacks.
std::string_view ClassRule(int language, int16_t verbClass);
void PrepareVerb(uint8_t language, const std::string& verb, TVerbRecord& rec);
// Runs the recipe of the record's language for the generator; empty without one.
void Generate(Role generator, const TVerbRecord& rec, std::string& forms);

template <Role G> void Generator(TVerbRecord rec, std::string& forms) { Generate(G, rec, forms); }
inline constexpr auto Present = &Generator<Role::Present>;
inline constexpr auto Past = &Generator<Role::Past>;
inline constexpr auto FutureConditional = &Generator<Role::FutureConditional>;
inline constexpr auto Future = &Generator<Role::Future>;
inline constexpr auto Imperative = &Generator<Role::Imperative>;
inline constexpr auto Infinitive = &Generator<Role::Infinitive>;
inline constexpr auto PastParticiple = &Generator<Role::PastParticiple>;
inline constexpr auto PresentParticiple = &Generator<Role::PresentParticiple>;
inline constexpr auto Participles = &Generator<Role::Participles>;

// Fills a module entry from the member's row: preparation, class table, endings, the
// generator of every role that has a recipe and the tense engine.
void Register(uint8_t language, TLanguageModule& m);

// The member rows, from the data file.
extern const std::span<const TMember> Members;

} // namespace Conlang

// The names each member language gives its parts: the skeleton's accessors over the member's
// facts, and the family's preparation and generators.
#define PARADIGMER_CONLANG_MEMBER(Name, code, Code, endingCount)                                  \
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
    using Conj_##code::Ending;                                                                    \
    using Conj_##code::LookupVerb;                                                                \
    using Conlang::PrepareVerb;                                                                   \
    using Conlang::Present;                                                                       \
    using Conlang::Past;                                                                          \
    using Conlang::FutureConditional;                                                             \
    using Conlang::Future;                                                                        \
    using Conlang::Imperative;                                                                    \
    using Conlang::Infinitive;                                                                    \
    using Conlang::PastParticiple;                                                                \
    using Conlang::PresentParticiple;                                                             \
    using Conlang::Participles;                                                                   \
    void Register(TLanguageModule& m);                                                            \
    }
#include "languages/other/conlang_members.def"
#undef PARADIGMER_CONLANG_MEMBER

namespace Taiv_vol {
// n: the tense id less 40; the units digit the tense, the tens digit the mood.
void TenseEngine(TVerbRecord rec, int32_t n, std::string& forms);
}
