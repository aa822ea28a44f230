// Norwegian Nynorsk: verb preparation and the tense generators.
#include "languages/germanic/nyn.h"

#include "core/engine_state.h"
#include "core/kept_values.h"
#include "core/lexicon.h"
#include "languages/germanic/nordic_rules.h"
#include "languages/germanic/old_germanic.h"

using std::string;
using std::string_view;
using namespace Nordic;

namespace {

constexpr uint8_t kNynorsk = LanguageId::Nynorsk;
constexpr RuleViews::TLetters kLetters{"abcdefghijklmnopqrstuvwxyzæøåéèêóòôü"};
constexpr string_view kVowels = "aeiouyæøå";

// Another alternative per person: the saved stem with item i of the code's list; a list
// shorter than six items adds nothing to the persons it lacks.
void AddPerPerson(TPersons& s, const string& saved, const TView& c) {
    if (!c.has_value()) return;
    const int items = TextRules::CountFields(c->New);
    for (int p = 1; p <= 6 && p <= items; ++p)
        s[p] += ";" + TextRules::ReplaceLast(saved, c->Old, TextRules::NthField(c->New, p));
}

// The s-form of a finite verb: -r becomes -st (kastar, kastast), any other form takes st, a
// doubled consonant before it written once (finn, finst; fann, fanst).
string WithSt(string_view item) {
    return ModuleHelpers::EachAlternative(item, [](string_view a) {
        string w(a);
        if (w.ends_with('r')) w.pop_back();
        else if (w.size() >= 2 && w[w.size() - 1] == w[w.size() - 2] &&
                 kVowels.find(w.back()) == string_view::npos)
            w.pop_back();
        return w + "st";
    });
}

// The participle's first form without marks, read by every compound tense: built once while
// the verb is in hand. The reference holds until the next call.
const string& FirstParticiple(const TVerbRecord& rec) {
    static KeptValues::TKept<string> kept;
    return kept.Get(rec, 0, [](const TVerbRecord& r, string& built) {
        string forms;
        Taiv_nyn::PastParticiple(r, forms);
        built = TextRules::StripFormMarks(TextRules::FieldView(forms, 1));
    });
}

// The infinitive's first form, read by the future tenses: outside a compound tense (whose
// auxiliary's infinitive drops the s-verb's -ast) built once while the verb is in hand.
string_view FirstInfinitive(const TVerbRecord& rec, string& own) {
    if (rec.Compound != 0) {
        Taiv_nyn::Infinitive(rec, own);
        return TextRules::FieldView(own, 1);
    }
    return TextRules::FieldView(KeptValues::Forms<&Taiv_nyn::Infinitive>(rec), 1);
}

} // namespace

