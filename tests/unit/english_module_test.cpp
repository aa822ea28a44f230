// English module: its tables, helpers, preparation and generators on records built by hand or
// prepared against a small lexicon of its own.
#include <gtest/gtest.h>

#include <memory>

#include "core/engine_state.h"
#include "core/languages.h"
#include "core/lexicon.h"
#include "core/options.h"
#include "core/text_rules.h"
#include "languages/germanic/eng.h"
#include "lexicon_fixture.h"

namespace {

using Generator = void (*)(TVerbRecord, std::string&);

TVerbRecord Rec(std::string stem, int verbClass, std::string rules = "") {
    TVerbRecord r;
    r.Stem = std::move(stem);
    r.VerbClass = static_cast<uint8_t>(verbClass);
    r.ConjugationType = verbClass != 0 ? 1 : 0;
    r.Language = 20;
    r.VerbRules = std::move(rules);
    return r;
}

std::string Gen(Generator g, TVerbRecord r, int second = 0, int variant = 0) {
    r.SecondSeries = static_cast<uint8_t>(second);
    r.Variant = static_cast<uint8_t>(variant);
    std::string forms = "untouched";
    g(r, forms);
    return forms;
}

std::string Norm(std::string_view forms, int n) {
    EngineOptions.OptLEng_norm = static_cast<uint8_t>(n);
    std::string out = "untouched";
    Conj_eng::ApplyNorm(forms, out);
    return out;
}

class EnglishGenerators : public ::testing::Test {
protected:
    void SetUp() override { Options::ResetAll(); }
    void TearDown() override { Options::ResetAll(); }
};

TEST(EnglishData, TellingClassRowsAsGiven) {
    const struct {
        int verbClass;
        const char* rules;
    } rows[] = {
        {1, "2e{>d}/3v{>d}"},
        {2, "2e{>ed}/3v{>ed}"},
        {3, "1a{y>+ie}/2e{y>+ied}/3v{y>+ied}"},
        {5, "2v{i>*o}/3e{>*n}"},
        {6, "2g{ake>aked/*oke/}/3g{ake>aked/*oken/*oke/}"},
        {7, "1k{be>*am/*are/*i/*are/*are/*are/}/2k{be>*was/*were/*was/*were/*were/*were/}/3e{>*en}"},
        {8, "1a{ve>*}/2v{ve>*d}/3v{ve>*d}"},
        {9, "4v{ie>+y}/2e{>d}/3v{>d}"},
        {10, "2f/3f/4f/2e{>ed}/3v{>ed}"},
        {46, "2v{e>*o}/3g{et>*ot/*otten(U)/}/4f"},
        {58, "2e{>ed}/3g{>ed(U)/*n(E)/}"},
        {70, "1b{>*}/2v{an>*ould}/3v{an>*ould}/4f"},
        {75, "2g{ive>ived(U)/*ove(E)/}/3g{ive>ived(U)/*iven(E)/}"},
        {98, "1a{>+e}/2e{>ed}/3v{>ed}"},
        {99, "2h/3h/4h/F20005"},
        {101, "1a{>+e}/1f/2f/3f/4f/2e{>ed}/3v{>ed}"},
        {102, "2e{>+ked}/3v{>+ked}/4v{>+k}"},
    };
    for (const auto& r : rows) EXPECT_EQ(C_eng::RuleOfClass(static_cast<int16_t>(r.verbClass)), r.rules);
}

TEST(EnglishData, ClassTableShape) {
    for (int c : {0, 123, 255, -1, 32767}) EXPECT_EQ(C_eng::RuleOfClass(static_cast<int16_t>(c)), "") << c;
    for (int c : {103, 107, 113, 119}) EXPECT_EQ(C_eng::RuleOfClass(static_cast<int16_t>(c)), "") << c;
    // Every row up to 102 is a rule string; the notes from 104 on name a code first.
    for (int c = 1; c <= 102; ++c) {
        const std::string_view r = C_eng::RuleOfClass(static_cast<int16_t>(c));
        EXPECT_FALSE(r.empty()) << c;
        EXPECT_EQ(r.find(' '), std::string_view::npos) << c;
    }
    for (int c = 104; c <= 122; ++c) {
        const std::string_view r = C_eng::RuleOfClass(static_cast<int16_t>(c));
        if (c == 107 || c == 113 || c == 119) continue;
        EXPECT_EQ(r.substr(2, 1), " ") << c;
    }
    EXPECT_EQ(C_eng::RuleOfClass(109), "1k koko muoto");
    EXPECT_EQ(C_eng::RuleOfClass(111), "2f kahdenna loppukonsonantti");
    EXPECT_EQ(C_eng::RuleOfClass(122), "4v gerundi vartalo");
}

TEST(EnglishData, EndingListInChunksOfFour) {
    EXPECT_EQ(Suf::Endings_eng(0), ",,s,,");
    EXPECT_EQ(Suf::Endings_eng(1), ",,I,you,");
    EXPECT_EQ(Suf::Endings_eng(2), "he,we,you,they,");
    EXPECT_EQ(Suf::Endings_eng(3), "myself,yourself,himself,ourselves,");
    EXPECT_EQ(Suf::Endings_eng(4), "yourselves,themselves,");
    EXPECT_EQ(Suf::Endings_eng(5), "");
    EXPECT_EQ(Suf::Endings_eng(-1), "");
    const char* subjects[] = {"I", "you", "he", "we", "you", "they"};
    const char* reflexives[] = {"myself", "yourself", "himself", "ourselves", "yourselves", "themselves"};
    for (uint8_t p = 1; p <= 6; ++p) {
        EXPECT_EQ(VerbLexicon::Pronoun(20, 0, p), subjects[p - 1]);
        EXPECT_EQ(VerbLexicon::Pronoun(20, 1, p), reflexives[p - 1]);
    }
    EXPECT_EQ(VerbLexicon::Ending(20, 3), "s");
}

TEST(EnglishModule, Registration) {
    const TLanguageModule& m = Languages::Module(20);
    EXPECT_EQ(m.Prepare, &Taiv_eng::PrepareVerb);
    EXPECT_EQ(m.ClassRules, &C_eng::RuleOfClass);
    EXPECT_EQ(m.Endings.size(), 18u);
    EXPECT_EQ(m[Role::Present], &Taiv_eng::Present);
    EXPECT_EQ(m[Role::Past], &Taiv_eng::Past);
    EXPECT_EQ(m[Role::FutureConditional], &Taiv_eng::FutureConditional);
    EXPECT_EQ(m[Role::Imperative], &Taiv_eng::Imperative);
    EXPECT_EQ(m[Role::Infinitive], &Taiv_eng::Infinitive);
    EXPECT_EQ(m[Role::Gerund], &Taiv_eng::Gerund);
    EXPECT_EQ(m[Role::PastParticiple], &Taiv_eng::PastParticiple);
    EXPECT_EQ(m[Role::Preterite], nullptr);
}

TEST(EnglishHelpers, NeedsDoubling) {
    const struct {
        const char* verb;
        bool doubles;
    } cases[] = {
        {"at", true},    {"ax", true},    {"ta", false},  {"aa", false},  {"stop", true},
        {"sit", true},   {"eat", false},  {"swim", true}, {"sing", false}, {"ring", false},
        {"begin", true}, {"forget", true}, {"open", true}, {"visit", true}, {"happen", true},
        {"spread", false}, {"cast", false}, {"quit", false}, {"drink", false}, {"a", false},
        {"", false},     {"split", true}, {"abcde", false},
    };
    for (const auto& c : cases) EXPECT_EQ(Conj_eng::NeedsDoubling(c.verb), c.doubles) << c.verb;
}

TEST_F(EnglishGenerators, NormOrdersOrDropsTaggedAlternatives) {
    const char* expected[] = {"b (E)/", "b (E);a (U)/", "a (U);b (E)/", "a (U)/", "a (U)/"};
    for (int n = 0; n <= 4; ++n) EXPECT_EQ(Norm("a(U);b(E)/", n), expected[n]) << n;
    // Untagged alternatives keep their order; an item emptied by the filter keeps its "/".
    EXPECT_EQ(Norm("x;a(U);y/a(U)/b(E)/", 0), "x;y//b (E)/");
    EXPECT_EQ(Norm("x;a(U);y/a(U)/b(E)/", 3), "a (U);x;y/a (U)//");
    EXPECT_EQ(Norm("x;b(E)/", 0), "b (E);x/");
    EXPECT_EQ(Norm("x;b(E)/", 2), "x;b (E)/");
    // Only the last tag moves; empty alternatives leave no separators behind.
    EXPECT_EQ(Norm("a(U)b(U);;c/", 2), "a(U)b (U);c/");
    EXPECT_EQ(Norm(";;/", 0), "/");
    EXPECT_EQ(Norm("", 0), "");
    EXPECT_EQ(Norm("no slash", 0), "");
}

// Only a list the norm changes is rebuilt: one without tags, empty alternatives or long
// items stands as given; each fault, wherever in the list, is found.
TEST_F(EnglishGenerators, NormFindsEveryListItChanges) {
    const std::string longItem(116, 'a'), longList = "b;c/" + std::string(60, 'a') + "/" + std::string(60, 'a') + "/";
    for (const std::string& kept : {std::string("walk/walk/walks/"), std::string("a;b/c;d;e/"), longList,
                                    std::string(115, 'a') + "/"})
        EXPECT_EQ(Norm(kept, 0), kept);
    const struct {
        std::string forms, normed;
    } changed[] = {
        {"a;/b/", "a/b/"}, {";a/b/", "a/b/"}, {"a/;b/", "a/b/"}, {"a/b;;c/", "a/b;c/"},
        {"a/b(E)/", "a/b (E)/"}, {"a/b", "a/"}, {"x/" + longItem + "/", "x/" + longItem.substr(0, 115) + "/"},
    };
    for (const auto& c : changed) EXPECT_EQ(Norm(c.forms, 0), c.normed) << c.forms;
}

TEST_F(EnglishGenerators, Present) {
    using Taiv_eng::Present;
    EXPECT_EQ(Gen(Present, Rec("walk", 2)), "walk/walk/walks/walk/walk/walk/");
    EXPECT_EQ(TextRules::NthField(Gen(Present, Rec("cry", 3)), 3), "cr+ies");
    EXPECT_EQ(Gen(Present, Rec("be", 7)), "*am/*are/*is/*are/*are/*are/");
    EXPECT_EQ(Gen(Present, Rec("be", 7), 1), "be/be;½*beest/be/be/be/be/");
    EXPECT_EQ(Gen(Present, Rec("have", 8)), "have/have/ha*s/have/have/have/");
    EXPECT_EQ(Gen(Present, Rec("can", 70)), "can/can/can*/can/can/can/");
    EXPECT_EQ(Gen(Present, Rec("quiz", 101)), "quiz/quiz/quiz+z+es/quiz/quiz/quiz/");
    EXPECT_EQ(Gen(Present, Rec("fix", 98)), "fix/fix/fix+es/fix/fix/fix/");
    // Tense 1: the bare infinitive in every person.
    EXPECT_EQ(Gen(Present, Rec("have", 8), 1), "have/have/have/have/have/have/");
    // An empty class row still adds the s.
    EXPECT_EQ(Gen(Present, Rec("go", 103)), "go/go/gos/go/go/go/");
}

TEST_F(EnglishGenerators, Past) {
    using Taiv_eng::Past;
    EXPECT_EQ(Gen(Past, Rec("stop", 10)), "stop+ped/stop+ped/stop+ped/stop+ped/stop+ped/stop+ped/");
    EXPECT_EQ(TextRules::NthField(Gen(Past, Rec("travel", 99)), 1), "traveled;travel+led");
    EXPECT_EQ(TextRules::NthField(Gen(Past, Rec("strive", 75)), 4), "str*ove (E)");
    EngineOptions.OptLEng_norm = 2;
    EXPECT_EQ(TextRules::NthField(Gen(Past, Rec("strive", 75)), 4), "strived (U);str*ove (E)");
    EngineOptions.OptLEng_norm = 0;
    EXPECT_EQ(Gen(Past, Rec("be", 7)), "*was/*were/*was/*were/*were/*were/");
    // Tense 3 repeats the 2sg past; "be" adds its archaic 2sg.
    EXPECT_EQ(Gen(Past, Rec("be", 7), 1), "*were/*were;*wer½*t/*were/*were/*were/*were/");
    EXPECT_EQ(Gen(Past, Rec("drive", 5), 1), "dr*ove/dr*ove/dr*ove/dr*ove/dr*ove/dr*ove/");
    EXPECT_EQ(TextRules::NthField(Gen(Past, Rec("wake", 6)), 1), "waked;w*oke");
    EXPECT_EQ(TextRules::NthField(Gen(Past, Rec("speak", 66)), 1), "sp*oke");
    EXPECT_EQ(TextRules::NthField(Gen(Past, Rec("panic", 102)), 1), "panic+ked");
    // Three items in 2g: the past takes the first two only.
    EXPECT_EQ(TextRules::NthField(Gen(Past, Rec("cleave", 89)), 1), "cleaved;cl*ove");
    EXPECT_EQ(Gen(Past, Rec("cut", 103)), "cut/cut/cut/cut/cut/cut/");
}

TEST_F(EnglishGenerators, PastParticiple) {
    using Taiv_eng::PastParticiple;
    EXPECT_EQ(Gen(PastParticiple, Rec("drive", 5)), "drive*n/");
    EXPECT_EQ(Gen(PastParticiple, Rec("get", 46)), "g*ot/");
    EngineOptions.OptLEng_norm = 1;
    EXPECT_EQ(Gen(PastParticiple, Rec("get", 46)), "g*ot;g*otten (U)/");
    EngineOptions.OptLEng_norm = 0;
    EXPECT_EQ(Gen(PastParticiple, Rec("wake", 6)), "waked;w*oken;w*oke/");
    EXPECT_EQ(Gen(PastParticiple, Rec("cleave", 89)), "cleaved;cl*oven;cl*eft/");
    EXPECT_EQ(Gen(PastParticiple, Rec("travel", 99)), "traveled;travel+led/");
    EXPECT_EQ(Gen(PastParticiple, Rec("stop", 10)), "stop+ped/");
    EXPECT_EQ(Gen(PastParticiple, Rec("be", 7)), "be*en/");
    EXPECT_EQ(Gen(PastParticiple, Rec("speak", 66)), "sp*oken/");
    EXPECT_EQ(Gen(PastParticiple, Rec("mow", 58)), "mow*n (E)/");
    EXPECT_EQ(Gen(PastParticiple, Rec("cut", 103)), "cut/");
}

TEST_F(EnglishGenerators, Gerund) {
    using Taiv_eng::Gerund;
    EXPECT_EQ(Gen(Gerund, Rec("make", 1)), "mak+ing/");
    EXPECT_EQ(Gen(Gerund, Rec("lie", 9)), "l+ying/");
    EXPECT_EQ(Gen(Gerund, Rec("be", 7)), "b+eing/");
    EXPECT_EQ(Gen(Gerund, Rec("travel", 99)), "traveling;travel+ling/");
    EXPECT_EQ(Gen(Gerund, Rec("see", 1)), "seeing/");
    EXPECT_EQ(Gen(Gerund, Rec("dye", 1)), "dyeing/");
    EXPECT_EQ(Gen(Gerund, Rec("stop", 10)), "stop+ping/");
    EXPECT_EQ(Gen(Gerund, Rec("panic", 102)), "panic+king/");
    // Classes 15, 25 and 27 double only where the verb ends in a stressed short syllable.
    EXPECT_EQ(Gen(Gerund, Rec("begin", 15)), "begin+ning/");
    EXPECT_EQ(Gen(Gerund, Rec("sing", 15)), "singing/");
    EXPECT_EQ(Gen(Gerund, Rec("dig", 25)), "dig+ging/");
    EXPECT_EQ(Gen(Gerund, Rec("cling", 25)), "clinging/");
    EXPECT_EQ(Gen(Gerund, Rec("cut", 27)), "cut+ting/");
    EXPECT_EQ(Gen(Gerund, Rec("cast", 27)), "casting/");
    EXPECT_EQ(Gen(Gerund, Rec("open", 2)), "opening/");
}

// Read literally, every final "e" but that of -ee and -ye is dropped: "hoing", "canoing".
TEST_F(EnglishGenerators, SoundedFinalEIsKeptBeforeIng) {
    using Taiv_eng::Gerund;
    for (const char* verb : {"hoe", "toe", "shoe", "canoe", "tiptoe"})
        EXPECT_EQ(Gen(Gerund, Rec(verb, 1)), std::string(verb) + "ing/") << verb;
    EXPECT_EQ(Gen(Gerund, Rec("come", 17)), "com+ing/");
}

TEST_F(EnglishGenerators, InfinitiveFutureConditionalImperative) {
    EXPECT_EQ(Gen(Taiv_eng::Infinitive, Rec("go", 36)), "to go/");
    EXPECT_EQ(Gen(Taiv_eng::FutureConditional, Rec("go", 36), 0, 1),
              "will go/will go/will go/will go/will go/will go/");
    EXPECT_EQ(Gen(Taiv_eng::FutureConditional, Rec("go", 36), 0, 0),
              "would go/would go/would go/would go/would go/would go/");
    // An apostrophe, not the acute accent byte: "Let's go".
    EXPECT_EQ(Gen(Taiv_eng::Imperative, Rec("go", 36)), "/go//Let's go/go//");
}

TEST_F(EnglishGenerators, ClassZeroGivesNothing) {
    const Generator all[] = {Taiv_eng::Infinitive, Taiv_eng::Present, Taiv_eng::Past,
                             Taiv_eng::FutureConditional, Taiv_eng::Gerund,
                             Taiv_eng::PastParticiple, Taiv_eng::Imperative};
    for (Generator g : all)
        for (int s : {0, 1})
            for (int v : {0, 1}) EXPECT_EQ(Gen(g, Rec("walk", 0), s, v), "");
}

TEST_F(EnglishGenerators, LongStemsAreCutNotOverrun) {
    const std::string longVerb(30, 'p');
    TextRules::ResetCutCount();
    // The doubled stem is cut back to 30 characters before the ending.
    EXPECT_EQ(TextRules::NthField(Gen(Taiv_eng::Past, Rec(longVerb, 10)), 1), longVerb + "ed");
    EXPECT_EQ(Gen(Taiv_eng::Gerund, Rec(longVerb, 10)), longVerb + "ing/");
    EXPECT_GE(TextRules::CutCount(), 2u);
}

// The notes from class 104 on are no rule strings, but a verb given one still gets forms
// built without reading past the text.
TEST_F(EnglishGenerators, NoteRowsBuildSomethingHarmless) {
    for (int c = 103; c <= 122; ++c) {
        for (Generator g : {Taiv_eng::Present, Taiv_eng::Past, Taiv_eng::Gerund, Taiv_eng::PastParticiple}) {
            const std::string forms = Gen(g, Rec("walk", c));
            EXPECT_FALSE(forms.empty()) << c;
            EXPECT_EQ(forms.back(), '/') << c;
        }
    }
}

// ---------------------------------------------------------------------------------------
class EnglishFixture : public ::testing::Test {
protected:
    void Open(std::vector<VerbDb::Entry> verbs) {
        file_ = std::make_unique<Fixture::File>(VerbDb::Build({Fixture::Lang(20, "English", std::move(verbs))}));
        ASSERT_EQ(VerbLexicon::OpenDatabase(file_->Path()), 0);
    }
    void SetUp() override { Options::ResetAll(); }
    void TearDown() override {
        VerbLexicon::CloseDatabase();
        Options::ResetAll();
    }
    static TVerbRecord Prepare(const std::string& verb) {
        TVerbRecord rec;
        rec.Language = 20;
        rec.VerbClass = 99; // the preparation must set it whatever it was
        Taiv_eng::PrepareVerb(20, verb, rec);
        return rec;
    }
    std::unique_ptr<Fixture::File> file_;
};

TEST_F(EnglishFixture, ListedVerbsTakeTheirClassUnlistedTheGuess) {
    Open({{"have", 8, ""}, {"be", 7, ""}, {"go", 36, ""}, {"admit", 10, ""}});
    const struct {
        const char* verb;
        int verbClass;
    } cases[] = {{"have", 8}, {"be", 7},   {"go", 36},  {"admit", 10}, {"walk", 2},
                 {"cry", 3},  {"stop", 10}, {"make", 1}, {"tie", 9},    {"fix", 98},
                 {"play", 2}, {"visit", 2}, {"row", 2},  {"taxi", 2}};
    for (const auto& c : cases) {
        const TVerbRecord rec = Prepare(c.verb);
        EXPECT_EQ(rec.VerbClass, c.verbClass) << c.verb;
        EXPECT_EQ(rec.ConjugationType, 1) << c.verb;
        EXPECT_EQ(rec.Stem, c.verb);
    }
}

// The guess classes any two letters, and a mark or separator inside a verb would corrupt the
// form lists: such input is no verb.
TEST_F(EnglishFixture, ShortOrOddInputIsNoVerb) {
    Open({{"be", 7, ""}, {"do", 19, ""}});
    EXPECT_EQ(Prepare("do").VerbClass, 19);
    for (const char* verb : {"", "a", "x", "xy", "ab", "walk ", "wa;lk", "wa/lk", "st*op",
                             "ha½e", "café", "12", "walk2", "\xFF", "look-", "-up", "look--up",
                             "-", "'s"}) {
        const TVerbRecord rec = Prepare(verb);
        EXPECT_EQ(rec.VerbClass, 0) << verb;
        EXPECT_EQ(rec.ConjugationType, 0) << verb;
    }
}

TEST_F(EnglishFixture, OwnRulesOfTheVerb) {
    Open({{"thrive", 1, "2e{>;thr*ove}/3e{>;thr*iven}"},
          {"overhang", 2, "2e{anged>*ung}/3e{anged>*ung}"},
          {"dream", 53, "2x/3x"},
          {"prove", 1, "4b{>prove*n}"},
          {"spring", 15, "2e{>;spr*ung(U)}"}});
    auto field = [&](Generator g, const char* verb) {
        return TextRules::NthField(Gen(g, Prepare(verb)), 1);
    };
    EXPECT_EQ(field(Taiv_eng::Past, "thrive"), "thrived;thr*ove");
    EXPECT_EQ(field(Taiv_eng::PastParticiple, "thrive"), "thrived;thr*iven");
    EXPECT_EQ(field(Taiv_eng::Past, "overhang"), "overh*ung");
    EXPECT_EQ(field(Taiv_eng::PastParticiple, "overhang"), "overh*ung");
    EXPECT_EQ(field(Taiv_eng::Past, "dream"), "dream*t (E);dreamed");
    EngineOptions.OptLEng_norm = 3;
    EXPECT_EQ(field(Taiv_eng::Past, "dream"), "dreamed");
    EngineOptions.OptLEng_norm = 2;
    // With norm 2 untagged and (E) forms keep the order the swap gave them.
    EXPECT_EQ(field(Taiv_eng::PastParticiple, "dream"), "dream*t (E);dreamed");
    EXPECT_EQ(field(Taiv_eng::PastParticiple, "prove"), "proved;prove*n");
    EXPECT_EQ(field(Taiv_eng::Past, "spring"), "spr*ung (U);spr*ang");
}

} // namespace
