// Old English module: the optional letters, the data and the generators on prepared records
// (worked examples whose class the lexicon gives another verb).
#include <gtest/gtest.h>

#include <string>

#include "languages/germanic/oen.h"
#include "tests/unit/old_germanic_test_support.h"

namespace {

TVerbRecord Record(const std::string& stem, uint8_t verbClass, const std::string& verbRules = "") {
    return OldGermanicTest::Record(LanguageId::OldEnglish, stem, verbClass, 1, verbRules);
}

using OldGermanicTest::Call;

TEST(OldEnglishData, ClassTableAndEndingList) {
    ASSERT_EQ(Suf::EndingsOen.size(), 114u);
    EXPECT_EQ(Suf::Endings_oen(0), "e,s(t),eþ,aþ,");
    EXPECT_EQ(Suf::Endings_oen(27), "ic,þü,hë,wë,");
    EXPECT_EQ(Suf::Endings_oen(28).substr(0, 7), "gë,hïo,");
    EXPECT_EQ(Suf::Endings_oen(29), "");
    EXPECT_EQ(C_oen::RuleOfClass(1), "1p1/1k/3p1/5p1");
    EXPECT_EQ(C_oen::RuleOfClass(75), "1p1/1v{a>*æ}/1i{*æ>a}/1c{æbb>afa}/1h{afa>æf}/1g{e>}/1j{(t)>t}/3p3/"
                                      "2c{abb>*æf}/2d{abb>*æf}/5p1/4c{abb>*æf}/5c{a>+æ}/4a{>d}/5g{bbe>*fa}");
    for (int c : {0, 105, 300, -1}) EXPECT_EQ(C_oen::RuleOfClass(static_cast<int16_t>(c)), "") << c;
    // The classes the guess by ending gives all have rows.
    for (int c : {1, 5, 9, 10}) EXPECT_NE(C_oen::RuleOfClass(static_cast<int16_t>(c)), "") << c;
}

TEST(OldEnglishOptionalLetters, ShortReadingFirst) {
    struct Case { const char* in; const char* out; };
    for (const Case& c : {Case{"fremms(t)", "fremms;fremmst"}, {"e(a)h(x)", "eh(x);eah(x)"},
                          {"a(b", "a(b"}, {"x)a(b", "x)a(b;xab"}, {"ab", "ab"}, {"", ""}})
        EXPECT_EQ(Conj_Oen::SplitOptional(c.in), c.out) << c.in;
    EXPECT_EQ(Conj_Oen::DropParentheses("x)a(b"), "xab");
    EXPECT_EQ(Conj_Oen::ExpandOptionalLetters("s(t);a//b(c)/"), "s;st;a//b;bc/");
}

TEST(OldEnglishGenerators, ContractedVerbInClassEight) {
    TVerbRecord rec = Record("dö", 8);
    EXPECT_EQ(Call(&Taiv_Oen::Infinitive, rec), "dön/");
    EXPECT_EQ(Call(&Taiv_Oen::PastParticiple, rec), "gedö+d/");
    EXPECT_EQ(Call(&Taiv_Oen::PresentParticiple, rec), "dö+nde/");
}

// The class of dön with the stem of lufian, as a worked example of the vowel code "1o3".
TEST(OldEnglishGenerators, VowelCodeOnAnotherStem) {
    const TVerbRecord rec = Record("lufi", 101);
    EXPECT_EQ(Call(&Taiv_Oen::Infinitive, rec), "lufiön/");
    EXPECT_EQ(Call(&Taiv_Oen::PresentParticiple, rec), "lufiönde/");
    EXPECT_EQ(Call(&Taiv_Oen::Imperative, rec), "/lufi+ö///lufiöþ//");
    EXPECT_EQ(Call(&Taiv_Oen::Present, rec), "lufiö/lufi*ëst/lufi*ëþ/lufiöþ/lufiöþ/lufiöþ/");
    EXPECT_EQ(Call(&Taiv_Oen::Present, rec, 1), "lufiö/lufiö/lufiö/lufiön/lufiön/lufiön/");
    EXPECT_EQ(Call(&Taiv_Oen::Past, rec), "lufi*y+de/lufi*y+des;lufi*y+dest/lufi*y+de/lufi*y+don/lufi*y+don/lufi*y+don/");
}

TEST(OldEnglishGenerators, PastParticipleCodes) {
    // A prefix of the verb's own rules takes the place of ge-; the strong participle of the
    // first series has a short i.
    EXPECT_EQ(Call(&Taiv_Oen::PastParticiple, Record("bedrïf", 11, "0d{>be}")), "bedr+if*en/");
    // The verb's own 4a and 4b: the changed stem and a second participle as written.
    EXPECT_EQ(Call(&Taiv_Oen::PastParticiple, Record("fremm", 1, "4a{>xx}/4b{>yy}")), "gefremmxx;yy/");
    // Class 23 takes the ending -en with the o of the participle.
    EXPECT_EQ(Call(&Taiv_Oen::PastParticiple, Record("brüc", 23)), "gebr*oc*en/");
    // An absent alternative code repeats nothing.
    EXPECT_EQ(Call(&Taiv_Oen::Present, Record("fremm", 1)), "fremme/frem+s;frem+st/frem+eþ/fremmaþ/fremmaþ/fremmaþ/");
}

TEST(OldEnglishGenerators, ShortStemsAreSafe) {
    for (const char* stem : {"", "a"}) {
        for (int c : {1, 8, 9, 18, 75, 101}) {
            const TVerbRecord rec = Record(stem, static_cast<uint8_t>(c));
            for (auto g : {&Taiv_Oen::Present, &Taiv_Oen::Past, &Taiv_Oen::Imperative, &Taiv_Oen::Infinitive,
                           &Taiv_Oen::PastParticiple, &Taiv_Oen::PresentParticiple}) {
                std::string forms;
                EXPECT_NO_THROW(g(rec, forms)) << stem << " " << c;
            }
        }
    }
    std::string forms = "junk";
    Taiv_Oen::Present(Record("fremm", 0), forms);
    EXPECT_EQ(forms, "");
}

} // namespace
