// Middle High German module: the data, the class-150 codes of the preparation and the
// generators on prepared records (a class the lexicon gives no verb of, short stems).
#include <gtest/gtest.h>

#include <string>

#include "languages/germanic/mge.h"
#include "tests/unit/old_germanic_test_support.h"
#include "tests/unit/bundled_lexicon.h"

namespace {

TVerbRecord Record(const std::string& stem, uint8_t verbClass, const std::string& verbRules = "") {
    return OldGermanicTest::Record(LanguageId::MiddleHighGerman, stem, verbClass, 1, verbRules);
}

using OldGermanicTest::Call;

TEST(MiddleHighGermanData, ClassTableAndEndingList) {
    ASSERT_EQ(Suf::EndingsMge.size(), 132u);
    EXPECT_EQ(Suf::Endings_mge(26), "ër,wir,ir,sie,");
    EXPECT_EQ(Suf::Endings_mge(32), "t(e),ten,ten,ten,");
    EXPECT_EQ(Suf::Endings_mge(33), "");
    EXPECT_EQ(C_mge::RuleOfClass(140), "1p5/1q6/3p10/3q10/4a{>(e)t}");
    for (int c : {0, 13, 153, -1}) EXPECT_EQ(C_mge::RuleOfClass(static_cast<int16_t>(c)), "") << c;
    // Every class the guess by ending gives has a row.
    for (int c : {1, 111, 140, 141, 142, 143, 144, 145, 146, 150})
        EXPECT_NE(C_mge::RuleOfClass(static_cast<int16_t>(c)), "") << c;
    EXPECT_EQ(Conj_Mge::SplitOptional("(e)te"), "ete;te");
}

class MiddleHighGermanLexicon : public BundledLexiconTest {};

TEST_F(MiddleHighGermanLexicon, ClassOneHundredFiftyCodes) {
    TVerbRecord rec;
    rec.Language = LanguageId::MiddleHighGerman;
    Taiv_Mge::PrepareVerb(LanguageId::MiddleHighGerman, "wellen", rec);
    EXPECT_EQ(rec.VerbClass, 150);
    EXPECT_EQ(rec.VerbRules, "/0x{le>}/3f{el>*al}");
    EXPECT_EQ(rec.Stem, "wel");
    Taiv_Mge::PrepareVerb(LanguageId::MiddleHighGerman, "wandeln", rec);
    EXPECT_EQ(rec.VerbRules, "/3f{el>*al}");
    EXPECT_EQ(rec.Stem, "wandel");
    for (const char* verb : {"ân", "en", "x", ""}) {
        Taiv_Mge::PrepareVerb(LanguageId::MiddleHighGerman, verb, rec);
        EXPECT_EQ(rec.VerbClass, 0) << verb;
    }
}

TEST(MiddleHighGermanGenerators, RecordsOfTheirOwn) {
    // The past stem loses its last letter and takes the mark in front.
    EXPECT_EQ(Call(&Taiv_Mge::Past, Record("brenn", 101)),
              "+brenete/+brenetest/+brenete/+breneten/+brenetet/+breneten/");
    // The verb's own prefix: the participle of nëmen with 0d{>ver} loses as many letters.
    EXPECT_EQ(Call(&Taiv_Mge::PastParticiple, Record("nëm", 40, "0d{>ver}")), "ver*en/");
    // The verb's own second participle, second past and imperative.
    EXPECT_EQ(Call(&Taiv_Mge::PastParticiple, Record("sag", 141, "4b{>gesagt}")), "gesaget;gesa+ct;gesagt/");
    EXPECT_EQ(TextRules::NthField(Call(&Taiv_Mge::Past, Record("nëm", 40, "2g{>nam}")), 1), "n*am;nam");
    EXPECT_EQ(Call(&Taiv_Mge::Imperative, Record("nëm", 40, "5g{>nim}")), "/nim//nëmen/nëmet//");
    // Short stems are safe everywhere, the imperative of an empty one included.
    EXPECT_EQ(Call(&Taiv_Mge::Imperative, Record("", 140)), "///en/et//");
    for (const char* stem : {"", "a"})
        for (int c : {1, 92, 101, 145, 150})
            for (auto g : {&Taiv_Mge::Present, &Taiv_Mge::Past, &Taiv_Mge::Imperative, &Taiv_Mge::Infinitive,
                           &Taiv_Mge::PastParticiple, &Taiv_Mge::PresentParticiple}) {
                std::string forms;
                EXPECT_NO_THROW(g(Record(stem, static_cast<uint8_t>(c)), forms)) << stem << " " << c;
            }
}

} // namespace
