// Finnish module on a small lexicon of its own: phonology helpers, preparation, the class
// guess, the generators' worked examples with their marks, the verb's own codes and odd input.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/engine_state.h"
#include "core/languages.h"
#include "core/lexicon.h"
#include "core/options.h"
#include "core/taivuta.h"
#include "core/text_rules.h"
#include "languages/finnic_celtic_turkish/suo.h"
#include "tests/unit/lexicon_fixture.h"

namespace {

using GeneratorFn = void (*)(TVerbRecord, std::string&);

// No antaa, so that its ending decides its class here; the verbs the examples name with
// their own classes, and fixture verbs carrying imperfect and participle codes.
const std::vector<VerbDb::Entry> kVerbs = {
    {"olla", 1, ""},       {"tehdä", 20, ""},  {"nähdä", 20, ""},  {"lohkoa", 50, ""},
    {"seistä", 47, ""},    {"aueta", 33, ""},  {"iljetä", 49, ""}, {"liukua", 44, ""},
    {"tavata", 27, ""},    {"käydä", 24, ""},  {"pyytää", 19, ""}, {"selvitä", 21, ""},
    {"kuvata", 28, ""},    {"foo", 2, ""},     {"kysya", 2, ""},
    {"kääntää", 19, "3c{s,s,s,s,s,s>t}"},     // last field without its ","
    {"lentää", 19, "3d{s>t,t,t,t,t,t,}"},
    {"ostaa", 2, "3b{i>½ui}"},
    {"antaa", 0, "3c{o,o,o,o,o,o,>a}"},       // stored class 0: the ending decides
    {"kuulla", 4, "4b{>kuulunut}"},
};

class FinnishModule : public ::testing::Test {
protected:
    void SetUp() override {
        Options::ResetAll();
        file_ = std::make_unique<Fixture::File>(VerbDb::Build({Fixture::Lang(10, "Finnish", kVerbs)}));
        ASSERT_EQ(VerbLexicon::OpenDatabase(file_->Path()), 0);
    }
    void TearDown() override {
        VerbLexicon::CloseDatabase();
        Options::ResetAll();
    }
    std::unique_ptr<Fixture::File> file_;
};

TVerbRecord Prepare(const std::string& verb, uint8_t passive = 0) {
    TVerbRecord rec;
    rec.Language = 10;
    Taiv_Suo::PrepareVerb(10, verb, rec);
    rec.SecondSeries = passive;
    return rec;
}

std::string Generate(GeneratorFn fn, const std::string& verb, uint8_t passive = 0) {
    std::string forms = "stale";
    fn(Prepare(verb, passive), forms);
    return forms;
}

TEST(FinnishPhonology, SyllablesAndGrades) {
    const struct {
        const char* In;
        const char* Out;
    } syllables[] = {{"sanoa", "sa-no-a"}, {"anta", "an-ta"}, {"hypät", "hy-pät"},
                     {"auet", "au-et"},    {"liuku", "liu-ku"}, {"", ""}, {"a", "a"}};
    for (const auto& c : syllables) EXPECT_EQ(Taiv_Suo::Syllabify(c.In), c.Out) << c.In;
    EXPECT_EQ(Taiv_Suo::CountSyllables("sa-no-a"), 3);
    EXPECT_EQ(Taiv_Suo::KeepLastBoundary("kir-joit-ta"), "kirjoit-ta");
    EXPECT_EQ(Taiv_Suo::RemoveHyphens("sa-no-a"), "sanoa");

    const struct {
        const char* Stem;
        bool Strong;
        int Class, Type;
        const char* Out;
    } grades[] = {
        {"anta", false, 2, 1, "*anna"},    {"liuku", false, 44, 1, "*liuu"},
        {"lohko", false, 50, 1, "*loho"},  {"astu", false, 2, 1, "astu"}, // "-t" after s stays
        {"pitä", false, 3, 1, "*pidä"},    {"lähte", false, 3, 1, "*lähde"},
        {"itke", false, 3, 1, "itke"},     // "-k" after t stays
        {"hypät", true, 12, 4, "*hyppät"}, {"tavat", true, 27, 4, "*tapat"},
        {"halut", true, 11, 4, "halut"},   // only the "-" entry matches, which never applies
        {"kuvat", true, 28, 4, "kuvat"},   {"arvot", true, 45, 4, "*arpot"},
        {"arvat", true, 11, 4, "arvat"},   // "-v" after r stays
        {"auet", true, 33, 6, "au*ket"},   {"juos", true, 31, 3, "juo*ks"},
        {"selvit", true, 21, 4, "selvit"}, {"", true, 22, 4, ""}, {"t", true, 31, 4, "*kt"},
    };
    for (const auto& c : grades) {
        TVerbRecord rec;
        rec.VerbClass = static_cast<uint8_t>(c.Class);
        rec.ConjugationType = static_cast<uint8_t>(c.Type);
        std::string slot = c.Stem;
        Taiv_Suo::GradeStem(slot, c.Strong, rec);
        EXPECT_EQ(slot, c.Out) << c.Stem;
    }
    EXPECT_EQ(Taiv_Suo::FirstVowel("*anna"), 'a');
    EXPECT_EQ(Taiv_Suo::FirstVowel("kkk"), '\0');
}

TEST(FinnishData, ClassTableEndingsAndChunks) {
    EXPECT_EQ(C_suo::RuleOfClass(50), "lohkoa/1c{h>hk}");
    EXPECT_EQ(C_suo::RuleOfClass(2), "vokaali+a -verbit  I konjugaatio");
    EXPECT_EQ(C_suo::RuleOfClass(0), "");
    EXPECT_EQ(C_suo::RuleOfClass(52), "");
    EXPECT_EQ(C_suo::RuleOfClass(-1), "");
    EXPECT_EQ(Suf::Endings_suo(0), "n,t,,mme,");
    EXPECT_EQ(Suf::Endings_suo(3), "minä,sinä,hän,me,");
    EXPECT_EQ(Suf::Endings_suo(8), ",,,,");
    EXPECT_EQ(Suf::Endings_suo(9), "");
    EXPECT_EQ(VerbLexicon::Pronoun(10, 0, 3), "hän");
    EXPECT_EQ(VerbLexicon::Ending(10, 12), "vät");
}

TEST_F(FinnishModule, PreparationAndClassGuess) {
    const struct {
        const char* Verb;
        const char* Stem;
        int Type, Class, Front;
    } cases[] = {
        {"hypätä", "hypät", 4, 12, 1}, {"antaa", "anta", 1, 19, 0}, // stored 0: the ending's class
        {"juosta", "juos", 3, 31, 0},  {"arvailla", "arvail", 3, 34, 0},
        {"sanoa", "sano", 1, 2, 0},    {"saada", "saa", 2, 15, 0},   {"tulla", "tul", 3, 4, 0},
        {"pestä", "pes", 3, 9, 1},     {"haluta", "halut", 4, 11, 0}, {"tarvita", "tarvit", 5, 13, 0},
        {"vanheta", "vanhet", 6, 17, 0}, {"aueta", "auet", 6, 33, 0}, {"olla", "ol", 3, 1, 0},
        // Forced to type 4 by their class: only the last letter goes.
        {"iljetä", "iljet", 4, 49, 1}, {"selvitä", "selvit", 4, 21, 1},
        {"foo", "foo", 0, 2, 0},       // an ending the table does not know keeps the whole verb
        {"pelätä", "pelät", 4, 22, 1}, {"vastata", "vastat", 4, 35, 0}, {"maata", "maat", 4, 22, 0},
        {"kella", "kel", 3, 4, 0},     {"taa", "ta", 1, 2, 0},
    };
    for (const auto& c : cases) {
        const TVerbRecord r = Prepare(c.Verb);
        EXPECT_EQ(r.Stem, c.Stem) << c.Verb;
        EXPECT_EQ(r.ConjugationType, c.Type) << c.Verb;
        EXPECT_EQ(r.VerbClass, c.Class) << c.Verb;
        EXPECT_EQ(r.LanguageFlag, c.Front) << c.Verb;
        EXPECT_EQ(r.Reflexive, 0) << c.Verb;
    }
    EXPECT_EQ(Prepare("kuulla").VerbRules, "4b{>kuulunut}");
}

TEST_F(FinnishModule, ShapeCheckAndOddInputGiveNothing) {
    // Harmony against the ending, "ind"/"sid" before the last letter, lexicon verbs too;
    // short strings, signs that are no letters and stems without a vowel.
    for (const char* verb : {"kysya", "pöyta", "kinda", "osida", "", "a", "ta", "sta", "tta",
                             "sa/noa", "sa;noa", "sanoa ", "12a", "lohkoa###", "{>x}a", "\x80\x81" "a"}) {
        TVerbRecord r = Prepare(verb);
        EXPECT_EQ(r.VerbClass, 0) << '"' << verb << '"';
        for (int tense : {0, 1, 2, 5, 7, 8, 9, 10, 20, 22, 26, 27, 28, 29})
            EXPECT_EQ(Taivuta::Inflect(10, static_cast<uint16_t>(tense), verb, 1), "") << verb << ' ' << tense;
    }
    // No a, o, u, ä, y, ö before the last letter: either ending passes.
    EXPECT_NE(Prepare("pesta").VerbClass, 0);
    EXPECT_NE(Prepare("pestä").VerbClass, 0);
    EXPECT_NE(Taivuta::Inflect(10, 0, "kella", 0), "");
    // Every generator gives the empty text for class 0.
    TVerbRecord none;
    none.Language = 10;
    none.Stem = "sano";
    for (GeneratorFn fn : {&Taiv_Suo::Present, &Taiv_Suo::Past, &Taiv_Suo::Conditional,
                           &Taiv_Suo::Potential, &Taiv_Suo::Imperative, &Taiv_Suo::Infinitive,
                           &Taiv_Suo::InflectedInfinitive, &Taiv_Suo::PresentParticiple,
                           &Taiv_Suo::PastParticiple, &Taiv_Suo::AgentParticiple}) {
        std::string forms = "stale";
        fn(none, forms);
        EXPECT_EQ(forms, "");
    }
}

struct Case {
    GeneratorFn Fn;
    const char* Verb;
    uint8_t Passive;
    const char* Expected;
};

TEST_F(FinnishModule, WorkedExamplesWithMarks) {
    const Case cases[] = {
        {&Taiv_Suo::Present, "sanoa", 0, "sanon/sanot/sanoo/sanomme/sanotte/sanovat/"},
        {&Taiv_Suo::Present, "sanoa", 1, "sanotaan/ei sanota/"},
        {&Taiv_Suo::Present, "hypätä", 0, "*hyppään/*hyppäät/*hyppää/*hyppäämme/*hyppäätte/*hyppäävät/"},
        {&Taiv_Suo::Present, "olla", 0, "olen/olet/o*n/olemme/olette/o*vat/"},
        {&Taiv_Suo::Present, "tehdä", 0, "*teen/*teet/*tekee/*teemme/*teette/*tekevät/"},
        {&Taiv_Suo::Present, "lohkoa", 0,
         "lohkon;*lohon/lohkot;*lohot/lohkoo/lohkomme;*lohomme/lohkotte;*lohotte/lohkovat/"},
        {&Taiv_Suo::Present, "lohkoa", 1, "lohkotaan;*lohotaan/ei lohkota;*lohota/"},
        {&Taiv_Suo::Present, "liukua", 0, "*li+u'un/*li+u'ut/liukuu/*li+u'umme/*li+u'utte/liukuvat/"},
        {&Taiv_Suo::Present, "tavata", 0,
         "*tapaan;tavaan/*tapaat;tavaat/*tapaa;tavaa/*tapaamme;tavaamme/*tapaatte;tavaatte/*tapaavat;tavaavat/"},
        {&Taiv_Suo::Present, "aueta", 0,
         "au*kenen;au*kean/au*kenet;au*keat/au*kenee;au*keaa/au*kenemme;au*keamme/au*kenette;au*keatte/"
         "au*kenevat;au*keavat/"},
        {&Taiv_Suo::Present, "iljetä", 0,
         "*ilkeän;*ilkenen/*ilkeät;*ilkenet/*ilkeää;*ilkenee/*ilkeämme;*ilkenemme/*ilkeätte;*ilkenette/"
         "*ilkeävät;*ilkenevät/"},
        // Back endings for this front verb.
        {&Taiv_Suo::Present, "seistä", 0, "*seison/*seisot/*seisoo/*seisomme/*seisotte/*seisovat/"},
        {&Taiv_Suo::Present, "haluta", 1, "halutaan/ei haluta/"},
        {&Taiv_Suo::Present, "tulla", 1, "tullaan/ei tulla/"},
        {&Taiv_Suo::Present, "saada", 1, "saadaan/ei saada/"},
        {&Taiv_Suo::Past, "olla", 0, "olin/olit/*oli/olimme/olitte/*olivat/"},
        {&Taiv_Suo::Past, "haluta", 0, "halusin/halusit/halusi/halusimme/halusitte/halusivat/"},
        {&Taiv_Suo::Past, "hypätä", 0, "*hyppäsin/*hyppäsit/*hyppäsi/*hyppäsimme/*hyppäsitte/*hyppäsivät/"},
        {&Taiv_Suo::Past, "pyytää", 0, "pyy*sin/pyy*sit/pyy*si/pyy*simme/pyy*sitte/pyy*sivät/"},
        {&Taiv_Suo::Past, "tehdä", 0, "*tein/*teit/*teki/*teimme/*teitte/*tekivät/"},
        {&Taiv_Suo::Past, "käydä", 0, "kä*vin/kä*vit/kä*vi/kä*vimme/kä*vitte/kä*vivät/"},
        {&Taiv_Suo::Past, "seistä", 0, "*seisoin/*seisoit/*seisoi/*seisoimme/*seisoitte/*seisoivat/"},
        {&Taiv_Suo::Past, "seistä", 1, "seistiin/ei seisty/"},
        {&Taiv_Suo::Past, "sanoa", 1, "sanottiin/ei sanottu/"},
        {&Taiv_Suo::Past, "saada", 1, "saatiin/ei saatu/"},
        {&Taiv_Suo::Past, "lohkoa", 1, "lohkottiin;*lohottiin/ei lohkottu;*ei lohottu/"},
        {&Taiv_Suo::Past, "aueta", 0,
         "au*kenin;au*kesin/au*kenit;au*kesit/au*keni;au*kesi/au*kenimme;au*kesimme/au*kenitte;au*kesitte/"
         "au*kenivat;au*kesivat/"},
        {&Taiv_Suo::Conditional, "sanoa", 0, "sanoisin/sanoisit/sanoisi/sanoisimme/sanoisitte/sanoisivat/"},
        {&Taiv_Suo::Conditional, "sanoa", 1, "sanottaisiin/ei sanottaisi/"},
        {&Taiv_Suo::Conditional, "seistä", 1, "seistäisiin/ei seistäisi/"},
        {&Taiv_Suo::Conditional, "olla", 0, "*ol*isin/*ol*isit/*ol*isi/*ol*isimme/*ol*isitte/*ol*isivat/"},
        {&Taiv_Suo::Potential, "sanoa", 0, "sanonen/sanonet/sanonee/sanonemme/sanonette/sanonevat/"},
        {&Taiv_Suo::Potential, "sanoa", 1, "sanottaneen/ei sanottane/"},
        {&Taiv_Suo::Potential, "tulla", 0, "tullen/tullet/tullee/tullemme/tullette/tullevat/"},
        {&Taiv_Suo::Potential, "haluta", 0, "halunnen/halunnet/halunnee/halunnemme/halunnette/halunnevat/"},
        {&Taiv_Suo::Imperative, "sanoa", 0, "/sano/sanokoon/sanokaamme/sanokaa/sanokoot/"},
        {&Taiv_Suo::Imperative, "sanoa", 1, "sanottakoon/älköön sanottako/"},
        {&Taiv_Suo::Imperative, "seistä", 0, "/*seis/seisköön/seiskäämme/seiskää/seiskööt/"},
        {&Taiv_Suo::PresentParticiple, "sanoa", 0, "sanova/"},
        {&Taiv_Suo::PresentParticiple, "olla", 0, "*o*leva/"},
        {&Taiv_Suo::PresentParticiple, "aueta", 0, "au*keneva;aukea*va/"},
        {&Taiv_Suo::PresentParticiple, "sanoa", 1, "sanottava/"},
        {&Taiv_Suo::PresentParticiple, "saada", 1, "saatava/"},
        {&Taiv_Suo::PastParticiple, "pestä", 0, "pessyt/"},
        {&Taiv_Suo::PastParticiple, "vanheta", 0, "vanhennut/"},
        {&Taiv_Suo::PastParticiple, "tulla", 1, "tultu/"},
        {&Taiv_Suo::PastParticiple, "kuulla", 0, "kuullut;kuulunut/"},
        {&Taiv_Suo::AgentParticiple, "sanoa", 0, "sanoma/"},
        {&Taiv_Suo::AgentParticiple, "olla", 0, "*o*lema/"},
        {&Taiv_Suo::AgentParticiple, "seistä", 0, "*seisoma/"},
        {&Taiv_Suo::AgentParticiple, "iljetä", 0, "*ilkeämä;ilkene*mä/"},
        {&Taiv_Suo::AgentParticiple, "sanoa", 1, "/"},
        {&Taiv_Suo::Infinitive, "tarvita", 0, "tarvita/"},
        {&Taiv_Suo::Infinitive, "pestä", 0, "pestä/"},
        {&Taiv_Suo::Infinitive, "foo", 0, "fooa/"},
        {&Taiv_Suo::InflectedInfinitive, "sanoa", 0, "sanoa/sanoe/sanoma/sanomi/sanomaisillani//"},
        {&Taiv_Suo::InflectedInfinitive, "sanoa", 1, "/sanottaessa/sanottaman////"},
        {&Taiv_Suo::InflectedInfinitive, "lukea", 0, "lukea/*lukie/lukema/lukemi/lukemaisillani//"},
        {&Taiv_Suo::InflectedInfinitive, "olla", 0, "olla/olle/*o*lema/*o*lemi/*o*lemaisillani//"},
    };
    for (const Case& c : cases) EXPECT_EQ(Generate(c.Fn, c.Verb, c.Passive), c.Expected) << c.Verb << ' ' << int(c.Passive);
}

TEST_F(FinnishModule, ParticipleVariants) {
    const TVerbRecord rec = Prepare("sanoa");
    const char* expected[] = {"", "sanova/", "sanonut/", "sanoma/", ""};
    for (int v = 0; v <= 4; ++v) {
        std::string forms = "stale";
        Taiv_Suo::Participles(rec, v, forms);
        EXPECT_EQ(forms, expected[v]) << v;
    }
}

// Repairs of forms the rules as written would spell wrong.
TEST_F(FinnishModule, MendedForms) {
    // Both class 49 conditional stems take the personal ending.
    EXPECT_EQ(TextRules::NthField(Generate(&Taiv_Suo::Conditional, "iljetä"), 1), "*ilkeäisin;*ilkenisin");
    EXPECT_EQ(TextRules::NthField(Generate(&Taiv_Suo::Conditional, "iljetä"), 3), "*ilkeäisi;*ilkenisi");
    // The type 1 passive imperative turns the stem's final vowel into "e", as every other passive.
    EXPECT_EQ(Generate(&Taiv_Suo::Imperative, "antaa", 1), "*annettakoon/älköön *annettako/");
    // "3c" builds the archaic third persons with the verb's own harmony, and reads a last
    // list field that has no closing ",".
    const std::string kaansi = Generate(&Taiv_Suo::Past, "kääntää");
    EXPECT_EQ(TextRules::NthField(kaansi, 1), "kään*sin;kääntin");
    EXPECT_EQ(TextRules::NthField(kaansi, 3), "kään*si;käänti;käänt½i");
    EXPECT_EQ(TextRules::NthField(kaansi, 6), "kään*sivät;kääntivät;käänt½ivät");
}

TEST_F(FinnishModule, OwnImperfectCodes) {
    // "3b": the third persons only.
    EXPECT_EQ(Generate(&Taiv_Suo::Past, "ostaa"), "ostin/ostit/osti;ost½ui/ostimme/ostitte/ostivat;ost½uivat/");
    // "3d": the rule's form first, the regular one archaic.
    EXPECT_EQ(TextRules::NthField(Generate(&Taiv_Suo::Past, "lentää"), 1), "lentin;½len*sin");
    EXPECT_EQ(TextRules::NthField(Generate(&Taiv_Suo::Past, "lentää"), 6), "lentivät;½len*sivät");
    // "3c" on a back verb: per-person alternatives, then the archaic third persons.
    const std::string antoi = Generate(&Taiv_Suo::Past, "antaa");
    EXPECT_EQ(TextRules::NthField(antoi, 3), "an*si;ansi;ant½i");
    EXPECT_EQ(TextRules::NthField(antoi, 6), "an*sivat;ansivat;ant½ivat");
}

TEST_F(FinnishModule, InflectedInfinitiveCasesFollowTheOptionsAcrossVerbs) {
    // The verb's shared parts are kept between calls: the case of each call, the verb and the
    // auxiliary in between, and a verb asked again after others must still come out right.
    struct Case {
        const char* Verb;
        uint8_t Passive, Second, Third, Fourth;
        const char* Expected;
    } cases[] = {
        {"sanoa", 0, 2, 3, 0, "sanoa/sanoessa/sanomasta/sanomi/sanomaisillani//"},
        {"olla", 0, 0, 4, 0, "olla/olle/*o*lemaan/*o*lemi/*o*lemaisillani//"},
        {"sanoa", 0, 7, 0, 1, "sanoa/sanoen/sanoma/sanominen/sanomaisillani//"},
        {"sanoa", 1, 2, 3, 1, "/sanottaessa/sanottaman////"},
        {"käydä", 0, 2, 3, 0, "käydä/käydessä/käymästä/käymi/käymäisilläni//"},
        {"seistä", 0, 2, 3, 1, "seistä/seistessä/*seisomasta/*seisominen/*seisomaisillani//"},
        {"sanoa", 0, 2, 3, 0, "sanoa/sanoessa/sanomasta/sanomi/sanomaisillani//"},
    };
    for (const Case& c : cases) {
        Options::Set(*Options::Find("OptLSuo_2inf"), c.Second);
        Options::Set(*Options::Find("OptLSuo_3inf"), c.Third);
        Options::Set(*Options::Find("OptLSuo_4inf"), c.Fourth);
        EXPECT_EQ(Generate(&Taiv_Suo::InflectedInfinitive, c.Verb, c.Passive), c.Expected) << c.Verb;
    }
}

TEST_F(FinnishModule, KeptPresentOfEitherVoiceMatchesTheGenerator) {
    // The module's present is kept per verb for both voices: asked in turns for verbs, voices
    // and the compound flag, it must give what the generator builds afresh.
    const GeneratorFn present = Languages::Module(10)[Role::Present];
    ASSERT_NE(present, nullptr);
    struct Call {
        const char* Verb;
        uint8_t Passive, Compound;
    } calls[] = {{"sanoa", 0, 0}, {"sanoa", 1, 0}, {"olla", 0, 0}, {"lohkoa", 1, 0}, {"sanoa", 1, 1},
                 {"lohkoa", 0, 0}, {"seistä", 1, 0}, {"tehdä", 0, 1}, {"olla", 1, 0}, {"sanoa", 0, 0}};
    for (const Call& c : calls) {
        TVerbRecord rec = Prepare(c.Verb, c.Passive);
        rec.Compound = c.Compound;
        std::string kept = "stale", fresh = "stale";
        present(rec, kept);
        Taiv_Suo::Present(rec, fresh);
        EXPECT_EQ(kept, fresh) << c.Verb << ' ' << int(c.Passive) << ' ' << int(c.Compound);
    }
    EXPECT_EQ(Generate(present, "lohkoa", 1), "lohkotaan;*lohotaan/ei lohkota;*lohota/");
}

TEST_F(FinnishModule, ArchaicPotentialOfOlla) {
    // The short forms of "olla" as archaic alternatives, kept only with the archaism option.
    EXPECT_EQ(Generate(&Taiv_Suo::Potential, "olla"),
              "*lienen;½*lien/*lienet;½*liet/*lienee;½*lie/*lienemme;½*liemme/*lienette;½*liette/"
              "*lienevät;½*lievät/");
    EXPECT_EQ(Taivuta::Inflect(10, 5, "olla", 0), "*lienen/*lienet/*lienee/*lienemme/*lienette/*lienevät/");
    EXPECT_EQ(Taivuta::Inflect(10, 15, "sanoa", 0).substr(0, 28), "lienen sanonut/lienet sanonu");
    Options::Set(*Options::Find("OptLAll_archaism"), 1);
    EXPECT_EQ(TextRules::NthField(Taivuta::Inflect(10, 5, "olla", 0), 3), "*lienee;½*lie");
}

} // namespace
