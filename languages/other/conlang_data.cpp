// The rows of the constructed-language engine: per language its class table, ending list,
// classing rules and generator recipes.
#include "core/lexicon.h"
#include "languages/other/conlang.h"

namespace Conlang {
namespace {

using std::string_view;

// ---- Esperanto (14) ---------------------------------------------------------------------

constexpr string_view kEsrClasses[] = {"", "1p4/3p5/4p6/5p7/6p8/"};

// The third person is written in the x-notation that the output turns into the letters
// with circumflex: sxi is "she", gxi "it".
constexpr string_view kEsrEndings[] = {
    "", "", "", "", "", "",
    "mi", "vi", "li;sxi;gxi", "ni", "vi", "ili",
    "Act.Past", "Act.Pres.", "Act.Fut.", "Pass.Past", "Pass.Pres.", "Pass.Fut.",
    "as", "as", "as", "as", "as", "as",
    "is", "is", "is", "is", "is", "is",
    "os", "os", "os", "os", "os", "os",
    "us", "us", "us", "us", "us", "us",
    "inta", "anta", "onta", "ita", "ata", "ota",
};
static_assert(std::size(kEsrEndings) == 48);

constexpr TClassBy kEsrClassBy[] = {{"i", 1, 0, 1}};
// The alphabet without its accented letters, which the x-notation writes.
constexpr string_view kEsrLetters = "abcdefghijklmnoprstuvxz";

constexpr TRecipe kEsrRecipes[] = {
    {Role::Present, "123456", {Block("1p")}},
    {Role::Past, "123456", {Block("3p")}},
    {Role::FutureConditional, "123456", {Block("4p", V1), Block("5p", V0)}},
    {Role::Imperative, "123456", {Keep("2"), Base("", "u!")}},
    {Role::Infinitive, "1", {Base("", "i")}},
    {Role::Participles, "123456/", {Block("6p")}},
};

// ---- Interlingua (13) -------------------------------------------------------------------

constexpr string_view kIntClasses[] = {
    "",
    "1p4/3p7/4p10/5p13/",
    "1p5/3p8/4p11/5p14/",
    "1p6/3p9/4p12/5p15/",
    "1a{s>*}/1m{ess>///son*/son*/son*/}/2g{ssev>*r}/3p8/4p11/5p14/5g{ess>*s}/6a{>e}/"
    "6m{ess>/*sia/////}",
    "1a{b>*}/3p8/4p11/5p14",
    "1a{d>*}/3p8/4p11/5p14",
};

constexpr string_view kIntEndings[] = {
    "", "", "", "", "", "",
    "io", "tu", "ille", "nos", "vos", "illes",
    "me", "te", "le", "nos", "vos", "les",
    "a", "a", "a", "a", "a", "a",
    "e", "e", "e", "e", "e", "e",
    "i", "i", "i", "i", "i", "i",
    "ava", "ava", "ava", "ava", "ava", "ava",
    "eva", "eva", "eva", "eva", "eva", "eva",
    "iva", "iva", "iva", "iva", "iva", "iva",
    "ara", "ara", "ara", "ara", "ara", "ara",
    "era", "era", "era", "era", "era", "era",
    "ira", "ira", "ira", "ira", "ira", "ira",
    "area", "area", "area", "area", "area", "area",
    "erea", "erea", "erea", "erea", "erea", "erea",
    "irea", "irea", "irea", "irea", "irea", "irea",
};
static_assert(std::size(kIntEndings) == 90);

constexpr TClassBy kIntClassBy[] = {
    {"vader", 6, 2, 2, true}, {"haber", 5, 2, 2, true}, {"esser", 4, 2, 2, true},
    {"ir", 3, 3, 2},          {"er", 2, 2, 2},          {"ar", 1, 1, 2},
};

// The present, also the start of the imperative.
#define INT_PRESENT Code(Op::Replace, "1a"), Block("1p"), Code(Op::PersonAlts, "1m")
constexpr TRecipe kIntRecipes[] = {
    {Role::Present, "123456", {INT_PRESENT}},
    {Role::Past, "123456", {Block("3p"), Code(Op::FormAlt, "2g")}},
    {Role::FutureConditional, "123456",
     {Block("4p", V1), Block("5p", V0), Code(Op::FormAlt, "5g")}},
    {Role::Imperative, "123456",
     {INT_PRESENT, Keep("2"), Code(Op::Replace, "6a"), Code(Op::PersonAlts, "6m"),
      Person4("vamos ", "ar/er/ir/")}},
    {Role::Infinitive, "1", {Base("", "ar/er/ir/")}},
    {Role::PastParticiple, "1", {Base("", "ate/ite/ite/")}},
    {Role::PresentParticiple, "1", {Base("", "ante/ente/iente/")}},
};
#undef INT_PRESENT

// ---- Ido (70) ---------------------------------------------------------------------------

constexpr string_view kIdoClasses[] = {"", "1p4/3p5/4p6/5p7/6p8/7p9/7q10/"};

constexpr string_view kIdoEndings[] = {
    "", "", "", "", "", "",
    "me", "tu;vu", "il(u)", "ni", "vi", "li",
    "", "", "", "", "", "",
    "as", "as", "as", "as", "as", "as",
    "is", "is", "is", "is", "is", "is",
    "os", "os", "os", "os", "os", "os",
    "us", "us", "us", "us", "us", "us",
    "", "ez", "ez", "ez", "ez", "ez",
    "anta", "inta", "onta", "", "", "",
    "ata", "ita", "ota", "", "", "",
};
static_assert(std::size(kIdoEndings) == 60);

constexpr TClassBy kIdoClassBy[] = {{"ar", 1, 0, 2}};

// SecondSeries: the synthetic perfect in -ab-; Compound: the perfect particle with the
// participle in -inta. Both together name no form: the bare stem in -ab is not a word.
constexpr TRecipe kIdoRecipes[] = {
    {Role::Present, "123456",
     {Base("", "ab", S1), Base("esas ", "inta", S0 & R1), Block("1p", R0), Keep("", S1 & R1)}},
    {Role::Past, "123456",
     {Base("", "ab", S1), Base("esis ", "inta", S0 & R1), Block("3p", R0), Keep("", S1 & R1)}},
    {Role::FutureConditional, "123456",
     {Base("", "ab", S1), Base("esos ", "inta", S0 & R1), Block("4p", R0 & V1),
      Block("5p", R0 & V0), Keep("", S1 & R1)}},
    {Role::Imperative, "123456", {Block("6p"), Keep("23456")}},
    {Role::Infinitive, "1", {Base("", "ar")}},
    {Role::Participles, "123/", {Block("7p", R0), Block("7q", R1)}},
};

// ---- Latino sine flexione (72) ----------------------------------------------------------

constexpr string_view kLsfClasses[] = {"", "1p4/3p5/4p6/5p7/6p8/7p9/7q10/"};

constexpr string_view kLsfEndings[] = {
    "", "", "", "", "", "",
    "me", "te", "illo", "nos", "vos", "illos",
    "", "", "", "", "", "",
};
static_assert(std::size(kLsfEndings) == 18);

constexpr TClassBy kLsfClassBy[] = {{"", 1, 0, 0}};

constexpr TRecipe kLsfRecipes[] = {
    {Role::Present, "123456", {}},
    {Role::Past, "123456", {Base("e ")}},
    {Role::Future, "123456", {Base("i "), Alternative("va "), Alternative("vol ")}},
    {Role::Imperative, "123456", {Keep("23456")}},
    {Role::Infinitive, "1", {Base("", "re")}},
    {Role::PastParticiple, "1", {Base("", "to")}},
    {Role::PresentParticiple, "1", {Base("", "nte")}},
};

// ---- Novial (73) ------------------------------------------------------------------------

constexpr string_view kNvlClasses[] = {
    "",
    "3p4/6a{>nt(i)}",
    "3p4/6a{>nt(i)}",
    "3p4/6a{>ent(i)}",
    "3p4/6a{>ent(i)}",
    "3p5/6a{>ent(i)}/5a{>*ud}",
    "3p5/6a{>ent(i)}/5a{>*ud}",
    "3p4/6a{>nt(i)}/5a{e>*ud}",
    "3p4/6a{>ent(i)}/5a{i>*ud}",
};

constexpr string_view kNvlEndings[] = {
    "", "", "", "", "", "",
    "me", "vu", "le", "nus", "vus", "les",
    "", "", "", "", "", "",
    "d", "d", "d", "d", "d", "d",
    "ed", "ed", "ed", "ed", "ed", "ed",
};
static_assert(std::size(kNvlEndings) == 30);

constexpr TClassBy kNvlClassBy[] = {{"", 0, 0, 0, false, true}};

constexpr TRecipe kNvlRecipes[] = {
    {Role::Present, "123456", {Block("1p", R0), Base("ha ", "", R1)}},
    {Role::Past, "123456",
     {Block("3p", R0), Alternative("did ", "", R0), Base("had ", "", R1),
      Alternative("did ha ", "", R1)}},
    {Role::FutureConditional, "123456",
     {Base("sal ", "", V1 & R0), Alternative("ve ", "", V1 & R0), Base("sal ha ", "", V1 & R1),
      Alternative("ve ha ", "", V1 & R1), Base("vud ", "", V0 & R0), Code(Op::CodeAlt, "5a", V0 & R0),
      Base("vud ha ", "", V0 & R1)}},
    {Role::Imperative, "123456", {Keep("23456")}},
    {Role::Infinitive, "1", {}},
    {Role::PastParticiple, "1", {Base("", "t(i)")}},
    {Role::PresentParticiple, "1", {Code(Op::Replace, "6a")}},
};

// ---- mla (74) ---------------------------------------------------------------------------

constexpr string_view kMlaClasses[] = {
    "", "1p3/3p4/4p6/5p7/6p8/7p9/7q10/", "1p1/3p5/4p6/5p7/6p8/7p9/7q10/"};

constexpr string_view kMlaEndings[] = {
    "", "", "", "", "", "",
    "ego;me", "vo", "is;ea;ile;id", "mes", "vos", "ises;eas;iles;ids",
    "a", "a", "a", "a", "a", "a",
    "e", "e", "e", "e", "e", "e",
    "i", "i", "i", "i", "i", "i",
};
static_assert(std::size(kMlaEndings) == 30);

constexpr TClassBy kMlaClassBy[] = {{"a", 1, 0, 1, false, true}};

constexpr TRecipe kMlaRecipes[] = {
    {Role::Present, "123456", {Block("1p", R0), Base("hab ", "e", R1)}},
    {Role::Past, "123456", {Block("3p", R0), Base("habe ", "e", R1)}},
    {Role::Future, "123456", {Base("vel ", "a", R0), Base("vel haba ", "e", R1)}},
    {Role::Imperative, "123456", {Base("", "a"), Keep("23456")}},
    {Role::Infinitive, "1", {Base("", "a")}},
    {Role::PresentParticiple, "1", {Base("", "i")}},
};

// ---- eur (119) --------------------------------------------------------------------------

constexpr string_view kEurClasses[] = {
    "",
    "0a{>r}/3a{>v}/5a{>ra}/5b{>ria}/8a{>u}/4a{>eda}/4p{>enta}",
    "0a{e>ar}/3a{e>av}/5a{e>ara}/5b{e>aria}/8a{e>u}/4a{>da}/4p{>nta}",
    "0a{>ar}/3a{>av}/5a{>ara}/5b{>aria}/8a{>u}/4a{>eda}/4p{>enta}",
};

constexpr string_view kEurEndings[] = {
    "", "", "", "", "", "",
    "me", "tu", "he;she;it", "nos", "vos", "los",
    "me", "tu", "se", "nos", "vos", "se",
};
static_assert(std::size(kEurEndings) == 18);

constexpr TClassBy kEurClassBy[] = {{"i", 1, 1, 0}, {"e", 2, 2, 0}, {"", 3, 3, 0}};

constexpr TRecipe kEurRecipes[] = {
    {Role::Present, "123456", {Code(Op::Replace, "1a")}},
    {Role::Past, "123456", {Code(Op::Replace, "3a")}},
    {Role::FutureConditional, "123456", {Code(Op::Replace, "5a", V1), Code(Op::Replace, "5b", V0)}},
    {Role::Imperative, "123456", {Keep("2"), Code(Op::Replace, "8a")}},
    {Role::Infinitive, "1", {Code(Op::Replace, "0a")}},
    {Role::PastParticiple, "1", {Code(Op::Replace, "4a")}},
    {Role::PresentParticiple, "1", {Code(Op::Replace, "4p")}},
};

// ---- Volapük (71): preparation and infinitive here, the tenses in its engine --------------

constexpr string_view kVolClasses[] = {"", "1p4/3p5/4p6/5p7/6p8/7p9/7q10/"};

constexpr string_view kVolEndings[] = {
    "", "", "", "", "", "",
    "ob", "ol;or", "om;of;on;oy", "obs", "ols;ors", "oms;ofs;ons",
    "", "", "", "", "", "", "", "",
};
static_assert(std::size(kVolEndings) == 20);

constexpr TClassBy kVolClassBy[] = {{"ön", 1, 0, 2}};

constexpr TRecipe kVolRecipes[] = {
    {Role::Infinitive, "1", {Base("", "ön")}},
};

constexpr string_view kAtoZ = "abcdefghijklmnopqrstuvwxyz";
constexpr string_view kLsfLetters = "abcdefghijklmnopqrstuvxyz";
constexpr string_view kVolLetters = "aäbcdefghijklmnoöpqrstuüvwxyz";

constexpr TMember kMembers[] = {
    {Conj_int::Facts, kIntClasses, kIntClassBy, kAtoZ, {}, kIntRecipes},
    {Conj_esr::Facts, kEsrClasses, kEsrClassBy, kEsrLetters, {}, kEsrRecipes},
    {Conj_ido::Facts, kIdoClasses, kIdoClassBy, kAtoZ, {}, kIdoRecipes},
    {Conj_vol::Facts, kVolClasses, kVolClassBy, kVolLetters, {}, kVolRecipes,
     &Taiv_vol::TenseEngine},
    {Conj_lsf::Facts, kLsfClasses, kLsfClassBy, kLsfLetters, {}, kLsfRecipes},
    {Conj_nvl::Facts, kNvlClasses, kNvlClassBy, kAtoZ, {}, kNvlRecipes},
    {Conj_mla::Facts, kMlaClasses, kMlaClassBy, kAtoZ, {}, kMlaRecipes},
    {Conj_eur::Facts, kEurClasses, kEurClassBy, kAtoZ, " se", kEurRecipes},
};

} // namespace

const std::span<const TMember> Members = kMembers;

} // namespace Conlang

