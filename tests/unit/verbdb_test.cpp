#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "core/languages.h"
#include "core/lexicon.h"
#include "tests/unit/lexicon_fixture.h"

namespace fs = std::filesystem;
using Fixture::Lang;

namespace {

// A lexicon source folder that lives as long as the object. Texts are written as UTF-8 bytes.
class SourceFolder {
public:
    SourceFolder() : path_(Fixture::TempPath("lexicon")) {
        fs::create_directories(path_);
        Write("languages.txt", "# id\tname\n1\tSpanish\n22\tGerman\n\n");
    }
    ~SourceFolder() { fs::remove_all(path_); }
    void Write(const std::string& name, const std::string& text) {
        std::ofstream(path_ / name, std::ios::binary) << text;
    }
    std::string Path() const { return path_.string(); }
    std::string File(const std::string& name) const { return (path_ / name).string(); }

private:
    fs::path path_;
};

// The message ReadSources rejects the folder with; "" when it is accepted.
std::string Rejection(const SourceFolder& folder) {
    try {
        VerbDb::ReadSources(folder.Path());
    } catch (const std::runtime_error& e) {
        return e.what();
    }
    return "";
}

std::string Latin1(std::initializer_list<int> bytes) {
    std::string s;
    for (int b : bytes) s += static_cast<char>(b);
    return s;
}

} // namespace

TEST(VerbDbSources, ReadsLanguagesVerbsClassesAndRules) {
    SourceFolder folder;
    folder.Write("001-esp.txt", "\xEF\xBB\xBF# Spanish\nhablar\t1\n\ncaber\t-30\t1a{>quep}\r\na\xC3\xB1" "adir\t3\tF2\n");
    std::vector<std::string> warnings;
    const auto langs = VerbDb::ReadSources(folder.Path(), &warnings);
    EXPECT_TRUE(warnings.empty());
    ASSERT_EQ(langs.size(), 2u);
    EXPECT_EQ(langs[0].Id, 1);
    EXPECT_EQ(langs[0].Name, "Spanish");
    ASSERT_EQ(langs[0].Verbs.size(), 3u);
    EXPECT_EQ(langs[0].Verbs[1].Verb, "caber");
    EXPECT_EQ(langs[0].Verbs[1].Class, -30);
    EXPECT_EQ(langs[0].Verbs[1].Rules, "1a{>quep}");
    EXPECT_EQ(langs[0].Verbs[2].Verb, Latin1({'a', 0xF1, 'a', 'd', 'i', 'r'}));
    EXPECT_TRUE(langs[1].Verbs.empty());
}

TEST(VerbDbSources, BadInputIsRejectedNamingFileAndLine) {
    struct Case {
        const char* file;
        std::string text;
        const char* message; // the part after "<file>:<line>: "
        int line;
    } cases[] = {
        {"001-esp.txt", "hablar\t1\ncomer\t2\nhablar\t4\n", "verb 'hablar' listed twice (first at line 1)", 3},
        {"001-esp.txt", "hablar\t256\n", "class '256' is not a number from -255 to 255", 1},
        {"001-esp.txt", "hablar\t-256\n", "class '-256' is not a number from -255 to 255", 1},
        {"001-esp.txt", "hablar\tx\n", "class 'x' is not a number from -255 to 255", 1},
        {"001-esp.txt", "hablar\t\n", "class '' is not a number from -255 to 255", 1},
        {"001-esp.txt", "hablar\n", "expected verb<TAB>class[<TAB>rules]", 1},
        {"001-esp.txt", "hablar\t1\tU\textra\n", "expected verb<TAB>class[<TAB>rules]", 1},
        {"001-esp.txt", "\t1\n", "empty verb", 1},
        {"001-esp.txt", "hablar\t1\t" + std::string(241, 'x') + "\n", "rule text is longer than 240 characters", 1},
        {"001-esp.txt", std::string(189, 'a') + "\t1\n", "is longer than 188 characters", 1},
        {"001-esp.txt", "x\t1\nha\xC5\x91\t1\n", "is not UTF-8 text of Windows-1252 characters", 2},   // U+0151
        {"001-esp.txt", "ha\xF1\t1\n", "is not UTF-8 text of Windows-1252 characters", 1},       // Latin-1 byte
        {"001-esp.txt", "hablar\t1\t\xE2\x82\n", "is not UTF-8 text of Windows-1252 characters", 1}, // cut short
        {"languages.txt", "1\tSpanish\n1\tEspa\xC3\xB1" "ol\n", "language id 1 listed twice (first at line 1)", 2},
        {"languages.txt", "125\tNone\n", "language id '125' is not a number from 1 to 124", 1},
        {"languages.txt", "0\tNone\n", "language id '0' is not a number from 1 to 124", 1},
        {"languages.txt", "-1\tNone\n", "language id '-1' is not a number from 1 to 124", 1},
        {"languages.txt", "1\n", "expected id<TAB>name", 1},
    };
    for (const Case& c : cases) {
        SourceFolder folder;
        folder.Write(c.file, c.text);
        EXPECT_EQ(Rejection(folder).rfind(folder.File(c.file) + ":" + std::to_string(c.line) + ": ", 0), 0u)
            << Rejection(folder);
        EXPECT_NE(Rejection(folder).find(c.message), std::string::npos) << Rejection(folder);
    }
}

