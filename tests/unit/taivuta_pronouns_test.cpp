// The pronoun builder. The spy's ending list has "e<n>" as entry n, so each expected pronoun
// names the entry it must come from (the language's pronoun base plus the person).
#include <functional>

#include "core/taivuta.h"
#include "core/text_rules.h"
#include "tests/unit/dispatch_spy.h"

using Spy::Verb;

namespace {

class Pronouns : public SpyTest {};

std::string Items(int n, const std::string& item = "x") {
    std::string out;
    for (int i = 0; i < n; ++i) out += item + "/";
    return out;
}
const std::string kSix = Items(6);

struct PronounCase {
    const char* What;
    int Language;
    uint16_t Tense;
    std::string Forms;
    std::string Expected;
    std::function<void(TVerbRecord&)> Setup = nullptr;
};

void Reflexive(TVerbRecord& r) { r.Reflexive = 1; }

TEST_F(Pronouns, LanguageRules) {
    const PronounCase cases[] = {
        {"Spanish without the option", 1, 0, kSix, "//////"},
        {"Spanish", 1, 0, kSix, "e91/e92/e93/e94/e95/e96/",
         [](TVerbRecord&) { EngineOptions.optLEsp_pronoun = 1; }},
        {"Spanish voseo", 1, 0, kSix, "e91/vos/e93/e94/e95/e96/",
         [](TVerbRecord&) { EngineOptions.optLEsp_pronoun = 1; EngineOptions.optLEsp_voseo = 1; }},
        {"Spanish voseo, reflexive", 1, 0, kSix, "e97/e98/e99/e100/e101/e102/",
         [](TVerbRecord& r) { Reflexive(r); EngineOptions.optLEsp_pronoun = 1; EngineOptions.optLEsp_voseo = 1; }},
        {"Spanish voseo, -se subjunctive", 1, 26, kSix, "e91/vos/e93/e94/e95/e96/",
         [](TVerbRecord&) { EngineOptions.optLEsp_pronoun = 1; EngineOptions.optLEsp_voseo = 1; }},
        {"Spanish nominal form", 1, 22, "x/", "/",
         [](TVerbRecord&) { EngineOptions.optLEsp_pronoun = 1; }},
        {"Portuguese without the option", 2, 0, kSix, "//////"},
        {"Portuguese", 2, 0, "x/", "e139/", [](TVerbRecord&) { EngineOptions.optLPor_pronoun = 1; }},
        {"French vowel", 3, 0, "*aime/aimes/", "j'/e74/"},
        {"French h", 3, 0, "habite/", "j'/"},
        {"French aspirated h", 3, 0, "hais/", "e73/", [](TVerbRecord& r) { r.VerbClass = 33; }},
        {"French consonant", 3, 0, "parle/", "e73/"},
        {"French compound", 3, 10, "ai parlé/suis venu/", "j'/e74/"},
        {"French compound, consonant", 3, 10, "suis venu/", "e73/"},
        {"French reflexive", 3, 0, "assieds/assieds/assied/asseyons/asseyez/asseyent/",
         "m'/t'/s'/e82/e83/s'/", Reflexive},
        {"French reflexive compound", 3, 10, "suis assis/es assis/est assis/",
         "e79/t'/s'/", Reflexive},
        {"Romanian reflexive perfect", 5, 10, "am x/ai x/a x/am x/aTi x/au x/",
         "m-/te-/s-/ne-/v-/s-/", Reflexive},
        {"Romanian reflexive conditional", 5, 7, "aS x/", "m-/", Reflexive},
        {"Romanian reflexive future", 5, 5, "voi x/", "e97/", Reflexive},
        {"Romanian perfect", 5, 10, "am x/", "e91/"},
        {"Latin without the option", 9, 0, kSix, "//////"},
        {"Latin", 9, 0, "x/", "e241/", [](TVerbRecord&) { EngineOptions.OptLLat_pronoun = 1; }},
        {"Finnish without the option", 10, 0, kSix, "//////"},
        {"Finnish", 10, 0, kSix, "e13/e14/e15/e16/e17/e18/",
         [](TVerbRecord&) { EngineOptions.OptLSuo_pronoun = 1; }},
        {"Finnish passive", 10, 1, kSix, "//////",
         [](TVerbRecord&) { EngineOptions.OptLSuo_pronoun = 1; }},
        {"Finnish imperative", 10, 8, kSix, "/(e14)/(e15)/(e16)/(e17)/(e18)/"},
        {"Finnish compound imperative", 10, 24, kSix, "//(e15)///(e18)/"},
        {"Finnish third infinitive", 10, 27, Items(7), Items(7, ""),
         [](TVerbRecord&) { EngineOptions.OptLSuo_pronoun = 1; }},
        {"Seto 28", 11, 28, "x/", "nud-part./"},
        {"Seto 29", 11, 29, "x/", "tud-part./"},
        {"Esperanto participles", 14, 22, "x/", "e13/"},
        {"Gothic", 15, 0, Items(8), "e137/e138/e139/e140/e141/e142/e143/e144/", Reflexive},
        {"Old Swedish 9", 18, 9, kSix, "//////"},
        {"Old Swedish", 18, 0, "x/", "e103/"},
        {"Swedish archaism 2", 21, 0, kSix, "e7/e8/e9/e10/I/e12/",
         [](TVerbRecord&) { EngineOptions.OptLSve_archaism = 2; }},
        {"Swedish archaism 1", 21, 0, kSix, "e7/e8/e9/e10/e11/e12/",
         [](TVerbRecord&) { EngineOptions.OptLSve_archaism = 1; }},
        {"German reflexive", 22, 0, kSix, "e49/e50/e51/e52/e53/e54/", Reflexive},
        {"Danish infinitive", 26, 20, "x/", "/"},
        {"Dutch I in braces", 24, 0, kSix, "//het////",
         [](TVerbRecord& r) { r.VerbRules = "1a{I>x}"; }},
        {"Welsh", 29, 0, Items(7), "e8/e9/e10/e11/e12/e13/e14/", Reflexive},
        {"Irish nominal", 30, 21, "x/", "/"},
        {"Turkish engine row", 31, 35, kSix, "e13/e14/e15/e16/e17/e18/", Reflexive},
        {"Turkish infinitive", 31, 20, "x/", "/"},
        {"Haitian vowel", 33, 0, "ale/", "e7/"},
        {"Haitian consonant", 33, 0, "manje/", "e13/"},
        {"Haitian conditional", 33, 7, "ta manje/ta manje/", "mwen/e14/"},
        {"Haitian other", 33, 1, "x/", "e7/", Reflexive},
        {"Saint Lucian imperative", 34, 8, kSix, "////ou//"},
        {"Martinican imperative", 35, 8, kSix, "//////"},
        {"Papiamentu past", 36, 2, kSix, "e7/e8/e9l/e10/e11/e12/"},
        {"fcj vowel", 40, 0, "ale/", "e13/"},
        {"fcj consonant", 40, 0, "manje/", "e7/"},
        {"fcj late tense", 40, 21, "ale/", "e7/"},
        {"Jiwarli main", 46, 0, kSix, "Usitative/Past/Present/Future/Imperative/Irrealis/"},
        {"Jiwarli dependent", 46, 1, Items(8),
         "ImperfSS/ImperfDS/PerfSS/PerfDS/PurpSS/PurpDS/Intentive/Might/"},
        {"Hindi low", 47, 40, kSix, "//////"},
        {"Hindi", 47, 41, "a//c/d/e/f/", "e7//e9/e10/e11/e12/"},
        {"Hindi second script", 47, 141, "\\\\a/\\\\/\\\\c/\\\\d/\\\\e/\\\\f/",
         "\\\\e7//\\\\e9/\\\\e10/\\\\e11/\\\\e12/"},
        {"Romansh", 56, 41, "a//c/d/e/f/", "e85//e87/e88/e89/e90/"},
        {"Wolof", 69, 0, kSix, "//////"},
        {"83", 83, 0, Items(8), "e137/e138/e139/e140/e141/e142/e143/e144/"},
        {"Runic Swedish compound", 87, 10, "x/x/", "\\\\e7/\\\\e8/"},
        {"Etruscan active", 91, 0, "x/", "e7/", Reflexive},
        {"Etruscan passive", 91, 1, "x/x/", "Preterite/e8/"},
        {"Etruscan participles", 91, 2, "x/", "e13/"},
        {"Etruscan imperative", 91, 8, "x/x/x/", "Imperative I/Imperative II/e9/"},
        {"Etruscan other", 91, 3, "x/x/", "/e8/"},
        {"Yiddish", 96, 0, "x/", "e1/", Reflexive},
        {"Yiddish compound", 96, 10, "x/x/", "\\\\e1/\\\\e2/"},
        {"Proto-Indo-European", 97, 100, "x/", "e7/"},
        {"Hausa", 99, 0, Items(7), "e8/e9/e10/e11/e12/e13/e14/"},
        {"Mongolian 101", 120, 101, "x/", "e7/"},
        {"Mongolian 108", 120, 108, Items(4), "1./2./3.//"},
        {"Mongolian 110", 120, 110, Items(8), "1./2./3./4./5./6./7./8./"},
        {"Mongolian 109", 120, 109, "x/", "/"},
        {"no rule", 5, 0, kSix, "e91/e92/e93/e94/e95/e96/"},
    };
    for (const PronounCase& c : cases) {
        Spy::Reset();
        Options::ResetAll();
        Spy::Install(c.Language);
        TVerbRecord rec = Verb(c.Language);
        if (c.Setup) c.Setup(rec);
        EXPECT_EQ(Taivuta::BuildPronouns(rec, c.Tense, c.Forms), c.Expected) << c.What;
    }
}

TEST_F(Pronouns, OneItemPerFormItemWhateverTheCount) {
    Spy::Install(1);
    EngineOptions.optLEsp_pronoun = 1;
    const TVerbRecord rec = Verb(1);
    EXPECT_EQ(Taivuta::BuildPronouns(rec, 0, ""), "");
    EXPECT_EQ(Taivuta::BuildPronouns(rec, 0, Items(3)), "e91/e92/e93/");
    EXPECT_EQ(Taivuta::BuildPronouns(rec, 0, Items(9)), "e91/e92/e93/e94/e95/e96////");
    for (int n : {256, 300}) {
        const std::string pronouns = Taivuta::BuildPronouns(rec, 0, Items(n));
        EXPECT_EQ(TextRules::CountFields(pronouns), n);
        EXPECT_EQ(pronouns.substr(0, 24), "e91/e92/e93/e94/e95/e96/");
        EXPECT_EQ(pronouns.substr(24), std::string(static_cast<std::size_t>(n - 6), '/'));
    }
}

TEST_F(Pronouns, PronounsFollowTheFormsOfARequest) {
    Spy::Install(120);
    Spy::Lexicon[{120, "yavakh"}] = {"yav", 1, "y10"};
    Spy::Outputs[{120, Role::Count, ""}] = Items(8, "f");
    for (const char* rules : {"y10", ""}) {
        Spy::Lexicon[{120, "yavakh"}].Rules = rules;
        ++PreparationEpoch; // the entry changed under the prepared verb
        const std::string forms = Taivuta::Inflect(120, 110, "yavakh", 0);
        const std::string pronouns = Taivuta::Inflect(120, 110, "yavakh", 1);
        const int n = TextRules::CountFields(forms);
        ASSERT_GE(n, 6) << rules;
        EXPECT_EQ(pronouns, std::string("1./2./3./4./5./6./7./8./").substr(0, 3 * n)) << rules;
    }
}

TEST_F(Pronouns, LongNativeScriptPronounsAreCut) {
    Spy::Install(47);
    Languages::MutableModule(47).NativeScript = [](std::string_view) { return std::string(200, 'n'); };
    const std::string pronouns = Taivuta::BuildPronouns(Verb(47), 141, "a/");
    EXPECT_EQ(pronouns, std::string(115, 'n') + "/");
}

} // namespace
