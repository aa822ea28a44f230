#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/lexicon.h"
#include "core/translations.h"
#include "tools/transdb/lib/transdb.h"

namespace fs = std::filesystem;

namespace {

// A fresh directory for one test's trans.key and trans.txt.
class TranslationFiles : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir_ = fs::temp_directory_path() /
               ("paradigmer_trans_" + std::string(info->name()) + "_" + std::to_string(::getpid()) + "_" +
                std::to_string(reinterpret_cast<uintptr_t>(this)));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    std::string Dir() const { return dir_.string() + "/"; }
    void Write(const std::string& name, const std::string& bytes) const {
        std::ofstream(dir_ / name, std::ios::binary) << bytes;
    }
    void WriteFiles(const TransDb::Files& files) const {
        Write("trans.key", files.Key);
        Write("trans.txt", files.Text);
    }
    std::string Lookup(int32_t source, int32_t target, std::string_view verb, uint8_t all = 0) {
        TTranslationReader reader(Dir());
        EXPECT_TRUE(reader.FilesExist);
        return reader.Lookup(source, target, verb, all);
    }

    fs::path dir_;
};

TransDb::Translation T(int source, std::string verb, int target, std::vector<std::string> texts) {
    return {source, std::move(verb), target, std::move(texts)};
}

std::string LE16(int v) { return {static_cast<char>(v & 0xFF), static_cast<char>((v >> 8) & 0xFF)}; }

// Spanish verbs into French (3), Romanian (5) and Catalan (7), with runs at both ends.
std::vector<TransDb::Translation> Fixture() {
    return {
        T(1, "abrir", 3, {"ouvrir"}),
        T(1, "abrir", 7, {"obrir"}),
        T(1, "hablar", 3, {"parler", "causer"}),
        T(1, "hablar", 5, {"vorbi"}),
        T(1, "hablar", 7, {"parlar"}),
        T(1, "hablara", 4, {"wrong run"}),
        T(1, "vivir", 3, {"vivre"}),
        T(1, "vivir", 7, {"viure"}),
        T(3, "parler", 1, {"hablar"}),
    };
}

} // namespace

TEST_F(TranslationFiles, LooksUpEachRecordOfAKey) {
    WriteFiles(TransDb::Build(Fixture()));
    struct Case {
        int source;
        const char* verb;
        int target;
        const char* expected;
    };
    for (Case c : {
             Case{1, "abrir", 3, "ouvrir/"},        // run starting at record 1
             Case{1, "abrir", 7, "obrir/"},
             Case{1, "hablar", 3, "parler/causer/"},
             Case{1, "hablar", 5, "vorbi/"},        // the second record of its run
             Case{1, "hablar", 7, "parlar/"},
             Case{1, "hablar", 4, ""},              // the next key's record is for 4
             Case{1, "hablara", 4, "wrong run/"},
             Case{1, "vivir", 7, "viure/"},
             Case{3, "parler", 1, "hablar/"},       // the last record
             Case{3, "parler", 2, ""},              // the run ends with the file
             Case{1, "habla", 3, ""},
             Case{1, "hablarse", 3, ""},
             Case{1, "Hablar", 3, ""},
             Case{1, "", 3, ""},
             Case{2, "hablar", 3, ""},
             Case{0, "hablar", 3, ""},
             Case{257, "hablar", 3, ""},           // would be the key bytes 1, 1
             Case{-255, "hablar", 3, ""},
         })
        EXPECT_EQ(Lookup(c.source, c.target, c.verb), c.expected) << c.verb << " " << c.target;
}

TEST_F(TranslationFiles, KeyRecordLayout) {
    const TransDb::Files files = TransDb::Build({T(1, "hablar", 3, {"parler"})});
    const int width = 7; // the verb fills the key field exactly
    ASSERT_EQ(files.Key.size(), 2u * (width + 8));
    EXPECT_EQ(files.Key.substr(0, 2), LE16(width));
    const std::string record = files.Key.substr(width + 8);
    EXPECT_EQ(record[0], 8);
    EXPECT_EQ(record.substr(1, 8), std::string("\0\1hablar", 8));
    EXPECT_EQ(record.substr(width + 2, 2), LE16(3));
    EXPECT_EQ(record.substr(width + 4, 4), std::string(4, '\0'));
    EXPECT_EQ(files.Text, std::string("\x07parler/"));
    WriteFiles(files);
    EXPECT_EQ(Lookup(1, 3, "hablar"), "parler/");
}

