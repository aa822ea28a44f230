// Tense dispatch and the entry points, checked through the spy module.
#include "core/taivuta.h"
#include "core/text_rules.h"
#include "tests/unit/dispatch_spy.h"

using Spy::Kind;
using Spy::Verb;

namespace {

class Dispatch : public SpyTest {};

std::vector<Role> GeneratorRoles() {
    std::vector<Role> roles;
    for (const auto& c : Spy::CallsOf(Kind::Generator)) roles.push_back(c.Called);
    return roles;
}

// ---- Entry points ---------------------------------------------------------------------

TEST_F(Dispatch, IdsWithoutALanguageAreNeitherClassedNorInflected) {
    // A module plugged in at an id outside the language table gets no routing.
    for (int id : {0, 19, 42, 121, 200, 255}) {
        Spy::Install(id);
        Spy::Lexicon[{id, "x"}] = {"x", 4};
        Spy::Outputs[{id, Role::Present, ""}] = "a/";
        Spy::Calls.clear();
        EXPECT_EQ(Taivuta::VerbClassOf(static_cast<uint8_t>(id), "x"), 0) << id;
        EXPECT_TRUE(Spy::CallsOf(Kind::Prepare).empty()) << id;
        EXPECT_EQ(Taivuta::Inflect(static_cast<uint8_t>(id), 0, "x", 0), "") << id;
        EXPECT_EQ(Taivuta::Inflect(static_cast<uint8_t>(id), 20, "x", 1), "") << id;
    }
    Spy::Install(1);
    Spy::Lexicon[{1, "x"}] = {"x", 4};
    EXPECT_EQ(Taivuta::VerbClassOf(1, "x"), 4);
    EXPECT_EQ(CurrentLanguage, 1);
}

TEST_F(Dispatch, FootnoteComesFromTheVerbsOwnRules) {
    Spy::Install(3);
    Spy::ClassRuleTable[5] = "F3002/1a4";
    Spy::Lexicon[{3, "plain"}] = {"pl", 5, "1b2"};
    Spy::Lexicon[{3, "noted"}] = {"no", 5, "1b2/F12"};
    EXPECT_EQ(Taivuta::VerbFootnote(3, "unknown"), 0);
    EXPECT_EQ(Taivuta::VerbFootnote(3, "plain"), -1);
    EXPECT_EQ(Taivuta::VerbFootnote(3, "noted"), 12);
    EXPECT_EQ(Taivuta::VerbFootnote(3, ""), 0);
    EXPECT_TRUE(Spy::CallsOf(Kind::Prepare).size() == 3) << "an empty verb is not prepared";
}

TEST_F(Dispatch, VerbIsCutToThirtyCharactersBeforePreparation) {
    Spy::Install(1);
    const std::string longVerb(35, 'a');
    Taivuta::Inflect(1, 0, longVerb, 0);
    const auto prepared = Spy::CallsOf(Kind::Prepare);
    ASSERT_EQ(prepared.size(), 1u);
    EXPECT_EQ(prepared[0].Verb, std::string(30, 'a'));
    EXPECT_EQ(prepared[0].Rec.Stem, std::string(30, 'a'));
    EXPECT_EQ(prepared[0].Rec.Language, 1);
    // A listed verb longer than the stem capacity is looked up by its first 30 characters.
    const std::string listed(31, 'b');
    Spy::Lexicon[{1, listed}] = {"b", 3};
    Spy::Outputs[{1, Role::Present, ""}] = "a/";
    EXPECT_EQ(Taivuta::Inflect(1, 0, listed, 0), "");
    EXPECT_EQ(Taivuta::VerbClassOf(1, listed), 0);
}

TEST_F(Dispatch, PreparationSeesTheVerbEvenWhenGivenTheRecordsOwnStem) {
    Spy::Install(1);
    Spy::Lexicon[{1, "cantar"}] = {"cant", 2};
    TVerbRecord rec = Verb(1, "cantar", 0);
    EXPECT_EQ(Taivuta::PrepareVerb(rec.Stem, rec), -1);
    EXPECT_EQ(rec.VerbClass, 2);
    EXPECT_EQ(rec.Stem, "cant");
}

TEST_F(Dispatch, UnknownVerbEndsTheRequestBeforeDispatch) {
    Spy::Install(1);
    EXPECT_EQ(Taivuta::Inflect(1, 0, "nada", 1), "");
    EXPECT_TRUE(Spy::CallsOf(Kind::Generator).empty());
}

TEST_F(Dispatch, PronounFlagTurnsFormsIntoPronouns) {
    Spy::Install(31);
    Spy::Lexicon[{31, "gel"}] = {"gel", 1};
    EXPECT_EQ(Taivuta::Inflect(31, 35, "gel", 0), "t2.1/");
    EXPECT_EQ(Taivuta::Inflect(31, 35, "gel", 1), "e7/");
}

// ---- Rows ------------------------------------------------------------------------------

struct RowCase {
    int Language;
    uint16_t Tense;
    std::vector<Role> Roles; // generators called, in order
    int R, S;                // flags of the last call
};

TEST_F(Dispatch, RowsCallTheirSlotWithTheirFlags) {
    const RowCase cases[] = {
        {1, 0, {Role::Present}, 0, 0},
        {1, 1, {Role::Present}, 0, 1},
        {1, 2, {Role::Past}, 0, 0},
        {1, 3, {Role::PreteriteStemTenses}, 0, 1},
        {1, 4, {Role::PreteriteStemTenses}, 0, 0},
        {1, 5, {Role::FutureConditional}, 0, 0},
        {1, 6, {Role::PreteriteStemTenses}, 0, 1},
        {1, 7, {Role::FutureConditional}, 0, 0},
        {1, 8, {Role::Imperative}, 0, 0},
        {9, 9, {Role::Pluperfect}, 0, 0},
        {1, 20, {Role::Infinitive}, 0, 0},
        {1, 21, {Role::Gerund}, 0, 0},
        {1, 22, {Role::PastParticiple}, 0, 0},
        {3, 23, {Role::PresentParticiple}, 0, 0},
        {5, 10, {Role::Present}, 1, 0},
        {5, 11, {Role::Present}, 1, 1},
        {5, 12, {Role::Past}, 1, 0},
        {5, 13, {Role::Past}, 1, 1},
        {9, 14, {Role::Preterite}, 1, 0},
        {5, 30, {Role::Infinitive}, 1, 0},
        {5, 31, {Role::PastParticiple, Role::Gerund}, 1, 0},
        {9, 32, {Role::GerundiveSupine}, 1, 0},
        // exceptions
        {10, 4, {Role::Conditional}, 0, 1},
        {10, 9, {Role::Imperative}, 0, 1},
        {10, 14, {Role::Conditional}, 1, 1},
        {9, 19, {Role::Pluperfect}, 1, 0},
        {10, 19, {Role::InflectedInfinitive}, 0, 1},
        {83, 19, {Role::Imperative}, 1, 0},
        {9, 24, {Role::Preterite}, 0, 1},
        {10, 24, {Role::Imperative}, 1, 0},
        {9, 25, {Role::Pluperfect}, 0, 1},
        {9, 26, {Role::Preterite}, 1, 1},
        {9, 27, {Role::Pluperfect}, 1, 1},
        {9, 28, {Role::Imperative}, 1, 0},
        {2, 28, {Role::PastParticiple, Role::InflectedInfinitive}, 1, 0},
        {83, 32, {Role::PastParticiple}, 1, 0},
        {96, 32, {Role::PastParticiple}, 1, 0},
        {9, 33, {Role::Infinitive}, 0, 0},
        {9, 244, {Role::Infinitive}, 0, 0},
        {83, 33, {Role::PresentParticiple}, 1, 0},
        // rows that give nothing
        {1, 19, {}, 0, 0},
        {1, 24, {}, 0, 0},
        {10, 129, {}, 0, 0},
        {9, 29, {}, 0, 0},
        {83, 34, {}, 0, 0},
        {83, 244, {}, 0, 0},
        {22, 4, {}, 0, 0},
        {1, 33, {}, 0, 0},
    };
    for (const RowCase& c : cases) {
        Spy::Reset();
        Spy::Install(c.Language);
        Spy::Outputs[{c.Language, Role::PastParticiple, ""}] = "p/";
        Taivuta::DispatchTense(Verb(c.Language), c.Tense);
        const auto calls = Spy::CallsOf(Kind::Generator);
        EXPECT_EQ(GeneratorRoles(), c.Roles) << "language " << c.Language << " tense " << c.Tense;
        if (!calls.empty() && !c.Roles.empty()) {
            EXPECT_EQ(calls.back().Rec.Compound, c.R) << c.Language << "/" << c.Tense;
            EXPECT_EQ(calls.back().Rec.SecondSeries, c.S) << c.Language << "/" << c.Tense;
        }
        EXPECT_TRUE(Spy::CallsOf(Kind::Engine).empty()) << c.Language << "/" << c.Tense;
    }
}

TEST_F(Dispatch, LatinDictionaryFormGetsTheRecordAsPrepared) {
    Spy::Install(9);
    Spy::Outputs[{9, Role::DictionaryForm, ""}] = "amo, amare/";
    TVerbRecord rec = Verb(9);
    rec.Compound = 1; // whatever the record carries reaches the generator unchanged
    EXPECT_EQ(Taivuta::DispatchTense(rec, 20), "amo, amare/");
    ASSERT_EQ(GeneratorRoles(), std::vector<Role>{Role::DictionaryForm});
    EXPECT_EQ(Spy::Calls[0].Rec.Compound, 1);
}

TEST_F(Dispatch, TenseEighteenRunsThePluperfectThenTheInflectedInfinitive) {
    for (int id : {1, 2, 29}) Spy::Install(id);
    Spy::Outputs[{2, Role::InflectedInfinitive, ""}] = "cantar/cantares/cantar/cantarmos/cantardes/cantarem/";
    Spy::Outputs[{29, Role::Pluperfect, ""}] = "a/b/c/d/e/f/g/";
    // Spanish: no pluperfect generator, and its inflected infinitive slot empties the result.
    EXPECT_EQ(Taivuta::DispatchTense(Verb(1), 18), "");
    // Portuguese: the simple personal infinitive replaces the compound pluperfect.
    EXPECT_EQ(Taivuta::DispatchTense(Verb(2), 18),
              "cantar/cantares/cantar/cantarmos/cantardes/cantarem/");
    // Welsh leaves the pluperfect in place.
    EXPECT_EQ(Taivuta::DispatchTense(Verb(29), 18), "a/b/c/d/e/f/g/");
    const auto calls = Spy::CallsOf(Kind::Generator);
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.back().Called, Role::Pluperfect);
    EXPECT_EQ(calls.back().Rec.Compound, 1);
}

