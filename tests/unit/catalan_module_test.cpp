// Catalan module: data, helpers, preparation and the generators, on prepared records, small
// fixtures and the bundled lexicon.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/languages.h"
#include "core/lexicon.h"
#include "core/taivuta.h"
#include "core/text_rules.h"
#include "languages/ibero/cat.h"
#include "tests/unit/bundled_lexicon.h"
#include "tests/unit/lexicon_fixture.h"

namespace {

constexpr uint8_t kCatalan = 7;
using Generator = void (*)(TVerbRecord, std::string&);

TVerbRecord Record(const std::string& stem, uint8_t verbClass, uint8_t type) {
    TVerbRecord rec;
    rec.Stem = stem;
    rec.VerbClass = verbClass;
    rec.ConjugationType = type;
    rec.Language = kCatalan;
    return rec;
}

TVerbRecord Prepare(const std::string& verb) {
    TVerbRecord rec;
    rec.Stem = verb;
    rec.Language = kCatalan;
    Taiv_Cat::PrepareVerb(kCatalan, verb, rec);
    return rec;
}

std::string Call(Generator g, TVerbRecord rec, uint8_t series = 0, uint8_t variant = 0) {
    rec.SecondSeries = series;
    rec.Variant = variant;
    std::string forms = "junk";
    g(rec, forms);
    return forms;
}

// --- Data ---------------------------------------------------------------------------------

TEST(CatalanData, ClassTableAndEndingList) {
    int withRules = 0;
    for (int c = 1; c <= 101; ++c) withRules += C_cat::RuleOfClass(static_cast<int16_t>(c)).empty() ? 0 : 1;
    EXPECT_EQ(withRules, 84);
    for (int c : {0, 102, 300, -1}) EXPECT_EQ(C_cat::RuleOfClass(static_cast<int16_t>(c)), "") << c;
    EXPECT_EQ(C_cat::RuleOfClass(9), "0p/4a{eny>*ès}");
    // The longest rules are read whole: no 240-character cut applies to a class.
    EXPECT_GT(C_cat::RuleOfClass(43).size(), 240u);

    ASSERT_EQ(Suf::EndingsCat.size(), 120u);
    EXPECT_EQ(Suf::Endings_cat(0), "o,es,a,em,");
    EXPECT_EQ(Suf::Endings_cat(2), ",em,eu,en,"); // entry 9 is empty
    EXPECT_EQ(Suf::Endings_cat(30), "");
    EXPECT_EQ(VerbLexicon::Ending(kCatalan, 73), "í");
    EXPECT_EQ(Conj_Cat::Ending(0), "");
    EXPECT_EQ(Conj_Cat::Ending(121), "");
    EXPECT_EQ(VerbLexicon::Pronoun(kCatalan, 0, 4), "nosaltres");
    EXPECT_EQ(VerbLexicon::Pronoun(kCatalan, 1, 3), "es");
}

TEST(CatalanModule, Registration) {
    const TLanguageModule& m = Languages::Module(kCatalan);
    EXPECT_EQ(m.Prepare, &Taiv_Cat::PrepareVerb);
    EXPECT_EQ(m[Role::PresentParticiple], &Taiv_Cat::PresentParticiple);
    EXPECT_EQ(m[Role::Gerund], nullptr);
}

// --- Helpers ------------------------------------------------------------------------------

TEST(CatalanHelpers, TypesAndAccents) {
    struct Case { const char* infinitive; int type; };
    for (const Case& c : {Case{"cantar", 1}, {"témer", 2}, {"servir", 3}, {"perdre", 4},
                          {"dur", 6}, {"xyzab", 0}, {"r", 0}, {"", 0}})
        EXPECT_EQ(Conj_Cat::TypeByEnding(c.infinitive), c.type) << c.infinitive;
    EXPECT_EQ(Conj_Cat::LastAccentedVowel("conèix"), "è");
    EXPECT_EQ(Conj_Cat::LastAccentedVowel("tém"), "é");
    EXPECT_EQ(Conj_Cat::LastAccentedVowel("pren"), "");
    EXPECT_EQ(Conj_Cat::UnaccentVowel("conèix", "è"), "coneix");
    EXPECT_EQ(Conj_Cat::UnaccentVowel("pertàny", "à"), "pertany");
    EXPECT_EQ(Conj_Cat::UnaccentVowel("coneix", "ï"), "coneix");
    EXPECT_EQ(Conj_Cat::UnaccentVowel("conèix", ""), "conèix");
}

TEST(CatalanHelpers, JoinStemEnding) {
    struct Case { const char* stem; const char* ending; int type; const char* joined; };
    const Case cases[] = {
        {"toc", "e", 1, "toqu+e"},          {"toc", "i", 1, "toqu+i"},
        {"pag", "e", 1, "pagu+e"},          {"pag", "i", 1, "pagu+i"},
        {"pag", "o", 1, "pago"},            {"començ", "em", 1, "comenc+em"},
        {"menj", "i", 1, "meng+i"},         {"averigu", "e", 1, "averigü+e"},
        {"obliqu", "i", 1, "obliqü+i"},     {"canvi", "em", 1, "canviem"},
        {"cre", "i", 1, "cre+ï"},           {"continu", "is", 1, "continu+ïs"},
        {"canvi+i", "i", 1, "canvi+ï"},    {"esbrai", "i", 1, "esbra+ï"},
        {"fug", "a", 2, "+fuja"},           {"fug", "im", 3, "fugim"},
        {"fug", "o", 5, "+fujo"},           {"cus", "o", 5, "cuso"},
        {"llu", "im", 3, "llu+ïm"},         {"argü", "im", 3, "argu+ïm"},
        {"argü", "ia", 3, "argu+ïa"},       {"argü", "í", 3, "argüí"},
        {"argü", "eixo", 3, "argüeixo"},    {"segu", "im", 3, "seguim"},        {"delinqu", "ia", 2, "delinquia"},
        {"llu", "im", 6, "lluim"},          {"fug", "a", 6, "fuga"},
        {"fug", "a", 0, "fuga"},            {"pag", "", 1, "pag"},
        {"", "i", 1, "i"},                  {"", "", 3, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Conj_Cat::JoinStemEnding(c.stem, c.ending, static_cast<uint8_t>(c.type), ""), c.joined)
            << c.stem << "+" << c.ending << " type " << c.type;
}

// --- Preparation --------------------------------------------------------------------------

class CatalanBundled : public BundledLexiconTest {};

TEST_F(CatalanBundled, PreparationFindsStemTypeAndParticle) {
    struct Case { const char* verb; const char* stem; int type; int reflexive; int verbClass; };
    const Case cases[] = {
        {"rentar-se", "rent", 1, 1, 13}, {"moure's", "mou", 4, 1, 10}, {"dur", "d", 6, 0, 39},
        {"ser", "s", 2, 0, 45},          {"ésser", "s", 2, 0, 45},    {"haver", "hav", 2, 0, 51},
        {"cantussejar", "cantussej", 1, 0, 67}, // unlisted: the ending guess
    };
    for (const Case& c : cases) {
        const TVerbRecord rec = Prepare(c.verb);
        EXPECT_EQ(rec.Stem, c.stem) << c.verb;
        EXPECT_EQ(rec.ConjugationType, c.type) << c.verb;
        EXPECT_EQ(rec.Reflexive, c.reflexive) << c.verb;
        EXPECT_EQ(rec.VerbClass, c.verbClass) << c.verb;
    }
}

// Short or odd input is no verb: every request gives the empty text.
TEST_F(CatalanBundled, ShortOrOddInputGivesNothing) {
    for (const char* verb : {"", "a", "ar", "ir", "re", "-se", "'s", "ar-se", "x's", "cant@r",
                             "1234ar", "can/tar", "can;tar", "\x80\x81" "ar", "ñar"}) {
        EXPECT_EQ(Prepare(verb).VerbClass, 0) << verb;
        for (uint16_t tense : {0, 1, 2, 3, 4, 5, 7, 8, 10, 14, 20, 22, 23, 30, 32})
            EXPECT_EQ(Taivuta::Inflect(kCatalan, tense, verb, 0), "") << verb << " " << tense;
    }
}

class CatalanFixture : public ::testing::Test {
protected:
    void Open(std::vector<VerbDb::Entry> verbs) {
        file_ = std::make_unique<Fixture::File>(
            VerbDb::Build({Fixture::Lang(kCatalan, "Catalan", std::move(verbs))}));
        ASSERT_EQ(VerbLexicon::OpenDatabase(file_->Path()), 0);
    }
    void TearDown() override { VerbLexicon::CloseDatabase(); }
    std::unique_ptr<Fixture::File> file_;
};

TEST_F(CatalanFixture, OwnRulesRewriteTheInfinitiveBeforeItsType) {
    Open({{"batar", 69, "0x{a>e}"}, {"xyzab", 13, ""}, {"ésser", 45, "0x{és>}/0a{ser>ésser}"},
          {"ix", 13, ""}});
    TVerbRecord rec = Prepare("batar");
    EXPECT_EQ(rec.Stem, "bat");
    EXPECT_EQ(rec.ConjugationType, 2);
    // A listed verb of no known ending keeps type 0 and loses two characters all the same.
    rec = Prepare("xyzab");
    EXPECT_EQ(rec.Stem, "xyz");
    EXPECT_EQ(rec.ConjugationType, 0);
    EXPECT_EQ(Call(&Taiv_Cat::Present, rec), "xyz/xyz/xyz/xyz/xyz/xyz/");
    EXPECT_EQ(Call(&Taiv_Cat::Infinitive, rec), "xyz/");
    EXPECT_EQ(Call(&Taiv_Cat::PreteriteStemTenses, rec, 1), "xyz/xyz/xyz/xyz/xyz/xyz/");
    EXPECT_EQ(Call(&Taiv_Cat::PresentParticiple, rec), "xyz/");
    rec = Prepare("ésser");
    EXPECT_EQ(rec.Stem, "s");
    EXPECT_EQ(Call(&Taiv_Cat::Infinitive, rec), "ésser/");
    // A two-letter verb that the lexicon lists is a verb.
    EXPECT_EQ(Prepare("ix").VerbClass, 13);
    EXPECT_EQ(Prepare("ar").VerbClass, 0);
}

// --- Generators: the worked examples --------------------------------------------------------

TEST_F(CatalanBundled, PresentByClass) {
    struct Case { const char* stem; int verbClass; int type; int series; const char* forms; };
    const Case cases[] = {
        {"cant", 13, 1, 0, "canto/cantes/canta/cantem/canteu/canten/"},
        {"cant", 13, 1, 1, "canti/cantis/canti/cantem/canteu/cantin/"},
        {"serv", 85, 3, 0, "serveixo/serveixes/serveix/servim/serviu/serveixen/"},
        {"serv", 85, 3, 1, "serveixi/serveixis/serveixi/servim/serviu/serveixin/"},
        {"coll", 18, 3, 0, "c*ullo/c*ulls/c*ull/collim/colliu/c*ullen/"},
        {"fug", 50, 3, 0, "fu+jo/fu+ges/fu*ig/fugim/fugiu/fugen/"},
        {"canvi", 14, 1, 1, "canvi+ï/canvi+ïs/canvi+ï/canviem/canvieu/canvi+ïn/"},
        {"pag", 55, 1, 1, "pagu+i/pagu+is/pagu+i/pagu+em/pagu+eu/pagu+in/"},
        {"empèny", 9, 2, 0, "empenyo/empenys/empeny/empenyem/empenyeu/empenyen/"},
        // "1t" whole forms keep their own 1st and 2nd plural.
        {"cab", 11, 4, 1, "c*àpiga/c*àpigues/c*àpiga/c*apiguem/c*apigueu/c*àpiguen/"},
        {"s", 45, 2, 1, "sigu*i/sigu*is/sigu*i/sigu*em/sigu*eu/sigu*in/"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Call(&Taiv_Cat::Present, Record(c.stem, static_cast<uint8_t>(c.verbClass),
                                                  static_cast<uint8_t>(c.type)),
                       static_cast<uint8_t>(c.series)),
                  c.forms)
            << c.stem << " " << c.verbClass;
    EXPECT_EQ(TextRules::NthField(Call(&Taiv_Cat::Present, Record("pag", 55, 1)), 2), "pagu+es");
}

TEST_F(CatalanBundled, CompoundPresentIsHaverWhateverTheVerb) {
    TVerbRecord rec = Record("cant", 13, 1);
    rec.Compound = 1;
    EXPECT_EQ(Call(&Taiv_Cat::Present, rec, 0), "he/has/ha/hem/heu/han/");
    EXPECT_EQ(Call(&Taiv_Cat::Present, rec, 1), "hagi/hagis/hagi/hàgim/hàgiu/hagin/");
    EXPECT_EQ(Taivuta::Inflect(kCatalan, 10, "perdre", 0),
              "he perdut/has perdut/ha perdut/hem perdut/heu perdut/han perdut/");
}

TEST_F(CatalanBundled, OtherGenerators) {
    struct Case { Generator g; const char* stem; int verbClass; int type; int series; int variant;
                  const char* forms; };
    const Case cases[] = {
        {&Taiv_Cat::Infinitive, "empèny", 9, 2, 0, 0, "empènyer+/"},
        {&Taiv_Cat::PastParticiple, "empèny", 9, 2, 0, 0, "emp*ès/"},
        {&Taiv_Cat::PreteriteStemTenses, "f", 48, 2, 1, 0, "f+es/fessis/f+es/féssim/féssiu/fessin/"},
        {&Taiv_Cat::FutureConditional, "perd", 69, 4, 0, 1, "perdré/perdràs/perdrà/perdrem/perdreu/perdran/"},
        {&Taiv_Cat::PresentParticiple, "s", 45, 2, 0, 0, "essent;sent/"},
        {&Taiv_Cat::Imperative, "cant", 13, 1, 0, 0, "/canta/canti/cantem/canteu/cantin/"},
        {&Taiv_Cat::Past, "cant", 13, 1, 0, 0, "cantava/cantaves/cantava/cantàvem/cantàveu/cantaven/"},
        {&Taiv_Cat::PreteriteStemTenses, "cant", 13, 1, 0, 1, "cantí/cantares/cantà/cantàrem/cantàreu/cantaren/"},
        {&Taiv_Cat::PreteriteStemTenses, "pag", 55, 1, 1, 0, "pagu+és/pagu+essis/pagu+és/pagu+éssim/pagu+éssiu/pagu+essin/"},
        {&Taiv_Cat::PreteriteStemTenses, "llu", 91, 3, 1, 0, "lluís/llu+ïssis/lluís/lluíssim/lluíssiu/llu+ïssin/"},
        {&Taiv_Cat::PastParticiple, "llu", 91, 3, 0, 0, "llu+ït/"},
        {&Taiv_Cat::FutureConditional, "s", 45, 2, 0, 0, "seria;*fora/series;*fores/seria;*fora/seríem;*fórem/seríeu;*fóreu/serien;*foren/"},
        // The second participle of complir is built on the stem.
        {&Taiv_Cat::PastParticiple, "compl", 21, 3, 0, 0, "complit;compl*ert/"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Call(c.g, Record(c.stem, static_cast<uint8_t>(c.verbClass), static_cast<uint8_t>(c.type)),
                       static_cast<uint8_t>(c.series), static_cast<uint8_t>(c.variant)),
                  c.forms)
            << c.stem << " " << c.verbClass;
    TVerbRecord reflexive = Record("rent", 13, 1);
    reflexive.Reflexive = 1;
    EXPECT_EQ(Call(&Taiv_Cat::PastParticiple, reflexive), "_rentat/");
}

// The accent that a "0p" class drops is the prepared verb's own, whatever was prepared before.
TEST_F(CatalanBundled, DroppedAccentFollowsTheVerb) {
    const TVerbRecord conec = Prepare("conèixer");
    Prepare("cantar");
    Prepare("pertànyer");
    EXPECT_EQ(Call(&Taiv_Cat::Present, conec), "cone*c/coneix+es/coneix/coneixem/coneixeu/coneixen/");
    EXPECT_EQ(Taivuta::Inflect(kCatalan, 22, "conèixer", 0), "cone*gut/");
    EXPECT_EQ(TextRules::StripFormMarks(Taivuta::Inflect(kCatalan, 14, "pertànyer", 0)),
              "haguí pertangut/hagueres pertangut/hagué pertangut/haguérem pertangut/"
              "haguéreu pertangut/hagueren pertangut/");
}

TEST_F(CatalanBundled, ReflexivePronouns) {
    EXPECT_EQ(Taivuta::Inflect(kCatalan, 0, "rentar-se", 1), "em/et/es/ens/us/es/");
    EXPECT_EQ(Taivuta::Inflect(kCatalan, 0, "afaitar-se", 1), "m'/t'/s'/ens/us/s'/");
    EXPECT_EQ(Taivuta::Inflect(kCatalan, 10, "rentar-se", 1), "m'/t'/s'/ens/us/s'/");
    EXPECT_EQ(Taivuta::Inflect(kCatalan, 0, "cantar", 1), "jo/tu/ell/nosaltres/vosaltres/ells/");
    // The imperative holds its pronoun after the form, so none goes before it.
    EXPECT_EQ(Taivuta::Inflect(kCatalan, 8, "rentar-se", 1), "//////");
    EXPECT_EQ(Taivuta::Inflect(kCatalan, 8, "cantar", 1), "jo/tu/ell/nosaltres/vosaltres/ells/");
}

} // namespace
