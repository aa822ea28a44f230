// The rows of the person-marker languages: class tables, marker lists and tense patterns.
#include "languages/other/markers.h"

namespace {

using Family_mrk::TForm;
using Family_mrk::TWhen;

constexpr TWhen Always{}, R0S0{0, 0}, R1S0{1, 0}, R0S1{0, 1}, R1S1{1, 1}, S0{-1, 0}, S1{-1, 1};

// Swahili: the markers of set 1 ("ni", "u", "a" ...) and the particles na, me, li, ta, ki.
constexpr std::string_view kSwaClasses[] = {
    "", "5b{a>e}", "", "5a{kuleta>*lete}", "5a{kuja>*njoo}", "5a{kw>*n}/5b{a>e}",
};
constexpr Family_mrk::TFallback kSwaFallback[] = {{"a", 1}, {"eiou", 2}};
constexpr TForm kSwaForms[] = {
    {Role::Present, R0S0, "%1na%V", "1a"},
    {Role::Present, R1S0, "%1me%V", "1a"},
    {Role::Present, S1, "%V", "1a"},
    {Role::Past, R0S0, "%1li%V", "1a"},
    {Role::Past, R1S0, "%1likuwa %1me%V", "1a"},
    {Role::Past, R0S1, "%1likuwa %1na%V", "1a"},
    {Role::Past, R1S1, "%1likuwa %1ki%V", "1a"},
    {Role::Future, R0S0, "%1ta%V", "1a"},
    {Role::Future, R1S0, "%1takuwa %1me%V", "1a"},
    {Role::Future, R0S1, "%1takuwa %1na%V", "1a"},
    {Role::Future, R1S1, "%1takuwa %1ki%V", "1a"},
};

// Shona: set 0 for the present and future, set 1 for the pasts.
constexpr std::string_view kShoClasses[] = {"", "", ""};
constexpr Family_mrk::TFallback kShoFallback[] = {{"a", 1}};
constexpr TForm kShoForms[] = {
    {Role::Present, S0, "%0no%V", "1a"},
    {Role::Present, S1, "%0ri ku%V"},
    {Role::Past, S0, "%1ka%V", "3a"},
    {Role::Past, S1, "%1%V", "3a"},
    {Role::Future, Always, "%0cha%V", "5a"},
};

constexpr Family_mrk::TRow kRows[] = {
    {Conj_swa::Facts, kSwaClasses, kSwaFallback, "abcdefghijklmnopqrstuvwxyz'", "-", false,
     kSwaForms, {"%S!;u%S", "%Pni;m%S"}, "ku", false},
    {Conj_sho::Facts, kShoClasses, kShoFallback, "abcdefghijklmnopqrstuvwxyz", {}, false,
     kShoForms, {"%S!", {}}, "ku", false},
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
// Shona's markers in lower case, as the language writes them inside a word; the past of
// the second person singular is wa- (wakaverenga), not the third person's a-.
const std::array<std::string_view, 20> EndingsSho = {
    "", "", "", "", "", "",
    "ndi", "u", "a", "ti", "mu", "va",
    "nda", "wa", "a", "ta", "ma", "va",
    "", "",
};
}

#define PARADIGMER_MARKER_MEMBER(Name, code, Code, endingCount)                                   \
    namespace C_##code {                                                                          \
    std::string_view RuleOfClass(int16_t verbClass) {                                             \
        return Family_mrk::ClassRule(LanguageId::Name, verbClass);                                \
    }                                                                                             \
    }                                                                                             \
    namespace Taiv_##code {                                                                       \
    void Register(TLanguageModule& m) { Family_mrk::Register(LanguageId::Name, m); }             \
    }
#include "languages/other/markers_members.def"
#undef PARADIGMER_MARKER_MEMBER
