#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <set>
#include <string>

#include "core/deconjugate.h"
#include "core/taivuta.h"
#include "core/text_rules.h"
#include "morphology/analyzer/analyzer.h"
#include "tests/unit/lexicon_fixture.h"
#include "tests/unit/time_limits.h"
#include "tests/unit/toy_language.h"

namespace {

using Toy::kLanguage;

// The items of an analysis text.
std::set<std::string> Items(const std::string& analysis) {
    std::set<std::string> items;
    std::size_t start = 0;
    for (std::size_t end; (end = analysis.find('/', start)) != std::string::npos; start = end + 1)
        items.insert(analysis.substr(start, end - start));
    EXPECT_EQ(start, analysis.size()) << "every item ends with /: " << analysis;
    return items;
}

class AnalyzerTest : public ToyLanguage {
protected:
    std::set<std::string> Analyse(Morphology::Analyzer& analyzer, const std::string& word) {
        analyzer.PutInflectedForm(word);
        return Items(analyzer.Analysis());
    }
};

} // namespace

TEST_F(AnalyzerTest, FormsOfLexiconVerbs) {
    Morphology::Analyzer analyzer(IndexFile());
    analyzer.SetLanguage(kLanguage);
    struct Case {
        const char* word;
        const char* item;
    };
    for (Case c : {Case{"hablas", "hablar{0.2}90"}, Case{"hablo", "hablar{0.1}90"},
                   Case{"tomáis", "tomar{0.5}90"}, Case{"lavado", "lavar{22.1}90"},
                   Case{"como", "comer{0.1}90"},  // marks stripped
                   Case{"comoy", "comer{0.1}90"}, // every alternative
                   Case{"comido", "comer{22.1}90"}}) {
        const auto items = Analyse(analyzer, c.word);
        EXPECT_TRUE(items.count(c.item)) << c.word;
        for (const std::string& item : items) EXPECT_TRUE(item.ends_with("}90")) << item;
    }
}

// Words of no lexicon verb: infinitives guessed from endings the lexicon's forms show, those
// of the most verbs first, with a lower confidence.
TEST_F(AnalyzerTest, GuessesFromEndings) {
    Morphology::Analyzer analyzer(IndexFile());
    analyzer.SetLanguage(kLanguage);
    analyzer.PutInflectedForm("cantas");
    const std::string analysis = analyzer.Analysis();
    EXPECT_TRUE(analysis.starts_with("cantar{0.2}50/")) << analysis;
    const auto items = Items(analysis);
    EXPECT_LE(items.size(), 16u);
    for (const std::string& item : items) EXPECT_TRUE(item.ends_with("}50")) << item;
    EXPECT_TRUE(Analyse(analyzer, "pintado").count("pintar{22.1}50"));
    // An ending seen on one verb only ("comoy") is no rule.
    EXPECT_FALSE(Analyse(analyzer, "beboy").count("beber{0.1}50"));
}

TEST_F(AnalyzerTest, NothingToSay) {
    Morphology::Analyzer analyzer(IndexFile());
    EXPECT_EQ(Analyse(analyzer, "hablo"), std::set<std::string>{}); // no language yet
    analyzer.SetLanguage(kLanguage);
    EXPECT_EQ(Analyse(analyzer, ""), std::set<std::string>{});
    for (int32_t language : {0, 19, 2, -1, 256 + kLanguage, 100000}) {
        analyzer.SetLanguage(language);
        EXPECT_EQ(Analyse(analyzer, "hablo"), std::set<std::string>{}) << language;
    }
    analyzer.SetLanguage(kLanguage);
    EXPECT_TRUE(Analyse(analyzer, "hablo").count("hablar{0.1}90"));
}

// A language's part of the index is read once and the engine is left as it was: answering a
// word never calls the engine, whatever the engine's options or modules are by then.
TEST_F(AnalyzerTest, LeavesTheEngineAlone) {
    EngineOptions.optLEsp_voseo = 1;
    WorkText = "work";
    PersonSlots[3] = "slot";
    RuleFrom = "from";
    RuleTo = "to";
    CurrentLanguage = 7;
    Morphology::Analyzer analyzer(IndexFile());
    analyzer.SetLanguage(kLanguage);
    EXPECT_EQ(EngineOptions.optLEsp_voseo, 1);
    EXPECT_EQ(WorkText, "work");
    EXPECT_EQ(PersonSlots[3], "slot");
    EXPECT_EQ(RuleFrom, "from");
    EXPECT_EQ(RuleTo, "to");
    EXPECT_EQ(CurrentLanguage, 7);
    EngineOptions.optLEsp_voseo = 0;

    Languages::MutableModule(kLanguage) = TLanguageModule{};
    EXPECT_TRUE(Analyse(analyzer, "hablas").count("hablar{0.2}90"));
    EXPECT_FALSE(Analyse(analyzer, "hablás").count("hablar{0.2}90"));
    analyzer.SetLanguage(kLanguage); // already loaded: no rebuild
    EXPECT_TRUE(Analyse(analyzer, "hablas").count("hablar{0.2}90"));
}

