// The tense slots: routing marks, Variant settings, tense codes and post-processing.
#include "core/taivuta.h"
#include "core/taivuta_routing.h"
#include "core/text_rules.h"
#include "tests/unit/dispatch_spy.h"

using Spy::Kind;
using Spy::Verb;
using Taivuta::Slot;

namespace {

class Slots : public SpyTest {};

using SlotFn = std::string (*)(const TVerbRecord&);

std::string InflectedInfinitiveOver(const TVerbRecord& rec) {
    std::string result = "kept/";
    Taivuta::InflectedInfinitive(rec, result);
    return result;
}

constexpr SlotFn kSlotFns[Taivuta::SlotCount] = {
    &Taivuta::Present,    &Taivuta::Past,       &Taivuta::Preterite,
    &Taivuta::Future,     &Taivuta::Conditional, &Taivuta::Pluperfect,
    &Taivuta::Imperative, &Taivuta::Infinitive, &Taivuta::Gerund,
    [](const TVerbRecord& r) { return Taivuta::PastParticiple(r, 0); },
    &Taivuta::PresentParticiple, &InflectedInfinitiveOver,
};

std::string RunSlot(Slot slot, TVerbRecord rec, int r, int s) {
    rec.Compound = static_cast<uint8_t>(r);
    rec.SecondSeries = static_cast<uint8_t>(s);
    return kSlotFns[static_cast<std::size_t>(slot)](rec);
}

std::optional<Role> LastGenerator() {
    const auto calls = Spy::CallsOf(Kind::Generator);
    if (calls.empty()) return std::nullopt;
    return calls.back().Called;
}

constexpr Role kNone = Role::Count;

struct MarkCase {
    const char* Mark;
    int Language;
    Slot Where;
    Role Expected[4]; // r0 s0, r0 s1, r1 s0, r1 s1; kNone: no generator called
};

TEST_F(Slots, EmptyMarksDecideWhetherTheGeneratorIsCalled) {
    const MarkCase cases[] = {
        {"plain", 9, Slot::Preterite, {Role::Preterite, Role::Preterite, Role::Preterite, Role::Preterite}},
        {"r-", 29, Slot::Present, {Role::Present, Role::Present, kNone, kNone}},
        {"s-", 35, Slot::Present, {Role::Present, kNone, Role::Present, kNone}},
        {"rs-", 33, Slot::Present, {Role::Present, Role::Present, Role::Present, kNone}},
        {"r-s-", 30, Slot::Imperative, {Role::Imperative, kNone, kNone, kNone}},
        {"r+", 36, Slot::Present, {kNone, kNone, Role::Present, Role::Present}},
        {"s-r0", 2, Slot::Preterite,
         {Role::PreteriteStemTenses, kNone, Role::Present, Role::Present}},
        {"A / s: B", 91, Slot::Present, {Role::Active, Role::Passive, Role::Active, Role::Passive}},
        {"none", 22, Slot::Preterite, {kNone, kNone, kNone, kNone}},
        {"r-", 70, Slot::Conditional, {Role::FutureConditional, Role::FutureConditional, kNone, kNone}},
    };
    for (const MarkCase& c : cases) {
        for (int combo = 0; combo < 4; ++combo) {
            Spy::Reset();
            Spy::Install(c.Language);
            RunSlot(c.Where, Verb(c.Language), combo / 2, combo % 2);
            const std::optional<Role> called = LastGenerator();
            if (c.Expected[combo] == kNone)
                EXPECT_FALSE(called.has_value()) << c.Mark << " r" << combo / 2 << " s" << combo % 2;
            else
                EXPECT_EQ(called, c.Expected[combo]) << c.Mark << " r" << combo / 2 << " s" << combo % 2;
        }
    }
}

TEST_F(Slots, PapiamentuPresentServesOnlyItsContinuous) {
    Spy::Install(36);
    Spy::Outputs[{36, Role::Present, ""}] = "ta kanta/";
    EXPECT_EQ(RunSlot(Slot::Present, Verb(36), 0, 0), "");
    EXPECT_EQ(RunSlot(Slot::Present, Verb(36), 1, 0), "ta kanta/");
}

TEST_F(Slots, IdsWithoutARowGiveNothingAndKeepTheInflectedInfinitive) {
    for (int id : {0, 19, 42, 121, 180, 255}) {
        Spy::Install(id);
        for (auto [role, list] : {std::pair{Role::Present, "a/"}, std::pair{Role::Infinitive, "b/"}})
            Spy::Outputs[{id, role, ""}] = list;
        for (std::size_t s = 0; s + 1 < Taivuta::SlotCount; ++s)
            for (int combo = 0; combo < 4; ++combo)
                EXPECT_EQ(RunSlot(static_cast<Slot>(s), Verb(id), combo / 2, combo % 2), "")
                    << id << " slot " << s;
        EXPECT_EQ(RunSlot(Slot::InflectedInfinitive, Verb(id), 0, 0), "kept/");
    }
    EXPECT_TRUE(Spy::CallsOf(Kind::Generator).empty());
}

TEST_F(Slots, InflectedInfinitiveReplacesKeepsOrEmptiesTheCallersText) {
    for (int id : {1, 2, 29, 77}) Spy::Install(id);
    Spy::Outputs[{2, Role::InflectedInfinitive, ""}] = "ser/seres/";
    EXPECT_EQ(RunSlot(Slot::InflectedInfinitive, Verb(29), 0, 0), "kept/");
    EXPECT_EQ(RunSlot(Slot::InflectedInfinitive, Verb(77), 0, 0), "kept/");
    EXPECT_EQ(RunSlot(Slot::InflectedInfinitive, Verb(1), 0, 0), "");
    EXPECT_EQ(RunSlot(Slot::InflectedInfinitive, Verb(2), 0, 0), "ser/seres/");
    EXPECT_EQ(RunSlot(Slot::InflectedInfinitive, Verb(2), 0, 1), "") << "s- for Portuguese";
}

struct VariantCase {
    int Language;
    Slot Where;
    int R, S;
    Role Called;
    int Variant;      // as the generator saw it; the record came with 5
    int SecondSeries;
};

TEST_F(Slots, SlotsSetTheVariantTheirGeneratorsRead) {
    const VariantCase cases[] = {
        {1, Slot::Future, 0, 0, Role::FutureConditional, 1, 0},
        {1, Slot::Future, 0, 1, Role::PreteriteStemTenses, 1, 1},
        {44, Slot::Future, 0, 1, Role::Pluperfect, 1, 1},
        {1, Slot::Conditional, 0, 0, Role::FutureConditional, 0, 0},
        {3, Slot::Preterite, 0, 0, Role::PreteriteStemTenses, 1, 0},
        {6, Slot::Preterite, 0, 0, Role::PreteriteStemTenses, 1, 0},
        {1, Slot::Preterite, 0, 0, Role::PreteriteStemTenses, 5, 0},
        {55, Slot::Preterite, 0, 0, Role::PreteriteStemTenses, 5, 0},
        {1, Slot::Past, 0, 0, Role::Past, 5, 0},
        {55, Slot::Past, 0, 1, Role::PreteriteStemTenses, 0, 1},
        {2, Slot::Pluperfect, 0, 0, Role::PreteriteStemTenses, 0, 0},
        {16, Slot::Pluperfect, 0, 0, Role::Pluperfect, 0, 0},
        {55, Slot::Pluperfect, 0, 0, Role::PreteriteStemTenses, 1, 1},
        {9, Slot::Pluperfect, 1, 0, Role::Pluperfect, 5, 0},
        {5, Slot::Present, 0, 0, Role::Present, 5, 0},
    };
    for (const VariantCase& c : cases) {
        Spy::Reset();
        Spy::Install(c.Language);
        TVerbRecord rec = Verb(c.Language);
        rec.Variant = 5;
        RunSlot(c.Where, rec, c.R, c.S);
        const auto calls = Spy::CallsOf(Kind::Generator);
        ASSERT_EQ(calls.size(), 1u) << c.Language << " slot " << static_cast<int>(c.Where);
        EXPECT_EQ(calls[0].Called, c.Called) << c.Language;
        EXPECT_EQ(calls[0].Rec.Variant, c.Variant) << c.Language << " slot " << static_cast<int>(c.Where);
        EXPECT_EQ(calls[0].Rec.SecondSeries, c.SecondSeries) << c.Language;
    }
}

struct CodeCase {
    int Language;
    Slot Where;
    int R, S;
    int Code;
};

std::string AllMasked(int items) {
    std::string out;
    for (int i = 0; i < items; ++i) out += "_" + std::string(1, static_cast<char>('a' + i)) + "/";
    return out;
}

TEST_F(Slots, EachSlotMasksDefectiveFormsWithItsTenseCode) {
    const CodeCase cases[] = {
        {5, Slot::Present, 0, 0, 1},      {5, Slot::Present, 0, 1, 2},
        {5, Slot::Present, 1, 0, 11},     {5, Slot::Present, 1, 1, 12},
        {5, Slot::Past, 0, 0, 3},         {5, Slot::Past, 0, 1, 4},
        {5, Slot::Past, 1, 0, 13},        {5, Slot::Past, 1, 1, 14},
        {9, Slot::Preterite, 0, 0, 5},    {9, Slot::Preterite, 1, 1, 5},
        {9, Slot::Future, 0, 0, 6},       {9, Slot::Future, 0, 1, 7},
        {9, Slot::Future, 1, 0, 16},      {9, Slot::Future, 1, 1, 17},
        {5, Slot::Conditional, 0, 0, 8},  {5, Slot::Conditional, 1, 0, 18},
        {9, Slot::Pluperfect, 0, 0, 10},  {9, Slot::Pluperfect, 1, 1, 10},
        {29, Slot::Pluperfect, 1, 0, 10},
        {1, Slot::Imperative, 0, 0, 9},   {9, Slot::Imperative, 0, 0, 9},
        {9, Slot::Imperative, 1, 0, 19},  {119, Slot::Imperative, 1, 1, 9},
        {5, Slot::Infinitive, 0, 0, 21},  {5, Slot::Infinitive, 1, 0, 31},
        {5, Slot::Gerund, 0, 0, 22},      {17, Slot::Gerund, 1, 0, 32},
        {5, Slot::PastParticiple, 0, 0, 23},
        {3, Slot::PresentParticiple, 0, 0, 24}, {83, Slot::PresentParticiple, 1, 0, 34},
        {2, Slot::InflectedInfinitive, 0, 0, 19},
    };
    for (const CodeCase& c : cases) {
        Spy::Reset();
        Spy::Install(c.Language);
        // Nominal forms have one item, finite tenses six.
        static int items;
        items = c.Code > 20 ? 1 : 6;
        Spy::Produce = [](Role, const TVerbRecord&) { return std::string("a/b/c/d/e/f/").substr(0, 2 * items); };
        const std::string code = TextRules::TwoDigits(c.Code);
        EXPECT_EQ(RunSlot(c.Where, Verb(c.Language, "v", 1, "1a/y" + code), c.R, c.S), AllMasked(items))
            << c.Language << " slot " << static_cast<int>(c.Where) << " code " << c.Code;
        const std::string other = TextRules::TwoDigits(c.Code == 1 ? 40 : c.Code - 1);
        EXPECT_EQ(RunSlot(c.Where, Verb(c.Language, "v", 1, "y" + other), c.R, c.S),
                  std::string("a/b/c/d/e/f/").substr(0, 2 * items))
            << c.Language << " slot " << static_cast<int>(c.Where) << " code " << c.Code;
    }
}

TEST_F(Slots, SlotsWithoutABranchOrWithoutMasksLeaveDefectiveCodesAlone) {
    for (int id : {10, 11, 44}) Spy::Install(id);
    Spy::Produce = [](Role, const TVerbRecord&) { return std::string("a/b/c/d/e/f/"); };
    EXPECT_EQ(RunSlot(Slot::Pluperfect, Verb(44, "v", 1, "y10/U"), 0, 0), "a/b/c/d/e/f/");
    EXPECT_EQ(RunSlot(Slot::InflectedInfinitive, Verb(10, "v", 1, "y19/U"), 0, 0), "a/b/c/d/e/f/");
    EXPECT_EQ(RunSlot(Slot::InflectedInfinitive, Verb(11, "v", 1, "y19/U"), 0, 0), "a/b/c/d/e/f/");
}

TEST_F(Slots, ImpersonalMaskBelongsToTheFiniteSlots) {
    Spy::Install(5);
    Spy::ClassRuleTable[3] = "U";
    Spy::Produce = [](Role, const TVerbRecord&) { return std::string("a/b/c/d/e/f/"); };
    const TVerbRecord rec = Verb(5, "v", 3);
    EXPECT_EQ(RunSlot(Slot::Present, rec, 0, 0), "_a/_b/c/_d/_e/f/");
    EXPECT_EQ(RunSlot(Slot::Imperative, rec, 0, 0), "_a/_b/c/_d/_e/f/");
    EXPECT_EQ(RunSlot(Slot::Infinitive, rec, 0, 0), "a/b/c/d/e/f/");
    EXPECT_EQ(RunSlot(Slot::Gerund, rec, 0, 0), "a/b/c/d/e/f/");
    // The verb's own "I" masks every person but the third.
    EXPECT_EQ(RunSlot(Slot::Past, Verb(5, "v", 1, "I"), 0, 0), "_a/_b/c/_d/_e/_f/");
}

TEST_F(Slots, ArchaicAlternativesAreFilteredUnlessAsked) {
    Spy::Install(5);
    Spy::Outputs[{5, Role::Present, ""}] = "a;½b/½c/";
    EXPECT_EQ(RunSlot(Slot::Present, Verb(5), 0, 0), "a//");
    EngineOptions.OptLAll_archaism = 1;
    EXPECT_EQ(RunSlot(Slot::Present, Verb(5), 0, 0), "a;½b/½c/");
}

TEST_F(Slots, ItemSlotsTakeOneItemAndCloseIt) {
    for (int id : {11, 91}) Spy::Install(id);
    Spy::Outputs[{11, Role::NominalForms, ""}] = "one/two/three/four/";
    Spy::Outputs[{91, Role::InfinitiveImperative, ""}] = "inf/imp1/imp2/";
    EXPECT_EQ(Taivuta::PastParticiple(Verb(11), 0), "three/");
    EXPECT_EQ(RunSlot(Slot::Infinitive, Verb(91), 0, 0), "inf/");
    EXPECT_EQ(RunSlot(Slot::Imperative, Verb(91), 0, 0), "inf/imp1/imp2/");
    Spy::Outputs.clear();
    EXPECT_EQ(Taivuta::PastParticiple(Verb(11), 0), "") << "nothing built, nothing to close";
}

TEST_F(Slots, SetoParticipleIsOneClosedItemForEveryRequest) {
    Spy::Install(11);
    Spy::Lexicon[{11, "kirota"}] = {"kiro", 26};
    Spy::Outputs[{11, Role::NominalForms, ""}] = "kirotõs/kiroma/kirotõt/kiromalõ/";
    const std::string all = Taivuta::Inflect(11, 22, "kirota", 0);
    EXPECT_EQ(all, "kirotõt/");
    EXPECT_EQ(TextRules::NthField(all, 1), "kirotõt");
    EXPECT_EQ(Taivuta::Inflect(11, 22, "kirota", 1), "/");
}

TEST_F(Slots, ParticipleVariantReachesOnlyTheGeneratorThatTakesIt) {
    for (int id : {9, 10}) Spy::Install(id);
    Taivuta::PastParticiple(Verb(10), 3);
    Taivuta::PastParticiple(Verb(9), 3);
    ASSERT_EQ(Spy::CallsOf(Kind::Participles).size(), 1u);
    EXPECT_EQ(Spy::CallsOf(Kind::Participles)[0].Variant, 3);
    EXPECT_EQ(Spy::CallsOf(Kind::Participles)[0].Rec.Language, 10);
    EXPECT_EQ(LastGenerator(), Role::Participles);
}

TEST_F(Slots, SwedishCompoundSubjunctivesAreArchaic) {
    Spy::Install(21);
    Spy::Outputs[{21, Role::PastParticiple, ""}] = "kallat/";
    Spy::Outputs[{21, Role::Present, ""}] = "ha/ha/";
    Spy::Outputs[{21, Role::Past, ""}] = "hade/hade/";
    EngineOptions.OptLAll_archaism = 1;
    EXPECT_EQ(RunSlot(Slot::Present, Verb(21), 1, 1), "ha kallat/ha kallat/");
    EXPECT_EQ(RunSlot(Slot::Past, Verb(21), 1, 1), "½hade kallat/½hade kallat/");
    EXPECT_EQ(RunSlot(Slot::Past, Verb(21), 1, 0), "hade kallat/hade kallat/");
    EngineOptions.OptLSve_conjunctive = 1;
    EXPECT_EQ(RunSlot(Slot::Present, Verb(21), 1, 1), "½ha kallat/½ha kallat/");
    EXPECT_EQ(RunSlot(Slot::Present, Verb(21), 1, 0), "ha kallat/ha kallat/");
    EngineOptions.OptLAll_archaism = 0;
    EXPECT_EQ(RunSlot(Slot::Present, Verb(21), 1, 1), "//");
    EXPECT_EQ(RunSlot(Slot::Past, Verb(21), 1, 1), "//");
}

TEST_F(Slots, SpanishArchaicCompoundFutureSubjunctiveHasSixMarkedItems) {
    Spy::Install(1);
    Spy::Outputs[{1, Role::PastParticiple, ""}] = "cantado/";
    Spy::Outputs[{1, Role::PreteriteStemTenses, ""}] =
        "hubiere/hubieres/hubiere/hubiéremos/hubiereis/hubieren/extra/";
    EngineOptions.OptLAll_archaism = 1;
    EXPECT_EQ(RunSlot(Slot::Future, Verb(1), 1, 1),
              "hubiere cantado/hubieres cantado/hubiere cantado/hubiéremos cantado/"
              "hubiereis cantado/hubieren cantado/extra cantado/");
    EngineOptions.optLEsp_archaic = 1;
    EXPECT_EQ(RunSlot(Slot::Future, Verb(1), 1, 1),
              "½hubiere cantado/½hubieres cantado/½hubiere cantado/½hubiéremos cantado/"
              "½hubiereis cantado/½hubieren cantado/");
    EngineOptions.OptLAll_archaism = 0;
    EXPECT_EQ(RunSlot(Slot::Future, Verb(1), 1, 1), "//////");
}

TEST_F(Slots, RoutingTableCoversTheSeventyTwoLanguages) {
    int listed = 0;
    for (int id = 0; id <= 255; ++id) {
        EXPECT_EQ(Taivuta::RouteOf(id).Listed, Taivuta::IsLanguage(id)) << id;
        listed += Taivuta::IsLanguage(id) ? 1 : 0;
    }
    EXPECT_EQ(listed, 72);
    for (int id : {0, 19, 42, 43, 51, 54, 57, 64, 66, 68, 78, 82, 84, 85, 88, 90, 92, 95, 98,
                   100, 102, 104, 107, 109, 111, 118, 121, 255, -1, 256})
        EXPECT_FALSE(Taivuta::IsLanguage(id)) << id;
    // Every language has an infinitive or a tense engine to show for itself.
    EXPECT_EQ(Taivuta::RouteOf(110)[Slot::Infinitive].Generator, Role::Count);
    EXPECT_EQ(Taivuta::RouteOf(31)[Slot::Infinitive].Generator, Role::Infinitive);
}

} // namespace