namespace Suf {
const std::array<std::string_view, 90> EndingsInt = std::to_array(Conlang::kIntEndings);
const std::array<std::string_view, 48> EndingsEsr = std::to_array(Conlang::kEsrEndings);
const std::array<std::string_view, 60> EndingsIdo = std::to_array(Conlang::kIdoEndings);
const std::array<std::string_view, 20> EndingsVol = std::to_array(Conlang::kVolEndings);
const std::array<std::string_view, 18> EndingsLsf = std::to_array(Conlang::kLsfEndings);
const std::array<std::string_view, 30> EndingsNvl = std::to_array(Conlang::kNvlEndings);
const std::array<std::string_view, 30> EndingsMla = std::to_array(Conlang::kMlaEndings);
const std::array<std::string_view, 18> EndingsEur = std::to_array(Conlang::kEurEndings);
}

#define PARADIGMER_CONLANG_MEMBER(Name, code, Code, endingCount)                                  \
    namespace C_##code {                                                                          \
    std::string_view RuleOfClass(int16_t verbClass) {                                             \
        return Conlang::ClassRule(LanguageId::Name, verbClass);                                   \
    }                                                                                             \
    }                                                                                             \
    namespace Taiv_##code {                                                                       \
    void Register(TLanguageModule& m) { Conlang::Register(LanguageId::Name, m); }                \
    }
#include "languages/other/conlang_members.def"
#undef PARADIGMER_CONLANG_MEMBER
