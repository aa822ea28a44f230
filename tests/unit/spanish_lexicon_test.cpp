// Spanish verbs of the bundled lexicon, prepared and conjugated form by form.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

#include "tests/unit/bundled_lexicon.h"
#include "core/engine_state.h"
#include "core/lexicon.h"
#include "core/options.h"
#include "core/text_rules.h"
#include "lexicon_fixture.h"
#include "spanish_test_support.h"

using namespace SpanishTest;

namespace {

class SpanishLexicon : public BundledLexiconTest {};

TVerbRecord Prepare(const std::string& verb) {
    TVerbRecord rec;
    rec.Language = 1;
    Taiv_esp::PrepareVerb(1, verb, rec);
    return rec;
}

// The six forms of a tense without marks, one blank between persons.
std::string Tense(const std::string& verb, char tense) {
    using namespace Taiv_esp;
    const TVerbRecord rec = Prepare(verb);
    std::string forms;
    switch (tense) {
    case 'P': forms = Gen(Present, rec); break;
    case 'S': forms = Gen(Present, rec, 1); break;
    case 'I': forms = Gen(Past, rec); break;
    case 'R': forms = Gen(PreteriteStemTenses, rec); break;
    case 'U': forms = Gen(PreteriteStemTenses, rec, 1, 0); break;
    case 'F': forms = Gen(FutureConditional, rec, 0, 1); break;
    case 'C': forms = Gen(FutureConditional, rec, 0, 0); break;
    case 'M': forms = Gen(Imperative, rec); break;
    case 'G': forms = Gen(Gerund, rec); break;
    case 'D': forms = Gen(PastParticiple, rec); break;
    case 'N': forms = Gen(Infinitive, rec); break;
    default: break;
    }
    forms = TextRules::StripFormMarks(TextRules::FilterArchaicForms(forms));
    std::string out;
    for (char c : forms) out += c == '/' ? ' ' : c;
    if (!out.empty()) out.pop_back();
    return out;
}

struct Row {
    const char* verb;
    char tense; // P present, S subjunctive, I imperfect, R preterite, U -ra subjunctive, F future,
                // C conditional, M imperative (no 1sg), G gerund, D participle, N infinitive
    const char* forms;
};

TEST_F(SpanishLexicon, IrregularVerbsFormByForm) {
    const Row rows[] = {
        {"ser", 'P', "soy eres es somos sois son"},
        {"ser", 'S', "sea seas sea seamos seáis sean"},
        {"ser", 'I', "era eras era éramos erais eran"},
        {"ser", 'R', "fui fuiste fue fuimos fuisteis fueron"},
        {"ser", 'F', "seré serás será seremos seréis serán"},
        {"ser", 'M', " sé sea seamos sed sean"},
        {"ser", 'D', "sido"},
        {"estar", 'P', "estoy estás está estamos estáis están"},
        {"estar", 'S', "esté estés esté estemos estéis estén"},
        {"estar", 'R', "estuve estuviste estuvo estuvimos estuvisteis estuvieron"},
        {"estar", 'U', "estuviera estuvieras estuviera estuviéramos estuvierais estuvieran"},
        {"ir", 'P', "voy vas va vamos vais van"},
        {"ir", 'S', "vaya vayas vaya vayamos vayáis vayan"},
        {"ir", 'I', "iba ibas iba íbamos ibais iban"},
        {"ir", 'R', "fui fuiste fue fuimos fuisteis fueron"},
        {"ir", 'F', "iré irás irá iremos iréis irán"},
        {"ir", 'M', " ve vaya vamos;vayamos id vayan"},
        {"ir", 'G', "yendo"},
        {"irse", 'M', " vete váyase vámonos;vayámonos idos váyanse"},
        {"haber", 'P', "he has ha;hay hemos habéis han"},
        {"haber", 'S', "haya hayas haya hayamos hayáis hayan"},
        {"haber", 'R', "hube hubiste hubo hubimos hubisteis hubieron"},
        {"haber", 'F', "habré habrás habrá habremos habréis habrán"},
        {"tener", 'P', "tengo tienes tiene tenemos tenéis tienen"},
        {"tener", 'S', "tenga tengas tenga tengamos tengáis tengan"},
        {"tener", 'R', "tuve tuviste tuvo tuvimos tuvisteis tuvieron"},
        {"tener", 'F', "tendré tendrás tendrá tendremos tendréis tendrán"},
        {"tener", 'M', " ten tenga tengamos tened tengan"},
        {"mantener", 'M', " mantén mantenga mantengamos mantened mantengan"},
        {"hacer", 'P', "hago haces hace hacemos hacéis hacen"},
        {"hacer", 'R', "hice hiciste hizo hicimos hicisteis hicieron"},
        {"hacer", 'F', "haré harás hará haremos haréis harán"},
        {"hacer", 'M', " haz haga hagamos haced hagan"},
        {"hacer", 'D', "hecho"},
        {"hacerse", 'M', " hazte hágase hagámonos haceos háganse"},
        {"deshacer", 'D', "deshecho"},
        {"decir", 'P', "digo dices dice decimos decís dicen"},
        {"decir", 'R', "dije dijiste dijo dijimos dijisteis dijeron"},
        {"decir", 'U', "dijera dijeras dijera dijéramos dijerais dijeran"},
        {"decir", 'F', "diré dirás dirá diremos diréis dirán"},
        {"decir", 'M', " di diga digamos decid digan"},
        {"decir", 'G', "diciendo"},
        {"decir", 'D', "dicho"},
        {"poder", 'P', "puedo puedes puede podemos podéis pueden"},
        {"poder", 'R', "pude pudiste pudo pudimos pudisteis pudieron"},
        {"poder", 'F', "podré podrás podrá podremos podréis podrán"},
        {"poder", 'G', "pudiendo"},
        {"poner", 'P', "pongo pones pone ponemos ponéis ponen"},
        {"poner", 'R', "puse pusiste puso pusimos pusisteis pusieron"},
        {"poner", 'F', "pondré pondrás pondrá pondremos pondréis pondrán"},
        {"poner", 'M', " pon ponga pongamos poned pongan"},
        {"poner", 'D', "puesto"},
        {"componer", 'M', " compón componga compongamos componed compongan"},
        {"venir", 'P', "vengo vienes viene venimos venís vienen"},
        {"venir", 'R', "vine viniste vino vinimos vinisteis vinieron"},
        {"venir", 'F', "vendré vendrás vendrá vendremos vendréis vendrán"},
        {"venir", 'M', " ven venga vengamos venid vengan"},
        {"venir", 'G', "viniendo"},
        {"querer", 'P', "quiero quieres quiere queremos queréis quieren"},
        {"querer", 'R', "quise quisiste quiso quisimos quisisteis quisieron"},
        {"querer", 'F', "querré querrás querrá querremos querréis querrán"},
        {"saber", 'P', "sé sabes sabe sabemos sabéis saben"},
        {"saber", 'S', "sepa sepas sepa sepamos sepáis sepan"},
        {"saber", 'R', "supe supiste supo supimos supisteis supieron"},
        {"saber", 'C', "sabría sabrías sabría sabríamos sabríais sabrían"},
        {"dar", 'P', "doy das da damos dais dan"},
        {"dar", 'S', "dé des dé demos deis den"},
        {"dar", 'R', "di diste dio dimos disteis dieron"},
        {"ver", 'P', "veo ves ve vemos veis ven"},
        {"ver", 'I', "veía veías veía veíamos veíais veían"},
        {"ver", 'R', "vi viste vio vimos visteis vieron"},
        {"ver", 'D', "visto"},
        {"prever", 'P', "preveo prevés prevé prevemos prevéis prevén"},
        {"prever", 'M', " prevé prevea preveamos preved prevean"},
        {"salir", 'P', "salgo sales sale salimos salís salen"},
        {"salir", 'F', "saldré saldrás saldrá saldremos saldréis saldrán"},
        {"salir", 'M', " sal salga salgamos salid salgan"},
        {"oír", 'P', "oigo oyes oye oímos oís oyen"},
        {"oír", 'R', "oí oíste oyó oímos oísteis oyeron"},
        {"oír", 'M', " oye oiga oigamos oíd oigan"},
        {"oír", 'G', "oyendo"},
        {"oír", 'D', "oído"},
        {"caber", 'P', "quepo cabes cabe cabemos cabéis caben"},
        {"caber", 'R', "cupe cupiste cupo cupimos cupisteis cupieron"},
        {"caber", 'F', "cabré cabrás cabrá cabremos cabréis cabrán"},
        {"caer", 'P', "caigo caes cae caemos caéis caen"},
        {"caer", 'R', "caí caíste cayó caímos caísteis cayeron"},
        {"caer", 'G', "cayendo"},
        {"caer", 'D', "caído"},
        {"traer", 'P', "traigo traes trae traemos traéis traen"},
        {"traer", 'R', "traje trajiste trajo trajimos trajisteis trajeron"},
        {"traer", 'U', "trajera trajeras trajera trajéramos trajerais trajeran"},
        {"valer", 'P', "valgo vales vale valemos valéis valen"},
        {"valer", 'F', "valdré valdrás valdrá valdremos valdréis valdrán"},
        {"valer", 'M', " vale;val valga valgamos valed valgan"},
        {"conducir", 'P', "conduzco conduces conduce conducimos conducís conducen"},
        {"conducir", 'R', "conduje condujiste condujo condujimos condujisteis condujeron"},
        {"traducir", 'S', "traduzca traduzcas traduzca traduzcamos traduzcáis traduzcan"},
        {"pedir", 'P', "pido pides pide pedimos pedís piden"},
        {"pedir", 'R', "pedí pediste pidió pedimos pedisteis pidieron"},
        {"pedir", 'G', "pidiendo"},
        {"servir", 'P', "sirvo sirves sirve servimos servís sirven"},
        {"dormir", 'P', "duermo duermes duerme dormimos dormís duermen"},
        {"dormir", 'S', "duerma duermas duerma durmamos durmáis duerman"},
        {"dormir", 'R', "dormí dormiste durmió dormimos dormisteis durmieron"},
        {"dormir", 'G', "durmiendo"},
        {"morir", 'D', "muerto"},
        {"sentir", 'P', "siento sientes siente sentimos sentís sienten"},
        {"sentir", 'S', "sienta sientas sienta sintamos sintáis sientan"},
        {"sentir", 'R', "sentí sentiste sintió sentimos sentisteis sintieron"},
        {"preferir", 'G', "prefiriendo"},
        {"jugar", 'P', "juego juegas juega jugamos jugáis juegan"},
        {"jugar", 'S', "juegue juegues juegue juguemos juguéis jueguen"},
        {"jugar", 'R', "jugué jugaste jugó jugamos jugasteis jugaron"},
        {"pensar", 'P', "pienso piensas piensa pensamos pensáis piensan"},
        {"pensar", 'M', " piensa piense pensemos pensad piensen"},
        {"empezar", 'S', "empiece empieces empiece empecemos empecéis empiecen"},
        {"empezar", 'R', "empecé empezaste empezó empezamos empezasteis empezaron"},
        {"negar", 'S', "niegue niegues niegue neguemos neguéis nieguen"},
        {"presentar", 'P', "presento presentas presenta presentamos presentáis presentan"},
        {"volver", 'P', "vuelvo vuelves vuelve volvemos volvéis vuelven"},
        {"volver", 'D', "vuelto"},
        {"resolver", 'D', "resuelto"},
        {"contar", 'P', "cuento cuentas cuenta contamos contáis cuentan"},
        {"colgar", 'S', "cuelgue cuelgues cuelgue colguemos colguéis cuelguen"},
        {"almorzar", 'S', "almuerce almuerces almuerce almorcemos almorcéis almuercen"},
        {"mover", 'P', "muevo mueves mueve movemos movéis mueven"},
        {"oler", 'P', "huelo hueles huele olemos oléis huelen"},
        {"torcer", 'P', "tuerzo tuerces tuerce torcemos torcéis tuercen"},
        {"construir", 'P', "construyo construyes construye construimos construís construyen"},
        {"construir", 'R', "construí construiste construyó construimos construisteis construyeron"},
        {"construir", 'G', "construyendo"},
        {"huir", 'S', "huya huyas huya huyamos huyáis huyan"},
        {"argüir", 'P', "arguyo arguyes arguye argüimos argüís arguyen"},
        {"reír", 'P', "río ríes ríe reímos reís ríen"},
        {"reír", 'S', "ría rías ría riamos riais rían"},
        {"reír", 'R', "reí reíste rio reímos reísteis rieron"},
        {"reír", 'G', "riendo"},
        {"reír", 'D', "reído"},
        {"freír", 'D', "freído;frito"},
        {"leer", 'R', "leí leíste leyó leímos leísteis leyeron"},
        {"leer", 'G', "leyendo"},
        {"creer", 'U', "creyera creyeras creyera creyéramos creyerais creyeran"},
        {"seguir", 'P', "sigo sigues sigue seguimos seguís siguen"},
        {"conseguir", 'S', "consiga consigas consiga consigamos consigáis consigan"},
        {"elegir", 'P', "elijo eliges elige elegimos elegís eligen"},
        {"conocer", 'P', "conozco conoces conoce conocemos conocéis conocen"},
        {"parecer", 'S', "parezca parezcas parezca parezcamos parezcáis parezcan"},
        {"nacer", 'P', "nazco naces nace nacemos nacéis nacen"},
        {"andar", 'R', "anduve anduviste anduvo anduvimos anduvisteis anduvieron"},
        {"satisfacer", 'R', "satisfice satisficiste satisfizo satisficimos satisficisteis satisficieron"},
        {"satisfacer", 'M', " satisface;satisfaz satisfaga satisfagamos satisfaced satisfagan"},
        {"adquirir", 'P', "adquiero adquieres adquiere adquirimos adquirís adquieren"},
        {"errar", 'P', "erro;yerro erras;yerras erra;yerra erramos erráis erran;yerran"},
        {"enviar", 'P', "envío envías envía enviamos enviáis envían"},
        {"actuar", 'S', "actúe actúes actúe actuemos actuéis actúen"},
        {"reunir", 'P', "reúno reúnes reúne reunimos reunís reúnen"},
        {"prohibir", 'P', "prohíbo prohíbes prohíbe prohibimos prohibís prohíben"},
        {"aislar", 'P', "aíslo aíslas aísla aislamos aisláis aíslan"},
        {"averiguar", 'S', "averigüe averigües averigüe averigüemos averigüéis averigüen"},
        {"coger", 'P', "cojo coges coge cogemos cogéis cogen"},
        {"dirigir", 'S', "dirija dirijas dirija dirijamos dirijáis dirijan"},
        {"vencer", 'P', "venzo vences vence vencemos vencéis vencen"},
        {"distinguir", 'P', "distingo distingues distingue distinguimos distinguís distinguen"},
        {"delinquir", 'P', "delinco delinques delinque delinquimos delinquís delinquen"},
        {"buscar", 'R', "busqué buscaste buscó buscamos buscasteis buscaron"},
        {"llegar", 'R', "llegué llegaste llegó llegamos llegasteis llegaron"},
        {"realizar", 'S', "realice realices realice realicemos realicéis realicen"},
        {"abrir", 'D', "abierto"},
        {"cubrir", 'D', "cubierto"},
        {"escribir", 'D', "escrito"},
        {"describir", 'D', "descrito"},
        {"romper", 'D', "roto"},
        {"imprimir", 'D', "imprimido;impreso"},
        {"proveer", 'D', "proveído;provisto"},
        {"ceñir", 'R', "ceñí ceñiste ciñó ceñimos ceñisteis ciñeron"},
        {"bullir", 'R', "bullí bulliste bulló bullimos bullisteis bulleron"},
        {"podrir", 'N', "pudrir;podrir"},
        {"podrir", 'P', "pudro pudres pudre pudrimos pudrís pudren"},
        {"podrir", 'D', "podrido"},
        {"pudrir", 'N', "pudrir;podrir"},
        {"pudrir", 'D', "podrido"},
        {"pudrirse", 'D', "podrido"},
        {"cambiarse", 'M', " cámbiate cámbiese cambiémonos cambiaos cámbiense"},
        {"darse", 'M', " date dese démonos daos dense"},
        {"rarefacerse", 'M', " rarefácete;rarefazte rarefágase rarefagámonos rarefaceos rarefáganse"},
        {"satisfacerse", 'M', " satisfácete;satisfazte satisfágase satisfagámonos satisfaceos satisfáganse"},
        {"rehuirse", 'M', " rehúyete rehúyase rehuyámonos rehuíos rehúyanse"},
        {"rehuir", 'M', " rehúye rehúya rehuyamos rehuid rehúyan"},
        {"sentarse", 'M', " siéntate siéntese sentémonos sentaos siéntense"},
        {"vestirse", 'M', " vístete vístase vistámonos vestíos vístanse"},
        {"divertirse", 'G', "divirtiéndose"},
        {"cantar", 'U', "cantara cantaras cantara cantáramos cantarais cantaran"},
        {"comer", 'I', "comía comías comía comíamos comíais comían"},
        {"vivir", 'C', "viviría vivirías viviría viviríamos viviríais vivirían"},
    };
    for (const auto& r : rows) EXPECT_EQ(Tense(r.verb, r.tense), r.forms) << r.verb << " " << r.tense;
}

TEST_F(SpanishLexicon, Preparation) {
    TVerbRecord r = Prepare("cantar");
    EXPECT_EQ(r.Stem, "cant");
    EXPECT_EQ(r.ConjugationType, 1);
    EXPECT_EQ(r.VerbClass, 5);
    EXPECT_EQ(r.Reflexive, 0);
    // lavarse is not listed: the lookup is repeated with lavar.
    ASSERT_FALSE(VerbLexicon::VerbExists(1, "lavarse"));
    r = Prepare("lavarse");
    EXPECT_EQ(r.Stem, "lav");
    EXPECT_EQ(r.Reflexive, 1);
    EXPECT_EQ(r.VerbClass, 5);
    r = Prepare("reír");
    EXPECT_EQ(r.ConjugationType, 3);
    EXPECT_EQ(r.LanguageFlag, 1);
    EXPECT_EQ(r.VerbClass, 55);
    r = Prepare("podrir");
    EXPECT_EQ(r.Stem, "pudr");
    EXPECT_EQ(r.VerbClass, 48);
    r = Prepare("arrepentirse"); // listed in its reflexive form
    EXPECT_EQ(r.Stem, "arrepent");
    EXPECT_EQ(r.VerbClass, 62);
    EXPECT_EQ(r.Reflexive, 1);
    r = Prepare("imprimir");
    EXPECT_EQ(r.VerbRules, "4b{>impreso}");
    EXPECT_EQ(Prepare("haber").VerbClass, 3);
    EXPECT_EQ(Prepare("ir").VerbClass, 36);
    EXPECT_EQ(Prepare("irse").VerbClass, 36);
}

TEST_F(SpanishLexicon, EveryClassWithRulesHasAListedVerb) {
    // Classes whose rules fit no verb of today's spelling: 28 (accented -uir preterite), 77,
    // 95, 105 and 106; 103 has no rules and no verb.
    std::set<int> listed;
    for (int i = 1; i <= VerbLexicon::VerbCount(1); ++i) listed.insert(std::abs(VerbLexicon::VerbClassAt(1, i)));
    for (int c = 1; c <= 106; ++c) {
        if (c == 28 || c == 77 || c == 95 || c == 103 || c == 105 || c == 106) continue;
        EXPECT_TRUE(listed.count(c)) << "class " << c;
    }
}

TEST_F(SpanishLexicon, EveryListedVerbConjugates) {
    // No listed verb may come out empty or lose characters to a capacity cut.
    TextRules::ResetCutCount();
    for (int i = 1; i <= VerbLexicon::VerbCount(1); ++i) {
        const std::string verb = VerbLexicon::VerbAt(1, i);
        const TVerbRecord rec = Prepare(verb);
        EXPECT_NE(rec.VerbClass, 0) << verb;
        for (char t : std::string("PSIRUFCMGDN")) {
            const std::string forms = Tense(verb, t);
            EXPECT_FALSE(forms.empty()) << verb << " " << t;
            EXPECT_EQ(forms.find_first_of("@#"), std::string::npos) << verb << " " << t << ": " << forms;
        }
    }
    EXPECT_EQ(TextRules::CutCount(), 0u);
}

// Short or odd input gives class 0 and empty forms from every generator, never an error.
TEST_F(SpanishLexicon, ShortAndOddInputGivesNothing) {
    using namespace Taiv_esp;
    const Generator generators[] = {Present, Imperative, Infinitive, Past, PreteriteStemTenses,
                                    FutureConditional, Gerund, PastParticiple};
    for (const char* verb : {"", "a", "r", "ar", "ír", "se", "ase", "arse", "rse", "x/ar", "ca;nt ar",
                             "cant*ar", "hab½ar", "12ar", "canta r", "\xFF\xFEr", "ça r"}) {
        const TVerbRecord rec = Prepare(verb);
        EXPECT_EQ(rec.VerbClass, 0) << verb;
        for (Generator g : generators)
            for (int s : {0, 1})
                for (int v : {0, 1}) EXPECT_EQ(Gen(g, rec, s, v), "") << verb;
    }
}

TEST(SpanishLexiconGuess, UnlistedVerbsTakeTheGuessThenTheirType) {
    // A lexicon without hablar, buscar or vivir: the ending guess first, then type + 4.
    Fixture::File file(VerbDb::Build({Fixture::Lang(1, "Spanish", {{"cantar", 5, ""}})}));
    ASSERT_EQ(VerbLexicon::OpenDatabase(file.Path()), 0);
    const struct {
        const char* verb;
        int verbClass;
    } cases[] = {{"hablar", 5}, {"comer", 6}, {"vivir", 7}, {"buscar", 89}, {"cazar", 78},
                 {"sentar", 45}, {"parecer", 43}, {"vencer", 85}, {"hablarse", 5}, {"xyzzy", 0}};
    for (const auto& c : cases) EXPECT_EQ(Prepare(c.verb).VerbClass, c.verbClass) << c.verb;
    EXPECT_EQ(Gen(Taiv_esp::Present, Prepare("hablar")), "hablo/hablas/habla/hablamos/habláis/hablan/");
    VerbLexicon::CloseDatabase();
}

} // namespace
