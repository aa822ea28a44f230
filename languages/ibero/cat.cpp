// Catalan: helpers, verb preparation and the tense generators.
#include "languages/ibero/cat.h"

#include <algorithm>
#include <array>
#include <initializer_list>

#include "core/engine_state.h"
#include "core/languages.h"
#include "core/lexicon.h"
#include "core/module_helpers.h"
#include "core/text_rules.h"

using std::string;
using std::string_view;

namespace {

using ModuleHelpers::DropLast;
using ModuleHelpers::HasCode;

using Persons = std::array<string, 7>; // index 1..6

// Each person text of the present is held to this length.
constexpr std::size_t kPresentText = 36;
constexpr string_view kVowels = "aáàâåäoóòôöuúùûüyÿeéèêëiíìîï";
constexpr string_view kFrontVowels = "eéèêëiíìîï";
constexpr string_view kAccented = "áéíóúàèìòù";
// Every byte a Catalan infinitive may hold; anything else (marks, digits, "/") is no verb.
constexpr string_view kCatalanLetters =
    "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"
    "àèéíïòóúüçÀÈÉÍÏÒÓÚÜÇ·";
// Classes whose -ir present has no inchoative infix.
constexpr int kPureIrClasses[] = {18, 28, 32, 33, 35, 38, 40, 42, 50, 61, 63, 64,
                                  66, 68, 73, 74, 75, 77, 81, 87, 89, 90, 97};
constexpr int kPersons1236[] = {1, 2, 3, 6};

bool IsVowel(char c) { return kVowels.find(c) != string_view::npos; }
bool IsFront(char c) { return kFrontVowels.find(c) != string_view::npos; }

string Replace(string_view text, string_view oldPart, string_view newPart) {
    return TextRules::ReplaceLast(text, oldPart, newPart);
}

// Reads "{old>new}" of a code that starts a field of the rules.
bool ReadCode(string_view key, string_view rules, string& oldPart, string& newPart) {
    return TextRules::TryRuleCodeReplacement(key, rules, oldPart, newPart);
}

string_view Ending(int n) { return Conj_Cat::Ending(n); }

string Join(string_view stem, string_view ending, uint8_t type, const TVerbRecord& rec) {
    return Conj_Cat::JoinStemEnding(stem, ending, type, rec.VerbRules);
}

string FormList(const Persons& slots, std::size_t capacity = Capacity::Form) {
    string out;
    for (int p = 1; p <= 6; ++p) {
        out += TextRules::CutTo(slots[p], capacity);
        out += '/';
    }
    return out;
}

string OneForm(string_view form) { return TextRules::CutTo(form, Capacity::Form) + "/"; }

// The stem the generators work on: without the accent that a "0p" class drops.
string WorkingStem(const TVerbRecord& rec, string_view rules) {
    if (!HasCode("0p", rules)) return rec.Stem;
    return TextRules::CutTo(Conj_Cat::UnaccentVowel(rec.Stem, Taiv_Cat::StemAccent(rec)),
                            Capacity::Stem);
}

// Whole forms: item p of new, each of its alternatives put in place of old in the stem.
string WholeForm(string_view stem, string_view oldPart, string_view newPart, int p) {
    const string item = TextRules::NthField(newPart, p);
    return ModuleHelpers::EachAlternative(
        item, [&](string_view alt) { return Replace(stem, oldPart, alt); });
}

void WholeForms(Persons& f, string_view stem, string_view oldPart, string_view newPart) {
    for (int p = 1; p <= 6; ++p) f[p] = WholeForm(stem, oldPart, newPart, p);
}

// Second alternative: every person gets itself with old replaced by new after a ";".
void SecondAlternative(Persons& f, string_view oldPart, string_view newPart) {
    for (int p = 1; p <= 6; ++p) f[p] += ";" + Replace(f[p], oldPart, newPart);
}

// Person alternative: every person gets the stem with old replaced by item p of new.
void PersonAlternative(Persons& f, string_view stem, string_view oldPart, string_view newPart) {
    for (int p = 1; p <= 6; ++p)
        f[p] += ";" + Replace(stem, oldPart, TextRules::NthField(newPart, p));
}

// The ending block of the present by mood and type; 0 for a type that takes no endings.
int PresentBlock(bool subjunctive, uint8_t type) {
    switch (type) {
    case 1: return subjunctive ? 25 : 1;
    case 2: case 4: case 6: return subjunctive ? 25 : 7;
    case 3: return subjunctive ? 43 : 19;
    case 5: return subjunctive ? 31 : 13;
    default: return 0;
    }
}

// "ar", "er", "ir", "re" or "ur" by type; "" for type 0.
string_view InfinitiveEnding(uint8_t type) {
    switch (type) {
    case 1: return "ar";
    case 2: return "er";
    case 3: return "ir";
    case 4: return "re";
    case 6: return "ur";
    default: return {};
    }
}

struct PresentForms {
    Persons Indicative, Subjunctive;
};

PresentForms BuildPresent(const TVerbRecord& rec) {
    const string_view rules = Conj_Cat::ClassRule(rec.VerbClass);
    const string stem = WorkingStem(rec, rules);
    PresentForms out;
    Persons& ind = out.Indicative;
    Persons& sub = out.Subjunctive;
    if (rec.Compound != 0) {
        for (int p = 1; p <= 6; ++p) {
            ind[p] = TextRules::NthField("he/has/ha/hem/heu/han/", p);
            sub[p] = TextRules::NthField("hagi/hagis/hagi/hàgim/hàgiu/hagin/", p);
        }
        return out;
    }
    for (int p = 1; p <= 6; ++p) ind[p] = sub[p] = stem;
    string o, n;
    auto change = [&](Persons& f, std::initializer_list<int> persons) {
        for (int p : persons) f[p] = Replace(f[p], o, n);
    };
    if (ReadCode("1a", rules, o, n)) change(ind, {1, 2, 3, 4, 5, 6});
    if (ReadCode("1h", rules, o, n)) change(ind, {1, 4, 5});
    if (ReadCode("1f", rules, o, n)) change(sub, {1, 2, 3, 4, 5, 6});
    uint8_t type = rec.ConjugationType;
    if (std::ranges::find(kPureIrClasses, rec.VerbClass) != std::end(kPureIrClasses)) type = 5;
    if (ReadCode("1e", rules, o, n)) change(ind, {1, 2, 3, 6});
    if (ReadCode("1g", rules, o, n)) change(sub, {1, 2, 3, 6});

    const int indBlock = PresentBlock(false, type);
    const int subBlock = PresentBlock(true, type);
    if (ReadCode("1s", rules, o, n)) {
        WholeForms(ind, stem, o, n);
    } else if (indBlock != 0) {
        for (int p = 1; p <= 6; ++p) ind[p] = Join(ind[p], Ending(indBlock + p - 1), type, rec);
    }
    if (ReadCode("1t", rules, o, n)) {
        WholeForms(sub, stem, o, n);
    } else {
        if (subBlock != 0)
            for (int p = 1; p <= 6; ++p) sub[p] = Join(sub[p], Ending(subBlock + p - 1), type, rec);
        // Without a subjunctive stem of its own the 1st and 2nd plural are the indicative's.
        if (!HasCode("1f", rules)) {
            sub[4] = ind[4];
            sub[5] = ind[5];
        }
    }
    if (HasCode("1i", rules)) {
        for (int p : kPersons1236) {
            ind[p] += ";" + Join(stem, Ending(p + 12), type, rec);
            sub[p] += ";" + Join(stem, Ending(p + 30), type, rec);
        }
    }
    if (ReadCode("1c", rules, o, n)) ind[1] = Replace(ind[1], o, n);
    if (ReadCode("1b", rules, o, n)) ind[2] = Replace(ind[2], o, n);
    if (ReadCode("1d", rules, o, n)) ind[3] = Replace(ind[3], o, n);
    for (int p = 1; p <= 6; ++p) {
        TextRules::CutInPlace(ind[p], kPresentText);
        TextRules::CutInPlace(sub[p], kPresentText);
    }
    return out;
}

// The glide i of a stem such as "esglai" merges with the preterite's "í": esglaí, remeí (but
// canvií, guií, where the i is a vowel of its own).
void MergeGlide(string& form) {
    if (!form.ends_with("ií") || form.size() < 4) return;
    const string_view before = string_view(form).substr(0, form.size() - 2);
    if (!IsVowel(before.back()) || before.ends_with("gu") || before.ends_with("qu")) return;
    form = string(before) + "+í";
}

bool IsOneOf(int value, std::initializer_list<int> set) {
    return std::find(set.begin(), set.end(), value) != set.end();
}

} // namespace

