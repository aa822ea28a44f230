// Portuguese verbs of the bundled lexicon through Taivuta::Inflect, form by form, in both norms.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "tests/unit/bundled_lexicon.h"
#include "core/engine_state.h"
#include "core/lexicon.h"
#include "core/options.h"
#include "core/taivuta.h"
#include "core/text_rules.h"

namespace {

class PortugueseForms : public BundledLexiconTest {};

// The forms of a tense without marks, "/" between persons.
std::string Forms(const char* verb, int tense) {
    return TextRules::StripFormMarks(Taivuta::Inflect(2, static_cast<uint16_t>(tense), verb, 0));
}

struct Row {
    const char* Verb;
    int Tense;
    const char* Want;
};

void CheckRows(std::initializer_list<Row> rows) {
    for (const Row& r : rows) EXPECT_EQ(Forms(r.Verb, r.Tense), r.Want) << r.Verb << " tense " << r.Tense;
}

TEST_F(PortugueseForms, CommonIrregularVerbs) {
    CheckRows({
        {"ser", 0, "sou/és/é/somos/sois/são/"},
        {"ser", 4, "fui/foste/foi/fomos/fostes/foram/"},
        {"ser", 7, "seria/serias/seria/seríamos/seríeis/seriam/"},
        {"ser", 8, "/sê/seja/sejamos/sede/sejam/"},
        {"haver", 8, "/há/haja/hajamos/havei/hajam/"},
        {"ser-se", 8, "/sê-te/seja-se/sejamo-nos/sede-vos/sejam-se/"},
        {"estar", 1, "esteja/estejas/esteja/estejamos/estejais/estejam/"},
        {"estar", 4, "estive/estiveste/esteve/estivemos/estivestes/estiveram/"},
        {"estar", 6, "estiver/estiveres/estiver/estivermos/estiverdes/estiverem/"},
        {"ter", 0, "tenho/tens/tem/temos/tendes/têm/"},
        {"ter", 2, "tinha/tinhas/tinha/tínhamos/tínheis/tinham/"},
        {"ter", 3, "tivesse/tivesses/tivesse/tivéssemos/tivésseis/tivessem/"},
        {"ter", 8, "/tem/tenha/tenhamos/tende/tenham/"},
        {"manter", 0, "mantenho/manténs/mantém/mantemos/mantendes/mantêm/"},
        {"haver", 0, "hei/hás/há/hemos;havemos/heis/hão/"},
        {"haver", 1, "haja/hajas/haja/hajamos/hajais/hajam/"},
        {"haver", 4, "houve/houveste/houve/houvemos/houvestes/houveram/"},
        {"ir", 0, "vou/vais/vai/vamos;imos/ides/vão/"},
        {"ir", 1, "vá/vás/vá/vamos/vades/vão/"},
        {"ir", 8, "/vai/vá/vamos/ide/vão/"},
        {"ir", 2, "ia/ias/ia/íamos/íeis/iam/"},
        {"vir", 0, "venho/vens/vem/vimos/vindes/vêm/"},
        {"vir", 4, "vim/vieste/veio/viemos/viestes/vieram/"},
        {"vir", 22, "vindo/"},
        {"convir", 0, "convenho/convéns/convém/convimos/convindes/convêm/"},
        {"fazer", 0, "faço/fazes/faz/fazemos/fazeis/fazem/"},
        {"fazer", 5, "farei/farás/fará/faremos/fareis/farão/"},
        {"fazer", 22, "feito/"},
        {"satisfazer", 4, "satisfiz/satisfizeste/satisfez/satisfizemos/satisfizestes/satisfizeram/"},
        {"comprazer", 4, "comprazi;comprouve/comprazeste;comprouveste/comprazeu;comprouve/comprazemos;comprouvemos/comprouvestes/comprazeram;comprouveram/"},
        {"comprazer-se", 4, "comprazi-me;comprouve-me/comprazeste-te;comprouveste-te/comprazeu-se;comprouve-se/comprazemo-nos;comprouvemo-nos/comprouvestes-vos/comprazeram-se;comprouveram-se/"},
        {"dizer", 0, "digo/dizes/diz/dizemos/dizeis/dizem/"},
        {"dizer", 4, "disse/disseste/disse/dissemos/dissestes/disseram/"},
        {"dizer", 7, "diria/dirias/diria/diríamos/diríeis/diriam/"},
        {"dizer", 22, "dito/"},
        {"poder", 0, "posso/podes/pode/podemos/podeis/podem/"},
        {"poder", 4, "pude/pudeste/pôde/pudemos/pudestes/puderam/"},
        {"querer", 1, "queira/queiras/queira/queiramos/queirais/queiram/"},
        {"querer", 4, "quis/quiseste/quis/quisemos/quisestes/quiseram/"},
        {"requerer", 0, "requeiro/requeres/requer/requeremos/requereis/requerem/"},
        {"saber", 0, "sei/sabes/sabe/sabemos/sabeis/sabem/"},
        {"saber", 1, "saiba/saibas/saiba/saibamos/saibais/saibam/"},
        {"saber", 4, "soube/soubeste/soube/soubemos/soubestes/souberam/"},
        {"dar", 1, "dê/dês/dê/dêmos;demos/deis/deem/"},
        {"dar", 4, "dei/deste/deu/demos/destes/deram/"},
        {"dar", 6, "der/deres/der/dermos/derdes/derem/"},
        {"ver", 0, "vejo/vês/vê/vemos/vedes/veem/"},
        {"ver", 4, "vi/viste/viu/vimos/vistes/viram/"},
        {"ver", 6, "vir/vires/vir/virmos/virdes/virem/"},
        {"ver", 22, "visto/"},
        {"prever", 0, "prevejo/prevês/prevê/prevemos/prevedes/preveem/"},
        {"prover", 4, "provi/proveste/proveu/provemos/provestes/proveram/"},
        {"pôr", 0, "ponho/pões/põe/pomos/pondes/põem/"},
        {"pôr", 4, "pus/puseste/pôs/pusemos/pusestes/puseram/"},
        {"pôr", 5, "porei/porás/porá/poremos/poreis/porão/"},
        {"pôr", 22, "posto/"},
        {"pôr-se", 5, "pôr-me-ei/pôr-te-ás/pôr-se-á/pôr-nos-emos/pôr-vos-eis/pôr-se-ão/"},
        {"pôr-se", 7, "pôr-me-ia/pôr-te-ias/pôr-se-ia/pôr-nos-íamos/pôr-vos-íeis/pôr-se-iam/"},
        {"compor-se", 5, "compor-me-ei/compor-te-ás/compor-se-á/compor-nos-emos/compor-vos-eis/compor-se-ão/"},
        {"compor", 1, "componha/componhas/componha/componhamos/componhais/componham/"},
        {"compor", 20, "compor/"},
        {"trazer", 0, "trago/trazes/traz/trazemos/trazeis/trazem/"},
        {"trazer", 4, "trouxe/trouxeste/trouxe/trouxemos/trouxestes/trouxeram/"},
        {"trazer", 5, "trarei/trarás/trará/traremos/trareis/trarão/"},
        {"caber", 0, "caibo/cabes/cabe/cabemos/cabeis/cabem/"},
        {"caber", 4, "coube/coubeste/coube/coubemos/coubestes/couberam/"},
        {"ler", 0, "leio/lês/lê/lemos/ledes/leem/"},
        {"ler", 1, "leia/leias/leia/leiamos/leiais/leiam/"},
        {"crer", 0, "creio/crês/crê/cremos/credes/creem/"},
        {"sair", 0, "saio/sais/sai/saímos/saís/saem/"},
        {"sair", 1, "saia/saias/saia/saiamos/saiais/saiam/"},
        {"cair", 4, "caí/caíste/caiu/caímos/caístes/caíram/"},
        {"ouvir", 0, "ouço;oiço/ouves/ouve/ouvimos/ouvis/ouvem/"},
        {"pedir", 0, "peço/pedes/pede/pedimos/pedis/pedem/"},
        {"pedir", 1, "peça/peças/peça/peçamos/peçais/peçam/"},
        {"medir", 0, "meço/medes/mede/medimos/medis/medem/"},
        {"perder", 0, "perco/perdes/perde/perdemos/perdeis/perdem/"},
        {"perder", 1, "perca/percas/perca/percamos/percais/percam/"},
        {"valer", 0, "valho/vales/vale/valemos/valeis/valem/"},
        {"dormir", 0, "durmo/dormes/dorme/dormimos/dormis/dormem/"},
        {"dormir", 1, "durma/durmas/durma/durmamos/durmais/durmam/"},
        {"subir", 0, "subo/sobes/sobe/subimos/subis/sobem/"},
        {"fugir", 0, "fujo/foges/foge/fugimos/fugis/fogem/"},
        {"construir", 0, "construo/construis;constróis/construi;constrói/construímos/construís/construem;constroem/"},
        {"construir", 4, "construí/construíste/construiu/construímos/construístes/construíram/"},
        {"sentir", 0, "sinto/sentes/sente/sentimos/sentis/sentem/"},
        {"seguir", 1, "siga/sigas/siga/sigamos/sigais/sigam/"},
        {"rir", 0, "rio/ris/ri/rimos/rides/riem/"},
        {"produzir", 0, "produzo/produzes/produz/produzimos/produzis/produzem/"},
        {"produzir", 8, "/produz;produze/produza/produzamos/produzi/produzam/"},
        {"odiar", 0, "odeio/odeias/odeia/odiamos/odiais/odeiam/"},
        {"passear", 0, "passeio/passeias/passeia/passeamos/passeais/passeiam/"},
        {"proibir", 0, "proíbo/proíbes/proíbe/proibimos/proibis/proíbem/"},
        {"reunir", 1, "reúna/reúnas/reúna/reunamos/reunais/reúnam/"},
        {"agredir", 0, "agrido/agrides/agride/agredimos/agredis/agridem/"},
        {"polir", 0, "pulo/pules/pule/polimos/polis/pulem/"},
        {"abrir", 22, "aberto/"},
        {"cobrir", 22, "coberto/"},
        {"descobrir", 22, "descoberto/"},
        {"cobrir", 0, "cubro/cobres/cobre/cobrimos/cobris/cobrem/"},
        {"escrever", 22, "escrito/"},
        {"morrer", 22, "morrido;morto/"},
        {"ganhar", 22, "ganho/"},
        {"continuar", 0, "continuo/continuas/continua/continuamos/continuais/continuam/"},
        {"ficar", 4, "fiquei/ficaste/ficou/ficámos/ficastes/ficaram/"},
        {"chegar", 1, "chegue/chegues/chegue/cheguemos/chegueis/cheguem/"},
        {"começar", 4, "comecei/começaste/começou/começámos/começastes/começaram/"},
        {"conhecer", 0, "conheço/conheces/conhece/conhecemos/conheceis/conhecem/"},
        {"dirigir", 1, "dirija/dirijas/dirija/dirijamos/dirijais/dirijam/"},
        {"distinguir", 0, "distingo/distingues/distingue/distinguimos/distinguis/distinguem/"},
        {"erguer", 0, "ergo/ergues/ergue/erguemos/ergueis/erguem/"},
        {"parar", 0, "paro/paras/para/paramos/parais/param/"},
    });
}

// The synthetic pluperfect, the personal infinitive and the compound tenses with haver or ter.
TEST_F(PortugueseForms, PluperfectInflectedInfinitiveAndCompounds) {
    CheckRows({
        {"fazer", 9, "fizera/fizeras/fizera/fizéramos/fizéreis/fizeram/"},
        {"ser", 9, "fora/foras/fora/fôramos/fôreis/foram/"},
        {"estar", 9, "estivera/estiveras/estivera/estivéramos/estivéreis/estiveram/"},
        {"dizer", 18, "dizer/dizeres/dizer/dizermos/dizerdes/dizerem/"},
        {"pôr", 18, "pôr/pores/pôr/pormos/pordes/porem/"},
        {"falar", 10, "hei falado/hás falado/há falado/hemos falado;havemos falado/heis falado;haveis falado/hão falado/"},
        {"fazer", 12, "havia feito/havias feito/havia feito/havíamos feito/havíeis feito/haviam feito/"},
        {"dizer", 15, "haverei dito/haverás dito/haverá dito/haveremos dito/havereis dito/haverão dito/"},
        {"ver", 19, "houvera visto/houveras visto/houvera visto/houvéramos visto/houvéreis visto/houveram visto/"},
        {"vir", 28, "haver vindo/haveres vindo/haver vindo/havermos vindo/haverdes vindo/haverem vindo/"},
        {"abrir", 30, "haver aberto/"},
    });
    EngineOptions.optLPor_ter = 1;
    CheckRows({
        {"falar", 10, "tenho falado/tens falado/tem falado/temos falado/tendes falado/têm falado/"},
        {"pôr", 11, "tenha posto/tenhas posto/tenha posto/tenhamos posto/tenhais posto/tenham posto/"},
        {"escrever", 12, "tinha escrito/tinhas escrito/tinha escrito/tínhamos escrito/tínheis escrito/tinham escrito/"},
        {"ser", 13, "tivesse sido/tivesses sido/tivesse sido/tivéssemos sido/tivésseis sido/tivessem sido/"},
        {"fazer", 16, "tiver feito/tiveres feito/tiver feito/tivermos feito/tiverdes feito/tiverem feito/"},
        {"dizer", 17, "teria dito/terias dito/teria dito/teríamos dito/teríeis dito/teriam dito/"},
        {"ver", 19, "tivera visto/tiveras visto/tivera visto/tivéramos visto/tivéreis visto/tiveram visto/"},
        {"vir", 28, "ter vindo/teres vindo/ter vindo/termos vindo/terdes vindo/terem vindo/"},
        {"lavar-se", 10, "tenho-me lavado/tens-te lavado/tem-se lavado/temo-nos lavado/tendes-vos lavado/têm-se lavado/"},
    });
}

TEST_F(PortugueseForms, BothNorms) {
    // Both norms spell as the 1990 agreement has it; the older spellings are still found.
    const struct { const char* verb; int tense; const char* want[4]; } cases[] = {
        {"atuar", 0, {"atuo/atuas/atua/atuamos/atuais/atuam/", "atuo/atuas/atua/atuamos/atuais/atuam/",
                      "atuo/atuas/atua/atuamos/atuais/atuam/", "atuo/atuas/atua/atuamos/atuais/atuam/"}},
        {"actuar", 20, {"atuar/", "atuar/", "atuar/", "atuar/"}},
        {"aguentar", 20, {"aguentar/", "aguentar/", "aguentar/", "aguentar/"}},
        {"agüentar", 1, {"aguente/aguentes/aguente/aguentemos/aguenteis/aguentem/",
                         "aguente/aguentes/aguente/aguentemos/aguenteis/aguentem/",
                         "aguente/aguentes/aguente/aguentemos/aguenteis/aguentem/",
                         "aguente/aguentes/aguente/aguentemos/aguenteis/aguentem/"}},
        {"voar", 0, {"voo/voas/voa/voamos/voais/voam/", "voo/voas/voa/voamos/voais/voam/",
                     "voo/voas/voa/voamos/voais/voam/", "voo/voas/voa/voamos/voais/voam/"}},
        {"apoiar", 0, {"apoio/apoias/apoia/apoiamos/apoiais/apoiam/", "apoio/apoias/apoia/apoiamos/apoiais/apoiam/",
                       "apoio/apoias/apoia/apoiamos/apoiais/apoiam/", "apoio/apoias/apoia/apoiamos/apoiais/apoiam/"}},
        {"averiguar", 1, {"averigue/averigues/averigue/averiguemos/averigueis/averiguem/",
                          "averigue;averígue (B)/averigues;averígues (B)/averigue;averígue (B)/averiguemos/averigueis/averiguem;averíguem (B)/",
                          "averígue;averigue (P)/averígues;averigues (P)/averígue;averigue (P)/averiguemos/averigueis/averíguem;averiguem (P)/",
                          "averígue/averígues/averígue/averiguemos/averigueis/averíguem/"}},
        {"averiguar", 4, {"averiguei/averiguaste/averiguou/averiguámos/averiguastes/averiguaram/",
                          "averiguei/averiguaste/averiguou/averiguámos;averiguamos (B)/averiguastes/averiguaram/",
                          "averiguei/averiguaste/averiguou/averiguamos;averiguámos (P)/averiguastes/averiguaram/",
                          "averiguei/averiguaste/averiguou/averiguamos/averiguastes/averiguaram/"}},
        {"lavar-se", 4, {"lavei-me/lavaste-te/lavou-se/lavámo-nos/lavastes-vos/lavaram-se/",
                         "lavei-me/lavaste-te/lavou-se/lavámo-nos;lavamo-nos (B)/lavastes-vos/lavaram-se/",
                         "lavei-me/lavaste-te/lavou-se/lavamo-nos;lavámo-nos (P)/lavastes-vos/lavaram-se/",
                         "lavei-me/lavaste-te/lavou-se/lavamo-nos/lavastes-vos/lavaram-se/"}},
        // The norms still differ where the consonant is sounded in Brazil only.
        {"detetar", 4, {"detetei/detetaste/detetou/detetámos/detetastes/detetaram/",
                        "detetei/detetaste/detetou/detetámos;detectamos (B)/detetastes/detetaram/",
                        "detectei/detectaste/detectou/detectamos;detetámos (P)/detectastes/detectaram/",
                        "detectei/detectaste/detectou/detectamos/detectastes/detectaram/"}},
        {"detectar", 20, {"detetar/", "detetar;detectar (B)/", "detectar;detetar (P)/", "detectar/"}},
        {"dar", 4, {"dei/deste/deu/demos/destes/deram/", "dei/deste/deu/demos/destes/deram/",
                    "dei/deste/deu/demos/destes/deram/", "dei/deste/deu/demos/destes/deram/"}},
        {"arguir", 0, {"arguo/arguis/argui/arguimos/arguis/arguem/", "arguo/arguis/argui/arguimos/arguis/arguem/",
                       "arguo/arguis/argui/arguimos/arguis/arguem/", "arguo/arguis/argui/arguimos/arguis/arguem/"}},
        {"parir", 1, {"para/paras/para/paramos/parais/param/",
                      "para;paira (B)/paras;pairas (B)/para;paira (B)/paramos;pairamos (B)/parais;pairais (B)/param;pairam (B)/",
                      "paira;para (P)/pairas;paras (P)/paira;para (P)/pairamos;paramos (P)/pairais;parais (P)/pairam;param (P)/",
                      "paira/pairas/paira/pairamos/pairais/pairam/"}},
    };
    for (const auto& c : cases)
        for (int norm = 0; norm <= 3; ++norm) {
            EngineOptions.optLPor_brazil = static_cast<uint8_t>(norm);
            EXPECT_EQ(Forms(c.verb, c.tense), c.want[norm]) << c.verb << " tense " << c.tense << " norm " << norm;
        }
}

TEST_F(PortugueseForms, PronounsAndShortInput) {
    EXPECT_EQ(Taivuta::Inflect(2, 0, "falar", 1), "//////");
    EngineOptions.optLPor_pronoun = 1;
    EXPECT_EQ(Taivuta::Inflect(2, 0, "falar", 1), "eu/tu/ele/nós/vós/eles/");
    // The forms carry the enclitic: the list gives the subject pronouns.
    EXPECT_EQ(Taivuta::Inflect(2, 0, "lavar-se", 1), "eu/tu/ele/nós/vós/eles/");
    EXPECT_EQ(Taivuta::Inflect(2, 8, "lavar-se", 1), "eu/tu/ele/nós/vós/eles/");
    for (const char* verb : {"", "a", "ar", "-se", "a-se", "se", "x/y", "fal;ar", "*ser", "-ar", "bem-", "bem--querer", "a-ar"})
        for (int tense : {0, 1, 4, 8, 9, 10, 18, 19, 20, 22, 28})
            EXPECT_EQ(Taivuta::Inflect(2, static_cast<uint16_t>(tense), verb, 0), "") << verb << " " << tense;
    EXPECT_EQ(Taivuta::VerbClassOf(2, "ir"), 37);
    EXPECT_EQ(Taivuta::VerbClassOf(2, "abster-se"), 72);
}

// Every lexicon verb in every tense with the default settings; in the other norm and archaic
// settings the verbs that reach the capacities first: every verb with rules of its own and the
// longest verb of each class.
TEST_F(PortugueseForms, WholeLexiconWithinCapacities) {
    TextRules::ResetCutCount();
    const int n = VerbLexicon::VerbCount(2);
    ASSERT_GT(n, 300);
    std::vector<std::string> all, longest;
    std::map<int32_t, std::string> longestOfClass;
    for (int i = 1; i <= n; ++i) {
        std::string rules;
        int32_t verbClass = 0;
        all.push_back(VerbLexicon::ReadVerb(2, i, rules, verbClass));
        if (!rules.empty()) longest.push_back(all.back());
        std::string& l = longestOfClass[verbClass];
        if (all.back().size() > l.size()) l = all.back();
    }
    for (const auto& [verbClass, verb] : longestOfClass) longest.push_back(verb);
    for (int setting = 0; setting <= 7; ++setting) { // the four norms, without and with the archaic 2pl
        EngineOptions.optLPor_brazil = static_cast<uint8_t>(setting % 4);
        EngineOptions.optLPor_archaic = static_cast<uint8_t>(setting / 4);
        for (const std::string& verb : setting == 0 ? all : longest) {
            for (const std::string& v : {verb, verb + "-se"})
                for (int tense : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 18, 19, 20, 21, 22, 28}) {
                    const std::string forms = Taivuta::Inflect(2, static_cast<uint16_t>(tense), v, 0);
                    EXPECT_EQ(forms.find("**"), std::string::npos) << v << " " << tense << " " << forms;
                }
        }
    }
    EXPECT_EQ(TextRules::CutCount(), 0u);
}

} // namespace
