// Turkish through the bundled lexicon and Taivuta::Inflect: real forms of every row of the
// tense tree for verbs of each harmony class, the irregular aorists and the t/d verbs, every
// offered tense of every lexicon verb, and wide output.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "tests/unit/bundled_lexicon.h"
#include "core/lexicon.h"
#include "core/options.h"
#include "core/taivuta.h"
#include "core/tense_names.h"
#include "core/text_rules.h"
#include "core/wide_output.h"

namespace {

class TurkishInflect : public BundledLexiconTest {};

std::string Inflect(const std::string& verb, int tense) {
    return Taivuta::Inflect(31, static_cast<uint16_t>(tense), verb, 0);
}

// The ids of the Turkish tense tree, plus the two rows it does not list but the engine serves.
std::set<int> OfferedTenses() {
    std::set<int> ids;
    const std::string_view tree = TTenseNames::TreeOfLanguage(31);
    int n = -1;
    bool inList = false;
    for (char c : tree) {
        if (c == '(') inList = true, n = -1;
        else if (inList && c >= '0' && c <= '9') n = (n < 0 ? 0 : n * 10) + (c - '0');
        else if (inList && (c == '|' || c == ')')) {
            if (n >= 0) ids.insert(n);
            n = -1;
            if (c == ')') inList = false;
        }
    }
    for (int t = 55; t <= 58; ++t) ids.insert(t);
    for (int t = 127; t <= 130; ++t) ids.insert(t);
    return ids;
}

struct Real {
    const char* Verb;
    int Tense;
    int Person;
    const char* Expected;
};

// Engine spelling with its marks: "*" the t/d or yi-/di- change, "+" a buffer letter or t.
constexpr Real kReal[] = {
    // Row 1, aorist: the irregular high aorists of one-vowel stems, and the wide ones.
    {"almak", 31, 1, "alIrIm"}, {"bilmek", 31, 3, "bilir"}, {"bulmak", 31, 4, "buluruz"},
    {"durmak", 31, 6, "dururlar"}, {"gelmek", 31, 2, "gelirsin"}, {"görmek", 31, 5, "görürsünüz"},
    {"kalmak", 31, 1, "kalIrIm"}, {"olmak", 31, 3, "olur"}, {"ölmek", 31, 6, "ölürler"},
    {"sanmak", 31, 1, "sanIrIm"}, {"vermek", 31, 4, "veririz"}, {"varmak", 31, 2, "varIrsIn"},
    {"vurmak", 31, 3, "vurur"}, {"yapmak", 31, 1, "yaparIm"}, {"tutmak", 31, 5, "tutarsInIz"},
    {"dönmek", 31, 4, "döneriz"}, {"gitmek", 31, 1, "gi*derim"}, {"aramak", 31, 3, "ar+ar"},
    {"okumak", 31, 1, "ok+urum"}, {"çalISmak", 31, 3, "çalISIr"}, {"düSünmek", 31, 1, "düSünürüm"},
    {"tutmak", 32, 1, "tutar mIyIm?"}, {"görmek", 32, 3, "görür mü?"},
    {"gelmek", 33, 4, "gelmeyiz"}, {"yapmak", 34, 2, "yapmaz mIsIn?"},
    // Row 2, present continuous.
    {"yapmak", 35, 1, "yapIyorum"}, {"tutmak", 35, 3, "tutuyor"}, {"görmek", 35, 1, "görüyorum"},
    {"gitmek", 35, 6, "gi*diyorlar"}, {"etmek", 35, 1, "e*diyorum"}, {"tatmak", 35, 3, "ta*dIyor"},
    {"gütmek", 35, 1, "gü*düyorum"}, {"yemek", 35, 1, "y+iyorum"}, {"demek", 35, 3, "d+iyor"},
    {"oynamak", 35, 1, "oyn+uyorum"}, {"söylemek", 35, 3, "söyl+üyor"}, {"beklemek", 35, 1, "bekl+iyorum"},
    {"yürümek", 35, 1, "yür+üyorum"}, {"gelmek", 36, 2, "geliyor musun?"},
    {"oynamak", 37, 1, "oynamIyorum"}, {"görmek", 38, 6, "görmüyorlar mI?"},
    // Row 3, past: "d" or "+t" by the stem's last letter.
    {"gitmek", 39, 1, "git+tim"}, {"bakmak", 39, 1, "bak+tIm"}, {"gelmek", 39, 1, "geldim"},
    {"aramak", 39, 1, "aradIm"}, {"çalISmak", 39, 3, "çalIS+tI"}, {"görmek", 39, 6, "gördüler"},
    {"okumak", 40, 1, "okudum mu?"}, {"tutmak", 41, 2, "tutmadIn"}, {"gelmek", 42, 6, "gelmediler mi?"},
    // Row 4, future.
    {"gelmek", 43, 1, "geleceGim"}, {"aramak", 43, 1, "aray+acaGIm"}, {"yemek", 43, 1, "y*iy+eceGim"},
    {"gitmek", 43, 3, "gi*decek"}, {"okumak", 44, 2, "okuy+acak mIsIn?"},
    {"görmek", 45, 1, "görmeyeceGim"}, {"yapmak", 46, 6, "yapmayacaklar mI?"},
    // Row 5, conditional.
    {"gelmek", 47, 1, "gelsem"}, {"yapmak", 47, 5, "yapsanIz"}, {"okumak", 48, 3, "okusa mI?"},
    {"görmek", 49, 4, "görmesek"},
    // Row 6, imperative.
    {"gelmek", 51, 2, "gel"}, {"gelmek", 51, 3, "gelsin"}, {"okumak", 51, 5, "okuy+un(uz)"},
    {"gitmek", 51, 5, "gi*din(iz)"}, {"yemek", 51, 5, "y*iy+in(iz)"}, {"demek", 51, 5, "dey+in(iz)"},
    {"demek", 51, 2, "de"}, {"demek", 43, 6, "d*iy+ecekler"}, {"görmek", 52, 3, "görsün mü?"},
    {"yapmak", 53, 3, "yapmasIn"}, {"görmek", 54, 6, "görmesinler mi?"},
    // Row 7, evidential past (not in the tree, served).
    {"gelmek", 55, 1, "gelmiSim"}, {"tutmak", 55, 3, "tutmuS"}, {"görmek", 56, 2, "görmüS müsün?"},
    // Row 8, necessitative.
    {"gelmek", 59, 1, "gelmeliyim"}, {"yapmak", 59, 3, "yapmalI(dIr)"}, {"görmek", 61, 1, "görmemeliyim"},
    // Row 9, optative.
    {"gelmek", 63, 1, "geleyim"}, {"aramak", 63, 4, "aray+alIm"}, {"demek", 63, 1, "d*iy+eyim"},
    {"yapmak", 65, 1, "yapmayayIm"},
    // Row 10, progressive dubitative.
    {"gelmek", 67, 6, "geliyormuSlar;geliyorlarmIS"}, {"yapmak", 67, 1, "yapIyormuSum"},
    {"görmek", 69, 3, "görmüyormuS"},
    // Row 11, conditional of the present continuous.
    {"gelmek", 71, 1, "geliyorsam"}, {"görmek", 73, 5, "görmüyorsanIz"},
    // Row 12, evidential aorist.
    {"gelmek", 75, 1, "gelirmiSim"}, {"tutmak", 75, 1, "tutarmISIm"}, {"almak", 77, 3, "almazmIS"},
    // Row 13, conditional of the aorist.
    {"gelmek", 79, 1, "gelirsem"}, {"yapmak", 79, 6, "yaparsalar;yaparlarsa"}, {"görmek", 81, 1, "görmezsem"},
    // Row 14, past continuous.
    {"gelmek", 83, 1, "geliyordum"}, {"yapmak", 84, 1, "yapIyor muydum?"}, {"görmek", 85, 3, "görmüyordu"},
    // Row 15, conditional of the past.
    {"gelmek", 87, 1, "geldiysem"}, {"gitmek", 87, 1, "git+tiysem"}, {"yapmak", 89, 3, "yapmadIysa"},
    // Row 16, pluperfect.
    {"gelmek", 91, 1, "gelmiStim"}, {"görmek", 91, 5, "görmüStünüz"}, {"yapmak", 93, 1, "yapmamIStIm"},
    {"okumak", 92, 3, "okumuS muydu?"},
    // Row 17, doubled evidential.
    {"gelmek", 95, 1, "gelmiSmiSim"}, {"tutmak", 95, 6, "tutmuSmuSlar;tutmuSlarmIS"},
    // Row 18, conditional of the evidential.
    {"gelmek", 99, 1, "gelmiSsem"}, {"tutmak", 99, 3, "tutmuSsa"},
    // Row 19, future perfect.
    {"gelmek", 103, 1, "gelmiS olacaGIm"}, {"görmek", 103, 6, "görmüS olacaklar"},
    {"yapmak", 105, 1, "yapmamIS olacaGIm"},
    // Row 20, future in the past.
    {"gelmek", 107, 1, "gelecektim"}, {"aramak", 107, 3, "aray+acaktI"}, {"yapmak", 108, 1, "yapacak mIydIm?"},
    // Row 21, evidential future.
    {"gelmek", 111, 1, "gelecekmiSim"}, {"okumak", 111, 3, "okuy+acakmIS"},
    // Row 22, conditional of the future.
    {"gelmek", 115, 1, "geleceksem"}, {"yapmak", 117, 1, "yapmayacaksam"},
    // Row 23, past of the necessitative.
    {"gelmek", 119, 2, "gelmeliydin"}, {"yapmak", 119, 1, "yapmalIydIm"},
    // Row 24, evidential of the necessitative.
    {"gelmek", 123, 1, "gelmeliymiSim"}, {"yapmak", 125, 3, "yapmamalIymIS"},
    // Row 25, necessity with gerek (not in the tree, served).
    {"gelmek", 127, 3, "gelmesi gerek"}, {"yapmak", 127, 6, "yapmalarI gerek"},
    // Row 26, past of the conditional.
    {"gelmek", 131, 1, "gelseydim"}, {"yapmak", 131, 1, "yapsaydIm"}, {"görmek", 133, 3, "görmeseydi"},
    // Row 27, evidential of the conditional.
    {"gelmek", 135, 1, "gelseymiSim"}, {"yapmak", 135, 3, "yapsaymIS"},
    // Row 28, past of the optative.
    {"gelmek", 139, 1, "geleydim"}, {"aramak", 139, 1, "aray+aydIm"},
    // Row 29, evidential of the optative.
    {"gelmek", 143, 1, "geleymiSim"}, {"yapmak", 145, 3, "yapmayaymIS"},
    // Compounds with etmek alternate like etmek.
    {"devam etmek", 35, 1, "devam e*diyorum"}, {"yardIm etmek", 39, 3, "yardIm et+ti"},
    {"kaybetmek", 43, 1, "kaybe*deceGim"}, {"karar vermek", 31, 1, "karar veririm"},
};

TEST_F(TurkishInflect, RealForms) {
    for (const Real& r : kReal)
        EXPECT_EQ(TextRules::NthField(Inflect(r.Verb, r.Tense), r.Person), r.Expected)
            << r.Verb << " " << r.Tense << " " << r.Person;
}

TEST_F(TurkishInflect, WideOutput) {
    const struct {
        const char* Verb;
        int Tense;
        const char16_t* Wide;
    } cases[] = {
        {"çalISmak", 35, u"çalışıyorum/çalışıyorsun/çalışıyor/çalışıyoruz/çalışıyorsunuz/çalışıyorlar/"},
        {"gelmek", 43, u"geleceğim/geleceksin/gelecek/geleceğiz/geleceksiniz/gelecekler/"},
        {"bakmak", 39, u"bak+tım/bak+tın/bak+tı/bak+tık/bak+tınız/bak+tılar/"},
        {"gelmek", 67, u"geliyormuşum/geliyormuşsun/geliyormuş/geliyormuşuz/geliyormuşsunuz/"
                       u"geliyormuşlar;geliyorlarmış/"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WideOutput::ToWideForLanguage(31, Inflect(c.Verb, c.Tense)), c.Wide) << c.Verb;
}

TEST_F(TurkishInflect, NominalFormsAndPronouns) {
    EXPECT_EQ(Inflect("gelmek", 20), "gelmek/");
    EXPECT_EQ(Inflect("yapmak", 30), "yapmak/");
    EXPECT_EQ(Taivuta::Inflect(31, 35, "gelmek", 1), "ben/sen/o/biz/siz/onlar/");
}

TEST_F(TurkishInflect, LexiconVerbs) {
    const std::set<int> offered = OfferedTenses();
    ASSERT_EQ(offered.size(), 117u); // 20 and the 116 engine ids
    const int count = VerbLexicon::VerbCount(31);
    ASSERT_GE(count, 200);
    for (int i = 1; i <= count; ++i) {
        const std::string verb = VerbLexicon::VerbAt(31, i);
        const int cls = VerbLexicon::VerbClassAt(31, i);
        ASSERT_NE(VerbLexicon::ClassRules(31, cls), "") << verb;
        TVerbRecord rec;
        rec.Language = 31;
        ASSERT_NE(Taivuta::PrepareVerb(verb, rec), 0) << verb;
        const std::string stem = rec.Stem;
        for (int tense = 0; tense <= 250; ++tense) {
            const std::string forms = Inflect(verb, tense);
            if (!offered.contains(tense) && tense != 30) {
                EXPECT_EQ(forms, "") << verb << " " << tense;
                continue;
            }
            if (tense == 20 || tense == 30) {
                EXPECT_EQ(forms, verb + "/") << tense;
                continue;
            }
            ASSERT_EQ(TextRules::CountFields(forms), 6) << verb << " " << tense;
            EXPECT_EQ(forms.find_first_of("{}1234"), std::string::npos) << verb << " " << tense << forms;
            for (int p = 1; p <= 6; ++p) {
                const bool cleared = tense >= 51 && tense <= 54 &&
                                     (p == 1 || p == 4 || (tense % 2 == 0 && (p == 2 || p == 5)));
                const std::string item = TextRules::StripFormMarks(TextRules::NthField(forms, p));
                if (cleared) {
                    EXPECT_EQ(item, "") << verb << " " << tense << " " << p;
                } else if (!(tense == 51 && p == 2)) { // the bare stem is the imperative
                    EXPECT_GT(item.size(), stem.size()) << verb << " " << tense << " " << p;
                }
            }
        }
    }
}

TEST_F(TurkishInflect, OddInputGivesNothing) {
    for (const char* verb : {"", "a", "ak", "mak", "mek", "gel", "gelme", " ", "  gelmek", "gelmek ",
                             "gel\tmek", "GELMEK", "gel;mek", "ge/lmek", "ge(l;-)mek", "g{v-}mek",
                             "1mak", "\x80\xFFmak", "krtmak"}) {
        for (int tense : {0, 20, 30, 31, 35, 39, 51, 52, 67, 146, 147, 244})
            EXPECT_EQ(Inflect(verb, tense), "") << '"' << verb << "\" " << tense;
    }
}

} // namespace