TEST_F(Dispatch, TensesFrom245UpGiveNothingForAnyLanguage) {
    Spy::InstallEverywhere();
    for (int id = 0; id <= 255; ++id) {
        Spy::Lexicon[{id, "v"}] = {"v", 1};
        for (uint16_t tense : {uint16_t(245), uint16_t(300), uint16_t(65535)}) {
            EXPECT_EQ(Taivuta::DispatchTense(Verb(id), tense), "") << id << "/" << tense;
            EXPECT_EQ(Taivuta::Inflect(static_cast<uint8_t>(id), tense, "v", 1), "");
        }
    }
    EXPECT_TRUE(Spy::CallsOf(Kind::Generator).empty());
    EXPECT_TRUE(Spy::CallsOf(Kind::Engine).empty());
    EXPECT_TRUE(Spy::CallsOf(Kind::Turkish).empty());
}

TEST_F(Dispatch, TenseIdIsTakenAsSixteenBits) {
    Spy::Install(1);
    Spy::Lexicon[{1, "v"}] = {"v", 1};
    Spy::Outputs[{1, Role::FutureConditional, ""}] = "a/b/c/d/e/f/";
    const uint16_t fromLarge = static_cast<uint16_t>(65536 + 5);
    const uint16_t fromNegative = static_cast<uint16_t>(-65531);
    EXPECT_EQ(Taivuta::Inflect(1, fromLarge, "v", 0), "a/b/c/d/e/f/");
    EXPECT_EQ(Taivuta::Inflect(1, fromNegative, "v", 0), "a/b/c/d/e/f/");
    EXPECT_EQ(Taivuta::Inflect(1, static_cast<uint16_t>(-1), "v", 0), "");
}

