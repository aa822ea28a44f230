// Turkish module without the lexicon: the ending list's layout, the helpers, the class guess
// and the tense engine on prepared records, in the engine's spelling (I ı, G ğ, S ş).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/engine_state.h"
#include "core/languages.h"
#include "core/text_rules.h"
#include "languages/finnic_celtic_turkish/tur.h"

namespace {

TVerbRecord Record(const std::string& stem, int verbClass, bool front,
                   const std::string& rules = "") {
    TVerbRecord rec;
    rec.Language = 31;
    rec.Stem = stem;
    rec.VerbClass = static_cast<uint8_t>(verbClass);
    rec.LanguageFlag = front ? 1 : 0;
    rec.VerbRules = rules;
    return rec;
}

std::string Engine(const TVerbRecord& rec, int tense) {
    std::string forms = "left over";
    Taiv_tur::TenseEngine(rec, (tense - 31) / 4 + 1, (tense - 31) % 4 + 1, tense, forms);
    return forms;
}

TEST(TurkishData, EndingListLayout) {
    // 219 chunks of four entries; the pronouns twice; block t at (t - 1) * 6 + 1.
    EXPECT_EQ(Suf::Endings_tur(0), ",,,,");
    EXPECT_EQ(Suf::Endings_tur(1), ",,ben,sen,");
    EXPECT_EQ(Suf::Endings_tur(4), "siz,onlar,,,");
    EXPECT_EQ(Suf::Endings_tur(-1), "");
    EXPECT_EQ(Suf::Endings_tur(219), "");
    EXPECT_EQ(Suf::Endings_tur(45), "{v-}2r4m,2rs4n,2r,2r4z,");
    EXPECT_NE(Suf::Endings_tur(218), "");
    EXPECT_EQ(Taiv_tur::Ending(181), "{v-}2r4m");
    EXPECT_EQ(Taiv_tur::Ending(7 * 6 + 0), "");
    for (int n = 19; n <= 180; ++n) EXPECT_EQ(Taiv_tur::Ending(n), "") << n;
    EXPECT_EQ(Taiv_tur::Ending(0), "");
    EXPECT_EQ(Taiv_tur::Ending(877), "");
    // Every block of the served ids is there, the imperative's first persons apart.
    for (int t = 31; t <= 146; ++t) {
        if (t >= 51 && t <= 54) continue;
        for (int p = 1; p <= 6; ++p) EXPECT_NE(Taiv_tur::Ending((t - 1) * 6 + p), "") << t << " " << p;
    }
}

TEST(TurkishData, ClassTable) {
    for (int c : {0, 3, 4, 5, 6, 7, 8, 9, 14, 19, 24, 29, 34, 255, -1})
        EXPECT_EQ(C_tur::RuleOfClass(static_cast<int16_t>(c)), "") << c;
    EXPECT_EQ(C_tur::RuleOfClass(1), "0a{v:t>*d}/0v{>eei}");
    EXPECT_EQ(C_tur::RuleOfClass(2), "0a{v:t>*d}/0v{>eei}");
    const struct {
        int Class;
        const char* Vowels;
    } vowels[] = {{10, "aaI"}, {11, "aII"}, {12, "aoo"}, {13, "auu"}, {15, "eei"}, {16, "eii"},
                  {17, "eöö"}, {18, "eüü"}, {20, "aaI"}, {21, "aII"}, {22, "aoo"}, {23, "auu"},
                  {25, "eei"}, {26, "eii"}, {27, "eöö"}, {28, "eüü"}, {30, "aau"}, {31, "eeü"},
                  {32, "aau"}, {33, "eeü"}};
    for (const auto& v : vowels) {
        const std::string_view rules = C_tur::RuleOfClass(static_cast<int16_t>(v.Class));
        EXPECT_EQ(rules.front(), '"') << v.Class;
        std::string from, to;
        ASSERT_TRUE(TextRules::TryRuleCodeReplacement("0v", rules, from, to)) << v.Class;
        EXPECT_EQ(to, v.Vowels) << v.Class;
    }
}

TEST(TurkishHelpers, LastVowels) {
    EXPECT_EQ(Taiv_tur::LastVowels("gel"), "e ");
    EXPECT_EQ(Taiv_tur::LastVowels("çalIS"), "Ia");
    EXPECT_EQ(Taiv_tur::LastVowels("söyle"), "eö");
    EXPECT_EQ(Taiv_tur::LastVowels("krr"), "");
    EXPECT_EQ(Taiv_tur::LastVowels(""), "");
}

TEST(TurkishHelpers, ExpandAlternatives) {
    const struct {
        const char* In;
        const char* Out;
    } cases[] = {
        {"geliyor(muSlar;-larmIS)", "geliyormuSlar;geliyorlarmIS"},
        // The question particle after the group goes with both alternatives.
        {"geliyor(muSlar;-larmIS) mI?", "geliyormuSlar mI?;geliyorlarmIS mI?"},
        {"gelmeli(dir)", "gelmeli(dir)"},
        {"ab;-c(d)", "ab;-c(d)"},
        {"a)b(;-c", "a)b(;-c"},
        {"(;-)", ";"},
        {"", ""},
        {"(", "("},
    };
    for (const auto& c : cases) EXPECT_EQ(Taiv_tur::ExpandAlternatives(c.In), c.Out) << c.In;
}

TEST(TurkishHelpers, ClassByEnding) {
    const struct {
        const char* Verb;
        int Class;
    } cases[] = {
        {"gelmek", 16}, {"gitmek", 15}, {"aramak", 20}, {"bakmak", 10}, {"kazImak", 21},
        {"okumak", 23}, {"beklemek", 25}, {"eskimek", 26}, {"yürümek", 28}, {"çalISmak", 11},
        {"kIrmak", 10}, {"bilmek", 16}, {"içmek", 15}, {"görmek", 18}, {"dönmek", 31},
        {"gülmek", 31}, {"düSünmek", 18}, {"bulmak", 13}, {"konuSmak", 13}, {"olmak", 13},
        {"koSmak", 30}, {"kesmek", 15}, {"öGrenmek", 16},
        // One-vowel u-stems with a wide aorist keep u after the stem (tutuyor, not tutıyor).
        {"tutmak", 30}, {"kusmak", 30},
        // Vowel stems after a rounded vowel: oynuyor, söylüyor.
        {"oynamak", 32}, {"söylemek", 33},
        // More than one vowel: the high aorist (sıkılır, kaybolur, öğütür).
        {"sIkIlmak", 11}, {"kaybolmak", 13}, {"öGütmek", 18},
        {"tarif etmek", 2},
        {"krrmak", 0}, {"amak", 0}, {"mak", 0},
    };
    for (const auto& c : cases) {
        TVerbRecord rec;
        rec.Stem = c.Verb;
        EXPECT_EQ(Taiv_tur::ClassByEnding(rec), c.Class) << c.Verb;
    }
}

// The printed examples, engine text with its marks.
TEST(TurkishEngine, WorkedExamples) {
    const struct {
        const char* Stem;
        int Class;
        bool Front;
        int Tense;
        const char* Forms;
    } cases[] = {
        {"gel", 16, true, 31, "gelirim/gelirsin/gelir/geliriz/gelirsiniz/gelirler/"},
        {"gel", 16, true, 35, "geliyorum/geliyorsun/geliyor/geliyoruz/geliyorsunuz/geliyorlar/"},
        {"gel", 16, true, 39, "geldim/geldin/geldi/geldik/geldiniz/geldiler/"},
        {"git", 1, true, 35,
         "gi*diyorum/gi*diyorsun/gi*diyor/gi*diyoruz/gi*diyorsunuz/gi*diyorlar/"},
        {"git", 1, true, 39, "git+tim/git+tin/git+ti/git+tik/git+tiniz/git+tiler/"},
        {"bak", 10, false, 39, "bak+tIm/bak+tIn/bak+tI/bak+tIk/bak+tInIz/bak+tIlar/"},
        {"ara", 20, false, 35, "ar+Iyorum/ar+Iyorsun/ar+Iyor/ar+Iyoruz/ar+Iyorsunuz/ar+Iyorlar/"},
        {"ara", 20, false, 39, "aradIm/aradIn/aradI/aradIk/aradInIz/aradIlar/"},
        {"ara", 20, false, 43,
         "aray+acaGIm/aray+acaksIn/aray+acak/aray+acaGIz/aray+acaksInIz/aray+acaklar/"},
        {"gel", 16, true, 33, "gelmem/gelmezsin/gelmez/gelmeyiz/gelmezsiniz/gelmezler/"},
        {"gel", 16, true, 34,
         "gelmez miyim?/gelmez misin?/gelmez mi?/gelmez miyiz?/gelmez misiniz?/gelmezler mi?/"},
        // The imperative: no first persons, and only the third persons in the questions.
        {"gel", 16, true, 51, "/gel/gelsin//gelin(iz)/gelsinler/"},
        {"gel", 16, true, 52, "//gelsin mi?///gelsinler mi?/"},
        {"gel", 16, true, 127,
         "gelmem gerek/gelmen gerek/gelmesi gerek/gelmemiz gerek/gelmeniz gerek/gelmeleri gerek/"},
        // Served although the tense tree does not list the row.
        {"gel", 16, true, 55, "gelmiSim/gelmiSsin/gelmiS/gelmiSiz/gelmiSsiniz/gelmiSler/"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Engine(Record(c.Stem, c.Class, c.Front), c.Tense), c.Forms)
            << c.Stem << " " << c.Tense;
}

TEST(TurkishEngine, ThirdPluralAlternatives) {
    const TVerbRecord gel = Record("gel", 16, true);
    // The second alternative of 67 is geliyorlarmış: after -lar the vowel is back.
    EXPECT_EQ(TextRules::NthField(Engine(gel, 67), 6), "geliyormuSlar;geliyorlarmIS");
    EXPECT_EQ(TextRules::NthField(Engine(gel, 68), 6), "geliyormuSlar mI?;geliyorlarmIS mI?");
    EXPECT_EQ(TextRules::NthField(Engine(gel, 70), 6),
              "gelmiyormuSlar mI?;gelmiyorlarmIS mI?");
    EXPECT_EQ(TextRules::NthField(Engine(gel, 68), 1), "geliyormuS muyum?");
    EXPECT_EQ(TextRules::NthField(Engine(Record("tut", 30, false), 95), 6),
              "tutmuSmuSlar;tutmuSlarmIS");
    EXPECT_EQ(TextRules::NthField(Engine(gel, 75), 6), "gelirmiSler;gelirlermiS");
}

TEST(TurkishEngine, HarmonyOfTheAorist) {
    // Wide aorist of a rounded stem: the person endings follow the aorist vowel.
    EXPECT_EQ(Engine(Record("tut", 30, false), 31),
              "tutarIm/tutarsIn/tutar/tutarIz/tutarsInIz/tutarlar/");
    EXPECT_EQ(Engine(Record("dön", 31, true), 32),
              "döner miyim?/döner misin?/döner mi?/döner miyiz?/döner misiniz?/dönerler mi?/");
    EXPECT_EQ(Engine(Record("bul", 13, false), 31),
              "bulurum/bulursun/bulur/buluruz/bulursunuz/bulurlar/");
    EXPECT_EQ(TextRules::NthField(Engine(Record("tut", 30, false), 75), 1), "tutarmISIm");
}

TEST(TurkishEngine, VowelStemsAfterRoundedVowels) {
    const TVerbRecord oyna = Record("oyna", 32, false);
    EXPECT_EQ(TextRules::NthField(Engine(oyna, 35), 1), "oyn+uyorum");
    EXPECT_EQ(TextRules::NthField(Engine(oyna, 37), 1), "oynamIyorum");
    EXPECT_EQ(TextRules::NthField(Engine(oyna, 39), 1), "oynadIm");
    EXPECT_EQ(TextRules::NthField(Engine(oyna, 31), 1), "oyn+arIm");
    EXPECT_EQ(TextRules::NthField(Engine(oyna, 55), 1), "oynamISIm");
    const TVerbRecord soyle = Record("söyle", 33, true);
    EXPECT_EQ(TextRules::NthField(Engine(soyle, 35), 3), "söyl+üyor");
    EXPECT_EQ(TextRules::NthField(Engine(soyle, 39), 3), "söyledi");
    EXPECT_EQ(TextRules::NthField(Engine(soyle, 51), 3), "söylesin");
}

TEST(TurkishEngine, ImperativeSecondPlural) {
    // The second plural takes the buffer letter and the t/d change by itself.
    EXPECT_EQ(Engine(Record("git", 1, true), 51), "/git/gitsin//gi*din(iz)/gitsinler/");
    EXPECT_EQ(Engine(Record("ara", 20, false), 51), "/ara/arasIn//aray+In(Iz)/arasInlar/");
    EXPECT_EQ(Engine(Record("gör", 18, true), 52), "//görsün mü?///görsünler mi?/");
}

TEST(TurkishEngine, ImperativeAfterAnotherTense) {
    // Nothing of the previous request's first person reaches the imperative's stem.
    const TVerbRecord git = Record("git", 1, true);
    Engine(git, 35);
    EXPECT_EQ(TextRules::NthField(Engine(git, 51), 2), "git");
    Engine(git, 43);
    EXPECT_EQ(Engine(git, 53), "/gitme(yin)/gitmesin//gitmeyin(iz)/gitmesinler/");
}

TEST(TurkishEngine, OwnRulesOverTheClass) {
    // tatmak: back harmony from its class, t/d from its own rules. yemek narrows before any
    // vowel; demek before e only (diyecek, diyeyim, but deyin).
    const TVerbRecord tat = Record("tat", 10, false, "0a{v:t>*d}");
    const TVerbRecord ye = Record("ye", 25, true, "0a{v:e>*i}");
    const TVerbRecord de = Record("de", 25, true, "0a{e:e>*i}");
    const struct {
        const TVerbRecord& rec;
        int tense, person;
        const char* form;
    } cases[] = {
        {tat, 35, 1, "ta*dIyorum"},  {tat, 39, 1, "tat+tIm"},    {ye, 43, 1, "y*iy+eceGim"},
        {ye, 35, 1, "y+iyorum"},     {ye, 45, 1, "yemeyeceGim"}, {ye, 31, 1, "y+erim"},
        {ye, 51, 5, "y*iy+in(iz)"},  {de, 43, 1, "d*iy+eceGim"}, {de, 63, 4, "d*iy+elim"},
        {de, 51, 5, "dey+in(iz)"},   {de, 35, 1, "d+iyorum"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TextRules::NthField(Engine(c.rec, c.tense), c.person), c.form)
            << c.rec.Stem << " " << c.tense << "/" << c.person;
    // A row code of the class changes the stem for every id of its row.
    EXPECT_EQ(TextRules::NthField(Engine(Record("gel", 16, true, "3a{l>r}"), 39), 1), "gerdim");
    // Alternatives that a stem code brings are spelled out like those of an ending.
    EXPECT_EQ(Engine(Record("gel", 16, true, "3a{l>(l;-r)}"), 39),
              "geldim;gerdim/geldin;gerdin/geldi;gerdi/geldik;gerdik/geldiniz;gerdiniz/"
              "geldiler;gerdiler/");
}

TEST(TurkishEngine, EndingsResolvedOncePerContext) {
    // Verbs of one stem context share the resolved endings of a tense: another verb of that
    // context, one of another context, and a list plugged in after them each get their own.
    EXPECT_EQ(Engine(Record("gel", 16, true), 39), "geldim/geldin/geldi/geldik/geldiniz/geldiler/");
    EXPECT_EQ(Engine(Record("ver", 16, true), 39), "verdim/verdin/verdi/verdik/verdiniz/verdiler/");
    EXPECT_EQ(Engine(Record("git", 1, true), 39), "git+tim/git+tin/git+ti/git+tik/git+tiniz/git+tiler/");
    std::vector<std::string_view> plugged(Suf::EndingsTur.begin(), Suf::EndingsTur.end());
    plugged[(39 - 1) * 6] = "{d}2x";
    struct TRestore {
        ~TRestore() { Languages::MutableModule(31).Endings = Suf::EndingsTur; }
    } restore;
    Languages::MutableModule(31).Endings = plugged;
    EXPECT_EQ(TextRules::NthField(Engine(Record("gel", 16, true), 39), 1), "geldix");
}

TEST(TurkishEngine, UnservedAndOddRequests) {
    const TVerbRecord gel = Record("gel", 16, true);
    for (int tense : {-1, 0, 20, 30, 147, 200, 244, 245, 1000})
        EXPECT_EQ(Engine(gel, tense), "") << tense;
    // A row that does not belong to the tense id, or out of range.
    for (int row : {-5, 0, 2, 30, 1000}) {
        std::string forms = "x";
        Taiv_tur::TenseEngine(gel, row, 1, 31, forms);
        EXPECT_EQ(forms, "") << row;
    }
    EXPECT_EQ(Engine(Record("gel", 0, true), 35), "");
    // A class without harmony vowels drops its digits; a stem of one letter or none is safe.
    EXPECT_EQ(Engine(Record("gel", 3, true), 35), "gelyorum/gelyorsun/gelyor/gelyoruz/gelyorsunuz/gelyorlar/");
    EXPECT_EQ(TextRules::NthField(Engine(Record("a", 20, false), 35), 1), "+Iyorum");
    EXPECT_EQ(TextRules::NthField(Engine(Record("", 16, true), 39), 1), "dim");
    const std::string longStem(40, 'k');
    for (int tense = 31; tense <= 146; ++tense) {
        const std::string forms = Engine(Record(longStem, 10, false), tense);
        EXPECT_EQ(TextRules::CountFields(forms), 6) << tense;
    }
}

TEST(TurkishPreparation, Records) {
    TVerbRecord rec;
    rec.Language = 31;
    Taiv_tur::PrepareVerb(31, "öGretmek", rec);
    EXPECT_EQ(rec.Stem, "öGret");
    EXPECT_EQ(rec.VerbClass, 16);
    EXPECT_EQ(rec.LanguageFlag, 1);
    EXPECT_EQ(rec.ConjugationType, 0);
    EXPECT_EQ(rec.Reflexive, 0);
    Taiv_tur::PrepareVerb(31, "yazmak", rec);
    EXPECT_EQ(rec.Stem, "yaz");
    EXPECT_EQ(rec.LanguageFlag, 0);
    std::string forms;
    Taiv_tur::Infinitive(rec, forms);
    EXPECT_EQ(forms, "yazmak/");
    // "armak", "anmak", "almak" before the guess.
    Taiv_tur::PrepareVerb(31, "zarmak", rec);
    EXPECT_EQ(rec.VerbClass, 11);
    for (const char* verb : {"", "mak", "gel", "gelmak ", " gelmek", "gel  mek", "GELMEK",
                             "gel/mek", "ge(l;-)mek", "g{d}lmek", "12mek", "xqwmak",
                             "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaamak"}) {
        Taiv_tur::PrepareVerb(31, verb, rec);
        EXPECT_EQ(rec.VerbClass, 0) << '"' << verb << '"';
        Taiv_tur::Infinitive(rec, forms);
        EXPECT_EQ(forms, "") << verb;
    }
}

} // namespace
