#include <gtest/gtest.h>

#include <array>

#include "core/engine_state.h"
#include "core/languages.h"
#include "core/lexicon.h"
#include "tests/unit/lexicon_fixture.h"

using Fixture::Image;
using Fixture::Lang;
using VerbDb::Entry;

namespace {

class Lexicon : public ::testing::Test {
protected:
    void TearDown() override { VerbLexicon::CloseDatabase(); }

    // Opens the image; the file stays until the test ends.
    int32_t Open(const std::string& bytes) {
        files_.emplace_back(std::make_unique<Fixture::File>(bytes));
        return VerbLexicon::OpenDatabase(files_.back()->Path());
    }
    int32_t Open(const Image& image) { return Open(image.Bytes); }

    static std::string Rules(int language, int index) {
        std::string rules;
        int32_t cls = 0;
        VerbLexicon::ReadVerb(language, index, rules, cls);
        return rules;
    }
    static int32_t Lookup(int language, std::string_view verb, std::string_view particle,
                          std::string* rules = nullptr) {
        std::string r;
        const int32_t cls = VerbLexicon::LookupVerb(language, verb, particle, r);
        if (rules) *rules = r;
        return cls;
    }

private:
    std::vector<std::unique_ptr<Fixture::File>> files_;
};

std::vector<VerbDb::Language> Spanish() {
    return {Lang(1, "Spanish",
                 {{"vivir", 3, ""}, {"hablar", 1, ""}, {"comer", -2, "F3"}, {"caber", 30, "1a{>quep}/2c{b>p}"},
                  {"lavarse", 1, ""}}),
            Lang(97, "ABCDEFGHIJKLMNOPQRSTUVWXYZ", {{"bher", 1, ""}})};
}

} // namespace

TEST_F(Lexicon, RoundTripListsSortedVerbsWithClassesAndRules) {
    ASSERT_EQ(Open(Image(Spanish(), 0)), 0);
    EXPECT_TRUE(VerbLexicon::IsOpen());
    EXPECT_EQ(VerbLexicon::LanguageName(1), "Spanish");
    EXPECT_EQ(VerbLexicon::LanguageName(97), "ABCDEFGHIJKLMNOPQRST"); // names keep 20 characters
    EXPECT_EQ(VerbLexicon::LanguageName(2), "");
    EXPECT_EQ(VerbLexicon::VerbCount(1), 5);
    EXPECT_EQ(VerbLexicon::VerbCount(2), 0);
    for (int id : {0, -1, 125, 255}) {
        EXPECT_EQ(VerbLexicon::VerbCount(id), 0);
        EXPECT_EQ(VerbLexicon::LanguageName(id), "");
    }
    const std::array<std::string, 5> sorted = {"caber", "comer", "hablar", "lavarse", "vivir"};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(VerbLexicon::VerbAt(1, i + 1), sorted[i]);
    std::string rules;
    int32_t cls = 0;
    EXPECT_EQ(VerbLexicon::ReadVerb(1, 1, rules, cls), "caber");
    EXPECT_EQ(cls, 30);
    EXPECT_EQ(rules, "1a{>quep}/2c{b>p}");
    EXPECT_EQ(VerbLexicon::ReadVerb(1, 2, rules, cls), "comer");
    EXPECT_EQ(cls, -2);
    EXPECT_EQ(rules, "F3");
    for (int index : {0, -1, 6, 1 << 30}) {
        EXPECT_EQ(VerbLexicon::ReadVerb(1, index, rules, cls), "");
        EXPECT_EQ(cls, 0);
        EXPECT_EQ(rules, "");
    }
    EXPECT_EQ(VerbLexicon::VerbAt(97, 1), "bher");
}

TEST_F(Lexicon, SignedClassIsKeptByPositionAndAbsoluteForLookup) {
    ASSERT_EQ(Open(Image(Spanish(), 0)), 0);
    EXPECT_EQ(VerbLexicon::VerbClassAt(1, 2), -2);
    std::string rules;
    EXPECT_EQ(Lookup(1, "comer", "se", &rules), 2);
    EXPECT_EQ(rules, "F3");
}

