// German generators on hand-made records: the worked examples, the ending list and class
// table, and the cases where a prefix, a short stem or odd input could go wrong.
#include <gtest/gtest.h>

#include <string>

#include "core/engine_state.h"
#include "core/languages.h"
#include "core/options.h"
#include "core/text_rules.h"
#include "languages/germanic/ger.h"

namespace {

using Generator = void (*)(TVerbRecord, std::string&);

TVerbRecord Rec(std::string stem, int verbClass, std::string rules = "", int reflexive = 0) {
    TVerbRecord r;
    r.Stem = std::move(stem);
    r.VerbClass = static_cast<uint8_t>(verbClass);
    r.ConjugationType = 1;
    r.Reflexive = static_cast<uint8_t>(reflexive);
    r.Language = 22;
    r.VerbRules = std::move(rules);
    return r;
}

std::string Gen(Generator g, TVerbRecord r, int second = 0, int variant = 0) {
    r.SecondSeries = static_cast<uint8_t>(second);
    r.Variant = static_cast<uint8_t>(variant);
    std::string forms = "untouched";
    g(r, forms);
    return forms;
}

class GermanGenerators : public ::testing::Test {
protected:
    void SetUp() override {
        Options::ResetAll();
        Languages::ResetToBuiltIn();
    }
};

struct Case {
    const char* Name;
    Generator Gen;
    const char* Stem;
    int Class;
    const char* Rules;
    int Second;
    int Variant;
    const char* Expected;
};

TEST_F(GermanGenerators, WorkedExamples) {
    using namespace Taiv_ger;
    const Case cases[] = {
        {"machen present", Present, "mach", 4, "", 0, 0, "mache/machst/macht/machen/macht/machen/"},
        {"machen subjunctive", Present, "mach", 4, "", 1, 0, "mache/machest/mache/machen/machet/machen/"},
        {"aufmachen present", Present, "aufmach", 4, "/0c{>auf}", 0, 0,
         "mache auf/machst auf/macht auf/machen auf/macht auf/machen auf/"},
        {"haben past", Past, "hab", 1, "", 0, 0, "ha*tte/ha*ttest/ha*tte/ha*tten/ha*ttet/ha*tten/"},
        {"haben subjunctive II", Past, "hab", 1, "", 1, 0, "hä*tte/hä*ttest/hä*tte/hä*tten/hä*ttet/hä*tten/"},
        {"backen past", Past, "back", 6, "", 0, 0,
         "b*uk;backte/b*ukest;backtest/b*uk;backte/b*uken;backten/b*uket;backtet/b*uken;backten/"},
        {"machen participle", PastParticiple, "mach", 4, "", 0, 0, "gemacht/"},
        {"aufmachen participle", PastParticiple, "aufmach", 4, "/0c{>auf}", 0, 0, "aufgemacht/"},
        {"aufbewahren participle", PastParticiple, "aufbewahr", 4, "/0c{>auf}/0d{>be}", 0, 0, "aufbewahrt/"},
        {"studieren participle", PastParticiple, "studier", 108, "", 0, 0, "studiert/"},
        {"umbauen participle", PastParticiple, "umbau", 4, "0e{>um}", 0, 0, "umbaut;umgebaut/"},
        {"machen imperative", Imperative, "mach", 4, "", 0, 0, "/mache///macht//"},
        {"aufmachen imperative", Imperative, "aufmach", 4, "/0c{>auf}", 0, 0, "/mache auf///macht auf//"},
        {"5p3 imperative", Imperative, "brech", 34, "", 0, 0, "/br*ich///brecht//"},
        {"5c imperative", Imperative, "komm", 63, "", 0, 0, "/komme;komm+///kommt//"},
        {"sein infinitive", Infinitive, "se", 2, "", 0, 0, "sein/"},
        {"tun infinitive", Infinitive, "tu", 78, "", 0, 0, "tun/"},
        {"wandern infinitive", Infinitive, "wander", 107, "", 0, 0, "wandern/"},
        {"aufstehen infinitive", Infinitive, "aufsteh", 11, "/0c{>auf}", 0, 0, "aufstehen/"},
        {"reflexive infinitive", Infinitive, "wasch", 52, "", 0, 0, "waschen/"},
        {"aufstehen present participle", Gerund, "aufsteh", 11, "/0c{>auf}", 0, 0, "aufstehend/"},
        {"sein present participle", Gerund, "se", 2, "", 0, 0, "se*iend/"},
        {"sammeln present participle", Gerund, "sammel", 106, "", 0, 0, "sammel+nd/"},
        {"future", FutureConditional, "mach", 4, "", 0, 1,
         "werde machen/wirst machen/wird machen/werden machen/werdet machen/werden machen/"},
        {"conditional", FutureConditional, "aufmach", 4, "/0c{>auf}", 0, 0,
         "würde aufmachen/würdest aufmachen/würde aufmachen/würden aufmachen/würdet aufmachen/würden aufmachen/"},
        // A class without "5p" keeps the 1sg present with its "5c" alternative.
        {"tun imperative", Imperative, "tu", 78, "", 0, 0, "/tue;tu+///tut//"},
        // "3t" present: no "3d" alternatives (class 2 has "3t"-free rows, so 19's "3d" shows them).
        {"3d alternative", Past, "befehl", 19, "", 1, 0,
         "bef*ähle;bef*öhle/bef*ählest;bef*öhlest/bef*ähle;bef*öhle/bef*ählen;bef*öhlen/bef*ählet;bef*öhlet/bef*ählen;bef*öhlen/"},
        // "3f" with three items adds alternatives to persons 1 to 3 only.
        {"3f three items", Past, "werd", 3, "", 0, 0,
         "w*urde;w½ard*/w*urdest;w½ardst*/w*urde;w½ard*/w*urden/w*urdet/w*urden/"},
        {"sein present", Present, "se", 2, "", 0, 0, "*bin/*bist/*ist/*sind/*seid/*sind/"},
        {"sein subjunctive", Present, "se", 2, "", 1, 0, "se*i/se*iest/se*i/se*ien/se*iet/se*ien/"},
        {"sein past", Past, "se", 2, "", 0, 0, "*war/*warst/*war/*waren/*wart/*waren/"},
        {"sein participle", PastParticiple, "se", 2, "", 0, 0, "gewesen*/"},
        {"sein imperative", Imperative, "se", 2, "", 0, 0, "/*sei///*seid//"},
        {"werden present", Present, "werd", 3, "", 0, 0, "werde/w*irst/w*ird/werden/werdet/werden/"},
        {"wissen imperative (5b)", Imperative, "wiss", 89, "", 0, 0, "/wisse///wisst//"},
        {"können imperative (5b)", Imperative, "könn", 91, "", 0, 0, "/k_ann///könnt//"},
        {"können present", Present, "könn", 91, "", 0, 0, "k*ann*/k*annst/k*ann*/können/könnt/können/"},
    };
    for (const Case& c : cases) {
        TVerbRecord r = Rec(c.Stem, c.Class, c.Rules);
        EXPECT_EQ(Gen(c.Gen, r, c.Second, c.Variant), c.Expected) << c.Name;
    }
}

TEST_F(GermanGenerators, ReflexiveFutureTakesThePersonsPronoun) {
    const TVerbRecord r = Rec("wasch", 52, "", 1);
    EXPECT_EQ(Gen(Taiv_ger::Infinitive, r), "sich waschen/");
    EXPECT_EQ(Gen(Taiv_ger::FutureConditional, r, 0, 1),
              "werde mich waschen/wirst dich waschen/wird sich waschen/werden uns waschen/"
              "werdet euch waschen/werden sich waschen/");
    EXPECT_EQ(TextRules::NthField(Gen(Taiv_ger::FutureConditional, r, 0, 0), 1), "würde mich waschen");
}

// Each prefix is kept from the moment its code is read: the codes read after it overwrite
// the shared replacement buffers, and with them a prefix read there again.
TEST_F(GermanGenerators, ParticiplePrefixesSurviveLaterCodes) {
    using Taiv_ger::PastParticiple;
    EXPECT_EQ(Gen(PastParticiple, Rec("aufbewahr", 4, "/0c{>auf}/0d{>be}")), "aufbewahrt/");
    EXPECT_EQ(Gen(PastParticiple, Rec("aufsteh", 11, "/0c{>auf}")), "aufgest*anden/");
    EXPECT_EQ(Gen(PastParticiple, Rec("umbau", 4, "0e{>um}")), "umbaut;umgebaut/");
    EXPECT_EQ(Gen(PastParticiple, Rec("umfahr", 49, "0e{>um}")), "umfahren;umgefahren/");
    EXPECT_EQ(Gen(PastParticiple, Rec("verzeih", 17, "/0d{>ver}")), "verzie*hen/");
}

TEST_F(GermanGenerators, SeparableAlternativesEachGetThePrefix) {
    // "1h" gives 1sg an alternative; the prefix goes behind both.
    EXPECT_EQ(TextRules::NthField(Gen(Taiv_ger::Present, Rec("umänder", 107, "0c{>um}")), 1),
              "ändere um;ändr+e um");
    EXPECT_EQ(Conj_ger::DetachPrefix("aufstehe", "auf"), "stehe auf");
    EXPECT_EQ(Conj_ger::DetachPrefix("aufstehe;aufsteh+", "auf"), "stehe auf;steh+ auf");
    EXPECT_EQ(Conj_ger::DetachPrefix("", "auf"), " auf");
    EXPECT_EQ(Conj_ger::DetachPrefix("au", "auf"), " auf");
}

// The imperative drops the letter and builds "5b"/"5c" before the prefix goes behind, so
// neither can cut into the prefix.
TEST_F(GermanGenerators, ImperativeOfPrefixedVerbs) {
    using Taiv_ger::Imperative;
    EXPECT_EQ(Gen(Imperative, Rec("weggeh", 10, "0c{>weg}")), "/gehe weg;geh+ weg///geht weg//");
    EXPECT_EQ(Gen(Imperative, Rec("ansprech", 34, "0c{>an}")), "/spr*ich an///sprecht an//");
    EXPECT_EQ(Gen(Imperative, Rec("aufwiss", 89, "0c{>auf}")), "/wisse auf///wisst auf//");
    EXPECT_EQ(Gen(Imperative, Rec("umfahr", 49, "0e{>um}")), "/umfahre;umfahr+;fahre um;fahr+ um///umfahrt;fahrt um//");
    EXPECT_EQ(Gen(Imperative, Rec("umbrech", 34, "0e{>um}")), "/umbr*ich;br*ich um///umbrecht;brecht um//");
}

TEST_F(GermanGenerators, ThreeEFAlternativesUseTheWholeStem) {
    // The weak alternatives of a long prefixed stem are not cut short.
    const std::string past = Gen(Taiv_ger::Past, Rec("zusammenzurückback", 6, "0c{>zusammenzurück}"));
    EXPECT_EQ(TextRules::NthField(past, 1), "b*uk zusammenzurück;backte zusammenzurück");
}

// A verb in -eln or -ern has its bare "n" in the subjunctive plural too; tun does not.
TEST_F(GermanGenerators, SubjunctiveFirstAndThirdPluralOfNVerbs) {
    using Taiv_ger::Present;
    EXPECT_EQ(Gen(Present, Rec("tu", 78), 1), "tue/tuest/tue/tuen/tuet/tuen/");
    EXPECT_EQ(Gen(Present, Rec("sammel", 106), 1), "samm+le/samm+lest/samm+le/sammel+n/samm+let/sammel+n/");
    EXPECT_EQ(Gen(Present, Rec("wander", 107), 1),
              "wandere;wandr+e/wanderest;wandr+est/wandere;wandr+e/wander+n/wanderet/wander+n/");
}

TEST_F(GermanGenerators, ClassZeroAndEmptyRows) {
    using namespace Taiv_ger;
    for (Generator g : {Present, Past, FutureConditional, Gerund, PastParticiple, Imperative, Infinitive})
        EXPECT_EQ(Gen(g, Rec("mach", 0)), "");
    // An empty class row: block 1, the plain stem, "ge" + stem as participle.
    EXPECT_EQ(Gen(Present, Rec("mach", 100)), "mache/machst/macht/machen/macht/machen/");
    EXPECT_EQ(Gen(Past, Rec("mach", 100)), "mache/machst/macht/machen/macht/machen/");
    EXPECT_EQ(Gen(PastParticiple, Rec("mach", 100)), "gemach/");
}

TEST_F(GermanGenerators, ShortStemsNeverReadOutside) {
    using namespace Taiv_ger;
    for (const char* rules : {"", "0c{>aufeinander}", "0d{>ver}", "0e{>zusammen}", "0c{>auf}/0d{>be}"}) {
        for (int cls : {1, 2, 4, 6, 31, 78, 89, 91, 106, 107, 108}) {
            for (const char* stem : {"", "a", "ab"}) {
                const TVerbRecord r = Rec(stem, cls, rules);
                for (Generator g : {Present, Past, FutureConditional, Gerund, PastParticiple, Imperative, Infinitive}) {
                    for (int s : {0, 1}) EXPECT_NO_THROW(Gen(g, r, s, s));
                }
            }
        }
    }
    // "5p" pointing past the sixth person: no form, no crash.
    TLanguageModule& m = Languages::MutableModule(22);
    m.ClassRules = [](int16_t) -> std::string_view { return "1p1/1q8/5p9/3p5/3q8"; };
    EXPECT_EQ(Gen(Imperative, Rec("mach", 4)), "////macht//");
}

TEST_F(GermanGenerators, NormalizeVerb) {
    EXPECT_EQ(Taiv_ger::NormalizeVerb("  Sich   Waschen  "), "sich waschen");
    // Windows-1252 capitals, whatever the host's locale: Ä Ö Ü and the 0x8A..0x9F ones.
    EXPECT_EQ(Taiv_ger::NormalizeVerb("ÄNDERN"), "ändern");
    EXPECT_EQ(Taiv_ger::NormalizeVerb("\x8A\x8C\x8E\x9F\xD7"), "\x9A\x9C\x9E\xFF\xD7");
    EXPECT_EQ(Taiv_ger::NormalizeVerb("   "), "");
}

TEST_F(GermanGenerators, EndingListAndClassTable) {
    EXPECT_EQ(Suf::Endings_ger(0), "e,st,t,en,");
    EXPECT_EQ(Suf::Endings_ger(12), "ich,du,er,wir,");
    EXPECT_EQ(Suf::Endings_ger(13), "ihr,sie;Sie,mich,dich,");
    EXPECT_EQ(Suf::Endings_ger(31), "(e)t,en,");
    EXPECT_EQ(Suf::Endings_ger(32), "");
    EXPECT_EQ(Conj_ger::Ending(97), "");
    EXPECT_EQ(Conj_ger::Ending(98), "(e)st");
    EXPECT_EQ(Conj_ger::Ending(126), "en");
    EXPECT_EQ(Conj_ger::Ending(127), "");
    EXPECT_EQ(Conj_ger::Ending(0), "");
    EXPECT_EQ(C_ger::RuleOfClass(4), "1p1/1q8/4a{>t}/3a{>t}/3b{>e}/3p5/3q8");
    EXPECT_EQ(C_ger::RuleOfClass(108), C_ger::RuleOfClass(4));
    EXPECT_EQ(C_ger::RuleOfClass(115), "1p21/1q8/1b{a>*ä}/4a{>*en}/3a{a>*u}/3p19/3c{u>ü}/3q8/5c{e>+}");
    for (int c : {0, 99, 104, 111, 114, 116, 255, -1}) EXPECT_EQ(C_ger::RuleOfClass(static_cast<int16_t>(c)), "") << c;
    // Every written row has the past blocks, and all but sein the present blocks.
    for (int c = 1; c <= 115; ++c) {
        const std::string_view row = C_ger::RuleOfClass(static_cast<int16_t>(c));
        if (row.empty()) continue;
        EXPECT_GE(TextRules::RuleCodeNumber("3p", row), 1) << c;
        EXPECT_GE(TextRules::RuleCodeNumber("3q", row), 1) << c;
        if (c != 2) {
            EXPECT_GE(TextRules::RuleCodeNumber("1p", row), 1) << c;
        }
    }
}

} // namespace
