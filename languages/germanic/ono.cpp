// Old Norse: present, past and past participle, with the list replacement of the past.
#include "core/engine_state.h"
#include "core/text_rules.h"
#include "languages/germanic/west_nordic.h"

using std::string;
using std::string_view;
using ModuleSkeleton::TPersons;
using WestNordic::ApplyTo;
using WestNordic::BlockEntry;
using WestNordic::Field;

namespace Taiv_ono {

namespace {

void AppendBlock(TPersons& s, uint8_t language, int block) {
    for (int p = 1; p <= 6; ++p) s[p] += BlockEntry(language, block, p);
}

// The class's extra alternatives built on `base` (the stem, or the finished form when
// `onForm`), then the verb's own, its old text taken literally.
void AddAlternatives(TPersons& s, string_view key, string_view rules, string_view own,
                     const string& stem, bool onForm) {
    if (RuleCodes::TCode m; m.Read(key, rules))
        for (int p = 1; p <= 6; ++p)
            if (const string f = Field(m.New, p); !f.empty())
                s[p] += ";" + RuleCodes::ReplaceLast(onForm ? string(s[p]) : stem, m.Old, f);
    if (RuleCodes::TCode m; m.Read(key, own))
        for (int p = 1; p <= 6; ++p)
            if (const string f = Field(m.New, p); !f.empty()) s[p] += ";" + m.Old + f;
}

bool EndsWithVowel(string_view w) {
    for (string_view v : {"a", "e", "i", "o", "u", "y", "á", "é", "í", "ó", "ú", "ý", "æ", "ø", "œ", "O"})
        if (w.ends_with(v)) return true;
    return false;
}

void ReplaceFromCode(string& form, string_view key, string_view rules, bool atEnd) {
    if (RuleCodes::TCode c; c.Read(key, rules)) form = ReplaceFromList(form, c.Old, c.New, atEnd);
}

} // namespace

string ReplaceFromList(string_view word, string_view oldList, string_view newList, bool atEnd) {
    string olds(oldList), news(newList);
    if (olds.find('/') == string::npos) {
        olds += '/';
        news += '/';
    }
    const int n = TextRules::CountFields(olds);
    for (int i = 1; i <= n; ++i) {
        const string old = Field(olds, i);
        const bool fits = atEnd ? word.ends_with(old)
                                : !old.empty() && word.find(old) != string_view::npos;
        if (fits) return RuleCodes::ReplaceLast(word, old, Field(news, i));
    }
    return string(word);
}

void Present(TVerbRecord rec, string& forms) {
    forms.clear();
    if (rec.VerbClass == 0) return;
    const string_view rules = WestNordic::ClassRules(rec);
    const bool ind = rec.SecondSeries == 0;
    TPersons s = ModuleSkeleton::FillPersons(rec.Stem);
    if (RuleCodes::Has("1", rules)) {
        ApplyTo(s, "1a", rules, 1, 6);
        if (ind) {
            ApplyTo(s, "1b", rules, 1, 3);
            ApplyTo(s, "1c", rules, 4, 6);
            ApplyTo(s, "1d", rules, 5, 5);
            ApplyTo(s, "1e", rules, 4, 4);
        } else {
            ApplyTo(s, "1i", rules, 2, 6);
            ApplyTo(s, "1h", rules, 1, 6);
        }
    }
    AppendBlock(s, rec.Language, RuleCodes::Number(ind ? "1p" : "1q", rules));
    // The -r of the 2nd and 3rd person is assimilated to an s after a vowel (less, ríss, kýss).
    if (ind)
        for (int p : {2, 3})
            if (s[p].ends_with("sr") && EndsWithVowel(string_view(s[p]).substr(0, s[p].size() - 2)))
                s[p] = RuleCodes::ReplaceLast(s[p], "sr", "+ss");
    if (RuleCodes::TCode l; l.Read(ind ? "1s" : "1t", rules))
        for (int p = 1; p <= 6; ++p) s[p] = l.Old + Field(l.New, p);
    AddAlternatives(s, ind ? "1m" : "1n", rules, rec.VerbRules, rec.Stem, false);
    if (ind) ReplaceFromCode(s[2], "1E", rules, true);
    forms = ModuleSkeleton::JoinPersons(s);
}

void Past(TVerbRecord rec, string& forms) {
    forms.clear();
    if (rec.VerbClass == 0) return;
    const string_view rules = WestNordic::ClassRules(rec);
    const bool ind = rec.SecondSeries == 0;
    TPersons s = ModuleSkeleton::FillPersons(rec.Stem);
    if (RuleCodes::Has("3", rules)) {
        ApplyTo(s, "3a", rules, 1, 6);
        if (ind) {
            ApplyTo(s, "3c", rules, 4, 6);
            ApplyTo(s, "3b", rules, 1, 3);
        } else {
            ApplyTo(s, "3h", rules, 1, 6);
        }
    }
    AppendBlock(s, rec.Language, RuleCodes::Number(ind ? "3p" : "3q", rules));
    AddAlternatives(s, ind ? "3m" : "3n", rules, rec.VerbRules, rec.Stem, true);
    if (ind) ReplaceFromCode(s[2], "3E", rules, true);
    // The dental of the weak past meets the stem in both moods (hygða, subjunctive hygði).
    for (int p = 1; p <= 6; ++p) ReplaceFromCode(s[p], "3F", rules, false);
    forms = ModuleSkeleton::JoinPersons(s);
}

void PastParticiple(TVerbRecord rec, string& forms) {
    forms.clear();
    if (rec.VerbClass == 0) return;
    const string_view rules = WestNordic::ClassRules(rec);
    string text = rec.Stem;
    if (RuleCodes::Has("4", rules)) {
        RuleCodes::Apply(text, "4a", rules);
        RuleCodes::Apply(text, "4p", rules);
        ReplaceFromCode(text, "3F", rules, false);
    }
    if (const auto a = RuleCodes::Replacement("4a", rec.VerbRules)) text = a->New;
    if (const auto b = RuleCodes::Replacement("4b", rec.VerbRules)) text += ";" + b->New;
    forms = ModuleSkeleton::Item(text);
}

} // namespace Taiv_ono