TEST_F(TranslationFiles, AllJoinsEveryRecordOfTheTarget) {
    TransDb::Files files = TransDb::Build(Fixture());
    // Make the Romanian record of "hablar" (record 4) a second French one.
    const int width = files.Key[0];
    files.Key.replace(4 * (width + 8) + width + 2, 2, LE16(3));
    WriteFiles(files);
    EXPECT_EQ(Lookup(1, 3, "hablar", 0), "parler/causer/");
    EXPECT_EQ(Lookup(1, 3, "hablar", 1), "parler/causer/vorbi/");
    EXPECT_EQ(Lookup(1, 5, "hablar", 1), "");
}

TEST_F(TranslationFiles, HeaderOnlyOrNoRecordGivesNothing) {
    WriteFiles(TransDb::Build({}));
    EXPECT_EQ(Lookup(1, 3, "hablar"), "");
    EXPECT_EQ(Lookup(1, 3, ""), "");
    for (std::string key : {std::string(), std::string("\x05"), LE16(5) + std::string(11, '\0')}) {
        Write("trans.key", key);
        EXPECT_EQ(Lookup(1, 3, ""), "") << key.size();
    }
}

// A width outside 2..254 gives no translations: no division by zero, no record that overlaps
// its neighbours, no key field the length byte cannot count.
TEST_F(TranslationFiles, HostileWidth) {
    const TransDb::Files files = TransDb::Build(Fixture());
    const std::string records = files.Key.substr(2);
    for (int width : {-8, -9, -32768, -1, 0, 1, 255, 30000, 32767}) {
        Write("trans.key", LE16(width) + records);
        Write("trans.txt", files.Text);
        EXPECT_EQ(Lookup(1, 3, "hablar"), "") << width;
        EXPECT_EQ(Lookup(1, 3, std::string("\0\0", 2)), "") << width;
    }
}

TEST_F(TranslationFiles, KeyLengthIsClampedToItsField) {
    const int width = 20;
    TransDb::Files files = TransDb::Build({T(1, "hablar", 3, {"parler"})}, width);
    const std::size_t lengthAt = width + 8;
    // Counted up to the end of the field, the key holds padding and no longer matches;
    // nothing past the field is read.
    files.Key[lengthAt] = static_cast<char>(255);
    WriteFiles(files);
    EXPECT_EQ(Lookup(1, 3, "hablar"), "");
    EXPECT_EQ(Lookup(1, 3, std::string("hablar") + std::string(13, '\0')), "parler/");
    files.Key[lengthAt] = 8;
    WriteFiles(files);
    EXPECT_EQ(Lookup(1, 3, "hablar"), "parler/");
}

TEST_F(TranslationFiles, TextOffsetsAndLengths) {
    TransDb::Files files = TransDb::Build({T(1, "hablar", 3, {"parler"})});
    const std::size_t offsetAt = (7 + 8) + 7 + 4; // TextOffset of record 1, width 7
    struct Case {
        int32_t offset;
        std::string text;
        const char* expected;
    };
    const std::string full = std::string(254, 'a') + "/";
    for (const Case& c : {
             Case{-1, "\x07parler/", ""},
             Case{INT32_MIN, "\x07parler/", ""},
             Case{8, "\x07parler/", ""},               // the first byte past the end
             Case{1000000, "\x07parler/", ""},
             Case{0, "", ""},                          // empty trans.txt
             Case{0, "\xC8parler/cau", "parler/"},     // length runs past the end
             Case{0, "\x0A" "parler/cau", "parler/"},
             Case{0, "\x06parler", ""},
             Case{0, "\x0Eparler/causer/", "parler/causer/"},
             Case{0, "\x05parler/", ""},               // cut by the length before the "/"
             Case{3, "xyz\x07parler/", "parler/"},
             Case{0, "\xFF" + full, full.c_str()},     // a length byte of 255 is read whole
         }) {
        files.Key.replace(offsetAt, 4, LE16(c.offset & 0xFFFF) + LE16((c.offset >> 16) & 0xFFFF));
        files.Text = c.text;
        WriteFiles(files);
        EXPECT_EQ(Lookup(1, 3, "hablar"), c.expected) << c.offset << " " << c.text;
    }
}

