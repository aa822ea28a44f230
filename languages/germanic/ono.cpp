// Old Norse: present, past and past participle, with the list replacement of the past.
#include "core/engine_state.h"
#include "core/text_rules.h"
#include "languages/germanic/west_nordic.h"

using std::string;
using std::string_view;
using ModuleSkeleton::TPersons;
using WestNordic::AppendBlock;
using WestNordic::ApplyTo;
using WestNordic::Field;

namespace Taiv_ono {

namespace {

// The class's extra alternatives built on `base` (the stem, or the finished form when
// `onForm`), then the verb's own, its old text taken literally.
void AddAlternatives(TPersons& s, string_view key, const RuleViews::TCodeIndex& rules, string_view own,
                     const string& stem, bool onForm) {
    if (RuleViews::TCodeView m; rules.Read(key, m))
        for (int p = 1; p <= 6; ++p)
            if (const string_view f = Field(m.New, p); !f.empty())
                WestNordic::AddAlternative(s[p], RuleCodes::ReplaceLast(onForm ? string_view(s[p]) : stem, m.Old, f));
    WestNordic::AddOwnAlternatives(s, key, own);
}

bool EndsWithVowel(string_view w) {
    for (string_view v : {"a", "e", "i", "o", "u", "y", "á", "é", "í", "ó", "ú", "ý", "æ", "ø", "œ", "O"})
        if (w.ends_with(v)) return true;
    return false;
}

void ReplaceFromCode(string& form, string_view key, const RuleViews::TCodeIndex& rules, bool atEnd) {
    if (RuleViews::TCodeView c; rules.Read(key, c)) form = ReplaceFromList(form, c.Old, c.New, atEnd);
}

} // namespace

string ReplaceFromList(string_view word, string_view oldList, string_view newList, bool atEnd) {
    // A single pair stands as a list of one.
    if (oldList.find('/') == string_view::npos) {
        const bool fits = atEnd ? word.ends_with(oldList)
                                : !oldList.empty() && word.find(oldList) != string_view::npos;
        return fits ? RuleCodes::ReplaceLast(word, oldList, newList.substr(0, newList.find('/'))) : string(word);
    }
    const int n = TextRules::CountFields(oldList);
    for (int i = 1; i <= n; ++i) {
        const string_view old = Field(oldList, i);
        const bool fits = atEnd ? word.ends_with(old)
                                : !old.empty() && word.find(old) != string_view::npos;
        if (fits) return RuleCodes::ReplaceLast(word, old, Field(newList, i));
    }
    return string(word);
}

void Present(TVerbRecord rec, string& forms) {
    forms.clear();
    if (rec.VerbClass == 0) return;
    const string_view rules = WestNordic::ClassRules(rec);
    const RuleViews::TCodeIndex codes(rules);
    const bool ind = rec.SecondSeries == 0;
    TPersons s = ModuleSkeleton::FillPersons(rec.Stem);
    if (RuleCodes::Has("1", rules)) {
        ApplyTo(s, "1a", codes, 1, 6);
        if (ind) {
            ApplyTo(s, "1b", codes, 1, 3);
            ApplyTo(s, "1c", codes, 4, 6);
            ApplyTo(s, "1d", codes, 5, 5);
            ApplyTo(s, "1e", codes, 4, 4);
        } else {
            ApplyTo(s, "1i", codes, 2, 6);
            ApplyTo(s, "1h", codes, 1, 6);
        }
    }
    AppendBlock(s, rec.Language, codes.Number(ind ? "1p" : "1q"));
    // The -r of the 2nd and 3rd person is assimilated to an s after a vowel (less, ríss, kýss).
    if (ind)
        for (int p : {2, 3})
            if (s[p].ends_with("sr") && EndsWithVowel(string_view(s[p]).substr(0, s[p].size() - 2)))
                s[p] = RuleCodes::ReplaceLast(s[p], "sr", "+ss");
    if (RuleViews::TCodeView l; codes.Read(ind ? "1s" : "1t", l))
        for (int p = 1; p <= 6; ++p) WestNordic::SetJoined(s[p], l.Old, Field(l.New, p));
    AddAlternatives(s, ind ? "1m" : "1n", codes, rec.VerbRules, rec.Stem, false);
    if (ind) ReplaceFromCode(s[2], "1E", codes, true);
    forms = ModuleSkeleton::JoinPersons(s);
}

void Past(TVerbRecord rec, string& forms) {
    forms.clear();
    if (rec.VerbClass == 0) return;
    const string_view rules = WestNordic::ClassRules(rec);
    const RuleViews::TCodeIndex codes(rules);
    const bool ind = rec.SecondSeries == 0;
    TPersons s = ModuleSkeleton::FillPersons(rec.Stem);
    if (RuleCodes::Has("3", rules)) {
        ApplyTo(s, "3a", codes, 1, 6);
        if (ind) {
            ApplyTo(s, "3c", codes, 4, 6);
            ApplyTo(s, "3b", codes, 1, 3);
        } else {
            ApplyTo(s, "3h", codes, 1, 6);
        }
    }
    AppendBlock(s, rec.Language, codes.Number(ind ? "3p" : "3q"));
    AddAlternatives(s, ind ? "3m" : "3n", codes, rec.VerbRules, rec.Stem, true);
    if (ind) ReplaceFromCode(s[2], "3E", codes, true);
    // The dental of the weak past meets the stem in both moods (hygða, subjunctive hygði).
    if (RuleViews::TCodeView f; codes.Read("3F", f))
        for (int p = 1; p <= 6; ++p) s[p] = ReplaceFromList(s[p], f.Old, f.New, false);
    forms = ModuleSkeleton::JoinPersons(s);
}

void PastParticiple(TVerbRecord rec, string& forms) {
    forms.clear();
    if (rec.VerbClass == 0) return;
    const string_view rules = WestNordic::ClassRules(rec);
    string text = rec.Stem;
    if (RuleCodes::Has("4", rules)) {
        WestNordic::Apply(text, "4a", rules);
        WestNordic::Apply(text, "4p", rules);
        ReplaceFromCode(text, "3F", RuleViews::TCodeIndex(rules), false);
    }
    if (RuleViews::TCodeView a; a.Read("4a", rec.VerbRules)) text = a.New;
    if (RuleViews::TCodeView b; b.Read("4b", rec.VerbRules)) {
        text += ';';
        text += b.New;
    }
    forms = ModuleSkeleton::Item(text);
}

} // namespace Taiv_ono