// ---------------------------------------------------------------------------------------
namespace Conj_Cat {

string_view ClassRule(int verbClass) {
    if (verbClass < 0 || verbClass > 32767) return {};
    return C_cat::RuleOfClass(static_cast<int16_t>(verbClass));
}

string_view Ending(int n) {
    const auto entries = Suf::EntriesCat();
    if (n < 1 || n > static_cast<int>(entries.size())) return {};
    return entries[static_cast<std::size_t>(n - 1)];
}

int32_t LookupVerb(uint8_t language, string_view verb, string& verbRules) {
    verbRules.clear();
    if (verb.empty()) return 0;
    const int32_t verbClass = VerbLexicon::LookupVerb(language, verb, "'s", verbRules);
    TextRules::CutInPlace(verbRules, Capacity::Rules);
    return verbClass;
}

uint8_t TypeByEnding(string_view infinitive) {
    if (infinitive.size() < 2) return 0;
    const string_view tail = infinitive.substr(infinitive.size() - 2);
    if (tail == "ar") return 1;
    if (tail == "er") return 2;
    if (tail == "ur") return 6;
    if (tail == "ir") return 3;
    if (tail == "re") return 4;
    return 0;
}

string LastAccentedVowel(string_view stem) {
    for (std::size_t i = stem.size(); i-- > 0;)
        if (kAccented.find(stem[i]) != string_view::npos) return string(1, stem[i]);
    return {};
}

string UnaccentVowel(string_view form, string_view accent) {
    if (accent.size() != 1) return string(form);
    const char a = accent.front();
    const char plain = static_cast<char>(TextRules::StripAccent(static_cast<unsigned char>(a)));
    if (plain == a || kAccented.find(a) == string_view::npos) return string(form);
    return Replace(form, accent, string_view(&plain, 1));
}

string JoinStemEnding(string_view stem, string_view ending, uint8_t type, string_view /*rules*/) {
    string s(stem);
    string e(ending);
    const char last = stem.empty() ? '\0' : stem.back();
    const char first = e.empty() ? '\0' : e.front();
    const bool vowelF = first != '\0' && IsVowel(first);
    const bool frontF = first != '\0' && IsFront(first);
    // The ending's "i" after a vowel is written "ï", and the stem gets the mark.
    auto diaeresis = [&]() {
        if (s.empty() || !IsVowel(s.back()) || last == 'y' || first != 'i') return;
        if (last == 'i') s.back() = '+';
        else s += '+';
        e.front() = "ï"[0];
    };
    if (type == 1) {
        if (vowelF && frontF) {
            if (last == 'c') s = DropLast(s, 1) + "qu+";
            else if (last == "ç"[0]) s = DropLast(s, 1) + "c+";
            else if (last == 'j') s = DropLast(s, 1) + "g+";
            else if (last == 'g') s += "u+";
        }
        if (frontF && (s.ends_with("gu") || s.ends_with("qu"))) {
            s.back() = "ü"[0];
            s += '+';
        }
        diaeresis();
    } else if (type >= 2 && type <= 5) {
        if (vowelF && !frontF && last == 'g') {
            s.back() = 'j';
            s.insert(0, "+");
        }
        if (last == "ü"[0] && first == 'i') {
            // The diaeresis moves to the i: arguïm, arguïa, arguït.
            s.back() = 'u';
            s += '+';
            e.front() = "ï"[0];
        } else if (last != "ü"[0] && !s.ends_with("gu") && !s.ends_with("qu")) {
            // The u of "gu" and "qu" is no vowel: seguim, seguia, not seguïm.
            diaeresis();
        }
    }
    return s + e;
}

} // namespace Conj_Cat

