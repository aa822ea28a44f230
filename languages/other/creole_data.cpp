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

constexpr std::array<string_view, 6> kImperative2 = {"", "%!", "", "", "", ""};

constexpr TRow kRows[] = {
    {Conj_hai::Facts, kHaiClasses, kHaiFallback, 0, false, "5", kHaiForms, "6a",
     {"Kite m %", "%!", "", "Annou %!", "", ""}},
};

} // namespace

const std::span<const TRow> Rows = kRows;

} // namespace Family_crl

namespace Suf {
const std::array<std::string_view, 30> EndingsHai =
    Family_crl::Pronouns({"m", "w", "l", "nou", "", "y"}, {"m", "ou", "li", "nou", "", "yo"});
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
