// Norwegian Bokmål and Danish: the family engine, its member rows and the members' names.
#include "languages/germanic/nor_dan.h"

#include "core/engine_state.h"
#include "core/lexicon.h"
#include "languages/germanic/nordic_rules.h"

using std::string;
using std::string_view;
using namespace Nordic;
using ModuleHelpers::HasCode;

namespace NorDan {

namespace {

constexpr string_view kLetters = "abcdefghijklmnopqrstuvwxyzæøåéèêóòôü";

constexpr TMember kMembers[] = {
    {25, " seg", false, true, false, true, true, true, true},
    {26, " sig", true, false, true, false, false, false, false},
};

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

string FirstInfinitive(const TVerbRecord& rec) {
    string forms;
    Infinitive(rec, forms);
    return TextRules::NthField(forms, 1);
}

} // namespace

const TMember& MemberOf(uint8_t language) { return language == 26 ? kMembers[1] : kMembers[0]; }

string_view ClassRule(uint8_t language, int verbClass) {
    return VerbLexicon::ClassRules(language, verbClass);
}

string_view Ending(uint8_t language, int n) { return VerbLexicon::Ending(language, n); }

int32_t LookupVerb(uint8_t language, string_view verb, string& verbRules) {
    return Nordic::LookupVerb(language, verb, verbRules);
}

void PrepareVerb(uint8_t language, const string& verb, TVerbRecord& rec) {
    const TMember& m = MemberOf(language);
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
    rec.VerbClass = static_cast<uint8_t>(LookupVerb(language, rec.Stem, rec.VerbRules));
    TakeOffSEnding(rec, language, "s");
    FinishPreparation(rec, language, ClassRule(language, rec.VerbClass), "s");
}

void Infinitive(TVerbRecord rec, string& forms) {
    forms.clear();
    if (rec.VerbClass == 0) return;
    const TMember& m = MemberOf(rec.Language);
    string text = rec.Stem;
    Reverse(text, Code("0a", ClassRule(rec.Language, rec.VerbClass)));
    if (const TCode a = Code("0a", rec.VerbRules); a.Present) {
        if (m.OwnInfinitiveWhole) text = a.To;
        else Apply(text, a);
    }
    if (rec.LanguageFlag == 1 && rec.Compound == 0) text += 's';
    if (const TCode b = Code("0b", rec.VerbRules); b.Present) text += ";" + b.To;
    if (m.InfinitiveKeepsReflexive && rec.Reflexive == 1)
        text = ModuleHelpers::EachAlternative(
            text, [&](string_view x) { return string(x) + string(m.Reflexive); });
    forms = Item(text);
}

void Present(TVerbRecord rec, string& forms) {
    forms.clear();
    if (rec.VerbClass == 0) return;
    const TMember& m = MemberOf(rec.Language);
    const string_view rules = ClassRule(rec.Language, rec.VerbClass);
    const string_view own = m.OwnPresentAndPastCodes ? string_view(rec.VerbRules) : string_view{};
    const string saved = rec.Stem.substr(0, 20);
    if (const TCode a = Code("1a", own); a.Present) Apply(rec.Stem, a);
    else Apply(rec.Stem, Code("1a", rules));
    Slots s;
    Persons(s, rec.Stem, rec.Language, "1s", "1p", rules);
    AddAlternative(s, saved, Code("1f", own));
    if (m.SVerbForms && rec.LanguageFlag == 1 && rec.Compound == 0)
        for (int p = 1; p <= 6; ++p) s[p] = TextRules::ReplaceLastInAlternatives(s[p], "r", "s");
    if (const TCode q = Code("1q", own); q.Present)
        for (int p = 1; p <= 6; ++p) Apply(s[p], q);
    forms = Joined(s);
}

void Past(TVerbRecord rec, string& forms) {
    forms.clear();
    if (rec.VerbClass == 0) return;
    const TMember& m = MemberOf(rec.Language);
    const string_view rules = ClassRule(rec.Language, rec.VerbClass);
    const string_view own = rec.VerbRules;
    const string saved = rec.Stem.substr(0, 20);
    if (const TCode a = Code("3a", own); m.OwnPresentAndPastCodes && a.Present) Apply(rec.Stem, a);
    else Apply(rec.Stem, Code("3a", rules));
    Slots s;
    Persons(s, rec.Stem, rec.Language, "3s", "3p", rules);
    if (m.OwnPresentAndPastCodes) {
        if (const TCode q = Code("3q", own); q.Present) Fill(s, Applied(saved, q));
        AddAlternative(s, saved, Code("3f", own));
        AddAlternative(s, saved, Code("3g", own));
        AddAlternative(s, saved, Code("3f", rules));
    } else {
        AddAlternative(s, saved, Code("3f", own));
        AddAlternative(s, saved, Code("3f", rules));
        AddAlternative(s, saved, Code("3g", own));
    }
    // Every alternative of an s-verb takes the s, the ones added from the saved stem too.
    if (m.SVerbForms && rec.LanguageFlag == 1 && rec.Compound == 0)
        for (int p = 1; p <= 6; ++p) s[p] = PastWithS(s[p]);
    forms = Joined(s);
}

void FutureConditional(TVerbRecord rec, string& forms) {
    forms.clear();
    if (rec.VerbClass == 0) return;
    Slots s;
    Fill(s, Before(rec.Variant == 0 ? "ville " : "vil ", FirstInfinitive(rec)));
    forms = Joined(s);
}

void PastParticiple(TVerbRecord rec, string& forms) {
    forms.clear();
    if (rec.VerbClass == 0) return;
    const TMember& m = MemberOf(rec.Language);
    const string_view rules = ClassRule(rec.Language, rec.VerbClass);
    const string_view own = rec.VerbRules;
    string text = Applied(rec.Stem, Code("4x", rules));
    if (const TCode r = Code("4r", rules); m.SVerbForms && rec.LanguageFlag == 1 && r.Present)
        text = Applied(rec.Stem, r);
    if (own.find("4a") == string_view::npos && rules.find("4a") == string_view::npos) text += "et";
    const TCode ownA = Code("4a", own);
    if (!m.OwnParticipleWhole) Apply(text, ownA);
    Apply(text, Code("4a", rules));
    if (m.SVerbForms && rec.LanguageFlag == 1) {
        if (text.ends_with("et")) text.replace(text.size() - 2, 2, "es");
        else if (!text.empty()) text.replace(text.size() - 1, 1, "es");
    }
    if (m.OwnParticipleWhole && ownA.Present) text = ownA.To;
    if (const TCode b = Code("4b", own); b.Present) text += ";" + b.To;
    else if (const TCode cb = Code("4b", rules); cb.Present) text += ";" + Applied(text, cb);
    forms = Item(text);
}

void Imperative(TVerbRecord rec, string& forms) {
    forms.clear();
    if (rec.VerbClass == 0) return;
    const TMember& m = MemberOf(rec.Language);
    string base;
    if (m.ImperativeFromInfinitive) {
        base = FirstInfinitive(rec);
        // se, tre, skje keep the e: it is their only vowel.
        if (base.ends_with('e') &&
            base.find_first_of("aeiouyæøå") < base.size() - 1)
            base.pop_back();
        if (base.ends_with("mm")) base.back() = '+';
    } else if (const TCode b = Code("5b", ClassRule(rec.Language, rec.VerbClass)); b.Present) {
        base = Applied(rec.Stem, b);
    } else if (rec.Stem.size() < 2) {
        // The class took the only vowel of se or le off the stem.
        base = FirstInfinitive(rec);
    } else {
        base = rec.Stem;
        const std::size_t n = base.size();
        if (base[n - 1] == base[n - 2]) base.back() = '+';
    }
    Slots s;
    s[2] = base;
    forms = Joined(s);
}

void RegisterMember(TLanguageModule& m, uint8_t language) {
    m.Prepare = &PrepareVerb;
    if (language == 26) {
        m.ClassRules = &C_dan::RuleOfClass;
        m.Endings = Suf::EndingsDan;
    } else {
        m.ClassRules = &C_nor::RuleOfClass;
        m.Endings = Suf::EndingsNor;
    }
    m[Role::Infinitive] = &Infinitive;
    m[Role::Present] = &Present;
    m[Role::Past] = &Past;
    m[Role::FutureConditional] = &FutureConditional;
    m[Role::PastParticiple] = &PastParticiple;
    m[Role::Imperative] = &Imperative;
}

} // namespace NorDan


void Taiv_nor::Register(TLanguageModule& m) { NorDan::RegisterMember(m, 25); }
void Taiv_dan::Register(TLanguageModule& m) { NorDan::RegisterMember(m, 26); }
