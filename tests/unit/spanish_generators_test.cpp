// The Spanish generators on records built by hand, as the preparation would leave them.
#include <gtest/gtest.h>

#include "core/engine_state.h"
#include "core/text_rules.h"
#include "core/options.h"
#include "spanish_test_support.h"

using namespace SpanishTest;

namespace {

class SpanishGenerators : public ::testing::Test {
protected:
    void SetUp() override { Options::ResetAll(); }
    void TearDown() override { Options::ResetAll(); }
};

struct Case {
    const char* name;
    TVerbRecord rec;
    Generator gen;
    int second;
    int variant;
    const char* expected;
};

void RunTable(const std::vector<Case>& cases) {
    for (const auto& c : cases) EXPECT_EQ(Gen(c.gen, c.rec, c.second, c.variant), c.expected) << c.name;
}

using namespace Taiv_esp;

TEST_F(SpanishGenerators, Present) {
    RunTable({
        {"hablar", Rec("habl", 5, 1), Present, 0, 0, "hablo/hablas/habla/hablamos/habláis/hablan/"},
        {"hablar subj", Rec("habl", 5, 1), Present, 1, 0, "hable/hables/hable/hablemos/habléis/hablen/"},
        {"buscar", Rec("busc", 89, 1), Present, 0, 0, "busco/buscas/busca/buscamos/buscáis/buscan/"},
        {"buscar subj", Rec("busc", 89, 1), Present, 1, 0,
         "+busque/+busques/+busque/+busquemos/+busquéis/+busquen/"},
        {"pensar", Rec("pens", 23, 1), Present, 0, 0,
         "*pienso/*piensas/*piensa/pensamos/pensáis/*piensan/"},
        {"sentir subj", Rec("sent", 62, 3), Present, 1, 0,
         "*sienta/*sientas/*sienta/*sintamos/*sintáis/*sientan/"},
        {"tener", Rec("ten", 4, 2), Present, 0, 0, "*tengo/*tienes/*tiene/tenemos/tenéis/*tienen/"},
        {"tener subj", Rec("ten", 4, 2), Present, 1, 0,
         "*tenga/*tengas/*tenga/*tengamos/*tengáis/*tengan/"},
        {"hacer", Rec("hac", 34, 2), Present, 0, 0, "*hago/haces/hace/hacemos/hacéis/hacen/"},
        {"construir", Rec("constru", 35, 3), Present, 0, 0,
         "*construyo/*construyes/*construye/construimos/construís/*construyen/"},
        {"oír", Rec("o", 41, 3, 1), Present, 0, 0, "*oigo/+*oyes/+*oye/+oímos/oís/+*oyen/"},
        {"oír subj", Rec("o", 41, 3, 1), Present, 1, 0, "*oiga/*oigas/*oiga/*oigamos/*oigáis/*oigan/"},
        {"reír", Rec("re", 55, 3, 1), Present, 0, 0, "+*río/+*ríes/+*ríe/+reímos/reís/+*ríen/"},
        {"reír subj", Rec("re", 55, 3, 1), Present, 1, 0,
         "+*ría/+*rías/+*ría/*riamos/*riais/+*rían/"},
        {"haber", Rec("hab", 3, 2), Present, 0, 0, "*he/*has/*ha;*hay/*hemos;½habemos/habéis/*han/"},
        {"haber subj", Rec("hab", 3, 2), Present, 1, 0,
         "*haya/*hayas/*haya/*hayamos/*hayáis/*hayan/"},
        {"ser", Rec("s", 1, 2), Present, 0, 0, "*soy/*eres/*es/*somos/*sois/*son/"},
        {"ser subj", Rec("s", 1, 2), Present, 1, 0, "*sea/*seas/*sea/*seamos/*seáis/*sean/"},
        {"ir", Rec("", 36, 3), Present, 0, 0, "*voy/*vas/*va/*vamos/*vais/*van/"},
        {"ir subj", Rec("", 36, 3), Present, 1, 0, "*vaya/*vayas/*vaya/*vayamos/*vayáis/*vayan/"},
        {"estar", Rec("est", 2, 1), Present, 0, 0, "*estoy/*estás/*está/estamos/estáis/*están/"},
        {"estar subj", Rec("est", 2, 1), Present, 1, 0,
         "*esté/*estés/*esté/estemos/estéis/*estén/"},
        {"dar", Rec("d", 21, 1), Present, 0, 0, "*doy/das/da/damos/*dais/dan/"},
        {"dar subj", Rec("d", 21, 1), Present, 1, 0, "*dé/des/*dé/demos/*deis/den/"},
        {"saber", Rec("sab", 58, 2), Present, 0, 0, "*sé/sabes/sabe/sabemos/sabéis/saben/"},
        {"caber", Rec("cab", 15, 2), Present, 0, 0, "*quepo/cabes/cabe/cabemos/cabéis/caben/"},
        {"decir", Rec("dec", 22, 3), Present, 0, 0, "*digo/*dices/*dice/decimos/decís/*dicen/"},
        {"ver", Rec("v", 69, 2), Present, 0, 0, "*veo/ves/ve/vemos/*veis/ven/"},
        {"prever", Rec("prev", 69, 2), Present, 0, 0,
         "*preveo/+prevés/+prevé/prevemos/prevéis/+prevén/"},
        {"actuar", Rec("actu", 72, 1), Present, 0, 0, "+actúo/+actúas/+actúa/actuamos/actuáis/+actúan/"},
        {"jugar subj", Rec("jug", 37, 1), Present, 1, 0,
         "+*juegue/+*juegues/+*juegue/+juguemos/+juguéis/+*jueguen/"},
        {"erguir", Rec("ergu", 31, 3), Present, 0, 0,
         "+*irgo;+*yergo/*irgues;*yergues/*irgue;*yergue/erguimos/erguís/*irguen;*yerguen/"},
        {"errar", Rec("err", 32, 1), Present, 0, 0,
         "erro;*yerro/erras;*yerras/erra;*yerra/erramos/erráis/erran;*yerran/"},
        {"placer subj", Rec("plac", 46, 2), Present, 1, 0,
         "*plazca/*plazcas/*plazca;*plegue;½plega/*plazcamos/*plazcáis/*plazcan/"},
        {"yacer", Rec("yac", 71, 2), Present, 0, 0,
         "*yazco;*yazgo;*yago/yaces/yace/yacemos/yacéis/yacen/"},
        {"roer", Rec("ro", 57, 2), Present, 0, 0, "roo;*roigo;*royo/roes/roe/roemos/roéis/roen/"},
        {"expatriar", Rec("expatri", 99, 1), Present, 0, 0,
         "+expatrío;expatrio/+expatrías;expatrias/+expatría;expatria/expatriamos/expatriáis/"
         "+expatrían;expatrian/"},
        {"inmiscuir", Rec("inmiscu", 101, 3), Present, 1, 0,
         "*inmiscuya;½inmiscua/*inmiscuyas;½inmiscuas/*inmiscuya;½inmiscua/*inmiscuyamos/"
         "*inmiscuyáis/*inmiscuyan;½inmiscuan/"},
        {"balbucir", Rec("balbuc", 102, 3), Present, 0, 0,
         "_*balbuzco;*balbuceo/balbuces/balbuce/balbucimos/balbucís/balbucen/"},
        {"class 106 makes no spelling joins", Rec("busc", 106, 1), Present, 1, 0,
         "busce/busces/busce/buscemos/buscéis/buscen/"},
        {"a class above 106 is regular", Rec("habl", 200, 1), Present, 0, 0,
         "hablo/hablas/habla/hablamos/habláis/hablan/"},
        {"type 0 gets no endings", Rec("xy", 5, 0), Present, 0, 0, "xy/xy/xy/xy/xy/xy/"},
        {"class 0 is empty", Rec("habl", 0, 1), Present, 0, 0, ""},
        {"own 1a rule", Rec("habl", 5, 1, 0, 0, "1a{a>ue}"), Present, 0, 0,
         "hueblo/hueblas/huebla/hablamos/habláis/hueblan/"},
    });
}

TEST_F(SpanishGenerators, HaberOnTheAuxiliaryRecordHasNoAlternatives) {
    EXPECT_EQ(Gen(Present, Rec("hab", 3, 2), 0, 0, 1), "*he/*has/*ha/*hemos/habéis/*han/");
}

TEST_F(SpanishGenerators, PresentVoseo) {
    EngineOptions.optLEsp_voseo = 1;
    EXPECT_EQ(Gen(Present, Rec("cant", 5, 1)), "canto/cantás/canta/cantamos/cantáis/cantan/");
    EXPECT_EQ(Gen(Present, Rec("cant", 5, 1), 1), "cante/cantes/cante/cantemos/cantéis/canten/");
    EngineOptions.optLEsp_voseo = 2;
    EXPECT_EQ(Gen(Present, Rec("cant", 5, 1)), "canto/cantás/canta/cantamos/cantáis/cantáis/");
}

TEST_F(SpanishGenerators, Imperative) {
    RunTable({
        {"cantar", Rec("cant", 5, 1), Imperative, 0, 0, "/canta/cante/cantemos/cantad/canten/"},
        {"lavarse", Rec("lav", 5, 1, 0, 1), Imperative, 0, 0,
         "/lávate/lávese/lavémonos/lavaos/lávense/"},
        {"ser", Rec("s", 1, 2), Imperative, 0, 0, "/*sé/*sea/*seamos/sed/*sean/"},
        {"ir", Rec("", 36, 3), Imperative, 0, 0, "/*ve/*vaya/*vamos;*vayamos/id/*vayan/"},
        {"decir", Rec("dec", 22, 3), Imperative, 0, 0, "/*di/*diga/*digamos/decid/*digan/"},
        {"hacer", Rec("hac", 34, 2), Imperative, 0, 0, "/*haz/*haga/*hagamos/haced/*hagan/"},
        {"tener", Rec("ten", 4, 2), Imperative, 0, 0, "/*ten/*tenga/*tengamos/tened/*tengan/"},
        {"mantener", Rec("manten", 4, 2), Imperative, 0, 0,
         "/*mantén/*mantenga/*mantengamos/mantened/*mantengan/"},
        {"valer", Rec("val", 67, 2), Imperative, 0, 0, "/*vale;val*/*valga/*valgamos/valed/*valgan/"},
        {"oír", Rec("o", 41, 3, 1), Imperative, 0, 0, "/+*oye/*oiga/*oigamos/oíd/*oigan/"},
        {"haber", Rec("hab", 3, 2), Imperative, 0, 0, "/*he/*haya/*hayamos/habed/*hayan/"},
        // The enclitic stress passes over a consonantal y and keeps accents already written.
        {"irse", Rec("", 36, 3, 0, 1), Imperative, 0, 0,
         "/*vete/*váyase/*vámonos;*vayámonos/*idos/*váyanse/"},
        {"huirse", Rec("hu", 35, 3, 0, 1), Imperative, 0, 0,
         "/*húyete/*húyase/*huyámonos/huíos/*húyanse/"},
        {"sustituirse", Rec("sustitu", 35, 3, 0, 1), Imperative, 0, 0,
         "/*sustitúyete/*sustitúyase/*sustituyámonos/sustituíos/*sustitúyanse/"},
        {"oírse", Rec("o", 41, 3, 1, 1), Imperative, 0, 0,
         "/+*óyete/*óigase/*oigámonos/oíos/*óiganse/"},
        {"raerse", Rec("ra", 53, 2, 0, 1), Imperative, 0, 0,
         "/ráete/*ráigase;*ráyase/*raigámonos;*rayámonos/raeos/*ráiganse;*ráyanse/"},
        {"roerse", Rec("ro", 57, 2, 0, 1), Imperative, 0, 0,
         "/róete/róase;*róigase;*róyase/roámonos;*roigámonos;*royámonos/roeos/"
         "róanse;*róiganse;*róyanse/"},
        {"fiarse", Rec("fi", 74, 1, 0, 1), Imperative, 0, 0, "/+fíate/+fíese/fiémonos/fiaos/+fíense/"},
        {"reunirse", Rec("reun", 75, 3, 0, 1), Imperative, 0, 0,
         "/+reúnete/+reúnase/reunámonos/reuníos/+reúnanse/"},
        {"cambiarse", Rec("cambi", 5, 1, 0, 1), Imperative, 0, 0,
         "/cámbiate/cámbiese/cambiémonos/cambiaos/cámbiense/"},
        {"averiguarse", Rec("averigu", 76, 1, 0, 1), Imperative, 0, 0,
         "/averíguate/+averígüese/+averigüémonos/averiguaos/+averígüense/"},
        {"buscarse", Rec("busc", 89, 1, 0, 1), Imperative, 0, 0,
         "/búscate/+búsquese/+busquémonos/buscaos/+búsquense/"},
        {"hacerse", Rec("hac", 34, 2, 0, 1), Imperative, 0, 0,
         "/*hazte/*hágase/*hagámonos/haceos/*háganse/"},
        {"estarse", Rec("est", 2, 1, 0, 1), Imperative, 0, 0,
         "/est*ate/est*ese/estémonos/estaos/est*ense/"},
        {"verse", Rec("v", 69, 2, 0, 1), Imperative, 0, 0, "/v*ete/*véase/*veámonos/veos/*véanse/"},
        {"caerse", Rec("ca", 16, 2, 0, 1), Imperative, 0, 0,
         "/cáete/*cáigase/*caigámonos/caeos/*cáiganse/"},
        {"valerse", Rec("val", 67, 2, 0, 1), Imperative, 0, 0,
         "/válete;valte+/*válgase/*valgámonos/valeos/*válganse/"},
        {"satisfacerse", Rec("satisfac", 60, 2, 0, 1), Imperative, 0, 0,
         "/satisfácete;satisfazte+/*satisfágase/*satisfagámonos/satisfaceos/*satisfáganse/"},
        {"reírse", Rec("re", 55, 3, 1, 1), Imperative, 0, 0,
         "/+*ríete/+*ríase/*riámonos/reíos/+*ríanse/"},
        {"vivirse", Rec("viv", 7, 3, 0, 1), Imperative, 0, 0, "/vívete/vívase/vivámonos/vivíos/vívanse/"},
        {"predecir", Rec("predec", 22, 3), Imperative, 0, 0,
         "/*predice/*prediga/*predigamos/predecid/*predigan/"},
        {"class 0", Rec("cant", 0, 1), Imperative, 0, 0, ""},
    });
}

TEST_F(SpanishGenerators, ImperativeVoseo) {
    EngineOptions.optLEsp_voseo = 1;
    EXPECT_EQ(Gen(Imperative, Rec("viv", 7, 3)), "/viví/viva/vivamos/vivid/vivan/");
    EngineOptions.optLEsp_voseo = 2;
    EXPECT_EQ(Gen(Imperative, Rec("cant", 5, 1)), "/cantá/cante/cantemos/cantad/canten;cantad/");
    // Reflexive verbs keep their forms.
    EXPECT_EQ(Gen(Imperative, Rec("lav", 5, 1, 0, 1)), "/lávate/lávese/lavémonos/lavaos/lávense/");
}

TEST_F(SpanishGenerators, Infinitive) {
    RunTable({
        {"cantar", Rec("cant", 5, 1), Infinitive, 0, 0, "cantar/"},
        {"reír", Rec("re", 55, 3, 1), Infinitive, 0, 0, "reír/"},
        {"lavarse", Rec("lav", 5, 1, 0, 1), Infinitive, 0, 0, "lavarse/"},
        {"podrir", Rec("pudr", 48, 3), Infinitive, 0, 0, "pudrir;podrir/"},
        {"podrirse", Rec("pudr", 48, 3, 0, 1), Infinitive, 0, 0, "pudrirse;podrirse/"},
        {"own 0a", Rec("cant", 5, 1, 0, 0, "0a{ar>ár}"), Infinitive, 0, 0, "cantár/"},
        {"own 0b", Rec("cant", 5, 1, 0, 0, "0b{>cantare}"), Infinitive, 0, 0, "cantar;cantare/"},
        // A lexicon verb of no known type has no ending to add.
        {"type 0", Rec("xyz", 5, 0), Infinitive, 0, 0, "xyz/"},
        {"class 0", Rec("cant", 0, 1), Infinitive, 0, 0, ""},
    });
}

TEST_F(SpanishGenerators, Imperfect) {
    RunTable({
        {"cantar", Rec("cant", 5, 1), Past, 0, 0, "cantaba/cantabas/cantaba/cantábamos/cantabais/cantaban/"},
        {"comer", Rec("com", 6, 2), Past, 0, 0, "comía/comías/comía/comíamos/comíais/comían/"},
        {"ir", Rec("", 36, 3), Past, 0, 0, "*iba/*ibas/*iba/*íbamos/*ibais/*iban/"},
        {"ser", Rec("s", 1, 2), Past, 0, 0, "*era/*eras/*era/*éramos/*erais/*eran/"},
        {"ver", Rec("v", 69, 2), Past, 0, 0, "veía/veías/veía/veíamos/veíais/veían/"},
        // No endings for a verb of no known type (not the present -ir endings).
        {"type 0", Rec("xyz", 5, 0), Past, 0, 0, "xyz/xyz/xyz/xyz/xyz/xyz/"},
    });
    EngineOptions.optLEsp_voseo = 1;
    EXPECT_EQ(Gen(Past, Rec("viv", 7, 3)), "vivía/vivías;vivíais/vivía/vivíamos/vivíais/vivían/");
    EXPECT_EQ(Gen(Past, Rec("cant", 5, 1)), "cantaba/cantabas/cantaba/cantábamos/cantabais/cantaban/");
    EngineOptions.optLEsp_voseo = 2;
    EXPECT_EQ(Gen(Past, Rec("viv", 7, 3)),
              "vivía/vivías;vivíais/vivía/vivíamos/vivíais/vivían;vivíais/");
}

TEST_F(SpanishGenerators, Preterite) {
    RunTable({
        {"cantar", Rec("cant", 5, 1), PreteriteStemTenses, 0, 0,
         "canté/cantaste/cantó/cantamos/cantasteis/cantaron/"},
        {"buscar", Rec("busc", 89, 1), PreteriteStemTenses, 0, 0,
         "+busqué/buscaste/buscó/buscamos/buscasteis/buscaron/"},
        {"leer", Rec("le", 20, 2), PreteriteStemTenses, 0, 0, "leí/leíste/+leyó/leímos/leísteis/+leyeron/"},
        {"pedir", Rec("ped", 44, 3), PreteriteStemTenses, 0, 0,
         "pedí/pediste/*pidió/pedimos/pedisteis/*pidieron/"},
        {"dormir", Rec("dorm", 26, 3), PreteriteStemTenses, 0, 0,
         "dormí/dormiste/*durmió/dormimos/dormisteis/*durmieron/"},
        {"estar", Rec("est", 2, 1), PreteriteStemTenses, 0, 0,
         "*estuve/*estuviste/*estuvo/*estuvimos/*estuvisteis/*estuvieron/"},
        {"decir", Rec("dec", 22, 3), PreteriteStemTenses, 0, 0,
         "*dije/*dijiste/*dijo/*dijimos/*dijisteis/*dijeron/"},
        {"ir", Rec("", 36, 3), PreteriteStemTenses, 0, 0, "*fui/*fuiste/*fue/*fuimos/*fuisteis/*fueron/"},
        {"ser", Rec("s", 1, 2), PreteriteStemTenses, 0, 0, "*fui/*fuiste/*fue/*fuimos/*fuisteis/*fueron/"},
        {"dar", Rec("d", 21, 1), PreteriteStemTenses, 0, 0, "*di/*diste/*dio/*dimos/*disteis/*dieron/"},
        {"ver", Rec("v", 69, 2), PreteriteStemTenses, 0, 0, "*vi/*viste/*vio/*vimos/*visteis/*vieron/"},
        {"prever", Rec("prev", 69, 2), PreteriteStemTenses, 0, 0,
         "*preví/*previste/*previó/*previmos/*previsteis/*previeron/"},
        {"hacer", Rec("hac", 34, 2), PreteriteStemTenses, 0, 0,
         "*hice/*hiciste/*+hizo/*hicimos/*hicisteis/*hicieron/"},
        {"rehacer", Rec("rehac", 34, 2), PreteriteStemTenses, 0, 0,
         "*rehice;*rehíce/*rehiciste/*+rehizo;*+rehízo/*rehicimos/*rehicisteis/*rehicieron/"},
        {"traer", Rec("tra", 65, 2), PreteriteStemTenses, 0, 0,
         "*traje/*trajiste/*trajo/*trajimos/*trajisteis/*trajeron/"},
        {"reír", Rec("re", 55, 3, 1), PreteriteStemTenses, 0, 0,
         "reí/reíste/+*rio;½+*riyó/reímos/reísteis/+*rieron;½+*riyeron/"},
        {"podrir", Rec("pudr", 48, 3), PreteriteStemTenses, 0, 0,
         "pudrí;podrí/pudriste/pudrió/pudrimos/pudristeis/pudrieron/"},
        {"placer", Rec("plac", 46, 2), PreteriteStemTenses, 0, 0,
         "plací/placiste/plació;*plugo/placimos/placisteis/placieron;*pluguieron/"},
        {"type 0 gets no endings", Rec("xyz", 5, 0), PreteriteStemTenses, 0, 0, "xyz/xyz/xyz/xyz/xyz/xyz/"},
    });
}

// The standard second singular stays first; the colloquial one without the i of -steis follows.
TEST_F(SpanishGenerators, PreteriteVoseoAddsTheFormWithoutTheIOfEveryType) {
    EngineOptions.optLEsp_voseo = 1;
    EXPECT_EQ(Gen(PreteriteStemTenses, Rec("cant", 5, 1)),
              "canté/cantaste;cantastes/cantó/cantamos/cantasteis/cantaron/");
    EXPECT_EQ(Gen(PreteriteStemTenses, Rec("viv", 7, 3)),
              "viví/viviste;vivistes/vivió/vivimos/vivisteis/vivieron/");
    EXPECT_EQ(Gen(PreteriteStemTenses, Rec("", 36, 3)),
              "*fui/*fuiste;*fuistes/*fue/*fuimos/*fuisteis/*fueron/");
    EngineOptions.optLEsp_voseo = 2;
    EXPECT_EQ(Gen(PreteriteStemTenses, Rec("com", 6, 2)),
              "comí/comiste;comistes/comió/comimos/comisteis/comisteis/");
}

TEST_F(SpanishGenerators, ImperfectSubjunctive) {
    const TVerbRecord cantar = Rec("cant", 5, 1);
    EngineOptions.EspPastSubjunctiveForms = 0;
    EXPECT_EQ(Gen(PreteriteStemTenses, cantar, 1, 0),
              "cantara/cantaras/cantara/cantáramos/cantarais/cantaran/");
    EngineOptions.EspPastSubjunctiveForms = 3;
    EXPECT_EQ(Gen(PreteriteStemTenses, cantar, 1, 0),
              "cantase/cantases/cantase/cantásemos/cantaseis/cantasen/");
    EngineOptions.EspPastSubjunctiveForms = 1;
    EXPECT_EQ(Gen(PreteriteStemTenses, cantar, 1, 0),
              "cantara;cantase/cantaras;cantases/cantara;cantase/cantáramos;cantásemos/"
              "cantarais;cantaseis/cantaran;cantasen/");
    EngineOptions.EspPastSubjunctiveForms = 2;
    EXPECT_EQ(TextRules::NthField(Gen(PreteriteStemTenses, cantar, 1, 0), 4), "cantásemos;cantáramos");
    EngineOptions.EspPastSubjunctiveForms = 7; // as built
    EXPECT_EQ(TextRules::NthField(Gen(PreteriteStemTenses, cantar, 1, 0), 4), "cantáramos;cantásemos");

    EngineOptions.EspPastSubjunctiveForms = 0;
    RunTable({
        {"leer", Rec("le", 20, 2), PreteriteStemTenses, 1, 0,
         "+leyera/+leyeras/+leyera/+leyéramos/+leyerais/+leyeran/"},
        {"estar", Rec("est", 2, 1), PreteriteStemTenses, 1, 0,
         "*estuviera/*estuvieras/*estuviera/*estuviéramos/*estuvierais/*estuvieran/"},
        {"ser", Rec("s", 1, 2), PreteriteStemTenses, 1, 0, "*fuera/*fueras/*fuera/*fuéramos/*fuerais/*fueran/"},
        {"placer", Rec("plac", 46, 2), PreteriteStemTenses, 1, 0,
         "placiera/placieras/placiera;*pluguiera/placiéramos/placierais/placieran/"},
        {"reír", Rec("re", 55, 3, 1), PreteriteStemTenses, 1, 0,
         "+*riera;½+*riyera/+*rieras;½+*riyeras/+*riera;½+*riyera/+*riéramos;½+*riyéramos/"
         "+*rierais;½+*riyerais/+*rieran;½+*riyeran/"},
        {"type 0 has no subjunctive", Rec("xyz", 5, 0), PreteriteStemTenses, 1, 0, "//////"},
    });
    // Items of several alternatives of each ending keep all of the ending chosen.
    EngineOptions.EspPastSubjunctiveForms = 3;
    RunTable({
        {"placer", Rec("plac", 46, 2), PreteriteStemTenses, 1, 0,
         "placiese/placieses/placiese;*pluguiese/placiésemos/placieseis/placiesen/"},
        {"reír", Rec("re", 55, 3, 1), PreteriteStemTenses, 1, 0,
         "+*riese;½+*riyese/+*rieses;½+*riyeses/+*riese;½+*riyese/+*riésemos;½+*riyésemos/"
         "+*rieseis;½+*riyeseis/+*riesen;½+*riyesen/"},
    });
    EngineOptions.EspPastSubjunctiveForms = 1;
    RunTable({
        {"placer", Rec("plac", 46, 2), PreteriteStemTenses, 1, 0,
         "placiera;placiese/placieras;placieses/placiera;*pluguiera;placiese;*pluguiese/"
         "placiéramos;placiésemos/placierais;placieseis/placieran;placiesen/"},
    });
}

TEST_F(SpanishGenerators, FutureSubjunctive) {
    EXPECT_EQ(Gen(PreteriteStemTenses, Rec("cant", 5, 1), 1, 1),
              "cantare/cantares/cantare/cantáremos/cantareis/cantaren/");
    EXPECT_EQ(Gen(PreteriteStemTenses, Rec("sol", 63, 2), 1, 1),
              "_soliere/_solieres/_soliere/_soliéremos/_soliereis/_solieren/");
    EngineOptions.optLEsp_archaic = 1;
    EXPECT_EQ(Gen(PreteriteStemTenses, Rec("cant", 5, 1), 1, 1),
              "cantare½/cantares½/cantare½/cantáremos½/cantareis½/cantaren½/");
}

TEST_F(SpanishGenerators, FutureAndConditional) {
    RunTable({
        {"cantar", Rec("cant", 5, 1), FutureConditional, 0, 1, "cantaré/cantarás/cantará/cantaremos/cantaréis/cantarán/"},
        {"reír", Rec("re", 55, 3, 1), FutureConditional, 0, 1, "reiré/reirás/reirá/reiremos/reiréis/reirán/"},
        {"tener", Rec("ten", 4, 2), FutureConditional, 0, 1, "*tendré/*tendrás/*tendrá/*tendremos/*tendréis/*tendrán/"},
        {"decir", Rec("dec", 22, 3), FutureConditional, 0, 1, "*diré/*dirás/*dirá/*diremos/*diréis/*dirán/"},
        {"hacer", Rec("hac", 34, 2), FutureConditional, 0, 1, "*haré/*harás/*hará/*haremos/*haréis/*harán/"},
        {"poder", Rec("pod", 47, 2), FutureConditional, 0, 1, "*podré/*podrás/*podrá/*podremos/*podréis/*podrán/"},
        {"soler", Rec("sol", 63, 2), FutureConditional, 0, 1,
         "_soleré/_solerás/_solerá/_soleremos/_soleréis/_solerán/"},
        {"podrir", Rec("pudr", 48, 3), FutureConditional, 0, 1,
         "pudriré;podriré/pudrirás/pudrirá/pudriremos/pudriréis/pudrirán/"},
        {"tener cond", Rec("ten", 4, 2), FutureConditional, 0, 0,
         "*tendría/*tendrías/*tendría/*tendríamos/*tendríais/*tendrían/"},
        {"vivir cond", Rec("viv", 7, 3), FutureConditional, 0, 0, "viviría/vivirías/viviría/viviríamos/viviríais/vivirían/"},
        {"type 0", Rec("xyz", 5, 0), FutureConditional, 0, 1, "xyzé/xyzás/xyzá/xyzemos/xyzéis/xyzán/"},
    });
}

TEST_F(SpanishGenerators, Gerund) {
    RunTable({
        {"cantar", Rec("cant", 5, 1), Gerund, 0, 0, "cantando/"},
        {"pedir", Rec("ped", 44, 3), Gerund, 0, 0, "*pidiendo/"},
        {"dormir", Rec("dorm", 26, 3), Gerund, 0, 0, "*durmiendo/"},
        {"venir", Rec("ven", 68, 3), Gerund, 0, 0, "*viniendo/"},
        {"poder", Rec("pod", 47, 2), Gerund, 0, 0, "*pudiendo/"},
        {"leer", Rec("le", 20, 2), Gerund, 0, 0, "+leyendo/"},
        {"ir", Rec("", 36, 3), Gerund, 0, 0, "+yendo/"},
        {"irse", Rec("", 36, 3, 0, 1), Gerund, 0, 0, "+yéndose/"},
        {"lavarse", Rec("lav", 5, 1, 0, 1), Gerund, 0, 0, "lavándose/"},
        {"sentirse", Rec("sent", 62, 3, 0, 1), Gerund, 0, 0, "*sintiéndose/"},
        {"reír", Rec("re", 55, 3, 1), Gerund, 0, 0, "+*riendo;½+*riyendo/"},
        {"soler", Rec("sol", 63, 2), Gerund, 0, 0, "_soliendo/"},
        {"type 0", Rec("xyz", 5, 0), Gerund, 0, 0, "xyz/"},
        // No accent on a consonant, and no reading before the start of a short form.
        {"type 0 reflexive", Rec("xyz", 5, 0, 0, 1), Gerund, 0, 0, "xyzse/"},
        {"short reflexive", Rec("", 5, 0, 0, 1), Gerund, 0, 0, "se/"},
    });
}

TEST_F(SpanishGenerators, PastParticiple) {
    RunTable({
        {"cantar", Rec("cant", 5, 1), PastParticiple, 0, 0, "cantado/"},
        {"comer", Rec("com", 6, 2), PastParticiple, 0, 0, "comido/"},
        {"leer", Rec("le", 20, 2), PastParticiple, 0, 0, "+leído/"},
        {"decir", Rec("dec", 22, 3), PastParticiple, 0, 0, "*dicho/"},
        {"abrir", Rec("abr", 91, 3), PastParticiple, 0, 0, "*abierto/"},
        {"escribir", Rec("escrib", 92, 3), PastParticiple, 0, 0, "*escrito/"},
        {"romper", Rec("romp", 93, 2), PastParticiple, 0, 0, "*roto/"},
        {"volver", Rec("volv", 70, 2), PastParticiple, 0, 0, "*vuelto/"},
        {"imprimir", Rec("imprim", 7, 3, 0, 0, "4b{>impreso}"), PastParticiple, 0, 0, "imprimido;impreso/"},
        {"morir", Rec("mor", 26, 3, 0, 0, "4a{>muerto}"), PastParticiple, 0, 0, "*muerto/"},
        {"soler", Rec("sol", 63, 2), PastParticiple, 0, 0, "solido/"},
        {"lavarse", Rec("lav", 5, 1, 0, 1), PastParticiple, 0, 0, "_lavado/"},
        {"class 0", Rec("cant", 0, 1), PastParticiple, 0, 0, ""},
    });
}

} // namespace
