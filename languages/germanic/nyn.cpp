// Norwegian Nynorsk: verb preparation and the tense generators.
#include "languages/germanic/nyn.h"

#include "core/engine_state.h"
#include "core/lexicon.h"
#include "languages/germanic/nordic_rules.h"

using std::string;
using std::string_view;
using namespace Nordic;

namespace {

constexpr uint8_t kNynorsk = 77;
constexpr string_view kLetters = "abcdefghijklmnopqrstuvwxyzæøåéèêóòôü";
constexpr string_view kVowels = "aeiouyæøå";

// Another alternative per person: the saved stem with item i of the code's list; a list
// shorter than six items adds nothing to the persons it lacks.
void AddPerPerson(Slots& s, const string& saved, const TCode& c) {
    if (!c.Present) return;
    const int items = TextRules::CountFields(c.To);
    for (int p = 1; p <= 6 && p <= items; ++p)
        s[p] += ";" + TextRules::ReplaceLast(saved, c.From, TextRules::NthField(c.To, p));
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

string FirstParticiple(const TVerbRecord& rec) {
    string forms;
    Taiv_nyn::PastParticiple(rec, forms);
    return TextRules::StripFormMarks(TextRules::NthField(forms, 1));
}

string FirstInfinitive(const TVerbRecord& rec) {
    string forms;
    Taiv_nyn::Infinitive(rec, forms);
    return TextRules::NthField(forms, 1);
}

} // namespace

namespace Taiv_nyn {

string_view ClassRule(int verbClass) { return VerbLexicon::ClassRules(kNynorsk, verbClass); }
string_view Ending(int n) { return VerbLexicon::Ending(kNynorsk, n); }

int32_t LookupVerb(uint8_t language, string_view verb, string& verbRules) {
    return Nordic::LookupVerb(language, verb, verbRules);
}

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
    Reverse(text, Code("0a", ClassRule(rec.VerbClass)));
    if (const TCode a = Code("0a", rec.VerbRules); a.Present) text = a.To;
    if (rec.LanguageFlag == 1 && rec.Compound == 0) {
        // The s-verb's infinitive ends in -ast whichever infinitive the verb has.
        if (text.ends_with('e')) text.pop_back();
        text += text.ends_with('a') ? "st" : "ast";
    }
    if (const TCode b = Code("0b", rec.VerbRules); b.Present) text += ";" + b.To;
    forms = Item(text);
}

void Present(TVerbRecord rec, string& forms) {
    forms.clear();
    if (rec.VerbClass == 0) return;
    Slots s;
    if (rec.Compound == 1) {
        Fill(s, Before("har ", FirstParticiple(rec)));
        forms = Joined(s);
        return;
    }
    const string_view rules = ClassRule(rec.VerbClass);
    const string_view own = rec.VerbRules;
    const string saved = rec.Stem.substr(0, 20);
    if (const TCode a = Code("1a", own); a.Present) Apply(rec.Stem, a);
    else Apply(rec.Stem, Code("1a", rules));
    Persons(s, rec.Stem, kNynorsk, "1s", "1p", rules);
    AddAlternative(s, saved, Code("1f", rules));
    AddPerPerson(s, saved, Code("1f", own));
    if (rec.LanguageFlag == 1)
        for (int p = 1; p <= 6; ++p) s[p] = WithSt(s[p]);
    if (const TCode q = Code("1q", own); q.Present)
        for (int p = 1; p <= 6; ++p) Apply(s[p], q);
    forms = Joined(s);
}

void Past(TVerbRecord rec, string& forms) {
    forms.clear();
    if (rec.VerbClass == 0) return;
    Slots s;
    if (rec.Compound == 1) {
        Fill(s, Before("hadde ", FirstParticiple(rec)));
        forms = Joined(s);
        return;
    }
    const string_view rules = ClassRule(rec.VerbClass);
    const string_view own = rec.VerbRules;
    const string saved = rec.Stem.substr(0, 20);
    if (const TCode a = Code("3a", own); a.Present) Apply(rec.Stem, a);
    else Apply(rec.Stem, Code("3a", rules));
    Persons(s, rec.Stem, kNynorsk, "3s", "3p", rules);
    if (const TCode q = Code("3q", own); q.Present) Fill(s, Applied(saved, q));
    AddPerPerson(s, saved, Code("3f", own));
    AddPerPerson(s, saved, Code("3g", own));
    AddPerPerson(s, saved, Code("3f", rules));
    // Every alternative of an s-verb takes the ending, the added ones too.
    if (rec.LanguageFlag == 1)
        for (int p = 1; p <= 6; ++p) s[p] = WithSt(s[p]);
    forms = Joined(s);
}

void FutureConditional(TVerbRecord rec, string& forms) {
    forms.clear();
    if (rec.VerbClass == 0) return;
    const bool perfect = rec.Compound == 1;
    const string x = perfect ? FirstParticiple(rec) : FirstInfinitive(rec);
    string_view aux = rec.Variant == 0 ? (perfect ? "ville ha " : "ville ")
                                       : (perfect ? "vil ha " : "vil ");
    Slots s;
    Fill(s, Before(aux, x));
    forms = Joined(s);
}

void PastParticiple(TVerbRecord rec, string& forms) {
    forms.clear();
    if (rec.VerbClass == 0) return;
    const string_view rules = ClassRule(rec.VerbClass);
    const string_view own = rec.VerbRules;
    string text = Applied(rec.Stem, Code("4x", rules));
    if (const TCode r = Code("4r", rules); rec.LanguageFlag == 1 && r.Present)
        text = Applied(rec.Stem, r);
    Apply(text, Code("4a", rules));
    Apply(text, Code("4c", rules));
    if (const TCode a = Code("4a", own); a.Present) text = a.To;
    if (const TCode b = Code("4b", own); b.Present) text += ";" + b.To;
    else if (const TCode cb = Code("4b", rules); cb.Present) text += ";" + Applied(text, cb);
    forms = Item(text);
}

void Imperative(TVerbRecord rec, string& forms) {
    forms.clear();
    if (rec.VerbClass == 0) return;
    Slots s;
    // A stem without a vowel (sjå: s) is no imperative; the infinitive is. A word does not
    // end in kj or gj: tenkj gives tenk.
    string base = rec.Stem;
    if (base.find_first_of(kVowels) == string::npos) base = FirstInfinitive(rec);
    else if (base.size() > 2 && base.ends_with('j') &&
             kVowels.find(base[base.size() - 2]) == string_view::npos)
        base.pop_back();
    s[2] = base;
    forms = Joined(s);
}

void Register(TLanguageModule& m) {
    m.Prepare = &PrepareVerb;
    m.ClassRules = &C_nyn::RuleOfClass;
    m.Endings = Suf::EndingsNyn;
    m[Role::Infinitive] = &Infinitive;
    m[Role::Present] = &Present;
    m[Role::Past] = &Past;
    m[Role::FutureConditional] = &FutureConditional;
    m[Role::PastParticiple] = &PastParticiple;
    m[Role::Imperative] = &Imperative;
}

} // namespace Taiv_nyn