// ---- Option overrides --------------------------------------------------------------------

TEST_F(Dispatch, SpanishSubjunctiveRowsOverrideTheFormsOptionForTheCallOnly) {
    Spy::Install(1);
    struct Case { uint16_t Tense; uint8_t During; int R; };
    for (const Case c : {Case{25, 0, 0}, Case{26, 3, 0}, Case{27, 0, 1}, Case{28, 3, 1}}) {
        Spy::Calls.clear();
        EngineOptions.EspPastSubjunctiveForms = 7;
        Taivuta::DispatchTense(Verb(1), c.Tense);
        const auto calls = Spy::CallsOf(Kind::Generator);
        ASSERT_FALSE(calls.empty()) << c.Tense;
        const auto& aux = calls.back();
        EXPECT_EQ(aux.Called, Role::PreteriteStemTenses) << c.Tense;
        EXPECT_EQ(aux.Options.EspPastSubjunctiveForms, c.During) << c.Tense;
        EXPECT_EQ(aux.Rec.SecondSeries, 1);
        EXPECT_EQ(aux.Rec.Variant, 0);
        EXPECT_EQ(EngineOptions.EspPastSubjunctiveForms, 7) << c.Tense;

        Spy::ThrowOn = Role::PreteriteStemTenses;
        ++PreparationEpoch; // the generator changed under the prepared auxiliary
        EXPECT_THROW(Taivuta::DispatchTense(Verb(1), c.Tense), std::runtime_error);
        EXPECT_EQ(EngineOptions.EspPastSubjunctiveForms, 7) << "restored after a throw";
        Spy::ThrowOn.reset();
    }
}

