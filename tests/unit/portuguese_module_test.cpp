// Portuguese module: data, helpers, preparation and the generators on records built by hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/engine_state.h"
#include "core/lexicon.h"
#include "core/options.h"
#include "core/text_rules.h"
#include "languages/ibero/por.h"

namespace {

TVerbRecord Rec(std::string stem, int verbClass, int type, int reflexive = 0, std::string rules = "") {
    TVerbRecord r;
    r.Stem = std::move(stem);
    r.VerbClass = static_cast<uint8_t>(verbClass);
    r.ConjugationType = static_cast<uint8_t>(type);
    r.LanguageFlag = Conj_Por::AccentedIClass(verbClass) ? 1 : 0;
    r.Reflexive = static_cast<uint8_t>(reflexive);
    r.Language = 2;
    r.VerbRules = std::move(rules);
    return r;
}

using Generator = void (*)(TVerbRecord, std::string&);

std::string Gen(Generator g, TVerbRecord r, int second = 0, int variant = 0) {
    r.SecondSeries = static_cast<uint8_t>(second);
    r.Variant = static_cast<uint8_t>(variant);
    std::string forms = "untouched";
    g(r, forms);
    return forms;
}

class PortugueseModule : public ::testing::Test {
protected:
    void SetUp() override {
        Options::ResetAll();
        VerbLexicon::CloseDatabase();
    }
    void TearDown() override { Options::ResetAll(); }
};

TEST_F(PortugueseModule, DataTablesAsListed) {
    int withRules = 0;
    for (int c = 0; c <= 110; ++c) withRules += !C_por::RuleOfClass(static_cast<int16_t>(c)).empty();
    EXPECT_EQ(withRules, 70);
    EXPECT_EQ(C_por::RuleOfClass(20), "1s{d>dou,dás,dá,damos,dais,dão,}/1t{d>dê,dês,dê,dêmos,deis,deem,}/2a{d>d}");
    EXPECT_EQ(C_por::RuleOfClass(87), "ei käytössä");
    EXPECT_EQ(C_por::RuleOfClass(105), "1c{u>ú}");
    EXPECT_EQ(C_por::RuleOfClass(106), "");
    EXPECT_EQ(C_por::RuleOfClass(-1), "");
    std::string_view viaVar = "x";
    C_por::RuleOfClass(72, viaVar);
    EXPECT_EQ(viaVar, "1s{t>tenho,tens,tem,temos,tendes,têm,}/1f{t>tenh}/2b{t>tiv,tev,}");

    EXPECT_EQ(Suf::EndingsPor.size(), 150u);
    EXPECT_EQ(Suf::Endings_por(0), "o,as,a,amos,");
    EXPECT_EQ(Suf::Endings_por(21), ",este,,amos,"); // entries 85-88
    EXPECT_EQ(Suf::Endings_por(37), "-vos,-se,");
    EXPECT_EQ(Suf::Endings_por(38), "");
    EXPECT_EQ(Conj_Por::Ending(94), "ássemos");
    EXPECT_EQ(Conj_Por::Ending(151), "");
    EXPECT_EQ(Conj_Por::Pronoun(0, 5), "vós");
    EXPECT_EQ(Conj_Por::Pronoun(1, 4), "-nos");
}

TEST_F(PortugueseModule, TypeByEndingTakesTheLastMatchingRow) {
    const struct { const char* verb; int type; } cases[] = {
        {"falar", 1}, {"comer", 2}, {"partir", 3}, {"pôr", 2}, {"compor", 2}, {"r", 0}, {"", 0},
        {"falou", 0},
    };
    for (const auto& c : cases) EXPECT_EQ(Conj_Por::TypeByEnding(c.verb), c.type) << c.verb;
    EXPECT_EQ(Conj_Por::TypeRow(0), "");
    EXPECT_EQ(Conj_Por::TypeRow(3), "ir");
}

TEST_F(PortugueseModule, JoinRespellsTheStem) {
    const struct { const char* stem; const char* ending; int type; const char* rules; const char* want; } cases[] = {
        {"fic", "ei", 1, "", "+fiquei"},     {"venc", "o", 2, "", "+venço"},
        {"erg", "a", 2, "", "+erja"},        {"averigu", "e", 1, "", "averigue"},
        {"distingu", "o", 3, "", "+distingo"}, {"argu", "o", 3, "P{u>ü}", "arguo"},
        {"argü", "o", 3, "P{u>ü}", "+arguo"}, {"comec", "e", 1, "", "+comeque"},
        {"começ", "e", 1, "", "+comece"},    {"cheg", "ou", 1, "", "chegou"},
        {"ced", "", 2, "", "ced"},            {"c", "", 2, "", "+ç"},
        {"", "o", 1, "", "o"},                {"x", "o", 0, "", "xo"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Conj_Por::JoinStemEnding(c.stem, c.ending, static_cast<uint8_t>(c.type), c.rules), c.want)
            << c.stem << "+" << c.ending;
}

// Since the 1990 agreement neither norm writes vôo or averigüei.
TEST_F(PortugueseModule, JoinOfOarAndGuarVerbsIsOneInEveryNorm) {
    for (int norm = 0; norm <= 4; ++norm) {
        EngineOptions.optLPor_brazil = static_cast<uint8_t>(norm);
        EXPECT_EQ(Conj_Por::JoinStemEnding("vo", "o", 1, ""), "voo") << norm;
        EXPECT_EQ(Conj_Por::JoinStemEnding("averigu", "ei", 1, ""), "averiguei") << norm;
    }
}

TEST_F(PortugueseModule, EncliticGoesOnEveryAlternative) {
    EXPECT_EQ(Conj_Por::AppendEnclitic("lavamos", 1, 4), "lavamo-nos");
    EXPECT_EQ(Conj_Por::AppendEnclitic("lava", 0, 3), "lava");
    EXPECT_EQ(Conj_Por::AppendEnclitic("*vamos;imos", 1, 4), "*vamo-nos;imo-nos");
    EXPECT_EQ(Conj_Por::AppendEnclitic("voo;vôo (B)", 1, 1), "voo-me;vôo-me (B)");
    EXPECT_EQ(Conj_Por::AppendEnclitic("", 1, 4), "");
}

TEST_F(PortugueseModule, PersonPlaceholderExpansion) {
    std::string list = "a nsi/b nsi/c/d nsi nsi/e nsi/f nsi/";
    Conj_Por::ExpandPersonPlaceholder(list, 1);
    EXPECT_EQ(list, "*a mmim/*b nti/*c/*d nsi nnos/*e nvos/*f nsi/");
    list = "a nsi/b nsi/c/d/e/f/";
    Conj_Por::ExpandPersonPlaceholder(list, 2);
    EXPECT_EQ(list, "/*b nti/*c/*d/*e/*f/");
}

TEST_F(PortugueseModule, PreparationWithoutLexicon) {
    TVerbRecord rec;
    rec.Language = 2;
    Taiv_Por::PrepareVerb(2, "lavar-se", rec);
    EXPECT_EQ(rec.Stem, "lav");
    EXPECT_EQ(rec.Reflexive, 1);
    EXPECT_EQ(rec.ConjugationType, 1);
    EXPECT_EQ(rec.VerbClass, 14);

    Taiv_Por::PrepareVerb(2, "compor", rec);
    EXPECT_EQ(rec.Stem, "comp");
    EXPECT_EQ(rec.ConjugationType, 2);
    EXPECT_EQ(rec.VerbClass, 77);
    EXPECT_EQ(rec.Reflexive, 0);

    Taiv_Por::PrepareVerb(2, "ficar", rec);
    EXPECT_EQ(rec.VerbClass, 34); // the class guess
    Taiv_Por::PrepareVerb(2, "sair", rec);
    EXPECT_EQ(rec.VerbClass, 49);
}

TEST_F(PortugueseModule, ShortOrOddInputHasNoClass) {
    const char* cases[] = {"", "a", "ar", "ir", "-se", "a-se", "se", "xyz", "fa/lar", "fal;ar",
                           "fa*lar", "falar-", "falar-se-se", "½ar"};
    for (const char* verb : cases) {
        TVerbRecord rec;
        rec.Language = 2;
        Taiv_Por::PrepareVerb(2, verb, rec);
        EXPECT_EQ(rec.VerbClass, 0) << verb;
    }
}

// Every generator on odd records: class 0 gives nothing, type 0 and empty stems never throw.
TEST_F(PortugueseModule, GeneratorsOnOddRecords) {
    const Generator all[] = {Taiv_Por::Present, Taiv_Por::Imperative, Taiv_Por::Past,
                             Taiv_Por::PreteriteStemTenses, Taiv_Por::FutureConditional,
                             Taiv_Por::InflectedInfinitive, Taiv_Por::Infinitive,
                             Taiv_Por::Gerund, Taiv_Por::PastParticiple};
    for (Generator g : all) {
        EXPECT_EQ(Gen(g, Rec("fal", 0, 1)), "");
        for (int cls = 1; cls <= 110; ++cls)
            for (int type = 0; type <= 3; ++type)
                for (const char* stem : {"", "x", "ab"})
                    for (int s = 0; s <= 1; ++s)
                        for (int v = 0; v <= 1; ++v)
                            EXPECT_NO_THROW(Gen(g, Rec(stem, cls, type, cls % 2), s, v));
    }
}

struct Case {
    Generator G;
    TVerbRecord R;
    int Second;
    int Variant;
    const char* Want;
};

void Check(const Case& c) {
    EXPECT_EQ(Gen(c.G, c.R, c.Second, c.Variant), c.Want) << c.R.Stem << " class " << int(c.R.VerbClass);
}

TEST_F(PortugueseModule, PresentAndImperativeExamples) {
    using namespace Taiv_Por;
    const Case cases[] = {
        {Present, Rec("fal", 14, 1), 0, 0, "falo/falas/fala/falamos/falais/falam/"},
        {Present, Rec("fal", 14, 1), 1, 0, "fale/fales/fale/falemos/faleis/falem/"},
        {Present, Rec("fic", 34, 1), 1, 0, "+fique/+fiques/+fique/+fiquemos/+fiqueis/+fiquem/"},
        {Present, Rec("faz", 33, 2), 0, 0, "*faço/fazes/*faz/fazemos/fazeis/fazem/"},
        {Present, Rec("faz", 33, 2), 1, 0, "*faça/*faças/*faça/*façamos/*façais/*façam/"},
        {Present, Rec("par", 14, 1), 0, 0, "paro/paras/para/paramos/parais/param/"},
        {Present, Rec("d", 20, 1), 0, 0, "*dou/*dás/*dá/*damos/*dais/*dão/"},
        {Present, Rec("d", 20, 1), 1, 0, "*dê/*dês/*dê/*dêmos;*demos/*deis/*deem/"},
        {Present, Rec("", 37, 3), 0, 0, "*vou/*vais/*vai/*vamos;imos/*ides;½*is/*vão/"},
        {Present, Rec("hav", 36, 2), 0, 0, "*hei/*hás/*há/*hemos;havemos/*heis;½haveis/*hão/"},
        {Present, Rec("lav", 14, 1, 1), 0, 0, "lavo-me/lavas-te/lava-se/lavamo-nos/lavais-vos/lavam-se/"},
        {Present, Rec("abol", 1, 3), 0, 0, "_abolo/aboles/abole/abolimos/abolis/abolem/"},
        {Present, Rec("abol", 1, 3), 1, 0, "_abola/_abolas/_abola/_abolamos/_abolais/_abolam/"},
        {Imperative, Rec("", 37, 3), 0, 0, "/*vai/*vá/*vamos/*ide/*vão/"},
        // Mended: sede is archaic only as every 2pl is.
        {Imperative, Rec("s", 69, 2), 0, 0, "/*sê/*seja/*sejamos/*sede/*sejam/"},
        {Imperative, Rec("lav", 14, 1, 1), 0, 0, "/lava-te/lave-se/lavemo-nos/lavai-vos/lavem-se/"},
        {Imperative, Rec("diz", 24, 2), 0, 0, "/*diz;*dize/*diga/*digamos/dizei/*digam/"},
        {Imperative, Rec("diz", 24, 2, 1), 0, 0, "/*diz-te;*dize-te/*diga-se/*digamo-nos/dizei-vos/*digam-se/"},
        // Mended: the contracted heis has no imperative; the 2pl is havei.
        {Imperative, Rec("hav", 36, 2), 0, 0, "/*há/*haja/*hajamos/havei/*hajam/"},
        // Mended: every alternative of an item gets its own enclitic.
        {Present, Rec("", 37, 3, 1), 0, 0, "*vou-me/*vais-te/*vai-se/*vamo-nos;imo-nos/*ides-vos;½*is-vos/*vão-se/"},
        {Present, Rec("hav", 36, 2, 1), 0, 0, "*hei-me/*hás-te/*há-se/*hemo-nos;havemo-nos/*heis-vos;½haveis-vos/*hão-se/"},
        {Present, Rec("ouv", 47, 3, 1), 0, 0, "*ouço-me;*oiço-me/ouves-te/ouve-se/ouvimo-nos/ouvis-vos/ouvem-se/"},
        {Present, Rec("ouv", 47, 3, 1), 1, 0,
         "*ouça-me;*oiça-me/*ouças-te;*oiças-te/*ouça-se;*oiça-se/*ouçamo-nos;*oiçamo-nos/"
         "*ouçais-vos;½*oiçais-vos/*ouçam-se;*oiçam-se/"},
        {Present, Rec("constru", 17, 3, 1), 0, 0,
         "construo-me/construis-te;*constróis-te/construi-se;*constrói-se/construímo-nos/"
         "construís-vos/construem-se;*constroem-se/"},
    };
    for (const Case& c : cases) Check(c);
}

TEST_F(PortugueseModule, ArchaicSecondPlural) {
    EngineOptions.optLPor_archaic = 1;
    using namespace Taiv_Por;
    const Case cases[] = {
        {Present, Rec("fal", 14, 1), 0, 0, "falo/falas/fala/falamos/½falais/falam/"},
        {Present, Rec("fal", 14, 1), 1, 0, "fale/fales/fale/falemos/½faleis/falem/"},
        {Past, Rec("fal", 14, 1), 0, 0, "falava/falavas/falava/falávamos/½faláveis/falavam/"},
        {PreteriteStemTenses, Rec("fal", 14, 1), 0, 1, "falei/falaste/falou/falámos/½falastes/falaram/"},
        {PreteriteStemTenses, Rec("fal", 14, 1), 0, 0, "falara/falaras/falara/faláramos/½faláreis/falaram/"},
        {PreteriteStemTenses, Rec("fal", 14, 1), 1, 0, "falasse/falasses/falasse/falássemos/½falásseis/falassem/"},
        {PreteriteStemTenses, Rec("fal", 14, 1), 1, 1, "falar/falares/falar/falarmos/½falardes/falarem/"},
        {FutureConditional, Rec("fal", 14, 1), 0, 1, "falarei/falarás/falará/falaremos/½falareis/falarão/"},
        {FutureConditional, Rec("fal", 14, 1), 0, 0, "falaria/falarias/falaria/falaríamos/½falaríeis/falariam/"},
        {InflectedInfinitive, Rec("fal", 14, 1), 0, 0, "falar/falares/falar/falarmos/½falardes/falarem/"},
        {Imperative, Rec("fal", 14, 1), 0, 0, "/fala/fale/falemos/½falai/falem/"},
        {Imperative, Rec("s", 69, 2), 0, 0, "/*sê/*seja/*sejamos/*½sede/*sejam/"},
        {Imperative, Rec("hav", 36, 2), 0, 0, "/*há/*haja/*hajamos/½havei/*hajam/"},
    };
    for (const Case& c : cases) Check(c);
}

TEST_F(PortugueseModule, PastFutureAndNominalExamples) {
    using namespace Taiv_Por;
    const Case cases[] = {
        {Past, Rec("fal", 14, 1), 0, 0, "falava/falavas/falava/falávamos/faláveis/falavam/"},
        {PreteriteStemTenses, Rec("fal", 14, 1), 0, 1, "falei/falaste/falou/falámos/falastes/falaram/"},
        {PreteriteStemTenses, Rec("fic", 34, 1), 0, 1, "+fiquei/ficaste/ficou/ficámos/ficastes/ficaram/"},
        {PreteriteStemTenses, Rec("sa", 66, 3), 0, 1, "+saí/+saíste/saiu/+saímos/+saístes/+saíram/"},
        {Past, Rec("sa", 66, 3), 0, 0, "+saía/+saías/+saía/+saíamos/+saíeis/+saíam/"},
        {PastParticiple, Rec("sa", 66, 3), 0, 0, "+saído/"},
        {PreteriteStemTenses, Rec("faz", 33, 2), 0, 1, "*fiz/*fizeste/*fez/*fizemos/*fizestes/*fizeram/"},
        {PreteriteStemTenses, Rec("d", 20, 1), 0, 1, "*dei/*deste/*deu/*demos/*destes/*deram/"},
        {Past, Rec("s", 69, 2), 0, 0, "*era/*eras/*era/*éramos/*éreis/*eram/"},
        {PreteriteStemTenses, Rec("s", 69, 2), 1, 0, "*fosse/*fosses/*fosse/*fôssemos/*fôsseis/*fossem/"},
        {PreteriteStemTenses, Rec("s", 69, 2), 1, 1, "*for/*fores/*for/*formos/*fordes/*forem/"},
        {PreteriteStemTenses, Rec("v", 79, 3), 0, 1, "*vim/*vieste/*veio/*viemos/*viestes/*vieram/"},
        {Infinitive, Rec("p", 55, 2), 0, 0, "pôr/"},
        {Infinitive, Rec("comp", 55, 2), 0, 0, "compor/"},
        {Past, Rec("p", 55, 2), 0, 0, "*punha/*punhas/*punha/*púnhamos/*púnheis/*punham/"},
        {InflectedInfinitive, Rec("p", 55, 2), 0, 0, "+pôr/pores/+pôr/pormos/pordes/porem/"},
        {Gerund, Rec("p", 55, 2), 0, 0, "*pondo/"},
        {FutureConditional, Rec("lav", 14, 1, 1), 0, 1,
         "lavar-me-ei/lavar-te-ás/lavar-se-á/lavar-nos-emos/lavar-vos-eis/lavar-se-ão/"},
        {InflectedInfinitive, Rec("lav", 14, 1, 1), 0, 0,
         "lavar-me/lavares-te/lavar-se/lavarmo-nos/lavardes-vos/lavarem-se/"},
        {Infinitive, Rec("lav", 14, 1, 1), 0, 0, "lavar-se/"},
        {Gerund, Rec("lav", 14, 1, 1), 0, 0, "lavando-se/"},
        {PastParticiple, Rec("lav", 14, 1, 1), 0, 0, "_lavado/"},
        // Mended: cobrir has the strong participle only.
        {PastParticiple, Rec("cobr", 15, 3), 0, 0, "*coberto/"},
        {PreteriteStemTenses, Rec("lav", 14, 1, 1), 1, 0,
         "lavasse-me/lavasses-te/lavasse-se/lavássemo-nos/lavásseis-vos/lavassem-se/"},
    };
    for (const Case& c : cases) Check(c);
    // Examples whose 1pl the table lists alone.
    EXPECT_EQ(TextRules::NthField(Gen(PreteriteStemTenses, Rec("faz", 33, 2), 1, 0), 4), "*fizéssemos");
    EXPECT_EQ(TextRules::NthField(Gen(FutureConditional, Rec("faz", 33, 2), 0, 1), 1), "*farei");
    EXPECT_EQ(TextRules::NthField(Gen(PreteriteStemTenses, Rec("d", 20, 1), 1, 0), 4), "*déssemos");
    EXPECT_EQ(TextRules::NthField(Gen(PreteriteStemTenses, Rec("sa", 66, 3), 1, 1), 2), "+saíres");
    EXPECT_EQ(TextRules::NthField(Gen(PreteriteStemTenses, Rec("v", 79, 3), 1, 1), 1), "*vier");
}

// Mended: the strong preterites of -ar verbs build their future subjunctive on -er.
TEST_F(PortugueseModule, FutureSubjunctiveOfStrongArVerbs) {
    using namespace Taiv_Por;
    EXPECT_EQ(Gen(PreteriteStemTenses, Rec("d", 20, 1), 1, 1), "*der/*deres/*der/*dermos/*derdes/*derem/");
    EXPECT_EQ(Gen(PreteriteStemTenses, Rec("est", 31, 1), 1, 1),
              "*estiver/*estiveres/*estiver/*estivermos/*estiverdes/*estiverem/");
}

// Mended: the mesoclitic future keeps the short stem (far-se-á, dir-se-ia, trar-se-á).
TEST_F(PortugueseModule, MesocliticFutureKeepsTheShortStem) {
    using namespace Taiv_Por;
    EXPECT_EQ(TextRules::NthField(Gen(FutureConditional, Rec("faz", 33, 2, 1), 0, 1), 3), "*far-se-á");
    EXPECT_EQ(TextRules::NthField(Gen(FutureConditional, Rec("diz", 24, 2, 1), 0, 0), 3), "*dir-se-ia");
    EXPECT_EQ(TextRules::NthField(Gen(FutureConditional, Rec("traz", 74, 2, 1), 0, 1), 4), "*trar-nos-emos");
}

TEST_F(PortugueseModule, InfinitiveByNorm) {
    const char* want[] = {"detetar/", "detetar;detectar (B)/", "detectar;detetar (P)/", "detectar/"};
    for (int norm = 0; norm <= 3; ++norm) {
        EngineOptions.optLPor_brazil = static_cast<uint8_t>(norm);
        // The preparation leaves the stem of the norm's main spelling.
        const char* stem = norm >= 2 ? "detect" : "detet";
        EXPECT_EQ(Gen(Taiv_Por::Infinitive, Rec(stem, 14, 1, 0, "P{et>ect}")), want[norm]) << norm;
    }
    // A Brazilian lexicon spelling with its European one.
    const char* wantB[] = {"registar/", "registar;registrar (B)/", "registrar;registar (P)/", "registrar/"};
    for (int norm = 0; norm <= 3; ++norm) {
        EngineOptions.optLPor_brazil = static_cast<uint8_t>(norm);
        const char* stem = norm <= 1 ? "regist" : "registr";
        EXPECT_EQ(Gen(Taiv_Por::Infinitive, Rec(stem, 14, 1, 0, "B{tr>t}")), wantB[norm]) << norm;
    }
    EngineOptions.optLPor_brazil = 0;
    EXPECT_EQ(Gen(Taiv_Por::Infinitive, Rec("louv", 14, 1, 0, "T{ou>oi}")), "louvar;loivar/");
}

// A reflexive class 5 verb: exactly one enclitic on every alternative of both moods.
TEST_F(PortugueseModule, ReflexiveClassFiveUnderEveryNorm) {
    for (int norm = 0; norm <= 3; ++norm) {
        EngineOptions.optLPor_brazil = static_cast<uint8_t>(norm);
        for (int s = 0; s <= 1; ++s) {
            const std::string forms = Gen(Taiv_Por::Present, Rec("apoi", 5, 1, 1), s);
            for (int k = 1; k <= 6; ++k) {
                const std::string item = TextRules::NthField(forms, k);
                const std::string pronoun(Conj_Por::Pronoun(1, static_cast<uint8_t>(k)));
                for (int a = 1; a <= TextRules::CountAlternatives(item); ++a) {
                    const std::string alt = TextRules::NthAlternative(item, a);
                    EXPECT_EQ(std::count(alt.begin(), alt.end(), '-'), 1) << alt;
                    EXPECT_NE(alt.find(pronoun), std::string::npos) << norm << " " << alt;
                }
            }
        }
    }
    // Since the 1990 agreement Brazil writes apoio, apoie too.
    EngineOptions.optLPor_brazil = 1;
    EXPECT_EQ(Gen(Taiv_Por::Present, Rec("apoi", 5, 1, 1), 1),
              "apoie-me/apoies-te/apoie-se/apoiemo-nos/apoieis-vos/apoiem-se/");
    EXPECT_EQ(Gen(Taiv_Por::Imperative, Rec("apoi", 5, 1, 1)),
              "/apoia-te/apoie-se/apoiemo-nos/apoiai-vos/apoiem-se/");
}

// A labelled reflexive alternative longer than 36 characters stays whole.
TEST_F(PortugueseModule, LongLabelledAlternativesAreNotCut) {
    EngineOptions.optLPor_brazil = 2;
    EXPECT_EQ(TextRules::NthField(Gen(Taiv_Por::PreteriteStemTenses,
                                      Rec("percepcion", 14, 1, 1, "P{cec>cepc}"), 0, 1), 4),
              "percepcionamo-nos;percecionámo-nos (P)");
    EngineOptions.optLPor_brazil = 1;
    EXPECT_EQ(TextRules::NthField(Gen(Taiv_Por::PreteriteStemTenses,
                                      Rec("percecion", 14, 1, 1, "P{cec>cepc}"), 0, 1), 4),
              "percecionámo-nos;percepcionamo-nos (B)");
}

} // namespace
