// English: helpers, verb preparation and the tense generators.
#include "languages/germanic/eng.h"

#include "core/compound_lookup.h"
#include "core/engine_state.h"
#include "core/kept_values.h"
#include "core/lexicon.h"
#include "core/module_helpers.h"
#include "core/text_rules.h"
#include "languages/germanic/rule_views.h"

using std::string;
using std::string_view;

namespace {

using ModuleHelpers::HasCode;

using RuleCodes::ReplaceLast;
using RuleViews::Fill;
using RuleViews::Join;
using RuleViews::ReplaceIn;
using RuleViews::Slots;
using RuleViews::TCodeView;

// Applies a braced code of the rules, if present, to the text.
void Apply(string& text, string_view key, string_view rules) {
    TCodeView c;
    if (c.Read(key, rules)) ReplaceIn(text, c.Old, c.New);
}

// Item n (from 1) of a per-person list, where commas separate items as "/" does; the empty
// text past its last separator.
string_view ListItem(string_view list, int n) {
    if (n < 1) n = 1;
    std::size_t start = 0;
    for (int k = 1;; ++k) {
        const std::size_t end = list.find_first_of(",/", start);
        if (end == string_view::npos) return {};
        if (k == n) return list.substr(start, end - start);
        start = end + 1;
    }
}
int ListItems(string_view list) {
    return static_cast<int>(std::count_if(list.begin(), list.end(), [](char c) { return c == ',' || c == '/'; }));
}

// "+" and a second copy of the last letter: stop -> stop+p.
string Doubled(string_view text) {
    string out(text);
    if (!text.empty()) {
        out += '+';
        out += text.back();
    }
    return out;
}

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// Letters, with single hyphens between words (spoon-feed, X-ray).
bool IsVerbWord(string_view verb) {
    if (verb.empty() || verb.front() == '-' || verb.back() == '-') return false;
    for (std::size_t i = 0; i < verb.size(); ++i)
        if (!IsLetter(verb[i]) && !(verb[i] == '-' && verb[i + 1] != '-')) return false;
    return true;
}

// The class and rules of a verb: a listed one, a listed verb behind one of the verb prefixes
// (overbuild as build), else its last word in small letters as such (spoon-feed as feed,
// French-kiss as kiss), else the guess.
int32_t LookupEnglish(uint8_t language, const string& verb, string& rules) {
    VerbLexicon::CompoundLookup found = VerbLexicon::LookupCompound(language, verb, {});
    string last = verb.substr(verb.rfind('-') + 1);
    for (char& c : last)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (!found.Listed && found.Base.empty() && last != verb && last.size() >= 2)
        found = VerbLexicon::LookupCompound(language, last, {});
    rules = std::move(found.Rules);
    return found.Class;
}


// The first two alternatives of an item swapped; further ones keep their places.
string SwapFirstTwo(string_view item) {
    const std::size_t first = item.find(';');
    if (first == string_view::npos) return string(item);
    const std::size_t second = item.find(';', first + 1);
    const string_view a = item.substr(0, first);
    const string_view b = item.substr(first + 1, second == string_view::npos ? string_view::npos
                                                                              : second - first - 1);
    string out(b);
    out += ';';
    out += a;
    if (second != string_view::npos) out += item.substr(second);
    return out;
}

// The norm changes a list only where an item holds a "(U)" or "(E)" form, an empty
// alternative (";;", or ";" at an item's edge) or more than a form's characters, or where
// the list does not end with its "/".
bool NormChanges(string_view forms) {
    if (forms.empty()) return false;
    if (forms.back() != '/' || forms.find('(') != string_view::npos) return true;
    // Each ";" found by a byte search: one after another or at an item's edge is empty.
    for (std::size_t i = forms.find(';'); i != string_view::npos; i = forms.find(';', i + 1))
        if (i == 0 || forms[i - 1] == ';' || forms[i - 1] == '/' || forms[i + 1] == '/') return true;
    // A list no longer than a form has no item longer than one.
    if (forms.size() <= Capacity::Form) return false;
    std::size_t start = 0;
    for (std::size_t end = forms.find('/'); end != string_view::npos; start = end + 1, end = forms.find('/', start))
        if (end - start > Capacity::Form) return true;
    return false;
}

// The norm applied to the list in place.
void Normalize(string& forms) {
    if (!NormChanges(forms)) return;
    string result;
    Conj_eng::ApplyNorm(forms, result);
    forms.swap(result);
}

} // namespace

