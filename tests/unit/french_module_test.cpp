// French module: data, helpers, preparation and the generators' own rules, on the bundled
// lexicon and on small fixtures.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/languages.h"
#include "core/lexicon.h"
#include "tests/unit/french_test_support.h"
#include "tests/unit/lexicon_fixture.h"

using namespace FrenchTest;

namespace {

TEST(FrenchData, EndingListInChunksOfFour) {
    EXPECT_EQ(Suf::Endings_fra(0), "e,es,e,ons,");
    EXPECT_EQ(Suf::Endings_fra(15), "sse,sses,t,ssions,");
    EXPECT_EQ(Suf::Endings_fra(20), "se,nous,vous,se,");
    for (int k : {21, 22, 100, -1}) EXPECT_EQ(Suf::Endings_fra(k), "") << k;
    EXPECT_EQ(Suf::EntriesFra().size(), 84u);
    EXPECT_EQ(VerbLexicon::Ending(3, 48), "èrent");
    EXPECT_EQ(VerbLexicon::Ending(3, 85), "");
    EXPECT_EQ(VerbLexicon::Pronoun(3, 0, 1), "je");
    EXPECT_EQ(VerbLexicon::Pronoun(3, 0, 6), "ils");
    EXPECT_EQ(VerbLexicon::Pronoun(3, 1, 3), "se");
}

TEST(FrenchData, ClassTable) {
    for (int c : {0, -1, 127, 200, 32767, -32768}) EXPECT_EQ(C_fra::RuleOfClass(c), "") << c;
    for (int c : {3, 4, 5, 6, 7, 9, 10, 12, 15, 16, 17, 21, 23, 26, 78, 120})
        EXPECT_EQ(C_fra::RuleOfClass(c), "") << c;
    int defined = 0;
    for (int c = 1; c <= 126; ++c) defined += !C_fra::RuleOfClass(c).empty();
    EXPECT_EQ(defined, 110); // the 109 rows of the table and bénir's
    EXPECT_EQ(C_fra::RuleOfClass(2), "1s{êt>suis,es,est,sommes,êtes,sont,}/1t{êt>sois,sois,soit,"
                                     "soyons,soyez,soient,}/2a{êt>f}/3a{êt>ét}/4a{êt>*été}/"
                                     "5a{être>ser}");
    EXPECT_EQ(C_fra::RuleOfClass(65),
              "1f{e>ied*}/1i/1j{e>ey*}/1e{e>ey*}/1d{e>ey*}/2a{e>*}/3a{>y+}/4a{e>is*}/"
              "5a{eoir>iér*}/5x{iér>oir}");
    EXPECT_EQ(C_fra::RuleOfClass(117), "1a{l>ll*}/5a{ele>elle+}/5x{ell>èl+}/F3002");
    EXPECT_EQ(C_fra::RuleOfClass(126), "1s{oul>ueil,ueil,olt,olons,oloz,ueilent,}/"
                                       "1t{oul>ueille,ueilles,ueille,olions,oliez,ueillent,}");
    EXPECT_EQ(VerbLexicon::ClassRules(3, 98), "1d{>s*}/1j{>s*}/1e{>s*}/2a{>s*}/3a{>s*}/4a{>t}");
}

TEST(FrenchHelpers, JoinStemEnding) {
    struct Case { const char* stem; const char* ending; const char* joined; };
    const Case cases[] = {
        {"commenc", "ons", "+commençons"}, {"commenc", "e", "commence"},
        {"commenc", "âmes", "+commençâmes"}, {"commenc", "èrent", "commencèrent"},
        {"mang", "ons", "+mangeons"},      {"mang", "ai", "+mangeai"},
        {"mang", "iez", "mangiez"},        {"argu", "ez", "+arguëz"},
        {"argu", "e", "+arguë"},           {"argu", "ions", "arguions"},
        {"argu", "ons", "arguons"},        {"tu", "e", "tue"},
        {"parl", "ons", "parlons"},        {"finis", "s", "finiss"},
        {"", "ons", "ons"},                {"commenc", "", "commenc"},
        {"c", "a", "+ça"},                 {"g", "o", "+geo"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Conj_Fra::JoinStemEnding(c.stem, c.ending), c.joined) << c.stem << "+" << c.ending;
}

TEST(FrenchHelpers, CircumflexAndGroups) {
    const std::string plain = "aeioux*ï", hat = "âêîôûx*ï";
    for (std::size_t i = 0; i < plain.size(); ++i)
        EXPECT_EQ(Conj_Fra::Circumflex(plain[i]), hat[i]) << i;
    for (int c : {0, 127, 128, 200, 255}) EXPECT_EQ(Conj_Fra::TypeByClass(c), 0) << c;
    struct Case { int verbClass, group; };
    const Case cases[] = {{1, 3},   {2, 3},   {3, 1},   {31, 1},   {32, 2},   {33, 2},
                          {34, 1},  {35, 3},  {41, 1},  {46, 2},   {47, 1},   {50, 1},
                          {51, 2},  {57, 4},  {58, 4},  {59, 3},   {60, 4},   {61, 4},
                          {69, 4},  {70, 3},  {90, 3},  {91, 2},   {94, 2},   {95, 3},
                          {116, 3}, {117, 1}, {118, 1}, {119, 2},  {120, 3},  {122, 3},
                          {123, 1}, {126, 3}};
    for (const Case& c : cases)
        EXPECT_EQ(Conj_Fra::TypeByClass(c.verbClass), c.group) << c.verbClass;
}

TEST(FrenchModule, Registration) {
    const TLanguageModule& m = Languages::Module(3);
    EXPECT_EQ(m.Prepare, &Taiv_Fra::PrepareVerb);
    EXPECT_EQ(m.Endings.size(), 84u);
    EXPECT_EQ(m[Role::Present], &Taiv_Fra::Present);
    EXPECT_EQ(m[Role::PreteriteStemTenses], &Taiv_Fra::PreteriteStemTenses);
    EXPECT_EQ(m[Role::PresentParticiple], &Taiv_Fra::PresentParticiple);
    EXPECT_EQ(m[Role::Gerund], nullptr);
}

// --- Preparation on the bundled lexicon -----------------------------------------------

class FrenchPreparation : public BundledLexicon {};

TEST_F(FrenchPreparation, ReflexiveParticleAndAuxiliary) {
    struct Case { const char* verb; const char* stem; int verbClass, reflexive, auxiliary; };
    const Case cases[] = {
        {"se laver", "laver", 3, 1, 2},     {"s'asseoir", "asseoir", 65, 1, 2},
        {"laver", "laver", 3, 0, 1},        {"asseoir", "asseoir", 65, 0, 1},
        {"aller", "aller", 31, 0, 2},       {"venir", "venir", 40, 0, 2},
        {"tenir", "tenir", 40, 0, 1},       {"falloir", "falloir", 69, 0, 3},
        {"arriver", "arriver", 3, 0, 2},    {"naître", "naître", 92, 0, 2},
        {"avoir", "avoir", 1, 0, 1},        {"être", "être", 2, 0, 1},
        {"se souvenir", "souvenir", 40, 1, 2}, {"s'en aller", "en aller", 123, 1, 2},
        {"se taire", "taire", 111, 1, 2},   {"s'abstenir", "abstenir", 40, 1, 2},
    };
    for (const Case& c : cases) {
        const TVerbRecord rec = Prepare(c.verb);
        EXPECT_EQ(rec.Stem, c.stem) << c.verb;
        EXPECT_EQ(rec.VerbClass, c.verbClass) << c.verb;
        EXPECT_EQ(rec.ConjugationType, Conj_Fra::TypeByClass(c.verbClass)) << c.verb;
        EXPECT_EQ(rec.Reflexive, c.reflexive) << c.verb;
        EXPECT_EQ(rec.Auxiliary, c.auxiliary) << c.verb;
    }
}

TEST_F(FrenchPreparation, UnlistedVerbsTakeTheEndingGuess) {
    struct Case { const char* verb; int verbClass, reflexive; };
    const Case cases[] = {{"zapper", 3, 0},     {"se zapper", 3, 1},  {"s'ubériser", 3, 1},
                          {"pacser", 3, 0},     {"lincer", 16, 0},    {"blinguer", 3, 0},
                          {"rancarder", 3, 0},  {"splouger", 17, 0},  {"ludifier", 9, 0},
                          {"vrombir", 32, 0},   {"bloubre", 73, 0},   {"zorglub", 0, 0}};
    for (const Case& c : cases) {
        const TVerbRecord rec = Prepare(c.verb);
        EXPECT_EQ(rec.VerbClass, c.verbClass) << c.verb;
        EXPECT_EQ(rec.Reflexive, c.reflexive) << c.verb;
        EXPECT_EQ(rec.VerbRules, "") << c.verb;
        EXPECT_EQ(rec.Auxiliary, c.reflexive ? 2 : 1) << c.verb;
    }
}

TEST_F(FrenchPreparation, ShortOrOddInputIsNoVerb) {
    for (const char* verb : {"", "a", "er", "ir", "re", "se", "se ", "s'", "se er", "s'ir",
                             "x1er", "ñer", "ß?ir", "pa\tler", "\x01re", "verbe.er"}) {
        const TVerbRecord rec = Prepare(verb);
        EXPECT_EQ(rec.VerbClass, 0) << verb;
        EXPECT_EQ(rec.ConjugationType, 0) << verb;
        EXPECT_EQ(rec.Auxiliary, 1) << verb;
        for (Tense t : {Tense::Present, Tense::Subjunctive, Tense::Imperfect, Tense::PasseSimple,
                        Tense::ImperfectSubjunctive, Tense::Future, Tense::Imperative,
                        Tense::Infinitive, Tense::Participle, Tense::PresentParticiple})
            EXPECT_EQ(Forms(rec, t), "") << verb;
    }
}

TEST_F(FrenchPreparation, LongVerbIsCutBeforeTheParticleIsRemoved) {
    const std::string verb = "se " + std::string(40, 'a') + "er";
    const TVerbRecord rec = Prepare(verb);
    EXPECT_EQ(rec.Stem, std::string(27, 'a'));
    EXPECT_EQ(rec.Reflexive, 1);
    EXPECT_EQ(rec.VerbClass, 0); // the cut verb has no ending to guess from
    const TVerbRecord er = Prepare(std::string(28, 'b') + "er" + "ignored");
    EXPECT_EQ(er.Stem, std::string(28, 'b') + "er");
    EXPECT_EQ(er.VerbClass, 3);
}

// The preparation may be handed its own record's stem as the verb.
TEST_F(FrenchPreparation, VerbMayBeTheRecordsOwnStem) {
    TVerbRecord rec;
    rec.Stem = "s'asseoir";
    Taiv_Fra::PrepareVerb(3, rec.Stem, rec);
    EXPECT_EQ(rec.Stem, "asseoir");
    EXPECT_EQ(rec.VerbClass, 65);
}

// --- Preparation on fixture lexicons ------------------------------------------------------

class FrenchFixture : public ::testing::Test {
protected:
    void Open(std::vector<VerbDb::Entry> verbs) {
        file_ = std::make_unique<Fixture::File>(
            VerbDb::Build({Fixture::Lang(3, "French", std::move(verbs))}));
        ASSERT_EQ(VerbLexicon::OpenDatabase(file_->Path()), 0);
    }
    void TearDown() override { VerbLexicon::CloseDatabase(); }
    std::unique_ptr<Fixture::File> file_;
};

TEST_F(FrenchFixture, OwnCodesChooseTheAuxiliary) {
    Open({{"venir", 40, ""},       {"tenir", 40, "A"},     {"rester", 3, "E"},
          {"falloir", 69, "I"},    {"pleuvoir", 68, "U"},  {"devenir", 40, "I"},
          {"monter", 3, "E/A/I"},  {"obtenir", 40, "F3/A"}, {"paître", 91, "A/I"},
          {"neiger", 17, "I/y02"}, {"laver", 3, "A"}});
    struct Case { const char* verb; int auxiliary; };
    const Case cases[] = {{"venir", 2},    {"tenir", 1},    {"rester", 2},  {"falloir", 3},
                          {"pleuvoir", 1}, {"devenir", 3},  {"monter", 2},  {"obtenir", 1},
                          {"paître", 1},   {"neiger", 3},   {"se laver", 2}, {"se tenir", 2}};
    for (const Case& c : cases) EXPECT_EQ(Prepare(c.verb).Auxiliary, c.auxiliary) << c.verb;
}

TEST_F(FrenchFixture, ReflexiveEntriesAreFoundUnderTheirParticle) {
    // A lone entry is the probe's first landing, so the "se " spelling is found.
    Open({{"se méfier", 9, "E"}});
    const TVerbRecord rec = Prepare("se méfier");
    EXPECT_EQ(rec.Stem, "méfier");
    EXPECT_EQ(rec.VerbClass, 9);
    EXPECT_EQ(rec.VerbRules, "E");
}

TEST_F(FrenchFixture, WithoutTheLexiconTheGuessServes) {
    Open({});
    EXPECT_EQ(Prepare("s'asseoir").VerbClass, 32); // listed bare in the bundled lexicon
    EXPECT_EQ(Prepare("venir").Auxiliary, 1);
    EXPECT_EQ(Prepare("aller").VerbClass, 3);
}

// Class 3 takes its present endings as they are; the other -er classes join them.
TEST_F(FrenchFixture, OnlyClassThreeSkipsTheSpellingJoin) {
    Open({{"bouger", 3, ""}, {"placer", 3, ""}, {"songer", 17, ""}, {"tracer", 16, ""}});
    EXPECT_EQ(Forms("bouger", Tense::Present), "bouge/bouges/bouge/bougons/bougez/bougent/");
    EXPECT_EQ(Forms("placer", Tense::Present), "place/places/place/placons/placez/placent/");
    EXPECT_EQ(Forms("songer", Tense::Present), "songe/songes/songe/+songeons/songez/songent/");
    EXPECT_EQ(Forms("tracer", Tense::Present), "trace/traces/trace/+traçons/tracez/tracent/");
    // The imperfect joins for every class.
    EXPECT_EQ(TextRules::NthField(Forms("bouger", Tense::Imperfect), 1), "+bougeais");
}

// Own rules are read where a code starts, not wherever the key's letters occur.
TEST_F(FrenchFixture, OwnCodesAreReadAtTheirStart) {
    Open({{"voir", 62, "0b{>4ab}/4a{>vu*}/6a{>voy*ant}"}, {"frire", 115, "4b{>fri}"},
          {"ouïr", 51, "0a{ouïr>ouir}/4a{>ouï}"}, {"tistre", 124, "6a{>tissant}"}});
    EXPECT_EQ(Forms("voir", Tense::Infinitive), "voir;4ab/");
    EXPECT_EQ(Forms("voir", Tense::Participle), "vu*/");
    EXPECT_EQ(Forms("voir", Tense::PresentParticiple), "voy*ant/");
    EXPECT_EQ(Forms("frire", Tense::Participle), "frit*;fri/");
    EXPECT_EQ(Forms("ouïr", Tense::Infinitive), "ouir/");
    EXPECT_EQ(Forms("se ouïr", Tense::Participle), "_ouï/");
    EXPECT_EQ(Forms("tistre", Tense::PresentParticiple), "tissant/");
}

// --- Worked examples and the class rules, through the generators -----------------------

class FrenchGenerators : public BundledLexicon {};

TEST_F(FrenchGenerators, ParlerIsJoinedWithoutSpellingChange) {
    struct Case { Tense tense; const char* forms; };
    const Case cases[] = {
        {Tense::Present, "parle/parles/parle/parlons/parlez/parlent/"},
        {Tense::Subjunctive, "parle/parles/parle/parlions/parliez/parlent/"},
        {Tense::Imperfect, "parlais/parlais/parlait/parlions/parliez/parlaient/"},
        {Tense::PasseSimple, "parlai/parlas/parla/parlâmes/parlâtes/parlèrent/"},
        {Tense::ImperfectSubjunctive,
         "parlasse/parlasses/parlât/parlassions/parlassiez/parlassent/"},
        {Tense::Future, "parlerai/parleras/parlera/parlerons/parlerez/parleront/"},
        {Tense::Conditional, "parlerais/parlerais/parlerait/parlerions/parleriez/parleraient/"},
        {Tense::Imperative, "/parle//parlons/parlez//"},
        {Tense::Infinitive, "parler/"},
        {Tense::Participle, "parlé/"},
        {Tense::PresentParticiple, "parlant/"},
    };
    for (const Case& c : cases) EXPECT_EQ(Forms("parler", c.tense), c.forms);
}

TEST_F(FrenchGenerators, SpellingChangesOfCAndG) {
    EXPECT_EQ(Forms("commencer", Tense::Present),
              "commence/commences/commence/+commençons/commencez/commencent/");
    EXPECT_EQ(Forms("manger", Tense::Present), "mange/manges/mange/+mangeons/mangez/mangent/");
    EXPECT_EQ(Forms("manger", Tense::Imperfect),
              "+mangeais/+mangeais/+mangeait/mangions/mangiez/+mangeaient/");
    EXPECT_EQ(Forms("commencer", Tense::ImperfectSubjunctive),
              "+commençasse/+commençasses/+commençât/+commençassions/+commençassiez/"
              "+commençassent/");
    EXPECT_EQ(Forms("manger", Tense::PresentParticiple), "+mangeant/");
}

TEST_F(FrenchGenerators, Avoir) {
    EXPECT_EQ(Forms("avoir", Tense::Present), "ai*/as*/a*/avons*/avez*/ont*/");
    EXPECT_EQ(Forms("avoir", Tense::Subjunctive), "aie*/aies*/ait*/ayons*/ayez*/aient*/");
    EXPECT_EQ(Forms("avoir", Tense::Imperfect), "avais/avais/avait/avions/aviez/avaient/");
    EXPECT_EQ(Forms("avoir", Tense::PresentParticiple), "*ayant/");
    EXPECT_EQ(Forms("avoir", Tense::Imperative), "/aie*//ayons*/ayez*//");
    EXPECT_EQ(Forms("avoir", Tense::Participle), "*eu/");
    EXPECT_EQ(Plain(Forms("avoir", Tense::PasseSimple)), "eus/eus/eut/eûmes/eûtes/eurent/");
}

TEST_F(FrenchGenerators, EtreImperativeComesFromTheSubjunctive) {
    EXPECT_EQ(Forms("être", Tense::Imperative), "/sois*//soyons*/soyez*//");
    EXPECT_EQ(Forms("savoir", Tense::Imperative), "/sach*e//sach*ons/sach*ez//");
    EXPECT_EQ(Forms("aller", Tense::Imperative), "/va*//allons*/allez*//");
    EXPECT_EQ(Forms("vouloir", Tense::Imperative),
              "/veu*x;*veuil*le//voulons;*veuillons/voulez;*veuillez//");
}

TEST_F(FrenchGenerators, Hair) {
    EXPECT_EQ(Forms("haïr", Tense::Present), "hais/hais/hait/+haïssons/+haïssez/+haïssent/");
    EXPECT_EQ(Forms("haïr", Tense::Subjunctive),
              "+haïsse/+haïsses/+haïsse/+haïssions/+haïssiez/+haïssent/");
    EXPECT_EQ(Forms("haïr", Tense::PasseSimple), "+haïs/+haïs/+haït/+haïmes/+haïtes/+haïrent/");
}

TEST_F(FrenchGenerators, CircumflexBeforeTheLastLetter) {
    EXPECT_EQ(Forms("croître", Tense::Present),
              "cro*îs/cro*îs/cro*ît/cro*issons/cro*issez/cro*issent/");
    EXPECT_EQ(Plain(Forms("connaître", Tense::Present)),
              "connais/connais/connaît/connaissons/connaissez/connaissent/");
    EXPECT_EQ(Plain(Forms("clore", Tense::Present)), "clos/clos/clôt/closons/closez/closent/");
    EXPECT_EQ(Plain(Forms("éclore", Tense::Present)),
              "éclos/éclos/éclot/éclosons/éclosez/éclosent/");
}

TEST_F(FrenchGenerators, ThirdSingularLosesItsLastLetter) {
    for (const char* verb : {"rendre", "perdre", "répondre", "prendre", "vêtir"}) {
        const std::string third = TextRules::NthField(Forms(verb, Tense::Present), 3);
        ASSERT_FALSE(third.empty()) << verb;
        EXPECT_EQ(third[0], '*') << verb;
        EXPECT_EQ(third.back(), std::string(verb)[std::string(verb).size() - 3]) << verb;
    }
    EXPECT_EQ(Forms("rendre", Tense::Present), "rends/rends/*rend/rendons/rendez/rendent/");
}

TEST_F(FrenchGenerators, ArguerOffersThePlainFormFirst) {
    EXPECT_EQ(Forms("arguer", Tense::Present),
              "argue;+arguë/argues;+arguës/argue;+arguë/arguons/arguez/arguent;+arguënt/");
    EXPECT_EQ(Forms("arguer", Tense::Subjunctive),
              "argue;+arguë/argues;+arguës/argue;+arguë/arguions/arguiez/arguent;+arguënt/");
}

TEST_F(FrenchGenerators, AsseoirHasTwoSeries) {
    EXPECT_EQ(Forms("asseoir", Tense::Present),
              "assied*s;*assoi*s/assied*s;*assoi*s/*assied*;*assoi*t/assey*ons;*assoy*ons/"
              "assey*ez;*assoy*ez/assey*ent;*assoi*ent/");
    EXPECT_EQ(Forms("asseoir", Tense::Subjunctive),
              "assey*e;*assoi*e/assey*es;*assoi*es/assey*e;*assoi*e/assey*ions;*assoy*ions/"
              "assey*iez;*assoy*iez/assey*ent;*assoi*ent/");
    EXPECT_EQ(Forms("asseoir", Tense::PresentParticiple), "assey+ant;assoy+ant/");
    EXPECT_EQ(Plain(Forms("asseoir", Tense::Future)),
              "assiérai;assoirai/assiéras;assoiras/assiéra;assoira/assiérons;assoirons/"
              "assiérez;assoirez/assiéront;assoiront/");
}

TEST_F(FrenchGenerators, ImperfectSubjunctiveComesFromThePasseSimple) {
    EXPECT_EQ(Forms("venir", Tense::PasseSimple),
              "*v*ins/*v*ins/*v*int/*v*înmes/*v*întes/*v*inrent/");
    EXPECT_EQ(Forms("venir", Tense::ImperfectSubjunctive),
              "*v*insse/*v*insses/*v*înt+/*v*inssions/*v*inssiez/*v*inssent/");
    EXPECT_EQ(Plain(Forms("croître", Tense::ImperfectSubjunctive)),
              "crûsse;crusse/crûsses;crusses/crût/crûssions;crussions/crûssiez;crussiez/"
              "crûssent;crussent/");
    EXPECT_EQ(Plain(Forms("mourir", Tense::ImperfectSubjunctive)),
              "mourusse/mourusses/mourût/mourussions/mourussiez/mourussent/");
    EXPECT_EQ(Call(Taiv_Fra::PreteriteStemTenses, Prepare("venir"), 1, 1), "//////");
    EXPECT_EQ(Call(Taiv_Fra::PreteriteStemTenses, Prepare("parler"), 1, 2), "//////");
}

// The passé-simple ending series of every class, read off the 3rd plural.
TEST_F(FrenchGenerators, PasseSimpleSeriesByClass) {
    auto series2 = {1, 2, 42, 45, 52, 53, 54, 55, 56, 57, 58, 59, 60, 61, 64, 68, 69, 70, 71,
                    72, 85, 87, 88, 90, 91, 93, 94, 96, 106, 107, 108, 110, 111, 113, 116, 125,
                    126, 120};
    auto series1 = {117, 118, 123};
    for (int c = 1; c <= 126; ++c) {
        if (c == 49) continue; // gésir's own forms
        char vowel = (c >= 3 && c <= 31) || std::find(series1.begin(), series1.end(), c) != series1.end()
                         ? "è"[0]
                         : std::find(series2.begin(), series2.end(), c) != series2.end() ? 'u'
                                                                                         : 'i';
        TVerbRecord rec = Prepare("parler");
        rec.VerbClass = static_cast<uint8_t>(c);
        rec.ConjugationType = Conj_Fra::TypeByClass(c);
        std::string third = TextRules::NthField(Plain(Forms(rec, Tense::PasseSimple)), 6);
        if (c == 40) third.erase(third.size() - 5, 1); // vinrent
        ASSERT_GE(third.size(), 5u) << c;
        const char got = third[third.size() - 5];
        EXPECT_TRUE(got == vowel || (vowel == 'i' && got == "ï"[0]) ||
                    (vowel == 'u' && got == "û"[0]))
            << "class " << c << ": " << third;
    }
}

TEST_F(FrenchGenerators, ReflexiveParticipleIsMarked) {
    EXPECT_EQ(Forms("se laver", Tense::Participle), "_lavé/");
    EXPECT_EQ(Forms("s'asseoir", Tense::Participle), "_assis*/");
    EXPECT_EQ(Forms("laver", Tense::Participle), "lavé/");
}

TEST_F(FrenchGenerators, OwnParticipleAndPresentParticiple) {
    EXPECT_EQ(Forms("inclure", Tense::Participle), "inclu*s/");
    EXPECT_EQ(Forms("conclure", Tense::Participle), "conclu*/");
}

TEST_F(FrenchGenerators, ClassesWithAlternatives) {
    struct Case { const char* verb; Tense tense; const char* plain; };
    const Case cases[] = {
        {"payer", Tense::Present, "paye;paie/payes;paies/paye;paie/payons/payez/payent;paient/"},
        {"payer", Tense::Future,
         "payerai;paierai/payeras;paieras/payera;paiera/payerons;paierons/payerez;paierez/"
         "payeront;paieront/"},
        {"amonceler", Tense::Present,
         "amoncelle;amoncèle/amoncelles;amoncèles/amoncelle;amoncèle/amoncelons/amoncelez/"
         "amoncellent;amoncèlent/"},
        {"feuilleter", Tense::Subjunctive,
         "feuillette;feuillète/feuillettes;feuillètes/feuillette;feuillète/feuilletions/"
         "feuilletiez/feuillettent;feuillètent/"},
        {"ressortir", Tense::Present,
         "ressors;ressortis/ressors;ressortis/ressort;ressortit/ressortons;ressortissons/"
         "ressortez;ressortissez/ressortent;ressortissent/"},
        {"faillir", Tense::Present,
         "faillis;faux/faillis;faux/faillit;faut/faillissons;faillons/faillissez;faillez/"
         "faillissent;faillent/"},
        {"ouïr", Tense::Present,
         "ouïs;ois/ouïs;ois/ouït;oit/ouïssons;oyons/ouïssez;oyez/ouïssent;oient/"},
        {"ouïr", Tense::Future,
         "ouïrai;orrai;oirai/ouïras;orras;oiras/ouïra;orra;oira/ouïrons;orrons;oirons/"
         "ouïrez;orrez;oirez/ouïront;orront;oiront/"},
        {"échoir", Tense::Present,
         "échois/échois/échoit;échet/échoyons/échoyez/échoient;échéent/"},
        {"pouvoir", Tense::Present, "peux;puis/peux/peut/pouvons/pouvez/peuvent/"},
        {"luire", Tense::PasseSimple,
         "luisis;luis/luisis;luis/luisit;luit/luisîmes;luîmes/luisîtes;luîtes/"
         "luisirent;luirent/"},
        {"nuire", Tense::PasseSimple, "nuisis/nuisis/nuisit/nuisîmes/nuisîtes/nuisirent/"},
        {"assaillir", Tense::Future,
         "assaillirai;assaillerai/assailliras;assailleras/assaillira;assaillera/"
         "assaillirons;assaillerons/assaillirez;assaillerez/assailliront;assailleront/"},
    };
    for (const Case& c : cases) EXPECT_EQ(Plain(Forms(c.verb, c.tense)), c.plain) << c.verb;
}

// Rows and rules mended where they gave wrong French.
TEST_F(FrenchGenerators, MendedClasses) {
    struct Case { const char* verb; Tense tense; const char* plain; };
    const Case cases[] = {
        {"essuyer", Tense::Future,
         "essuierai/essuieras/essuiera/essuierons/essuierez/essuieront/"},
        {"appuyer", Tense::Conditional,
         "appuierais/appuierais/appuierait/appuierions/appuieriez/appuieraient/"},
        {"appeler", Tense::Future,
         "appellerai/appelleras/appellera/appellerons/appellerez/appelleront/"},
        {"lever", Tense::Future, "lèverai/lèveras/lèvera/lèverons/lèverez/lèveront/"},
        {"mener", Tense::Conditional,
         "mènerais/mènerais/mènerait/mènerions/mèneriez/mèneraient/"},
        {"peser", Tense::Future, "pèserai/pèseras/pèsera/pèserons/pèserez/pèseront/"},
        {"bénir", Tense::Imperfect,
         "bénissais/bénissais/bénissait/bénissions/bénissiez/bénissaient/"},
        {"bénir", Tense::PresentParticiple, "bénissant/"},
        {"s'en aller", Tense::Present, "en vais/en vas/en va/en allons/en allez/en vont/"},
        {"vêtir", Tense::ImperfectSubjunctive,
         "vêtisse/vêtisses/vêtît/vêtissions/vêtissiez/vêtissent/"},
    };
    for (const Case& c : cases) EXPECT_EQ(Plain(Forms(c.verb, c.tense)), c.plain) << c.verb;
}

// The longest verbs keep their whole present participle.
TEST_F(FrenchGenerators, LongPresentParticiple) {
    const std::string er(28, 'z'), ir(26, 'z');
    EXPECT_EQ(Forms(er + "er", Tense::PresentParticiple), er + "ant/");
    EXPECT_EQ(Forms(ir + "ir", Tense::PresentParticiple), ir + "issant/");
}

// Classes the tables do not define, and results shorter than the derivations expect.
TEST_F(FrenchGenerators, UndefinedClassesBuildNothingHarmful) {
    for (int c : {127, 132, 200, 255}) {
        TVerbRecord rec = Prepare("parler");
        rec.VerbClass = static_cast<uint8_t>(c);
        rec.ConjugationType = Conj_Fra::TypeByClass(c);
        EXPECT_EQ(Forms(rec, Tense::Present), "parl/parl/parl/parl/parl/parl/") << c;
        EXPECT_EQ(Forms(rec, Tense::PasseSimple), "parl/parl/parl/parl/parl/parl/") << c;
        EXPECT_EQ(Forms(rec, Tense::ImperfectSubjunctive), "//////") << c;
        EXPECT_EQ(Forms(rec, Tense::Participle), c == 132 ? "parlé/" : "parl/") << c;
    }
    TVerbRecord tiny = Prepare("parler");
    tiny.Stem = "ai";
    for (Tense t : {Tense::Present, Tense::Subjunctive, Tense::Imperfect, Tense::PasseSimple,
                    Tense::ImperfectSubjunctive, Tense::Future, Tense::Imperative,
                    Tense::Infinitive, Tense::Participle, Tense::PresentParticiple})
        EXPECT_EQ(TextRules::CountFields(Forms(tiny, t)), t >= Tense::Infinitive ? 1 : 6);
}

TEST_F(FrenchGenerators, ClassZeroGivesNothing) {
    TVerbRecord rec = Prepare("parler");
    rec.VerbClass = 0;
    for (Tense t : {Tense::Present, Tense::Imperfect, Tense::PasseSimple, Tense::Future,
                    Tense::Imperative, Tense::Infinitive, Tense::Participle,
                    Tense::PresentParticiple})
        EXPECT_EQ(Forms(rec, t), "");
}

// Every class of the table, on its lexicon verb: six items in every finite tense, one in
// the nominal forms, and no text cut short.
TEST_F(FrenchGenerators, EveryLexiconVerbBuildsEveryTense) {
    const auto langs = VerbDb::ReadSources(std::string(PARADIGMER_SOURCE_DIR) + "/data/lexicon");
    std::vector<bool> seen(127, false);
    TextRules::ResetCutCount();
    for (const auto& l : langs) {
        if (l.Id != 3) continue;
        for (const auto& v : l.Verbs) {
            const TVerbRecord rec = Prepare(v.Verb);
            ASSERT_EQ(rec.VerbClass, v.Class) << v.Verb;
            seen[rec.VerbClass] = true;
            for (Tense t : {Tense::Present, Tense::Subjunctive, Tense::Imperfect,
                            Tense::PasseSimple, Tense::ImperfectSubjunctive, Tense::Future,
                            Tense::Conditional, Tense::Imperative}) {
                const std::string forms = Forms(rec, t);
                EXPECT_EQ(TextRules::CountFields(forms), 6) << v.Verb;
                for (int n = 1; n <= 6 && t != Tense::Imperative; ++n)
                    EXPECT_NE(TextRules::NthField(forms, n), "") << v.Verb << " " << n;
            }
            for (Tense t : {Tense::Infinitive, Tense::Participle, Tense::PresentParticiple}) {
                const std::string form = Forms(rec, t);
                EXPECT_EQ(TextRules::CountFields(form), 1) << v.Verb;
                EXPECT_GT(form.size(), 1u) << v.Verb;
            }
        }
    }
    for (int c = 1; c <= 126; ++c) EXPECT_TRUE(seen[c]) << "no lexicon verb of class " << c;
    EXPECT_EQ(TextRules::CutCount(), 0u);
}

} // namespace
