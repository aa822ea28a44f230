#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/deconjugate.h"
#include "tests/unit/fixed_server.h"
#include "tests/unit/toy_language.h"

namespace {

using Toy::kLanguage;

class Deconjugation : public ToyLanguage {
protected:
    void TearDown() override {
        deparadigmer_unit::MorphologyClient.reset();
        ToyLanguage::TearDown();
    }

    // The candidate list for `word`, with the server answering `analysis`.
    std::vector<std::string> Candidates(const std::string& word, const std::string& analysis,
                                        int32_t language = kLanguage) {
        deparadigmer_unit::MorphologyClient = std::make_unique<FixedServer>(analysis);
        TCandidateList list;
        const bool found = deparadigmer_unit::Deconjugate(language, word, list);
        EXPECT_EQ(found, !list.Empty());
        return list.Entries;
    }
};

using List = std::vector<std::string>;

} // namespace

TEST_F(Deconjugation, VerifyRegeneratesTheWord) {
    struct Case {
        const char* word;
        const char* item;
        bool expected;
    };
    for (Case c : {
             Case{"hablo", "hablar{0.1}85", true},
             Case{"hablo", "hablar{0.0}85", true},   // a person of 1 or less is the first item
             Case{"hablo", "hablar{0.-3}85", true},
             Case{"hablas", "hablar{0.2}85", true},
             Case{"hablas", "hablar{0.1}85", false},
             Case{"hablo", "hablar{0.7}85", false},  // no such item
             Case{"hablado", "hablar{22.1}85", true},
             Case{"como", "comer{0.1}85", true},     // marks stripped
             Case{"comoy", "comer{0.1}85", true},    // any alternative
             Case{"*como", "comer{0.1}85", false},
             Case{"como;comoy", "comer{0.1}85", false},
             Case{"habl", "habl{0.1}85", false},     // no class: no forms
             Case{"hablo", "hablar{65536.1}85", true}, // the tense is read as 16 bits
             Case{"", "x{0.9}", false},              // an empty text confirms nothing
         })
        EXPECT_EQ(deparadigmer_unit::VerifyCandidate(kLanguage, c.word, c.item), c.expected)
            << c.word << " " << c.item;
}

TEST_F(Deconjugation, CandidatesOfTheServer) {
    struct Case {
        const char* word;
        const char* analysis;
        List expected;
    };
    for (const Case& c : {
             // A lexicon verb wins with 100; an item that does not regenerate is dropped.
             Case{"hablo", "hablar{0.1}85/hablir{0.1}40/tomar{0.1}70/", {"hablar[100%]"}},
             // A candidate outside the lexicon: the nearest verb first, unsorted.
             Case{"canto", "cantar{0.1}60/", {"comer[-->100%]", "cantar[60%]"}},
             Case{"pintado", "pintar{22.1}60/pinter{0.1}50/", {"tomar[-->100%]", "pintar[60%]"}},
             // Past the last verb the nearest verb is empty.
             Case{"zanto", "zantar{0.1}60/bantar{0.1}55/", {"[-->100%]", "zantar[60%]"}},
             // With a lexicon verb, every confidence not beginning with "100" goes.
             Case{"lavo", "laver{0.1}70/lavar{0.1}80/", {"lavar[100%]"}},
             Case{"lavo", "laver{0.1}1000/lavar{0.1}80/", {"lavar[100%]", "laver[1000%]"}},
             // The word itself a lexicon verb.
             Case{"hablar", "", {"hablar[100%]"}},
             Case{"cantado", "cantar{22.1}60/", {"cantado[100%]", "cantar[60%]"}},
             // Nothing from the server, no lexicon verb.
             Case{"habla", "", {"hablar[-->100%]"}},
             Case{"abc", "", {"cantado[-->100%]"}},
             Case{"zzz", "", {"[-->100%]"}},
             // The same candidate twice is listed once; empty items are nothing.
             Case{"canto", "cantar{0.1}60//cantar{0.1}60/", {"comer[-->100%]", "cantar[60%]"}},
             Case{"canto", "cantar{0.1}60/cantar{0.1}70", {"comer[-->100%]", "cantar[60%]",
                                                            "cantar[70%]"}},
             // The confidence ends at a further "}"; it may be empty.
             Case{"canto", "cantar{0.1}6}0/", {"comer[-->100%]", "cantar[6%]"}},
             Case{"canto", "cantar{0.1}/", {"comer[-->100%]", "cantar[%]"}},
             // Server text is text, never a format.
             Case{"%s[o", "%s[ar{0.1}%n%s/", {"cantado[-->100%]", "%s[ar[%n%s%]"}},
             // A "." in the infinitive is part of it.
             Case{"h.o", "h.ar{0.1}60/", {"hablar[-->100%]", "h.ar[60%]"}},
             Case{"", "", {}},
         })
        EXPECT_EQ(Candidates(c.word, c.analysis), c.expected) << c.word << " " << c.analysis;
}