namespace Taiv_nyn {

void PrepareVerb(uint8_t language, const string& verb, TVerbRecord& rec) {
    rec.VerbClass = 0;
    rec.ConjugationType = 0;
    rec.Reflexive = 0;
    rec.LanguageFlag = 0;
    rec.Stem = TextRules::CutTo(verb, Capacity::Stem);
    if (rec.Stem.ends_with(" seg")) {
        rec.Stem.erase(rec.Stem.size() - 4);
        rec.Reflexive = 1;
    }
    if (!Spelled(rec.Stem, kLetters)) return;
    rec.VerbClass = static_cast<uint8_t>(LookupVerb(language, rec.Stem, rec.VerbRules));
    if (rec.VerbClass == 0 && rec.Stem.ends_with('e')) rec.VerbClass = 1;
    else if (rec.VerbClass == 0 && rec.Stem.ends_with('a')) rec.VerbClass = 2;
    TakeOffSEnding(rec, language, "st");
    FinishPreparation(rec, language, ClassRule(rec.VerbClass), "st");
}

void Infinitive(TVerbRecord rec, string& forms) {
    forms.clear();
    if (rec.VerbClass == 0) return;
    string text = rec.Stem;
    Reverse(text, RuleViews::Find("0a", ClassRule(rec.VerbClass)));
    if (const TView a = RuleViews::Find("0a", rec.VerbRules); a) text = a->New;
    if (rec.LanguageFlag == 1 && rec.Compound == 0) {
        // The s-verb's infinitive ends in -ast whichever infinitive the verb has.
        if (text.ends_with('e')) text.pop_back();
        text += text.ends_with('a') ? "st" : "ast";
    }
    if (const TView b = RuleViews::Find("0b", rec.VerbRules); b) text.append(";").append(b->New);
    forms = ModuleSkeleton::Item(text);
}

void Present(TVerbRecord rec, string& forms) {
    forms.clear();
    if (rec.VerbClass == 0) return;
    TPersons s;
    if (rec.Compound == 1) {
        RuleViews::AppendSixTimes(forms, Before("har ", FirstParticiple(rec)));
        return;
    }
    const string_view rules = ClassRule(rec.VerbClass);
    const string_view own = rec.VerbRules;
    const string saved = rec.Stem.substr(0, 20);
    if (const TView a = RuleViews::Find("1a", own); a) Apply(rec.Stem, a);
    else Apply(rec.Stem, RuleViews::Find("1a", rules));
    Persons(s, rec.Stem, kNynorsk, "1s", "1p", rules);
    AddAlternative(s, saved, RuleViews::Find("1f", rules));
    AddPerPerson(s, saved, RuleViews::Find("1f", own));
    if (rec.LanguageFlag == 1)
        for (int p = 1; p <= 6; ++p) s[p] = WithSt(s[p]);
    if (const TView q = RuleViews::Find("1q", own); q)
        for (int p = 1; p <= 6; ++p) Apply(s[p], q);
    OldGermanic::JoinInto(s, forms);
}

void Past(TVerbRecord rec, string& forms) {
    forms.clear();
    if (rec.VerbClass == 0) return;
    TPersons s;
    if (rec.Compound == 1) {
        RuleViews::AppendSixTimes(forms, Before("hadde ", FirstParticiple(rec)));
        return;
    }
    const string_view rules = ClassRule(rec.VerbClass);
    const string_view own = rec.VerbRules;
    const string saved = rec.Stem.substr(0, 20);
    if (const TView a = RuleViews::Find("3a", own); a) Apply(rec.Stem, a);
    else Apply(rec.Stem, RuleViews::Find("3a", rules));
    Persons(s, rec.Stem, kNynorsk, "3s", "3p", rules);
    if (const TView q = RuleViews::Find("3q", own); q) s = ModuleSkeleton::FillPersons(Applied(saved, q));
    AddPerPerson(s, saved, RuleViews::Find("3f", own));
    AddPerPerson(s, saved, RuleViews::Find("3g", own));
    AddPerPerson(s, saved, RuleViews::Find("3f", rules));
    // Every alternative of an s-verb takes the ending, the added ones too.
    if (rec.LanguageFlag == 1)
        for (int p = 1; p <= 6; ++p) s[p] = WithSt(s[p]);
    OldGermanic::JoinInto(s, forms);
}

void FutureConditional(TVerbRecord rec, string& forms) {
    forms.clear();
    if (rec.VerbClass == 0) return;
    const bool perfect = rec.Compound == 1;
    string own;
    const string_view x = perfect ? string_view(FirstParticiple(rec)) : FirstInfinitive(rec, own);
    string_view aux = rec.Variant == 0 ? (perfect ? "ville ha " : "ville ")
                                       : (perfect ? "vil ha " : "vil ");
    RuleViews::AppendSixTimes(forms, Before(aux, x));
}

void PastParticiple(TVerbRecord rec, string& forms) {
    forms.clear();
    if (rec.VerbClass == 0) return;
    const string_view rules = ClassRule(rec.VerbClass);
    const string_view own = rec.VerbRules;
    string text = Applied(rec.Stem, RuleViews::Find("4x", rules));
    if (const TView r = RuleViews::Find("4r", rules); rec.LanguageFlag == 1 && r.has_value())
        text = Applied(rec.Stem, r);
    Apply(text, RuleViews::Find("4a", rules));
    Apply(text, RuleViews::Find("4c", rules));
    if (const TView a = RuleViews::Find("4a", own); a) text = a->New;
    if (const TView b = RuleViews::Find("4b", own); b) text.append(";").append(b->New);
    else if (const TView cb = RuleViews::Find("4b", rules); cb.has_value()) text += ";" + Applied(text, cb);
    forms = ModuleSkeleton::Item(text);
}

void Imperative(TVerbRecord rec, string& forms) {
    forms.clear();
    if (rec.VerbClass == 0) return;
    TPersons s;
    // A stem without a vowel (sjå: s) is no imperative; the infinitive is. A word does not
    // end in kj or gj: tenkj gives tenk.
    string base = rec.Stem;
    if (string own; base.find_first_of(kVowels) == string::npos) base = FirstInfinitive(rec, own);
    else if (base.ends_with("kj") || base.ends_with("gj"))
        base.pop_back();
    s[2] = base;
    OldGermanic::JoinInto(s, forms);
}

void Register(TLanguageModule& m) {
    Conj_nyn::Module::Register(m, &PrepareVerb,
                               {{Role::Infinitive, &Infinitive},
                                {Role::Present, &Present},
                                {Role::Past, &Past},
                                {Role::FutureConditional, &FutureConditional},
                                {Role::PastParticiple, &PastParticiple},
                                {Role::Imperative, &Imperative}});
}

} // namespace Taiv_nyn
