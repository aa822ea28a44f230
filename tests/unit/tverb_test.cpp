#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <thread>

#include "core/engine_state.h"
#include "tests/unit/lexicon_fixture.h"
#include "tests/unit/time_limits.h"
#include "tests/unit/tverb_fixture.h"

namespace {

constexpr int32_t kSpanish = 1;

// A plugged-in language module whose forms the tests control; it replaces Spanish for the
// length of a test (the fixture restores the built-in table).
void PrepareAsClassOne(uint8_t, const std::string& verb, TVerbRecord& rec) {
    rec.Stem = verb;
    rec.VerbClass = 1;
}
void PrepareThrows(uint8_t, const std::string&, TVerbRecord&) {
    throw std::runtime_error("preparation failed");
}
void SevenItems(TVerbRecord, std::string& forms) { forms = "a/b;c/d/e/f/g/h/"; }
void ShowsOccitanOption(TVerbRecord, std::string& forms) {
    forms = std::to_string(EngineOptions.OptLOcc_dialects) + "/";
}
// Builds its forms through the engine-wide buffers, yielding in between, so that two requests
// running at once would mix their persons.
void ThroughWorkBuffers(TVerbRecord rec, std::string& forms) {
    for (std::size_t p = 1; p <= 6; ++p) {
        PersonSlots[p] = rec.Stem + static_cast<char>('0' + p);
        std::this_thread::yield();
    }
    WorkText.clear();
    for (std::size_t p = 1; p <= 6; ++p) {
        WorkText += PersonSlots[p];
        WorkText += '/';
        std::this_thread::yield();
    }
    forms = WorkText;
}

void Plug(PrepareFn prepare, GeneratorFn present) {
    TLanguageModule& m = Languages::MutableModule(kSpanish);
    m = TLanguageModule{};
    m.Prepare = prepare;
    m[Role::Present] = present;
}

class TverbTest : public LexiconFixture {};

TEST_F(TverbTest, PersonPicksOneItemWithoutItsSlash) {
    WriteLexicon();
    Plug(PrepareAsClassOne, SevenItems);
    Tverb verb;
    std::u16string value;
    const std::pair<int32_t, std::u16string> cases[] = {
        {0, u"a/b;c/d/e/f/g/h/"}, {-3, u"a/b;c/d/e/f/g/h/"}, {1, u"a"},
        {2, u"b;c"},               {7, u"h"},                 {9, u""}};
    for (const auto& [person, expected] : cases) {
        ASSERT_TRUE(verb.GetInflectionW(u"amar", kSpanish, 0, person, value).Ok);
        EXPECT_EQ(value, expected) << "person " << person;
        ASSERT_TRUE(verb.GetInflection(u"amar", kSpanish, 0, person, value).Ok);
        EXPECT_EQ(value, expected) << "person " << person;
    }
}

TEST_F(TverbTest, AnExceptionBecomesTheErrorResult) {
    WriteLexicon();
    Plug(PrepareThrows, SevenItems);
    Tverb verb;
    std::u16string text = u"left over";
    TMemberStatus status = verb.GetInflectionW(u"amar", kSpanish, 0, 0, text);
    EXPECT_FALSE(status.Ok);
    EXPECT_EQ(status.Message, "preparation failed");
    EXPECT_TRUE(text.empty()); // cleared before the work started

    int32_t integer = 77;
    status = verb.GetVerbType(u"amar", kSpanish, integer);
    EXPECT_FALSE(status.Ok);
    EXPECT_EQ(integer, 77); // untouched on failure

    // The engine lock is released on the error path: the next member still answers.
    bool open = false;
    EXPECT_TRUE(verb.DataBaseisopen(open).Ok);
    EXPECT_TRUE(open);
}

TEST_F(TverbTest, TextResultsAreClearedAndIntegersWrittenOnSuccess) {
    WriteLexicon();
    Tverb verb;
    std::u16string text = u"left over";
    ASSERT_TRUE(verb.GetVerb(kSpanish, 99, text).Ok);
    EXPECT_TRUE(text.empty());
    text = u"left over";
    ASSERT_TRUE(verb.GetTenseNames(19, text).Ok);
    EXPECT_TRUE(text.empty());
    int32_t integer = 77;
    ASSERT_TRUE(verb.GetVerbCount(2, integer).Ok);
    EXPECT_EQ(integer, 0);
}

// A language id names a language only when it fits a byte: 261 is not Romanian (5) and -255
// is not Spanish, in any member.
TEST_F(TverbTest, LanguageIdsOutsideAByteGiveEmptyResultsInEveryMember) {
    WriteLexicon();
    Plug(PrepareAsClassOne, SevenItems);
    Tverb verb;
    for (int32_t langid : {kSpanish + 256, kSpanish - 256, kSpanish + 65536, -1}) {
        SCOPED_TRACE(langid);
        std::u16string text = u"x";
        auto emptyText = [&](TMemberStatus status) {
            EXPECT_TRUE(status.Ok);
            EXPECT_TRUE(text.empty());
            text = u"x";
        };
        emptyText(verb.GetInflectionW(u"amar", langid, 0, 0, text));
        emptyText(verb.GetPronoun(u"amar", langid, 0, 0, text));
        emptyText(verb.GetInflection(u"amar", langid, 0, 0, text));
        emptyText(verb.GetVerbsofsametype(langid, 1, 0, text));
        emptyText(verb.GetVerb(langid, 1, text));
        emptyText(verb.GetLanguageName(langid, text));
        emptyText(verb.GetTenseNames(langid, text));
        emptyText(verb.GetTranslation(langid, 3, u"amar", text));
        emptyText(verb.GetTranslation(kSpanish, langid, u"amar", text));
        emptyText(verb.GetInfinitive(u"amo", langid, text));
        bool exists = true;
        EXPECT_TRUE(verb.VerbExists(u"amar", langid, exists).Ok);
        EXPECT_FALSE(exists);
        for (auto member : {&Tverb::GetVerbType, &Tverb::GetFootnote}) {
            int32_t n = 77;
            EXPECT_TRUE((verb.*member)(u"amar", langid, n).Ok);
            EXPECT_EQ(n, 0);
        }
        int32_t count = 77;
        EXPECT_TRUE(verb.GetVerbCount(langid, count).Ok);
        EXPECT_EQ(count, 0);
    }
    // The same members answer for the id itself.
    std::u16string text;
    ASSERT_TRUE(verb.GetInflectionW(u"amar", kSpanish, 0, 2, text).Ok);
    EXPECT_EQ(text, u"b;c");
    ASSERT_TRUE(verb.GetLanguageName(kSpanish, text).Ok);
    EXPECT_EQ(text, u"Espa\u00F1ol");
    ASSERT_TRUE(verb.GetTenseNames(kSpanish, text).Ok);
    EXPECT_EQ(text.substr(0, 33), u"Nominal forms(20|30|21|31|22|32)/");
}

TEST_F(TverbTest, VerbsOfOneClass) {
    WriteLexicon();
    Tverb verb;
    struct Case {
        int32_t Class, Count;
        std::u16string Expected;
    } cases[] = {
        {1, 3, u"amar;cantar;dar"},           // at most three, in lexicon order, no final ";"
        {1, 0, u"amar;cantar;dar;hablar"},    // all; "dar" is stored as -1
        {1, -4, u"amar;cantar;dar;hablar"},
        {1, 1, u"amar"},
        {2, 0, u"beber"},
        {9, 0, u""},                          // a class that no verb has
        {-1, 0, u""},
    };
    for (const Case& c : cases) {
        std::u16string value = u"x";
        ASSERT_TRUE(verb.GetVerbsofsametype(kSpanish, c.Class, c.Count, value).Ok);
        EXPECT_EQ(value, c.Expected) << "class " << c.Class << ", count " << c.Count;
    }
}

TEST_F(TverbTest, VerbsOfOneClassEndForANegativeVerbCount) {
    // The count field of the language's index record holds -1 (0xFFFF).
    constexpr int width = 20;
    std::string image = VerbDb::Build({{1, "Español", {{"amar", 1, ""}, {"hablar", 1, ""}}}}, width);
    const std::size_t countField = (width + 13) + width + 7;
    ASSERT_GT(image.size(), countField + 1);
    image[countField] = '\xFF';
    image[countField + 1] = '\xFF';
    WriteLexicon(image);
    Tverb verb;
    for (int32_t verbClass : {0, 1, 2}) {
        std::u16string value = u"x";
        ASSERT_TRUE(verb.GetVerbsofsametype(kSpanish, verbClass, 0, value).Ok);
        EXPECT_TRUE(value.empty());
    }
}

// A damaged verb text holding the list's separator is left out of the list, not let split it.
TEST_F(TverbTest, VerbsOfOneClassLeaveOutATextHoldingTheSeparator) {
    WriteLexicon(VerbDb::Build({{1, "Español", {{"amar", 1, ""}, {"eis;", 1, ""}, {"hablar", 1, ""}}}}, 20));
    Tverb verb;
    std::u16string value;
    ASSERT_TRUE(verb.GetVerbsofsametype(kSpanish, 1, 0, value).Ok);
    EXPECT_EQ(value, u"amar;hablar");
}

// 32,767 verbs of one class sharing one chain of 100,000 empty rule records: listing the
// class reads no rule text, and a form of one of them reads no more of the chain than the
// rule text it could gather.
TEST_F(TverbTest, VerbsOfOneClassOverAnEndlessEmptyRuleChain) {
    std::vector<VerbDb::Entry> verbs;
    for (int i = 0; i < 32767; ++i) verbs.push_back({"v" + std::to_string(100000 + i) + "ar", 1, ""});
    Fixture::Image image({{1, "Español", verbs}}, 0);
    const int64_t chain = image.Records();
    image.Bytes.append(static_cast<std::size_t>(100000 * image.RecordSize()), '\0');
    for (int64_t r = chain; r < image.Records(); ++r) image.SetCountOrMore(r, 1);
    for (int64_t r = image.Find("v100000ar"), n = 0; n < 32767; ++r, ++n) image.SetLink(r, chain + 1);
    WriteLexicon(image.Bytes);
    Tverb verb;
    std::u16string value;
    auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(verb.GetVerbsofsametype(kSpanish, 1, 0, value).Ok);
    EXPECT_LT(std::chrono::steady_clock::now() - start, Fixture::kLinearWorkLimit);
    EXPECT_EQ(value.size(), 32767u * 10 - 1);
    EXPECT_EQ(value.substr(0, 20), u"v100000ar;v100001ar;");
    start = std::chrono::steady_clock::now();
    ASSERT_TRUE(verb.GetInflectionW(u"v100000ar", kSpanish, 0, 1, value).Ok);
    EXPECT_LT(std::chrono::steady_clock::now() - start, Fixture::kLinearWorkLimit);
}

// The lexicon spells Turkish in engine letters ("I" for ı, "S" for ş, "G" for ğ); the members
// that answer with lexicon verbs give the language's own letters, as the inflection does, and
// what they give can be sent back.
TEST_F(TverbTest, TurkishVerbListsInTheLanguagesLetters) {
    WriteLexicon({{31, "Turkish", {{"ISInmak", 11, ""}, {"daGItmak", 11, ""}, {"gelmek", 16, ""}}}});
    Tverb verb;
    std::u16string text;
    ASSERT_TRUE(verb.GetVerb(31, 1, text).Ok);
    EXPECT_EQ(text, u"\u0131\u015F\u0131nmak");
    ASSERT_TRUE(verb.GetVerbsofsametype(31, 11, 0, text).Ok);
    EXPECT_EQ(text, u"\u0131\u015F\u0131nmak;da\u011F\u0131tmak");
    ASSERT_TRUE(verb.GetVerb(31, 3, text).Ok);
    EXPECT_EQ(text, u"gelmek");
    // An unknown form is answered with the nearest lexicon verb first.
    ASSERT_TRUE(verb.GetInfinitive(u"da\u011F\u0131a", 31, text).Ok);
    EXPECT_EQ(text.rfind(u"da\u011F\u0131tmak[-->100%]\r\n", 0), 0u) << "the nearest verb first";
    bool exists = false;
    ASSERT_TRUE(verb.VerbExists(u"da\u011F\u0131tmak", 31, exists).Ok);
    EXPECT_TRUE(exists);
}

TEST_F(TverbTest, LexiconQueries) {
    WriteLexicon();
    Tverb verb;
    int32_t n = 0;
    ASSERT_TRUE(verb.GetVerbCount(kSpanish, n).Ok);
    EXPECT_EQ(n, 6);
    std::u16string text;
    ASSERT_TRUE(verb.GetVerb(kSpanish, 2, text).Ok);
    EXPECT_EQ(text, u"beber");
    ASSERT_TRUE(verb.GetVerb(kSpanish, 65536 + 2, text).Ok); // the id's low 16 bits
    EXPECT_EQ(text, u"beber");
    ASSERT_TRUE(verb.GetLanguageName(3, text).Ok);
    EXPECT_EQ(text, u"Fran\u00E7ais");
    bool exists = false;
    ASSERT_TRUE(verb.VerbExists(u"vivir", kSpanish, exists).Ok);
    EXPECT_TRUE(exists);
    ASSERT_TRUE(verb.VerbExists(u"vivar", kSpanish, exists).Ok);
    EXPECT_FALSE(exists);
}

TEST_F(TverbTest, TheLastObjectClosesTheLexicon) {
    WriteLexicon();
    auto first = std::make_unique<Tverb>();
    auto second = std::make_unique<Tverb>();
    bool open = false;
    ASSERT_TRUE(first->DataBaseisopen(open).Ok);
    EXPECT_TRUE(open);
    ASSERT_TRUE(second->DataBaseisopen(open).Ok);
    EXPECT_TRUE(open);
    first.reset();
    std::u16string text;
    ASSERT_TRUE(second->GetVerbsofsametype(kSpanish, 1, 2, text).Ok);
    EXPECT_EQ(text, u"amar;cantar");
    second.reset();

    // With every object gone the lexicon is closed: a new object opens the file anew.
    std::filesystem::remove(LexiconPath());
    Tverb third;
    ASSERT_TRUE(third.DataBaseisopen(open).Ok);
    EXPECT_FALSE(open);
    int32_t n = 77;
    ASSERT_TRUE(third.GetVerbCount(kSpanish, n).Ok);
    EXPECT_EQ(n, 0);
}

TEST_F(TverbTest, DatabaseStateIsModuleWide) {
    Tverb early; // verb.db is missing
    bool open = true;
    ASSERT_TRUE(early.DataBaseisopen(open).Ok);
    EXPECT_FALSE(open);
    WriteLexicon();
    Tverb late; // opens it
    ASSERT_TRUE(late.DataBaseisopen(open).Ok);
    EXPECT_TRUE(open);
    ASSERT_TRUE(early.DataBaseisopen(open).Ok);
    EXPECT_TRUE(open);
}

TEST_F(TverbTest, NothingEscapesConstructionWithABadLexicon) {
    const std::string images[] = {"", "abc", std::string(6, '\0'), std::string(7, '\x60')};
    for (const std::string& image : images) {
        WriteLexicon(image);
        Tverb verb;
        bool open = true;
        EXPECT_TRUE(verb.DataBaseisopen(open).Ok);
        std::u16string text = u"x";
        EXPECT_TRUE(verb.GetVerb(kSpanish, 1, text).Ok);
        EXPECT_TRUE(text.empty());
    }
    // A folder where the file should be.
    std::filesystem::remove(LexiconPath());
    std::filesystem::create_directory(LexiconPath());
    Tverb verb;
    bool open = true;
    EXPECT_TRUE(verb.DataBaseisopen(open).Ok);
    EXPECT_FALSE(open);
}

TEST_F(TverbTest, OptionsHoldForEveryObject) {
    WriteLexicon();
    Plug(PrepareAsClassOne, ShowsOccitanOption);
    auto setter = std::make_unique<Tverb>();
    Tverb reader;
    std::u16string text;
    ASSERT_TRUE(reader.GetInflectionW(u"amar", kSpanish, 0, 0, text).Ok);
    EXPECT_EQ(text, u"0/");
    ASSERT_TRUE(setter->SetOption("OptLOcc_dialects", -5).Ok);
    ASSERT_TRUE(reader.GetInflectionW(u"amar", kSpanish, 0, 0, text).Ok);
    EXPECT_EQ(text, u"1/"); // 0/1 storage
    setter.reset();
    ASSERT_TRUE(reader.GetInflectionW(u"amar", kSpanish, 0, 0, text).Ok);
    EXPECT_EQ(text, u"1/"); // outlives the object that set it

    ASSERT_TRUE(reader.SetOption("OptLSuo_2inf", 258).Ok);
    EXPECT_EQ(EngineOptions.OptLSuo_2inf, 2); // low byte
    ASSERT_TRUE(reader.SetOption("optLEsp_archaic", 2).Ok);
    EXPECT_EQ(EngineOptions.optLEsp_archaic, 1);

    const TMemberStatus unknown = reader.SetOption("optNoSuch", 1);
    EXPECT_FALSE(unknown.Ok);
    EXPECT_NE(unknown.Message.find("optNoSuch"), std::string::npos);
}

TEST_F(TverbTest, SixteenThreadsGiveTheSerialResults) {
    WriteLexicon();
    Plug(PrepareAsClassOne, ThroughWorkBuffers);
    const std::u16string verbs[] = {u"amar", u"beber", u"cantar", u"dar", u"hablar", u"vivir"};
    constexpr int kThreads = 16, kRounds = 200;

    // One round of requests of one thread, as one text.
    auto round = [&](Tverb& verb, int thread) {
        std::u16string all, text;
        for (int k = 0; k < 6; ++k) {
            const std::u16string& v = verbs[(thread + k) % 6];
            verb.GetInflectionW(v, kSpanish, 0, 0, text);
            all += text;
            verb.GetVerb(kSpanish, (thread + k) % 6 + 1, text);
            all += text;
            verb.GetVerbsofsametype(kSpanish, 1, thread % 4 + 1, text);
            all += text;
        }
        return all;
    };
    std::vector<std::u16string> serial(kThreads);
    {
        Tverb verb;
        for (int t = 0; t < kThreads; ++t) serial[t] = round(verb, t);
    }
    ASSERT_NE(serial[0].find(u"amar1/amar2/"), std::u16string::npos);

    std::atomic<int> mismatches{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            Tverb verb; // each thread its own object
            for (int r = 0; r < kRounds; ++r)
                if (round(verb, t) != serial[t]) ++mismatches;
        });
    }
    for (auto& th : threads) th.join();
    EXPECT_EQ(mismatches.load(), 0);
}

TEST_F(TverbTest, TenseNames) {
    Tverb verb;
    std::u16string text = u"x";
    ASSERT_TRUE(verb.GetTenseNames(19, text).Ok);
    EXPECT_TRUE(text.empty());
    ASSERT_TRUE(verb.GetTenseNames(13, text).Ok);
    std::u16string other;
    ASSERT_TRUE(verb.GetTenseNames(119, other).Ok);
    EXPECT_EQ(text, other);
    EXPECT_FALSE(text.empty());
}

TEST_F(TverbTest, MorphologyClientExistsWithoutAServer) {
    Tverb verb;
    bool exists = false;
    ASSERT_TRUE(verb.MorphologyExists(exists).Ok);
    EXPECT_TRUE(exists);
}

} // namespace
