// The family-engine pattern on two toy members: one engine, a row per member, the members'
// own names reachable in their namespaces, each member registered from its row.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>

#include "core/family_engine.h"
#include "core/taivuta.h"

namespace {

// Two listed ids whose modules are not built yet.
constexpr uint8_t kFirst = LanguageId::Swahili, kSecond = LanguageId::Shona;

std::string_view FirstClasses(int16_t c) { return c == 1 ? "1p1" : ""; }
std::string_view SecondClasses(int16_t c) { return c == 1 ? "1p2" : ""; }
constexpr std::array<std::string_view, 12> kFirstEndings = {"a", "b", "c", "d", "e", "f",
                                                            "g", "h", "i", "j", "k", "l"};
constexpr std::array<std::string_view, 12> kSecondEndings = {"m", "n", "o", "p", "q", "r",
                                                             "s", "t", "u", "v", "w", "x"};

namespace Family_toy {
struct TRow {
    ModuleSkeleton::TFacts Facts;
    std::string_view Particle; // what the members differ in
};
inline constexpr TRow Rows[] = {
    {{kFirst, &FirstClasses, kFirstEndings, {}}, "ka"},
    {{kSecond, &SecondClasses, kSecondEndings, {}}, "lo"},
};

void PrepareVerb(uint8_t, const std::string& verb, TVerbRecord& rec) {
    rec.Stem = verb;
    rec.VerbClass = 1;
}

// One generator for both: the member's particle, then the stem with the ending block that the
// member's class rule names.
void Present(TVerbRecord rec, std::string& forms) {
    const TRow* row = FamilyEngine::RowOf(Rows, rec.Language);
    if (!row) return forms.clear();
    const int block = RuleCodes::Number("1p", VerbLexicon::ClassRules(rec.Language, rec.VerbClass));
    ModuleSkeleton::TPersons s;
    for (int p = 1; p <= 6; ++p)
        s[p] = std::string(row->Particle) + " " + rec.Stem +
               std::string(VerbLexicon::Ending(rec.Language, 6 * (block - 1) + p));
    forms = ModuleSkeleton::JoinPersons(s);
}
} // namespace Family_toy

namespace Conj_fst {
using Module = ModuleSkeleton::TModule<Family_toy::Rows[0].Facts>;
inline constexpr auto& ClassRule = Module::ClassRule;
inline constexpr auto& Ending = Module::Ending;
} // namespace Conj_fst

namespace Taiv_fst {
using Family_toy::PrepareVerb;
using Family_toy::Present;
void Register(TLanguageModule& m) {
    FamilyEngine::Register(m, Family_toy::Rows[0], &PrepareVerb, {{Role::Present, &Present}});
}
} // namespace Taiv_fst

namespace Taiv_snd {
using Family_toy::PrepareVerb;
using Family_toy::Present;
void Register(TLanguageModule& m) {
    FamilyEngine::Register(m, Family_toy::Rows[1], &PrepareVerb, {{Role::Present, &Present}});
}
} // namespace Taiv_snd

class FamilyEngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        Taiv_fst::Register(Languages::MutableModule(kFirst));
        Taiv_snd::Register(Languages::MutableModule(kSecond));
    }
    void TearDown() override { Languages::ResetToBuiltIn(); }
};

TEST_F(FamilyEngineTest, EachMemberFromItsRow) {
    EXPECT_EQ(Taivuta::Present({"tu", 1, 0, 0, 0, 0, 0, 0, kFirst, 0, {}}),
              "ka tua/ka tub/ka tuc/ka tud/ka tue/ka tuf/");
    EXPECT_EQ(Taivuta::Present({"tu", 1, 0, 0, 0, 0, 0, 0, kSecond, 0, {}}),
              "lo tus/lo tut/lo tuu/lo tuv/lo tuw/lo tux/");
    EXPECT_EQ(FamilyEngine::RowOf(Family_toy::Rows, 53), nullptr);
}

TEST_F(FamilyEngineTest, MemberNamesReachTheirRow) {
    EXPECT_EQ(Conj_fst::ClassRule(1), "1p1");
    EXPECT_EQ(Conj_fst::Ending(12), "l");
    EXPECT_EQ(Conj_fst::Ending(13), "");
    EXPECT_EQ(Conj_fst::Module::Chunk(2), "i,j,k,l,");
    EXPECT_EQ(&Taiv_snd::Present, &Family_toy::Present);
}

// The skeleton's join: each person cut to a form and ended by "/", a "/" inside a person kept
// as it stands, at most 8 persons; the answer's old text replaced.
TEST(SkeletonJoin, PersonsCutAndEndedInPlace) {
    const std::string longest(Capacity::Form + 3, 'x'), cut(Capacity::Form, 'x');
    const ModuleSkeleton::TPersons mixed{"unused", "a", "", "b/c", longest, "d;e", "", "f", "g"};
    const struct {
        const ModuleSkeleton::TPersons* persons;
        int count;
        std::string expected;
    } cases[] = {
        {&mixed, 6, "a//b/c/" + cut + "/d;e//"},
        {&mixed, 3, "a//b/c/"},
        {&mixed, 8, "a//b/c/" + cut + "/d;e//f/g/"},
        {&mixed, 9, "a//b/c/" + cut + "/d;e//f/g/"},
        {&mixed, 0, ""},
        {&mixed, -1, ""},
    };
    const ModuleSkeleton::TPersons none{};
    EXPECT_EQ(ModuleSkeleton::JoinPersons(none), "//////");
    for (const auto& c : cases) {
        std::string out = "old text that is longer than some lists";
        ModuleSkeleton::JoinPersons(*c.persons, out, c.count);
        EXPECT_EQ(out, c.expected) << c.count;
        EXPECT_EQ(ModuleSkeleton::JoinPersons(*c.persons, c.count), c.expected) << c.count;
    }
}

} // namespace
