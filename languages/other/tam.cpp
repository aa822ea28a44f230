// Tamil: preparation, the root, the infinitive and the tense engine.
#include "languages/other/tam.h"

#include <algorithm>
#include <array>
#include <initializer_list>

#include "languages/germanic/rule_views.h"
#include "languages/other/code_key.h"
#include "core/in_place.h"

using std::string;
using std::string_view;

namespace Taiv_tam {
namespace {

constexpr int kFirstPersonEnding = 19;

bool IsVowel(char c) { return string_view("aeiou").find(c) != string_view::npos; }

// A root of one short vowel and its consonants (cey, kal, uN): its last consonant doubles
// before a vowel.
bool ShortClosedSyllable(string_view root) {
    if (root.empty() || IsVowel(root.back())) return false;
    return std::count_if(root.begin(), root.end(), IsVowel) == 1;
}

// The polite imperative in -ungkaL, with the glide or the doubled consonant the root takes
// before its vowel.
string PoliteImperative(string_view root, string_view classRules) {
    if (root.empty()) return {};
    const auto present = RuleCodes::Replacement("1a", classRules);
    const bool uRoot = present && present->New.starts_with("u");
    string stem(root);
    const string_view tail = string_view(stem).substr(stem.size() - std::min<std::size_t>(2, stem.size()));
    if (stem.back() == 'u' && !uRoot) {
        while (!stem.empty() && stem.back() == 'u') stem.pop_back();
        return stem + "ungkaL";
    }
    if (uRoot) return stem + "ungkaL";
    if (tail == "aa" || tail == "oo") return stem + "ngkaL";
    const char last = stem.back();
    if (last == 'i' || last == 'e') return stem + "yungkaL";
    if (last == 'a') return stem + "vungkaL";
    if (ShortClosedSyllable(stem)) stem += last;
    return stem + "ungkaL";
}

} // namespace

void PrepareVerb(uint8_t language, const string& verb, TVerbRecord& rec) {
    rec.Stem = RuleCodes::Cut(verb, Capacity::Stem);
    int32_t verbClass = Conj_tam::LookupVerb(language, rec.Stem, rec.VerbRules);
    if (verbClass < 0 || verbClass > 255) verbClass = 0;
    RuleCodes::Apply(rec.Stem, "0x", rec.VerbRules, Capacity::Stem);
    rec.Reflexive = 0;
    std::replace(rec.Stem.begin(), rec.Stem.end(), '9', 'L');
    std::replace(rec.Stem.begin(), rec.Stem.end(), '6', 'R');
    if (rec.Stem.empty()) verbClass = 0;
    rec.VerbClass = static_cast<uint8_t>(verbClass);
}

void Root(TVerbRecord rec, string& forms) {
    forms = ModuleSkeleton::Item(rec.Compound ? NativeScript(rec.Stem) : rec.Stem);
}

void Infinitive(TVerbRecord rec, string& forms) {
    string form = rec.Stem;
    if (!RuleCodes::Apply(form, "0a", Conj_tam::ClassRule(rec.VerbClass), Capacity::Form))
        RuleCodes::Apply(form, "0a", rec.VerbRules, Capacity::Form);
    if (const auto second = RuleCodes::Replacement("0b", rec.VerbRules)) form += ";" + second->New;
    if (rec.Compound) form = NativeScript(form);
    forms = ModuleSkeleton::Item(form);
}

namespace {
// The stem as it joins an ending: its final "u"s dropped.
string_view WithoutFinalU(string_view stem) {
    while (!stem.empty() && stem.back() == 'u') stem.remove_suffix(1);
    return stem;
}
} // namespace

string JoinStemEnding(string_view stem, string_view ending) {
    return string(WithoutFinalU(stem)) + string(ending);
}

namespace {
// The imperative: the root for nii, the polite form for niir (the class's own "4a" where the
// root changes before it); no other person.
void Imperative(const TVerbRecord& rec, string_view rules, string& forms) {
    ModuleSkeleton::TPersons s;
    s[2] = rec.Stem;
    if (const auto polite = RuleCodes::Replacement("4a", rules))
        s[5] = RuleCodes::ReplaceLast(rec.Stem, polite->Old, polite->New);
    else
        s[5] = PoliteImperative(rec.Stem, rules);
    if (rec.Compound)
        for (int p = 1; p <= 6; ++p) s[static_cast<std::size_t>(p)] = NativeScript(s[static_cast<std::size_t>(p)]);
    ModuleSkeleton::JoinPersons(s, forms);
}
} // namespace

void TenseEngine(TVerbRecord rec, int32_t n, string& forms) {
    const string_view rules = Conj_tam::ClassRule(rec.VerbClass);
    if (n == 4) return Imperative(rec, rules, forms);
    string& stem = rec.Stem;
    RuleViews::TCodeView code;
    if (code.Read(TCodeKey(n, 'a'), rules)) {
        stem = RuleCodes::ReplaceLast(stem, code.Old, code.New);
        if (!code.Old.empty()) stem.insert(0, "+");
    }
    // The join of every person drops the same final "u"s of the stem; each person is
    // written straight into the list.
    const string_view joined = WithoutFinalU(stem);
    const string_view mark = rec.Compound ? SecondScript::Mark : string_view();
    std::array<string_view, 7> endings;
    std::size_t total = 0;
    bool fits = true;
    for (int p = 1; p <= 6; ++p) {
        endings[p] = Conj_tam::Ending(kFirstPersonEnding - 1 + p);
        const std::size_t size = mark.size() + joined.size() + endings[p].size();
        fits = fits && size <= Capacity::Form;
        total += size + 1;
    }
    if (fits) {
        // One sized write when no person is cut, as nearly always.
        forms.assign(total, '/');
        char* w = forms.data();
        for (int p = 1; p <= 6; ++p) {
            for (const string_view part : {mark, joined, endings[p]}) w = InPlace::CopyPart(part, w);
            *w++ = '/';
        }
        return;
    }
    forms.clear();
    for (int p = 1; p <= 6; ++p) {
        const std::size_t start = forms.size();
        forms += mark;
        forms.append(joined).append(endings[p]);
        InPlace::EndPerson(forms, start);
    }
}

void Register(TLanguageModule& m) {
    Conj_tam::Module::Register(m, &PrepareVerb, {
        {Role::Infinitive, &Infinitive},
        {Role::Root, &Root},
    });
    m.TenseEngine = &TenseEngine;
    m.NativeScript = &SecondScript::Marked;
}

} // namespace Taiv_tam
