// Welsh module: its tables, the mark conversion and the generators on records built by hand
// (the bundled lexicon's forms are in tests/unit/languages/wel/forms.txt).
#include <gtest/gtest.h>

#include <string>

#include "core/languages.h"
#include "core/lexicon.h"
#include "languages/finnic_celtic_turkish/wel.h"

namespace {

TVerbRecord Rec(std::string stem, int verbClass, std::string rules = "") {
    TVerbRecord r;
    r.Stem = std::move(stem);
    r.VerbClass = static_cast<uint8_t>(verbClass);
    r.Language = 29;
    r.VerbRules = std::move(rules);
    return r;
}

std::string Gen(void (*g)(TVerbRecord, std::string&), TVerbRecord r, int second = 0) {
    r.SecondSeries = static_cast<uint8_t>(second);
    std::string forms = "untouched";
    g(r, forms);
    return forms;
}

TEST(WelshModule, DataTables) {
    int withRules = 0;
    for (int c = -1; c <= 80; ++c) withRules += !C_wel::RuleOfClass(static_cast<int16_t>(c)).empty();
    EXPECT_EQ(withRules, 50); // the 49 rows of the table and cael's row 19
    EXPECT_EQ(C_wel::RuleOfClass(1), "1p4/1q8/2p6/3p5/3q5/4p7/6p10/7a{>adwy}");
    EXPECT_EQ(C_wel::RuleOfClass(33), "1p31/1q35/2p33/2m{>//es////ed/}/3p32/3q32/4p34/6p37/7a{>adwy}");
    EXPECT_EQ(C_wel::RuleOfClass(77), "");
    EXPECT_EQ(Suf::EndingsWel.size(), 260u);
    EXPECT_EQ(Conj_wel::Ending(8), "1 sg.");
    EXPECT_EQ(Conj_wel::Ending(14), "Impers.");
    EXPECT_EQ(Conj_wel::Ending(183), "*ûm");
    EXPECT_EQ(Conj_wel::Ending(259), "er");
    EXPECT_EQ(Conj_wel::Ending(261), "");
    EXPECT_EQ(Suf::Endings_wel(0), ",,,,");
    EXPECT_EQ(VerbLexicon::Pronoun(29, 0, 7), "Impers.");
}

TEST(WelshModule, ConvertMarkers) {
    const struct { const char* in; const char* out; } cases[] = {
        {"cre%wn/cre%ir/", "crë+wn/crë+ir/"},
        {"rho~n(t)/", "rhô+n(t)/"},
        {"can%wn/can~n(t)/", "canwn/cann(t)/"},
        {"chwarae%wn/troe%wn/", "chwaraewn/troewn/"},
        {"%~e", "e"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(Conj_wel::ConvertMarkers(c.in), c.out) << c.in;
}

// Per-person lists of a verb's own rules hold "/" inside their braces; the codes after them
// are still found, and none inside them.
TEST(WelshModule, OwnListsWithSlashes) {
    const TVerbRecord r = Rec("cael", 1,
                              "1m{c>af*/ei*/aiff*/awn*/ewch*/ânt*/eir*/}/7a{>}/1M{>//x/}");
    EXPECT_EQ(Gen(&Taiv_wel::Present, r), "caf*/cei*/caiff*;x/cawn*/cewch*/cânt*/ceir*/");
    EXPECT_EQ(Gen(&Taiv_wel::PastParticiple, r), "/");
    // A list shorter than seven persons leaves the rest as built.
    EXPECT_EQ(Gen(&Taiv_wel::Preterite, Rec("can", 1, "2n{can>cen/}")),
              "cenais/canaist/canodd/canasom/canasoch/canasan(t)/canwyd/");
}

// An empty class row leaves every person at the stem; the imperative still has no first.
TEST(WelshModule, EmptyClassRow) {
    EXPECT_EQ(Gen(&Taiv_wel::Present, Rec("can", 15)), "can/can/can/can/can/can/can/");
    EXPECT_EQ(Gen(&Taiv_wel::Imperative, Rec("can", 15)), "/can/can/can/can/can/can/");
}

// The indicative present is kept for the verb in hand, which the imperative reads too: asked
// in turns for stems, classes, own rules and moods, both must give what is built afresh.
TEST(WelshModule, KeptPresentFollowsTheVerb) {
    const GeneratorFn present = Languages::Module(29)[Role::Present];
    ASSERT_NE(present, nullptr);
    const TVerbRecord own = Rec("cael", 1, "1m{c>af*/ei*/aiff*/awn*/ewch*/ânt*/eir*/}");
    const struct {
        TVerbRecord R;
        int Second;
    } calls[] = {{Rec("can", 1), 0},  {Rec("can", 15), 0}, {Rec("cael", 1), 0}, {own, 0},
                 {own, 1},            {Rec("can", 1), 1},  {Rec("can", 1), 0}, {Rec("cael", 1), 0}};
    for (const auto& c : calls) {
        std::string fresh;
        TVerbRecord r = c.R;
        r.SecondSeries = static_cast<uint8_t>(c.Second);
        Taiv_wel::Present(r, fresh);
        EXPECT_EQ(Gen(present, c.R, c.Second), fresh) << c.R.Stem << ' ' << c.R.VerbRules;
    }
    EXPECT_EQ(Gen(present, Rec("can", 1)), "cana(f)/cani/cana/canwn/canwch/canan(t)/canir/");
    EXPECT_EQ(Gen(&Taiv_wel::Imperative, Rec("can", 15)), "/can/can/can/can/can/can/");
    EXPECT_EQ(TextRules::NthField(Gen(&Taiv_wel::Imperative, own), 2), "caiff*");
}

} // namespace
