// The creole particle languages: one engine, one data row per language. Their verbs do not
// inflect for person: a tense is a particle before the bare verb (V), the same form in every
// person. A class may carry a code per tense that changes V behind the particle or replaces
// the particle form; every form a member builds is a row of its table.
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

// Each member's class table and ending list (30 entries: the pronouns at 7 to 18).
#define PARADIGMER_CREOLE_MEMBER(Name, code, Code)                                                      \
    namespace C_##code {                                                                          \
    std::string_view RuleOfClass(int16_t verbClass);                                              \
    }                                                                                             \
    namespace Suf {                                                                               \
    extern const std::array<std::string_view, 30> Endings##Code;                          \
    }
#include "languages/other/creole_members.def"
#undef PARADIGMER_CREOLE_MEMBER

namespace Family_crl {

// A flag condition on Compound (r), SecondSeries (s) and Variant (v): 0, 1 or any (-1).
// r and v count as set when not 0; s counts as set only when it is 1.
struct TWhen {
    int8_t R = -1, S = -1, V = -1;
    constexpr bool Holds(const TVerbRecord& rec) const {
        return (R < 0 || R == (rec.Compound != 0)) && (S < 0 || S == (rec.SecondSeries == 1)) &&
               (V < 0 || V == (rec.Variant != 0));
    }
};
inline constexpr TWhen Always{}, R0{0, -1, -1}, R1{1, -1, -1}, S1{-1, 1, -1}, V0{-1, -1, 0},
    R1S1{1, 1, -1};

enum class Items : uint8_t { Six, One, SixEmpty };

// One tense form: Prefix + the code form of V + Suffix, then Tail. The code form is that of
// the first code of Keys ("2a/1a") the class rules hold, else V. When the class holds Whole,
// its code form alone stands for Prefix + ... + Suffix. A positive number of the code Drop
// leaves the prefix out.
struct TForm {
    Role Generator;
    TWhen When;
    std::string_view Prefix, Keys, Suffix, Whole, Tail, Drop;
    Items Count = Items::Six;
};

// The first form of a generator whose condition holds is the tense's form.
constexpr TForm Form(Role g, TWhen w, std::string_view prefix, std::string_view keys = {},
                     std::string_view suffix = {}) {
    return {g, w, prefix, keys, suffix, {}, {}, {}, Items::Six};
}
// Order R: the code form of `whole` alone when the class holds it, else prefix + V.
constexpr TForm Replacing(Role g, TWhen w, std::string_view prefix, std::string_view whole,
                          std::string_view tail = {}) {
    return {g, w, prefix, {}, {}, whole, tail, {}, Items::Six};
}

// A fallback class for an unlisted verb by its last character.
struct TFallback {
    std::string_view Letters;
    uint8_t Class;
};

struct TRow {
    ModuleSkeleton::TFacts Facts;              // id, class table, ending list, particle
    std::span<const std::string_view> Classes; // entry c: the rule string of class c
    std::span<const TFallback> Fallback;
    uint8_t OtherClass = 0;                    // the fallback for any other last character
    bool OwnStemCode = false;                  // the verb's own "0x" changes the stem
    std::string_view EmptyPersons;             // persons left empty in every six-item tense
    std::span<const TForm> Forms;
    std::string_view ImperativeKey;            // the code of G; empty: G is V
    std::array<std::string_view, 6> Imperative; // per person, "%" for G; empty: no form
};

// The member rows, from the data file.
extern const std::span<const TRow> Rows;

const TRow* RowOf(int language);
// The rule string of a class from the member's row; "" for a class the row lacks.
std::string_view ClassRule(int language, int16_t verbClass);
// Whether an unlisted verb may get a fallback class: three characters or more, each a
// lower-case letter (accented ones included), an apostrophe or a hyphen.
bool LooksLikeWord(std::string_view stem);
// The k-form of a verb: its last Old of the code's replacement made New, when the rules hold
// the code; the verb itself otherwise.
std::string CodeForm(std::string_view verb, std::string_view key, std::string_view rules);

void PrepareVerb(uint8_t language, const std::string& verb, TVerbRecord& rec);
void Generate(Role generator, const TVerbRecord& rec, std::string& forms);
void Imperative(TVerbRecord rec, std::string& forms);
void Infinitive(TVerbRecord rec, std::string& forms);

template <Role G> void Generator(TVerbRecord rec, std::string& forms) { Generate(G, rec, forms); }
inline constexpr auto Present = &Generator<Role::Present>;
inline constexpr auto Past = &Generator<Role::Past>;
inline constexpr auto Preterite = &Generator<Role::Preterite>;
inline constexpr auto FutureConditional = &Generator<Role::FutureConditional>;
inline constexpr auto Future = &Generator<Role::Future>;
inline constexpr auto Gerund = &Generator<Role::Gerund>;
inline constexpr auto PastParticiple = &Generator<Role::PastParticiple>;

// Fills a module entry from the member's row: the preparation, its tables and the generator
// of every role its forms name, the imperative and the infinitive.
void Register(uint8_t language, TLanguageModule& m);

} // namespace Family_crl

// The names each member gives its parts: the skeleton's accessors over its facts, and the
// family's preparation and generators.
#define PARADIGMER_CREOLE_MEMBER(Name, code, Code)                                                      \
    namespace Conj_##code {                                                                       \
    inline constexpr ModuleSkeleton::TFacts Facts{LanguageId::Name, &C_##code::RuleOfClass,       \
                                                  Suf::Endings##Code, {}};                \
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
    using Family_crl::PrepareVerb;                                                                \
    using Family_crl::Present;                                                                    \
    using Family_crl::Past;                                                                       \
    using Family_crl::Preterite;                                                                  \
    using Family_crl::FutureConditional;                                                          \
    using Family_crl::Future;                                                                     \
    using Family_crl::Gerund;                                                                     \
    using Family_crl::PastParticiple;                                                             \
    using Family_crl::Imperative;                                                                 \
    using Family_crl::Infinitive;                                                                 \
    void Register(TLanguageModule& m);                                                            \
    }
#include "languages/other/creole_members.def"
#undef PARADIGMER_CREOLE_MEMBER