TEST_F(Lexicon, SearchFindsEveryListedVerbAndNothingElse) {
    ASSERT_EQ(Open(Image(Spanish(), 0)), 0);
    for (const char* v : {"caber", "comer", "hablar", "lavarse", "vivir"}) EXPECT_TRUE(VerbLexicon::VerbExists(1, v)) << v;
    for (const char* v : {"", "a", "cab", "caberr", "zzz", "lavar"}) EXPECT_FALSE(VerbLexicon::VerbExists(1, v)) << v;
    EXPECT_FALSE(VerbLexicon::VerbExists(2, ""));
    EXPECT_FALSE(VerbLexicon::VerbExists(2, "caber"));
    EXPECT_FALSE(VerbLexicon::VerbExists(200, "caber"));
}

TEST_F(Lexicon, NearestVerbIsTheWordOrTheNextListedVerb) {
    ASSERT_EQ(Open(Image(Spanish(), 0)), 0);
    struct Case {
        const char* word;
        const char* nearest;
    } cases[] = {{"hablar", "hablar"}, {"a", "caber"}, {"cabe", "caber"}, {"d", "hablar"},
                 {"lavar", "lavarse"}, {"vivirr", ""}, {"zzz", ""}, {"", "caber"}};
    for (const Case& c : cases) EXPECT_EQ(VerbLexicon::NearestVerb(1, c.word), c.nearest) << c.word;
    EXPECT_EQ(VerbLexicon::NearestVerb(2, "hablar"), "");
    EXPECT_EQ(VerbLexicon::NearestVerb(97, "a"), "bher");
}

TEST_F(Lexicon, ClosedOrMissingLexiconAnswersAsEmpty) {
    ASSERT_EQ(Open(Image(Spanish(), 0)), 0);
    VerbLexicon::CloseDatabase();
    EXPECT_FALSE(VerbLexicon::IsOpen());
    EXPECT_EQ(VerbLexicon::VerbCount(1), 0);
    EXPECT_EQ(VerbLexicon::LanguageName(1), "");
    EXPECT_FALSE(VerbLexicon::VerbExists(1, "hablar"));
    EXPECT_EQ(VerbLexicon::OpenDatabase(Fixture::TempPath("missing") + ".db"), -1);
    EXPECT_FALSE(VerbLexicon::IsOpen());
    EXPECT_EQ(Lookup(1, "parecer", "se"), 43); // the guess still works
}

TEST_F(Lexicon, WidthCodeSetsTheRecordSize) {
    Image image(Spanish(), 40);
    EXPECT_EQ(static_cast<unsigned char>(image.Bytes[6]), 90);
    EXPECT_EQ(image.Bytes.size() % 53, 0u);
    ASSERT_EQ(Open(image), 0);
    EXPECT_EQ(VerbLexicon::VerbAt(1, 3), "hablar");
    // The smallest width: the widest text is the index record of language 97.
    Image tight(Spanish(), 0);
    EXPECT_EQ(static_cast<unsigned char>(tight.Bytes[6]), 50 + 27);
}

TEST_F(Lexicon, WidthCodeOutsideTheFormatOrNoHeaderFailsToOpen) {
    ASSERT_EQ(Open(Image(Spanish(), 0)), 0); // a failed open also drops the old lexicon
    for (int code : {0, 37, 50, 239, 255}) {
        Image image(Spanish(), 40);
        image.Bytes[6] = static_cast<char>(code);
        EXPECT_EQ(Open(image), -1) << code;
        EXPECT_FALSE(VerbLexicon::IsOpen());
        EXPECT_EQ(VerbLexicon::VerbCount(1), 0);
    }
    for (int size : {0, 1, 6}) EXPECT_EQ(Open(std::string(static_cast<std::size_t>(size), '\x5a')), -1);
    // The extremes of the format open.
    for (int width : {1, 188}) {
        std::vector<VerbDb::Language> one = {Lang(20, "", {{"a", 3, "abcdefghij"}})};
        ASSERT_EQ(Open(Image(one, width)), 0) << width;
        EXPECT_EQ(VerbLexicon::VerbAt(20, 1), "a");
        EXPECT_EQ(Rules(20, 1), "abcdefghij");
    }
}