// A participle generator declared to read none of SecondSeries, Variant and Compound is built
// once for a verb's compound tenses, with the three at 0; any other is built for each record.
TEST_F(Slots, CompoundTensesShareOnlyAParticipleDeclaredFreeOfTheFlags) {
    const GeneratorFn spy = Spy::kGenerators[static_cast<std::size_t>(Role::PastParticiple)];
    const struct {
        const char* Stem;
        bool Declared;
    } cases[] = {{"declared", true}, {"undeclared", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Stem);
        Spy::Install(1);
        if (c.Declared) Languages::MutableModule(1).FlagFreeParticiple = spy;
        Spy::Calls.clear();
        Spy::Outputs[{1, Role::PastParticiple, ""}] = "pp/";
        const TVerbRecord verb = Verb(1, c.Stem);
        for (const auto& [slot, s] :
             {std::pair{Slot::Present, 0}, {Slot::Present, 1}, {Slot::Past, 1}})
            RunSlot(slot, verb, 1, s);
        std::vector<TVerbRecord> built;
        for (const Spy::TCall& call : Spy::CallsOf(Kind::Generator))
            if (call.Called == Role::PastParticiple) built.push_back(call.Rec);
        if (c.Declared) {
            ASSERT_EQ(built.size(), 1u);
            EXPECT_EQ(built[0].Compound + built[0].SecondSeries + built[0].Variant, 0);
        } else {
            EXPECT_GT(built.size(), 1u);
        }
    }
}
