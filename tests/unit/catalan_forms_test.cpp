// Catalan verbs of the bundled lexicon through Taivuta::Inflect, form by form, marks removed.
#include <gtest/gtest.h>

#include <string>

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

} // namespace