// ---------------------------------------------------------------------------------------
namespace Conj_eng {


bool NeedsDoubling(string_view verb) {
    const std::size_t n = verb.size();
    auto vowel = [&](std::size_t i) { return TextRules::IsVowel(verb.substr(i, 1)); };
    // consonant, vowel, consonant from position i on
    auto cvc = [&](std::size_t i) { return !vowel(i) && vowel(i + 1) && !vowel(i + 2); };
    bool result = false;
    if (n == 2) result = vowel(0) && !vowel(1);
    else if (n == 3) result = cvc(0);
    else if (n == 4) result = cvc(1);
    if (n > 2) {
        const char last = verb[n - 1];
        if ((last == 'd' || last == 't' || last == 'n') && vowel(n - 2) && !vowel(n - 3))
            result = true;
    }
    return result;
}


void ApplyNorm(string_view forms, string& out) {
    if (!NormChanges(forms)) {
        out.assign(forms);
        return;
    }
    const int n = EngineOptions.OptLEng_norm;
    string result;
    result.reserve(forms.size() + 16);
    std::size_t start = 0;
    for (std::size_t end = forms.find('/'); end != string_view::npos;
         start = end + 1, end = forms.find('/', start)) {
        const string_view item = forms.substr(start, end - start);
        string list;
        std::size_t a = 0;
        for (;;) {
            const std::size_t semi = item.find(';', a);
            string alt(item.substr(a, semi == string_view::npos ? string_view::npos : semi - a));
            const std::size_t u = alt.rfind("(U)");
            const std::size_t e = alt.rfind("(E)");
            if (u != string::npos) {
                alt.insert(u, " ");
                if (n == 1) list += ";" + alt;
                else if (n >= 2) list = alt + ";" + list;
            } else if (e != string::npos) {
                alt.insert(e, " ");
                if (n <= 1) list = alt + ";" + list;
                else if (n == 2) list += ";" + alt;
            } else {
                list += ";" + alt;
            }
            if (semi == string_view::npos) break;
            a = semi + 1;
        }
        // Dropped and empty alternatives leave no separator behind.
        string clean;
        for (char c : list)
            if (c != ';' || (!clean.empty() && clean.back() != ';')) clean += c;
        if (!clean.empty() && clean.back() == ';') clean.pop_back();
        result += TextRules::CutTo(clean, Capacity::Form);
        result += '/';
    }
    out = std::move(result);
}

} // namespace Conj_eng

