// German compounds that the lexicon lacks conjugate as their listed base verb: a fixture
// lexicon of base verbs only.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/lexicon.h"
#include "core/options.h"
#include "core/taivuta.h"
#include "core/text_rules.h"
#include "tests/unit/lexicon_fixture.h"

namespace {

class GermanCompounds : public ::testing::Test {
protected:
    void SetUp() override {
        Options::ResetAll();
        file_ = std::make_unique<Fixture::File>(VerbDb::Build(
            {Fixture::Lang(22, "German",
                           {{"anlassen", 31, ""}, {"bekommen", 63, ""}, {"bereiten", 105, "0d{>be}"},
                            {"bringen", 5, ""}, {"gehen", 10, "N/E"}, {"haben", 1, ""},
                            {"hängen", 58, "3f{>te/test/te/ten/tet/ten/}/3d{*ing>ängt}/4b{>gehängt}"},
                            {"kalkulieren", 108, ""}, {"kommen", 63, "E"}, {"lassen", 31, ""},
                            {"machen", 4, ""}, {"nehmen", 36, ""}, {"schreiben", 17, ""},
                            {"sein", 2, ""}, {"sprechen", 34, ""}, {"steigen", 17, "E"},
                            {"treten", 43, "E"}, {"werden", 3, ""}, {"werfen", 33, ""},
                            {"ziehen", 23, ""}})},
            0));
        ASSERT_EQ(VerbLexicon::OpenDatabase(file_->Path()), 0);
    }
    void TearDown() override {
        VerbLexicon::CloseDatabase();
        Options::ResetAll();
    }
    static std::string Forms(const std::string& verb, int tense) {
        return TextRules::StripFormMarks(Taivuta::Inflect(22, static_cast<uint16_t>(tense), verb, 0));
    }

private:
    std::unique_ptr<Fixture::File> file_;
};

// A strong compound the lexicon lacks is right in every tense.
TEST_F(GermanCompounds, EveryTenseOfAnUnlistedStrongCompound) {
    const struct {
        int Tense;
        const char* Forms;
    } cases[] = {
        {0, "werfe weg/wirfst weg/wirft weg/werfen weg/werft weg/werfen weg/"},
        {1, "werfe weg/werfest weg/werfe weg/werfen weg/werfet weg/werfen weg/"},
        {2, "warf weg/warfst weg/warf weg/warfen weg/warft weg/warfen weg/"},
        {3, "würfe weg/würfest weg/würfe weg/würfen weg/würfet weg/würfen weg/"},
        {5, "werde wegwerfen/wirst wegwerfen/wird wegwerfen/werden wegwerfen/werdet wegwerfen/werden wegwerfen/"},
        {7, "würde wegwerfen/würdest wegwerfen/würde wegwerfen/würden wegwerfen/würdet wegwerfen/würden wegwerfen/"},
        {8, "/wirf weg///werft weg//"},
        {10, "habe weggeworfen/hast weggeworfen/hat weggeworfen/haben weggeworfen/habt weggeworfen/haben weggeworfen/"},
        {12, "hatte weggeworfen/hattest weggeworfen/hatte weggeworfen/hatten weggeworfen/hattet weggeworfen/hatten weggeworfen/"},
        {13, "hätte weggeworfen/hättest weggeworfen/hätte weggeworfen/hätten weggeworfen/hättet weggeworfen/hätten weggeworfen/"},
        {15, "werde weggeworfen haben/wirst weggeworfen haben/wird weggeworfen haben/werden weggeworfen haben/werdet weggeworfen haben/werden weggeworfen haben/"},
        {20, "wegwerfen/"},
        {21, "wegwerfend/"},
        {22, "weggeworfen/"},
        {30, "weggeworfen haben/"},
    };
    for (const auto& c : cases) EXPECT_EQ(Forms("wegwerfen", c.Tense), c.Forms) << c.Tense;
}

TEST_F(GermanCompounds, PrefixesArePeeledOneByOne) {
    const struct {
        const char* Verb;
        int Tense, Person;
        const char* Form;
    } cases[] = {
        {"abtreten", 2, 1, "trat ab"},
        {"aussprechen", 22, 1, "ausgesprochen"},
        {"hinausgehen", 22, 1, "hinausgegangen"},
        {"hinausgehen", 10, 1, "bin hinausgegangen"},
        {"zunehmen", 0, 3, "nimmt zu"},
        {"herausnehmen", 2, 3, "nahm heraus"},
        {"zurückschreiben", 22, 1, "zurückgeschrieben"},
        {"zurückschreiben", 3, 1, "schriebe zurück"},
        {"beibringen", 22, 1, "beigebracht"},
        {"vorbereiten", 22, 1, "vorbereitet"},          // the base keeps its own prefix
        {"zurückbekommen", 22, 1, "zurückbekommen"},
        {"zurückbekommen", 2, 1, "bekam zurück"},
        {"wiederaufnehmen", 0, 1, "nehme wieder auf"},  // two separable prefixes, two words
        {"wiederaufnehmen", 22, 1, "wiederaufgenommen"},
        {"wiederaufnehmen", 8, 2, "nimm wieder auf"},
        {"verkalkulieren", 22, 1, "verkalkuliert"},
        {"verkalkulieren", 0, 3, "verkalkuliert"},
        {"abhängen", 2, 1, "hing ab;hängte ab"},
        {"abhängen", 22, 1, "abgehangen"},              // not the base's whole "gehängt"
        {"sich anziehen", 0, 1, "ziehe mich an"},
        {"sich anziehen", 10, 3, "hat sich angezogen"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TextRules::NthField(Forms(c.Verb, c.Tense), c.Person), c.Form)
            << c.Verb << " " << c.Tense << " " << c.Person;
}

// The compound takes its base's auxiliary, but an inseparable prefix that makes the verb
// transitive gives "haben".
TEST_F(GermanCompounds, Auxiliary) {
    const struct {
        const char* Verb;
        const char* Perfect;
    } cases[] = {
        {"aufsteigen", "bin aufgestiegen"}, {"besteigen", "habe bestiegen"},
        {"übersteigen", "habe überstiegen"}, {"begehen", "habe begangen"},
        {"vergehen", "bin vergangen"},      {"ankommen", "bin angekommen"},
        {"mitmachen", "habe mitgemacht"},   {"zurücktreten", "bin zurückgetreten"},
    };
    for (const auto& c : cases) EXPECT_EQ(TextRules::NthField(Forms(c.Verb, 10), 1), c.Perfect) << c.Verb;
}

// What is no compound of a listed verb keeps the lookup's guess.
TEST_F(GermanCompounds, NoCompound) {
    const struct {
        const char* Verb;
        int Tense, Person;
        const char* Form;
    } cases[] = {
        {"veranlassen", 2, 1, "veranlasste"}, // an inseparable prefix before a prefixed verb
        {"abonnieren", 0, 1, "abonniere"},    // -ieren split only before a listed verb
        {"analysieren", 22, 1, "analysiert"},
        {"stechen", 2, 1, "stechte"},         // unlisted and no compound: the weak guess
        {"beten", 22, 1, "gebetet"},          // no prefix before "ten"
    };
    for (const auto& c : cases)
        EXPECT_EQ(TextRules::NthField(Forms(c.Verb, c.Tense), c.Person), c.Form)
            << c.Verb << " " << c.Tense << " " << c.Person;
}

} // namespace