class FinnishInfinitives : public Dispatch {
protected:
    void SetUp() override {
        Dispatch::SetUp();
        Spy::Install(10);
        // The inflected infinitive shows the options and the series it was built with.
        Spy::Produce = [](Role role, const TVerbRecord& rec) -> std::string {
            if (role != Role::InflectedInfinitive) return "";
            const std::string s = std::to_string(rec.SecondSeries);
            return "first/2:" + std::to_string(EngineOptions.OptLSuo_2inf) + "s" + s + "/3:" +
                   std::to_string(EngineOptions.OptLSuo_3inf) + "s" + s + "/4:" +
                   std::to_string(EngineOptions.OptLSuo_4inf) + "/5th/";
        };
        EngineOptions.OptLSuo_2inf = 1;
        EngineOptions.OptLSuo_3inf = 1;
        EngineOptions.OptLSuo_4inf = 1;
    }
};

TEST_F(FinnishInfinitives, RowsPickTheirItemsUnderTemporaryOptions) {
    EXPECT_EQ(Taivuta::DispatchTense(Verb(10), 26), "2:2s0/2:7s0/2:2s1/");
    EXPECT_EQ(Taivuta::DispatchTense(Verb(10), 27), "3:2s0/3:3s0/3:4s0/3:5s0/3:6s0/3:7s0/3:7s1/");
    EXPECT_EQ(Taivuta::DispatchTense(Verb(10), 28), "4:1/4:8/");
    EXPECT_EQ(Taivuta::DispatchTense(Verb(10), 29), "5th/");
    EXPECT_EQ(EngineOptions.OptLSuo_2inf, 1);
    EXPECT_EQ(EngineOptions.OptLSuo_3inf, 1);
    EXPECT_EQ(EngineOptions.OptLSuo_4inf, 1);
}

TEST_F(FinnishInfinitives, OptionsAreRestoredWhenTheGeneratorThrows) {
    Spy::ThrowOn = Role::InflectedInfinitive;
    for (uint16_t tense : {26, 27, 28}) {
        EXPECT_THROW(Taivuta::DispatchTense(Verb(10), tense), std::runtime_error);
    }
    EXPECT_EQ(EngineOptions.OptLSuo_2inf, 1);
    EXPECT_EQ(EngineOptions.OptLSuo_3inf, 1);
    EXPECT_EQ(EngineOptions.OptLSuo_4inf, 1);
}

