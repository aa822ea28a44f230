// Norwegian Bokmål and Danish: the family engine, its member rows and the members' names.
#include "languages/germanic/nor_dan.h"

#include "core/engine_state.h"
#include "core/family_engine.h"
#include "core/kept_values.h"
#include "core/lexicon.h"
#include "languages/germanic/nordic_rules.h"
#include "languages/germanic/old_germanic.h"

using std::string;
using std::string_view;
using namespace Nordic;

namespace NorDan {

namespace {

constexpr RuleViews::TLetters kLetters{"abcdefghijklmnopqrstuvwxyzæøåéèêóòôü"};


bool EndsInVowel(string_view a) {
    return !a.empty() && string_view("aeiouyæøå").find(a.back()) != string_view::npos;
}

// The past of an s-verb: -et becomes -edes, a vowel takes s (syntes), a consonant es
// (fantes, holdtes).
string PastWithS(string_view item) {
    return ModuleHelpers::EachAlternative(item, [](string_view a) {
        if (a.ends_with("et")) return string(a.substr(0, a.size() - 2)) + "edes";
        return string(a) + (EndsInVowel(a) || a.empty() ? "s" : "es");
    });
}

// The infinitive's first form, read by the future tenses and the imperative: built once while
// the verb is in hand, except for a reflexive verb and a compound's auxiliary (their
// infinitive reads the fields the keeper leaves out).
string_view FirstInfinitive(const TVerbRecord& rec, string& own) {
    if (rec.Reflexive != 0 || rec.Compound != 0) {
        Infinitive(rec, own);
        return TextRules::FieldView(own, 1);
    }
    return TextRules::FieldView(KeptValues::Forms<&Infinitive>(rec), 1);
}

} // namespace

const TRow& RowOf(uint8_t language) {
    const TRow* row = FamilyEngine::RowOf(Rows, language);
    return row != nullptr ? *row : Rows[0];
}

string_view ClassRule(uint8_t language, int verbClass) {
    return VerbLexicon::ClassRules(language, verbClass);
}

void PrepareVerb(uint8_t language, const string& verb, TVerbRecord& rec) {
    const TRow& m = RowOf(language);
    rec.VerbClass = 0;
    rec.ConjugationType = 0;
    rec.Reflexive = 0;
    rec.LanguageFlag = 0;
    string v = m.ReflexiveBeforeCut ? verb : TextRules::CutTo(verb, Capacity::Stem);
    if (v.ends_with(m.Reflexive)) {
        v.erase(v.size() - m.Reflexive.size());
        rec.Reflexive = 1;
    }
    rec.Stem = TextRules::CutTo(v, Capacity::Stem);
    if (!Spelled(rec.Stem, kLetters)) return;
    rec.VerbClass = static_cast<uint8_t>(Nordic::LookupVerb(language, rec.Stem, rec.VerbRules));
    TakeOffSEnding(rec, language, "s");
    FinishPreparation(rec, language, ClassRule(language, rec.VerbClass), "s");
}

void Infinitive(TVerbRecord rec, string& forms) {
    forms.clear();
    if (rec.VerbClass == 0) return;
    const TRow& m = RowOf(rec.Language);
    string text = rec.Stem;
    Reverse(text, RuleViews::Find("0a", ClassRule(rec.Language, rec.VerbClass)));
    if (const TView a = RuleViews::Find("0a", rec.VerbRules); a) {
        if (m.OwnInfinitiveWhole) text = a->New;
        else Apply(text, a);
    }
    if (rec.LanguageFlag == 1 && rec.Compound == 0) text += 's';
    if (const TView b = RuleViews::Find("0b", rec.VerbRules); b) text.append(";").append(b->New);
    if (m.InfinitiveKeepsReflexive && rec.Reflexive == 1)
        text = ModuleHelpers::EachAlternative(
            text, [&](string_view x) { return string(x) + string(m.Reflexive); });
    forms = ModuleSkeleton::Item(text);
}

void Present(TVerbRecord rec, string& forms) {
    forms.clear();
    if (rec.VerbClass == 0) return;
    const TRow& m = RowOf(rec.Language);
    const string_view rules = ClassRule(rec.Language, rec.VerbClass);
    const string_view own = m.OwnPresentAndPastCodes ? string_view(rec.VerbRules) : string_view{};
    const string saved = rec.Stem.substr(0, 20);
    if (const TView a = RuleViews::Find("1a", own); a) Apply(rec.Stem, a);
    else Apply(rec.Stem, RuleViews::Find("1a", rules));
    TPersons s;
    Persons(s, rec.Stem, rec.Language, "1s", "1p", rules);
    AddAlternative(s, saved, RuleViews::Find("1f", own));
    if (m.SVerbForms && rec.LanguageFlag == 1 && rec.Compound == 0)
        for (int p = 1; p <= 6; ++p) s[p] = TextRules::ReplaceLastInAlternatives(s[p], "r", "s");
    if (const TView q = RuleViews::Find("1q", own); q)
        for (int p = 1; p <= 6; ++p) Apply(s[p], q);
    OldGermanic::JoinInto(s, forms);
}

void Past(TVerbRecord rec, string& forms) {
    forms.clear();
    if (rec.VerbClass == 0) return;
    const TRow& m = RowOf(rec.Language);
    const string_view rules = ClassRule(rec.Language, rec.VerbClass);
    const string_view own = rec.VerbRules;
    const string saved = rec.Stem.substr(0, 20);
    if (const TView a = RuleViews::Find("3a", own); m.OwnPresentAndPastCodes && a.has_value()) Apply(rec.Stem, a);
    else Apply(rec.Stem, RuleViews::Find("3a", rules));
    TPersons s;
    Persons(s, rec.Stem, rec.Language, "3s", "3p", rules);
    if (m.OwnPresentAndPastCodes) {
        if (const TView q = RuleViews::Find("3q", own); q) s = ModuleSkeleton::FillPersons(Applied(saved, q));
        AddAlternative(s, saved, RuleViews::Find("3f", own));
        AddAlternative(s, saved, RuleViews::Find("3g", own));
        AddAlternative(s, saved, RuleViews::Find("3f", rules));
    } else {
        AddAlternative(s, saved, RuleViews::Find("3f", own));
        AddAlternative(s, saved, RuleViews::Find("3f", rules));
        AddAlternative(s, saved, RuleViews::Find("3g", own));
    }
    // Every alternative of an s-verb takes the s, the ones added from the saved stem too.
    if (m.SVerbForms && rec.LanguageFlag == 1 && rec.Compound == 0)
        for (int p = 1; p <= 6; ++p) s[p] = PastWithS(s[p]);
    OldGermanic::JoinInto(s, forms);
}

void FutureConditional(TVerbRecord rec, string& forms) {
    forms.clear();
    if (rec.VerbClass == 0) return;
    string own;
    RuleViews::AppendSixTimes(forms, Before(rec.Variant == 0 ? "ville " : "vil ", FirstInfinitive(rec, own)));
}

void PastParticiple(TVerbRecord rec, string& forms) {
    forms.clear();
    if (rec.VerbClass == 0) return;
    const TRow& m = RowOf(rec.Language);
    const string_view rules = ClassRule(rec.Language, rec.VerbClass);
    const string_view own = rec.VerbRules;
    string text = Applied(rec.Stem, RuleViews::Find("4x", rules));
    if (const TView r = RuleViews::Find("4r", rules); m.SVerbForms && rec.LanguageFlag == 1 && r.has_value())
        text = Applied(rec.Stem, r);
    if (own.find("4a") == string_view::npos && rules.find("4a") == string_view::npos) text += "et";
    const TView ownA = RuleViews::Find("4a", own);
    if (!m.OwnParticipleWhole) Apply(text, ownA);
    Apply(text, RuleViews::Find("4a", rules));
    if (m.SVerbForms && rec.LanguageFlag == 1) {
        if (text.ends_with("et")) text.replace(text.size() - 2, 2, "es");
        else if (!text.empty()) text.replace(text.size() - 1, 1, "es");
    }
    if (m.OwnParticipleWhole && ownA.has_value()) text = ownA->New;
    if (const TView b = RuleViews::Find("4b", own); b) text.append(";").append(b->New);
    else if (const TView cb = RuleViews::Find("4b", rules); cb.has_value()) text += ";" + Applied(text, cb);
    forms = ModuleSkeleton::Item(text);
}

void Imperative(TVerbRecord rec, string& forms) {
    forms.clear();
    if (rec.VerbClass == 0) return;
    const TRow& m = RowOf(rec.Language);
    string base, own;
    const TView b = RuleViews::Find("5b", ClassRule(rec.Language, rec.VerbClass));
    if (m.ImperativeFromInfinitive) {
        base = FirstInfinitive(rec, own);
        // se, tre, skje keep the e: it is their only vowel.
        if (base.ends_with('e') &&
            base.find_first_of("aeiouyæøå") < base.size() - 1)
            base.pop_back();
        if (base.ends_with("mm")) base.back() = '+';
        Apply(base, b); // spørre: spør, as in the present
    } else if (b) {
        base = Applied(rec.Stem, b);
    } else if (rec.Stem.size() < 2) {
        // The class took the only vowel of se or le off the stem.
        base = FirstInfinitive(rec, own);
    } else {
        base = rec.Stem;
        const std::size_t n = base.size();
        if (base[n - 1] == base[n - 2]) base.back() = '+';
    }
    TPersons s;
    s[2] = base;
    OldGermanic::JoinInto(s, forms);
}

void RegisterMember(TLanguageModule& m, const TRow& row) {
    FamilyEngine::Register(m, row, &PrepareVerb,
                           {{Role::Infinitive, &Infinitive},
                            {Role::Present, &Present},
                            {Role::Past, &Past},
                            {Role::FutureConditional, &FutureConditional},
                            {Role::PastParticiple, &PastParticiple},
                            {Role::Imperative, &Imperative}});
    // The participle reads the verb's class, stem, rules and s-verb flag alone: its compound
    // tenses share it.
    m.FlagFreeParticiple = &PastParticiple;
}

} // namespace NorDan


void Taiv_nor::Register(TLanguageModule& m) { NorDan::RegisterMember(m, NorDan::Rows[0]); }
void Taiv_dan::Register(TLanguageModule& m) { NorDan::RegisterMember(m, NorDan::Rows[1]); }
