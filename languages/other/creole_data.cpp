// The rows of the creole particle engine: per member its class table, pronouns, fallback
// classes, tense forms and imperative.
#include "languages/other/creole.h"

#include <array>
#include <string_view>

namespace Family_crl {
namespace {

using std::string_view;
constexpr Role Pres = Role::Present, Past = Role::Past, Pret = Role::Preterite,
               FutCond = Role::FutureConditional;

// The ending lists: entries 7 to 12 the subject pronouns, 13 to 18 the second set.
constexpr std::array<string_view, 30> Pronouns(std::array<string_view, 6> first,
                                               std::array<string_view, 6> second) {
    std::array<string_view, 30> out{};
    for (std::size_t i = 0; i < 6; ++i) out[6 + i] = first[i], out[12 + i] = second[i];
    return out;
}

// Haitian Creole. Class 1 carries "0c1", read by none of the generators.
constexpr string_view kHaiClasses[] = {"", "0c1"};
constexpr TFallback kHaiFallback[] = {{"ei\xE9\xED", 1}};
constexpr TForm kHaiForms[] = {
    Form(Pres, S1, "ap ", "1a"),
    Form(Pres, R1, "te ", "1a"),
    Form(Pres, Always, "", "1a"),
    Form(Past, Always, "konn ", "3a"),
    Form(Pret, Always, "", "1a"),
    Form(FutCond, V0, "ta ", "3a"),
    Form(FutCond, R1, "pral ", "3a"),
    Form(FutCond, Always, "a ", "3a"),
};

// Saint Lucian Creole (order R: a class code stands for the whole particle form).
constexpr string_view kStlClasses[] = {"", "0c1", "1a{>*}/3a{>t\xE9*}", "1a{>*}"};
constexpr TFallback kStlFallback[] = {{"ei\xE9\xED", 1}};
constexpr TForm kStlForms[] = {
    Replacing(Pres, Always, "ka ", "1a"),
    Replacing(Past, Always, "t\xE9 ", "3a"),
    Form(FutCond, V0, "t\xE9 kay "),
    Form(FutCond, Always, "kay "),
};

// Martinican Creole (order R). The four tables of mrt, pap, pcb and pcp are one.
constexpr string_view kMarkedClasses[] = {"", "", "1a{>*}", "1a{>*}"};
constexpr TFallback kMrtFallback[] = {{"ei\xE8\xE9\xEC\xED", 1}};
constexpr TForm kMrtForms[] = {
    Form(Pres, R1, "", "1a"),
    Replacing(Pres, Always, "ka ", "1a"),
    Replacing(Past, R1, "ka ", "3a"),
    Replacing(Past, Always, "t\xE9 ka ", "3a"),
    Form(FutCond, V0, "k\xE9 "),
    Form(FutCond, Always, "ay "),
};

// Papiamentu: every verb has a class, 1 for a final vowel, 2 otherwise.
constexpr TFallback kPapFallback[] = {{"aei\xE0\xE1\xE8\xE9\xEC\xED", 1}};
constexpr TForm kPapForms[] = {
    Form(Pres, R1, "ta "),
    Form(Pres, Always, "", "1a"),
    Replacing(Past, R1, "tabata ", "3a"),
    Replacing(Past, Always, "a ", "3a"),
    Form(Role::Future, Always, "lo "),
};

// pcb: the passive forms add " se".
constexpr TFallback kPcbFallback[] = {{"aei\xE1\xE9\xED", 1}};
constexpr TForm kPcbForms[] = {
    Form(Pres, R1, "ta "),
    Form(Pres, S1, "", "", " se"),
    Form(Pres, Always, "", "1a"),
    Replacing(Past, S1, "j\xE1 ", "3a", " se"),
    Replacing(Past, Always, "j\xE1 ", "3a"),
    Form(Pret, Always, "jn-ka "),
    Form(FutCond, V0, "lo-c\xE1 "),
    Form(FutCond, Always, "logo "),
    {Role::PastParticiple, Always, "", "", "-tu", {}, {}, {}, Items::One},
};

// pcp: Compound selects the negative row.
constexpr TFallback kPcpFallback[] = {{"aei\xE1\xE9\xEA\xED", 1}};
constexpr TForm kPcpForms[] = {
    Form(Pres, R1, "num "),
    Form(Pres, Always, "", "1a"),
    Replacing(Past, R1, "ungca ", "3a"),
    Replacing(Past, Always, "j\xE1 ", "3a"),
    Form(Role::Future, R1, "n\xE1" "di "),
    Form(Role::Future, Always, "logo "),
    {Role::Gerund, R1, "num ta ", {}, {}, {}, {}, {}, Items::One},
    {Role::Gerund, Always, "t\xE1 ", {}, {}, {}, {}, {}, Items::One},
};

// pcc (order P): the past particle stays out where the class's "2p" is positive.
constexpr string_view kPccClasses[] = {
    "", "3a{a>o}", "3a{>u}", "3a{>u}", "", "", "", "", "", "", "3a{va>*fo}", "",
    "3a{eng>*i}/6a{g>*}", "3a{em>*i}/6a{m>*n}", "3a{i>*e}/6a{>*m}"};
constexpr TFallback kPccFallback[] = {{"a", 1}, {"e", 2}, {"i", 3}};
constexpr TForm kPccForms[] = {
    Form(Pres, Always, "", "1a"),
    {Past, Always, "ti ", "2a/1a", {}, {}, {}, "2p", Items::Six},
    Form(Pret, Always, "j\xE1 ", "3a"),
    Form(Role::Future, Always, "la ", "1a"),
    {Role::Gerund, Always, "", "1a", "n", "6a", {}, {}, Items::One},
};

// fcj (order P).
constexpr string_view kPlainClasses[] = {"", "0c1", ""};
constexpr TFallback kFcjFallback[] = {{"ei", 1}};
constexpr TForm kFcjForms[] = {
    Form(Pres, R1, "ap\xE9 ", "1a"),
    Form(Pres, Always, "", "1a"),
    Form(Past, Always, "t'ap\xE9 ", "3a"),
    Form(Pret, R1, "t\xE9 ", "1a"),
    Form(Pret, Always, "", "1a"),
    Form(FutCond, V0, "s\xE9 ", "3a"),
    Form(FutCond, R1, "ale ", "3a"),
    Form(FutCond, Always, "a ", "3a"),
};

// Sranan Tongo (order P).
constexpr TFallback kDcsFallback[] = {{"aeinou", 1}};
constexpr TForm kDcsForms[] = {
    Form(Pres, Always, "e ", "1a"),
    Form(Past, R1, "ben ", "3a"),
    Form(Past, Always, "", "3a"),
    Form(FutCond, V0, "ben sa ", "3a"),
    {FutCond, R1S1, {}, {}, {}, {}, {}, {}, Items::SixEmpty},
    Form(FutCond, R1, "e go ", "3a"),
    Form(FutCond, S1, "sa ", "3a"),
    Form(FutCond, Always, "o ", "3a"),
};

// Jamaican Creole (order P): only listed verbs have a class.
constexpr TForm kJamForms[] = {
    Form(Pres, S1, "a ", "1a"),
    Form(Pres, Always, "", "1a"),
    Form(Past, S1, "ena ", "3a"),
    Form(Past, Always, "en ", "3a"),
};

constexpr std::array<string_view, 6> kImperative2 = {"", "%!", "", "", "", ""};

constexpr TRow kRows[] = {
    {Conj_hai::Facts, kHaiClasses, kHaiFallback, 0, false, "5", kHaiForms, "6a",
     {"Kite m %", "%!", "", "Annou %!", "", ""}},
    {Conj_stl::Facts, kStlClasses, kStlFallback, 0, true, {}, kStlForms, {},
     {"", "%", "", "anou %", "ni pou %", ""}},
    {Conj_mrt::Facts, kMarkedClasses, kMrtFallback, 0, true, {}, kMrtForms, {}, kImperative2},
    {Conj_pap::Facts, kMarkedClasses, kPapFallback, 2, true, {}, kPapForms, {}, kImperative2},
    {Conj_pcb::Facts, kMarkedClasses, kPcbFallback, 0, true, {}, kPcbForms, {}, kImperative2},
    {Conj_pcp::Facts, kMarkedClasses, kPcpFallback, 0, true, {}, kPcpForms, {}, kImperative2},
    {Conj_pcc::Facts, kPccClasses, kPccFallback, 0, true, {}, kPccForms, "1a", kImperative2},
    {Conj_fcj::Facts, kPlainClasses, kFcjFallback, 0, false, {}, kFcjForms, "6a",
     {"", "%!", "", "annou %!", "", ""}},
    {Conj_dcs::Facts, kPlainClasses, kDcsFallback, 0, false, {}, kDcsForms, "6a", kImperative2},
    {Conj_jam::Facts, kPlainClasses, {}, 0, false, {}, kJamForms, "6a", kImperative2},
};

} // namespace

const std::span<const TRow> Rows = kRows;

} // namespace Family_crl

