// Shared set-up of the French tests: the bundled lexicon, prepared records and generator calls.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "core/lexicon.h"
#include "core/text_rules.h"
#include "core/verb_record.h"
#include "languages/romance/fra.h"

namespace FrenchTest {

using Generator = void (*)(TVerbRecord, std::string&);

// The record goes into Taiv_Fra::PrepareVerb with the whole verb as its stem and language 3
// already set. Whatever the call returns is not looked at, so a test that depends on the verb
// being accepted has to check the record itself.
inline TVerbRecord Prepare(const std::string& verb) {
    TVerbRecord rec;
    rec.Stem = verb;
    rec.Language = 3;
    Taiv_Fra::PrepareVerb(3, verb, rec);
    return rec;
}

// Works on a copy, so one prepared record can be passed to several generators without a setting
// from one call reaching the next.
inline std::string Call(Generator g, const TVerbRecord& rec, uint8_t series = 0,
                       uint8_t variant = 0) {
    TVerbRecord copy = rec;
    copy.SecondSeries = series;
    copy.Variant = variant;
    // The string does not start empty: a generator that appends instead of replacing, or leaves it
    // untouched, shows up as "junk" in the result.
    std::string forms = "junk";
    g(copy, forms);
    return forms;
}

// The tenses of the module as the slots call its generators.
enum class Tense { Present, Subjunctive, Imperfect, PasseSimple, ImperfectSubjunctive, Future,
                   Conditional, Imperative, Infinitive, Participle, PresentParticiple };

// Some tenses share a generator and differ only in series and variant: Present with series 1 gives
// the subjunctive, and FutureConditional gives the future with variant 1 and the conditional with
// variant 0.
inline std::string Forms(const TVerbRecord& rec, Tense t) {
    using namespace Taiv_Fra;
    switch (t) {
    case Tense::Present: return Call(Present, rec);
    case Tense::Subjunctive: return Call(Present, rec, 1);
    case Tense::Imperfect: return Call(Past, rec);
    case Tense::PasseSimple: return Call(PreteriteStemTenses, rec, 0, 1);
    case Tense::ImperfectSubjunctive: return Call(PreteriteStemTenses, rec, 1, 0);
    case Tense::Future: return Call(FutureConditional, rec, 0, 1);
    case Tense::Conditional: return Call(FutureConditional, rec, 0, 0);
    case Tense::Imperative: return Call(Imperative, rec);
    case Tense::Infinitive: return Call(Infinitive, rec);
    case Tense::Participle: return Call(PastParticiple, rec);
    case Tense::PresentParticiple: return Call(PresentParticiple, rec);
    }
    // Every enumerator returns above, so only a value cast from outside the enumeration gets here.
    return {};
}

inline std::string Forms(const std::string& verb, Tense t) { return Forms(Prepare(verb), t); }

inline std::string Plain(const std::string& forms) { return TextRules::StripFormMarks(forms); }

// Opens the verb.db the build puts beside the binaries for the whole suite.
class BundledLexicon : public ::testing::Test {
protected:
    // Runs once for the suite, so its tests share one open database; 0 is the success code.
    static void SetUpTestSuite() {
        ASSERT_EQ(VerbLexicon::OpenDatabase(std::string(PARADIGMER_BIN_DIR) + "/verb.db"), 0);
    }
    static void TearDownTestSuite() { VerbLexicon::CloseDatabase(); }
};

} // namespace FrenchTest
