// Italian verbs of the bundled lexicon through the dispatcher, form by form.
#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "tests/unit/bundled_lexicon.h"
#include "core/lexicon.h"
#include "core/options.h"
#include "core/taivuta.h"
#include "core/text_rules.h"
#include "languages/romance/ita.h"

namespace {

class ItalianLexicon : public BundledLexiconTest {};

// The forms of a tense without marks, one blank between persons.
std::string Tense(const std::string& verb, int tense) {
    const std::string forms = TextRules::StripFormMarks(Taivuta::Inflect(4, static_cast<uint16_t>(tense), verb, 0));
    std::string out;
    for (char c : forms) out += c == '/' ? ' ' : c;
    if (!out.empty()) out.pop_back();
    return out;
}

struct Row {
    const char* verb;
    int tense; // 0 present, 1 subjunctive, 2 imperfect, 3 imperfect subjunctive, 4 passato
               // remoto, 5 future, 7 conditional, 8 imperative, 10.. compound, 20.. nominal
    const char* forms;
};

TEST_F(ItalianLexicon, IrregularVerbsFormByForm) {
    const Row rows[] = {
        {"essere", 0, "sono sei è siamo siete sono"},
        {"essere", 1, "sia sia sia siamo siate siano"},
        {"essere", 2, "ero eri era eravamo eravate erano"},
        {"essere", 3, "fossi fossi fosse fossimo foste fossero"},
        {"essere", 4, "fui fosti fu fummo foste furono"},
        {"essere", 5, "sarò sarai sarà saremo sarete saranno"},
        {"essere", 7, "sarei saresti sarebbe saremmo sareste sarebbero"},
        {"essere", 8, " sii sia siamo siate siano"},
        {"essere", 22, "stato"},
        {"avere", 0, "ho hai ha abbiamo avete hanno"},
        {"avere", 1, "abbia abbia abbia abbiamo abbiate abbiano"},
        {"avere", 4, "ebbi avesti ebbe avemmo aveste ebbero"},
        {"avere", 5, "avrò avrai avrà avremo avrete avranno"},
        {"avere", 8, " abbi abbia abbiamo abbiate abbiano"},
        {"andare", 0, "vado;vo vai va andiamo andate vanno"},
        {"andare", 1, "vada vada vada andiamo andiate vadano"},
        {"andare", 5, "andrò andrai andrà andremo andrete andranno"},
        {"andare", 8, " va';vai vada andiamo andate vadano"},
        {"fare", 0, "fo;faccio fai fa facciamo fate fanno"},
        {"fare", 2, "facevo facevi faceva facevamo facevate facevano"},
        {"fare", 4, "feci facesti fece facemmo faceste fecero"},
        {"fare", 3, "facessi facessi facesse facessimo faceste facessero"},
        {"fare", 5, "farò farai farà faremo farete faranno"},
        {"fare", 22, "fatto"},
        {"fare", 21, "facendo"},
        {"dire", 0, "dico dici dice diciamo dite dicono"},
        {"dire", 2, "dicevo dicevi diceva dicevamo dicevate dicevano"},
        {"dire", 4, "dissi dicesti disse dicemmo diceste dissero"},
        {"dire", 5, "dirò dirai dirà diremo direte diranno"},
        {"dire", 8, " di' dica diciamo dite dicano"},
        {"dire", 22, "detto"},
        {"dare", 0, "do dai dà diamo date dànno"},
        {"dare", 1, "dia dia dia diamo diate diano"},
        {"dare", 3, "dessi dessi desse dessimo deste dessero"},
        {"dare", 4, "diedi;detti desti diede;dette;dètte demmo deste diedero;dettero"},
        {"dare", 5, "darò darai darà daremo darete daranno"},
        {"stare", 0, "sto stai sta stiamo state stanno"},
        {"stare", 1, "stia stia stia stiamo stiate stiano"},
        {"stare", 3, "stessi stessi stesse stessimo steste stessero"},
        {"stare", 4, "stetti stesti stette stemmo steste stettero"},
        {"stare", 5, "starò starai starà staremo starete staranno"},
        {"venire", 0, "vengo vieni viene veniamo venite vengono"},
        {"venire", 4, "venni venisti venne venimmo veniste vennero"},
        {"venire", 5, "verrò verrai verrà verremo verrete verranno"},
        {"venire", 22, "venuto"},
        {"volere", 0, "voglio;vò vuoi vuole vogliamo volete vogliono"},
        {"volere", 1, "voglia voglia voglia vogliamo vogliate vogliano"},
        {"volere", 4, "volli;volsi volesti volle;volse volemmo voleste vollero;volsero"},
        {"volere", 7, "vorrei vorresti vorrebbe vorremmo vorreste vorrebbero"},
        {"potere", 0, "posso puoi può possiamo potete possono"},
        {"potere", 5, "potrò potrai potrà potremo potrete potranno"},
        {"dovere", 0, "devo;debbo devi deve dobbiamo dovete devono;debbono"},
        {"dovere", 1, "debba debba debba dobbiamo dobbiate debbano"},
        {"dovere", 5, "dovrò dovrai dovrà dovremo dovrete dovranno"},
        {"sapere", 0, "so sai sa sappiamo sapete sanno"},
        {"sapere", 1, "sappia sappia sappia sappiamo sappiate sappiano"},
        {"sapere", 4, "seppi sapesti seppe sapemmo sapeste seppero"},
        {"sapere", 8, " sappi sappia sappiamo sappiate sappiano"},
        {"uscire", 0, "esco esci esce usciamo uscite escono"},
        {"uscire", 1, "esca esca esca usciamo usciate escano"},
        {"bere", 0, "bevo bevi beve beviamo bevete bevono"},
        {"bere", 2, "bevevo bevevi beveva bevevamo bevevate bevevano"},
        {"bere", 4, "bevvi;bevetti bevesti bevve;bevette bevemmo beveste bevvero;bevettero"},
        {"bere", 5, "berrò berrai berrà berremo berrete berranno"},
        {"bere", 22, "bevuto"},
        {"bere", 21, "bevendo"},
        {"porre", 0, "pongo poni pone poniamo ponete pongono"},
        {"porre", 4, "posi ponesti pose ponemmo poneste posero"},
        {"porre", 5, "porrò porrai porrà porremo porrete porranno"},
        {"porre", 22, "posto"},
        {"porre", 20, "porre"},
        {"tenere", 0, "tengo tieni tiene teniamo tenete tengono"},
        {"tenere", 4, "tenni tenesti tenne tenemmo teneste tennero"},
        {"tenere", 5, "terrò terrai terrà terremo terrete terranno"},
        {"rimanere", 0, "rimango rimani rimane rimaniamo rimanete rimangono"},
        {"rimanere", 4, "rimasi rimanesti rimase rimanemmo rimaneste rimasero"},
        {"rimanere", 5, "rimarrò rimarrai rimarrà rimarremo rimarrete rimarranno"},
        {"rimanere", 22, "rimasto"},
        {"scegliere", 0, "scelgo scegli sceglie scegliamo scegliete scelgono"},
        {"scegliere", 1, "scelga scelga scelga scegliamo scegliate scelgano"},
        {"scegliere", 4, "scelsi scegliesti scelse scegliemmo sceglieste scelsero"},
        {"scegliere", 22, "scelto"},
        {"piacere", 0, "piaccio piaci piace piacciamo piacete piacciono"},
        {"piacere", 4, "piacqui piacesti piacque piacemmo piaceste piacquero"},
        {"piacere", 22, "piaciuto"},
        {"morire", 0, "muoio muori muore moriamo morite muoiono"},
        {"morire", 22, "morto"},
        {"nascere", 4, "nacqui nascesti nacque nascemmo nasceste nacquero"},
        {"nascere", 22, "nato"},
        {"vedere", 4, "vidi vedesti vide vedemmo vedeste videro"},
        {"vedere", 5, "vedrò vedrai vedrà vedremo vedrete vedranno"},
        {"vedere", 22, "veduto;visto"},
        {"prendere", 4, "presi prendesti prese prendemmo prendeste presero"},
        {"prendere", 22, "preso"},
        {"mettere", 4, "misi;messi mettesti mise;messe mettemmo metteste misero;messero"},
        {"mettere", 22, "messo"},
        {"chiudere", 4, "chiusi chiudesti chiuse chiudemmo chiudeste chiusero"},
        {"chiudere", 22, "chiuso"},
        {"leggere", 4, "lessi leggesti lesse leggemmo leggeste lessero"},
        {"leggere", 22, "letto"},
        {"scrivere", 4, "scrissi scrivesti scrisse scrivemmo scriveste scrissero"},
        {"scrivere", 22, "scritto"},
        {"capire", 0, "capisco capisci capisce capiamo capite capiscono"},
        {"capire", 1, "capisca capisca capisca capiamo capiate capiscano"},
        {"capire", 8, " capisci capisca capiamo capite capiscano"},
        {"capire", 4, "capii capisti capì capimmo capiste capirono"},
        {"condurre", 0, "conduco conduci conduce conduciamo conducete conducono"},
        {"condurre", 4, "condussi conducesti condusse conducemmo conduceste condussero"},
        {"condurre", 5, "condurrò condurrai condurrà condurremo condurrete condurranno"},
        {"condurre", 22, "condotto"},
        {"tradurre", 2, "traducevo traducevi traduceva traducevamo traducevate traducevano"},
        {"trarre", 4, "trassi traesti trasse traemmo traeste trassero"},
        {"trarre", 22, "tratto"},
        {"cuocere", 0, "cuocio cuoci cuoce cuociamo cuocete cuociono"},
        {"cuocere", 4, "cossi cocesti cosse cocemmo coceste cossero"},
        {"muovere", 4, "mossi movesti mosse movemmo moveste mossero"},
        {"muovere", 22, "mosso"},
        {"rompere", 4, "ruppi rompesti ruppe rompemmo rompeste ruppero"},
        {"rompere", 22, "rotto"},
        {"conoscere", 4, "conobbi conoscesti conobbe conoscemmo conosceste conobbero"},
        {"conoscere", 22, "conosciuto"},
        {"crescere", 4, "crebbi crescesti crebbe crescemmo cresceste crebbero"},
        {"cadere", 4, "caddi cadesti cadde cademmo cadeste caddero"},
        {"cadere", 5, "cadrò cadrai cadrà cadremo cadrete cadranno"},
        {"correre", 4, "corsi corresti corse corremmo correste corsero"},
        {"correre", 22, "corso"},
        {"chiedere", 4, "chiesi chiedesti chiese chiedemmo chiedeste chiesero"},
        {"chiedere", 22, "chiesto"},
        {"rispondere", 4, "risposi rispondesti rispose rispondemmo rispondeste risposero"},
        {"rispondere", 22, "risposto"},
        {"vivere", 4, "vissi vivesti visse vivemmo viveste vissero"},
        {"vivere", 5, "vivrò vivrai vivrà vivremo vivrete vivranno"},
        {"valere", 5, "varrò varrai varrà varremo varrete varranno"},
        {"salire", 0, "salgo sali sale saliamo salite salgono"},
        {"udire", 0, "odo odi ode udiamo udite odono"},
        {"sedere", 0, "siedo;seggo siedi siede sediamo sedete siedono;seggono"},
        {"spegnere", 0, "spengo spegni spegne spegniamo spegnete spengono"},
        {"spegnere", 22, "spento"},
        {"togliere", 0, "tolgo togli toglie togliamo togliete tolgono"},
        {"aprire", 22, "aperto"},
        {"offrire", 22, "offerto"},
        {"perdere", 22, "perduto;perso"},
        {"accendere", 22, "acceso"},
        {"vincere", 0, "vinco vinci vince vinciamo vincete vincono"},
        {"vincere", 22, "vinto"},
        {"piangere", 22, "pianto"},
        {"giungere", 4, "giunsi giungesti giunse giungemmo giungeste giunsero"},
        {"stringere", 22, "stretto"},
        {"dirigere", 22, "diretto"},
        {"esprimere", 22, "espresso"},
        {"soddisfare", 22, "soddisfatto"},
        {"compiere", 1, "compia;compisca compia;compisca compia;compisca compiamo compiate compiano;compiscano"},
        {"discutere", 4, "discussi;discutei discutesti discusse;discuté discutemmo discuteste discussero;discuterono"},
        {"discutere", 22, "discusso"},
        {"riflettere", 4, "riflessi;riflettei riflettesti riflesse;rifletté riflettemmo rifletteste riflessero;rifletterono"},
        // riflettere "ponder" has the regular participle beside riflesso.
        {"riflettere", 22, "riflesso;riflettuto"},
        // The popular benedissi, and the standard benedicessi.
        {"benedire", 3, "benedissi;benedicessi benedissi;benedicessi benedisse;benedicesse "
                        "benedissimo;benedicessimo benediste;benediceste benedissero;benedicessero"},
        {"maledire", 3, "maledissi;maledicessi maledissi;maledicessi maledisse;maledicesse "
                        "maledissimo;maledicessimo malediste;malediceste maledissero;maledicessero"},
        {"predire", 8, " predici predica prediciamo predite predicano"},
        {"predire", 4, "predissi predicesti predisse predicemmo prediceste predissero"},
    };
    for (const Row& r : rows) EXPECT_EQ(Tense(r.verb, r.tense), r.forms) << r.verb << " tense " << r.tense;
}

TEST_F(ItalianLexicon, RegularAndSpellingChangeVerbs) {
    const Row rows[] = {
        {"parlare", 0, "parlo parli parla parliamo parlate parlano"},
        {"cercare", 1, "cerchi cerchi cerchi cerchiamo cerchiate cerchino"},
        {"pagare", 5, "pagherò pagherai pagherà pagheremo pagherete pagheranno"},
        {"mangiare", 5, "mangerò mangerai mangerà mangeremo mangerete mangeranno"},
        {"cominciare", 0, "comincio cominci comincia cominciamo cominciate cominciano"},
        {"studiare", 0, "studio studi studia studiamo studiate studiano"},
        {"inviare", 0, "invio invii invia inviamo inviate inviano"},
        {"sciare", 0, "scio scii scia sciamo sciate sciano"},
        {"consigliare", 0, "consiglio consigli consiglia consigliamo consigliate consigliano"},
        {"consigliare", 5, "consiglierò consiglierai consiglierà consiglieremo consiglierete consiglieranno"},
        {"credere", 4, "credei;credetti credesti credé;credette credemmo credeste crederono;credettero"},
        {"dormire", 0, "dormo dormi dorme dormiamo dormite dormono"},
        {"finire", 0, "finisco finisci finisce finiamo finite finiscono"},
        {"cucire", 0, "cucio cuci cuce cuciamo cucite cuciono"},
        {"pentirsi", 8, " pentiti penta pentiamoci pentitevi pentano"},
        {"farsi", 8, " fatti;faiti faccia facciamoci fatevi facciano"},
        {"darsi", 8, " datti;daiti dia diamoci datevi diano"},
        {"dirsi", 8, " ditti dica diciamoci ditevi dicano"},
        {"divertirsi", 0, "diverto diverti diverte divertiamo divertite divertono"},
        {"eseguire", 0, "eseguo esegui esegue eseguiamo eseguite eseguono"},
        {"lavarsi", 20, "lavarsi"},
        {"lavarsi", 21, "lavandosi"},
    };
    for (const Row& r : rows) EXPECT_EQ(Tense(r.verb, r.tense), r.forms) << r.verb << " tense " << r.tense;
}

TEST_F(ItalianLexicon, CompoundTensesAgreeWithEssere) {
    const Row rows[] = {
        {"andare", 10, "sono andato sei andato è andato siamo andati siete andati sono andati"},
        {"venire", 12, "ero venuto eri venuto era venuto eravamo venuti eravate venuti erano venuti"},
        {"nascere", 14, "fui nato fosti nato fu nato fummo nati foste nati furono nati"},
        {"morire", 15, "sarò morto sarai morto sarà morto saremo morti sarete morti saranno morti"},
        {"essere", 11, "sia stato sia stato sia stato siamo stati siate stati siano stati"},
        {"lavarsi", 10, "sono lavato sei lavato è lavato siamo lavati siete lavati sono lavati"},
        {"fare", 10, "ho fatto hai fatto ha fatto abbiamo fatto avete fatto hanno fatto"},
        {"avere", 13, "avessi avuto avessi avuto avesse avuto avessimo avuto aveste avuto avessero avuto"},
        {"vedere", 10, "ho veduto;ho visto hai veduto;hai visto ha veduto;ha visto abbiamo veduto;abbiamo visto avete veduto;avete visto hanno veduto;hanno visto"},
        {"rimanere", 17, "sarei rimasto saresti rimasto sarebbe rimasto saremmo rimasti sareste rimasti sarebbero rimasti"},
        // Either auxiliary is served by avere.
        {"correre", 10, "ho corso hai corso ha corso abbiamo corso avete corso hanno corso"},
        {"andare", 30, "essere andato"},
        {"fare", 31, "avendo fatto"},
    };
    for (const Row& r : rows) EXPECT_EQ(Tense(r.verb, r.tense), r.forms) << r.verb << " tense " << r.tense;
}

// Every listed verb is classed, builds every tense of the tree without losing a character
// to a capacity cut, and every class of the table that has a verb conjugates it.
TEST_F(ItalianLexicon, EveryListedVerbConjugates) {
    const int count = VerbLexicon::VerbCount(4);
    ASSERT_GE(count, 300);
    std::set<int> classes;
    TextRules::ResetCutCount();
    for (int i = 1; i <= count; ++i) {
        const std::string verb = VerbLexicon::VerbAt(4, i);
        const uint8_t c = Taivuta::VerbClassOf(4, verb);
        ASSERT_NE(c, 0) << verb;
        classes.insert(c);
        for (int tense : {0, 1, 2, 3, 4, 5, 7, 8, 10, 20, 21, 22, 23}) {
            const std::string forms = Taivuta::Inflect(4, static_cast<uint16_t>(tense), verb, 0);
            EXPECT_EQ(TextRules::CountFields(forms), tense >= 20 ? 1 : 6) << verb << " " << tense;
        }
    }
    EXPECT_EQ(TextRules::CutCount(), 0u);
    EXPECT_GE(classes.size(), 150u);
}

TEST_F(ItalianLexicon, OddInputGivesEmptyResults) {
    for (const char* verb : {"", "a", "si", "are", "rsi", "x/y", "parl;are", "1234"})
        for (int tense : {0, 4, 8, 10, 20, 22})
            EXPECT_EQ(Taivuta::Inflect(4, static_cast<uint16_t>(tense), verb, 0), "") << verb;
}

} // namespace
