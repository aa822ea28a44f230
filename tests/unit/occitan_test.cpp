// Occitan module: data, helpers, preparation and the generators, on prepared records, small
// fixtures and the bundled lexicon.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/languages.h"
#include "core/lexicon.h"
#include "core/taivuta.h"
#include "languages/romance/occ.h"
#include "tests/unit/bundled_lexicon.h"
#include "tests/unit/lexicon_fixture.h"

namespace {

constexpr uint8_t kOccitan = 8;
using Generator = void (*)(TVerbRecord, std::string&);

TVerbRecord Record(const std::string& stem, uint8_t verbClass, uint8_t type) {
    TVerbRecord rec;
    rec.Stem = stem;
    rec.VerbClass = verbClass;
    rec.ConjugationType = type;
    rec.Language = kOccitan;
    return rec;
}

TVerbRecord Prepare(const std::string& verb) {
    TVerbRecord rec;
    rec.Language = kOccitan;
    Taiv_Occ::PrepareVerb(kOccitan, verb, rec);
    return rec;
}

std::string Call(Generator g, TVerbRecord rec, uint8_t series = 0, uint8_t variant = 0) {
    rec.SecondSeries = series;
    rec.Variant = variant;
    std::string forms = "junk";
    g(rec, forms);
    return forms;
}

TEST(OccitanData, ClassTableAndEndingList) {
    int withRules = 0;
    for (int c = 1; c <= 105; ++c) withRules += C_occ::RuleOfClass(static_cast<int16_t>(c)).empty() ? 0 : 1;
    EXPECT_EQ(withRules, 91);
    for (int c : {0, 3, 24, 41, 106, 300, -1}) EXPECT_EQ(C_occ::RuleOfClass(static_cast<int16_t>(c)), "") << c;
    EXPECT_EQ(C_occ::RuleOfClass(105), "1l{d>+t}");
    ASSERT_EQ(Suf::EndingsOcc.size(), 120u);
    EXPECT_EQ(Suf::Endings_occ(3), "i,es,,èm,"); // entry 15 is empty
    EXPECT_EQ(Suf::Endings_occ(30), "");
    EXPECT_EQ(Conj_Occ::Ending(120), "ïguèron");
    EXPECT_EQ(Conj_Occ::Ending(121), "");
    EXPECT_EQ(VerbLexicon::Pronoun(kOccitan, 0, 4), "nosautres");
    EXPECT_EQ(VerbLexicon::Pronoun(kOccitan, 1, 3), "se");
}

TEST(OccitanHelpers, TypesAccentsAndJoins) {
    struct TypeCase { const char* infinitive; int type; };
    for (const TypeCase& c : {TypeCase{"cantar", 1}, {"aver", 4}, {"finir", 2}, {"traïr", 3},
                              {"vendre", 5}, {"prene", 6}, {"aprene", 6}, {"venir", 4},
                              {"xyz", 0}, {"r", 0}, {"", 0}})
        EXPECT_EQ(Conj_Occ::TypeByEnding(c.infinitive), c.type) << c.infinitive;
    EXPECT_EQ(Conj_Occ::LastAccentedVowel("conéiss"), "é");
    EXPECT_EQ(Conj_Occ::LastAccentedVowel("pren"), "");
    EXPECT_EQ(Conj_Occ::UnaccentVowel("conéiss", "é"), "coneiss");
    EXPECT_EQ(Conj_Occ::UnaccentVowel("mòu", "ò"), "mou");
    EXPECT_EQ(Conj_Occ::UnaccentVowel("mòu", "ï"), "mòu");
    EXPECT_EQ(Conj_Occ::UnaccentVowel("mòu", ""), "mòu");

    struct JoinCase { const char* stem; const char* ending; int type; const char* joined; };
    const JoinCase joins[] = {
        {"cerc", "e", 1, "cerqu+e"}, {"pag", "e", 1, "pag+ue"},  {"manj", "e", 1, "mang+e"},
        {"començ", "e", 1, "comenc+e"}, {"pag", "a", 1, "paga"}, {"venc", "e", 5, "venqu+e"},
        {"venc", "a", 4, "+vença"},  {"fug", "a", 2, "+fuja"},   {"fug", "i", 2, "fugi"},
        {"venc", "e", 4, "vence"},   {"fug", "a", 7, "fuga"},    {"venc", "a", 6, "venca"},
        {"pag", "", 1, "pag"},       {"", "e", 1, "e"},          {"", "a", 2, "a"},
    };
    for (const JoinCase& c : joins)
        EXPECT_EQ(Conj_Occ::JoinStemEnding(c.stem, c.ending, static_cast<uint8_t>(c.type), ""), c.joined)
            << c.stem << "+" << c.ending << " type " << c.type;
}

TEST(OccitanModule, Registration) {
    const TLanguageModule& m = Languages::Module(kOccitan);
    EXPECT_EQ(m.Prepare, &Taiv_Occ::PrepareVerb);
    EXPECT_EQ(m[Role::Gerund], &Taiv_Occ::Gerund);
    EXPECT_EQ(m[Role::PresentParticiple], nullptr);
}

class OccitanBundled : public BundledLexiconTest {};

TEST_F(OccitanBundled, PreparationFindsStemTypeParticleAndAuxiliary) {
    struct Case { const char* verb; const char* stem; int type; int reflexive; int auxiliary; };
    const Case cases[] = {
        {"se lavar", "lav", 1, 1, 1}, {"s'anar", "an", 1, 1, 2},  {"prene", "pren", 6, 0, 1},
        {"venir", "ven", 4, 0, 2},    {"traïr", "tra", 3, 0, 1},  {"finir", "fin", 7, 0, 1},
        {"èsser", "èss", 4, 0, 2},    {"tenir", "ten", 4, 0, 1},  // 0x: -ir read as -er
        {"servir", "serv", 2, 0, 1},  // "se" without the blank is no particle
        {"caler", "cal", 4, 0, 3},    {"bolegar", "boleg", 1, 0, 1}, // unlisted: the guess
    };
    for (const Case& c : cases) {
        const TVerbRecord rec = Prepare(c.verb);
        EXPECT_EQ(rec.Stem, c.stem) << c.verb;
        EXPECT_EQ(rec.ConjugationType, c.type) << c.verb;
        EXPECT_EQ(rec.Reflexive, c.reflexive) << c.verb;
        EXPECT_EQ(rec.Auxiliary, c.auxiliary) << c.verb;
    }
}

// Short or odd input is no verb: every request gives the empty text.
TEST_F(OccitanBundled, ShortOrOddInputGivesNothing) {
    for (const char* verb : {"", "a", "ar", "ir", "re", "se ", "s'", "se ar", "s're", "cant@r",
                             "1234ar", "can/tar", "can;tar", "\x80\x81" "ar", "ñar"}) {
        EXPECT_EQ(Prepare(verb).VerbClass, 0) << verb;
        for (uint16_t tense : {0, 1, 2, 3, 4, 5, 7, 8, 10, 14, 20, 21, 22, 30, 31})
            EXPECT_EQ(Taivuta::Inflect(kOccitan, tense, verb, 0), "") << verb << " " << tense;
    }
}

class OccitanFixture : public ::testing::Test {
protected:
    void Open(std::vector<VerbDb::Entry> verbs) {
        file_ = std::make_unique<Fixture::File>(
            VerbDb::Build({Fixture::Lang(kOccitan, "Occitan", std::move(verbs))}));
        ASSERT_EQ(VerbLexicon::OpenDatabase(file_->Path()), 0);
    }
    void TearDown() override { VerbLexicon::CloseDatabase(); }
    std::unique_ptr<Fixture::File> file_;
};

TEST_F(OccitanFixture, OwnRulesChooseTheAuxiliaryAndRewriteTheInfinitive) {
    Open({{"aver", 2, ""}, {"èsser", 1, ""}, {"nevar", 3, "I"}, {"morir", 3, "E/A"},
          {"tombar", 3, "A"}, {"anar", 21, "A"}, {"batir", 3, "0x{ir>ar}"}, {"xyzab", 3, ""}});
    EXPECT_EQ(Prepare("nevar").Auxiliary, 3);
    EXPECT_EQ(Prepare("morir").Auxiliary, 2);
    EXPECT_EQ(Prepare("tombar").Auxiliary, 1);
    EXPECT_EQ(Prepare("anar").Auxiliary, 2); // the class's "E" comes first
    const TVerbRecord rec = Prepare("batir");
    EXPECT_EQ(rec.Stem, "bat");
    EXPECT_EQ(rec.ConjugationType, 1);
    // An impersonal verb: only the 3rd persons are in use.
    EXPECT_EQ(Taivuta::Inflect(kOccitan, 0, "nevar", 0), "_nevi/_nevas/neva/_nevam/_nevatz/_nevan/");
    // A listed verb of no known ending keeps its whole text as the stem and takes no endings.
    const TVerbRecord odd = Prepare("xyzab");
    EXPECT_EQ(odd.Stem, "xyzab");
    EXPECT_EQ(Call(&Taiv_Occ::Present, odd), "xyzab/xyzab/xyzab/xyzab/xyzab/xyzab/");
    EXPECT_EQ(Call(&Taiv_Occ::PreteriteStemTenses, odd, 1),
              "xyzabèsse/xyzabèsses/xyzabèsse/xyzabèssem/xyzabèssetz/xyzabèsson/");
    EXPECT_EQ(Call(&Taiv_Occ::Gerund, odd), "xyzab/");
    EXPECT_EQ(Call(&Taiv_Occ::PastParticiple, odd), "xyzab/");
}

// The worked examples that need a record of their own.
TEST(OccitanGenerators, WorkedExamplesOnRecords) {
    EXPECT_EQ(Call(&Taiv_Occ::Gerund, Record("venc", 31, 5)), "venqu+ent/");
    EXPECT_EQ(Call(&Taiv_Occ::Infinitive, Record("ven", 64, 4)), "venir/");
    EXPECT_EQ(Call(&Taiv_Occ::PastParticiple, Record("venc", 31, 4)), "+vençut/");
    EXPECT_EQ(Call(&Taiv_Occ::Present, Record("tra", 3, 3)),
              "traïssi/traïsses/traís/traïssèm/traïssètz/traïsson/");
    // The imperfect subjunctive of an irregular preterite stem.
    EXPECT_EQ(Call(&Taiv_Occ::PreteriteStemTenses, Record("èss", 1, 4), 1),
              "*foguèsse/*foguèsses/*foguèsse/*foguèssem/*foguèssetz/*foguèsson/");
    // A subjunctive preterite with the variant set exists nowhere.
    EXPECT_EQ(Call(&Taiv_Occ::PreteriteStemTenses, Record("cant", 3, 1), 1, 1), "//////");
    // Empty stems (two-letter infinitives) are joined without reading before them.
    EXPECT_EQ(Call(&Taiv_Occ::Present, Record("", 3, 1)), "i/as/a/am/atz/an/");
    EXPECT_EQ(Call(&Taiv_Occ::PreteriteStemTenses, Record("", 3, 1), 1),
              "èsse/èsses/èsse/èssem/èssetz/èsson/");
    // "1q": the infix iss, the plain 1st and 2nd plural kept as archaic alternatives.
    EXPECT_EQ(Call(&Taiv_Occ::Present, Record("sort", 29, 2)),
              "s½+uèrti;sortissi/s½+uèrtes;sortisses/s½+uèrt;sortís/sortèm½;sortissèm/"
              "sortètz½;sortissètz/s½+uèrton;sortisson/");
}

// The own alternatives and further stems of a listed verb.
TEST_F(OccitanFixture, OwnAlternatives) {
    Open({{"cantar", 3, "1s{>/cante///cantats//}/2s{c>x/y/z/u/v/w/}/5a{>canter/}/4b{>cantada}"}});
    EXPECT_EQ(Taivuta::Inflect(kOccitan, 0, "cantar", 0),
              "canti/cantas;cante/canta/cantam/cantatz;cantats/cantan/");
    EXPECT_EQ(Taivuta::Inflect(kOccitan, 4, "cantar", 0),
              "cantèri;cx/cantères;cy/cantèt;cz/cantèrem;cu/cantèretz;cv/cantèron;cw/");
    EXPECT_EQ(Taivuta::Inflect(kOccitan, 5, "cantar", 0),
              "cantarai;canterai/cantaràs;canteràs/cantarà;canterà/cantarem;canterem/"
              "cantaretz;canteretz/cantaràn;canteràn/");
    EXPECT_EQ(Taivuta::Inflect(kOccitan, 22, "cantar", 0), "cantat;cantada/");
}

} // namespace
