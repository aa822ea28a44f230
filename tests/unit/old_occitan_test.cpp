// Old Occitan module: data, the join, preparation and the generators, on prepared records,
// a small fixture and the bundled lexicon.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/languages.h"
#include "core/lexicon.h"
#include "core/taivuta.h"
#include "languages/romance/ooc.h"
#include "tests/unit/bundled_lexicon.h"
#include "tests/unit/lexicon_fixture.h"

namespace {

constexpr uint8_t kOldOccitan = 55;

TVerbRecord Record(const std::string& stem, uint8_t verbClass, uint8_t type) {
    TVerbRecord rec;
    rec.Stem = stem;
    rec.VerbClass = verbClass;
    rec.ConjugationType = type;
    rec.Language = kOldOccitan;
    return rec;
}

std::string Call(void (*g)(TVerbRecord, std::string&), TVerbRecord rec, uint8_t series = 0,
                 uint8_t variant = 0) {
    rec.SecondSeries = series;
    rec.Variant = variant;
    std::string forms = "junk";
    g(rec, forms);
    return forms;
}

TEST(OldOccitanData, ClassTableAndEndingList) {
    int withRules = 0;
    for (int c = 0; c <= 200; ++c) withRules += C_ooc::RuleOfClass(static_cast<int16_t>(c)).empty() ? 0 : 1;
    EXPECT_EQ(withRules, 32);
    EXPECT_EQ(C_ooc::RuleOfClass(76), "a");
    EXPECT_EQ(C_ooc::RuleOfClass(148), "creire/1d{i>z*}/1i{i>z*}/3a{i>*s}/2a{i>*d}/5a{>r}");
    for (int c : {0, 4, 77, 149, -1}) EXPECT_EQ(C_ooc::RuleOfClass(static_cast<int16_t>(c)), "") << c;
    ASSERT_EQ(Suf::EndingsOoc.size(), 108u);
    EXPECT_EQ(Suf::Endings_ooc(0), ",as,a,ám,");
    EXPECT_EQ(Suf::Endings_ooc(26), "ra,rám,rátz,ran,");
    EXPECT_EQ(Suf::Endings_ooc(27), "");
    EXPECT_EQ(Conj_ooc::Ending(108), "ran");
    EXPECT_EQ(Conj_ooc::Ending(109), "");
    // The pronoun entries are person labels.
    const char* labels[] = {"1sg", "2sg", "3sg", "1pl", "2pl", "3pl"};
    for (uint8_t p = 1; p <= 6; ++p) EXPECT_EQ(VerbLexicon::Pronoun(kOldOccitan, 0, p), labels[p - 1]);
}

TEST(OldOccitanHelpers, TypesAccentsAndJoins) {
    struct TypeCase { const char* verb; int type; };
    for (const TypeCase& c : {TypeCase{"amar", 1}, {"partir", 2}, {"aver", 3}, {"vendre", 4},
                              {"xyz", 0}, {"", 0}})
        EXPECT_EQ(Conj_ooc::TypeByEnding(c.verb), c.type) << c.verb;
    EXPECT_EQ(Conj_ooc::UnaccentVowel("amát", "á"), "amat");
    EXPECT_EQ(Conj_ooc::UnaccentVowel("amát", "x"), "amát");

    struct JoinCase { const char* stem; const char* ending; int type; const char* joined; };
    const JoinCase joins[] = {
        {"pec", "ém", 1, "pequ+ém"}, {"preg", "ém", 1, "preg+uém"}, {"manj", "ém", 1, "mang+ém"},
        {"venc", "a", 2, "+vença"},  {"fug", "a", 2, "+fuja"},    {"venc", "ém", 2, "vencém"},
        {"trai", "ía", 4, "tra+ía"}, {"trai", "is", 4, "tra+is"},  {"auz", "z", 2, "auz+"},
        {"perd", "", 4, "pert+"},    {"manj", "", 1, "mani+"},    {"auz", "", 2, "aus+"},
        {"am", "", 1, "am"},         {"", "as", 1, "as"},         {"", "", 1, ""},
    };
    for (const JoinCase& c : joins)
        EXPECT_EQ(Conj_ooc::JoinStemEnding(c.stem, c.ending, static_cast<uint8_t>(c.type), ""), c.joined)
            << c.stem << "+" << c.ending << " type " << c.type;
}

TEST(OldOccitanGenerators, WorkedExamplesOnRecords) {
    // The verb "to be" has the imperfect of its class list, alternatives included.
    EXPECT_EQ(Call(&Taiv_ooc::Past, Record("es", 1, 3)),
              "*éra/*éras/*éra/*erám/*erátz;*eravás/*éran;*éron/");
    // A hard c before e and i, a soft c before a and o.
    EXPECT_EQ(Call(&Taiv_ooc::Present, Record("pec", 3, 1), 1), "pec/pecz/pec/pequ+ém/pequ+étz/pecon/");
    EXPECT_EQ(Call(&Taiv_ooc::Present, Record("venc", 24, 2), 1),
              "+vença/+venças/+vença/+vençám/+vençátz/+vençan/");
    // Without "5a" or "6a" a verb of no known ending has no future, conditional or gerund.
    EXPECT_EQ(Call(&Taiv_ooc::FutureConditional, Record("xyz", 3, 0), 0, 1), "//////");
    EXPECT_EQ(Call(&Taiv_ooc::FutureConditional, Record("xyz", 3, 0)), "//////");
    EXPECT_EQ(Call(&Taiv_ooc::Gerund, Record("xyz", 3, 0)), "/");
    // An empty 1st plural of the preterite leaves nothing to cut.
    EXPECT_EQ(Call(&Taiv_ooc::PreteriteStemTenses, Record("", 3, 0), 1), "s/sses/s/ssém/ssétz/sson/");
}

class OldOccitanBundled : public BundledLexiconTest {};

// Short or odd input is no verb: every request gives the empty text.
TEST_F(OldOccitanBundled, ShortOrOddInputGivesNothing) {
    for (const char* verb : {"", "a", "ar", "ir", "re", "se ", "cant@r", "1234ar", "can/tar",
                             "can;tar", "\x80\x81" "ar"}) {
        for (uint16_t tense : {0, 1, 2, 3, 4, 5, 7, 8, 9, 20, 21, 22})
            EXPECT_EQ(Taivuta::Inflect(kOldOccitan, tense, verb, 0), "") << verb << " " << tense;
    }
}

TEST_F(OldOccitanBundled, PronounSlotsHoldPersonLabels) {
    EXPECT_EQ(Taivuta::Inflect(kOldOccitan, 0, "amar", 1), "1sg/2sg/3sg/1pl/2pl/3pl/");
}

class OldOccitanFixture : public ::testing::Test {
protected:
    void Open(std::vector<VerbDb::Entry> verbs) {
        file_ = std::make_unique<Fixture::File>(
            VerbDb::Build({Fixture::Lang(kOldOccitan, "Old Occitan", std::move(verbs))}));
        ASSERT_EQ(VerbLexicon::OpenDatabase(file_->Path()), 0);
    }
    void TearDown() override { VerbLexicon::CloseDatabase(); }
    std::unique_ptr<Fixture::File> file_;
};

// A change of the preterite's 1st plural reaches the past subjunctive and the second
// conditional; a "0z" spelling is what the forms are built on.
TEST_F(OldOccitanFixture, OwnRulesReachTheTensesBuiltOnThem) {
    Open({{"amar", 3, "2m{>///amam///}"}, {"esser", 1, "0z{ss>s}"}});
    EXPECT_EQ(Taivuta::Inflect(kOldOccitan, 4, "amar", 0), "améi/amést/amét/amam/amétz/améron/");
    EXPECT_EQ(Taivuta::Inflect(kOldOccitan, 3, "amar", 0), "amas/amasses/amas/amassém/amassétz/amasson/");
    EXPECT_EQ(Taivuta::Inflect(kOldOccitan, 9, "amar", 0), "amara/amaras/amara/amarám/amarátz/amaran/");
    EXPECT_EQ(Taivuta::Inflect(kOldOccitan, 20, "esser", 0), "ésser/");
    EXPECT_EQ(Taivuta::Inflect(kOldOccitan, 0, "esser", 0), "*soi/*est/*es/*em/*etz/*son/");
}

} // namespace