// The in-process client behind GetInfinitive: the engine keeps what it regenerates.
TEST_F(AnalyzerTest, DeconjugatesThroughTheInProcessClient) {
    deparadigmer_unit::MorphologyClient = Platform::CreateMorphologyClient(path_.string());
    struct Case {
        const char* word;
        std::vector<std::string> expected;
    };
    for (const Case& c : {Case{"hablas", {"hablar[100%]"}}, Case{"lavado", {"lavar[100%]"}},
                          Case{"comoy", {"comer[100%]"}},
                          Case{"cantas", {"comer[-->100%]", "cantar[50%]"}},
                          Case{"hablar", {"hablar[100%]"}},
                          // A word holding an item separator is an unknown word.
                          Case{"ha/blas", {"hablar[-->100%]"}}, Case{"ha{blas", {"lavar[-->100%]"}},
                          Case{"19/12/2026", {"cantado[-->100%]"}}}) {
        TCandidateList list;
        EXPECT_TRUE(deparadigmer_unit::Deconjugate(kLanguage, c.word, list));
        EXPECT_EQ(list.Entries, c.expected) << c.word;
    }
    deparadigmer_unit::MorphologyClient.reset();
}

// The answer never holds an item its client would refuse: no guess keeps a "/" or "{" of
// the word, and a lexicon verb spelled with one is left out.
TEST_F(AnalyzerTest, SeparatorsOfTheAnswerNeverComeFromTheWord) {
    for (const char* word : {"ha/blas", "ha{blas", "h}a.blas", "/as", "{as", "ha/", "/"}) {
        Morphology::Analyzer analyzer(IndexFile());
        analyzer.SetLanguage(kLanguage);
        for (const std::string& item : Analyse(analyzer, word)) {
            const std::string infinitive = item.substr(0, item.find('{'));
            EXPECT_EQ(infinitive.find('/'), std::string::npos) << word;
            EXPECT_EQ(item.find('{', infinitive.size() + 1), std::string::npos) << word << " " << item;
        }
    }
    VerbLexicon::CloseDatabase();
    VerbDb::Language odd{kLanguage, "Toy", {{"ha/blar", 1, ""}, {"ha{blar", 1, ""}, {"tomar", 1, ""}}};
    std::string error;
    ASSERT_TRUE(VerbDb::WriteFile(path_.string(), VerbDb::Build({odd}), error)) << error;
    Fixture::WriteFormIndex(path_.string());
    Morphology::Analyzer analyzer(IndexFile());
    analyzer.SetLanguage(kLanguage);
    EXPECT_EQ(Analyse(analyzer, "ha/blo"), std::set<std::string>{});
    EXPECT_EQ(Analyse(analyzer, "ha{blo"), std::set<std::string>{});
    EXPECT_TRUE(Analyse(analyzer, "tomo").count("tomar{0.1}90"));
}

