// Swedish: the bundled lexicon through the dispatcher, and the module on a small lexicon of
// its own (the long auxiliary hava, the class guess, the deponents' s).
#include <gtest/gtest.h>

#include <memory>

#include "core/engine_state.h"
#include "core/lexicon.h"
#include "core/options.h"
#include "core/taivuta.h"
#include "core/text_rules.h"
#include "languages/germanic/sve.h"
#include "lexicon_fixture.h"
#include "tests/unit/bundled_lexicon.h"

namespace {

std::string Sv(uint16_t tense, const std::string& verb) { return Taivuta::Inflect(21, tense, verb, 0); }

class SwedishInflect : public BundledLexiconTest {};

TEST_F(SwedishInflect, EveryTenseOfTheTree) {
    const struct {
        uint16_t tense;
        const char* forms;
    } cases[] = {
        {20, "skriva/"},
        {22, "skriv*it/"},
        {21, "skrivande/"},
        {0, "skriver/skriver/skriver/skriver/skriver/skriver/"},
        {10, "har skrivit/har skrivit/har skrivit/har skrivit/har skrivit/har skrivit/"},
        {2, "skr*ev/skr*ev/skr*ev/skr*ev/skr*ev/skr*ev/"},
        {12, "hade skrivit/hade skrivit/hade skrivit/hade skrivit/hade skrivit/hade skrivit/"},
        {5, "skall skriva/skall skriva/skall skriva/skall skriva/skall skriva/skall skriva/"},
        {15, "skall ha skrivit/skall ha skrivit/skall ha skrivit/skall ha skrivit/"
             "skall ha skrivit/skall ha skrivit/"},
        {1, "må skriva/må skriva/må skriva/må skriva/må skriva/må skriva/"},
        {11, "må ha skrivit/må ha skrivit/må ha skrivit/må ha skrivit/må ha skrivit/"
             "må ha skrivit/"},
        {3, "skulle skriva/skulle skriva/skulle skriva/skulle skriva/skulle skriva/"
            "skulle skriva/"},
        {13, "//////"},
        {7, "skulle skriva/skulle skriva/skulle skriva/skulle skriva/skulle skriva/"
            "skulle skriva/"},
        {17, "skulle ha skrivit/skulle ha skrivit/skulle ha skrivit/skulle ha skrivit/"
             "skulle ha skrivit/skulle ha skrivit/"},
        {8, "/skriv//Låt oss skriva/skriv//"},
    };
    for (const auto& c : cases) EXPECT_EQ(Sv(c.tense, "skriva"), c.forms) << c.tense;
    for (uint16_t t : {4, 6, 9, 14, 18, 23, 40, 245}) EXPECT_EQ(Sv(t, "skriva"), "") << t;
}

TEST_F(SwedishInflect, IrregularVerbsOfTheLexicon) {
    const struct {
        const char* verb;
        uint16_t tense;
        const char* first; // person 1 (or the one item), marks stripped
    } cases[] = {
        {"vara", 0, "är"},      {"vara", 2, "var"},      {"vara", 22, "varit"},
        {"vara", 8, "var"},     {"ha", 0, "har"},        {"ha", 2, "hade"},
        {"ha", 22, "haft"},     {"kunna", 0, "kan"},     {"kunna", 2, "kunde"},
        {"vilja", 0, "vill"},   {"vilja", 22, "velat"},  {"skola", 0, "ska;skall"},
        {"skola", 2, "skulle"}, {"måste", 0, "måste"},   {"måste", 20, "måste"},
        {"måste", 22, "måst"},  {"böra", 2, "borde"},    {"töras", 0, "törs"},
        {"töras", 2, "tordes"}, {"gå", 2, "gick"},       {"gå", 22, "gått"},
        {"komma", 8, "kom"},    {"bli", 20, "bli"},      {"bli", 0, "blir"},
        {"bli", 22, "blivit"},  {"klä", 2, "klädde"},    {"ta", 2, "tog"},
        {"ta", 22, "tagit"},    {"dra", 0, "drar"},      {"göra", 2, "gjorde"},
        {"göra", 22, "gjort"},  {"säga", 2, "sade;sa"},  {"lägga", 22, "lagt"},
        {"veta", 2, "visste"},  {"stjäla", 2, "stal"},   {"stjäla", 22, "stulit"},
        {"bära", 0, "bär"},     {"dricka", 22, "druckit"}, {"ligga", 22, "legat"},
        {"finnas", 0, "finns"}, {"finnas", 2, "fanns"},  {"finnas", 22, "funnits"},
        {"minnas", 2, "mindes"}, {"umgås", 2, "umgicks"}, {"glömma", 8, "glöm"},
        {"bedja", 0, "ber"},    {"bedja", 22, "bett"},   {"hava", 0, "har"},
    };
    for (const auto& c : cases) {
        const std::string forms = Sv(c.tense, c.verb);
        const int person = c.tense == 8 ? 2 : 1;
        EXPECT_EQ(TextRules::StripFormMarks(TextRules::NthField(forms, person)), c.first)
            << c.verb << " " << c.tense;
    }
    EXPECT_EQ(Sv(8, "kunna"), "/_k*an//_Låt oss kunna/_k*an//"); // no imperative in use
}

TEST_F(SwedishInflect, Deponents) {
    EXPECT_EQ(Sv(0, "hoppas"), "hoppas/hoppas/hoppas/hoppas/hoppas/hoppas/");
    EXPECT_EQ(Sv(21, "hoppas"), "hoppande/");
    EXPECT_EQ(Sv(22, "hoppas"), "hoppats/");
    EXPECT_EQ(Sv(10, "hoppas"), "har hoppats/har hoppats/har hoppats/har hoppats/har hoppats/"
                                "har hoppats/");
    // The phrase over the infinitive keeps the one s the infinitive has.
    EXPECT_EQ(TextRules::NthField(Sv(3, "hoppas"), 1), "skulle hoppas");
    EXPECT_EQ(TextRules::NthField(Sv(0, "läsas"), 1), "läse+s");
    EXPECT_EQ(TextRules::NthField(Sv(0, "köpas"), 1), "köps");
    EXPECT_EQ(TextRules::NthField(Sv(2, "köpas"), 1), "köp+tes");
    EngineOptions.OptLSve_archaism = 1;
    EXPECT_EQ(Sv(0, "hoppas"), "hoppas/hoppas/hoppas/hoppas/hoppas/hoppas/");
}

TEST_F(SwedishInflect, OldForms) {
    EngineOptions.OptLSve_archaism = 1;
    EXPECT_EQ(Sv(0, "vara"), "*är/*är/*är/äro*/vara/äro*/");
    EXPECT_EQ(Sv(5, "tala"), "skall tala/skall tala/skall tala/skola tala/skola tala/skola tala/");
    EngineOptions.OptLSve_archaism = 2;
    EXPECT_EQ(Sv(0, "vara"), "*är/*är/*är/äro*/ären*/äro*/");
    EXPECT_EQ(Sv(8, "tala"), "/tala//talom/talen//");
    EXPECT_EQ(Sv(5, "tala"), "skall tala/skall tala/skall tala/skola tala/skolen tala/skola tala/");
    EXPECT_EQ(Sv(1, "tala"), "må tala/må tala/må tala/må tala/mån tala/må tala/");
    EngineOptions.OptLSve_archaism = 0;
    EXPECT_EQ(Sv(3, "vara"), "*vore/*vore/*vore/*vore/*vore/*vore/");
    EXPECT_EQ(Sv(3, "tala"), "skulle tala/skulle tala/skulle tala/skulle tala/skulle tala/"
                             "skulle tala/");
}

TEST_F(SwedishInflect, OddInputIsEmpty) {
    for (const char* v : {"", "s", "ss", "x", "9a", "tala!", "ta la", "tala/", "ta;la", "\xff\xfe",
                          "ttttttttttttttttttttttttttttttttttttttttttttttttttttttttta"})
        for (uint16_t t : {0, 2, 8, 10, 20, 22})
            EXPECT_EQ(Sv(t, v).find_first_not_of('/'), std::string::npos) << v << " " << t;
}

// ---------------------------------------------------------------------------------------
TEST(SwedishClassGuess, ByEnding) {
    const struct {
        const char* verb;
        int cls;
    } cases[] = {
        {"", 0},        {"a", 0},        {"bo", 4},      {"ba", 4},       {"bk", 0},
        {"tro", 4},     {"tala", 1},     {"höra", 8},    {"bära", 8},     {"leda", 9},
        {"möta", 10},   {"sända", 11},   {"glömma", 12}, {"känna", 13},   {"stänga", 2},
        {"bygga", 1},   {"köpa", 3},     {"lysa", 3},    {"tyda", 9},     {"väcka", 3},
        {"räcka", 3},   {"kyssa", 1},    {"fylla", 1},   {"skälla", 2},   {"rka", 1},
        {"nna", 1},     {"baka", 1},     {"bazza", 0},   {"bryta", 10},    {"tävla", 1},
        {"kmpa", 1},    {"drömma", 12},  {"tänka", 1},   {"byna", 3},     {"aqa", 0},
    };
    for (const auto& c : cases) EXPECT_EQ(Conj_sve::ClassByEnding(c.verb), c.cls) << c.verb;
}

class SwedishModule : public ::testing::Test {
protected:
    void SetUp() override {
        Options::ResetAll();
        std::vector<VerbDb::Entry> verbs = {
            {"ha", 14, "0x{ha>hava}"},
            {"hava", 14, "0b{hava>ha}/1a{>har}"},
            {"hoppas", 1, ""},
            {"taga", 23, ""},
            {"tala", 1, ""},
            {"tolka", 1, "0z"},
            {"lova", 1, "0x{lova>glova}"},
        };
        file_ = std::make_unique<Fixture::File>(
            VerbDb::Build({Fixture::Lang(21, "Swedish", std::move(verbs))}));
        ASSERT_EQ(VerbLexicon::OpenDatabase(file_->Path()), 0);
    }
    void TearDown() override {
        Options::ResetAll();
        VerbLexicon::CloseDatabase();
    }
    static TVerbRecord Prepared(const std::string& verb, int compound = 0) {
        TVerbRecord r;
        r.Language = 21;
        Taiv_sve::PrepareVerb(21, verb, r);
        r.Compound = static_cast<uint8_t>(compound);
        return r;
    }
    std::unique_ptr<Fixture::File> file_;
};

TEST_F(SwedishModule, TheLongAuxiliary) {
    const TVerbRecord ha = Prepared("ha");
    EXPECT_EQ(ha.VerbClass, 14);
    EXPECT_EQ(ha.Stem, "hav");
    std::string f;
    Taiv_sve::Infinitive(ha, f);
    EXPECT_EQ(f, "ha;hava/");
    Taiv_sve::Present(ha, f);
    EXPECT_EQ(TextRules::NthField(f, 1), "har;hav½er");
    // The auxiliary drops the old form even when old forms are asked for.
    EngineOptions.OptLAll_archaism = 1;
    Taiv_sve::Present(Prepared("ha", 1), f);
    EXPECT_EQ(f, "har/har/har/har/har/har/");
    EXPECT_EQ(EngineOptions.OptLAll_archaism, 1);
    TVerbRecord future = Prepared("ha", 1);
    future.Variant = 1;
    Taiv_sve::FutureConditional(future, f);
    EXPECT_EQ(TextRules::NthField(f, 1), "skall ha;skall hava"); // each alternative gets "skall"
    EngineOptions.OptLAll_archaism = 0;
    EXPECT_EQ(Sv(12, "tala"), "hade talat/hade talat/hade talat/hade talat/hade talat/hade talat/");
    EXPECT_EQ(Sv(1, "ha"), "må ha/må ha/må ha/må ha/må ha/må ha/");
    EXPECT_EQ(Sv(11, "tala"), "må ha talat/må ha talat/må ha talat/må ha talat/må ha talat/"
                              "må ha talat/");
    EngineOptions.OptLSve_archaism = 1;
    EXPECT_EQ(TextRules::NthField(Sv(1, "ha"), 1), "må ha;må hava");
    EXPECT_EQ(TextRules::NthField(Sv(8, "hava"), 4), "Låt oss ha;Låt oss hava");
}

TEST_F(SwedishModule, ClassRowsAtWork) {
    std::string f;
    Taiv_sve::PastParticiple(Prepared("taga"), f);
    EXPECT_EQ(f, "tag*it;ta½*tt/");
    // An unlisted two-letter verb is guessed as class 4.
    EXPECT_EQ(Sv(0, "bo"), "bor/bor/bor/bor/bor/bor/");
    EXPECT_EQ(Sv(20, "bo"), "bo/");
    // The deponent's supine in a compound tense keeps its stem.
    EXPECT_EQ(Sv(22, "ses"), "se+tts/");
    EXPECT_EQ(TextRules::NthField(Sv(10, "ses"), 1), "har setts");
    EXPECT_EQ(TextRules::NthField(Sv(0, "ses"), 1), "ses");
    // 0z on a single alternative changes nothing; a redirect to an unlisted verb ends it.
    EXPECT_EQ(Sv(20, "tolka"), "tolka/");
    EXPECT_EQ(Sv(0, "lova"), "");
    EXPECT_EQ(Sv(0, "s"), "");
}

} // namespace
