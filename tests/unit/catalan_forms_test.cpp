// Catalan verbs of the bundled lexicon through Taivuta::Inflect: the impersonal masks and the
// whole lexicon (the forms of single verbs are in tests/unit/languages/cat/forms.txt).
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "core/lexicon.h"
#include "core/taivuta.h"
#include "core/text_rules.h"
#include "tests/unit/bundled_lexicon.h"

namespace {

class CatalanForms : public BundledLexiconTest {};

// An impersonal verb's own "U" marks the persons without a subject as not in use.
TEST_F(CatalanForms, ImpersonalVerbs) {
    EXPECT_EQ(Taivuta::Inflect(7, 0, "nevar", 0), "_nevo/_neves/neva/_nevem/_neveu/neven/");
    EXPECT_EQ(Taivuta::Inflect(7, 1, "caldre", 0), "_calgu*i/_calgu*is/calgu*i/_calgu*em/_calgu*eu/calgu*in/");
}

// Every listed verb has forms in every tense of the tree, none needs a capacity cut, none
// shows a bare stem, a rule code or an unsplit alternative.
TEST_F(CatalanForms, EveryListedVerbConjugates) {
    const int count = VerbLexicon::VerbCount(7);
    ASSERT_GT(count, 400);
    TextRules::ResetCutCount();
    for (int i = 1; i <= count; ++i) {
        const std::string verb = VerbLexicon::VerbAt(7, i);
        const int verbClass = std::abs(VerbLexicon::VerbClassAt(7, i));
        EXPECT_TRUE(verbClass >= 1 && verbClass <= 101) << verb << " " << verbClass;
        for (uint16_t t : {0, 1, 2, 3, 4, 5, 7, 8, 10, 11, 12, 13, 14, 15, 17, 20, 22, 23, 30, 32}) {
            const std::string forms = Taivuta::Inflect(7, t, verb, 0);
            EXPECT_EQ(forms.find_first_of("@#{}>,"), std::string::npos) << verb << " " << t << ": " << forms;
            const int items = TextRules::CountFields(forms);
            EXPECT_EQ(items, t >= 20 ? 1 : 6) << verb << " " << t << ": " << forms;
            for (int p = t == 8 ? 2 : 1; p <= items; ++p)
                for (int a = 1; a <= TextRules::CountAlternatives(TextRules::NthField(forms, p)); ++a)
                    EXPECT_GE(TextRules::StripFormMarks(TextRules::NthAlternative(TextRules::NthField(forms, p), a)).size(), 2u)
                        << verb << " " << t << ": " << forms;
        }
    }
    EXPECT_EQ(TextRules::CutCount(), 0u);
}

} // namespace
