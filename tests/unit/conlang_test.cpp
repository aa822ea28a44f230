// The constructed languages through Taivuta::Inflect and the bundled lexicon: whole tenses,
// pronouns, odd input, and every tense of the tree for every lexicon verb.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/lexicon.h"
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

constexpr Case kForms[] = {
    // Esperanto
    {14, "ami", 0, "amas/amas/amas/amas/amas/amas/"},
    {14, "ami", 1, "amas/amas/amas/amas/amas/amas/"},
    {14, "ami", 2, "amis/amis/amis/amis/amis/amis/"},
    {14, "ami", 5, "amos/amos/amos/amos/amos/amos/"},
    {14, "ami", 7, "amus/amus/amus/amus/amus/amus/"},
    {14, "ami", 8, "/amu!/////"},
    {14, "ami", 20, "ami/"},
    {14, "ami", 22, "aminta/amanta/amonta/amita/amata/amota//"},
    {14, "mangxi", 2, "mangxis/mangxis/mangxis/mangxis/mangxis/mangxis/"},
    {14, "esti", 0, "estas/estas/estas/estas/estas/estas/"},
    // no compound tenses, no present participle slot
    {14, "ami", 10, ""}, {14, "ami", 12, ""}, {14, "ami", 15, ""}, {14, "ami", 17, ""},
    {14, "ami", 23, ""}, {14, "ami", 32, ""}, {14, "ami", 4, ""},
    // odd input: no infinitive ending, too short, empty stem, capitals, foreign letters
    {14, "amo", 0, ""}, {14, "i", 0, ""}, {14, "ii", 0, ""}, {14, "Ami", 0, ""},
    {14, "amwi", 0, ""}, {14, "am i", 0, ""}, {14, "\xE2mi", 0, ""},
};

TEST_F(Conlang, Forms) {
    for (const Case& c : kForms)
        EXPECT_EQ(Taivuta::Inflect(static_cast<uint8_t>(c.Language),
                                   static_cast<uint16_t>(c.Tense), c.Verb, 0),
                  c.Expected)
            << c.Language << " " << c.Verb << " " << c.Tense;
}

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
    for (int language : {14}) {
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