TEST_F(Lexicon, TextLengthIsClampedToTheWidth) {
    Image image({Lang(1, "Spain", {{"hablar", 1, "0123456789ABCDE"}})}, 10);
    const int64_t verb = image.Find("hablar");
    const int64_t lastPiece = image.Link(verb);
    image.TextLength(1) = 255;
    image.TextLength(verb) = 255;
    image.TextLength(lastPiece) = 255;
    ASSERT_EQ(Open(image), 0);
    EXPECT_EQ(VerbLexicon::LanguageName(1).size(), 9u);
    EXPECT_EQ(VerbLexicon::VerbAt(1, 1).size(), 10u);
    EXPECT_EQ(VerbLexicon::VerbAt(1, 1).substr(0, 6), "hablar");
    EXPECT_EQ(Rules(1, 1), "0123456789ABCDE" + std::string(5, '\0'));
}

TEST_F(Lexicon, IndexWithoutTerminatorEndsAtTheFirstVerb) {
    Image image({Lang(1, "Spanish", {{"abc", 1, "1a{>x}"}, {"bcd", 1, ""}}), Lang(97, "PIE", {{"h1es", 1, ""}})}, 20);
    const int64_t terminator = 3;
    ASSERT_EQ(image.TextLength(terminator), 0);
    image.SetText(terminator, std::string(1, '\0') + "x"); // an id the index ignores
    ASSERT_EQ(Open(image), 0);
    EXPECT_EQ(VerbLexicon::LanguageName(97), "PIE");
    EXPECT_EQ(VerbLexicon::VerbCount(97), 1);
    EXPECT_EQ(VerbLexicon::VerbAt(97, 1), "h1es");
    EXPECT_EQ(VerbLexicon::LanguageName(98), ""); // "bcd" is a verb, not language 98
    EXPECT_TRUE(VerbLexicon::VerbExists(1, "abc"));
    EXPECT_EQ(Rules(1, 1), "1a{>x}");
}

TEST_F(Lexicon, IndexCountsAndFirstRecordsAreBounded) {
    struct Case {
        int count;
        int64_t first; // 0: keep; 2 is the terminator, which then counts as the first verb
        int expected;
    } cases[] = {{-1, 0, 0}, {32767, 0, 3}, {2, 0, 2}, {2, -1, 0}, {2, 1, 0}, {2, 2, 2},
                 {2, INT32_MAX, 0}, {2, INT32_MIN, 0}};
    for (const Case& c : cases) {
        Image image({Lang(1, "Spanish", {{"abc", 1, ""}, {"bcd", 1, ""}, {"cde", 1, ""}})}, 20);
        image.SetCountOrMore(1, c.count);
        if (c.first != 0) image.SetLink(1, c.first);
        ASSERT_EQ(Open(image), 0);
        EXPECT_EQ(VerbLexicon::VerbCount(1), c.expected) << c.count << " " << c.first;
        if (c.first == 0) {
            for (int i = 1; i <= VerbLexicon::VerbCount(1); ++i) EXPECT_FALSE(VerbLexicon::VerbAt(1, i).empty());
        }
        EXPECT_FALSE(VerbLexicon::VerbExists(1, "zzz"));
        EXPECT_EQ(VerbLexicon::NearestVerb(1, "zzz"), "");
    }
}

