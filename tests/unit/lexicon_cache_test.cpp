// The lexicon keeps the blocks it has read and its last lookups; neither may outlive the file
// they came from, and neither may change an answer.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "core/engine_state.h"
#include "core/lexicon.h"
#include "tests/unit/lexicon_fixture.h"

using Fixture::Image;
using Fixture::Lang;
using VerbDb::Entry;

namespace {

class LexiconCache : public ::testing::Test {
protected:
    void TearDown() override { VerbLexicon::CloseDatabase(); }
    const std::string& Keep(const std::string& bytes) {
        files_.emplace_back(std::make_unique<Fixture::File>(bytes));
        return files_.back()->Path();
    }

private:
    std::vector<std::unique_ptr<Fixture::File>> files_;
};

std::vector<Entry> Numbered(int n, int verbClass) {
    std::vector<Entry> verbs;
    for (int i = 0; i < n; ++i) verbs.push_back({"v" + std::to_string(1000 + i), verbClass, ""});
    return verbs;
}

TEST_F(LexiconCache, RecordsAcrossBlockBoundariesReadWhole) {
    // 53-byte records over several 4096-byte blocks: some records straddle two blocks.
    const Image image({Lang(1, "Spanish", Numbered(300, 1))}, 40);
    ASSERT_GT(image.Bytes.size(), 3 * 4096u);
    ASSERT_EQ(VerbLexicon::OpenDatabase(Keep(image.Bytes)), 0);
    for (int i = 0; i < 300; ++i) {
        const std::string verb = "v" + std::to_string(1000 + i);
        EXPECT_EQ(VerbLexicon::VerbAt(1, i + 1), verb);
        EXPECT_TRUE(VerbLexicon::VerbExists(1, verb)) << verb;
    }
    EXPECT_FALSE(VerbLexicon::VerbExists(1, "v1300"));
}

TEST_F(LexiconCache, ReopeningForgetsTheOldFile) {
    const std::string& first =
        Keep(VerbDb::Build({Lang(1, "Spanish", {{"amar", 1, ""}, {"hablar", 1, "1a{>x}"}})}));
    const std::string& second =
        Keep(VerbDb::Build({Lang(1, "Spanish", {{"beber", 2, ""}, {"hablar", 3, ""}})}));
    std::string rules;
    ASSERT_EQ(VerbLexicon::OpenDatabase(first), 0);
    EXPECT_EQ(VerbLexicon::LookupVerb(1, "hablar", "se", rules), 1);
    EXPECT_EQ(rules, "1a{>x}");
    EXPECT_EQ(VerbLexicon::VerbAt(1, 1), "amar");
    ASSERT_EQ(VerbLexicon::OpenDatabase(second), 0);
    EXPECT_EQ(VerbLexicon::LookupVerb(1, "hablar", "se", rules), 3);
    EXPECT_EQ(rules, "");
    EXPECT_EQ(VerbLexicon::VerbAt(1, 1), "beber");
    VerbLexicon::CloseDatabase();
    EXPECT_EQ(VerbLexicon::VerbAt(1, 1), "");
}

TEST_F(LexiconCache, RepeatedLookupsGiveTheSameAnswerAndLanguage) {
    ASSERT_EQ(VerbLexicon::OpenDatabase(
                  Keep(VerbDb::Build({Lang(1, "Spanish", {{"hablar", 1, "F2"}}),
                                      Lang(3, "French", {{"hablar", 4, ""}})}))),
              0);
    for (int round = 0; round < 3; ++round) {
        for (int language : {1, 3}) {
            std::string rules = "left over";
            const int32_t cls = VerbLexicon::LookupVerb(language, "hablar", "", rules);
            EXPECT_EQ(cls, language == 1 ? 1 : 4);
            EXPECT_EQ(rules, language == 1 ? "F2" : "");
            EXPECT_EQ(CurrentLanguage, language);
        }
    }
}

TEST_F(LexiconCache, AFileThatShrinksAfterOpeningIsNoCrash) {
    const Image image({Lang(1, "Spanish", Numbered(300, 1))}, 40);
    const std::string& path = Keep(image.Bytes);
    ASSERT_EQ(VerbLexicon::OpenDatabase(path), 0);
    EXPECT_EQ(VerbLexicon::VerbAt(1, 1), "v1000");
    std::filesystem::resize_file(path, 4096 + 100);
    EXPECT_EQ(VerbLexicon::VerbAt(1, 300), ""); // its block is gone
    EXPECT_FALSE(VerbLexicon::VerbExists(1, "v1299"));
    EXPECT_EQ(VerbLexicon::VerbAt(1, 1), "v1000");
}

} // namespace