TEST(VerbDbSources, FilesMustNameAListedLanguage) {
    struct Case {
        const char* file;
        const char* message;
    } cases[] = {{"002-por.txt", "language id 2 is not listed in languages.txt"},
                 {"spanish.txt", "expected a name like 022-ger.txt"},
                 {"01-esp.txt", "expected a name like 022-ger.txt"}};
    for (const Case& c : cases) {
        SourceFolder folder;
        folder.Write(c.file, "hablar\t1\n");
        EXPECT_NE(Rejection(folder).find(c.message), std::string::npos) << Rejection(folder);
    }
    SourceFolder twice;
    twice.Write("001-esp.txt", "hablar\t1\n");
    twice.Write("001-spa.txt", "comer\t2\n");
    EXPECT_NE(Rejection(twice).find("language id 1 already has"), std::string::npos);
    SourceFolder none;
    fs::remove(none.File("languages.txt"));
    EXPECT_NE(Rejection(none).find("languages.txt: cannot be read"), std::string::npos);
}

TEST(VerbDbSources, CapitalNInBracesIsReportedForPrefixLanguagesOnly) {
    SourceFolder folder;
    folder.Write("022-ger.txt", "abnehmen\t5\t1a{N>n}\nnehmen\t5\tN/1a{e>i}\n");
    folder.Write("001-esp.txt", "tener\t5\t1a{N>n}\n");
    std::vector<std::string> warnings;
    VerbDb::ReadSources(folder.Path(), &warnings);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0].rfind(folder.File("022-ger.txt") + ":1: ", 0), 0u) << warnings[0];
}

TEST(VerbDbCodePage, Utf8ToWindows1252) {
    struct Case {
        std::string utf8;
        bool ok;
        std::string bytes;
    } cases[] = {
        {"abc", true, "abc"},
        {"\xE2\x82\xAC", true, Latin1({0x80})},            // euro sign
        {"\xC5\xB8", true, Latin1({0x9F})},                // Y with diaeresis
        {"\xC5\x93", true, Latin1({0x9C})},                // oe
        {"\xC3\xB1\xC3\xBF\xC2\xA0", true, Latin1({0xF1, 0xFF, 0xA0})},
        {"\xC2\x81", false, ""},                           // U+0081: no character there
        {"\xC2\x9D", false, ""},
        {"\xC1\xA1", false, ""},                           // overlong "a"
        {"\xE0\x80\xA1", false, ""},                       // overlong
        {"\xED\xA0\x80", false, ""},                       // surrogate
        {"\xF0\x9F\x98\x80", false, ""},                   // outside the code page
        {"\xC3", false, ""},                               // cut short
        {"\x80", false, ""},                               // stray continuation byte
        {"a\x01b", false, ""},                               // control character
        {"\x7F", false, ""},
    };
    for (const Case& c : cases) {
        std::string out;
        EXPECT_EQ(VerbDb::ToWindows1252(c.utf8, out), c.ok) << c.utf8;
        if (c.ok) {
            EXPECT_EQ(out, c.bytes);
        }
    }
}

