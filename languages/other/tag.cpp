// Tagalog: preparation, the dictionary form and the affix engine.
#include "languages/other/tag.h"

#include <algorithm>
#include <array>
#include <string>

#include "languages/germanic/rule_views.h"
#include "languages/other/code_key.h"
#include "core/in_place.h"

using std::string;
using std::string_view;

namespace Taiv_tag {
namespace {

// Tagalog y is a consonant: yaman takes the infix after it (yumaman) and doubles as yá-.
constexpr string_view kVowels = "aeiouáéíóúàèìòùâêîôû";
constexpr std::array<bool, 256> kVowelBytes = [] {
    std::array<bool, 256> t{};
    for (const char c : kVowels) t[static_cast<unsigned char>(c)] = true;
    return t;
}();

bool IsVowel(char c) { return kVowelBytes[static_cast<unsigned char>(c)]; }
bool StartsWithVowel(string_view text) { return !text.empty() && IsVowel(text[0]); }

// The affix slots: prefix, infix, suffix (slot letters a, b, c; dictionary codes 0A, 0B, 0C).
constexpr int kAffixes = 3;

struct TAffixChange {
    bool Has = false;
    string_view Old, New;
};
struct TSubTense {
    std::array<TAffixChange, kAffixes> Change;
    bool Reduplicates = false;
};
// Sub-tenses 0 to 9 and 21.
constexpr int kSubTenses = 11;
int SubTenseIndex(int32_t n) { return n == 21 ? 10 : n; }

// The codes of a class rule that the engine reads, found once per rule text instead of once
// per request: the dictionary form's affixes and each sub-tense's changes. The views are into
// the rule text, which is checked to be the same text at the same place before each use.
struct TClassCodes {
    bool Valid = false;
    uint32_t Epoch = 0;
    string_view Rules;
    string Seen;
    std::array<TAffixChange, kAffixes> Affix;
    std::array<TSubTense, kSubTenses> Sub;
};

void ReadCodes(string_view rules, TClassCodes& c) {
    RuleViews::TCodeView code;
    constexpr string_view kAffixKeys[kAffixes] = {"0A", "0B", "0C"};
    constexpr char kSlots[kAffixes] = {'a', 'b', 'c'};
    for (int k = 0; k < kAffixes; ++k) {
        const bool has = code.Read(kAffixKeys[k], rules);
        c.Affix[k] = {has, code.Old, code.New};
    }
    for (int32_t n = 0; n <= 21; ++n) {
        if (n > 9 && n != 21) continue;
        TSubTense& sub = c.Sub[SubTenseIndex(n)];
        for (int k = 0; k < kAffixes; ++k) {
            const bool has = code.Read(TCodeKey(n, kSlots[k]), rules);
            sub.Change[k] = {has, code.Old, code.New};
        }
        sub.Reduplicates = RuleCodes::Number(TCodeKey(n, 'r'), rules) == 1;
    }
}

// Guarded by the engine lock, like every engine-wide state.
const TClassCodes& CodesOf(uint8_t verbClass, string_view rules) {
    static std::array<TClassCodes, 64> kept;
    TClassCodes& c = kept[verbClass % kept.size()];
    if (!c.Valid || c.Epoch != PreparationEpoch || c.Rules.data() != rules.data() ||
        c.Seen != rules) {
        c = TClassCodes{};
        ReadCodes(rules, c);
        c.Rules = rules;
        c.Seen.assign(rules);
        c.Epoch = PreparationEpoch;
        c.Valid = true;
    }
    return c;
}

// The first (or last) occurrence of the part taken out of the text.
void RemoveOnce(string& text, string_view part, bool last) {
    if (part.empty()) return;
    const std::size_t p = last ? text.rfind(part) : text.find(part);
    if (p != string::npos) text.erase(p, part.size());
}

// "%" is a joint: a hyphen before a vowel, nothing before anything else.
void ResolveJoints(string& form) {
    std::size_t w = form.find('%');
    if (w == string::npos) return;
    for (std::size_t r = w; r < form.size(); ++r) {
        if (form[r] != '%') form[w++] = form[r];
        else if (r + 1 < form.size() && IsVowel(form[r + 1])) form[w++] = '-';
    }
    form.resize(w);
}

} // namespace

namespace {

// A letter mapping as a table of bytes: the letters of `from` become those of `to`, the
// others stay.
struct TLetterMap {
    std::array<char, 256> To{};
    constexpr TLetterMap(string_view from, string_view to) {
        for (std::size_t c = 0; c < To.size(); ++c) To[c] = static_cast<char>(c);
        for (std::size_t i = 0; i < from.size(); ++i) To[static_cast<unsigned char>(from[i])] = to[i];
    }
    void Append(string_view text, string& out) const {
        for (const char c : text) out += To[static_cast<unsigned char>(c)];
    }
};
constexpr TLetterMap kAccent("aeiou", "áéíóú");
constexpr TLetterMap kStrip("àáâèéêìíîòóôùúû", "aaaeeeiiiooouuu");

// The first syllable doubled with its vowels accented, appended to `out` (not a view of it).
void AppendReduplicated(string_view root, string& out) {
    if (root.empty()) return;
    if (StartsWithVowel(root)) {
        kAccent.Append(root.substr(0, 1), out);
        out.append(root);
        return;
    }
    // The syllable is the first consonant and the first vowel: a cluster keeps only its first
    // consonant (trabaho gives tátrabaho).
    if (root.size() >= 2 && !IsVowel(root[1])) {
        for (std::size_t v = 2; v < root.size(); ++v)
            if (IsVowel(root[v])) {
                kAccent.Append(root.substr(0, 1), out);
                kAccent.Append(root.substr(v, 1), out);
                kStrip.Append(root.substr(0, 1), out);
                out.append(root.substr(1));
                return;
            }
    }
    const string_view first = root.substr(0, 2);
    kAccent.Append(first, out);
    kStrip.Append(first, out);
    out.append(root.substr(first.size()));
}

// The form six times, each cut to a form and ended by "/", in one sized write.
void AppendSix(string& forms, string_view form) {
    if (form.size() > Capacity::Form) return RuleViews::AppendSixTimes(forms, form);
    const std::size_t start = forms.size();
    forms.resize(start + 6 * (form.size() + 1));
    char* w = forms.data() + start;
    for (int p = 0; p < 6; ++p) {
        w = InPlace::CopyPart(form, w);
        *w++ = '/';
    }
}

} // namespace

string AccentVowels(string_view text) {
    string out;
    kAccent.Append(text, out);
    return out;
}

string StripAccents(string_view text) {
    string out;
    kStrip.Append(text, out);
    return out;
}

string ReduplicateFirstSyllable(string_view root) {
    string out;
    AppendReduplicated(root, out);
    return out;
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
    const TClassCodes& codes = CodesOf(rec.VerbClass, Conj_tag::ClassRule(rec.VerbClass));
    // Guarded by the engine lock; they keep their room from request to request.
    static string root, doubled, form;
    static std::array<string, kAffixes> affix;
    root.assign(rec.Stem);
    std::array<string_view, kAffixes> base;
    for (int k = 0; k < kAffixes; ++k) {
        if (!codes.Affix[k].Has) continue;
        base[k] = codes.Affix[k].New;
        RemoveOnce(root, base[k], k == 2);
        if (k == 0) TextRules::CutInPlace(root, Capacity::Stem);
    }
    std::erase(root, '-');
    const TSubTense& sub = codes.Sub[SubTenseIndex(n)];
    if (sub.Reduplicates) {
        doubled.clear();
        AppendReduplicated(root, doubled);
        root.swap(doubled);
    }
    // The infix goes before a first vowel, else after the first letter.
    const std::size_t infixAt = root.empty() || StartsWithVowel(root) ? 0 : 1;
    for (int k = 0; k < kAffixes; ++k) {
        affix[k].assign(base[k]);
        if (!sub.Change[k].Has) continue;
        RuleViews::ReplaceLastIn(affix[k], sub.Change[k].Old, sub.Change[k].New);
        TextRules::CutInPlace(affix[k], Capacity::Form);
    }
    form.assign(affix[0]).append(root, 0, infixAt).append(affix[1]).append(root, infixAt).append(affix[2]);
    ResolveJoints(form);
    if (n == 21) forms.append(TextRules::CutView(form, Capacity::Form)).push_back('/');
    else AppendSix(forms, form);
}

void Register(TLanguageModule& m) {
    Conj_tag::Module::Register(m, &PrepareVerb, {
        {Role::Infinitive, &Infinitive},
    });
    m.TenseEngine = &TenseEngine;
}

} // namespace Taiv_tag