TEST_F(Lexicon, RuleLinksOutsideTheRuleRecordsGiveNoRules) {
    Image base({Lang(1, "Spanish", {{"abc", 1, "1a{>x}"}, {"bcd", 1, "F7"}})}, 20);
    EXPECT_EQ(base.Link(base.Find("bcd")), 1000007);
    for (int64_t link : {int64_t{0}, int64_t{-5}, int64_t{1}, int64_t{2}, int64_t{3},
                         base.Records() + 1, int64_t{999999}, int64_t{INT32_MIN}}) {
        Image image = base;
        image.SetLink(image.Find("abc"), link);
        ASSERT_EQ(Open(image), 0);
        EXPECT_EQ(Rules(1, 1), "") << link;
        EXPECT_EQ(Rules(1, 2), "F7");
    }
    Image image = base;
    image.SetLink(image.Find("abc"), INT32_MAX);
    ASSERT_EQ(Open(image), 0);
    EXPECT_EQ(Rules(1, 1), "F2146483647");
}

TEST_F(Lexicon, RuleTextsAreJoinedAcrossRecordsAndCutTo240) {
    std::string long250;
    for (int i = 0; i < 25; ++i) long250 += "abcdefghi" + std::to_string(i % 10);
    const std::string three = "1a{>x}/2b{y>z}/U3/Y/5c{>w}"; // 26 characters: three records of 10
    Image image({Lang(1, "Spanish", {{"abc", 1, three}, {"bcd", 1, long250}})}, 10);
    EXPECT_EQ(image.CountOrMore(image.Link(image.Find("abc")) - 1), 1);
    ASSERT_EQ(Open(image), 0);
    EXPECT_EQ(Rules(1, 1), three);
    EXPECT_EQ(Rules(1, 2), long250.substr(0, 240));
}

TEST_F(Lexicon, RuleChainRunningOffTheFileStopsThere) {
    Image image({Lang(1, "Spanish", {{"abc", 1, "0123456789ABCDE"}})}, 10);
    const int64_t last = image.Records() - 1;
    image.SetCountOrMore(last, 1);
    image.Bytes += std::string(7, 'z'); // a partial record is no record
    ASSERT_EQ(Open(image), 0);
    EXPECT_EQ(Rules(1, 1), "0123456789ABCDE");
    // A chain whose every piece says "more" stops once a full rule text is gathered.
    std::vector<Entry> many = {{"abc", 1, "0123456789"}};
    for (int i = 0; i < 60; ++i) many.push_back({"b" + std::to_string(100 + i), 1, "0123456789"});
    Image chain({Lang(1, "Spanish", many)}, 10);
    for (int64_t r = chain.Link(chain.Find("abc")) - 1; r < chain.Records(); ++r) chain.SetCountOrMore(r, -1);
    ASSERT_EQ(Open(chain), 0);
    EXPECT_EQ(Rules(1, 1).size(), 240u);
}

// A piece counts for the bytes it could hold, read or not: a chain of empty pieces ends where
// a chain of full ones would have, and what lies beyond is not read.
TEST_F(Lexicon, EmptyRulePiecesCountForTheirWidth) {
    Image image({Lang(1, "Spanish", {{"abc", 1, "0123456789"}})}, 10);
    const int64_t chain = image.Records();
    for (int i = 0; i < 100; ++i) image.Bytes += std::string(static_cast<std::size_t>(image.RecordSize()), '\0');
    for (int64_t r = chain; r < image.Records(); ++r) image.SetCountOrMore(r, 1);
    image.SetText(image.Records() - 1, "XYZ");
    image.SetCountOrMore(image.Records() - 1, 0);
    image.SetLink(image.Find("abc"), chain + 1);
    ASSERT_EQ(Open(image), 0);
    EXPECT_EQ(Rules(1, 1), "");
    // Within the bound the pieces still join.
    image.SetText(chain + 25, "XYZ");
    ASSERT_EQ(Open(image), 0);
    EXPECT_EQ(Rules(1, 1), "XYZ");
}

