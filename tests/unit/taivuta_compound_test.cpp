// Compound tenses: the auxiliary verb, the participle and the join, checked through the spy.
#include "core/taivuta.h"
#include "core/text_rules.h"
#include "tests/unit/dispatch_spy.h"

using Spy::Kind;
using Spy::Verb;

namespace {

class Compound : public SpyTest {
protected:
    // The verb as the spy's lexicon prepares it.
    static void Listed(int language, const std::string& verb, Spy::TEntry entry) {
        Spy::Install(language);
        Spy::Lexicon[{language, verb}] = std::move(entry);
    }
    static void Forms(int language, Role role, const std::string& stem, const std::string& list) {
        Spy::Outputs[{language, role, stem}] = list;
    }
    static std::vector<std::string> PreparedVerbs() {
        std::vector<std::string> out;
        for (const auto& c : Spy::CallsOf(Kind::Prepare)) out.push_back(c.Verb);
        return out;
    }
    static Spy::TCall LastCallOf(Role role) {
        const auto calls = Spy::CallsOf(Kind::Generator);
        for (auto it = calls.rbegin(); it != calls.rend(); ++it)
            if (it->Called == role) return *it;
        ADD_FAILURE() << "no call of the role";
        return {};
    }
};

TEST_F(Compound, EntriesWithoutItemsArePreparedAsTheyAre) {
    Listed(20, "walk", {"walk", 1});
    Listed(20, "have", {"hav", 5});
    Forms(20, Role::PastParticiple, "walk", "walked/");
    Forms(20, Role::Present, "hav", "have/have/has/have/have/have/");
    EXPECT_EQ(Taivuta::Inflect(20, 10, "walk", 0),
              "have walked/have walked/has walked/have walked/have walked/have walked/");
    const Spy::TCall aux = LastCallOf(Role::Present);
    EXPECT_EQ(aux.Rec.Stem, "hav");
    EXPECT_EQ(aux.Rec.VerbClass, 5);
    EXPECT_EQ(aux.Rec.Compound, 1);
    EXPECT_EQ(PreparedVerbs(), (std::vector<std::string>{"walk", "have"}));

    Listed(10, "puhua", {"puhu", 1});
    Listed(10, "olla", {"ol", 3});
    Forms(10, Role::Participles, "puhu", "puhunut/");
    Forms(10, Role::Present, "ol", "olen/olet/on/olemme/olette/ovat/");
    EXPECT_EQ(Taivuta::Inflect(10, 10, "puhua", 0),
              "olen puhunut/olet puhunut/on puhunut/olemme puhuneet/olette puhuneet/"
              "ovat puhuneet/");
    const auto participles = Spy::CallsOf(Kind::Participles);
    ASSERT_EQ(participles.size(), 1u);
    EXPECT_EQ(participles[0].Variant, 2);
}

TEST_F(Compound, PortugueseAuxiliaryFollowsTheOption) {
    Listed(2, "cantar", {"cant", 1, "y15"});
    Listed(2, "haver", {"hav", 3});
    Listed(2, "ter", {"t", 4});
    Forms(2, Role::PastParticiple, "cant", "cantado/");
    Forms(2, Role::Present, "hav", "hei/hás/há/havemos/haveis/hão/");
    Forms(2, Role::Present, "t", "tenho/tens/tem/temos/tendes/têm/");
    EXPECT_EQ(Taivuta::Inflect(2, 10, "cantar", 0),
              "hei cantado/hás cantado/há cantado/havemos cantado/haveis cantado/hão cantado/");
    // The preterite slot builds it from the simple present of the auxiliary.
    EXPECT_EQ(LastCallOf(Role::Present).Rec.Compound, 0);
    EXPECT_EQ(LastCallOf(Role::PastParticiple).Rec.Compound, 0);
    EngineOptions.optLPor_ter = 1;
    EXPECT_EQ(Taivuta::Inflect(2, 10, "cantar", 0),
              "tenho cantado/tens cantado/tem cantado/temos cantado/tendes cantado/têm cantado/");
    EXPECT_EQ(PreparedVerbs(), (std::vector<std::string>{"cantar", "haver", "cantar", "ter"}));
    // Its tense code is that of the compound present, not of the compound preterite.
    Spy::Lexicon[{2, "cantar"}].Rules = "y11";
    ++PreparationEpoch; // the entry changed under the prepared verb
    EXPECT_EQ(TextRules::NthField(Taivuta::Inflect(2, 10, "cantar", 0), 1), "_tenho cantado");
}

TEST_F(Compound, AuxiliaryItemFollowsTheVerbsSelector) {
    Spy::Install(3);
    struct Case { uint8_t Selector; const char* Auxiliary; };
    for (const Case c : {Case{0, "avoir"}, Case{1, "avoir"}, Case{2, "être"}, Case{3, "avoir"},
                         Case{200, "avoir"}}) {
        Spy::Calls.clear();
        TVerbRecord rec = Verb(3, "parl", 1, "1b2");
        rec.Auxiliary = c.Selector;
        Taivuta::PrepareAuxiliary(rec);
        EXPECT_EQ(PreparedVerbs(), std::vector<std::string>{c.Auxiliary}) << int(c.Selector);
    }
}

TEST_F(Compound, FrenchBeAuxiliaryAgreesInThePlural) {
    Listed(3, "aller", {"all", 30, "", 2});
    Listed(3, "être", {"êt", 40, "", 2});
    Forms(3, Role::PastParticiple, "all", "allé/");
    Forms(3, Role::Present, "êt", "suis/es/est/sommes/êtes/sont/");
    EXPECT_EQ(Taivuta::Inflect(3, 10, "aller", 0),
              "suis allé/es allé/est allé/sommes allés/êtes allés/sont allés/");
}

TEST_F(Compound, OccitanPreteriteJoinsAsCatalan) {
    Listed(8, "anar", {"an", 1, "", 2});
    Listed(8, "èsser", {"èss", 9});
    Forms(8, Role::PastParticiple, "an", "anat/");
    Forms(8, Role::Present, "èss", "soi/siás/es/sèm/sètz/son/");
    Forms(8, Role::PreteriteStemTenses, "èss", "foguèri/foguères/foguèt/foguèrem/foguèretz/foguèron/");
    EXPECT_EQ(Taivuta::Inflect(8, 10, "anar", 0),
              "soi anat/siás anat/es anat/sèm anats/sètz anats/son anats/");
    EXPECT_EQ(Taivuta::Inflect(8, 14, "anar", 0),
              "foguèri anat/foguères anat/foguèt anat/foguèrem anat/foguèretz anat/foguèron anat/");
    EXPECT_EQ(LastCallOf(Role::PreteriteStemTenses).Rec.Variant, 1);
}

TEST_F(Compound, ReflexiveAndLanguageFlagAcrossTheAuxiliary) {
    Spy::Install(21);
    Spy::Lexicon[{21, "ha"}] = {"ha", 2};
    TVerbRecord swedish = Verb(21, "tvätt", 1);
    swedish.Reflexive = 1;
    Taivuta::PrepareAuxiliary(swedish);
    ASSERT_EQ(Spy::CallsOf(Kind::Prepare).size(), 1u);
    EXPECT_EQ(Spy::CallsOf(Kind::Prepare)[0].Rec.Reflexive, 0) << "\"ha\" is prepared plain";
    EXPECT_EQ(swedish.Reflexive, 1);
    EXPECT_EQ(swedish.Stem, "ha");
    EXPECT_EQ(swedish.VerbClass, 2);

    Spy::Install(25);
    Spy::Install(4);
    Spy::Lexicon[{25, "ha"}] = {"ha", 3, "", 0, 9};
    Spy::Lexicon[{4, "avere"}] = {"av", 3, "", 0, 9};
    TVerbRecord norwegian = Verb(25, "snakk", 1);
    norwegian.LanguageFlag = 4;
    norwegian.Auxiliary = 1;
    Taivuta::PrepareAuxiliary(norwegian);
    EXPECT_EQ(norwegian.Stem, "ha");
    EXPECT_EQ(norwegian.LanguageFlag, 4);
    TVerbRecord italian = Verb(4, "parl", 1);
    italian.LanguageFlag = 4;
    italian.Auxiliary = 1;
    Taivuta::PrepareAuxiliary(italian);
    EXPECT_EQ(italian.Stem, "av");
    EXPECT_EQ(italian.LanguageFlag, 9);

    Spy::Install(9);
    TVerbRecord latin = Verb(9, "am", 1, "1a2");
    latin.Auxiliary = 1;
    Taivuta::PrepareAuxiliary(latin);
    EXPECT_EQ(latin.Stem, "am");
    EXPECT_EQ(latin.VerbRules, "1a2");
    EXPECT_EQ(latin.VerbClass, 1);
    EXPECT_TRUE(Spy::CallsOf(Kind::Prepare).size() == 3);
}

TEST_F(Compound, AuxiliaryThatCannotBePreparedKeepsNothingOfTheMainVerb) {
    // Old Swedish has no auxiliary: its compound present participle reaches the generator with
    // a class-0 record that holds neither the verb's stem nor its rules.
    Listed(18, "kalla", {"kall", 2, "1a3/y34"});
    Forms(18, Role::PresentParticiple, "", "kallande/");
    EXPECT_EQ(Taivuta::Inflect(18, 32, "kalla", 0), "");
    const Spy::TCall aux = LastCallOf(Role::PresentParticiple);
    EXPECT_EQ(aux.Rec.VerbClass, 0);
    EXPECT_EQ(aux.Rec.Stem, "");
    EXPECT_EQ(aux.Rec.VerbRules, "");
    EXPECT_EQ(aux.Rec.Compound, 1);

    // An entry the language does not know: the copy is the auxiliary's infinitive, class 0.
    Spy::Install(1);
    TVerbRecord rec = Verb(1, "cant", 4, "1a2/F3");
    rec.ConjugationType = 3;
    Taivuta::PrepareAuxiliary(rec);
    EXPECT_EQ(rec.Stem, "haber");
    EXPECT_EQ(rec.VerbClass, 0);
    EXPECT_EQ(rec.VerbRules, "");
    EXPECT_EQ(rec.ConjugationType, 0);
}

TEST_F(Compound, ParticipleIsTheFullParticipleSlot) {
    Listed(1, "decir", {"dec", 3});
    Listed(1, "haber", {"hab", 9});
    Forms(1, Role::PastParticiple, "dec", "dicho;½dito/");
    Forms(1, Role::Present, "hab", "he/has/ha/hemos/habéis/han/");
    EngineOptions.OptLAll_ArchaicParticiples = 1; // the join would keep it; the slot drops it
    EXPECT_EQ(Taivuta::Inflect(1, 10, "decir", 0),
              "he dicho/has dicho/ha dicho/hemos dicho/habéis dicho/han dicho/");
}

TEST_F(Compound, FuturePreludeJoinsThreeWords) {
    Listed(22, "machen", {"mach", 1, "", 1});
    Listed(22, "kommen", {"komm", 2, "", 2});
    Spy::Lexicon[{22, "haben"}] = {"hab", 5};
    Spy::Lexicon[{22, "sein"}] = {"sei", 6};
    Forms(22, Role::PastParticiple, "mach", "gemacht/");
    Forms(22, Role::PastParticiple, "komm", "gekommen/");
    Forms(22, Role::FutureConditional, "hab",
          "werde haben/wirst haben/wird haben/werden haben/werdet haben/werden haben/");
    Forms(22, Role::FutureConditional, "sei", "werde sein/wirst sein/");
    EXPECT_EQ(Taivuta::Inflect(22, 15, "machen", 0),
              "werde gemacht haben/wirst gemacht haben/wird gemacht haben/werden gemacht haben/"
              "werdet gemacht haben/werden gemacht haben/");
    const Spy::TCall aux = LastCallOf(Role::FutureConditional);
    EXPECT_EQ(aux.Rec.Stem, "hab");
    EXPECT_EQ(aux.Rec.Variant, 1);
    EXPECT_EQ(Taivuta::Inflect(22, 15, "kommen", 0),
              "werde gekommen sein/wirst gekommen sein/");
    EXPECT_EQ(Taivuta::Inflect(22, 16, "kommen", 0), "") << "no second series";
}

TEST_F(Compound, ConditionalStepRunsOnlyInTheFirstSeriesForMostLanguages) {
    Listed(119, "parl", {"parl", 1});
    Spy::Lexicon[{119, "hav"}] = {"hav", 2};
    Forms(119, Role::PastParticiple, "parl", "parlit/");
    Forms(119, Role::FutureConditional, "hav", "vud hav/");
    TVerbRecord rec = Verb(119, "parl");
    rec.Compound = 1;
    EXPECT_EQ(Taivuta::Conditional(rec), "vud hav parlit/");
    EXPECT_EQ(LastCallOf(Role::FutureConditional).Rec.Variant, 0);
    rec.SecondSeries = 1;
    EXPECT_EQ(Taivuta::Conditional(rec), "vud hav/");
    EXPECT_EQ(LastCallOf(Role::FutureConditional).Rec.Stem, "hav");
}

TEST_F(Compound, GerundAndPresentParticiplePreludes) {
    Listed(20, "walk", {"walk", 1});
    Spy::Lexicon[{20, "have"}] = {"hav", 5};
    Forms(20, Role::PastParticiple, "walk", "walked/");
    Forms(20, Role::Gerund, "hav", "having/");
    EXPECT_EQ(Taivuta::Inflect(20, 31, "walk", 0), "having walked/");
    EXPECT_EQ(Taivuta::Inflect(20, 21, "walk", 0), "");

    Listed(3, "parler", {"parl", 1, "", 1});
    Spy::Lexicon[{3, "avoir"}] = {"av", 2};
    Forms(3, Role::PastParticiple, "parl", "parlé/");
    Forms(3, Role::PresentParticiple, "av", "ayant/");
    EXPECT_EQ(Taivuta::Inflect(3, 32, "parler", 0), "ayant parlé/");

    // Language 83 builds its compound present participle itself.
    Listed(83, "kallan", {"kall", 1});
    Forms(83, Role::PresentParticiple, "kall", "kallandaz/");
    EXPECT_EQ(Taivuta::Inflect(83, 33, "kallan", 0), "kallandaz/");
    EXPECT_EQ(LastCallOf(Role::PresentParticiple).Rec.Compound, 1);
}

TEST_F(Compound, FinnishImperativeFillsThirdAndSixthPersons) {
    Listed(10, "puhua", {"puhu", 1});
    Spy::Lexicon[{10, "olla"}] = {"ol", 3};
    Forms(10, Role::Participles, "puhu", "puhunut/");
    Forms(10, Role::Imperative, "ol", "/ole/olkoon/olkaamme/olkaa/olkoot/");
    EXPECT_EQ(Taivuta::Inflect(10, 24, "puhua", 0), "//olkoon puhunut///olkoot puhuneet/");
    const std::string second = Taivuta::Inflect(10, 25, "puhua", 0); // only persons 1 and 2
    EXPECT_EQ(TextRules::CountFields(second), 6);
    EXPECT_EQ(TextRules::NthField(second, 2), "ole puhunut");
    EXPECT_EQ(second.substr(second.size() - 4), "////");
    EXPECT_EQ(Spy::CallsOf(Kind::Participles).back().Variant, 2);
}

TEST_F(Compound, InfinitiveJoinsTheAuxiliaryInfinitive) {
    Listed(24, "maken", {"maak", 1, "", 1});
    Spy::Lexicon[{24, "hebben"}] = {"hebb", 2};
    Forms(24, Role::PastParticiple, "maak", "gemaakt/");
    Forms(24, Role::Infinitive, "hebb", "hebben/");
    EXPECT_EQ(Taivuta::Inflect(24, 30, "maken", 0), "gemaakt hebben/");
    EXPECT_EQ(LastCallOf(Role::Infinitive).Rec.Compound, 1);
}

} // namespace
