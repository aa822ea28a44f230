// Catalan verbs of the bundled lexicon through Taivuta::Inflect, form by form, marks removed.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "core/lexicon.h"
#include "core/taivuta.h"
#include "core/text_rules.h"
#include "tests/unit/bundled_lexicon.h"

namespace {

class CatalanForms : public BundledLexiconTest {};

std::string Forms(const char* verb, int tense) {
    return TextRules::StripFormMarks(Taivuta::Inflect(7, static_cast<uint16_t>(tense), verb, 0));
}

struct Row {
    const char* Verb;
    int Tense;
    const char* Want;
};

void CheckRows(std::initializer_list<Row> rows) {
    for (const Row& r : rows) EXPECT_EQ(Forms(r.Verb, r.Tense), r.Want) << r.Verb << " tense " << r.Tense;
}

TEST_F(CatalanForms, AuxiliaryAndCommonIrregularVerbs) {
    CheckRows({
        {"ser", 0, "soc/ets/és/som/sou/són/"},
        {"ser", 1, "sigui/siguis/sigui/siguem/sigueu/siguin/"},
        {"ser", 2, "era/eres/era/érem/éreu/eren/"},
        {"ser", 4, "fui/fores/fou/fórem/fóreu/foren/"},
        {"ser", 8, "/sigues/sigui/siguem/sigueu/siguin/"},
        {"ser", 22, "estat/"},
        {"ésser", 20, "ésser/"},
        {"haver", 1, "hagi;hegui/hagis;heguis/hagi;hegui/hàgim;haguem/hàgiu;hagueu/hagin;heguin/"},
        {"haver", 5, "hauré/hauràs/haurà/haurem/haureu/hauran/"},
        {"estar", 0, "estic/estàs/està/estem/esteu/estan/"},
        {"estar", 4, "estiguí/estigueres/estigué/estiguérem/estiguéreu/estigueren/"},
        {"estar", 3, "estigués/estiguessis/estigués/estiguéssim/estiguéssiu/estiguessin/"},
        {"estar", 8, "/estigues/estigui/estiguem/estigueu/estiguin/"},
        {"fer", 0, "faig/fas/fa/fem/feu/fan/"},
        {"fer", 4, "fiu/feres/feu/férem/féreu/feren/"},
        {"fer", 8, "/fes/faci/fem/feu/facin/"},
        {"fer", 22, "fet/"},
        {"desfer", 0, "desfaig/desfàs/desfà/desfem/desfeu/desfan/"},
        {"dir", 0, "dic/dius/diu/diem/dieu/diuen/"},
        {"dir", 2, "deia/deies/deia/dèiem/dèieu/deien/"},
        {"dir", 8, "/digues/digui/diguem/digueu/diguin/"},
        {"anar", 0, "vaig/vas/va/anem/aneu/van/"},
        {"anar", 1, "vagi/vagis/vagi/anem/aneu/vagin/"},
        {"anar", 8, "/ves/vagi/anem/aneu/vagin/"},
        {"tenir", 0, "tinc/tens/té/tenim/teniu/tenen/"},
        {"tenir", 5, "tindré/tindràs/tindrà/tindrem/tindreu/tindran/"},
        {"obtenir", 0, "obtinc/obtens/obté/obtenim/obteniu/obtenen/"},
        {"venir", 0, "vinc/vens/ve/venim/veniu/venen/"},
        {"venir", 8, "/vine/vingui/vinguem/veniu/vinguin/"},
        {"convenir", 0, "convinc/convens/convé/convenim/conveniu/convenen/"},
        {"saber", 0, "sé/saps/sap/sabem/sabeu/saben/"},
        {"saber", 8, "/sàpigues/sàpiga/sapiguem/sapigueu/sàpiguen/"},
        {"cabre", 1, "càpiga/càpigues/càpiga/capiguem/capigueu/càpiguen/"},
        {"poder", 0, "puc/pots/pot/podem/podeu/poden/"},
        {"poder", 8, "/pugues/pugui/puguem/pugueu/puguin/"},
        {"voler", 0, "vull/vols/vol/volem/voleu/volen/"},
        {"voler", 8, "/vulgues/vulgui/vulguem/vulgueu/vulguin/"},
        {"veure", 0, "veig/veus/veu/veiem/veieu/veuen/"},
        {"veure", 22, "vist/"},
        {"dur", 0, "duc/duus/duu/duem/dueu/duen/"},
        {"treure", 1, "tregui/treguis/tregui/traguem/tragueu/treguin/"},
        {"treure", 5, "trauré/trauràs/traurà/traurem/traureu/trauran/"},
        {"jeure", 1, "jegui/jeguis/jegui/jaguem/jagueu/jeguin/"},
        {"escriure", 22, "escrit/"},
        {"viure", 0, "visc/vius/viu/vivim/viviu/viuen/"},
        {"moure", 0, "moc/mous/mou/movem/moveu/mouen/"},
        {"caure", 2, "queia/queies/queia/quèiem/quèieu/queien/"},
        {"conèixer", 0, "conec/coneixes/coneix/coneixem/coneixeu/coneixen/"},
        {"néixer", 22, "nascut/"},
        {"donar", 0, "dono/dones/dona/donem/doneu/donen/"},
        {"donar", 4, "doní/donares/donà/donàrem/donàreu/donaren/"},
        {"moldre", 22, "molt/"},
        {"oferir", 22, "ofert/"},
        {"omplir", 0, "omplo/omples/omple/omplim/ompliu/omplen/"},
        {"omplir", 22, "omplert/"},
        {"complir", 22, "complit;complert/"},
    });
}

TEST_F(CatalanForms, RegularClassesAndSpellingChanges) {
    CheckRows({
        {"seguir", 0, "segueixo/segueixes/segueix/seguim/seguiu/segueixen/"},
        {"seguir", 2, "seguia/seguies/seguia/seguíem/seguíeu/seguien/"},
        {"seguir", 22, "seguit/"},
        {"construir", 0, "construeixo/construeixes/construeix/construïm/construïu/construeixen/"},
        {"lluir", 0, "llueixo;lluo/llueixes;lluus/llueix;lluu/lluïm/lluïu/llueixen;lluen/"},
        {"guiar", 1, "guiï/guiïs/guiï/guiem/guieu/guiïn/"},
        {"crear", 1, "creï/creïs/creï/creem/creeu/creïn/"},
        {"esglaiar", 1, "esglaï/esglaïs/esglaï/esglaiem/esglaieu/esglaïn/"},
        {"esglaiar", 4, "esglaí/esglaiares/esglaià/esglaiàrem/esglaiàreu/esglaiaren/"},
        {"esglaiar", 3, "esglaiés/esglaiessis/esglaiés/esglaiéssim/esglaiéssiu/esglaiessin/"},
        {"canviar", 4, "canvií/canviares/canvià/canviàrem/canviàreu/canviaren/"},
        {"guiar", 4, "guií/guiares/guià/guiàrem/guiàreu/guiaren/"},
        {"argüir", 0, "argüeixo/argüeixes/argüeix/arguïm/arguïu/argüeixen/"},
        {"argüir", 22, "arguït/"},
        {"acudir", 0, "acudeixo;acudo/acudeixes;acuts/acudeix;acut/acudim/acudiu/acudeixen;acuden/"},
        {"pudir", 0, "pudo/puts/put/pudim/pudiu/puden/"},
        {"continuar", 1, "continuï/continuïs/continuï/continuem/continueu/continuïn/"},
        {"desaiguar", 0, "desaiguo/desaigües/desaigua/desaigüem/desaigüeu/desaigüen/"},
        {"començar", 4, "comencí/començares/començà/començàrem/començàreu/començaren/"},
        {"menjar", 1, "mengi/mengis/mengi/mengem/mengeu/mengin/"},
        {"tocar", 3, "toqués/toquessis/toqués/toquéssim/toquéssiu/toquessin/"},
        {"cobrir", 0, "cobreixo/cobreixes/cobreix/cobrim/cobriu/cobreixen/"},
        {"obrir", 0, "obro/obres/obre/obrim/obriu/obren/"},
        {"sortir", 0, "surto/surts/surt/sortim/sortiu/surten/"},
        {"témer", 20, "témer/"},
        {"témer", 0, "temo/tems/tem/temem/temeu/temen/"},
        // Unlisted verbs take the forms of the class their ending guesses.
        {"xiuxiuejar", 0, "xiuxiuejo/xiuxiueges/xiuxiueja/xiuxiuegem/xiuxiuegeu/xiuxiuegen/"},
        {"esbrinar", 5, "esbrinaré/esbrinaràs/esbrinarà/esbrinarem/esbrinareu/esbrinaran/"},
    });
}

// An impersonal verb's own "U" marks the persons without a subject as not in use.
TEST_F(CatalanForms, ImpersonalVerbs) {
    EXPECT_EQ(Taivuta::Inflect(7, 0, "nevar", 0), "_nevo/_neves/neva/_nevem/_neveu/neven/");
    EXPECT_EQ(Taivuta::Inflect(7, 1, "caldre", 0), "_calgu*i/_calgu*is/calgu*i/_calgu*em/_calgu*eu/calgu*in/");
}

TEST_F(CatalanForms, CompoundTensesTakeHaver) {
    CheckRows({
        {"cantar", 10, "he cantat/has cantat/ha cantat/hem cantat/heu cantat/han cantat/"},
        {"venir", 10, "he vingut/has vingut/ha vingut/hem vingut/heu vingut/han vingut/"},
        {"fer", 12, "havia fet/havies fet/havia fet/havíem fet/havíeu fet/havien fet/"},
        {"dir", 13, "hagués dit/haguessis dit/hagués dit/haguéssim dit/haguéssiu dit/haguessin dit/"},
        {"ser", 15, "hauré estat/hauràs estat/haurà estat/haurem estat/haureu estat/hauran estat/"},
        {"veure", 30, "haver vist/"},
        {"veure", 32, "havent vist/"},
    });
}

// Every listed verb has forms in every tense of the tree, none needs a capacity cut, none
// shows a bare stem, a rule code or an unsplit alternative.
TEST_F(CatalanForms, EveryListedVerbConjugates) {
    const int count = VerbLexicon::VerbCount(7);
    ASSERT_GT(count, 400);
    TextRules::ResetCutCount();
    for (int i = 1; i <= count; ++i) {
        const std::string verb = VerbLexicon::VerbAt(7, i);
        const int verbClass = std::abs(VerbLexicon::VerbClassAt(7, i));
        EXPECT_TRUE(verbClass >= 1 && verbClass <= 101) << verb << " " << verbClass;
        for (uint16_t t : {0, 1, 2, 3, 4, 5, 7, 8, 10, 11, 12, 13, 14, 15, 17, 20, 22, 23, 30, 32}) {
            const std::string forms = Taivuta::Inflect(7, t, verb, 0);
            EXPECT_EQ(forms.find_first_of("@#{}>,"), std::string::npos) << verb << " " << t << ": " << forms;
            const int items = TextRules::CountFields(forms);
            EXPECT_EQ(items, t >= 20 ? 1 : 6) << verb << " " << t << ": " << forms;
            for (int p = t == 8 ? 2 : 1; p <= items; ++p)
                for (int a = 1; a <= TextRules::CountAlternatives(TextRules::NthField(forms, p)); ++a)
                    EXPECT_GE(TextRules::StripFormMarks(TextRules::NthAlternative(TextRules::NthField(forms, p), a)).size(), 2u)
                        << verb << " " << t << ": " << forms;
        }
    }
    EXPECT_EQ(TextRules::CutCount(), 0u);
}

} // namespace