// The index is read, not rebuilt: a missing or damaged one is a clear error, never a crash
// or a wrong answer; every truncation of a good one is refused or read within its bounds.
TEST_F(AnalyzerTest, MissingOrDamagedIndexFails) {
    std::ifstream in(IndexFile(), std::ios::binary);
    const std::string good((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    in.close();
    ASSERT_GT(good.size(), 64u);
    const std::string damaged = IndexFile() + ".damaged";
    const auto attempt = [&](const std::string& bytes) {
        std::ofstream(damaged, std::ios::binary | std::ios::trunc).write(bytes.data(),
                                                                         static_cast<std::streamsize>(bytes.size()));
        Morphology::Analyzer analyzer(damaged);
        try {
            analyzer.SetLanguage(kLanguage);
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(damaged), std::string::npos) << e.what();
            return false;
        }
        // A lookup reads only what it follows, and refuses a reference that leads outside.
        for (const char* word : {"hablas", "cantas"}) {
            analyzer.PutInflectedForm(word);
            try {
                analyzer.Analysis();
            } catch (const std::runtime_error& e) {
                EXPECT_NE(std::string(e.what()).find(damaged), std::string::npos) << e.what();
            }
        }
        return true;
    };
    // Every cut through the headers, then cuts and flipped bytes across the tables.
    for (std::size_t size = 0; size < good.size(); size += size < 256 ? 1 : 37)
        EXPECT_FALSE(attempt(good.substr(0, size))) << size;
    std::string corrupt = good;
    for (std::size_t at = 0; at < good.size(); at += at < 256 ? 1 : 29) {
        corrupt[at] = static_cast<char>(corrupt[at] ^ 0x5A);
        attempt(corrupt);
        corrupt[at] = good[at];
    }
    EXPECT_TRUE(attempt(good));
    std::filesystem::remove(damaged);

    Morphology::Analyzer missing(IndexFile() + ".missing");
    EXPECT_THROW(missing.SetLanguage(kLanguage), std::runtime_error);
}

// Verbs spelled alike are one verb to the index: building it and answering stay fast.
TEST_F(AnalyzerTest, ThousandsOfVerbsSpelledAlike) {
    VerbLexicon::CloseDatabase();
    std::vector<VerbDb::Entry> verbs;
    for (int i = 0; i < 32767; ++i) verbs.push_back({"v" + std::to_string(100000 + i), 1, ""});
    Fixture::Image image({VerbDb::Language{kLanguage, "Toy", verbs}}, 0);
    for (int64_t r = image.Find("v100000"), n = 0; n < 32767; ++r, ++n) image.SetText(r, "hablar");
    std::string error;
    ASSERT_TRUE(VerbDb::WriteFile(path_.string(), image.Bytes, error)) << error;
    const auto start = std::chrono::steady_clock::now();
    Fixture::WriteFormIndex(path_.string());
    EXPECT_LT(std::chrono::steady_clock::now() - start, Fixture::kLinearWorkLimit);

    ASSERT_EQ(VerbLexicon::OpenDatabase(path_.string()), 0);
    deparadigmer_unit::MorphologyClient = Platform::CreateMorphologyClient(path_.string());
    const auto asked = std::chrono::steady_clock::now();
    TCandidateList list;
    EXPECT_TRUE(deparadigmer_unit::Deconjugate(kLanguage, "hablo", list));
    EXPECT_LT(std::chrono::steady_clock::now() - asked, Fixture::kLinearWorkLimit);
    EXPECT_EQ(list.Entries, std::vector<std::string>{"hablar[100%]"});
    deparadigmer_unit::MorphologyClient.reset();
}

// Round trip over the bundled lexicon: forms of every language with a module and verbs give
// back their infinitive as a certain candidate.
TEST(BundledAnalyzer, FormsGiveBackTheirInfinitive) {
    ASSERT_EQ(VerbLexicon::OpenDatabase(PARADIGMER_BIN_DIR "/verb.db"), 0);
    deparadigmer_unit::MorphologyClient = Platform::CreateMorphologyClient(PARADIGMER_BIN_DIR "/verb.db");
    int checked = 0;
    for (int language = 1; language <= 124; ++language) {
        const int32_t count = VerbLexicon::VerbCount(language);
        if (count == 0 || Languages::Module(language).Prepare == nullptr) continue;
        for (int32_t i = 1; i <= count; i += 37) {
            const std::string verb = VerbLexicon::VerbAt(language, i);
            for (uint16_t tense : {0, 2, 22}) {
                const std::string forms = TextRules::StripFormMarks(
                    Taivuta::Inflect(static_cast<uint8_t>(language), tense, verb, 0));
                for (int person = 1; person <= 6; ++person) {
                    const std::string word = TextRules::NthAlternative(TextRules::NthField(forms, person), 1);
                    if (word.empty() || word.find(' ') != std::string::npos || word[0] == '\\') continue;
                    TCandidateList list;
                    deparadigmer_unit::Deconjugate(language, word, list);
                    EXPECT_NE(std::find(list.Entries.begin(), list.Entries.end(), verb + "[100%]"),
                              list.Entries.end())
                        << language << " " << verb << " " << tense << "." << person << " " << word;
                    ++checked;
                }
            }
        }
    }
    EXPECT_GT(checked, 0);
    deparadigmer_unit::MorphologyClient.reset();
    VerbLexicon::CloseDatabase();
}

// The empty persons of a second-script row are the row's mark alone: no form, so the mark
// asked for is no lexicon form of thousands of verbs.
TEST(BundledAnalyzer, TheSecondScriptMarkAloneIsNoForm) {
    ASSERT_EQ(VerbLexicon::OpenDatabase(PARADIGMER_BIN_DIR "/verb.db"), 0);
    deparadigmer_unit::MorphologyClient = Platform::CreateMorphologyClient(PARADIGMER_BIN_DIR "/verb.db");
    for (int language : {47, 49}) {
        for (const char* word : {"\\", "\\\\"}) {
            TCandidateList list;
            EXPECT_NO_THROW(deparadigmer_unit::Deconjugate(language, word, list)) << language << " " << word;
            for (const std::string& e : list.Entries) EXPECT_FALSE(e.ends_with("[100%]")) << e;
        }
    }
    deparadigmer_unit::MorphologyClient.reset();
    VerbLexicon::CloseDatabase();
}
