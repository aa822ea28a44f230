// Gothic module: the optional letters, the script key, reduplication, preparation and the
// generators on prepared records (the worked examples of classes the lexicon gives no verb of).
#include <gtest/gtest.h>

#include <string>

#include "core/lexicon.h"
#include "core/options.h"
#include "languages/germanic/got.h"
#include "tests/unit/old_germanic_test_support.h"
#include "tests/unit/bundled_lexicon.h"

namespace {

TVerbRecord Record(const std::string& stem, uint8_t verbClass, uint8_t type,
                   const std::string& verbRules = "") {
    return OldGermanicTest::Record(LanguageId::Gothic, stem, verbClass, type, verbRules);
}

using OldGermanicTest::Call;

TEST(GothicData, ClassTableAndEndingList) {
    ASSERT_EQ(Suf::EndingsGot.size(), 176u);
    EXPECT_EQ(Suf::Endings_got(34), "ik,þu,is,wit,");
    EXPECT_EQ(Suf::Endings_got(43), "ten,ten,,,");
    EXPECT_EQ(Suf::Endings_got(44), "");
    EXPECT_EQ(Conj_Got::Ending(137), "ik");
    EXPECT_EQ(C_got::RuleOfClass(70), "1p5/1q6/2r1/3p11/3q12/5p2");
    for (int c : {0, 9, 131, -1}) EXPECT_EQ(C_got::RuleOfClass(static_cast<int16_t>(c)), "") << c;
    // Every class the guess by ending gives has a row with the four ending codes.
    for (int c : {102, 103, 110, 120, 121, 130}) {
        const std::string_view r = C_got::RuleOfClass(static_cast<int16_t>(c));
        for (const char* key : {"1p", "1q", "3p", "3q"}) EXPECT_GE(RuleCodes::Number(key, r), 1) << c << key;
    }
}

TEST(GothicOptionalLetters, LongReadingFirst) {
    EXPECT_EQ(Conj_Got::SplitOptional("t(e)"), "te;t");
    EXPECT_EQ(Conj_Got::SplitOptional("a)b(c"), "abc;a)b(c");
    struct Case { const char* in; const char* out; };
    for (const Case& c : {Case{"/", "/"}, {"a(r)/b/", "ar;a/b/"}, {"a(b)c(d)/", "abc(d);ac(d)/"},
                          {"a(r);b/", "ar;a;b/"}, {"x", ""}})
        EXPECT_EQ(Conj_Got::ExpandOptionalLetters(c.in), c.out) << c.in;
}

TEST(GothicScript, KeyAndReduplication) {
    EXPECT_EQ(Taiv_Got::ToGothicScript("n*êmuþ"), "\\\\n*emuv");
    EXPECT_EQ(Taiv_Got::ToGothicScript("hvôpan"), "\\\\xopan");
    EXPECT_EQ(Taiv_Got::ToGothicScript("hþ"), "\\\\hv");
    EXPECT_EQ(Taiv_Got::ToGothicScript("áíú;+_"), "\\\\aiu;+_");
    EXPECT_EQ(Taiv_Got::ToGothicScript(""), "");
    const std::string longForm(35, 'b');
    EXPECT_EQ(Taiv_Got::ToGothicScript(longForm), "\\\\" + std::string(28, 'b'));
    struct Case { const char* stem; const char* out; };
    for (const Case& c : {Case{"", ""}, {"aik", "*aíaik"}, {"hait", "h*aíhait"}, {"lêt", "l*aílêt"},
                          {"hvôp", "hv*aíhvôp"}, {"h", "h*aíh"}, {"þaurb", "*aíþaurb"}})
        EXPECT_EQ(Taiv_Got::Reduplicate(c.stem), c.out) << c.stem;
}

class GothicLexicon : public BundledLexiconTest {};

TEST_F(GothicLexicon, PreparationByGuessAndType) {
    struct Case { const char* verb; int verbClass; int type; const char* stem; };
    for (const Case& c : {Case{"gaswinþnan", 130, 4, "gaswinþn"}, {"galaubjan", 102, 1, "galaubj"},
                          {"kaupôn", 110, 2, "kaup"}, {"hatan", 120, 3, "hat"}, {"niman", 40, 3, "nim"},
                          {"nasjan", 100, 1, "nasj"}, {"xyz", 0, 0, "xyz"}, {"an", 0, 0, ""},
                          {"niman!", 0, 0, "niman!"}}) {
        TVerbRecord rec;
        rec.Language = LanguageId::Gothic;
        Taiv_Got::PrepareVerb(LanguageId::Gothic, c.verb, rec);
        EXPECT_EQ(rec.VerbClass, c.verbClass) << c.verb;
        EXPECT_EQ(rec.ConjugationType, c.type) << c.verb;
        if (c.verbClass != 0) {
            EXPECT_EQ(rec.Stem, c.stem) << c.verb;
        }
    }
}

TEST(GothicGenerators, OwnRulesAndCodes) {
    // Class 50 keeps the i of the present in the participle.
    EXPECT_EQ(Call(&Taiv_Got::PastParticiple, Record("nim", 50, 3)), "nimans/");
    EXPECT_EQ(Call(&Taiv_Got::PastParticiple, Record("nim", 50, 3, "4a{>x(y)z}/4b{>numans}")), "nimxyz;nimxz;numans/");
    EXPECT_EQ(Call(&Taiv_Got::Infinitive, Record("nim", 50, 3, "0b{>nimman}")), "niman;nimman/");
    EXPECT_EQ(Call(&Taiv_Got::Imperative, Record("nim", 50, 3, "5g{>nimai}")), "/nimai/nimadau//nimats/nimam/nimiþ/nimandau/");
    // A type-4 verb of a strong class takes the plain linking vowel.
    EXPECT_EQ(Call(&Taiv_Got::Mediopassive, Record("fraihn", 50, 4)),
              "fraihnada/fraihnaza/fraihnada///fraihnanda/fraihnanda/fraihnanda/");
    // A list longer than the eight persons stops at the eighth.
    const std::string past = Call(&Taiv_Got::Past, Record("nim", 50, 3, "3f{nim>a/b/c/d/e/f/g/h/i/j/}"));
    EXPECT_EQ(TextRules::CountFields(past), 8);
    EXPECT_EQ(TextRules::NthField(past, 8), "n*êmun;h");
    // A one-letter stem and an empty one are safe in every generator.
    for (const char* stem : {"", "a"})
        for (auto g : {&Taiv_Got::Present, &Taiv_Got::Past, &Taiv_Got::Mediopassive, &Taiv_Got::Imperative,
                       &Taiv_Got::Infinitive, &Taiv_Got::PastParticiple, &Taiv_Got::PresentParticiple}) {
            std::string forms;
            EXPECT_NO_THROW(g(Record(stem, 70, 3), forms)) << stem;
        }
}

TEST(GothicGenerators, ScriptRowOfTheParticiples) {
    EXPECT_EQ(Call(&Taiv_Got::Infinitive, Record("hvôp", 70, 3), 0, 1), "\\\\xopan/");
    EXPECT_EQ(Call(&Taiv_Got::PresentParticiple, Record("nim", 40, 3), 0, 1), "\\\\nimands/");
    EXPECT_EQ(Call(&Taiv_Got::PastParticiple, Record("nim", 40, 3), 0, 1), "\\\\n*umans/");
}

} // namespace
