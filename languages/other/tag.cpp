// Tagalog: preparation, the dictionary form and the affix engine.
#include "languages/other/tag.h"

#include <algorithm>

#include "languages/germanic/rule_views.h"
#include "languages/other/code_key.h"

using std::string;
using std::string_view;

namespace Taiv_tag {
namespace {

// Tagalog y is a consonant: yaman takes the infix after it (yumaman) and doubles as yá-.
constexpr string_view kVowels = "aeiouáéíóúàèìòùâêîôû";

bool IsVowel(char c) { return kVowels.find(c) != string_view::npos; }
bool StartsWithVowel(string_view text) { return !text.empty() && IsVowel(text[0]); }

// The affix buffer changed by the class's code of sub-tense n and slot letter (a, b, c); an
// empty buffer receives the new text.
void ChangeAffix(string& affix, int32_t n, char slot, string_view rules) {
    RuleViews::TCodeView code;
    if (code.Read(TCodeKey(n, slot), rules))
        affix = RuleCodes::Cut(RuleCodes::ReplaceLast(affix, code.Old, code.New), Capacity::Form);
}

// "%" is a joint: a hyphen before a vowel, nothing before anything else.
string ResolveJoints(string form) {
    for (std::size_t p; (p = form.find('%')) != string::npos;) {
        if (StartsWithVowel(string_view(form).substr(p + 1))) form[p] = '-';
        else form.erase(p, 1);
    }
    return form;
}

} // namespace

string AccentVowels(string_view text) {
    string out(text);
    for (char& c : out) {
        const string_view plain = "aeiou", accented = "áéíóú";
        if (const std::size_t i = plain.find(c); i != string_view::npos) c = accented[i];
    }
    return out;
}

string StripAccents(string_view text) {
    string out(text);
    for (char& c : out) {
        const string_view accented = "àáâèéêìíîòóôùúû", plain = "aaaeeeiiiooouuu";
        if (const std::size_t i = accented.find(c); i != string_view::npos) c = plain[i];
    }
    return out;
}

string ReduplicateFirstSyllable(string_view root) {
    if (root.empty()) return {};
    if (StartsWithVowel(root)) return AccentVowels(root.substr(0, 1)) + string(root);
    // The syllable is the first consonant and the first vowel: a cluster keeps only its first
    // consonant (trabaho gives tátrabaho).
    if (root.size() >= 2 && !IsVowel(root[1])) {
        for (std::size_t v = 2; v < root.size(); ++v)
            if (IsVowel(root[v])) {
                const string syllable = string(root.substr(0, 1)) + root[v];
                return AccentVowels(syllable) + StripAccents(root.substr(0, 1)) + string(root.substr(1));
            }
    }
    const string_view first = root.substr(0, 2);
    return AccentVowels(first) + StripAccents(first) + string(root.substr(first.size()));
}

void PrepareVerb(uint8_t language, const string& verb, TVerbRecord& rec) {
    rec.Stem = RuleCodes::Cut(verb, Capacity::Stem);
    int32_t verbClass = Conj_tag::LookupVerb(language, rec.Stem, rec.VerbRules);
    if (verbClass < 0 || verbClass > 255) verbClass = 0;
    rec.VerbClass = static_cast<uint8_t>(verbClass);
    if (verbClass != 0) RuleCodes::Apply(rec.Stem, "0x", rec.VerbRules, Capacity::Stem);
}

void Infinitive(TVerbRecord rec, string& forms) {
    forms = rec.VerbClass == 0 ? string() : ModuleSkeleton::Item(rec.Stem);
}

void TenseEngine(TVerbRecord rec, int32_t n, string& forms) {
    forms.clear();
    if (rec.VerbClass == 0 || !((n >= 0 && n <= 9) || n == 21)) return;
    const string_view rules = Conj_tag::ClassRule(rec.VerbClass);
    string prefix, infix, suffix, root = rec.Stem;
    RuleViews::TCodeView code;
    if (code.Read("0A", rules)) {
        prefix = code.New;
        root = RuleCodes::Cut(TextRules::ReplaceFirst(root, prefix, ""), Capacity::Stem);
    }
    if (code.Read("0B", rules)) {
        infix = code.New;
        root = TextRules::ReplaceFirst(root, infix, "");
    }
    if (code.Read("0C", rules)) {
        suffix = code.New;
        root = RuleCodes::ReplaceLast(root, suffix, "");
    }
    std::erase(root, '-');
    if (RuleCodes::Number(TCodeKey(n, 'r'), rules) == 1) root = ReduplicateFirstSyllable(root);
    // The infix goes before a first vowel, else after the first letter.
    const std::size_t infixAt = root.empty() || StartsWithVowel(root) ? 0 : 1;
    ChangeAffix(prefix, n, 'a', rules);
    ChangeAffix(infix, n, 'b', rules);
    ChangeAffix(suffix, n, 'c', rules);
    const string form = ResolveJoints(prefix + root.substr(0, infixAt) + infix + root.substr(infixAt) + suffix);
    if (n == 21) forms = ModuleSkeleton::Item(form);
    else RuleViews::AppendSixTimes(forms, form);
}

void Register(TLanguageModule& m) {
    Conj_tag::Module::Register(m, &PrepareVerb, {
        {Role::Infinitive, &Infinitive},
    });
    m.TenseEngine = &TenseEngine;
}

} // namespace Taiv_tag