TEST_F(TranslationFiles, ReadTextCutsBackToTheLastSlash) {
    Write("trans.key", LE16(2));
    for (auto [text, expected] : std::map<std::string, std::string>{
             {"parler/causer/", "parler/causer/"}, {"parler/cau", "parler/"}, {"parler", ""}}) {
        Write("trans.txt", std::string(1, static_cast<char>(text.size())) + text);
        TTranslationReader reader(Dir());
        EXPECT_EQ(reader.ReadText(0), expected);
        EXPECT_EQ(reader.TextBuffer, expected);
    }
}

TEST_F(TranslationFiles, MissingAndUnreadableFiles) {
    const TransDb::Files files = TransDb::Build(Fixture());
    Write("trans.key", files.Key);
    EXPECT_FALSE(TTranslationReader(Dir()).FilesExist); // only trans.key: no translations
    fs::create_directory(dir_ / "trans.txt");
    {
        TTranslationReader reader(Dir());
        EXPECT_TRUE(reader.FilesExist);
        EXPECT_EQ(reader.Lookup(1, 4, "hablar", 0), ""); // no text to read
        EXPECT_THROW(reader.Lookup(1, 3, "hablar", 0), std::runtime_error);
    }
    fs::remove(dir_ / "trans.key");
    fs::create_directory(dir_ / "trans.key");
    TTranslationReader reader(Dir());
    EXPECT_TRUE(reader.FilesExist);
    EXPECT_THROW(reader.Lookup(1, 3, "hablar", 0), std::runtime_error);
}

TEST(TransDbSources, ReportsTheFileAndLineOfBadInput) {
    const fs::path dir = fs::temp_directory_path() / ("paradigmer_transdb_sources_" + std::to_string(::getpid()));
    struct Case {
        std::string line;
        std::string message; // part of the error; empty: accepted
    };
    for (const Case& c : {
             Case{"1\thablar\t3\tparler;causer", ""},
             Case{"1\thablar\t3", "expected 4 fields"},
             Case{"1\thablar\t3\tparler\tx", "expected 4 fields"},
             Case{"x\thablar\t3\tparler", "is not a number"},
             Case{"125\thablar\t3\tparler", "outside 1 to 124"},
             Case{"1\thablar\t0\tparler", "outside 1 to 124"},
             Case{"1\t\t3\tparler", "empty verb"},
             Case{"1\thablar \t3\tparler", "blanks"},
             Case{"1\thablar\t3\tparler;", "empty translation"},
             Case{"1\thablar\t3\tpar/ler", "holds \"/\""},
             Case{"1\thablar\t3\t" + std::string(300, 'a'), "longer than 254"},
             Case{"1\thablar\t3\tpar\xC3ler", "not UTF-8"},
             Case{"1\thablar\t3\tpar\xE9", "not UTF-8"},
             Case{"1\thablar\t3\t\xE2\x82", "not UTF-8"},
             Case{"1\thablar\t3\t\xC0\xA0", "not UTF-8"},
             Case{"1\thablar\t3\t\xE4\xB8\x80", "Windows-1252 lacks"},
             Case{"1\thablar\t3\tparler\n1\thablar\t3\tcauser", "given before at"},
         }) {
        fs::remove_all(dir);
        fs::create_directories(dir);
        std::ofstream(dir / "b.txt", std::ios::binary) << "# comment\n\n" << c.line << "\n";
        std::ofstream(dir / "a.txt", std::ios::binary) << "3\tparler\t1\thablar\r\n";
        if (c.message.empty()) {
            const auto sources = TransDb::ReadSources(dir.string());
            ASSERT_EQ(sources.size(), 2u);
            EXPECT_EQ(sources[0].Verb, "parler"); // a.txt first, its CR dropped
            EXPECT_EQ(sources[0].Texts, std::vector<std::string>{"hablar"});
            EXPECT_EQ(sources[1].Texts, (std::vector<std::string>{"parler", "causer"}));
            continue;
        }
        try {
            TransDb::ReadSources(dir.string());
            ADD_FAILURE() << "accepted: " << c.line;
        } catch (const std::runtime_error& e) {
            const std::string what = e.what();
            EXPECT_NE(what.find("b.txt:" + std::string(c.message == "given before at" ? "4" : "3")),
                      std::string::npos) << what;
            EXPECT_NE(what.find(c.message), std::string::npos) << what;
        }
    }
    fs::remove_all(dir);
}