// ---------------------------------------------------------------------------------------
namespace Taiv_Cat {

string StemAccent(const TVerbRecord& rec) {
    if (rec.VerbClass == 0 || !HasCode("0p", Conj_Cat::ClassRule(rec.VerbClass))) return {};
    return Conj_Cat::LastAccentedVowel(rec.Stem);
}

void PrepareVerb(uint8_t language, const string& verb, TVerbRecord& rec) {
    rec.VerbClass = 0;
    rec.ConjugationType = 0;
    rec.Reflexive = 0;
    rec.VerbRules.clear();
    string stem = TextRules::CutTo(verb, Capacity::Stem);
    if (stem.ends_with("-se")) {
        stem = DropLast(stem, 3);
        rec.Reflexive = 1;
    } else if (stem.ends_with("'s")) {
        stem = DropLast(stem, 2);
        rec.Reflexive = 1;
    }
    rec.Stem = stem;
    // Other bytes than letters are no verb; an unlisted verb needs a stem before its ending.
    int32_t verbClass = 0;
    if (!stem.empty() && ModuleHelpers::SpelledWith(stem, kCatalanLetters))
        verbClass = Conj_Cat::LookupVerb(language, stem, rec.VerbRules);
    if (verbClass > 0 && stem.size() <= 2 && !VerbLexicon::VerbExists(language, stem)) verbClass = 0;
    if (verbClass <= 0 || verbClass > 255) {
        verbClass = 0;
        rec.VerbRules.clear();
    }
    string o, n;
    if (verbClass != 0 && ReadCode("0x", rec.VerbRules, o, n))
        stem = TextRules::CutTo(Replace(stem, o, n), Capacity::Stem);
    rec.ConjugationType = Conj_Cat::TypeByEnding(stem);
    // A verb of fewer than two characters keeps them.
    rec.Stem = stem.size() < 2 ? stem : DropLast(stem, 2);
    rec.VerbClass = static_cast<uint8_t>(verbClass);
}

void Infinitive(TVerbRecord rec, string& forms) {
    forms.clear();
    if (rec.VerbClass == 0) return;
    string form = rec.Stem + string(InfinitiveEnding(rec.ConjugationType));
    string o, n;
    if (HasCode("0a", rec.VerbRules)) {
        TextRules::RuleCodeReplacement("0a", rec.VerbRules, o, n);
        form = Replace(form, o, n);
    }
    if (HasCode("0b", rec.VerbRules)) {
        TextRules::RuleCodeReplacement("0b", rec.VerbRules, o, n);
        form += ";" + n;
    }
    if (HasCode("0p", Conj_Cat::ClassRule(rec.VerbClass))) form += "+";
    forms = OneForm(form);
}

void Present(TVerbRecord rec, string& forms) {
    forms.clear();
    if (rec.VerbClass == 0) return;
    const PresentForms f = BuildPresent(rec);
    forms = FormList(rec.SecondSeries != 0 ? f.Subjunctive : f.Indicative, kPresentText);
}

void Past(TVerbRecord rec, string& forms) {
    forms.clear();
    if (rec.VerbClass == 0) return;
    const string_view rules = Conj_Cat::ClassRule(rec.VerbClass);
    const string stem = WorkingStem(rec, rules);
    const uint8_t type = rec.ConjugationType;
    Persons f;
    for (int p = 1; p <= 6; ++p) f[p] = stem;
    string o, n;
    if (ReadCode("5a", rules, o, n))
        for (int p = 1; p <= 6; ++p) f[p] = Replace(f[p], o, n);
    const int block = type == 1 ? 49 : IsOneOf(type, {2, 3, 4, 6}) ? 55 : 0;
    if (block != 0)
        for (int p = 1; p <= 6; ++p) f[p] = Join(f[p], Ending(block + p - 1), type, rec);
    if (ReadCode("5b", rules, o, n))
        for (int p : {4, 5}) f[p] = Replace(f[p], o, n);
    if (ReadCode("5s", rules, o, n)) WholeForms(f, stem, o, n);
    if (ReadCode("5d", rules, o, n)) SecondAlternative(f, o, n);
    forms = FormList(f);
}

void PreteriteStemTenses(TVerbRecord rec, string& forms) {
    forms.clear();
    if (rec.VerbClass == 0) return;
    const string_view rules = Conj_Cat::ClassRule(rec.VerbClass);
    const string stem = WorkingStem(rec, rules);
    const uint8_t type = rec.ConjugationType;
    Persons f;
    for (int p = 1; p <= 6; ++p) f[p] = stem;
    string o, n;
    if (ReadCode("2a", rules, o, n))
        for (int p = 1; p <= 6; ++p) f[p] = Replace(f[p], o, n);
    const int block = type == 1 ? 73 : IsOneOf(type, {2, 4, 6}) ? 79 : type == 3 ? 85 : 0;
    if (block != 0)
        for (int p = 1; p <= 6; ++p) f[p] = Join(f[p], Ending(block + p - 1), type, rec);
    if (rec.SecondSeries != 0 && rec.Variant == 0) {
        // The imperfect subjunctive is built on the regular 1st singular preterite.
        const string base = DropLast(f[1], 1);
        if (IsOneOf(type, {1, 2, 4, 6}))
            for (int p = 1; p <= 6; ++p) f[p] = base + string(Ending(60 + p));
        else if (type == 3)
            for (int p = 1; p <= 6; ++p) f[p] = Join(base, Ending(66 + p), 3, rec);
        if (ReadCode("2c", rules, o, n))
            for (int p : {1, 3}) f[p] = Replace(f[p], o, n);
        if (ReadCode("2t", rules, o, n)) WholeForms(f, stem, o, n);
        if (ReadCode("2v", rules, o, n)) PersonAlternative(f, stem, o, n);
    } else {
        if (type == 1) MergeGlide(f[1]);
        if (ReadCode("2s", rules, o, n)) WholeForms(f, stem, o, n);
        if (ReadCode("2u", rules, o, n)) PersonAlternative(f, stem, o, n);
    }
    if (ReadCode("2d", rules, o, n)) SecondAlternative(f, o, n);
    forms = FormList(f);
}

void FutureConditional(TVerbRecord rec, string& forms) {
    forms.clear();
    if (rec.VerbClass == 0) return;
    const string_view rules = Conj_Cat::ClassRule(rec.VerbClass);
    const string stem = WorkingStem(rec, rules);
    const uint8_t type = rec.ConjugationType;
    string o, n;
    string future;
    if (ReadCode("3a", rules, o, n)) future = Replace(stem, o, n);
    else future = stem + string(type == 4 ? "r" : InfinitiveEnding(type));
    const bool conditional = rec.Variant == 0;
    Persons f;
    for (int p = 1; p <= 6; ++p) f[p] = future + string(Ending((conditional ? 96 : 90) + p));
    if (ReadCode("3b", rules, o, n)) {
        SecondAlternative(f, o, n);
    } else if (conditional && (rec.VerbClass == 45 || rec.VerbClass == 51)) {
        const string_view old = rec.VerbClass == 45
                                    ? "*fora/*fores/*fora/*fórem/*fóreu/*foren/"
                                    : "*haguera/*hagueres/*haguera/*haguérem/*haguéreu/*hagueren/";
        for (int p = 1; p <= 6; ++p) f[p] += ";" + TextRules::NthField(old, p);
    }
    forms = FormList(f);
}

void PresentParticiple(TVerbRecord rec, string& forms) {
    forms.clear();
    if (rec.VerbClass == 0) return;
    const string_view rules = Conj_Cat::ClassRule(rec.VerbClass);
    const string stem = WorkingStem(rec, rules);
    const uint8_t type = rec.ConjugationType;
    string o, n, form;
    if (ReadCode("6a", rules, o, n)) form = Replace(stem, o, n);
    else form = stem + string(type == 1 ? "ant" : IsOneOf(type, {2, 4, 6}) ? "ent" : type == 3 ? "int" : "");
    if (rec.VerbClass == 45) form = Replace(form, "s", "ess") + ";" + form;
    forms = OneForm(form);
}

void PastParticiple(TVerbRecord rec, string& forms) {
    forms.clear();
    if (rec.VerbClass == 0) return;
    const string_view rules = Conj_Cat::ClassRule(rec.VerbClass);
    const string base = WorkingStem(rec, rules);
    const uint8_t type = rec.ConjugationType;
    string o, n, form;
    if (ReadCode("4a", rules, o, n)) form = Replace(base, o, n);
    else if (type == 1) form = base + "at";
    else if (IsOneOf(type, {2, 4, 6})) form = base + "ut";
    else if (type == 3) form = Join(base, "it", 3, rec);
    else form = base;
    if (ReadCode("4b", rules, o, n)) form += ";" + Replace(rec.Stem, o, n);
    if (rec.Reflexive != 0) form.insert(0, "_");
    forms = OneForm(form);
}

void Imperative(TVerbRecord rec, string& forms) {
    forms.clear();
    if (rec.VerbClass == 0) return;
    rec.Compound = 0;
    const PresentForms present = BuildPresent(rec);
    const Persons& ind = present.Indicative;
    const Persons& sub = present.Subjunctive;
    Persons f;
    f[2] = ind[3];
    f[3] = sub[3];
    f[4] = sub[4];
    f[5] = ind[5];
    f[6] = sub[6];
    const string& stem = rec.Stem;
    // Verbs whose 2nd singular comes from the subjunctive take its 2nd plural too (sigueu,
    // digueu, estigueu, pugueu, sapigueu).
    if (IsOneOf(rec.VerbClass, {35, 45, 47, 71, 84})) f[5] = sub[5];
    switch (rec.VerbClass) {
    case 5: f[2] = Replace(f[2], "a", "es"); break;
    case 34: f[2] = Replace(f[2], "à", "*és"); break;
    case 35: f[2] = Replace(f[2], "u", "*gues"); break;
    case 45: f[2] = Replace(f[2], "é", "*sigue"); break;
    case 47: f[2] = Replace(f[2], "à", "*igues"); break;
    case 48: f[2] = Replace(f[2], "a", "*es"); break;
    case 51:
        for (int p = 2; p <= 6; ++p)
            f[p] = TextRules::NthField("/*hages/*hagi/*hàgim/*hàgiu/*hagin/", p);
        break;
    case 62: f[4] += ";" + Replace(f[4], "ixem", "squem"); break;
    case 64:
        f[2] += "*n;" + Replace(stem, "en", "*ingues");
        f[5] += ";" + Replace(stem, "en", "*ingueu");
        break;
    case 71: f[2] = Replace(stem, "od", "*ugues"); break;
    case 73:
    case 81: f[2] += "*n"; break;
    case 89:
        f[2] += ";" + Replace(f[2], "é", "*en") + ";" + Replace(stem, "en", "*ingues");
        f[5] += ";" + Replace(stem, "en", "*ingueu");
        break;
    case 84: f[2] = Replace(stem, "ab", "*àpigues"); break;
    case 97: f[2] = Replace(stem, "en", "*ine"); break;
    case 98:
        f[2] = Replace(stem, "u", "*ges") + ";" + Replace(stem, "u", "*s");
        f[5] = Replace(stem, "u", "*geu") + ";" + f[5];
        break;
    case 100:
        f[2] = Replace(stem, "ol", "*ulgues");
        f[5] = Replace(stem, "ol", "*ulgueu");
        break;
    default: break;
    }
    forms = FormList(f);
}

void Register(TLanguageModule& m) {
    m.Prepare = &PrepareVerb;
    m.ClassRules = &C_cat::RuleOfClass;
    m.Endings = Suf::EntriesCat();
    m[Role::Present] = &Present;
    m[Role::Past] = &Past;
    m[Role::PreteriteStemTenses] = &PreteriteStemTenses;
    m[Role::FutureConditional] = &FutureConditional;
    m[Role::Imperative] = &Imperative;
    m[Role::Infinitive] = &Infinitive;
    m[Role::PastParticiple] = &PastParticiple;
    m[Role::PresentParticiple] = &PresentParticiple;
}

} // namespace Taiv_Cat
