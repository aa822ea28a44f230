// The creole particle engine beside its golden tables (tests/unit/languages/<code>/): the
// codes that no bundled verb carries (own infinitives, the stem code of the preparation, the
// past codes of pcc), Saint Lucian's class 2, and every lexicon verb in every tense of its tree.
#include <gtest/gtest.h>

#include <string>

#include "core/languages.h"
#include "core/lexicon.h"
#include "core/options.h"
#include "core/taivuta.h"
#include "core/tense_names.h"
#include "languages/other/cab.h"
#include "languages/other/creole.h"
#include "tests/unit/bundled_lexicon.h"
#include "tests/unit/lexicon_fixture.h"

namespace {

class CreoleFixture : public ::testing::Test {
protected:
    void SetUp() override { Options::ResetAll(); }
    void TearDown() override {
        Options::ResetAll();
        VerbLexicon::CloseDatabase();
    }
};

// The verb's own codes: "0a" and "0b" in the infinitive, "0x" in the preparation of the
// members that read it (Saint Lucian yes, Haitian no); class 2 of Saint Lucian.
TEST_F(CreoleFixture, OwnRulesAndSaintLucianClasses) {
    Fixture::File file(VerbDb::Build({
        Fixture::Lang(33, "Haitian Creole",
                      {{"chante", 1, "0a{e>ez}/0b{>chant}"}, {"vwè", 1, "0x{vw>w}"}}),
        Fixture::Lang(34, "Saint Lucian Creole",
                      {{"vwè", 1, "0x{vw>w}"}, {"ni", 2, ""}, {"sav", 3, ""}}),
    }));
    ASSERT_EQ(VerbLexicon::OpenDatabase(file.Path()), 0);
    struct {
        int Language;
        const char* Verb;
        int Tense;
        const char* Expected;
    } const cases[] = {
        {33, "chante", 20, "chantez;chant/"},
        {33, "vwè", 4, "vwè/vwè/vwè/vwè//vwè/"},
        {34, "vwè", 2, "té wè/té wè/té wè/té wè/té wè/té wè/"},
        {34, "vwè", 20, "wè/"},
        {34, "ni", 0, "ni*/ni*/ni*/ni*/ni*/ni*/"},
        {34, "ni", 2, "nité*/nité*/nité*/nité*/nité*/nité*/"},
        {34, "sav", 2, "té sav/té sav/té sav/té sav/té sav/té sav/"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Taivuta::Inflect(static_cast<uint8_t>(c.Language),
                                   static_cast<uint16_t>(c.Tense), c.Verb, 0),
                  c.Expected)
            << c.Language << " " << c.Verb << " " << c.Tense;
}

// Class codes no class table holds, through a table of the test's own: a class "0a" wins
// over the verb's own; pcc's "2a" replaces V in the past and a positive "2p" drops "ti ".
TEST_F(CreoleFixture, CodesOfAnInjectedClassTable) {
    const TLanguageModule savedHai = Languages::MutableModule(33);
    const TLanguageModule savedPcc = Languages::MutableModule(39);
    Languages::MutableModule(33).ClassRules = [](int16_t c) -> std::string_view {
        return c == 2 ? "0a{e>er}" : "";
    };
    Languages::MutableModule(39).ClassRules = [](int16_t c) -> std::string_view {
        constexpr std::string_view kRules[] = {"", "2a{a>e}", "2p1", "2p0", "2p", "2a{a>e}/2p3"};
        return c >= 0 && c < 6 ? kRules[c] : "";
    };
    TVerbRecord rec;
    rec.Language = 33;
    rec.Stem = "chante";
    rec.VerbClass = 2;
    rec.VerbRules = "0a{e>ez}/0b{>chant}";
    std::string forms;
    Taiv_hai::Infinitive(rec, forms);
    EXPECT_EQ(forms, "chanter;chant/");
    const char* const past[] = {"", "ti fale", "fala", "ti fala", "ti fala", "fale"};
    for (int c = 1; c <= 5; ++c) {
        TVerbRecord r;
        r.Language = 39;
        r.Stem = "fala";
        r.VerbClass = static_cast<int16_t>(c);
        Taiv_pcc::Past(r, forms);
        EXPECT_EQ(forms.substr(0, forms.find('/')), past[c]) << c;
    }
    Languages::MutableModule(33) = savedHai;
    Languages::MutableModule(39) = savedPcc;
}

// Cape Verdean: the verb's own stems ("0A", "0B", also under "du", "ba" and "da"), its own
// infinitive codes and stem code, and the person labels every verb shows as its pronouns.
TEST_F(CreoleFixture, CapeVerdeanOwnStems) {
    Fixture::File file(VerbDb::Build({Fixture::Lang(32, "Cape Verdean Creole", {
        {"dexa", 1, "0A{>i}/0B{>o}/0b{>dexe}"},
        {"txuba", 1, "0a{>r}/0x{tx>x}"},
        {"lixu", 7, ""},
    })}));
    ASSERT_EQ(VerbLexicon::OpenDatabase(file.Path()), 0);
    struct {
        const char* Verb;
        int Tense;
        const char* Expected;
    } const cases[] = {
        {"dexa", 0, "dexi"},   {"dexa", 1, "dexodu"},        {"dexa", 2, "dexoba"},
        {"dexa", 3, "dexoda"}, {"dexa", 20, "dexi;dexe/"},   {"txuba", 20, "xubr/"},
        {"txuba", 0, "xuba"},  {"txuba sig", 2, "xubába"},
        // A class without a stem type: both stems are the bare stem.
        {"lixu", 0, "lix"},        {"lixu", 3, "lixda"},
    };
    for (const auto& c : cases) {
        const std::string forms = Taivuta::Inflect(32, static_cast<uint16_t>(c.Tense), c.Verb, 0);
        EXPECT_EQ(c.Tense == 20 ? forms : forms.substr(0, forms.find('/')), c.Expected)
            << c.Verb << " " << c.Tense;
    }
    EXPECT_EQ(Taivuta::Inflect(32, 0, "dexa", 1), "Sg.1/Sg.2/Sg.3/Pl.1/Pl.2/Pl.3/");
    EXPECT_EQ(Taivuta::Inflect(32, 0, "dexa sig", 1), "Sg.1/Sg.2/Sg.3/Pl.1/Pl.2/Pl.3/");
}

class Creoles : public BundledLexiconTest {};

// Whether the tense tree of a language offers an id: "(5)", "(5|6)", "(0|5)" ...
bool TreeOffers(int language, int tense) {
    const std::string tree(TTenseNames::TreeOfLanguage(language));
    const std::string id = std::to_string(tense);
    for (const char* before : {"(", "|"})
        for (const char* after : {")", "|"})
            if (tree.find(before + id + after) != std::string::npos) return true;
    return false;
}

// Every lexicon verb of every member has a class and gives a form in every tense of its tree.
TEST_F(Creoles, EveryLexiconVerbFillsEveryTenseOfTheTree) {
    for (int language : {32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 86}) {
        const int count = VerbLexicon::VerbCount(language);
        ASSERT_GT(count, 0) << language;
        for (int i = 1; i <= count; ++i) {
            const std::string verb = VerbLexicon::VerbAt(language, i);
            EXPECT_GT(Taivuta::VerbClassOf(static_cast<uint8_t>(language), verb), 0) << verb;
            for (int tense = 0; tense < 40; ++tense) {
                if (!TreeOffers(language, tense)) continue;
                const std::string forms = Taivuta::Inflect(static_cast<uint8_t>(language),
                                                           static_cast<uint16_t>(tense), verb, 0);
                EXPECT_NE(forms.find_first_not_of('/'), std::string::npos)
                    << language << " " << verb << " " << tense;
            }
        }
    }
}

} // namespace