TEST_F(Dispatch, FinnishParticiplesGiveThreeVariantsOfEachSeries) {
    Spy::Install(10);
    Spy::Produce = [](Role, const TVerbRecord& rec) {
        return "p" + std::to_string(rec.SecondSeries) + "." + std::to_string(Spy::Calls.back().Variant) + "/";
    };
    EXPECT_EQ(Taivuta::DispatchTense(Verb(10), 22), "p0.1/p0.2/p0.3/p1.1/p1.2/p1.3/");
    for (const auto& c : Spy::CallsOf(Kind::Participles)) EXPECT_EQ(c.Rec.Compound, 0);
}

TEST_F(Dispatch, SetoRowsTakeOneItemOfTheNominalForms) {
    Spy::Install(11);
    Spy::Outputs[{11, Role::NominalForms, ""}] = "one/two/three/four/";
    EXPECT_EQ(Taivuta::DispatchTense(Verb(11), 27), "two/");
    EXPECT_EQ(Taivuta::DispatchTense(Verb(11), 28), "three/");
    EXPECT_EQ(Taivuta::DispatchTense(Verb(11), 29), "four/");
}

// ---- Tense engines -----------------------------------------------------------------------

struct EngineCase {
    int Language;
    uint16_t Tense;
    bool Called;
    int32_t Index;
    int R;
};

TEST_F(Dispatch, EnginesGetTheirIndexAndNeverANegativeOne) {
    const EngineCase cases[] = {
        {47, 41, true, 1, 0},    {47, 100, true, 60, 0},  {47, 140, true, 0, 1},
        {47, 141, true, 1, 1},   {49, 244, true, 104, 1}, {50, 40, true, 0, 0},
        {47, 33, false, 0, 0},   {47, 39, false, 0, 0},   {50, 101, false, 0, 0},
        {49, 139, false, 0, 0},  {56, 33, false, 0, 0},   {56, 40, true, 0, 0},
        {71, 39, false, 0, 0},   {71, 244, true, 204, 0}, {76, 99, false, 0, 0},
        {76, 100, true, 0, 0},   {97, 33, false, 0, 0},   {97, 150, true, 50, 0},
        {103, 200, true, 100, 0}, {110, 99, false, 0, 0}, {110, 100, true, 0, 0},
        {120, 100, true, 0, 0},  {120, 110, true, 10, 0},
    };
    for (const EngineCase& c : cases) {
        Spy::Reset();
        Spy::Install(c.Language);
        const std::string forms = Taivuta::DispatchTense(Verb(c.Language), c.Tense);
        const auto calls = Spy::CallsOf(Kind::Engine);
        ASSERT_EQ(calls.size(), c.Called ? 1u : 0u) << c.Language << "/" << c.Tense;
        if (c.Called) {
            EXPECT_EQ(calls[0].Index, c.Index) << c.Language << "/" << c.Tense;
            EXPECT_EQ(calls[0].Rec.Compound, c.R) << c.Language << "/" << c.Tense;
            EXPECT_EQ(forms, "engine" + std::to_string(c.Index) + "/");
        } else {
            EXPECT_EQ(forms, "") << c.Language << "/" << c.Tense;
        }
        EXPECT_TRUE(Spy::CallsOf(Kind::Generator).empty());
    }
}

TEST_F(Dispatch, HittiteAndMongolianEngineResultsPassTheDefectiveMask) {
    for (int id : {110, 120}) {
        Spy::Install(id);
        Spy::Outputs[{id, Role::Count, ""}] = "a/b/c/d/e/f/";
        EXPECT_EQ(Taivuta::DispatchTense(Verb(id, "v", 1, "y05"), 105), "_a/_b/_c/_d/_e/_f/");
        EXPECT_EQ(Taivuta::DispatchTense(Verb(id, "v", 1, "y05"), 106), "a/b/c/d/e/f/");
        EXPECT_EQ(Taivuta::DispatchTense(Verb(id, "v", 1, "y00"), 100), "_a/_b/_c/_d/_e/_f/");
    }
    // The Albanian engine's result is not masked.
    Spy::Install(103);
    Spy::Outputs[{103, Role::Count, ""}] = "a/b/";
    EXPECT_EQ(Taivuta::DispatchTense(Verb(103, "v", 1, "y05"), 105), "a/b/");
}

