// The Italian helpers and generators on records built by hand, and the preparation on a
// fixture lexicon.
#include <gtest/gtest.h>

#include "core/lexicon.h"
#include "core/text_rules.h"
#include "lexicon_fixture.h"
#include "italian_test_support.h"

using namespace ItalianTest;
using namespace Taiv_Ita;

namespace {

TEST(ItalianData, ClassTableAndEndingChunks) {
    EXPECT_EQ(C_ita::RuleOfClass(0), "");
    EXPECT_EQ(C_ita::RuleOfClass(3), "");
    EXPECT_EQ(C_ita::RuleOfClass(4), "2a");
    EXPECT_EQ(C_ita::RuleOfClass(162), "1j{c>*cc}/2t{c>*cqui,,*cque,,,*cquero,}");
    EXPECT_EQ(C_ita::RuleOfClass(163), "");
    EXPECT_EQ(C_ita::RuleOfClass(-1), "");
    int withRules = 0;
    for (int c = 1; c <= 162; ++c) withRules += C_ita::RuleOfClass(static_cast<int16_t>(c)).empty() ? 0 : 1;
    EXPECT_EQ(withRules, 118);

    EXPECT_EQ(Suf::Endings_ita(0), "o,i,a,iamo,");
    EXPECT_EQ(Suf::Endings_ita(34), "vi,si,");
    EXPECT_EQ(Suf::Endings_ita(35), "");
    EXPECT_EQ(Suf::Endings_ita(-1), "");
    EXPECT_EQ(Conj_ita::Ending(51), "ò");
    EXPECT_EQ(Conj_ita::Ending(0), "");
    EXPECT_EQ(Conj_ita::Ending(139), "");
    EXPECT_EQ(Conj_ita::Pronoun(0, 1), "io");
    EXPECT_EQ(Conj_ita::Pronoun(1, 4), "ci");
}

TEST(ItalianHelpers, TypeByEnding) {
    EXPECT_EQ(Conj_ita::TypeByEnding("parlare"), 1);
    EXPECT_EQ(Conj_ita::TypeByEnding("temere"), 2);
    EXPECT_EQ(Conj_ita::TypeByEnding("porre"), 2);
    EXPECT_EQ(Conj_ita::TypeByEnding("dormire"), 3);
    EXPECT_EQ(Conj_ita::TypeByEnding("parlar"), 0);
    EXPECT_EQ(Conj_ita::TypeByEnding("re"), 0);
    EXPECT_EQ(Conj_ita::TypeByEnding(""), 0);
}

TEST(ItalianHelpers, SpellingJoin) {
    struct Row { const char* stem; const char* ending; int type; const char* joined; };
    const Row rows[] = {
        {"cerc", "i", 1, "+cerchi"}, {"pag", "i", 1, "+paghi"}, {"mangi", "i", 1, "+mangi"},
        {"cominci", "erò", 1, "+comincerò"}, {"consigli", "erò", 1, "+consiglerò"},
        {"cerc", "ando", 1, "cercando"}, {"cuc", "o", 3, "+cucio"}, {"cuc", "e", 3, "cuce"},
        {"f*acc", "o", 2, "+f*accio"}, {"piac", "", 2, "+piaci"}, {"parl", "o", 1, "parlo"},
        {"cerc", "o", 2, "+cercio"},
    };
    for (const Row& r : rows)
        EXPECT_EQ(Conj_ita::JoinStemEnding(r.stem, r.ending, static_cast<uint8_t>(r.type)), r.joined)
            << r.stem << " + " << r.ending;
}

TEST(ItalianPresent, RegularAndJoinedVerbs) {
    EXPECT_EQ(Gen(Present, Rec("parl", 3, 1)), "parlo/parli/parla/parliamo/parlate/parlano/");
    EXPECT_EQ(Gen(Present, Rec("parl", 3, 1), 1), "parli/parli/parli/parliamo/parliate/parlino/");
    EXPECT_EQ(Gen(Imperative, Rec("parl", 3, 1)), "/parla/parli/parliamo/parlate/parlino/");
    EXPECT_EQ(Gen(Present, Rec("cerc", 8, 1)), "cerco/+cerchi/cerca/+cerchiamo/cercate/cercano/");
    // Class 24 corrects the doubled i and marks the corrected forms.
    EXPECT_EQ(Gen(Present, Rec("studi", 24, 1)), "studio/+studi/studia/+studiamo/studiate/studiano/");
    EXPECT_EQ(Gen(Present, Rec("studi", 24, 1), 1), "+studi/+studi/+studi/+studiamo/+studiate/+studino/");
    // "1b" with "1d": the plain and the -isc- forms.
    EXPECT_EQ(Gen(Present, Rec("applaud", 7, 3)),
              "applaudo;applaud*isco/applaudi;applaud*isci/applaude;applaud*isce/applaudiamo/"
              "applaudite/applaudono;applaud*iscono/");
}

TEST(ItalianPresent, AuxiliariesAndFare) {
    EXPECT_EQ(Gen(Present, Rec("ess", 1, 2)), "*sono/*sei/*è/*siamo/*siete/*sono/");
    EXPECT_EQ(Gen(Present, Rec("av", 2, 2)), "*ho/*hai/*ha/*abbiamo/*avete/*hanno/");
    EXPECT_EQ(Gen(Present, Rec("riav", 2, 2)), "*riò/*riài/*rià/*riabbiamo/*riavete/*riànno/");
    EXPECT_EQ(Gen(Present, Rec("f", 22, 2)), "fo;+f*accio/*fai/fa/f*acciamo/fate/*+f*anno/");
    EXPECT_EQ(Gen(Present, Rec("rif", 99, 2)), "+rif*accio/*rifai/rifà/rif*acciamo/rifate/*+rif*anno/");
    EXPECT_EQ(Gen(Present, Rec("pot", 123, 2)), "po*sso/p*uoi/p*uò/po*ssiamo/potete/po*ssono/");
    EXPECT_EQ(Gen(Present, Rec("par", 116, 2)),
              "pa*io;pa*jo/pari/pare/+pa*iamo;+pa*jamo/parete/pa*iono;pa*jono/");
}

TEST(ItalianPresent, MendedFinishingRules) {
    // sapere: sanno, where the 1j stem alone would give sappiono.
    EXPECT_EQ(TextRules::NthField(Gen(Present, Rec("sap", 134, 2)), 6), "*sanno");
    // compiere: the subjunctive plurals lose the doubled i like the indicative.
    EXPECT_EQ(Gen(Present, Rec("compi", 77, 2), 1),
              "compia;*compisca/compia;*compisca/compia;*compisca/compiamo/compiate/"
              "compiano;*compiscano/");
    // trarre compounds keep all three alternatives whole.
    EXPECT_EQ(TextRules::NthField(Gen(Present, Rec("sottra", 148, 2)), 4),
              "sottraiamo;½sott*raggiamo;½sott*ragghiamo");
}

TEST(ItalianImperative, WorkedExamples) {
    EXPECT_EQ(Gen(Imperative, Rec("ess", 1, 2)), "/*sii/*sia/*siamo/*siate/*siano/");
    EXPECT_EQ(TextRules::NthField(Gen(Imperative, Rec("f", 22, 2)), 2), "fa'*;*fai");
    for (const TVerbRecord& r : {Rec("par", 116, 2), Rec("pot", 123, 2), Rec("dov", 90, 2)}) {
        const std::string forms = Gen(Imperative, r);
        for (int n = 1; n <= 6; ++n) EXPECT_EQ(TextRules::NthField(forms, n).substr(0, 1), "_") << forms;
    }
    EXPECT_EQ(Gen(Imperative, Rec("lav", 3, 1, 1)), "/lavati/lavi/laviamoci/lavatevi/lavino/");
    // Two alternatives: each gets the pronoun; the clipped va' doubles its consonant.
    EXPECT_EQ(TextRules::NthField(Gen(Imperative, Rec("and", 62, 1, 1)), 2), "va*tti;*vaiti");
}

TEST(ItalianPastTenses, RegularVerb) {
    const TVerbRecord parl = Rec("parl", 3, 1);
    EXPECT_EQ(Gen(Past, parl), "parlavo/parlavi/parlava/parlavamo/parlavate/parlavano/");
    EXPECT_EQ(Gen(PreteriteStemTenses, parl, 0, 1), "parlai/parlasti/parlò/parlammo/parlaste/parlarono/");
    EXPECT_EQ(Gen(PreteriteStemTenses, parl, 1, 0),
              "parlassi/parlassi/parlasse/parlassimo/parlaste/parlassero/");
    // The imperfect subjunctive is chosen by the series alone.
    EXPECT_EQ(Gen(PreteriteStemTenses, parl, 1, 1), Gen(PreteriteStemTenses, parl, 1, 0));
    EXPECT_EQ(Gen(PreteriteStemTenses, parl, 0, 0), Gen(PreteriteStemTenses, parl, 0, 1));
    EXPECT_EQ(Gen(FutureConditional, parl, 0, 1), "parlerò/parlerai/parlerà/parleremo/parlerete/parleranno/");
    EXPECT_EQ(Gen(FutureConditional, parl, 0, 0),
              "parlerei/parleresti/parlerebbe/parleremmo/parlereste/parlerebbero/");
    EXPECT_EQ(Gen(Infinitive, parl), "parlare/");
    EXPECT_EQ(Gen(Gerund, parl), "parlando/");
    EXPECT_EQ(Gen(PresentParticiple, parl), "parlante/");
    EXPECT_EQ(Gen(PastParticiple, parl), "parlato/");
    EXPECT_EQ(TextRules::NthField(Gen(FutureConditional, Rec("cerc", 8, 1), 0, 1), 1), "+cercherò");
    EXPECT_EQ(Gen(Gerund, Rec("cerc", 8, 1)), "cercando/");
}

TEST(ItalianPastTenses, IrregularModels) {
    const TVerbRecord ess = Rec("ess", 1, 2);
    EXPECT_EQ(Gen(Past, ess), "*ero/*eri/*era/*eravamo/*eravate/*erano/");
    EXPECT_EQ(Gen(PreteriteStemTenses, ess, 0, 1), "*fui/*fosti/*fu/*fummo/*foste/*furono/");
    EXPECT_EQ(Gen(PreteriteStemTenses, ess, 1, 0), "*fossi/*fossi/*fosse/*fossimo/*foste/*fossero/");
    EXPECT_EQ(Gen(FutureConditional, Rec("av", 2, 2), 0, 1), "av*rò/av*rai/av*rà/av*remo/av*rete/av*ranno/");
    EXPECT_EQ(TextRules::NthField(Gen(FutureConditional, Rec("av", 2, 2), 0, 0), 1), "av*rei");
    // "2t" with empty items: persons 2, 4 and 5 are regular and joined.
    EXPECT_EQ(Gen(PreteriteStemTenses, Rec("eccell", 91, 2), 0, 1),
              "eccel*si/eccellesti/eccel*se/eccellemmo/eccelleste/eccel*sero/");
    const TVerbRecord f = Rec("f", 22, 2);
    EXPECT_EQ(TextRules::NthField(Gen(Past, f), 1), "f*acevo");
    EXPECT_EQ(Gen(Gerund, f), "f*acendo/");
    EXPECT_EQ(Gen(PresentParticiple, f), "f*acente/");
    EXPECT_EQ(Gen(Infinitive, f), "fare/");
    TVerbRecord condu = Rec("condu", 125, 2);
    condu.LanguageFlag = 1;
    EXPECT_EQ(TextRules::NthField(Gen(Past, condu), 1), "condu*cevo");
    EXPECT_EQ(Gen(Gerund, condu), "condu*cendo/");
    EXPECT_EQ(Gen(Infinitive, condu), "condurre/");
    // bere: bevuto, where the bare stem would give buto.
    EXPECT_EQ(Gen(PastParticiple, Rec("b", 72, 2)), "b*evuto/");
    EXPECT_EQ(Gen(PastParticiple, Rec("ved", 152, 2)), "veduto;v*isto/");
}

TEST(ItalianNominalForms, ReflexiveAndOwnRules) {
    const TVerbRecord lav = Rec("lav", 3, 1, 1);
    EXPECT_EQ(Gen(Infinitive, lav), "lavarsi/");
    EXPECT_EQ(Gen(Gerund, lav), "lavandosi/");
    EXPECT_EQ(Gen(PresentParticiple, lav), "lavantesi/");
    EXPECT_EQ(Gen(PastParticiple, lav), "_lavato/");
    TVerbRecord po = Rec("po", 122, 2, 1);
    po.LanguageFlag = 1;
    EXPECT_EQ(Gen(Infinitive, po), "porsi/");
    // Own participle codes.
    EXPECT_EQ(Gen(PastParticiple, Rec("perd", 4, 2, 0, "4b{>perso}")), "perduto;*perso/");
    EXPECT_EQ(Gen(PastParticiple, Rec("parl", 3, 1, 0, "4a{>*detto}")), "*detto/");
    EXPECT_EQ(Gen(PresentParticiple, Rec("parl", 3, 1, 0, "5a{ante>ente}")), "parlente/");
    EXPECT_EQ(Gen(PresentParticiple, Rec("parl", 3, 1, 0, "5b{>*parlevole}")), "parlante;*parlevole/");
    EXPECT_EQ(Gen(Infinitive, Rec("parl", 3, 1, 0, "0b{>parlar}")), "parlare;parlar/");
}

TEST(ItalianGenerators, EmptyForClassOrTypeZero) {
    const Generator all[] = {Present, Imperative, Past, PreteriteStemTenses, FutureConditional,
                             Infinitive, Gerund, PresentParticiple, PastParticiple};
    for (Generator g : all) {
        EXPECT_EQ(Gen(g, Rec("parl", 0, 1)), "");
        EXPECT_EQ(Gen(g, Rec("parl", 3, 0)), "");
    }
}

// The preparation on a small lexicon of its own.
class ItalianPreparation : public ::testing::Test {
protected:
    void SetUp() override {
        file_ = std::make_unique<Fixture::File>(VerbDb::Build({Fixture::Lang(
            4, "Italian",
            {{"avere", 2, ""}, {"essere", 1, "E"}, {"andare", 62, "E"}, {"correre", 80, "2"},
             {"fare", 22, ""}, {"porre", 122, ""}, {"trarre", 148, ""},
             {"soddisfare", 139, ""}, {"rimanere", 130, "E"}, {"alzarsi", 3, "A"},
             {"xandare", 62, "0a{xand>and}/E"}})}));
        ASSERT_EQ(VerbLexicon::OpenDatabase(file_->Path()), 0);
    }
    void TearDown() override { VerbLexicon::CloseDatabase(); }
    std::unique_ptr<Fixture::File> file_;
};

TVerbRecord Prepare(const std::string& verb) {
    TVerbRecord rec;
    rec.Language = 4;
    PrepareVerb(4, verb, rec);
    return rec;
}

TEST_F(ItalianPreparation, FieldsOfTheRecord) {
    struct Row { const char* verb; const char* stem; int cls, type, flag, refl, aux; };
    const Row rows[] = {
        {"lavarsi", "lav", 3, 1, 0, 1, 2},
        {"lavare", "lav", 3, 1, 0, 0, 1},
        {"porre", "po", 122, 2, 1, 0, 1},
        // A reflexive -rsi verb whose -rre infinitive is listed keeps its -rre paradigm.
        {"porsi", "po", 122, 2, 1, 1, 2},
        {"trarsi", "tra", 148, 2, 1, 1, 2},
        {"fare", "f", 22, 2, 0, 0, 1},
        {"soddisfare", "soddisf", 139, 2, 0, 0, 1},
        {"essere", "ess", 1, 2, 0, 0, 2},
        {"andare", "and", 62, 1, 0, 0, 2},
        {"correre", "corr", 80, 2, 0, 0, 3},
        {"alzarsi", "alz", 3, 1, 0, 1, 1},
        // Unknown verbs: the ending guess, then the type fallback.
        {"parlottare", "parlott", 3, 1, 0, 0, 1},
        {"tremere", "trem", 4, 2, 0, 0, 1},
        {"ubbidire", "ubbid", 6, 3, 0, 0, 1},
        {"frurre", "fru", 4, 2, 1, 0, 1},
    };
    for (const Row& r : rows) {
        const TVerbRecord rec = Prepare(r.verb);
        EXPECT_EQ(rec.Stem, r.stem) << r.verb;
        EXPECT_EQ(rec.VerbClass, r.cls) << r.verb;
        EXPECT_EQ(rec.ConjugationType, r.type) << r.verb;
        EXPECT_EQ(rec.LanguageFlag, r.flag) << r.verb;
        EXPECT_EQ(rec.Reflexive, r.refl) << r.verb;
        EXPECT_EQ(rec.Auxiliary, r.aux) << r.verb;
    }
}

TEST_F(ItalianPreparation, RespelledVerbShowsItsListedInfinitive) {
    const TVerbRecord rec = Prepare("xandare");
    EXPECT_EQ(rec.Stem, "and");
    EXPECT_EQ(rec.VerbClass, 62);
    EXPECT_EQ(Gen(Infinitive, rec), "xandare/");
    EXPECT_EQ(TextRules::NthField(Gen(Present, rec), 6), "*vanno");
}

TEST_F(ItalianPreparation, ShortOrOddInputIsNoVerb) {
    for (const char* verb : {"", "a", "si", "re", "are", "rsi", "parl/are", "parl;are", "parl*are",
                             "12are", "parl are", "ciao"}) {
        const TVerbRecord rec = Prepare(verb);
        EXPECT_EQ(rec.VerbClass, 0) << verb;
        const Generator all[] = {Present, Imperative, Past, PreteriteStemTenses, FutureConditional,
                                 Infinitive, Gerund, PresentParticiple, PastParticiple};
        for (Generator g : all) EXPECT_EQ(Gen(g, rec), "") << verb;
    }
}

} // namespace
