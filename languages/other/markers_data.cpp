// The rows of the person-marker languages: class tables, marker lists and tense particles.
#include "languages/other/markers.h"

namespace {

using Family_mrk::TForm;
using Family_mrk::TWhen;

constexpr TWhen R0S0{0, 0}, R1S0{1, 0}, R0S1{0, 1}, R1S1{1, 1}, S1{-1, 1};

constexpr std::string_view kSwaClasses[] = {
    "", "5b{a>e}", "", "5a{kuleta>*lete}", "5a{kuja>*njoo}", "5a{kw>*n}/5b{a>e}",
};
constexpr Family_mrk::TFallback kSwaFallback[] = {{"a", 1}, {"eiou", 2}};
constexpr TForm kSwaForms[] = {
    {Role::Present, R0S0, 1, "na", {}},
    {Role::Present, R1S0, 1, "me", {}},
    {Role::Present, S1, -1, {}, {}},
    {Role::Past, R0S0, 1, "li", {}},
    {Role::Past, R1S0, 1, "likuwa ", "me"},
    {Role::Past, R0S1, 1, "likuwa ", "na"},
    {Role::Past, R1S1, 1, "likuwa ", "ki"},
    {Role::Future, R0S0, 1, "ta", {}},
    {Role::Future, R1S0, 1, "takuwa ", "me"},
    {Role::Future, R0S1, 1, "takuwa ", "na"},
    {Role::Future, R1S1, 1, "takuwa ", "ki"},
};

constexpr Family_mrk::TRow kRows[] = {
    {Conj_swa::Facts, kSwaClasses, kSwaFallback, "abcdefghijklmnopqrstuvwxyz'", "-", "1a",
     kSwaForms, "ku"},
};

} // namespace

namespace Family_mrk {
const std::span<const TRow> Rows = kRows;
}

namespace Suf {
const std::array<std::string_view, 28> EndingsSwa = {
    "", "", "", "", "", "",
    "(mimi)", "(wewe)", "(yeye)", "(sisi)", "(ninyi)", "(wao)",
    "ni", "u", "a", "tu", "m", "wa",
    "a", "wa", "ni", "tu", "u", "m",
    "", "", "", "",
};
}

namespace C_swa {
std::string_view RuleOfClass(int16_t verbClass) {
    return Family_mrk::ClassRule(LanguageId::Swahili, verbClass);
}
}
namespace Taiv_swa {
void Register(TLanguageModule& m) { Family_mrk::Register(LanguageId::Swahili, m); }
}
