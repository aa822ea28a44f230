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

// Once a language has been searched a few times its texts are searched in memory, through a
// hash index where they stand in order: every answer stays that of the first searches, which
// read record by record. Verbs listed beside a reflexive spelling of theirs or without it,
// spellings listed alone, texts that share their first and last eight bytes, unlisted verbs,
// and texts out of order.
TEST_F(LexiconCache, SearchesInMemoryAnswerAsTheFirstSearches) {
    struct Case {
        int language;
        std::string_view particle;
        std::vector<Entry> verbs;
        bool reversed; // the records reversed in place: out of order, so not indexed
    } cases[] = {
        {3, "se ",
         {{"aimer", 1, ""}, {"laver", 1, "F2"}, {"se laver", 2, "U"}, {"s'asseoir", 3, "F4"},
          {"abcdefgh1ijklmnop", 4, ""}, {"abcdefgh2ijklmnop", 5, ""}, {"lever", 6, ""}},
         false},
        {1, "se", {{"lavar", 1, ""}, {"lavarse", 7, "R"}, {"ponerse", 8, ""}, {"vivir", 3, ""}}, false},
        {10, "", {{"pestä", 53, ""}, {"pestä###", 54, ""}, {"olla", 1, ""}}, false},
        {3, "se ", {{"aimer", 1, ""}, {"laver", 1, "F2"}, {"se laver", 2, ""}, {"venir", 3, ""}}, true},
    };
    const std::vector<std::string> asked = {
        "aimer", "laver", "se laver", "asseoir", "s'asseoir", "abcdefgh1ijklmnop",
        "abcdefgh2ijklmnop", "abcdefgh3ijklmnop", "lever", "lavar", "poner", "pestä",
        "olla", "venir", "zzz", "a"};
    struct Answer {
        int32_t Class;
        std::string Rules;
        bool Listed, Exists;
        std::string Nearest;
        bool operator==(const Answer&) const = default;
    };
    auto answer = [](const Case& c, const std::string& verb) {
        Answer a{};
        a.Class = VerbLexicon::LookupVerb(c.language, verb, c.particle, a.Rules, &a.Listed);
        a.Exists = VerbLexicon::VerbExists(c.language, verb);
        a.Nearest = VerbLexicon::NearestVerb(c.language, verb);
        return a;
    };
    for (const Case& c : cases) {
        std::vector<Entry> verbs = c.verbs;
        for (const Entry& filler : Numbered(40, 1)) verbs.push_back(filler);
        Image image({Lang(c.language, "X", verbs)}, 0);
        if (c.reversed) {
            const int64_t first = image.Find("aimer"); // the first text in order
            const int64_t count = static_cast<int64_t>(verbs.size());
            for (int64_t i = 0; i < count / 2; ++i) {
                const std::string a = image.Text(first + i), b = image.Text(first + count - 1 - i);
                image.SetText(first + i, b);
                image.SetText(first + count - 1 - i, a);
            }
        }
        const std::string& path = Keep(image.Bytes);
        // Each verb in a freshly opened lexicon: its searches read record by record.
        std::vector<Answer> first;
        for (const std::string& verb : asked) {
            ASSERT_EQ(VerbLexicon::OpenDatabase(path), 0);
            first.push_back(answer(c, verb));
        }
        ASSERT_EQ(VerbLexicon::OpenDatabase(path), 0);
        for (int round = 0; round < 3; ++round)
            for (std::size_t i = 0; i < asked.size(); ++i)
                EXPECT_EQ(answer(c, asked[i]), first[i])
                    << "language " << c.language << ", " << asked[i] << ", round " << round;
    }
}

} // namespace
