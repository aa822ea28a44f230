// Values kept for the verb in hand must not outlive the options they were built under, nor
// serve another verb or language: a client that changes an option between two requests for
// the same verb, or goes from verb to verb, gets what a fresh engine gives.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/engine_state.h"
#include "core/kept_values.h"
#include "core/lexicon.h"
#include "core/options.h"
#include "core/taivuta.h"
#include "tests/unit/bundled_lexicon.h"
#include "tests/unit/lexicon_fixture.h"

namespace {

class KeptValuesOverOptions : public BundledLexiconTest {};
class KeptValuesAcrossVerbs : public BundledLexiconTest {};

// Every option, at each value it stores, switched on and off between two runs of a verb's
// tenses, in every language: the second run must answer as one after the kept values are
// dropped.
TEST_F(KeptValuesOverOptions, AnOptionChangedUnderTheVerbInHandIsFollowed) {
    for (int language = 1; language <= 255; ++language) {
        const int count = VerbLexicon::VerbCount(language);
        if (count <= 0) continue;
        const auto l = static_cast<uint8_t>(language);
        std::vector<uint16_t> tenses;
        const std::string first = VerbLexicon::VerbAt(language, 1);
        for (uint16_t t = 0; t < 1000; ++t)
            if (!Taivuta::Inflect(l, t, first, 0).empty()) tenses.push_back(t);
        for (const std::string& verb : {first, VerbLexicon::VerbAt(language, 1 + count / 2)})
            for (const auto& member : Options::Members())
                for (const int value : {1, 2}) {
                    if (value == 2 && member.Form == Options::Storage::ZeroOne) continue;
                    for (const bool setAfter : {true, false})
                        for (const uint8_t pronouns : {0, 1}) {
                            Options::ResetAll();
                            if (!setAfter) Options::Set(member, value);
                            for (const uint16_t t : tenses) Taivuta::Inflect(l, t, verb, pronouns);
                            if (setAfter) Options::Set(member, value);
                            else Options::ResetAll();
                            std::vector<std::string> kept;
                            for (const uint16_t t : tenses) kept.push_back(Taivuta::Inflect(l, t, verb, pronouns));
                            ++PreparationEpoch; // what a fresh engine would build
                            for (std::size_t i = 0; i < tenses.size(); ++i)
                                ASSERT_EQ(kept[i], Taivuta::Inflect(l, tenses[i], verb, pronouns))
                                    << "language " << language << " " << verb << " tense " << tenses[i] << " "
                                    << member.Name << "=" << value << (setAfter ? " set" : " reset")
                                    << " between the runs, pronouns " << int{pronouns};
                        }
                }
    }
}

// Requests of two verbs of every language, one tense at a time, each language after the
// other: every answer is the one the verb gets alone, in a fresh engine.
TEST_F(KeptValuesAcrossVerbs, VerbsAndLanguagesInterleavedAnswerAsAlone) {
    struct TVerb {
        uint8_t Language;
        std::string Text;
        std::vector<uint16_t> Tenses;
        std::vector<std::string> Alone;
    };
    std::vector<TVerb> verbs;
    for (int language = 1; language <= 255; ++language) {
        const int count = VerbLexicon::VerbCount(language);
        if (count <= 0) continue;
        const auto l = static_cast<uint8_t>(language);
        for (const std::string& text : {VerbLexicon::VerbAt(language, 1), VerbLexicon::VerbAt(language, 1 + count / 2)}) {
            TVerb v{l, text, {}, {}};
            ++PreparationEpoch;
            for (uint16_t t = 0; t < 1000; ++t)
                if (std::string forms = Taivuta::Inflect(l, t, text, 0); !forms.empty()) {
                    v.Tenses.push_back(t);
                    v.Alone.push_back(std::move(forms));
                }
            if (!v.Tenses.empty()) verbs.push_back(std::move(v));
        }
    }
    ASSERT_FALSE(verbs.empty());
    std::size_t most = 0;
    for (const TVerb& v : verbs) most = std::max(most, v.Tenses.size());
    for (std::size_t i = 0; i < most; ++i)
        for (const TVerb& v : verbs) {
            const std::size_t k = i % v.Tenses.size();
            ASSERT_EQ(Taivuta::Inflect(v.Language, v.Tenses[k], v.Text, 0), v.Alone[k])
                << "language " << int{v.Language} << " " << v.Text << " tense " << v.Tenses[k];
        }
}

// One verb text in two lexicons, each giving it other own rules: after the other lexicon was
// opened under the verb in hand, every tense answers as it does with that lexicon alone.
TEST(KeptValuesOverLexicons, AReopenedLexiconReachesTheVerbInHand) {
    const auto lexicon = [](const std::string& rules) {
        return std::make_unique<Fixture::File>(VerbDb::Build(
            {Fixture::Lang(1, "Spanish", {{"haber", 3, ""}, {"romper", 93, rules}})}));
    };
    const std::unique_ptr<Fixture::File> files[] = {lexicon(""), lexicon("4b{>rompido}")};
    Options::ResetAll();
    const auto run = [](const Fixture::File& file, bool warm) {
        EXPECT_EQ(VerbLexicon::OpenDatabase(file.Path()), 0);
        if (!warm) ++PreparationEpoch;
        std::vector<std::string> forms;
        for (uint16_t t = 0; t < 40; ++t) forms.push_back(Taivuta::Inflect(1, t, "romper", 0));
        return forms;
    };
    const std::vector<std::string> alone[] = {run(*files[0], false), run(*files[1], false)};
    ASSERT_NE(alone[0][10], alone[1][10]); // a compound tense tells the rules apart
    for (const int first : {0, 1}) {
        run(*files[first], true);
        const std::vector<std::string> after = run(*files[1 - first], true);
        for (std::size_t t = 0; t < after.size(); ++t)
            EXPECT_EQ(after[t], alone[1 - first][t]) << "tense " << t << " after lexicon " << first;
    }
    VerbLexicon::CloseDatabase();
}

// The kept index of a class's rules reads what the rules themselves hold: over more rule texts
// than it keeps, each asked for again after the others, and after the text at the same place
// changed under a new epoch (a reopened lexicon).
TEST(KeptIndexOfRules, ReadsTheRulesAskedFor) {
    const std::vector<std::string> texts = {
        "1a{o>ue}/2b{s>fui}", "1a{e>ie}", "2b{>x}/1a{a>b}", "3c{i>y}", "", "1a{u>o}/3c{>z}",
        "4d{n>m}", "2b{r>l}/4d{>q}", "1a{i>e}", "3c{a>}/2b{e>i}", "4d{t>d}/1a{y>j}"};
    const std::vector<std::string> keys = {"1a", "2b", "3c", "4d", "9z"};
    const auto expectSame = [&](const std::string& text, const char* when) {
        const TextRules::TCodeIndex& index = KeptValues::IndexOf(text);
        for (const std::string& key : keys) {
            TextRules::TCodeView kept, direct;
            const bool found = index.Read(key, kept);
            ASSERT_EQ(found, direct.Read(key, text)) << when << " " << text << " " << key;
            EXPECT_EQ(kept.Old, direct.Old) << when << " " << text << " " << key;
            EXPECT_EQ(kept.New, direct.New) << when << " " << text << " " << key;
        }
    };
    for (const char* round : {"first", "again"})
        for (const std::string& text : texts) {
            expectSame(text, round);
            expectSame(texts[0], round); // the rules of the verb in hand, between the others
        }
    std::string place = "1a{o>ue}/2b{s>fui}";
    expectSame(place, "before the change");
    place = "2b{a>ei}/1a{o>uay}"; // the same size, in the same buffer
    ++PreparationEpoch;
    expectSame(place, "after the change");
}

} // namespace
