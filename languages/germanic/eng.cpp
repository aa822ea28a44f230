// English: helpers, verb preparation and the tense generators.
#include "languages/germanic/eng.h"

#include "core/compound_lookup.h"
#include "core/engine_state.h"
#include "core/lexicon.h"
#include "core/module_helpers.h"
#include "core/text_rules.h"

using std::string;
using std::string_view;

namespace {

using ModuleHelpers::HasCode;

using RuleCodes::ReplaceLast;

// A braced code read into its own pair: later codes must not overwrite a part still in use.
using TCode = std::optional<RuleCodes::TReplacement>;

// Applies a braced code, if present, to the text.
void Apply(string& text, const TCode& c) {
    if (c.has_value()) text = ReplaceLast(text, c->Old, c->New);
}

// A per-person list: commas separate items as "/" does.
string List(const TCode& c) { return TextRules::CharToSlash(',', c->New); }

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

using Slots = std::array<string, 7>; // persons 1..6

void Fill(Slots& slots, string_view form) {
    for (int p = 1; p <= 6; ++p) slots[p] = TextRules::CutTo(form, Capacity::Form);
}

string Joined(const Slots& slots) {
    string out;
    for (int p = 1; p <= 6; ++p) {
        out += TextRules::CutTo(slots[p], Capacity::Form);
        out += '/';
    }
    return out;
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

void Normed(string_view forms, string& out) {
    string result;
    Conj_eng::ApplyNorm(forms, result);
    out = std::move(result);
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
    Normed("to " + rec.Stem + "/", forms);
}

void Present(TVerbRecord rec, string& forms) {
    forms.clear();
    if (rec.VerbClass == 0) return;
    const string_view rules = Conj_eng::ClassRule(rec.VerbClass);
    string stem = rec.Stem;
    Apply(stem, RuleCodes::Replacement("1v", rules));
    stem = TextRules::CutTo(stem, Capacity::Stem);
    Slots s;
    Fill(s, stem);
    const TCode b = RuleCodes::Replacement("1b", rules);
    if (HasCode("1", rules)) {
        if (HasCode("1f", rules)) s[3] = Doubled(s[3]);
        Apply(s[3], RuleCodes::Replacement("1a", rules));
        Apply(s[3], b);
        if (const TCode k = RuleCodes::Replacement("1k", rules); k.has_value()) {
            const string list = List(k);
            for (int p = 1; p <= 6; ++p) s[p] = ReplaceLast(s[p], k->Old, TextRules::NthField(list, p));
        }
    }
    if (!b.has_value()) s[3] += 's';
    if (rec.SecondSeries == 1) {
        Fill(s, stem);
        if (rec.VerbClass == 7) s[2] = stem + ";½*" + stem + "est";
    }
    Normed(Joined(s), forms);
}

void Past(TVerbRecord rec, string& forms) {
    forms.clear();
    if (rec.VerbClass == 0) return;
    const string_view rules = Conj_eng::ClassRule(rec.VerbClass);
    const string_view own = rec.VerbRules;
    string stem = rec.Stem;
    Apply(stem, RuleCodes::Replacement("2v", rules));
    if (HasCode("2f", rules)) stem = Doubled(stem);
    Slots s;
    Fill(s, TextRules::CutTo(stem, Capacity::Stem));
    if (HasCode("2", rules)) {
        if (const TCode k = RuleCodes::Replacement("2k", rules); k.has_value()) {
            const string list = List(k);
            for (int p = 1; p <= 6; ++p) s[p] = ReplaceLast(s[p], k->Old, TextRules::NthField(list, p));
        }
        const TCode e = RuleCodes::Replacement("2e", rules);
        for (int p = 1; p <= 6; ++p) Apply(s[p], e);
        if (const TCode g = RuleCodes::Replacement("2g", rules); g.has_value()) {
            const string list = List(g);
            const string first = TextRules::NthField(list, 1), second = TextRules::NthField(list, 2);
            // A list of one item gives one form, not a second one with the old text deleted;
            // a list without items changes nothing.
            const int items = TextRules::CountFields(list);
            for (int p = 1; p <= 6 && items > 0; ++p)
                s[p] = items >= 2 ? ReplaceLast(s[p], g->Old, first) + ";" + ReplaceLast(s[p], g->Old, second)
                                  : ReplaceLast(s[p], g->Old, first);
        }
        if (HasCode("2h", rules))
            for (int p = 1; p <= 6; ++p) s[p] = s[p] + "ed;" + Doubled(s[p]) + "ed";
    }
    if (HasCode("2", own)) {
        const TCode e = RuleCodes::Replacement("2e", own);
        for (int p = 1; p <= 6; ++p) Apply(s[p], e);
        if (HasCode("2x", own))
            for (int p = 1; p <= 6; ++p) s[p] = SwapFirstTwo(s[p]);
    }
    if (rec.SecondSeries == 1) {
        const string second = s[2];
        Fill(s, second);
        if (rec.VerbClass == 7) s[2] = s[2] + ";" + ReplaceLast(s[2], "e", "½*t");
    }
    Normed(Joined(s), forms);
}

void FutureConditional(TVerbRecord rec, string& forms) {
    forms.clear();
    if (rec.VerbClass == 0) return;
    Slots s;
    Fill(s, (rec.Variant == 1 ? "will " : "would ") + rec.Stem);
    forms = Joined(s);
}

void Gerund(TVerbRecord rec, string& forms) {
    forms.clear();
    if (rec.VerbClass == 0) return;
    const string_view rules = Conj_eng::ClassRule(rec.VerbClass);
    if (HasCode("4f", rules)) rec.Stem = TextRules::CutTo(Doubled(rec.Stem), Capacity::Stem);
    string w = rec.Stem;
    Apply(w, RuleCodes::Replacement("4v", rules));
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
    if (rec.VerbClass == 7) w += "+e";
    if ((rec.VerbClass == 15 || rec.VerbClass == 25 || rec.VerbClass == 27) &&
        Conj_eng::NeedsDoubling(rec.Stem))
        w = Doubled(w);
    Normed(TextRules::CutTo(w + "ing", Capacity::Form) + "/", forms);
}

void PastParticiple(TVerbRecord rec, string& forms) {
    forms.clear();
    if (rec.VerbClass == 0) return;
    const string_view rules = Conj_eng::ClassRule(rec.VerbClass);
    const string_view own = rec.VerbRules;
    if (HasCode("3f", rules)) rec.Stem = TextRules::CutTo(Doubled(rec.Stem), Capacity::Stem);
    string w = rec.Stem;
    Apply(w, RuleCodes::Replacement("3v", rules));
    if (const TCode e = RuleCodes::Replacement("3e", rules); e.has_value()) w += e->New;
    if (const TCode g = RuleCodes::Replacement("3g", rules); g.has_value()) {
        const string list = List(g);
        const int items = TextRules::CountFields(list);
        w.clear();
        for (int i = 1; i <= items; ++i) {
            if (i > 1) w += ';';
            w += ReplaceLast(rec.Stem, g->Old, TextRules::NthField(list, i));
        }
    }
    if (const TCode b = RuleCodes::Replacement("4b", own); b.has_value()) w += ";" + b->New;
    if (HasCode("3h", rules)) w = w + "ed;" + Doubled(w) + "ed";
    Apply(w, RuleCodes::Replacement("3e", own));
    if (HasCode("3x", own)) w = SwapFirstTwo(w);
    Normed(TextRules::CutTo(w, Capacity::Form) + "/", forms);
}

void Imperative(TVerbRecord rec, string& forms) {
    forms.clear();
    if (rec.VerbClass == 0) return;
    Slots s;
    s[2] = s[5] = rec.Stem;
    s[4] = "Let's " + rec.Stem;
    forms = Joined(s);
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
}

} // namespace Taiv_eng