// ---------------------------------------------------------------------------------------
namespace Taiv_eng {

void PrepareVerb(uint8_t language, const string& verb, TVerbRecord& rec) {
    rec.VerbClass = 0;
    rec.ConjugationType = 0;
    rec.Reflexive = 0;
    // Only plain lowercase words are verbs: a mark, separator or blank inside would break the
    // form lists built from it.
    if (!IsVerbWord(verb)) return;
    rec.Stem = TextRules::CutTo(verb, Capacity::Stem);
    rec.VerbClass = static_cast<uint8_t>(LookupEnglish(language, rec.Stem, rec.VerbRules));
    // The ending guess classes any two letters; a verb that short must be listed.
    if (rec.Stem.size() < 3 && !VerbLexicon::VerbExists(language, rec.Stem)) rec.VerbClass = 0;
    if (rec.VerbClass == 0 && rec.Stem.size() > 2 && Conj_eng::NeedsDoubling(rec.Stem))
        rec.VerbClass = 10;
    rec.ConjugationType = rec.VerbClass != 0 ? 1 : 0;
}

void Infinitive(TVerbRecord rec, string& forms) {
    forms.clear();
    if (rec.VerbClass == 0) return;
    forms = "to " + rec.Stem + "/";
    Normalize(forms);
}

void Present(TVerbRecord rec, string& forms) {
    forms.clear();
    if (rec.VerbClass == 0) return;
    const string_view rules = Conj_eng::ClassRule(rec.VerbClass);
    string stem = rec.Stem;
    Apply(stem, "1v", rules);
    TextRules::CutInPlace(stem, Capacity::Stem);
    Slots s;
    Fill(s, stem);
    TCodeView b;
    const bool hasB = b.Read("1b", rules);
    if (HasCode("1", rules)) {
        if (HasCode("1f", rules)) s[3] = Doubled(s[3]);
        Apply(s[3], "1a", rules);
        if (hasB) ReplaceIn(s[3], b.Old, b.New);
        if (TCodeView k; k.Read("1k", rules))
            for (int p = 1; p <= 6; ++p) ReplaceIn(s[p], k.Old, ListItem(k.New, p));
    }
    if (!hasB) s[3] += 's';
    if (rec.SecondSeries == 1) {
        Fill(s, stem);
        if (rec.VerbClass == 7) s[2] = stem + ";½*" + stem + "est";
    }
    Join(s, forms);
    Normalize(forms);
}

void Past(TVerbRecord rec, string& forms) {
    forms.clear();
    if (rec.VerbClass == 0) return;
    const string_view rules = Conj_eng::ClassRule(rec.VerbClass);
    const string_view own = rec.VerbRules;
    string stem = rec.Stem;
    Apply(stem, "2v", rules);
    if (HasCode("2f", rules)) stem = Doubled(stem);
    Slots s;
    Fill(s, TextRules::CutTo(stem, Capacity::Stem));
    // Only a per-person list ("2k") sets the persons apart: without one the first is built
    // and stands for all.
    const bool hasTwo = HasCode("2", rules);
    TCodeView k;
    const bool listed = hasTwo && k.Read("2k", rules);
    const int last = listed ? 6 : 1;
    if (hasTwo) {
        if (listed)
            for (int p = 1; p <= 6; ++p) ReplaceIn(s[p], k.Old, ListItem(k.New, p));
        if (TCodeView e; e.Read("2e", rules))
            for (int p = 1; p <= last; ++p) ReplaceIn(s[p], e.Old, e.New);
        if (TCodeView g; g.Read("2g", rules)) {
            const string_view first = ListItem(g.New, 1), second = ListItem(g.New, 2);
            // A list of one item gives one form, not a second one with the old text deleted;
            // a list without items changes nothing.
            const int items = ListItems(g.New);
            for (int p = 1; p <= last && items > 0; ++p) {
                const string base = s[p];
                ReplaceIn(s[p], g.Old, first);
                if (items >= 2) RuleViews::AppendReplaced(s[p], base, g.Old, second, string::npos);
            }
        }
        if (HasCode("2h", rules))
            for (int p = 1; p <= last; ++p) s[p] = s[p] + "ed;" + Doubled(s[p]) + "ed";
    }
    if (HasCode("2", own)) {
        if (TCodeView e; e.Read("2e", own))
            for (int p = 1; p <= last; ++p) ReplaceIn(s[p], e.Old, e.New);
        if (HasCode("2x", own))
            for (int p = 1; p <= last; ++p) s[p] = SwapFirstTwo(s[p]);
    }
    if (!listed) {
        // Be's second series sets its second person apart.
        if (rec.SecondSeries == 0 || rec.VerbClass != 7) {
            ModuleSkeleton::JoinSame(s[1], forms);
            Normalize(forms);
            return;
        }
        for (int p = 2; p <= 6; ++p) s[p] = s[1];
    }
    if (rec.SecondSeries == 1) {
        const string second = s[2];
        Fill(s, second);
        if (rec.VerbClass == 7) s[2] = s[2] + ";" + ReplaceLast(s[2], "e", "½*t");
    }
    Join(s, forms);
    Normalize(forms);
}

void FutureConditional(TVerbRecord rec, string& forms) {
    forms.clear();
    if (rec.VerbClass == 0) return;
    string item(rec.Variant == 1 ? "will " : "would ");
    item += rec.Stem;
    TextRules::CutInPlace(item, Capacity::Form);
    forms.reserve(6 * (item.size() + 1));
    for (int p = 1; p <= 6; ++p) {
        forms += item;
        forms += '/';
    }
}

void Gerund(TVerbRecord rec, string& forms) {
    forms.clear();
    if (rec.VerbClass == 0) return;
    const string_view rules = Conj_eng::ClassRule(rec.VerbClass);
    if (HasCode("4f", rules)) rec.Stem = TextRules::CutTo(Doubled(rec.Stem), Capacity::Stem);
    string w = rec.Stem;
    Apply(w, "4v", rules);
    // The silent "e" goes before -ing, but not where it is sounded (see, dye, hoe) nor where
    // the verb keeps it: "4e" of its own rules (singeing, boogieing), "4d" with the form
    // without it after (tingeing;tinging).
    const string_view own = rec.VerbRules;
    const bool both = HasCode("4d", own);
    const bool kept = both || HasCode("4e", own);
    if (w.ends_with('e') && !kept && !w.ends_with("ye") && !w.ends_with("ee") && !w.ends_with("oe"))
        w.back() = '+';
    if (both && w.ends_with('e')) w = w + "ing;" + w.substr(0, w.size() - 1) + "+";
    if (HasCode("4h", rules)) w = w + "ing;" + Doubled(w);
    if (rec.VerbClass == 7) w += w.ends_with('+') ? "e" : "+e"; // b+eing
    if ((rec.VerbClass == 15 || rec.VerbClass == 25 || rec.VerbClass == 27) &&
        Conj_eng::NeedsDoubling(rec.Stem))
        w = Doubled(w);
    forms = w;
    forms += "ing";
    TextRules::CutInPlace(forms, Capacity::Form);
    forms += '/';
    Normalize(forms);
}

namespace {
// The participle before the norm. It reads the verb's class, stem and rules alone, and no
// option.
void BuildParticiple(TVerbRecord rec, string& forms) {
    forms.clear();
    if (rec.VerbClass == 0) return;
    const string_view rules = Conj_eng::ClassRule(rec.VerbClass);
    const string_view own = rec.VerbRules;
    if (HasCode("3f", rules)) rec.Stem = TextRules::CutTo(Doubled(rec.Stem), Capacity::Stem);
    string w = rec.Stem;
    TCodeView c;
    Apply(w, "3v", rules);
    if (c.Read("3e", rules)) w += c.New;
    if (c.Read("3g", rules)) {
        const int items = ListItems(c.New);
        w.clear();
        string form;
        for (int i = 1; i <= items; ++i) {
            if (i > 1) w += ';';
            form = rec.Stem;
            ReplaceIn(form, c.Old, ListItem(c.New, i));
            w += form;
        }
    }
    if (c.Read("4b", own)) {
        w += ';';
        w += c.New;
    }
    if (HasCode("3h", rules)) w = w + "ed;" + Doubled(w) + "ed";
    Apply(w, "3e", own);
    if (HasCode("3x", own)) w = SwapFirstTwo(w);
    forms = w;
    TextRules::CutInPlace(forms, Capacity::Form);
    forms += '/';
}
} // namespace

// Built once for the verb in hand (the participle and the compound tenses that ask for it
// with other flags), the norm of the options applied each time.
void PastParticiple(TVerbRecord rec, string& forms) {
    forms = KeptValues::Forms<&BuildParticiple>(rec);
    Normalize(forms);
}

void Imperative(TVerbRecord rec, string& forms) {
    forms.clear();
    if (rec.VerbClass == 0) return;
    Slots s;
    s[2] = s[5] = rec.Stem;
    s[4] = "Let's " + rec.Stem;
    Join(s, forms);
}

void Register(TLanguageModule& m) {
    Conj_eng::Module::Register(m, &PrepareVerb, {
        {Role::Infinitive, &Infinitive},
        {Role::Present, &Present},
        {Role::Past, &Past},
        {Role::FutureConditional, &FutureConditional},
        {Role::Gerund, &Gerund},
        {Role::PastParticiple, &PastParticiple},
        {Role::Imperative, &Imperative},
    });
    // The participle reads the verb's class, stem and rules alone: its compound tenses share it.
    m.FlagFreeParticiple = &PastParticiple;
}

} // namespace Taiv_eng
