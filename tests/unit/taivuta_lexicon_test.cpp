// The entry points over a real module and a small verb.db: the auxiliary must be listed for
// the compound tenses, and the footnote comes from the verb's own record.
#include <gtest/gtest.h>

#include "core/languages.h"
#include "core/lexicon.h"
#include "core/options.h"
#include "core/taivuta.h"
#include "tests/unit/lexicon_fixture.h"

namespace {

class TaivutaOverLexicon : public ::testing::Test {
protected:
    void SetUp() override {
        Options::ResetAll();
        if (Languages::Module(1).Prepare == nullptr) GTEST_SKIP() << "no Spanish module";
    }
    void TearDown() override {
        VerbLexicon::CloseDatabase();
        Options::ResetAll();
    }
    void Open(std::vector<VerbDb::Entry> verbs) {
        file_ = std::make_unique<Fixture::File>(
            VerbDb::Build({Fixture::Lang(1, "Spanish", std::move(verbs))}));
        ASSERT_EQ(VerbLexicon::OpenDatabase(file_->Path()), 0);
    }

private:
    std::unique_ptr<Fixture::File> file_;
};

TEST_F(TaivutaOverLexicon, SpanishCompoundTensesUseTheListedAuxiliary) {
    Open({{"cantar", 5, ""}, {"haber", 3, ""}});
    EXPECT_EQ(Taivuta::Inflect(1, 10, "cantar", 0),
              "he cantado/has cantado/ha cantado/hemos cantado/habéis cantado/han cantado/");
    EXPECT_EQ(Taivuta::Inflect(1, 15, "cantar", 0),
              "habré cantado/habrás cantado/habrá cantado/habremos cantado/habréis cantado/"
              "habrán cantado/");
    EXPECT_EQ(Taivuta::Inflect(1, 28, "cantar", 0),
              "hubiese cantado/hubieses cantado/hubiese cantado/hubiésemos cantado/"
              "hubieseis cantado/hubiesen cantado/");
    EXPECT_EQ(Taivuta::Inflect(1, 30, "cantar", 0), "haber cantado/");
    EXPECT_EQ(Taivuta::Inflect(1, 31, "cantar", 0), "habiendo cantado/");
    EXPECT_EQ(Taivuta::Inflect(1, 18, "cantar", 0), "");
    EXPECT_EQ(Taivuta::Inflect(1, 19, "cantar", 0), "");
    EXPECT_EQ(Taivuta::Inflect(1, 10, "cantar", 1), "//////");
    EngineOptions.optLEsp_pronoun = 1;
    EXPECT_EQ(Taivuta::Inflect(1, 10, "cantar", 1), "yo/tú/él/nosotros/vosotros/ellos/");
}

// A run of requests for one verb prepares it once; another lexicon under the same name, or
// another option, is a new preparation.
TEST_F(TaivutaOverLexicon, TheSameVerbAgainFollowsTheOpenLexiconAndOptions) {
    Open({{"cantar", 5, ""}});
    const std::string plain = Taivuta::Inflect(1, 0, "cantar", 0);
    ASSERT_EQ(plain, "canto/cantas/canta/cantamos/cantáis/cantan/");
    EXPECT_EQ(Taivuta::Inflect(1, 0, "cantar", 0), plain);
    Open({{"cantar", 5, "y01"}});
    EXPECT_EQ(Taivuta::Inflect(1, 0, "cantar", 0), "_canto/_cantas/_canta/_cantamos/_cantáis/_cantan/");
    VerbLexicon::CloseDatabase();
    Open({{"cantar", 5, ""}});
    EXPECT_EQ(Taivuta::Inflect(1, 0, "cantar", 0), plain);
    EXPECT_EQ(Taivuta::Inflect(1, 10, "cantar", 1), "//////");
    EngineOptions.optLEsp_pronoun = 1;
    EXPECT_EQ(Taivuta::Inflect(1, 10, "cantar", 1), "yo/tú/él/nosotros/vosotros/ellos/");
}

TEST_F(TaivutaOverLexicon, FootnoteAndClassOfListedVerbs) {
    Open({{"cantar", 5, ""}, {"decir", 22, "F12"}});
    EXPECT_EQ(Taivuta::VerbFootnote(1, "cantar"), -1);
    EXPECT_EQ(Taivuta::VerbFootnote(1, "decir"), 12);
    EXPECT_EQ(Taivuta::VerbFootnote(1, "xyzzy"), 0);
    EXPECT_EQ(Taivuta::VerbClassOf(1, "decir"), 22);
    EXPECT_EQ(Taivuta::VerbClassOf(19, "decir"), 0);
}

} // namespace