TEST_F(Lexicon, ClassesThatNoTableHoldsCountAsNotFound) {
    struct Case {
        int stored;
        int lookup;     // LookupVerb result: the guess for "-cer" is 85
        bool keepRules; // rules of the listed verb handed out
    } cases[] = {{-7, 7, true}, {7, 7, true}, {255, 255, true}, {-255, 255, true}, {0, 85, true},
                 {256, 85, false}, {300, 85, false}, {-256, 85, false}, {-32768, 85, false},
                 {32767, 85, false}};
    for (const Case& c : cases) {
        ASSERT_EQ(Open(Image({Lang(1, "Spanish", {{"vencer", c.stored, "U1"}})}, 20)), 0);
        std::string rules;
        EXPECT_EQ(Lookup(1, "vencer", "se", &rules), c.lookup) << c.stored;
        EXPECT_EQ(rules, c.keepRules ? "U1" : "") << c.stored;
        EXPECT_EQ(VerbLexicon::VerbClassAt(1, 1), c.stored);
    }
}

TEST_F(Lexicon, FullLanguageOf32767VerbsIsSearchedToBothEnds) {
    std::vector<Entry> verbs;
    for (int i = 0; i < 32767; ++i) verbs.push_back({"v" + std::to_string(100000 + i), 1, ""});
    ASSERT_EQ(Open(Image({Lang(1, "Spanish", verbs)}, 0)), 0);
    ASSERT_EQ(VerbLexicon::VerbCount(1), 32767);
    for (const char* v : {"v100000", "v116383", "v132766"}) EXPECT_TRUE(VerbLexicon::VerbExists(1, v)) << v;
    EXPECT_FALSE(VerbLexicon::VerbExists(1, "v132767"));
    EXPECT_EQ(VerbLexicon::NearestVerb(1, "v2"), "");
    EXPECT_EQ(VerbLexicon::NearestVerb(1, "a"), "v100000");
}

TEST_F(Lexicon, OneVerbAndUnsortedRecordsEndWithADefinedAnswer) {
    ASSERT_EQ(Open(Image({Lang(20, "English", {{"go", 3, ""}})}, 0)), 0);
    EXPECT_TRUE(VerbLexicon::VerbExists(20, "go"));
    EXPECT_FALSE(VerbLexicon::VerbExists(20, "g"));
    EXPECT_FALSE(VerbLexicon::VerbExists(20, ""));

    std::vector<Entry> verbs;
    for (char c = 'a'; c <= 'p'; ++c) verbs.push_back({std::string(3, c), 1, ""});
    Image image({Lang(20, "E", verbs)}, 5);
    // Reverse the records in place: the search still ends, and reports what its probes saw.
    const int64_t first = image.Find("aaa");
    for (int i = 0; i < 8; ++i) {
        const std::string a = image.Text(first + i), b = image.Text(first + 15 - i);
        image.SetText(first + i, b);
        image.SetText(first + 15 - i, a);
    }
    ASSERT_EQ(Open(image), 0);
    for (const auto& v : verbs) {
        VerbLexicon::VerbExists(20, v.Verb);
        VerbLexicon::NearestVerb(20, v.Verb);
    }
    EXPECT_TRUE(VerbLexicon::VerbExists(20, image.Text(first + 7))); // the first probe, verb 8
}

TEST_F(Lexicon, ReflexiveVerbIsFoundWhereverItStands) {
    for (int fillers = 0; fillers < 20; ++fillers) {
        std::vector<Entry> verbs = {{"lavarse", 7, ""}};
        for (int i = 0; i < fillers; ++i) verbs.push_back({std::string(1, static_cast<char>('a' + i)) + "ar", 1, ""});
        ASSERT_EQ(Open(Image({Lang(1, "Spanish", verbs)}, 0)), 0);
        EXPECT_EQ(Lookup(1, "lavar", "se"), 7) << fillers;
    }
}

