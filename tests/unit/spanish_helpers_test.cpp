#include <gtest/gtest.h>

#include "core/languages.h"
#include "languages/ibero/esp.h"

namespace {

struct JoinCase {
    const char* stem;
    const char* ending;
    int type;
    const char* expected;
};

TEST(SpanishJoin, SpellingAdjustments) {
    const JoinCase cases[] = {
        {"busc", "e", 1, "+busque"},    {"venc", "o", 2, "+venzo"},
        {"cog", "o", 2, "+cojo"},       {"distingu", "o", 3, "+distingo"},
        {"le", "ió", 2, "+leyó"},       {"segu", "ió", 3, "seguió"},
        {"bull", "ió", 3, "+bulló"},    {"", "iendo", 3, "+yendo"},
        {"cant", "o", 1, "canto"},      {"le", "íeron", 2, "+leyeron"},
        {"pag", "é", 1, "+pagué"},      {"cruz", "e", 1, "+cruce"},
        {"averigu", "e", 1, "+averigüe"}, {"delinqu", "a", 3, "+delinca"},
        {"argü", "ió", 3, "+arguyó"},   {"ceñ", "ió", 3, "+ceñó"},
        {"*ri", "ió", 3, "+*rió"},      {"re", "í", 3, "reí"},
        {"busc", "", 2, "+busz"},       {"cant", "e", 0, "cante"},
        {"", "", 1, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Conj_Esp::JoinStemEnding(c.stem, c.ending, static_cast<uint8_t>(c.type)), c.expected)
            << c.stem << " + " << c.ending;
}

TEST(SpanishSpelling, OneSyllableFormsLoseTheirAccent) {
    const struct {
        const char* item;
        const char* expected;
    } cases[] = {
        {"crié", "crie"},          {"+*rió", "+*rio"},       {"huís", "huis"},
        {"guiáis", "guiais"},      {"guié;guíe", "guie;guíe"}, {"rió;rió;", "rio;rio;"},
        {"dé", "dé"},              {"leí", "leí"},           {"oí", "oí"},
        {"ahí", "ahí"},            {"cayó", "cayó"},         {"frío", "frío"},
        {"hayáis", "hayáis"},      {"yó", "yó"},             {"", ""},
        {";", ";"},                {"cantó/rió", "cantó/rió"},
    };
    for (const auto& c : cases) {
        std::string item = c.item;
        Conj_Esp::DropMonosyllableAccents(item);
        EXPECT_EQ(item, c.expected) << c.item;
    }
}

TEST(SpanishVoseo, FormsAndImperatives) {
    EXPECT_EQ(Conj_Esp::VoseoForm("cantáis;cantéis", 1), "cantás;cantés");
    EXPECT_EQ(Conj_Esp::VoseoForm("coméis", 2), "comés");
    EXPECT_EQ(Conj_Esp::VoseoForm("vivís", 3), "vivís");
    EXPECT_EQ(Conj_Esp::VoseoForm("", 1), "");
    EXPECT_EQ(Conj_Esp::VoseoImperative("vivid", 3), "viví");
    EXPECT_EQ(Conj_Esp::VoseoImperative("cantad;cantá", 1), "cantá;cantá");
    EXPECT_EQ(Conj_Esp::VoseoImperative("comed", 2), "comé");
    EXPECT_EQ(Conj_Esp::VoseoImperative("comed", 0), "comed");
}

TEST(SpanishEndings, TypeAccentAndStripping) {
    EXPECT_EQ(Conj_Esp::TypeByEnding("cantar"), 1);
    EXPECT_EQ(Conj_Esp::TypeByEnding("comer"), 2);
    EXPECT_EQ(Conj_Esp::TypeByEnding("reír"), 3);
    EXPECT_EQ(Conj_Esp::AccentedEnding("reír"), 1);
    EXPECT_EQ(Conj_Esp::AccentedEnding("vivir"), 0);
    for (const char* odd : {"", "a", "se", "xyz", "canta"}) {
        EXPECT_EQ(Conj_Esp::TypeByEnding(odd), 0) << odd;
        EXPECT_EQ(Conj_Esp::AccentedEnding(odd), 0) << odd;
    }
    EXPECT_EQ(Conj_Esp::InfinitiveEnding(3, true), "ír");
    EXPECT_EQ(Conj_Esp::InfinitiveEnding(2, false), "er");
    EXPECT_EQ(Conj_Esp::InfinitiveEnding(0, false), "");
    EXPECT_EQ(Conj_Esp::StripAccents("áéíóúüñÁ"), "aeiouuñÁ");
}

TEST(SpanishData, ClassTable) {
    int defined = 0;
    for (int c = 1; c <= 106; ++c)
        if (!C_esp::RuleOfClass(static_cast<int16_t>(c)).empty()) ++defined;
    EXPECT_EQ(defined, 100);
    for (int c : {0, 5, 6, 7, 8, 48, 103, 107, 255, -1, 32767})
        EXPECT_EQ(C_esp::RuleOfClass(static_cast<int16_t>(c)), "") << c;
    EXPECT_EQ(C_esp::RuleOfClass(1), "1c7/1e6/2b{s>fui}/2c3/5b4");
    EXPECT_EQ(C_esp::RuleOfClass(22), "1d4/1b1/3b0/2b{dec>dije}/4a{dec>dicho}/5b3");
    EXPECT_EQ(C_esp::RuleOfClass(60), "1d2/2b{fac>fice}/3b0/a21/4a{fac>fecho}/5b2/5c0");
    EXPECT_EQ(C_esp::RuleOfClass(95), "1a7/4a{ol>üelto}");
    EXPECT_EQ(C_esp::RuleOfClass(106), "F1090");
    EXPECT_EQ(Conj_Esp::ClassRule(300), "");
}

TEST(SpanishData, EndingListAndPronouns) {
    ASSERT_EQ(Suf::EndingsEsp.size(), 102u);
    EXPECT_EQ(Conj_Esp::Ending(1), "o");
    EXPECT_EQ(Conj_Esp::Ending(17), "ís");
    EXPECT_EQ(Conj_Esp::Ending(58), "ímos");
    EXPECT_EQ(Conj_Esp::Ending(61), "");
    EXPECT_EQ(Conj_Esp::Ending(82), "remos");
    EXPECT_EQ(Conj_Esp::Ending(0), "");
    EXPECT_EQ(Conj_Esp::Ending(103), "");
    EXPECT_EQ(Conj_Esp::Pronoun(0, 3), "él");
    EXPECT_EQ(Conj_Esp::Pronoun(1, 3), "se");
    EXPECT_EQ(Conj_Esp::Pronoun(1, 7), "");
    EXPECT_EQ(Suf::Endings_esp(0), "o,as,a,amos,");
    EXPECT_EQ(Suf::Endings_esp(25), "os,se,"); // entries 101 and 102
    EXPECT_EQ(Suf::Endings_esp(26), "");
    const TLanguageModule& m = Languages::Module(1);
    ASSERT_EQ(m.Endings.size(), 102u);
    EXPECT_EQ(m.Endings[90], "yo");
    EXPECT_EQ(m.ClassRules(3), "1d1/2b{hab>hube}/3a0/1e5/5b1");
    EXPECT_NE(m[Role::PreteriteStemTenses], nullptr);
    EXPECT_EQ(m[Role::Preterite], nullptr);
}

} // namespace