TEST(TransDbSources, TextIsStoredInWindows1252) {
    const fs::path dir = fs::temp_directory_path() / ("paradigmer_transdb_1252_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    // Written as UTF-8 whatever the execution character set of this file.
    const std::u8string source =
        u8"3\tcélébrer\t20\tcelebrate\n20\tpay\t22\tbezahlen; zahlen\n1\tsoñar\t20\tdream €\n";
    std::ofstream(dir / "t.txt", std::ios::binary)
        .write(reinterpret_cast<const char*>(source.data()), static_cast<std::streamsize>(source.size()));
    const auto sources = TransDb::ReadSources(dir.string());
    ASSERT_EQ(sources.size(), 3u);
    EXPECT_EQ(sources[0].Verb, "c\xE9l\xE9" "brer");
    EXPECT_EQ(sources[1].Texts, (std::vector<std::string>{"bezahlen", "zahlen"}));
    EXPECT_EQ(sources[2].Verb, "so\xF1" "ar");
    EXPECT_EQ(sources[2].Texts[0], "dream \x80");
    fs::remove_all(dir);
}

TEST(TransDbBuild, RejectsWhatTheFilesCannotHold) {
    EXPECT_THROW(TransDb::Build({T(1, std::string(254, 'a'), 3, {"x"})}), std::runtime_error);
    EXPECT_NO_THROW(TransDb::Build({T(1, std::string(253, 'a'), 3, {"x"})}));
    EXPECT_THROW(TransDb::Build({T(1, "hablar", 3, {"x"})}, 6), std::runtime_error);
    EXPECT_THROW(TransDb::Build({T(1, "a", 3, {"x"})}, 255), std::runtime_error);
    EXPECT_THROW(TransDb::Build({T(1, "a", 3, {"x"}), T(1, "a", 3, {"y"})}), std::runtime_error);
    EXPECT_EQ(TransDb::Build({T(1, "a", 3, {"x"})}).Key.substr(0, 2), LE16(2));
    // One copy of a text shared by several records.
    const auto files = TransDb::Build({T(1, "a", 3, {"x"}), T(1, "b", 3, {"x"})});
    EXPECT_EQ(files.Text, "\x02x/");
}

// The bundled translations: every translation has its way back, and the compiled files
// answer through the reader.
TEST(BundledTranslations, GoBothWays) {
    const auto sources = TransDb::ReadSources(PARADIGMER_SOURCE_DIR "/data/translations");
    ASSERT_FALSE(sources.empty());
    std::map<std::tuple<int, std::string, int>, std::set<std::string>> table;
    for (const auto& t : sources)
        table[{t.Source, t.Verb, t.Target}].insert(t.Texts.begin(), t.Texts.end());
    for (const auto& [key, texts] : table) {
        const auto& [source, verb, target] = key;
        EXPECT_NE(source, target) << verb;
        for (const std::string& text : texts) {
            auto back = table.find({target, text, source});
            EXPECT_TRUE(back != table.end() && back->second.count(verb))
                << source << " " << verb << " -> " << target << " " << text << " has no way back";
        }
    }
    TTranslationReader reader(PARADIGMER_BIN_DIR "/");
    ASSERT_TRUE(reader.FilesExist);
    for (const auto& t : sources) {
        std::string expected;
        for (const std::string& text : t.Texts) expected += text + "/";
        EXPECT_EQ(reader.Lookup(t.Source, t.Target, t.Verb, 0), expected) << t.Verb;
    }
}

// Every verb of the bundled translations, on either side, is a verb of the bundled lexicon, so
// that a client can inflect what it was given.
TEST(BundledTranslations, NameLexiconVerbs) {
    const auto sources = TransDb::ReadSources(PARADIGMER_SOURCE_DIR "/data/translations");
    ASSERT_EQ(VerbLexicon::OpenDatabase(PARADIGMER_BIN_DIR "/verb.db"), 0);
    for (const auto& t : sources) {
        EXPECT_TRUE(VerbLexicon::VerbExists(t.Source, t.Verb)) << t.Source << " " << t.Verb;
        for (const std::string& text : t.Texts)
            EXPECT_TRUE(VerbLexicon::VerbExists(t.Target, text)) << t.Target << " " << text;
    }
    VerbLexicon::CloseDatabase();
}