TEST_F(Lexicon, ReflexiveSpellingsOfEachLanguage) {
    struct Case {
        int language;
        const char* listed;
        const char* asked;
        const char* particle;
    } cases[] = {
        {1, "lavarse", "lavar", "se"},           {2, "lavar-se", "lavar", "-se"},
        {3, "se laver", "laver", "se "},         {8, "se lavar", "lavar", "se "},
        {8, "s'alavar", "alavar", "se "},        {55, "s'amar", "amar", "se "},
        {4, "lavarsi", "lavare", "si"},          {5, "se spåla", "spåla", "se"},
        {7, "rentar's", "rentar", "'s"},         {10, "pestä###", "pestä", ""},
        {119, "lavi###", "lavi", ""},            {28, "klæðas", "klæða", "s"},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(Open(Image({Lang(c.language, "X", {{"aaa", 2, ""}, {c.listed, 9, "R"}, {"zzz", 2, ""}})}, 0)), 0);
        std::string rules;
        EXPECT_EQ(Lookup(c.language, c.asked, c.particle, &rules), 9) << c.listed;
        EXPECT_EQ(rules, "R") << c.listed;
    }
    // Languages without reflexive spellings find only the verb itself.
    ASSERT_EQ(Open(Image({Lang(9, "Latin", {{"lavo###", 9, ""}, {"amose ", 9, ""}})}, 0)), 0);
    EXPECT_EQ(Lookup(9, "lavo", "se "), 1); // the guess for "-o"
    ASSERT_EQ(Open(Image({Lang(120, "Mongolian", {{"yavax###", 9, ""}})}, 0)), 0);
    EXPECT_EQ(Lookup(120, "yavax", ""), 0);
}

TEST_F(Lexicon, LookupCutsTheVerbAndSetsTheCurrentLanguage) {
    const std::string thirty(30, 'a');
    ASSERT_EQ(Open(Image({Lang(21, "Swedish", {{thirty, 4, ""}})}, 0)), 0);
    CurrentLanguage = 0;
    EXPECT_EQ(Lookup(21, thirty + "bygga", "s"), 4);
    EXPECT_EQ(CurrentLanguage, 21);
    EXPECT_EQ(Lookup(200, "bygga", ""), 0);
    EXPECT_EQ(CurrentLanguage, 200);
    EXPECT_EQ(Lookup(21, "", "s"), 0);
}

TEST_F(Lexicon, GermanPrefixCodesAreAppendedUnlessTheRulesHaveThem) {
    const std::string long235 = std::string(233, 'x') + "/U";
    ASSERT_EQ(Open(Image({Lang(22, "German",
                               {{"aufstehen", 3, "0d{>x}"}, {"zurückgeben", 5, ""},
                                {"abbrechen", 5, "1a{N>n}"}, {"anfangen", 5, long235},
                                {"umfahren", 5, "0e"}, {"vorbeigehen", 0, "Y"}})},
                         0)),
              0);
    struct Case {
        const char* verb;
        int cls;
        std::string rules;
    } cases[] = {
        {"aufstehen", 3, "0d{>x}"},
        {"zurückgeben", 5, "/0c{>zurück}"}, // "ge" + "ben" is no prefix and verb
        {"abbrechen", 5, "1a{N>n}"}, // any capital N turns the detector off
        {"anfangen", 5, long235 + "/0c{>an}"},
        {"umfahren", 5, "0e"},
        {"vorbeigehen", 4, "Y/0c{>vorbei}"}, // listed with class 0: guessed from "en"
        {"verstehen", 4, "/0d{>ver}"},               // not listed
        {"sagen", 4, ""},
    };
    for (const Case& c : cases) {
        std::string rules;
        EXPECT_EQ(Lookup(22, c.verb, ""), c.cls) << c.verb;
        Lookup(22, c.verb, "", &rules);
        EXPECT_EQ(rules, c.rules) << c.verb;
    }
    EXPECT_LE(long235.size() + std::string("/0c{>an}").size(), Capacity::VerbRules);
}

