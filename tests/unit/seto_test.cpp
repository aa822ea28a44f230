// Seto: the stem-letter digits on short texts, the harmony placeholders, and the classes and
// verb codes that no bundled verb uses, on a lexicon of the test's own.
#include <gtest/gtest.h>

#include <string>

#include "core/lexicon.h"
#include "core/options.h"
#include "core/taivuta.h"
#include "core/text_rules.h"
#include "languages/finnic_celtic_turkish/set.h"
#include "tests/unit/lexicon_fixture.h"

namespace {

TEST(SetoCodes, StemLetters) {
    struct Case {
        const char *text, *oldPart, *newPart, *expected;
    } cases[] = {
        {"kiota", "21", "*31", "kio*oa"},   // the last two by the third and the last
        {"tege", "3ge", "*îî", "t*îî"},     // a digit inside the old text
        {"i", "1", "*21?", "i"},            // the second letter before a one-letter text: no change
        {"ab", "321", "+A2tA?", "ab"},      // three letters asked of two
        {"", "1", "x", ""},
        {"tul", "", "+´", "tul+´"},         // an empty old text appends
    };
    for (const Case& c : cases)
        EXPECT_EQ(Taiv_set::FillStemLetters(c.text, c.oldPart, c.newPart), c.expected) << c.text;
}

TEST(SetoCodes, Harmony) {
    std::string oldPart, newPart;
    const std::string rules = "0e{2U>OOnU?*}";
    ASSERT_TRUE(Taiv_set::RuleWithHarmony("0e", rules, oldPart, true, newPart));
    EXPECT_EQ(oldPart, "2\xFC");
    EXPECT_EQ(newPart, "\xF6\xF6n\xFC?*");
    ASSERT_TRUE(Taiv_set::RuleWithHarmony("0e", rules, oldPart, false, newPart));
    EXPECT_EQ(newPart, "oonu?*");
    EXPECT_FALSE(Taiv_set::RuleWithHarmony("0E", rules, oldPart, false, newPart));
}

TEST(SetoLexicon, ClassesAndVerbCodes) {
    Options::ResetAll();
    Fixture::File file(VerbDb::Build({Fixture::Lang(11, "Seto", {
        {"kaibama", 28, ""},
        {"häibämä", 28, ""},
        {"i", 4, ""},
        {"uma", 4, ""},
        {"laskma", 8, "0b{>laskõma}/0A{ma>mõ}/3a{sk>*s}"},
    })}));
    ASSERT_EQ(VerbLexicon::OpenDatabase(file.Path()), 0);
    // Class 28: the present has the third-from-last and the last letter for the last two.
    EXPECT_EQ(Taivuta::Inflect(11, 0, "kaibama", 0),
              "kai*ia/kai*iat/kai*iass/kai*iami/kai*iati/kai*iass/");
    EXPECT_EQ(Taivuta::Inflect(11, 18, "kaibama", 0), "`kaibama/`kaibada?/kaibanu?/kai+iat/");
    EXPECT_EQ(Taivuta::Inflect(11, 18, "h\xE4ib\xE4m\xE4", 0),
              "`h\xE4ib\xE4m\xE4/`h\xE4ib\xE4" "d\xE4?/h\xE4ib\xE4n\xFC?/h\xE4i+i\xE4t/");
    // Nothing before -ma, or a stem too short for its class's digits.
    EXPECT_EQ(Taivuta::Inflect(11, 0, "i", 0), "");
    EXPECT_EQ(Taivuta::Inflect(11, 18, "uma", 0), "uma/u/unu?/ut/");
    EXPECT_EQ(Taivuta::Inflect(11, 2, "uma", 0), "*\xF5/*\xF5t/*\xF5/*\xF5mi/*\xF5ti/*\xF5/");
    // A verb's own codes: an alternative infinitive, the infinitive's own change, the past stem.
    EXPECT_EQ(Taivuta::Inflect(11, 20, "laskma", 0), "`laskmõ;laskõma/");
    EXPECT_EQ(Taivuta::Inflect(11, 2, "laskma", 0), "la*s/la*st/la*s/la*smi/la*sti/la*s/");
    VerbLexicon::CloseDatabase();
    Options::ResetAll();
}

// The fills of a class's stem codes are shared by its verbs of one harmony: verbs of both
// harmonies and of two classes asked for in turns each keep their own vowels.
TEST(SetoLexicon, ClassFillsFollowTheHarmony) {
    Options::ResetAll();
    Fixture::File file(VerbDb::Build({Fixture::Lang(11, "Seto", {
        {"kaibama", 11, ""},
        {"h\xE4ib\xE4m\xE4", 11, ""},
        {"laskma", 8, ""},
    })}));
    ASSERT_EQ(VerbLexicon::OpenDatabase(file.Path()), 0);
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(TextRules::NthField(Taivuta::Inflect(11, 0, "kaibama", 0), 1), "kaiba*u") << round;
        EXPECT_EQ(TextRules::NthField(Taivuta::Inflect(11, 0, "h\xE4ib\xE4m\xE4", 0), 1), "h\xE4ib\xE4*\xFC")
            << round;
        EXPECT_EQ(TextRules::NthField(Taivuta::Inflect(11, 0, "laskma", 0), 1), "lask*a") << round;
    }
    VerbLexicon::CloseDatabase();
    Options::ResetAll();
}

// The infinitive is kept for the verb in hand and read again by the nominal forms: asked in
// turns for verbs, and for a verb whose codes another lexicon changes, both follow the verb.
TEST(SetoLexicon, KeptInfinitiveFollowsTheVerbAndTheLexicon) {
    Options::ResetAll();
    Fixture::File first(VerbDb::Build({Fixture::Lang(11, "Seto", {
        {"kaibama", 28, ""},
        {"laskma", 8, "0b{>lask\xF5ma}/0A{ma>m\xF5}"},
    })}));
    Fixture::File second(VerbDb::Build({Fixture::Lang(11, "Seto", {{"laskma", 8, ""}})}));
    ASSERT_EQ(VerbLexicon::OpenDatabase(first.Path()), 0);
    EXPECT_EQ(Taivuta::Inflect(11, 20, "laskma", 0), "`laskm\xF5;lask\xF5ma/");
    EXPECT_EQ(TextRules::NthField(Taivuta::Inflect(11, 18, "kaibama", 0), 1), "`kaibama");
    EXPECT_EQ(TextRules::NthField(Taivuta::Inflect(11, 18, "laskma", 0), 1), "`laskm\xF5;lask\xF5ma");
    ASSERT_EQ(VerbLexicon::OpenDatabase(second.Path()), 0);
    EXPECT_EQ(Taivuta::Inflect(11, 20, "laskma", 0), "`laskma/");
    EXPECT_EQ(TextRules::NthField(Taivuta::Inflect(11, 18, "laskma", 0), 1), "`laskma");
    VerbLexicon::CloseDatabase();
    Options::ResetAll();
}

} // namespace