TEST_F(Deconjugation, TheServerIsAskedForTheWordInTheLanguage) {
    auto server = std::make_unique<FixedServer>("");
    FixedServer* seen = server.get();
    deparadigmer_unit::MorphologyClient = std::move(server);
    EXPECT_EQ(deparadigmer_unit::AnalyseWithServer(257, "hablo"), "");
    EXPECT_EQ(seen->Language, 257);
    EXPECT_EQ(seen->Word, "hablo");
}

// A language without a module regenerates nothing: only the nearest verb, here of a
// language with no verbs.
TEST_F(Deconjugation, LanguageWithoutModule) {
    EXPECT_EQ(Candidates("hablo", "hablar{0.1}85/", 42), List{"[-->100%]"});
}

// Infinitives are regenerated from their first 30 characters: a longer one is never offered.
TEST_F(Deconjugation, LongCandidatesAreDropped) {
    const std::string stem(28, 'c');
    const std::string thirty = stem + "ar";
    EXPECT_EQ(Candidates(stem + "o", thirty + "{0.1}60/"), (List{"comer[-->100%]", thirty + "[60%]"}));
    EXPECT_EQ(Candidates(stem + "o", thirty + "xxxxxxxxxx{0.1}60/"), List{"comer[-->100%]"});
}

TEST_F(Deconjugation, MalformedItemsFailTheRequest) {
    for (const char* analysis : {
             "hablar0.1}85/",              // no "{"
             "hablar{0}85/",               // no "."
             "hablar{0.1/",                // no "}"
             "hablar}0.1{85/",
             "hablar{.1}85/",
             "hablar{0.}85/",
             "hablar{99999999999.1}85/",   // beyond 32 bits
             "hablar{0.99999999999}85/",
             "hablar{0.x}85/",
             "hablar{x.1}85/",
             "hablar{ 0.1}85/",
             "hablar{0.1 }85/",
             "hablar{+0.1}85/",
             "hablar{0.1}85/hablar{0.x}85/", // after a good item: no partial list
         }) {
        deparadigmer_unit::MorphologyClient = std::make_unique<FixedServer>(analysis);
        TCandidateList list;
        EXPECT_THROW(deparadigmer_unit::Deconjugate(kLanguage, "hablo", list), std::runtime_error)
            << analysis;
    }
}

TEST_F(Deconjugation, ServerFailuresFailTheRequest) {
    TCandidateList list;
    EXPECT_THROW(deparadigmer_unit::Deconjugate(kLanguage, "hablo", list), std::runtime_error);
    deparadigmer_unit::MorphologyClient = std::make_unique<FixedServer>("", true);
    EXPECT_THROW(deparadigmer_unit::Deconjugate(kLanguage, "hablo", list), std::runtime_error);
}

// Every item costs an inflection: a server that sends too many fails the request.
TEST_F(Deconjugation, ItemCap) {
    std::string analysis;
    for (int i = 0; i < 4096; ++i) analysis += "x{0.1}1/";
    EXPECT_EQ(Candidates("abc", analysis), List{"cantado[-->100%]"});
    analysis += "x{0.1}1/";
    deparadigmer_unit::MorphologyClient = std::make_unique<FixedServer>(analysis);
    TCandidateList list;
    EXPECT_THROW(deparadigmer_unit::Deconjugate(kLanguage, "abc", list), std::runtime_error);
}

// Sorted and merged without regard to case, folding Windows-1252 letters alike on every system.
TEST(CandidateList, SortsAndMergesIgnoringCase) {
    TCandidateList list;
    for (const char* e : {"élan[60%]", "Zeta[1%]", "ÉLAN[60%]", "abc[5%]", "Ábc[5%]", "zeta[1%]",
                          "Éaa[2%]", "ŠA[1%]", "ša[1%]", "ÿ[1%]", "Ÿ[1%]", "×[1%]", "÷[1%]",
                          "Abc[5%]"})
        list.Add(e);
    EXPECT_EQ(list.Entries, (List{"abc[5%]", "Zeta[1%]", "ŠA[1%]", "×[1%]", "Ábc[5%]", "Éaa[2%]",
                                  "élan[60%]", "÷[1%]", "ÿ[1%]"}));
    list.PutFirst("zzz[-->100%]");
    list.Add("aaa[1%]");
    EXPECT_EQ(list.Entries[0], "zzz[-->100%]");
    EXPECT_EQ(list.Entries[1], "aaa[1%]");
    EXPECT_EQ(list.Text().substr(0, 25), "zzz[-->100%]\r\naaa[1%]\r\nab");
}

TEST(CandidateList, KeepConfidence) {
    TCandidateList list;
    for (const char* e : {"a[100%]", "b[10%]", "c[1000%]", "d", "e[x100%]", "f[100[5%]"}) list.Add(e);
    list.KeepConfidence("100");
    EXPECT_EQ(list.Entries, (List{"a[100%]", "c[1000%]", "f[100[5%]"}));
}
