// The second-script rows of the Indian languages over the whole bundled lexicon: every item
// of a row above 100 is the romanized item of the row 100 below, converted by the language's
// own function; for Hindi and Tamil that is the mark alone, so the romanized text comes back
// whole from behind it.
#include <gtest/gtest.h>

#include <string>

#include "bundled_lexicon.h"
#include "core/taivuta.h"
#include "core/text_rules.h"
#include "languages/other/hindustani.h"
#include "languages/other/tam.h"

namespace {

class IndicScriptRows : public BundledLexiconTest {};

void CheckRows(uint8_t language, int firstTense, int lastTense, NativeScriptFn script) {
    const int32_t count = VerbLexicon::VerbCount(language);
    ASSERT_GT(count, 0);
    for (int32_t i = 1; i <= count; ++i) {
        const std::string verb = VerbLexicon::VerbAt(language, i);
        for (int tense = firstTense; tense <= lastTense; ++tense) {
            const std::string plain = Taivuta::Inflect(language, static_cast<uint16_t>(tense), verb, 0);
            const std::string marked =
                Taivuta::Inflect(language, static_cast<uint16_t>(tense + 100), verb, 0);
            ASSERT_FALSE(plain.empty()) << verb << " " << tense;
            for (int p = 1; p <= 6; ++p) {
                const std::string item = TextRules::NthField(plain, p);
                const std::string second = TextRules::NthField(marked, p);
                EXPECT_EQ(second, script(item)) << verb << " " << tense << " " << p;
                if (script == &SecondScript::Marked) {
                    EXPECT_EQ(second.substr(SecondScript::Mark.size()), item) << verb << " " << tense;
                }
            }
        }
    }
}

TEST_F(IndicScriptRows, HindiUrduAndTamil) {
    CheckRows(47, 41, 66, &Taiv_hin::NativeScript);
    CheckRows(49, 41, 66, &Taiv_urd::NativeScript);
    CheckRows(50, 41, 44, &Taiv_tam::NativeScript);
}

} // namespace
