// Norwegian Bokmål and Danish: the bundled lexicons through the dispatcher, and the family
// engine on a small lexicon of its own (own rule codes, s-verbs, reflexive verbs).
#include <gtest/gtest.h>

#include <memory>

#include "core/engine_state.h"
#include "core/lexicon.h"
#include "core/options.h"
#include "core/taivuta.h"
#include "core/text_rules.h"
#include "languages/germanic/nor_dan.h"
#include "lexicon_fixture.h"
#include "tests/unit/bundled_lexicon.h"

namespace {

std::string Inflect(uint8_t language, uint16_t tense, const std::string& verb) {
    return Taivuta::Inflect(language, tense, verb, 0);
}
std::string Six(const std::string& form) {
    std::string out;
    for (int p = 0; p < 6; ++p) out += form + "/";
    return out;
}

class NorDanInflect : public BundledLexiconTest {};

TEST_F(NorDanInflect, EveryTenseOfTheTrees) {
    const struct {
        uint8_t language;
        const char* verb;
        uint16_t tense;
        std::string forms;
    } cases[] = {
        {25, "kaste", 20, "kaste/"},
        {25, "kaste", 22, "kastet;kasta/"},
        {25, "kaste", 0, Six("kaster")},
        {25, "kaste", 10, Six("har kastet;har kasta")},
        {25, "kaste", 2, Six("kastet;kasta")},
        {25, "kaste", 12, Six("hadde kastet;hadde kasta")},
        {25, "kaste", 5, Six("vil kaste")},
        {25, "kaste", 15, Six("vil ha kastet;vil ha kasta")},
        {25, "kaste", 7, Six("ville kaste")},
        {25, "kaste", 17, Six("ville ha kastet;ville ha kasta")},
        {25, "kaste", 8, "/kast/////"},
        {26, "komme", 20, "komme/"},
        {26, "komme", 22, "kommet/"},
        {26, "komme", 0, Six("kommer")},
        {26, "komme", 10, Six("er kommet")},
        {26, "komme", 2, Six("ko*m")},
        {26, "komme", 12, Six("var kommet")},
        {26, "komme", 5, Six("vil komme")},
        {26, "komme", 15, Six("vil være kommet")},
        {26, "komme", 7, Six("ville komme")},
        {26, "komme", 17, Six("ville være kommet")},
        {26, "komme", 8, "/kom+/////"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Inflect(c.language, c.tense, c.verb), c.forms) << c.verb << " " << c.tense;
    for (uint8_t language : {25, 26})
        for (uint16_t t : {1, 3, 4, 6, 9, 11, 13, 14, 18, 21, 23, 40})
            EXPECT_EQ(Inflect(language, t, "kaste"), "") << int(language) << " " << t;
}

TEST_F(NorDanInflect, IrregularVerbsOfTheLexicons) {
    const struct {
        uint8_t language;
        const char* verb;
        uint16_t tense;
        const char* first; // person 1, or person 2 of the imperative, marks stripped
    } cases[] = {
        {25, "være", 0, "er"},       {25, "være", 2, "var"},       {25, "være", 22, "vært"},
        {25, "ha", 2, "hadde"},      {25, "ha", 22, "hatt"},       {25, "bli", 2, "ble;blei"},
        {25, "gå", 2, "gikk"},       {25, "se", 2, "så"},          {25, "se", 8, "se"},
        {25, "gjøre", 0, "gjør"},    {25, "gjøre", 22, "gjort"},   {25, "si", 0, "sier"},
        {25, "si", 22, "sagt"},      {25, "ta", 2, "tok"},         {25, "gi", 2, "ga;gav"},
        {25, "komme", 8, "kom"},     {25, "finne", 2, "fant"},     {25, "finne", 22, "funnet"},
        {25, "skrive", 2, "skrev;skreiv"}, {25, "vite", 0, "vet"}, {25, "vite", 2, "visste"},
        {25, "kunne", 0, "kan"},     {25, "legge", 2, "la"},       {25, "la", 2, "lot"},
        {25, "selge", 2, "solgte"},  {25, "skjære", 2, "skar"},    {25, "tre", 8, "tre"},
        {25, "glemme", 8, "glem"},   {25, "lese", 22, "lest"},     {25, "bo", 22, "bodd"},
        {25, "finnes", 0, "finnes"}, {25, "finnes", 2, "fantes"},  {25, "finnes", 22, "funnes"},
        {25, "synes", 2, "syntes"},
        {26, "være", 22, "været"},   {26, "have", 0, "har"},       {26, "have", 2, "havde"},
        {26, "have", 22, "haft"},    {26, "blive", 2, "blev"},     {26, "gå", 22, "gået"},
        {26, "se", 22, "set"},       {26, "se", 8, "se"},          {26, "gøre", 2, "gjorde"},
        {26, "sige", 2, "sagde"},    {26, "tage", 2, "tog"},       {26, "vide", 0, "ved"},
        {26, "vide", 2, "vidste"},   {26, "finde", 2, "fandt"},    {26, "drikke", 2, "drak"},
        {26, "sætte", 22, "sat"},    {26, "lægge", 2, "lagde"},    {26, "dø", 22, "død"},
        {26, "spørge", 2, "spurgte"}, {26, "kaste", 2, "kastede"}, {26, "tænke", 2, "tænkte"},
        {26, "bo", 2, "boede"},      {26, "glemme", 8, "glem"},
    };
    for (const auto& c : cases) {
        const std::string forms = Inflect(c.language, c.tense, c.verb);
        EXPECT_EQ(TextRules::StripFormMarks(TextRules::NthField(forms, c.tense == 8 ? 2 : 1)),
                  c.first)
            << int(c.language) << " " << c.verb << " " << c.tense;
    }
}

TEST_F(NorDanInflect, ReflexiveAndSVerbs) {
    // The reflexive pronoun is the pronoun builder's; Danish keeps it in the infinitive.
    EXPECT_EQ(Inflect(25, 0, "snakke seg"), Inflect(25, 0, "snakke"));
    EXPECT_EQ(Inflect(26, 20, "more sig"), "more sig/");
    EXPECT_EQ(Inflect(26, 0, "more sig"), Six("morer"));
    // Bokmål s-verbs: -r becomes -s, -et -edes, other pasts take s or es.
    EXPECT_EQ(Inflect(25, 0, "snakkes"), Six("snakkes"));
    EXPECT_EQ(Inflect(25, 2, "snakkes"), Six("snakkedes;snakkas"));
    EXPECT_EQ(Inflect(25, 2, "leses"), Six("lestes"));
    // Danish s-verbs take the s only in the infinitive, the future and the conditional.
    EXPECT_EQ(Inflect(26, 20, "kastes"), "kastes/");
    EXPECT_EQ(Inflect(26, 0, "kastes"), Six("kaster"));
    EXPECT_EQ(Inflect(26, 5, "kastes"), Six("vil kastes"));
}

TEST_F(NorDanInflect, OddInputIsEmpty) {
    for (uint8_t language : {25, 26})
        for (const char* v : {"", "s", "e", "xy", " seg", " sig", "ka ste", "kaste;x", "kaste/",
                              "9e", "\xff\xfe", "se!", "kaste-"})
            for (uint16_t t : {0, 2, 8, 10, 20, 22})
                EXPECT_EQ(Inflect(language, t, v).find_first_not_of('/'), std::string::npos)
                    << int(language) << " " << v << " " << t;
}

// ---------------------------------------------------------------------------------------
class NorDanModule : public ::testing::Test {
protected:
    void SetUp() override {
        Options::ResetAll();
        std::vector<VerbDb::Entry> nor = {
            {"skrike", 5, "0a{skrike>skrike}/1f{>er}/1q{er>*er}"},
            {"gløme", 5, "0a{>x}/0b{>glømme}/3q{>et}/3f{>a}/3g{>te}"},
            {"male", 6, "4b{>malt}"},
            {"mene", 5, "4a{>t}"},
            {"bruke", 5, "4x/2"},
            {"ryddes", 5, ""},
            {"vaske", 5, "E"},
            {"ha", 2, ""},
            {"se", 6, ""},
        };
        std::vector<VerbDb::Entry> dan = {
            {"male", 3, "0a{male>mal}/3f{>te}/3g{>ede}/4a{>t}"},
            {"se", 3, ""},
            {"gå", 7, ""},
        };
        file_ = std::make_unique<Fixture::File>(VerbDb::Build(
            {Fixture::Lang(25, "Bokmal", std::move(nor)), Fixture::Lang(26, "Danish", std::move(dan))}));
        ASSERT_EQ(VerbLexicon::OpenDatabase(file_->Path()), 0);
    }
    void TearDown() override {
        Options::ResetAll();
        VerbLexicon::CloseDatabase();
    }
    static TVerbRecord Prepared(uint8_t language, const std::string& verb) {
        TVerbRecord r;
        r.Language = language;
        NorDan::PrepareVerb(language, verb, r);
        return r;
    }
    std::unique_ptr<Fixture::File> file_;
};

TEST_F(NorDanModule, Preparation) {
    const TVerbRecord kaste = Prepared(25, "kaste");
    EXPECT_EQ(kaste.VerbClass, 5); // the guess
    EXPECT_EQ(kaste.Stem, "kast");
    EXPECT_EQ(kaste.Auxiliary, 1);
    EXPECT_EQ(Prepared(25, "vaske").Auxiliary, 2);
    EXPECT_EQ(Prepared(25, "bruke").Auxiliary, 3);
    // Listed with its s: found at once; listed without: found by the second lookup.
    const TVerbRecord listed = Prepared(25, "ryddes");
    EXPECT_EQ(listed.VerbClass, 5);
    EXPECT_EQ(listed.LanguageFlag, 1);
    EXPECT_EQ(listed.Stem, "rydd");
    const TVerbRecord second = Prepared(25, "malles");
    EXPECT_EQ(second.LanguageFlag, 1);
    EXPECT_EQ(second.Stem, "mall");
    const TVerbRecord seg = Prepared(25, "kaste seg");
    EXPECT_EQ(seg.Reflexive, 1);
    EXPECT_EQ(seg.Stem, "kast");
    EXPECT_EQ(Prepared(26, "more sig").Reflexive, 1);
    EXPECT_EQ(Prepared(25, "ve").VerbClass, 0); // two letters and not listed
}

TEST_F(NorDanModule, OwnCodes) {
    // Bokmål: a verb's 0a is its whole infinitive; Danish applies it.
    EXPECT_EQ(Inflect(25, 20, "gløme"), "x;glømme/");
    EXPECT_EQ(Inflect(25, 5, "gløme"), Six("vil x;vil glømme"));
    EXPECT_EQ(Inflect(26, 20, "male"), "mal/");
    // 1f adds a present on the saved stem, 1q changes every form at the end.
    EXPECT_EQ(Inflect(25, 0, "skrike"), Six("skriker;skrik*er"));
    // 3q replaces the past; 3f and 3g of the verb add to it.
    EXPECT_EQ(Inflect(25, 2, "gløme"), Six("glømet;gløma;glømte"));
    EXPECT_EQ(Inflect(26, 2, "male"), Six("malede;malte;malede"));
    // "4a" anywhere in the rules stops the default -et; a Bokmål 4a is the whole participle.
    EXPECT_EQ(Inflect(25, 22, "mene"), "t/");
    EXPECT_EQ(Inflect(26, 22, "male"), "malt/");
    EXPECT_EQ(Inflect(25, 22, "male"), "mal+t;malt/");
    EXPECT_EQ(Inflect(25, 22, "malles"), "malles/");
    // The auxiliary of an s-verb in a compound tense takes no s.
    EXPECT_EQ(TextRules::NthField(Inflect(25, 12, "ryddes"), 1), "hadde ryddes");
    // Monosyllables keep their vowel in the imperative.
    EXPECT_EQ(Inflect(25, 8, "se"), "/se/////");
    EXPECT_EQ(Inflect(26, 8, "se"), "/se/////");
    EXPECT_EQ(Inflect(26, 8, "gå"), "/gå/////");
}

} // namespace