TEST_F(Lexicon, PrefixLanguagesUseTheirOwnDetector) {
    struct Case {
        int language;
        const char* verb;
        const char* rules;
    } cases[] = {{24, "opbellen", "/0c{>op}"}, {27, "vergezzen", "/0d{>ver}"},
                 {67, "aanbeveel", "/0c{>aan}/0d{>be}"}, {96, "oifshteln", "/0c{>oif}"},
                 {1, "aufstehen", ""}, {23, "bebugan", ""}};
    for (const Case& c : cases) {
        std::string rules;
        Lookup(c.language, c.verb, "", &rules);
        EXPECT_EQ(rules, c.rules) << c.language << " " << c.verb;
    }
}

namespace {

std::array<std::string, 300> gEntryText;
std::array<std::string_view, 300> gEntries;

std::string_view TestClassTable(int16_t cls) {
    static std::string text;
    text = "class " + std::to_string(cls);
    return text;
}

class LexiconModule : public Lexicon {
protected:
    void SetUp() override {
        for (std::size_t i = 0; i < gEntries.size(); ++i) {
            gEntryText[i] = "e" + std::to_string(i + 1);
            gEntries[i] = gEntryText[i];
        }
        for (uint8_t id : {1, 9, 29, 83, 96}) {
            TLanguageModule& m = Languages::MutableModule(id);
            m.Endings = gEntries;
            m.ClassRules = &TestClassTable;
        }
    }
    void TearDown() override {
        Languages::ResetToBuiltIn();
        Lexicon::TearDown();
    }
};

} // namespace

TEST_F(LexiconModule, EndingsAreNumberedFromOne) {
    struct Case {
        int n;
        const char* entry;
    } cases[] = {{1, "e1"}, {4, "e4"}, {5, "e5"}, {300, "e300"}, {301, ""}, {0, ""}, {-1, ""},
                 {-5, ""}, {65537, ""}, {INT32_MIN, ""}, {INT32_MAX, ""}};
    for (const Case& c : cases) EXPECT_EQ(VerbLexicon::Ending(1, c.n), c.entry) << c.n;
    EXPECT_EQ(VerbLexicon::Ending(19, 1), ""); // no module
    EXPECT_EQ(VerbLexicon::Ending(-1, 1), "");
    EXPECT_EQ(VerbLexicon::Ending(100000, 1), "");
}

TEST_F(LexiconModule, PronounsStandAtTheLanguagesBase) {
    struct Case {
        int language;
        uint8_t reflexive, person;
        const char* entry;
    } cases[] = {{1, 0, 3, "e93"}, {1, 1, 3, "e99"}, {96, 0, 1, "e1"}, {96, 1, 1, "e7"},
                 {9, 1, 6, "e252"}, {29, 0, 7, "e14"}, {29, 1, 1, "e15"}, {83, 1, 1, "e145"},
                 {1, 0, 255, ""}};
    for (const Case& c : cases)
        EXPECT_EQ(VerbLexicon::Pronoun(c.language, c.reflexive, c.person), c.entry) << c.language;
    EXPECT_EQ(VerbLexicon::Pronoun(19, 0, 1), "");
}

TEST_F(LexiconModule, ClassRulesPassTheClassAsSigned16Bits) {
    struct Case {
        int cls;
        const char* text;
    } cases[] = {{0, "class 0"}, {-1, "class -1"}, {32767, "class 32767"}, {32768, "class -32768"}, {65537, "class 1"}};
    for (const Case& c : cases) EXPECT_EQ(VerbLexicon::ClassRules(1, c.cls), c.text) << c.cls;
    EXPECT_EQ(VerbLexicon::ClassRules(19, 1), "");
    EXPECT_EQ(VerbLexicon::ClassRules(-3, 1), "");
}
