// The constructed languages through Taivuta::Inflect and the bundled lexicon: whole tenses,
// pronouns, odd input, and every tense of the tree for every lexicon verb.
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
    {14, "amwi", 0, ""}, {14, "am i", 0, ""}, {14, "âmi", 0, ""},
    {13, "amar", 0, "ama/ama/ama/ama/ama/ama/"},
    {13, "amar", 2, "amava/amava/amava/amava/amava/amava/"},
    {13, "amar", 5, "amara/amara/amara/amara/amara/amara/"},
    {13, "amar", 7, "amarea/amarea/amarea/amarea/amarea/amarea/"},
    {13, "amar", 8, "/ama//vamos amar///"},
    {13, "amar", 20, "amar/"},
    {13, "amar", 22, "amate/"},
    {13, "amar", 23, "amante/"},
    {13, "amar", 10, "ha amate/ha amate/ha amate/ha amate/ha amate/ha amate/"},
    {13, "amar", 12, "habeva amate/habeva amate/habeva amate/habeva amate/habeva amate/habeva amate/"},
    {13, "amar", 17, "haberea amate/haberea amate/haberea amate/haberea amate/haberea amate/haberea amate/"},
    {13, "amar", 32, "habente amate/"},
    {119, "ami", 32, "haventa amieda/"},
    {13, "esser", 0, "es*/es*/es*/es*;son*/es*;son*/es*;son*/"},
    {13, "esser", 2, "esseva;e*ra/esseva;e*ra/esseva;e*ra/esseva;e*ra/esseva;e*ra/esseva;e*ra/"},
    {13, "esser", 5, "essera;*sera/essera;*sera/essera;*sera/essera;*sera/essera;*sera/essera;*sera/"},
    {13, "esser", 7, "esserea;*serea/esserea;*serea/esserea;*serea/esserea;*serea/esserea;*serea/esserea;*serea/"},
    {13, "esser", 8, "/esse;*sia//vamos esser///"},
    {13, "vader", 0, "va*/va*/va*/va*/va*/va*/"},
    {13, "haber", 0, "ha*/ha*/ha*/ha*/ha*/ha*/"},
    {13, "vader", 2, "vadeva/vadeva/vadeva/vadeva/vadeva/vadeva/"},
    {13, "vader", 5, "vadera/vadera/vadera/vadera/vadera/vadera/"},
    {13, "vader", 7, "vaderea/vaderea/vaderea/vaderea/vaderea/vaderea/"},
    {13, "finir", 0, "fini/fini/fini/fini/fini/fini/"},
    {13, "finir", 2, "finiva/finiva/finiva/finiva/finiva/finiva/"},
    {13, "finir", 23, "finiente/"},
    {13, "vider", 22, "vidite/"},
    {13, "vider", 23, "vidente/"},
    {13, "amar", 4, ""},
    {13, "amar", 6, ""},
    {13, "amar", 9, ""},
    {13, "amar", 14, ""},
    {13, "amar", 16, ""},
    {13, "amar", 21, ""},
    {13, "amar", 30, ""},
    {13, "amar", 31, ""},
    {13, "Esser", 0, ""},
    {13, "AMAR", 0, ""},
    {13, "amo", 0, ""},
    {13, "ar", 0, ""},
    {13, "er", 0, ""},
    {13, "am2ar", 0, ""},
    {70, "amar", 0, "amas/amas/amas/amas/amas/amas/"},
    {70, "amar", 1, "amabas/amabas/amabas/amabas/amabas/amabas/"},
    {70, "amar", 10, "esas aminta/esas aminta/esas aminta/esas aminta/esas aminta/esas aminta/"},
    {70, "amar", 2, "amis/amis/amis/amis/amis/amis/"},
    {70, "amar", 3, "amabis/amabis/amabis/amabis/amabis/amabis/"},
    {70, "amar", 12, "esis aminta/esis aminta/esis aminta/esis aminta/esis aminta/esis aminta/"},
    {70, "amar", 5, "amos/amos/amos/amos/amos/amos/"},
    {70, "amar", 7, "amus/amus/amus/amus/amus/amus/"},
    {70, "amar", 6, "amabos/amabos/amabos/amabos/amabos/amabos/"},
    {70, "amar", 15, "esos aminta/esos aminta/esos aminta/esos aminta/esos aminta/esos aminta/"},
    {70, "amar", 11, "//////"},
    {70, "amar", 13, "//////"},
    {70, "amar", 16, "//////"},
    {70, "amar", 8, "/amez/amez/amez/amez/amez/"},
    {70, "amar", 20, "amar/"},
    {70, "amar", 22, "amanta/aminta/amonta//"},
    {70, "amar", 23, "amanta/aminta/amonta//"},
    {70, "amar", 32, "amata/amita/amota//"},
    {70, "amar", 4, ""},
    {70, "amar", 9, ""},
    {70, "amar", 14, ""},
    {70, "amar", 17, ""},
    {70, "amar", 21, ""},
    {70, "amar", 30, ""},
    {70, "amar", 31, ""},
    {70, "Amar", 0, ""},
    {70, "âmar", 0, ""},
    {70, "ar", 0, ""},
    {70, "amir", 0, ""},
    {72, "ama", 0, "ama/ama/ama/ama/ama/ama/"},
    {72, "ama", 2, "e ama/e ama/e ama/e ama/e ama/e ama/"},
    {72, "ama", 5, "i ama;va ama;vol ama/i ama;va ama;vol ama/i ama;va ama;vol ama/i ama;va ama;vol ama/i ama;va ama;vol ama/i ama;va ama;vol ama/"},
    {72, "ama", 8, "/ama/ama/ama/ama/ama/"},
    {72, "ama", 20, "amare/"},
    {72, "ama", 22, "amato/"},
    {72, "ama", 23, "amante/"},
    {72, "ama", 10, "ama/ama/ama/ama/ama/ama/"},
    {72, "ama", 4, ""},
    {72, "ama", 7, ""},
    {72, "ama", 9, ""},
    {72, "ama", 17, ""},
    {72, "ama", 21, ""},
    {72, "ama", 30, ""},
    {72, "ama", 31, ""},
    {72, "ama", 32, ""},
    {72, "awa", 0, ""},
    {72, "Ama", 0, ""},
    {72, "a", 0, ""},
    {73, "ama", 2, "amad;did ama/amad;did ama/amad;did ama/amad;did ama/amad;did ama/amad;did ama/"},
    {73, "ama", 12, "had ama;did ha ama/had ama;did ha ama/had ama;did ha ama/had ama;did ha ama/had ama;did ha ama/had ama;did ha ama/"},
    {73, "ama", 5, "sal ama;ve ama/sal ama;ve ama/sal ama;ve ama/sal ama;ve ama/sal ama;ve ama/sal ama;ve ama/"},
    {73, "ama", 7, "vud ama/vud ama/vud ama/vud ama/vud ama/vud ama/"},
    {73, "ama", 17, "vud ha ama/vud ha ama/vud ha ama/vud ha ama/vud ha ama/vud ha ama/"},
    {73, "ama", 23, "amant(i)/"},
    {73, "ama", 22, "amat(i)/"},
    {73, "ama", 0, "ama/ama/ama/ama/ama/ama/"},
    {73, "ama", 10, "ha ama/ha ama/ha ama/ha ama/ha ama/ha ama/"},
    {73, "ama", 8, "/ama/ama/ama/ama/ama/"},
    {73, "ama", 20, "ama/"},
    {73, "veni", 23, "venient(i)/"},
    {73, "es", 7, "vud es;es*ud/vud es;es*ud/vud es;es*ud/vud es;es*ud/vud es;es*ud/vud es;es*ud/"},
    {73, "es", 2, "esed;did es/esed;did es/esed;did es/esed;did es/esed;did es/esed;did es/"},
    {73, "vole", 7, "vud vole;vol*ud/vud vole;vol*ud/vud vole;vol*ud/vud vole;vol*ud/vud vole;vol*ud/vud vole;vol*ud/"},
    {73, "ha", 2, "had;did ha/had;did ha/had;did ha/had;did ha/had;did ha/had;did ha/"},
    {73, "ama", 4, ""},
    {73, "ama", 9, ""},
    {73, "ama", 14, ""},
    {73, "ama", 21, ""},
    {73, "ama", 30, ""},
    {73, "ama", 31, ""},
    {73, "ama", 32, ""},
    {73, "amat", 0, ""},
    {73, "Ama", 0, ""},
    {73, "a", 0, ""},
    {73, "e", 0, ""},
    {74, "ama", 0, "ama/ama/ama/ama/ama/ama/"},
    {74, "ama", 2, "ame/ame/ame/ame/ame/ame/"},
    {74, "ama", 5, "vel ama/vel ama/vel ama/vel ama/vel ama/vel ama/"},
    {74, "ama", 10, "hab ame/hab ame/hab ame/hab ame/hab ame/hab ame/"},
    {74, "ama", 12, "habe ame/habe ame/habe ame/habe ame/habe ame/habe ame/"},
    {74, "ama", 15, "vel haba ame/vel haba ame/vel haba ame/vel haba ame/vel haba ame/vel haba ame/"},
    {74, "ama", 8, "/ama/ama/ama/ama/ama/"},
    {74, "ama", 20, "ama/"},
    {74, "ama", 23, "ami/"},
    {74, "ama", 32, "ami/"},
    {74, "haba", 0, "hab/hab/hab/hab/hab/hab/"},
    {74, "haba", 2, "habi/habi/habi/habi/habi/habi/"},
    {74, "canta", 0, "canta/canta/canta/canta/canta/canta/"},
    {74, "ama", 4, ""},
    {74, "ama", 7, ""},
    {74, "ama", 9, ""},
    {74, "ama", 14, ""},
    {74, "ama", 17, ""},
    {74, "ama", 21, ""},
    {74, "ama", 22, ""},
    {74, "ama", 30, ""},
    {74, "ama", 31, ""},
    {74, "amo", 0, ""},
    {74, "a", 0, ""},
    {74, "Ama", 0, ""},
    {119, "ami", 0, "ami/ami/ami/ami/ami/ami/"},
    {119, "ami", 2, "amiv/amiv/amiv/amiv/amiv/amiv/"},
    {119, "ami", 5, "amira/amira/amira/amira/amira/amira/"},
    {119, "ami", 7, "amiria/amiria/amiria/amiria/amiria/amiria/"},
    {119, "ami", 10, "hav amieda/hav amieda/hav amieda/hav amieda/hav amieda/hav amieda/"},
    {119, "ami", 12, "havav amieda/havav amieda/havav amieda/havav amieda/havav amieda/havav amieda/"},
    {119, "ami", 8, "/amiu/////"},
    {119, "ami", 20, "amir/"},
    {119, "ami", 30, "amir/"},
    {119, "ami", 22, "amieda/"},
    {119, "ami", 23, "amienta/"},
    {119, "parle", 2, "parlav/parlav/parlav/parlav/parlav/parlav/"},
    {119, "parle", 5, "parlara/parlara/parlara/parlara/parlara/parlara/"},
    {119, "parle", 7, "parlaria/parlaria/parlaria/parlaria/parlaria/parlaria/"},
    {119, "parle", 8, "/parlu/////"},
    {119, "parle", 20, "parlar/"},
    {119, "parle", 22, "parleda/"},
    {119, "parle", 23, "parlenta/"},
    {119, "lav se", 2, "lavav/lavav/lavav/lavav/lavav/lavav/"},
    {119, "lav se", 20, "lavar/"},
    {119, "hav", 0, "hav/hav/hav/hav/hav/hav/"},
    {119, "hav", 2, "havav/havav/havav/havav/havav/havav/"},
    {119, "hav", 5, "havara/havara/havara/havara/havara/havara/"},
    {119, "hav", 7, "havaria/havaria/havaria/havaria/havaria/havaria/"},
    {119, "hav", 23, "haventa/"},
    {119, "ami", 4, ""},
    {119, "ami", 9, ""},
    {119, "ami", 14, ""},
    {119, "ami", 21, ""},
    {119, "ami", 31, ""},
    {119, " se", 0, ""},
    {119, "a se", 0, ""},
    {119, "ab", 0, ""},
    {119, "Ami", 0, ""},
    {119, "am1", 0, ""},
    {71, "löfön", 52, "älöfob-la/älöfol-la;älöfor-la/älöfom-la;älöfof-la;älöfon-la;älöfos-la/älöfobs-la/älöfols-la;älöfors-la/älöfoms-la;älöfofs-la;älöfons-la/"},
    {71, "löfön", 41, "löfob/löfol;löfor/löfom;löfof;löfon;löfos/löfobs/löfols;löfors/löfoms;löfofs;löfons/"},
    {71, "löfön", 40, "löfob/löfol;löfor/löfom;löfof;löfon;löfos/löfobs/löfols;löfors/löfoms;löfofs;löfons/"},
    {71, "löfön", 20, "löfön/"},
    {71, "löfön", 112, "älöfön/"},
    {71, "löfön", 125, "olöföl/"},
    {71, "löfön", 130, ""},
    {71, "löfön", 244, ""},
    {71, "löfön", 30, ""},
    {71, "löfön", 0, ""},
    {71, "Löfön", 41, ""},
    {71, "l-fön", 41, ""},
    {71, "ön", 41, ""},
    {71, "löfon", 41, ""},
    {71, "léfön", 41, ""},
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
