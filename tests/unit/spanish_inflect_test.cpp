// Spanish through the dispatcher: every tense of the tree, compound forms with haber, the
// options and the masks, on the bundled lexicon.
#include <gtest/gtest.h>

#include "tests/unit/bundled_lexicon.h"
#include "core/engine_state.h"
#include "core/lexicon.h"
#include "core/options.h"
#include "core/taivuta.h"
#include "core/text_rules.h"

namespace {

class SpanishInflect : public BundledLexiconTest {
protected:
    static std::string Inflect(uint16_t tense, const char* verb) {
        return Taivuta::Inflect(1, tense, verb, 0);
    }
};

TEST_F(SpanishInflect, EveryTenseOfARegularVerb) {
    const struct {
        uint16_t tense;
        const char* forms;
    } cases[] = {
        {0, "hablo/hablas/habla/hablamos/habláis/hablan/"},
        {1, "hable/hables/hable/hablemos/habléis/hablen/"},
        {2, "hablaba/hablabas/hablaba/hablábamos/hablabais/hablaban/"},
        {3, "hablara/hablaras/hablara/habláramos/hablarais/hablaran/"},
        {4, "hablé/hablaste/habló/hablamos/hablasteis/hablaron/"},
        {5, "hablaré/hablarás/hablará/hablaremos/hablaréis/hablarán/"},
        {6, "hablare/hablares/hablare/habláremos/hablareis/hablaren/"},
        {7, "hablaría/hablarías/hablaría/hablaríamos/hablaríais/hablarían/"},
        {8, "/habla/hable/hablemos/hablad/hablen/"},
        {10, "he hablado/has hablado/ha hablado/hemos hablado/habéis hablado/han hablado/"},
        {11, "haya hablado/hayas hablado/haya hablado/hayamos hablado/hayáis hablado/hayan hablado/"},
        {12, "había hablado/habías hablado/había hablado/habíamos hablado/habíais hablado/habían hablado/"},
        {13, "hubiera hablado/hubieras hablado/hubiera hablado/hubiéramos hablado/hubierais hablado/"
             "hubieran hablado/"},
        {14, "hube hablado/hubiste hablado/hubo hablado/hubimos hablado/hubisteis hablado/hubieron hablado/"},
        {15, "habré hablado/habrás hablado/habrá hablado/habremos hablado/habréis hablado/habrán hablado/"},
        {16, "hubiere hablado/hubieres hablado/hubiere hablado/hubiéremos hablado/hubiereis hablado/"
             "hubieren hablado/"},
        {17, "habría hablado/habrías hablado/habría hablado/habríamos hablado/habríais hablado/"
             "habrían hablado/"},
        {18, ""},
        {19, ""},
        {20, "hablar/"},
        {21, "hablando/"},
        {22, "hablado/"},
        {23, ""},
        {24, ""},
        {25, "hablara/hablaras/hablara/habláramos/hablarais/hablaran/"},
        {26, "hablase/hablases/hablase/hablásemos/hablaseis/hablasen/"},
        {27, "hubiera hablado/hubieras hablado/hubiera hablado/hubiéramos hablado/hubierais hablado/"
             "hubieran hablado/"},
        {28, "hubiese hablado/hubieses hablado/hubiese hablado/hubiésemos hablado/hubieseis hablado/"
             "hubiesen hablado/"},
        {30, "haber hablado/"},
        {31, "habiendo hablado/"},
        {32, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(Inflect(c.tense, "hablar"), c.forms) << c.tense;
}

TEST_F(SpanishInflect, IrregularVerbsKeepTheirMarks) {
    EXPECT_EQ(Inflect(0, "tener"), "*tengo/*tienes/*tiene/tenemos/tenéis/*tienen/");
    EXPECT_EQ(Inflect(4, "hacer"), "*hice/*hiciste/*+hizo/*hicimos/*hicisteis/*hicieron/");
    EXPECT_EQ(Inflect(22, "escribir"), "*escrito/");
    EXPECT_EQ(Inflect(21, "poder"), "*pudiendo/");
    EXPECT_EQ(Inflect(8, "ser"), "/*sé/*sea/*seamos/sed/*sean/");
    // The archaic 1pl of haber is dropped unless archaic forms are asked for.
    EXPECT_EQ(Inflect(0, "haber"), "*he/*has/*ha;*hay/*hemos/habéis/*han/");
    EngineOptions.OptLAll_archaism = 1;
    EXPECT_EQ(Inflect(0, "haber"), "*he/*has/*ha;*hay/*hemos;½habemos/habéis/*han/");
}

TEST_F(SpanishInflect, CompoundFormsOfIrregularAndReflexiveVerbs) {
    EXPECT_EQ(Inflect(10, "decir"), "he dicho/has dicho/ha dicho/hemos dicho/habéis dicho/han dicho/");
    EXPECT_EQ(Inflect(12, "volver"),
              "había vuelto/habías vuelto/había vuelto/habíamos vuelto/habíais vuelto/habían vuelto/");
    EXPECT_EQ(Inflect(14, "imprimir"),
              "hube imprimido;hube impreso/hubiste imprimido;hubiste impreso/hubo imprimido;hubo impreso/"
              "hubimos imprimido;hubimos impreso/hubisteis imprimido;hubisteis impreso/"
              "hubieron imprimido;hubieron impreso/");
    EXPECT_EQ(Inflect(30, "lavarse"), "haberse lavado/");
    EXPECT_EQ(Inflect(31, "lavarse"), "habiéndose lavado/");
    EXPECT_EQ(Inflect(22, "lavarse"), "_lavado/");
    EXPECT_EQ(Inflect(21, "irse"), "+yéndose/");
    EXPECT_EQ(Inflect(10, "pudrir"), "he podrido/has podrido/ha podrido/hemos podrido/habéis podrido/han podrido/");
}

TEST_F(SpanishInflect, PastSubjunctiveSelection) {
    EngineOptions.EspPastSubjunctiveForms = 1;
    EXPECT_EQ(Inflect(3, "ser"),
              "*fuera;*fuese/*fueras;*fueses/*fuera;*fuese/*fuéramos;*fuésemos/*fuerais;*fueseis/"
              "*fueran;*fuesen/");
    // Tenses 25 to 28 choose for themselves and leave the option as it was.
    EXPECT_EQ(Inflect(26, "ser"), "*fuese/*fueses/*fuese/*fuésemos/*fueseis/*fuesen/");
    EXPECT_EQ(EngineOptions.EspPastSubjunctiveForms, 1);
}

TEST_F(SpanishInflect, ArchaicFutureSubjunctive) {
    EngineOptions.optLEsp_archaic = 1;
    EXPECT_EQ(Inflect(6, "cantar"), "//////");
    EXPECT_EQ(Inflect(16, "cantar"), "//////");
    EngineOptions.OptLAll_archaism = 1;
    EXPECT_EQ(Inflect(6, "cantar"), "cantare½/cantares½/cantare½/cantáremos½/cantareis½/cantaren½/");
    EXPECT_EQ(Inflect(16, "cantar"),
              "½hubiere cantado/½hubieres cantado/½hubiere cantado/½hubiéremos cantado/"
              "½hubiereis cantado/½hubieren cantado/");
}

TEST_F(SpanishInflect, Voseo) {
    EngineOptions.optLEsp_voseo = 1;
    EXPECT_EQ(Inflect(0, "cantar"), "canto/cantás/canta/cantamos/cantáis/cantan/");
    EXPECT_EQ(Inflect(4, "vivir"), "viví/viviste;vivistes/vivió/vivimos/vivisteis/vivieron/");
    EXPECT_EQ(Inflect(8, "tener"), "/tené/*tenga/*tengamos/tened/*tengan/");
    // ir, dar, ver, ser: the fixed forms and the monosyllables.
    const struct {
        uint16_t tense;
        const char* verb;
        const char* forms;
    } cases[] = {
        {0, "ir", "*voy/*vas/*va/*vamos/*vais/*van/"},
        {8, "ir", "/*ve/*vaya/*vamos;*vayamos/id/*vayan/"},
        {0, "ser", "*soy/*sos/*es/*somos/*sois/*son/"},
        {8, "ser", "/sé/*sea/*seamos/sed/*sean/"},
        {8, "dar", "/da/*dé/demos/dad/den/"},
        {8, "ver", "/ve/*vea/*veamos/ved/*vean/"},
        {8, "prever", "/prevé/*prevea/*preveamos/preved/*prevean/"},
        {8, "decir", "/decí/*diga/*digamos/decid/*digan/"},
    };
    for (const auto& c : cases) EXPECT_EQ(Inflect(c.tense, c.verb), c.forms) << c.verb << " " << c.tense;
}

TEST_F(SpanishInflect, ImpersonalVerbsMaskTheirPersons) {
    EXPECT_EQ(Inflect(0, "llover"), "_*lluevo/_*llueves/*llueve/_llovemos/_llovéis/*llueven/");
    EXPECT_EQ(Inflect(10, "nevar"), "_he nevado/_has nevado/ha nevado/_hemos nevado/_habéis nevado/han nevado/");
}

TEST_F(SpanishInflect, Pronouns) {
    EXPECT_EQ(Taivuta::Inflect(1, 0, "hablar", 1), "//////");
    EngineOptions.optLEsp_pronoun = 1;
    EXPECT_EQ(Taivuta::Inflect(1, 0, "hablar", 1), "yo/tú/él/nosotros/vosotros/ellos/");
    EXPECT_EQ(Taivuta::Inflect(1, 10, "lavarse", 1), "me/te/se/nos/os/se/");
    EngineOptions.optLEsp_voseo = 1;
    EXPECT_EQ(TextRules::NthField(Taivuta::Inflect(1, 0, "cantar", 1), 2), "vos");
}

TEST_F(SpanishInflect, OddInputGivesEmptyResults) {
    for (const char* verb : {"", "a", "ar", "se", "arse", "x/ar", "12ar", "hab½ar", "xyzzy"}) {
        EXPECT_EQ(Taivuta::VerbClassOf(1, verb), 0) << verb;
        for (uint16_t t = 0; t <= 40; ++t) {
            EXPECT_EQ(Taivuta::Inflect(1, t, verb, 0), "") << verb << " " << t;
            EXPECT_EQ(Taivuta::Inflect(1, t, verb, 1), "") << verb << " " << t;
        }
    }
    EXPECT_EQ(Taivuta::VerbClassOf(1, "hablar"), 5);
    EXPECT_EQ(Taivuta::VerbClassOf(1, "ir"), 36);
}

} // namespace
