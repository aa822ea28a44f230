#include <gtest/gtest.h>

#include <string>

#include "core/options.h"
#include "core/text_rules.h"

using namespace TextRules;

namespace {

class PostProcessing : public ::testing::Test {
protected:
    void SetUp() override { Options::ResetAll(); }
    void TearDown() override { Options::ResetAll(); }
};

struct CompoundCase {
    const char* name;
    const char* aux;
    const char* extra;
    const char* participle;
    uint8_t language;
    uint8_t selector;
    uint8_t series;
    uint8_t archaicParticiples; // OptLAll_ArchaicParticiples
    uint8_t porArchaic;         // optLPor_archaic
    const char* expected;
};

constexpr const char* kEtre = "suis/es/est/sommes/êtes/sont/";
constexpr const char* kOlla = "olen/olet/on/olemme/olette/ovat/";

const CompoundCase kCompoundCases[] = {
    {"french agreement", kEtre, "", "allé/", 3, 2, 0, 0, 0,
     "suis allé/es allé/est allé/sommes allés/êtes allés/sont allés/"},
    {"french avoir", kEtre, "", "allé/", 3, 1, 0, 0, 0,
     "suis allé/es allé/est allé/sommes allé/êtes allé/sont allé/"},
    {"french participle in s", kEtre, "", "assis/", 3, 2, 0, 0, 0,
     "suis assis/es assis/est assis/sommes assis/êtes assis/sont assis/"},
    {"french plural per alternative in s", "a/b/c/sommes/", "", "clos;éclos/", 3, 2, 0, 0, 0,
     "a clos;a éclos/b clos;b éclos/c clos;c éclos/sommes clos;sommes éclos/"},
    {"occitan agreement", "soi/es//sèm/", "", "anat/", 8, 2, 0, 0, 0,
     "soi anat/es anat/ anat/sèm anats/"},
    {"italian agreement", "sono/sei/è/siamo/siete/sono/", "", "andato/", 4, 2, 0, 0, 0,
     "sono andato/sei andato/è andato/siamo andati/siete andati/sono andati/"},
    {"italian avere", "ho/hai/ha/abbiamo/", "", "andato/", 4, 1, 0, 0, 0,
     "ho andato/hai andato/ha andato/abbiamo andato/"},
    {"spanish plain", "he/has/", "", "hablado/", 1, 0, 0, 0, 0, "he hablado/has hablado/"},
    {"marks stripped", "*he/+has/", "", "*dicho/", 1, 0, 0, 0, 0, "he dicho/has dicho/"},
    {"archaic participle dropped", "he/", "", "dito;½dicho/", 1, 0, 0, 0, 0, "he dito/"},
    {"archaic participle kept", "he/", "", "dito;½dicho/", 1, 0, 0, 1, 0, "he dito;he dicho/"},
    {"every pair an alternative", "ho/", "", "veduto;visto/", 7, 0, 0, 0, 0,
     "ho veduto;ho visto/"},
    {"auxiliary alternatives first", "a;b/", "", "x;y/", 1, 0, 0, 0, 0, "a x;a y;b x;b y/"},
    {"six participle alternatives, every person", "a;b/c/", "", "p;q;r;s;t;u/", 1, 0, 0, 1, 0,
     "a p;a q;a r;a s;a t;a u;b p;b q;b r;b s;b t;b u/c p;c q;c r;c s;c t;c u/"},
    {"finnish plural of six alternatives", "a/b/c/d/", "", "p;q;r;s;t;saanut/", 10, 0, 0, 1, 0,
     "a p;a q;a r;a s;a t;a saanut/b p;b q;b r;b s;b t;b saanut/c p;c q;c r;c s;c t;c saanut/"
     "d p;d q;d r;d s;d t;d saaneet/"},
    {"empty participle keeps its items", "he/has/", "", "", 1, 0, 0, 1, 0, "he /has /"},
    {"participle without slash", "he/has/", "", "dicho", 1, 0, 0, 1, 0, "he dicho/has dicho/"},
    {"no auxiliary items", "", "", "hablado/", 1, 0, 0, 0, 0, ""},
    {"language without compound join", "a/b/", "", "x/", 5, 0, 0, 0, 0, ""},
    {"portuguese plain", "hei/hás/há/havemos/haveis/hão/", "", "falado/", 2, 0, 0, 0, 0,
     "hei falado/hás falado/há falado/havemos falado/haveis falado/hão falado/"},
    {"portuguese archaic fifth", "hei/hás/há/havemos/haveis;heis/hão/", "", "falado/", 2, 0, 0, 0,
     1, "hei falado/hás falado/há falado/havemos falado/½haveis falado;½heis falado/hão falado/"},
    {"french plural per alternative", "sommes/", "", "assis;assise/", 3, 2, 0, 0, 0,
     "sommes assis;sommes assise/"},
    {"french plural per alternative 4", "a/b/c/sommes/", "", "x;y/", 3, 2, 0, 1, 0,
     "a x;a y/b x;b y/c x;c y/sommes xs;sommes ys/"},
    {"italian plural per alternative", "a/b/c/siamo/", "", "veduto;visto/", 4, 2, 0, 0, 0,
     "a veduto;a visto/b veduto;b visto/c veduto;c visto/siamo veduti;siamo visti/"},
    {"finnish plain", kOlla, "", "tehnyt/", 10, 0, 0, 0, 0,
     "olen tehnyt/olet tehnyt/on tehnyt/olemme tehneet/olette tehneet/ovat tehneet/"},
    {"finnish 36", kOlla, "36", "tehnyt/", 10, 0, 0, 0, 0, "//on tehnyt///ovat tehneet/"},
    {"finnish series 1", kOlla, "", "tehty/", 10, 0, 1, 0, 0, "olen tehty/olet tehty/////"},
    {"finnish series 1 ignores 36", kOlla, "36", "tehty/", 10, 0, 1, 0, 0,
     "olen tehty/olet tehty/////"},
    {"finnish plural per alternative", "a/b/c/d/", "", "x;saanut/", 10, 0, 0, 1, 0,
     "a x;a saanut/b x;b saanut/c x;c saanut/d x;d saaneet/"},
    {"finnish marked participle", "a/b/c/d/", "", "*tehnyt/", 10, 0, 0, 0, 0,
     "a tehnyt/b tehnyt/c tehnyt/d tehneet/"},
    {"finnish one-letter participle", kOlla, "", "x/", 10, 0, 0, 0, 0,
     "olen x/olet x/on x/olemme x/olette x/ovat x/"},
    {"finnish 36 with empty items", "/b/c/d/e/f/", "36", "tehnyt/", 10, 0, 0, 0, 0,
     "//c tehnyt///f tehneet/"},
    {"german infinitive", "haben/", "x", "gemacht/", 22, 0, 0, 0, 0, "gemacht haben/"},
    {"german sein", "sein/", "x", "gegangen/", 22, 0, 0, 0, 0, "gegangen sein/"},
    {"german future perfect", "werde haben/wirst haben/", "x", "gemacht/", 22, 0, 0, 0, 0,
     "werde gemacht haben/wirst gemacht haben/"},
    {"german third word before another word", "haben wir/werde/", "x", "gemacht/", 22, 0, 0, 0, 0,
     "wir gemacht haben/werde gemacht haben/"},
    {"german third word between blanks", " haben /wirst haben  /", "x", "*gegangen/", 22, 0, 0,
     0, 0, "gegangen haben/wirst gegangen haben/"},
    {"german third word after a long participle", "werde sein/", "x",
     "zusammengearbeitetzusammengearbeitet/", 22, 0, 0, 0, 0,
     "werde zusammengearbeitetzusammengearbeitet sein/"},
    {"german plain", "habe/hast/", "", "gemacht/", 22, 0, 0, 0, 0, "habe gemacht/hast gemacht/"},
    {"german empty auxiliary item", "habe//", "", "gemacht/", 22, 0, 0, 0, 0,
     "habe gemacht/gemacht/"},
    {"dutch zijn", "zijn/", "x", "gegaan/", 24, 0, 0, 0, 0, "gegaan zijn/"},
    {"dutch hebben", "hebben/", "x", "gedaan/", 24, 0, 0, 0, 0, "gedaan hebben/"},
    {"afrikaans", "hê/", "x", "gedoen/", 67, 0, 0, 0, 0, "gedoen hê/"},
    {"afrikaans wees", "sal wees/", "x", "gegaan/", 67, 0, 0, 0, 0, "sal gegaan wees/"},
    {"marked participle with agreement", kEtre, "", "*né/", 3, 2, 0, 0, 0,
     "suis né/es né/est né/sommes nés/êtes nés/sont nés/"},
    {"lone archaic participle kept unmarked", "he/", "", "½dicho/", 1, 0, 0, 0, 0, "he dicho/"},
    {"french particle before the auxiliary", kEtre, "", "en allé/", 3, 2, 0, 0, 0,
     "en suis allé/en es allé/en est allé/en sommes allés/en êtes allés/en sont allés/"},
    {"text after the last item", "he/has", "", "dicho/", 1, 0, 0, 0, 0, "he dicho/"},
    {"marked text after the last item", "he/*has", "", "dicho/", 1, 0, 0, 0, 0, "he dicho/"},
    {"italian empty participle", "a/b/c/siamo/", "", "/", 4, 2, 0, 0, 0, "a /b /c /siamo /"},
    {"german auxiliary with outer blanks", " habe /hast/", "", " gemacht/", 22, 0, 0, 0, 0,
     "habe gemacht/hast gemacht/"},
    {"german blank participle", "habe/", "", " /", 22, 0, 0, 0, 0, "habe/"},
    {"an item longer than a short copy", "abcdefghijklmnopqrstu/v/", "", "p/", 1, 0, 0, 0, 0,
     "abcdefghijklmnopqrstu p/v p/"},
    {"a participle of forty letters", "a/b/", "", "pppppppppppppppppppppppppppppppppppppppp/", 1,
     0, 0, 0, 0,
     "a pppppppppppppppppppppppppppppppppppppppp/b pppppppppppppppppppppppppppppppppppppppp/"},
    {"short items and a long participle", "a/b/c/d/e/f/g/h/", "", "pppppppppppppppppppp/", 1, 0,
     0, 0, 0,
     "a pppppppppppppppppppp/b pppppppppppppppppppp/c pppppppppppppppppppp/"
     "d pppppppppppppppppppp/e pppppppppppppppppppp/f pppppppppppppppppppp/"
     "g pppppppppppppppppppp/h pppppppppppppppppppp/"},
};

TEST_F(PostProcessing, BuildCompoundTense) {
    for (const auto& c : kCompoundCases) {
        SCOPED_TRACE(c.name);
        EngineOptions.OptLAll_ArchaicParticiples = c.archaicParticiples;
        EngineOptions.optLPor_archaic = c.porArchaic;
        EXPECT_EQ(BuildCompoundTense(c.aux, c.extra, c.participle, c.language, c.selector, c.series),
                  c.expected);
    }
}

// The join keeps the items of the auxiliary lists it has seen: lists that begin and end
// alike, and more lists than it keeps, still join by their own items.
TEST_F(PostProcessing, BuildCompoundTenseOfListsSeenBefore) {
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        EXPECT_EQ(BuildCompoundTense("hatten/ab/c/hatten/", "", "p/", 1, 0, 0),
                  "hatten p/ab p/c p/hatten p/");
        EXPECT_EQ(BuildCompoundTense("hatten/a/bc/hatten/", "", "p/", 1, 0, 0),
                  "hatten p/a p/bc p/hatten p/");
        for (int i = 0; i < 80; ++i) {
            const std::string n = std::to_string(i);
            EXPECT_EQ(BuildCompoundTense("he" + n + "/has/", "", "dicho/", 1, 0, 0),
                      "he" + n + " dicho/has dicho/");
        }
    }
}

