// Norwegian Nynorsk: the bundled lexicon through the dispatcher (the module's own compound
// tenses, the s-verbs), and the module on a small lexicon of its own.
#include <gtest/gtest.h>

#include <memory>

#include "core/engine_state.h"
#include "core/lexicon.h"
#include "core/options.h"
#include "core/taivuta.h"
#include "core/text_rules.h"
#include "languages/germanic/nyn.h"
#include "lexicon_fixture.h"
#include "tests/unit/bundled_lexicon.h"

namespace {

std::string Nn(uint16_t tense, const std::string& verb) { return Taivuta::Inflect(77, tense, verb, 0); }
std::string Six(const std::string& form) {
    std::string out;
    for (int p = 0; p < 6; ++p) out += form + "/";
    return out;
}

class NynorskInflect : public BundledLexiconTest {};

TEST_F(NynorskInflect, EveryTenseOfTheTree) {
    const struct {
        uint16_t tense;
        std::string forms;
    } cases[] = {
        {20, "flyge/"},
        {22, "fl*oge/"},
        {0, Six("flyg")},
        {10, Six("har floge")},
        {2, Six("fl*aug")},
        {12, Six("hadde floge")},
        {5, Six("vil flyge")},
        {15, Six("vil ha floge")},
        {7, Six("ville flyge")},
        {17, Six("ville ha floge")},
        {8, "/flyg/////"},
        {30, "flyge/"},
    };
    for (const auto& c : cases) EXPECT_EQ(Nn(c.tense, "flyge"), c.forms) << c.tense;
    // The subjunctive ids give the indicative.
    for (uint16_t t : {1, 3, 6, 11, 13, 16}) EXPECT_EQ(Nn(t, "flyge"), Nn(t - 1, "flyge")) << t;
    for (uint16_t t : {4, 9, 14, 18, 21, 23, 40}) EXPECT_EQ(Nn(t, "flyge"), "") << t;
}

TEST_F(NynorskInflect, IrregularVerbsOfTheLexicon) {
    const struct {
        const char* verb;
        uint16_t tense;
        const char* first; // person 1, or person 2 of the imperative, marks stripped
    } cases[] = {
        {"vere", 0, "er"},     {"vere", 2, "var"},     {"vere", 22, "vore"},
        {"ha", 2, "hadde"},    {"bli", 2, "blei"},     {"gå", 2, "gjekk"},
        {"få", 2, "fekk"},     {"stå", 2, "stod"},     {"gjere", 0, "gjer"},
        {"gjere", 2, "gjorde"}, {"seie", 2, "sa"},     {"seie", 22, "sagt"},
        {"ta", 0, "tek"},      {"ta", 22, "teke"},     {"gi", 0, "gjev"},
        {"kome", 0, "kjem"},   {"kome", 2, "kom"},     {"finne", 2, "fann"},
        {"finne", 22, "funne"}, {"sitje", 22, "sete"}, {"liggje", 2, "låg"},
        {"halde", 0, "held"},  {"falle", 0, "fell"},   {"sove", 0, "søv"},
        {"vite", 0, "veit"},   {"vite", 2, "visste"},  {"kunne", 0, "kan"},
        {"leggje", 2, "la"},   {"spørje", 2, "spurde"}, {"sjå", 0, "ser"},
        {"sjå", 2, "såg"},     {"sjå", 22, "sett"},    {"sjå", 8, "sjå"},
        {"bite", 2, "beit"},   {"ride", 0, "rid;rir"}, {"kaste", 0, "kastar"},
        {"kaste", 2, "kasta"}, {"kaste", 8, "kast"},   {"kjøpe", 2, "kjøpte"},
        {"høyre", 2, "høyrde"}, {"lære", 2, "lærde;lærte"}, {"bu", 22, "budd;butt"},
        {"tora", 0, "tør"},    {"vita", 0, "veit"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TextRules::StripFormMarks(TextRules::NthField(Nn(c.tense, c.verb), c.tense == 8 ? 2 : 1)),
                  c.first)
            << c.verb << " " << c.tense;
    EXPECT_EQ(Nn(10, "bu"), Six("har budd;har butt"));
}

TEST_F(NynorskInflect, SVerbs) {
    EXPECT_EQ(Nn(20, "finnast"), "finnast/");
    EXPECT_EQ(Nn(0, "finnast"), Six("finst"));
    EXPECT_EQ(Nn(2, "finnast"), Six("f*anst"));
    EXPECT_EQ(Nn(0, "synast"), Six("synest"));
    EXPECT_EQ(Nn(2, "synast"), Six("syntest"));
    EXPECT_EQ(Nn(20, "møtast"), "møtast/");
    // Found by its a-infinitive (kasta is listed); hoppa is not, and hoppast gets no class.
    EXPECT_EQ(Nn(0, "kastast"), Six("kastast"));
    EXPECT_EQ(Nn(0, "hoppast"), "");
    EXPECT_EQ(Nn(30, "finnast"), "finne/");
}

TEST_F(NynorskInflect, OddInputIsEmpty) {
    for (const char* v : {"", "e", "a", "st", " seg", "xe", "ka ste", "kaste;x", "kaste/", "9e",
                          "\xff\xfe", "se!"})
        for (uint16_t t : {0, 2, 8, 10, 20, 22})
            EXPECT_EQ(Nn(t, v).find_first_not_of('/'), std::string::npos) << v << " " << t;
}

// ---------------------------------------------------------------------------------------
class NynorskModule : public ::testing::Test {
protected:
    void SetUp() override {
        Options::ResetAll();
        std::vector<VerbDb::Entry> verbs = {
            {"kaste", 1, ""},
            {"kastast", 1, "0x{a>}"},
            {"tore", 1, "1f{>ar/er/ir/or/ur/yr/}/1q{ar>*ar}"},
            {"male", 1, "0a{>mala}/0b{>male}/3q{>te}/3f{>de/de/}/3g{>a/a/a/a/a/a/}"},
            {"sjå", 57, ""},
            {"vaske", 1, "4a{>vaska}/4b{>vaske}"},
        };
        file_ = std::make_unique<Fixture::File>(
            VerbDb::Build({Fixture::Lang(77, "Nynorsk", std::move(verbs))}));
        ASSERT_EQ(VerbLexicon::OpenDatabase(file_->Path()), 0);
    }
    void TearDown() override {
        Options::ResetAll();
        VerbLexicon::CloseDatabase();
    }
    std::unique_ptr<Fixture::File> file_;
};

TEST_F(NynorskModule, PreparationAndOwnCodes) {
    // The fallback: -e gives class 1, -a class 2.
    EXPECT_EQ(Nn(0, "hoppe"), Six("hoppar"));
    EXPECT_EQ(Nn(2, "hoppa"), Six("hoppa"));
    EXPECT_EQ(Nn(22, "hoppe"), "hoppa/");
    EXPECT_EQ(Nn(0, "hopp"), "");
    TVerbRecord r;
    r.Language = 77;
    Taiv_nyn::PrepareVerb(77, "kaste seg", r);
    EXPECT_EQ(r.Reflexive, 1);
    EXPECT_EQ(r.Stem, "kast");
    Taiv_nyn::PrepareVerb(77, "kastast", r);
    EXPECT_EQ(r.LanguageFlag, 1);
    EXPECT_EQ(r.Stem, "kast");
    EXPECT_EQ(Nn(0, "kastast"), Six("kastast"));
    // A per-person 1f gives each person its own second present; 1q changes every form.
    EXPECT_EQ(Nn(0, "tore"), "torar;tor*ar/tor*ar;torer/tor*ar;torir/tor*ar;toror/"
                             "tor*ar;torur/tor*ar;toryr/");
    // A verb's 0a is its whole infinitive; 0b adds one; 3q replaces the past; 3f and 3g add
    // per person, and a list of two items adds to two persons only.
    EXPECT_EQ(Nn(20, "male"), "mala;male/");
    EXPECT_EQ(Nn(2, "male"), "malte;malde;mala/malte;malde;mala/malte;mala/malte;mala/"
                             "malte;mala/malte;mala/");
    EXPECT_EQ(Nn(5, "male"), Six("vil mala;vil male"));
    EXPECT_EQ(Nn(22, "vaske"), "vaska;vaske/");
    // The compound tenses strip the participle's marks; the participle keeps them.
    EXPECT_EQ(Nn(22, "sjå"), "s*ett/");
    EXPECT_EQ(Nn(12, "sjå"), Six("hadde sett"));
    EXPECT_EQ(Nn(8, "sjå"), "/sjå/////");
}

} // namespace