namespace Suf {
const std::array<std::string_view, 30> EndingsHai =
    Family_crl::Pronouns({"m", "w", "l", "nou", "", "y"}, {"m", "ou", "li", "nou", "", "yo"});
const std::array<std::string_view, 30> EndingsStl =
    Family_crl::Pronouns({"mwen", "ou", "i", "nou", "zot", "yo"}, {"mwen", "ou", "i", "nou", "zot", "yo"});
const std::array<std::string_view, 30> EndingsMrt =
    Family_crl::Pronouns({"en", "ou", "i", "nou", "z\xF4t'", "yo"}, {"mwen", "ou", "i", "nou", "z\xF4t'", "yo"});
const std::array<std::string_view, 30> EndingsPap =
    Family_crl::Pronouns({"mi", "bo", "e", "nos", "boso", "nan"}, {"mi", "bo", "e", "nos", "boso", "nan"});
const std::array<std::string_view, 30> EndingsPcb =
    Family_crl::Pronouns({"eu", "bos", "eli;Osir", "n\xF3s", "botus", "etus"}, {"eu", "bos", "eli;Osir", "n\xF3s", "botus", "etus"});
const std::array<std::string_view, 30> EndingsPcp =
    Family_crl::Pronouns({"iou", "b\xF4s", "\xEAli", "n\xF4s", "b\xF4s", "eli"}, {"iou;gente", "b\xF4s;boc\xEA", "\xEAli;\xEAla", "n\xF4s", "b\xF4s", "eli;el\xF4tro"});
const std::array<std::string_view, 30> EndingsPcc =
    Family_crl::Pronouns({"io", "vo", "el", "n\xF4s", "uzo", "elo"}, {"io", "vo", "el", "n\xF4s", "uzo", "elo"});
const std::array<std::string_view, 30> EndingsFcj =
    Family_crl::Pronouns({"mo", "to", "li", "nous", "vous", "y\xE8"}, {"m'", "t'", "l'", "n'", "v'", "y'"});
const std::array<std::string_view, 30> EndingsDcs =
    Family_crl::Pronouns({"mi", "yu", "a;en", "wi", "yu", "den"}, {"mi", "yu", "a;en", "wi", "yu", "den"});
const std::array<std::string_view, 30> EndingsJam =
    Family_crl::Pronouns({"mi", "yu", "im", "wi", "unu", "dem"}, {"mi", "yu", "im", "wi", "unu", "dem"});
}

#define PARADIGMER_CREOLE_MEMBER(Name, code, Code)                                                \
    namespace C_##code {                                                                          \
    std::string_view RuleOfClass(int16_t verbClass) {                                             \
        return Family_crl::ClassRule(LanguageId::Name, verbClass);                                \
    }                                                                                             \
    }                                                                                             \
    namespace Taiv_##code {                                                                       \
    void Register(TLanguageModule& m) { Family_crl::Register(LanguageId::Name, m); }             \
    }
#include "languages/other/creole_members.def"
#undef PARADIGMER_CREOLE_MEMBER