TEST_F(PostProcessing, BuildCompoundTenseReadsItsArgumentsBeforeWriting) {
    WorkText = "he/has/";
    PersonSlots[1] = "dicho/";
    WorkText = BuildCompoundTense(WorkText, "", PersonSlots[1], 1, 0, 0);
    EXPECT_EQ(WorkText, "he dicho/has dicho/");
}

struct MaskCase {
    const char* name;
    const char* classRules;
    const char* verbRules;
    const char* forms;
    const char* expected;
};

TEST_F(PostProcessing, MaskImpersonalPersons) {
    const MaskCase cases[] = {
        {"U wins over I", "I", "U", "a/b/c/d/e/f/", "_a/_b/c/_d/_e/f/"},
        {"I", "1p2/I", "", "a/b/c/d/e/f/", "_a/_b/c/_d/_e/_f/"},
        {"no code", "1p2", "3q", "a/b/c/", "a/b/c/"},
        {"alternatives and script rows", "", "U", "a;b/\\\\x;y/c/", "_a;_b/\\\\_x;_y/c/"},
        {"empty items stay empty", "", "U", "//c/", "//c/"},
        {"nine items", "", "U", "1/2/3/4/5/6/7/8/9/", "_1/_2/3/_4/_5/6/_7/_8/_9/"},
        {"twelve items", "", "I", "1/2/3/4/5/6/7/8/9/a/b/c/",
         "_1/_2/3/_4/_5/_6/_7/_8/_9/_a/_b/_c/"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(MaskImpersonalPersons(c.classRules, c.verbRules, c.forms), c.expected);
    }
}

TEST_F(PostProcessing, MaskedItemsAreCutTo115) {
    const std::string longItem(120, 'a');
    ResetCutCount();
    EXPECT_EQ(MaskImpersonalPersons("", "U", longItem + "/"), "_" + std::string(114, 'a') + "/");
    EXPECT_GE(CutCount(), 1u);
    EXPECT_EQ(MaskImpersonalPersons("", "", longItem + "/"), longItem + "/");
}

struct DefectiveCase {
    const char* name;
    const char* verbRules;
    uint8_t tenseCode;
    const char* forms;
    const char* expected;
};

TEST_F(PostProcessing, MaskDefectiveForms) {
    const DefectiveCase cases[] = {
        {"y05 masks the tense", "y05", 5, "a/b/c/d/e/f/", "_a/_b/_c/_d/_e/_f/"},
        {"y05 leaves other tenses", "y05", 6, "a/b/c/d/e/f/", "a/b/c/d/e/f/"},
        {"z mask", "1p2/z01{>110110}", 1, "a/b/c/d/e/f/", "a/b/_c/d/e/_f/"},
        {"short z mask", "z01{>10}", 1, "a/b/c/d/e/f/", "a/_b/c/d/e/f/"},
        {"Y lists the tenses kept", "Y03/Y05", 6, "a/b/", "_a/_b/"},
        {"Y keeps its own tense", "Y03/Y05", 5, "a/b/", "a/b/"},
        {"no code", "1p3", 5, "a/b/", "a/b/"},
        {"nominal form", "y22", 22, "a;b/", "_a;_b/"},
        {"nominal form under z", "z22{>0}", 22, "a/b/", "_a/b/"},
        {"empty list", "y05", 5, "", ""},
        {"empty items stay empty", "y05", 5, "//c/", "//_c/"},
        // Seven and eight persons keep their items: masked with the tense, kept under z.
        {"seven persons", "y05", 5, "1/2/3/4/5/6/7/", "_1/_2/_3/_4/_5/_6/_7/"},
        {"eight persons under z", "z05{>000000}", 5, "1/2/3/4/5/6/7/8/",
         "_1/_2/_3/_4/_5/_6/7/8/"},
        // A mask with a digit for each of seven or eight persons masks them all.
        {"seven persons, seven digits", "z05{>1111110}", 5, "1/2/3/4/5/6/7/",
         "1/2/3/4/5/6/_7/"},
        {"eight persons, eight digits", "z01{>01111101}", 1, "1/2/3/4/5/6/7/8/",
         "_1/2/3/4/5/6/_7/8/"},
        {"digits past eight persons", "z05{>1111111100}", 5, "1/2/3/4/5/6/7/8/",
         "1/2/3/4/5/6/7/8/"},
        {"a nominal form reads one digit", "z22{>10}", 22, "a/b/", "a/b/"},
        {"three items are not padded", "y05", 5, "1/2/3/", "_1/_2/_3/"},
        {"nominal code, three items", "y108", 108, "1./2./3./", "_1./_2./_3./"},
        {"verb rules only", "", 5, "a/", "a/"},
        // Tense keys match as prefixes, as every other key does.
        {"three-digit code", "y104", 10, "a/b/", "_a/_b/"},
        {"three-digit code, own tense", "y104", 104, "a/", "_a/"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(MaskDefectiveForms(c.verbRules, c.tenseCode, c.forms), c.expected);
    }
}

TEST_F(PostProcessing, MaskDefectiveFormsReadsTheZBracesIntoRuleFromAndRuleTo) {
    RuleFrom = "x";
    RuleTo = "y";
    EXPECT_EQ(MaskDefectiveForms("z03{ab>001}/", 3, "a/b/c/"), "_a/_b/c/");
    EXPECT_EQ(RuleFrom, "ab");
    EXPECT_EQ(RuleTo, "001");
    // The verb rules may be the very buffer the braces go to.
    RuleTo = "z03{>0}/";
    EXPECT_EQ(MaskDefectiveForms(RuleTo, 3, "a/b/"), "_a/b/");
    EXPECT_EQ(RuleTo, "0");
    // And so may the forms.
    RuleFrom = std::string(40, 'a') + "/b/c/";
    EXPECT_EQ(MaskDefectiveForms("z03{" + std::string(50, 'x') + ">001}", 3, RuleFrom),
              "_" + std::string(40, 'a') + "/_b/c/");
    EXPECT_EQ(RuleFrom, std::string(50, 'x'));
}

TEST_F(PostProcessing, FilterArchaicForms) {
    EXPECT_EQ(FilterArchaicForms("a;½b/½c/"), "a//");
    EXPECT_EQ(FilterArchaicForms("½a;b;x½/"), "b/");
    EXPECT_EQ(FilterArchaicForms(""), "");
    EngineOptions.OptLAll_archaism = 1;
    EXPECT_EQ(FilterArchaicForms("a;½b/½c/"), "a;½b/½c/");
}

TEST_F(PostProcessing, ArchaicMarksAndParticiples) {
    struct Case {
        const char* input;
        const char* expected;
    };
    const Case marked[] = {{"a;b/c/", "½a;½b/½c/"}, {"//", "½/½/"}, {"", ""}};
    for (const auto& c : marked) {
        SCOPED_TRACE(c.input);
        EXPECT_EQ(MarkFormsArchaic(c.input), c.expected);
    }
    const Case dropped[] = {
        {"½a;½b/", "½a;½b/"}, {"dito;½dicho/", "dito/"}, {"½dicho/", "½dicho/"},
        {"", "/"},            {"/", "/"},                {"a;½b;c/", "a;c/"},
        {"dicho", "dicho/"},
    };
    for (const auto& c : dropped) {
        SCOPED_TRACE(c.input);
        EXPECT_EQ(DropArchaicParticiples(c.input), c.expected);
    }
}

TEST_F(PostProcessing, MarksOfForms) {
    EXPECT_EQ(StripFormMarks("*a+b_c½d/e"), "abcd/e");
    EXPECT_EQ(StripFormMarks(""), "");
    struct Case {
        const char* item;
        const char* mark;
        const char* expected;
    } cases[] = {
        {"a;b", "_", "_a;_b"},
        {"", "_", ""},
        {"\\\\x;y", "_", "\\\\_x;_y"},
        {"\\\\", "_", "\\\\_"},
        {";b", "*", "*;*b"},
        {"a", "123456789", "12345678a"},
        // An alternative already marked not in use keeps one mark; another mark stays.
        {"_a;b;*c", "_", "_a;_b;_*c"},
        {"a;;b", "", "a;;b"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        EXPECT_EQ(MarkAlternatives(c.item, c.mark), c.expected);
    }
}

} // namespace