TEST(VerbDbBuild, SortsByUnsignedBytesAndStoresFootnotes) {
    const auto image = Fixture::Image(
        {Lang(1, "Spanish", {{"zurrar", 1, ""}, {"\xE1rbol", 1, ""}, {"ab", 1, "F12"}, {"a", 1, "F012"},
                             {"abc", 1, "F"}, {"abd", 1, "F1x"}})},
        0);
    Fixture::File file(image.Bytes);
    ASSERT_EQ(VerbLexicon::OpenDatabase(file.Path()), 0);
    const char* sorted[] = {"a", "ab", "abc", "abd", "zurrar", "\xE1rbol"};
    std::string rules;
    int32_t cls;
    for (int i = 0; i < 6; ++i) EXPECT_EQ(VerbLexicon::VerbAt(1, i + 1), sorted[i]);
    EXPECT_EQ(image.Link(image.Find("ab")), 1000012);
    const char* storedRules[] = {"F012", "F12", "F", "F1x"};
    for (int i = 0; i < 4; ++i) {
        VerbLexicon::ReadVerb(1, i + 1, rules, cls);
        EXPECT_EQ(rules, storedRules[i]);
    }
    VerbLexicon::CloseDatabase();
}

TEST(VerbDbBuild, RejectsWhatTheFormatCannotHold) {
    struct Case {
        std::vector<VerbDb::Language> langs;
        int width;
        const char* message;
    } cases[] = {
        {{Lang(0, "X", {})}, 0, "id outside 1 to 124"},
        {{Lang(125, "X", {})}, 0, "id outside 1 to 124"},
        {{Lang(1, "X", {}), Lang(1, "Y", {})}, 0, "listed twice"},
        {{Lang(1, "X", {{"a", 1, ""}, {"a", 2, ""}})}, 0, "verb 'a' listed twice"},
        {{Lang(1, "X", {{"", 1, ""}})}, 0, "empty verb"},
        {{Lang(1, "X", {{"a", 40000, ""}})}, 0, "out of range"},
        {{Lang(1, "X", {{"abcdef", 1, ""}})}, 5, "does not fit the text width"},
        {{Lang(1, "Spanish", {})}, 5, "name does not fit the text width"},
        {{Lang(1, "X", {{std::string(189, 'a'), 1, ""}})}, 0, "does not fit the text width"},
        {{Lang(1, "X", {})}, 189, "text width 189 outside 1 to 188"},
    };
    for (const Case& c : cases) {
        try {
            VerbDb::Build(c.langs, c.width);
            ADD_FAILURE() << "accepted: " << c.message;
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
    std::vector<VerbDb::Entry> tooMany(32768);
    for (std::size_t i = 0; i < tooMany.size(); ++i) tooMany[i] = {"v" + std::to_string(i), 1, ""};
    EXPECT_THROW(VerbDb::Build({Lang(1, "X", tooMany)}), std::runtime_error);
}

TEST(VerbDbWrite, ReplacesTheFileWholeOrLeavesItAlone) {
    const std::string dir = Fixture::TempPath("verbdb-out");
    fs::create_directories(dir);
    const std::string path = dir + "/verb.db";
    std::string error;
    ASSERT_TRUE(VerbDb::WriteFile(path, "first", error)) << error;
    ASSERT_TRUE(VerbDb::WriteFile(path, "second image", error)) << error;
    std::ifstream in(path, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "second image");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator{}), 1);
    EXPECT_FALSE(VerbDb::WriteFile(dir + "/missing/verb.db", "x", error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(fs::exists(dir + "/missing"));
    fs::remove_all(dir);
}

TEST(VerbDbBundled, TheBuiltLexiconListsEveryLanguage) {
    ASSERT_EQ(VerbLexicon::OpenDatabase(std::string(PARADIGMER_BIN_DIR) + "/verb.db"), 0);
    const auto langs = VerbDb::ReadSources(std::string(PARADIGMER_SOURCE_DIR) + "/data/lexicon");
    EXPECT_EQ(langs.size(), 72u);
    for (const auto& l : langs) {
        EXPECT_EQ(VerbLexicon::LanguageName(l.Id), l.Name);
        EXPECT_LE(l.Name.size(), 20u) << l.Name;
        EXPECT_EQ(VerbLexicon::VerbCount(l.Id), static_cast<int32_t>(l.Verbs.size()));
        for (const auto& v : l.Verbs) EXPECT_TRUE(VerbLexicon::VerbExists(l.Id, v.Verb)) << v.Verb;
    }
    EXPECT_EQ(VerbLexicon::LanguageName(1), "Spanish");
    EXPECT_EQ(VerbLexicon::LanguageName(19), "");
    VerbLexicon::CloseDatabase();
}
