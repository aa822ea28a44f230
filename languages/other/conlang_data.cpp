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

constexpr TMember kMembers[] = {
    {14, kEsrClasses, kEsrEndings, kEsrClassBy, kEsrLetters, {}, kEsrRecipes},
};

} // namespace

const std::span<const TMember> Members = kMembers;

} // namespace Conlang

#define PARADIGMER_CONLANG_MEMBER(id, code)                                                       \
    namespace C_##code {                                                                          \
    std::string_view RuleOfClass(int16_t verbClass) { return Conlang::ClassRule(id, verbClass); } \
    }                                                                                             \
    namespace Suf {                                                                               \
    std::string Endings_##code(int k) { return Chunk(Conlang::MemberOf(id)->Endings, k); }        \
    }                                                                                             \
    namespace Taiv_##code {                                                                       \
    std::string_view ClassRule(int verbClass) {                                                   \
        return Conlang::ClassRule(id, static_cast<int16_t>(verbClass));                           \
    }                                                                                             \
    std::string_view Ending(int n) { return VerbLexicon::Ending(id, n); }                         \
    void Register(TLanguageModule& m) { Conlang::Register(id, &C_##code::RuleOfClass, m); }      \
    }
#include "languages/other/conlang_members.def"
#undef PARADIGMER_CONLANG_MEMBER
