// The constructed languages beside their golden tables (tests/unit/languages/<code>/):
// wide output, pronouns, the Volapük engine and Ido's participles at generator level, and
// every tense of the tree for every lexicon verb.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/lexicon.h"
#include "core/text_rules.h"
#include "languages/other/conlang.h"
#include "core/taivuta.h"
#include "core/tense_names.h"
#include "core/wide_output.h"
#include "tests/unit/bundled_lexicon.h"

namespace {

class Conlang : public BundledLexiconTest {};

struct Case {
    int Language;
    const char* Verb;
    int Tense;
    const char* Expected;
};

struct WideCase {
    int Language;
    const char* Verb;
    int Tense;
    uint8_t Pronouns;
    std::u16string Expected;
};

TEST_F(Conlang, WideFormsAndPronouns) {
    const WideCase cases[] = {
        {14, "mangxi", 0, 0, u"manĝas/manĝas/manĝas/manĝas/manĝas/manĝas/"},
        {14, "sxangxi", 20, 0, u"ŝanĝi/"},
        {14, "ami", 0, 1, u"mi/vi/li;ŝi;ĝi/ni/vi/ili/"},
    };
    for (const WideCase& c : cases) {
        const std::string forms = Taivuta::Inflect(static_cast<uint8_t>(c.Language),
                                                   static_cast<uint16_t>(c.Tense), c.Verb,
                                                   c.Pronouns);
        EXPECT_EQ(WideOutput::ToWideForLanguage(static_cast<uint8_t>(c.Language), forms),
                  c.Expected)
            << c.Verb;
    }
}

TEST_F(Conlang, Pronouns) {
    const Case cases[] = {
        {13, "amar", 0, "io/tu/ille/nos/vos/illes/"},
        {70, "amar", 0, "me/tu;vu/il(u)/ni/vi/li/"},
        {72, "ama", 0, "me/te/illo/nos/vos/illos/"},
        {73, "ama", 0, "me/vu/le/nus/vus/les/"},
        {74, "ama", 0, "ego;me/vo/is;ea;ile;id/mes/vos/ises;eas;iles;ids/"},
        {119, "ami", 0, "me/tu/he;she;it/nos/vos/los/"},
        {119, "lav se", 0, "me/tu/se/nos/vos/se/"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Taivuta::Inflect(static_cast<uint8_t>(c.Language),
                                   static_cast<uint16_t>(c.Tense), c.Verb, 1),
                  c.Expected)
            << c.Language << " " << c.Verb;
    // Volapük's tenses are all engine ids, which get no pronouns; its labels stay listed.
    EXPECT_EQ(Taivuta::Inflect(71, 41, "löfön", 1), "//////");
    EXPECT_EQ(VerbLexicon::Pronoun(71, 0, 3), "om;of;on;oy");
}

// Below the tree's ids the Volapük engine still answers: a sub-tense of -7 to -1 has no
// prefix digit and the indicative mood; a long stem keeps every alternative whole.
TEST(VolapukEngine, NegativeSubTensesAndLongStems) {
    TVerbRecord rec;
    rec.Language = 71;
    Taiv_vol::PrepareVerb(71, "löfön", rec);
    ASSERT_EQ(rec.VerbClass, 1);
    std::string plain, forms;
    Taiv_vol::TenseEngine(rec, 1, plain);
    for (int n = -7; n <= 0; ++n) {
        Taiv_vol::TenseEngine(rec, n, forms);
        EXPECT_EQ(forms, plain) << n;
    }
    Taiv_vol::TenseEngine(rec, -10, forms);
    EXPECT_EQ(forms, "");

    rec.Stem = std::string(30, 'l');
    Taiv_vol::TenseEngine(rec, 14, forms); // pluperfect subjunctive: "i" + stem, cut to 30
    const std::string stem = "i" + std::string(29, 'l');
    EXPECT_EQ(TextRules::NthField(forms, 3),
              stem + "om-la;" + stem + "of-la;" + stem + "on-la;" + stem + "os-la");
}

// The record flags pick the steps: Ido's passive participles come with Compound set.
TEST(ConlangGenerators, IdoParticiplesByCompound) {
    TVerbRecord rec;
    Taiv_ido::PrepareVerb(70, "parolar", rec);
    std::string forms;
    Taiv_ido::Participles(rec, forms);
    EXPECT_EQ(forms, "parolanta/parolinta/parolonta//");
    rec.Compound = 1;
    Taiv_ido::Participles(rec, forms);
    EXPECT_EQ(forms, "parolata/parolita/parolota//");
}

std::set<int> TreeTenses(int language) {
    std::set<int> ids;
    int n = -1;
    bool inList = false;
    for (char c : TTenseNames::TreeOfLanguage(language)) {
        if (c == '(') inList = true, n = -1;
        else if (inList && c >= '0' && c <= '9') n = (n < 0 ? 0 : n * 10) + (c - '0');
        else if (inList && (c == '|' || c == ')')) {
            if (n >= 0) ids.insert(n);
            n = -1;
            if (c == ')') inList = false;
        }
    }
    return ids;
}

// Every tense of the tree gives a form for every lexicon verb, and no form is a bare ending.
TEST_F(Conlang, EveryLexiconVerbFillsEveryTenseOfTheTree) {
    for (int language : {13, 14, 70, 71, 72, 73, 74, 119}) {
        const int count = VerbLexicon::VerbCount(language);
        ASSERT_GT(count, 0) << language;
        const std::set<int> tenses = TreeTenses(language);
        ASSERT_FALSE(tenses.empty()) << language;
        for (int i = 1; i <= count; ++i) {
            const std::string verb = VerbLexicon::VerbAt(language, i);
            EXPECT_GT(Taivuta::VerbClassOf(static_cast<uint8_t>(language), verb), 0) << verb;
            for (int tense : tenses) {
                const std::string forms = Taivuta::Inflect(static_cast<uint8_t>(language),
                                                           static_cast<uint16_t>(tense), verb, 0);
                EXPECT_NE(forms.find_first_not_of('/'), std::string::npos)
                    << language << " " << verb << " " << tense;
            }
        }
    }
}

} // namespace