TEST_F(Dispatch, TurkishTensesGoToItsEngineByGroupAndMember) {
    Spy::Install(31);
    struct Case { uint16_t Tense; int Group, Member; };
    for (const Case c : {Case{31, 1, 1}, Case{34, 1, 4}, Case{35, 2, 1}, Case{244, 54, 2}}) {
        Spy::Calls.clear();
        EXPECT_EQ(Taivuta::DispatchTense(Verb(31), c.Tense),
                  "t" + std::to_string(c.Group) + "." + std::to_string(c.Member) + "/");
        const auto calls = Spy::CallsOf(Kind::Turkish);
        ASSERT_EQ(calls.size(), 1u) << c.Tense;
        EXPECT_EQ(calls[0].Group, c.Group);
        EXPECT_EQ(calls[0].Member, c.Member);
        EXPECT_EQ(calls[0].Tense, c.Tense);
    }
    Spy::Calls.clear();
    Taivuta::DispatchTense(Verb(31), 30); // not the engine's: the infinitive row, with r1
    EXPECT_TRUE(Spy::CallsOf(Kind::Turkish).empty());
    EXPECT_EQ(GeneratorRoles(), std::vector<Role>{Role::Infinitive});
}

// ---- Romanian rows -----------------------------------------------------------------------

TEST_F(Dispatch, RomanianRowsBuildSixPersonsFromOneSlot) {
    Spy::Install(5);
    Spy::Outputs[{5, Role::Present, ""}] = "*cint/+cinti/cinte/cintam/cintaTi/cinte/";
    Spy::Outputs[{5, Role::PastParticiple, ""}] = "cintat/";
    Spy::Outputs[{5, Role::Infinitive, ""}] = "a cinta/";
    EXPECT_EQ(Taivuta::DispatchTense(Verb(5), 25),
              "o så cint/o så cinti/o så cinte/o så cintam/o så cintaTi/o så cinte/");
    EXPECT_EQ(Spy::CallsOf(Kind::Generator).back().Rec.SecondSeries, 1);
    EXPECT_EQ(Taivuta::DispatchTense(Verb(5), 26),
              "am så fi cintat/ai så fi cintat/are så fi cintat/avem så fi cintat/"
              "aveTi så fi cintat/au så fi cintat/");
    EXPECT_EQ(Taivuta::DispatchTense(Verb(5), 27),
              "oi cinta/îi cinta/a cinta/om cinta/îTi cinta/or cinta/");
    EXPECT_EQ(WorkText, "oi cinta/îi cinta/a cinta/om cinta/îTi cinta/or cinta/");

    TVerbRecord reflexive = Verb(5);
    reflexive.Reflexive = 1;
    Spy::Outputs[{5, Role::Infinitive, ""}] = "a se spåla/";
    EXPECT_EQ(Taivuta::DispatchTense(reflexive, 27),
              "m-oi spåla/te-i spåla/s-a spåla/ne-om spåla/v-åTi spåla/s-or spåla/");
    // Items shorter than the cut leave nothing, without reading past them.
    Spy::Outputs[{5, Role::Infinitive, ""}] = "ab/";
    ++PreparationEpoch; // the output changed under the verb in hand
    EXPECT_EQ(Taivuta::DispatchTense(reflexive, 27), "m-oi /te-i /s-a /ne-om /v-åTi /s-or /");
    Spy::Outputs[{5, Role::Infinitive, ""}] = "";
    ++PreparationEpoch; // the output changed under the verb in hand
    EXPECT_EQ(Taivuta::DispatchTense(Verb(5), 27), "oi /îi /a /om /îTi /or /");
}

} // namespace
