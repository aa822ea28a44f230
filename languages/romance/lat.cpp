// Latin: verb preparation and the tense generators. Forms are built in locals; long vowels are
// the diaeresis letters and the stress mark is a double quote before the stressed vowel.
#include "languages/romance/lat.h"

#include <algorithm>
#include <array>
#include <initializer_list>

#include "core/kept_values.h"

using std::string;
using std::string_view;
using ModuleSkeleton::TPersons;
using RuleCodes::ReplaceLast;
using RuleCodes::TCodeView;

namespace Conj_Lat {

uint8_t TypeByEnding(string_view verb) {
    struct TEnding {
        string_view End;
        uint8_t Type;
    };
    static constexpr TEnding kEndings[] = {{"eor", 2}, {"ior", 4}, {"or", 1},
                                           {"io", 4},  {"eo", 2},  {"o", 1}};
    for (const TEnding& e : kEndings)
        if (verb.size() >= e.End.size() && verb.substr(verb.size() - e.End.size()) == e.End)
            return e.Type;
    return 0;
}

string StressLastVowel(string_view text) {
    string out(text);
    for (std::size_t i = out.size(); i-- > 0;) {
        // The "u" of "qu" is no vowel: c"oquere, rel"inquere.
        if (out[i] == 'u' && i > 0 && (out[i - 1] == 'q' || out[i - 1] == 'Q')) continue;
        if (TextRules::IsVowel(string_view(out).substr(i, 1))) {
            out.insert(i, 1, '"');
            break;
        }
    }
    return out;
}

} // namespace Conj_Lat

namespace {

using Conj_Lat::StressLastVowel;

// A "/"-ended list of the six persons, split once when compiled: [p] is person p.
class TPersonList {
public:
    constexpr TPersonList() = default;
    constexpr TPersonList(const char* list) {
        const string_view text(list);
        std::size_t start = 0;
        for (int p = 1; p <= 6; ++p) {
            const std::size_t end = text.find('/', start);
            if (end == string_view::npos) break;
            persons_[p] = text.substr(start, end - start);
            start = end + 1;
        }
    }
    constexpr string_view operator[](int p) const { return p >= 1 && p <= 6 ? persons_[p] : string_view{}; }

private:
    std::array<string_view, 7> persons_{};
};

// An active ending list and the passive endings that replace it, person by person.
struct TVoiceList {
    TPersonList Active, Passive;
};
constexpr TVoiceList kNoList{};
constexpr TVoiceList kPresentPassive[5] = {
    kNoList,
    {"ö/äs/at/s/tis/ant/", "or/\"äris/\"ätur/r/minï/\"antur/"},
    {"ö/ës/et/s/tis/ent/", "or/\"ëris/\"ëtur/r/minï/\"entur/"},
    {"ö/is/it/s/itis/unt/", "or/eris/itur/r/\"iminï/\"untur/"},
    {"ö/ïs/it/s/tis/unt/", "or/\"ïris/\"ïtur/r/minï/\"untur/"},
};
// Present subjunctive of type 1 and the imperfect subjunctive.
// The vowel before "nt" is short: amentur, audiantur.
constexpr TVoiceList kSubjunctivePassive1{"m/ës/et/s/tis/ent/", "r/\"ëris/\"ëtur/r/minï/\"entur/"};
// Present subjunctive of types 2 to 4.
constexpr TVoiceList kSubjunctivePassive2{"m/äs/at/s/tis/ant/", "r/\"äris/\"ätur/r/minï/\"antur/"};
constexpr TVoiceList kImperfectPassive{"m/äs/at/s/tis/ant/", "r/\"äris/\"ätur/r/minï/\"antur/"};
constexpr TVoiceList kFuturePassive[5] = {
    kNoList,
    {"ö/is/t/s/\"äbitis/\"äbunt/", "or/eris/tur/r/äb\"iminï/äb\"untur/"},
    {"ö/is/t/s/\"ëbitis/\"ëbunt/", "or/eris/tur/r/ëb\"iminï/ëb\"untur/"},
    {"m/ës/et/s/tis/ent/", "r/\"ëris/\"ëtur/r/minï/\"entur/"},
    {"m/ës/et/s/tis/ent/", "r/\"ëris/\"ëtur/r/minï/\"entur/"},
};

// Forms of esse after the perfect passive participle.
constexpr TPersonList kEssePerfect = "sum/es/est/sumus/estis/sunt/";
constexpr TPersonList kEssePerfectSubjunctive = "sim/sïs/sit/sïmus/sïtis/sint/";
constexpr TPersonList kEssePluperfect = "eram/eräs/erat/erämus/erätis/erant/";
constexpr TPersonList kEssePluperfectSubjunctive = "essem/essës/esset/essëmus/essëtis/essent/";
constexpr TPersonList kEsseFuturePerfect = "erö/eris/erit/erimus/eritis/erunt/";

// Field p of a "/"-ended list, "" past its end.
string_view Item(string_view list, int p) {
    std::size_t start = 0;
    for (int k = 1;; ++k) {
        const std::size_t end = list.find('/', start);
        if (end == string_view::npos) return {};
        if (k >= p) return list.substr(start, end - start);
        start = end + 1;
    }
}

// The last `from` of the text replaced by `to` in place; an empty `from` appends `to`.
void ReplaceLastIn(string& text, string_view from, string_view to) {
    if (from.size() > Capacity::Form || to.size() > Capacity::Form) {
        text = ReplaceLast(text, from, to); // the cut of an overlong part
        return;
    }
    if (from.empty()) {
        text += to;
        return;
    }
    const std::size_t at = text.rfind(from);
    if (at != string::npos) text.replace(at, from.size(), to);
}

// Ending of conjugation t (1 to 4), block b, person p; "" for type 0.
string_view EndingOf(int t, int block, int p) {
    if (t < 1 || t > 4 || p < 1 || p > 6) return {};
    return Conj_Lat::Ending((t - 1) * 60 + 6 * block + p);
}

// A "1Hn" code: the further conjugation n (1 to 4), else 0.
int FurtherConjugation(string_view own) {
    const int n = RuleCodes::Number("1H", own);
    return n >= 1 && n <= 4 ? n : 0;
}

bool OneOf(int value, std::initializer_list<int> values) {
    for (int v : values)
        if (v == value) return true;
    return false;
}

bool IsDareStem(string_view stem) { return stem == "d" || stem == "circumd" || stem == "vënumd"; }
bool IsCaedStem(string_view stem) { return stem == "caed" || stem == "cad"; }
// dare and its compounds: first-conjugation endings with a short "a" after the stem.
bool IsDare(int verbClass, string_view stem) { return verbClass == 17 && IsDareStem(stem); }
void ShortenDareA(string& slot, string_view stem) {
    if (slot.compare(0, stem.size(), stem) != 0) return;
    std::size_t at = stem.size();
    if (at < slot.size() && slot[at] == '"') ++at;
    if (slot.compare(at, string_view("ä").size(), "ä") == 0) slot.replace(at, string_view("ä").size(), "a");
}
bool EndsWith(string_view text, string_view end) {
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}
// facere and its compounds in -facio (iacere is regular: iacior, iacī).
bool IsFacereStem(string_view stem) { return EndsWith(stem, "fac"); }

// Own "1n": a verb with the perfect system only (memini, odi, coepi).
bool PerfectOnly(const TVerbRecord& rec) { return RuleCodes::Has("1n", rec.VerbRules); }
// No perfect participle, so no supine and no perfect passive: sum, volo and their kin, and the
// verbs whose own rules hold "4n" (timeo, studeo ...).
bool NoParticiple(const TVerbRecord& rec) {
    return OneOf(rec.VerbClass, {15, 62}) || RuleCodes::Has("4n", rec.VerbRules);
}
// Own "0i": an intransitive verb. Its passive is impersonal, the third person singular only
// (venītur, ventum est, veniendum); the other persons are marked not in use.
bool Intransitive(const TVerbRecord& rec) { return RuleCodes::Has("0i", rec.VerbRules); }
// No gerund nor gerundive: sum and its compounds, fio, the perfect-only verbs.
bool NoVerbalNoun(const TVerbRecord& rec) { return OneOf(rec.VerbClass, {15, 16}) || PerfectOnly(rec); }
// A tense or form the verb does not have: the empty result.
string NoForms() { return {}; }

TPersons Filled(string_view stem) { return ModuleSkeleton::FillPersons(stem); }

template <typename F> void EachSlot(TPersons& s, F&& f) {
    for (int p = 1; p <= 6; ++p) f(s[p], p);
}
template <typename F> void Slots(TPersons& s, std::initializer_list<int> persons, F&& f) {
    for (int p : persons) f(s[p], p);
}
void ReplaceIn(TPersons& s, std::initializer_list<int> persons, string_view from, string_view to) {
    for (int p : persons) ReplaceLastIn(s[p], from, to);
}
void ReplaceEverywhere(TPersons& s, string_view from, string_view to) {
    ReplaceIn(s, {1, 2, 3, 4, 5, 6}, from, to);
}
bool IsFormMark(char ch) { return ch == '"' || ch == '*' || ch == '+' || ch == '_'; }
// Where the stem ends in a form: its letters in order, the marks written between them skipped;
// 0 when the form does not hold the stem.
std::size_t StemEnd(string_view form, string_view stem) {
    for (std::size_t start = 0; start + stem.size() <= form.size(); ++start) {
        std::size_t i = start, j = 0;
        while (j < stem.size() && i < form.size()) {
            if (form[i] == stem[j]) {
                ++i;
                ++j;
            } else if (i > start && IsFormMark(form[i])) {
                ++i;
            } else {
                break;
            }
        }
        if (j == stem.size()) return i;
    }
    return 0;
}
// A rule applied to the text after the stem only, so that a prefix's letters stay as they are
// (ineō: the i of in- is no ending's).
template <typename F> string AfterStem(const string& form, string_view stem, F&& rule) {
    const std::size_t from = StemEnd(form, stem);
    return form.substr(0, from) + rule(string_view(form).substr(from));
}
// Item p of the old list replaced by item p of the new list in slot p (after the stem only,
// when one is given).
void ReplaceItems(TPersons& s, string_view olds, string_view news, string_view stem = {}) {
    EachSlot(s, [&](string& slot, int p) {
        slot = AfterStem(slot, stem, [&](string_view tail) { return ReplaceLast(tail, Item(olds, p), Item(news, p)); });
    });
}
void ToPassive(string& slot, int p, const TVoiceList& list) {
    if (!list.Active[1].empty()) ReplaceLastIn(slot, list.Active[p], list.Passive[p]);
}
// A slot without form stays empty.
void MarkUnused(TPersons& s) {
    EachSlot(s, [](string& slot, int) {
        if (!slot.empty()) slot.insert(0, 1, '_');
    });
}
// The passive of an intransitive verb keeps only its third person singular.
void MarkPersonalPassive(const TVerbRecord& rec, TPersons& s) {
    if (rec.Compound != 1 || !Intransitive(rec)) return;
    Slots(s, {1, 2, 4, 5, 6}, [](string& slot, int) {
        if (!slot.empty()) slot.insert(0, 1, '_');
    });
}
// Every slot gets the alternative with short "id" of the compounds of class 73.
void AddShortId(TPersons& s) {
    EachSlot(s, [](string& slot, int) { slot += ";" + ReplaceLast(slot, "ïd", "id"); });
}
// The class's code applied to every slot.
void ApplyCode(TPersons& s, string_view key, string_view rules) {
    TCodeView code;
    if (code.Read(key, rules)) EachSlot(s, [&](string& slot, int) { ReplaceLastIn(slot, code.Old, code.New); });
}
// "old1/old2/>new1/new2/": persons 1sg, 2sg, 3sg, 3pl take the first pair, 1pl and 2pl the
// second; a half that is not split holds for both.
void ApplySplitCode(TPersons& s, string_view key, string_view rules, bool splitOld, bool splitNew) {
    TCodeView code;
    if (!code.Read(key, rules)) return;
    auto half = [](string_view part, bool split, int k) { return split ? Item(part, k) : part; };
    ReplaceIn(s, {1, 2, 3, 6}, half(code.Old, splitOld, 1), half(code.New, splitNew, 1));
    ReplaceIn(s, {4, 5}, half(code.Old, splitOld, 2), half(code.New, splitNew, 2));
}

// A stress mark stands right before its vowel: a form mark between them moves before it.
void MarksBeforeStress(string& text) {
    for (std::size_t i = text.find('"'); i != string::npos && i + 1 < text.size(); i = text.find('"', i + 1))
        if (text[i + 1] == '*' || text[i + 1] == '+' || text[i + 1] == '_') std::swap(text[i], text[i + 1]);
}

// The six persons, each cut to a form's capacity and ended by "/", into forms; nothing when
// every person is empty. The persons are consumed.
void JoinInto(TPersons& s, string& forms) {
    forms.clear();
    std::size_t size = 6, longest = 0;
    for (int p = 1; p <= 6; ++p) {
        size += s[p].size();
        longest = std::max(longest, s[p].size());
    }
    if (size == 6) return;
    // The marks move before the cut: a person that is cut gets its own pass, the others one
    // pass over the whole list (a "/" is no mark, so no swap crosses a person).
    const bool cut = longest > Capacity::Form;
    if (cut) {
        size = 6;
        for (int p = 1; p <= 6; ++p) {
            MarksBeforeStress(s[p]);
            TextRules::CutInPlace(s[p], Capacity::Form);
            size += s[p].size();
        }
    }
    // Written once into a list of its final length.
    forms.assign(size, '/');
    char* w = forms.data();
    for (int p = 1; p <= 6; ++p) w = std::copy(s[p].begin(), s[p].end(), w) + 1;
    if (!cut) MarksBeforeStress(forms);
}
string One(string text) {
    if (text.empty()) return NoForms();
    MarksBeforeStress(text);
    TextRules::CutInPlace(text, Capacity::Form);
    text += '/';
    return text;
}

// The indicative or subjunctive row: per person the alternatives of a class's list, each
// replacing `old` in the Stem, or else the stem with its ending.
void PresentEndings(TPersons& row, string_view key, string_view cls, string_view stem, int t,
                    int block) {
    TCodeView code;
    if (code.Read(key, cls)) {
        EachSlot(row, [&](string& slot, int p) {
            const string_view item = Item(code.New, p);
            slot.clear();
            const int count = TextRules::CountAlternatives(item);
            for (int k = 1; k <= count; ++k) {
                if (k > 1) slot += ';';
                slot += ReplaceLast(stem, code.Old, TextRules::NthAlternative(item, k));
            }
        });
        return;
    }
    EachSlot(row, [&](string& slot, int p) { slot += EndingOf(t, block, p); });
}

// The conjugation type of the perfect system's copy.
int PerfectType(int verbClass, int t, string_view stem) {
    if (OneOf(verbClass, {9, 13, 20, 22, 23, 25, 27, 28, 29, 50, 60, 64, 66, 67, 68, 69})) return 3;
    if (OneOf(verbClass, {19, 21, 24, 51, 52, 62})) return 2;
    if (verbClass == 26) return stem == "c*" ? 4 : 1;
    return t;
}

// The perfect stem: the class's "3a" on the Stem, then the verb's own.
string PerfectStem(string_view stem, string_view cls, string_view own) {
    string out(stem);
    TCodeView code;
    if (code.Read("3a", cls)) out = RuleCodes::Cut(ReplaceLast(out, code.Old, code.New), Capacity::Stem);
    if (code.Read("3a", own)) out = RuleCodes::Cut(ReplaceLast(out, code.Old, code.New), Capacity::Stem);
    return out;
}

// The perfect passive participle's list and the three forms the passive perfects join with
// esse: five tenses and the supine of a verb read them, so they are built once for the verb
// in hand.
struct TPerfectParticiple {
    string Forms;
    string Singular, Plural, Neuter; // unmarked; Neuter for an intransitive verb only
};
const TPerfectParticiple& PerfectParticiple(const TVerbRecord& rec) {
    static KeptValues::TKept<TPerfectParticiple> kept;
    return kept.Get(rec, 0, [](TVerbRecord r, TPerfectParticiple& v) {
        r.Compound = 1;
        Taiv_Lat::Participles(r, v.Forms);
        v.Singular = RuleCodes::Cut(RuleCodes::Unmarked(Item(v.Forms, 1)), Capacity::Stem);
        v.Plural = TextRules::ReplaceLastInAlternatives(v.Singular, "us", "ï");
        // The impersonal passive has the neuter: ventum est.
        v.Neuter = Intransitive(r) ? TextRules::ReplaceLastInAlternatives(v.Singular, "us", "um") : string();
    });
}

// The passive perfects: participle (and its plural) with a form of esse, written straight into
// the list as JoinInto writes it; `changes` are codes read (or not) for every person after it,
// in order. A person too long for a form gets its marks moved and its cut alone, every other
// one the pass over the whole list (which leaves a finished person as it is).
void PassivePerfect(TVerbRecord rec, const TPersonList& esse, string& forms,
                    std::initializer_list<const TCodeView*> changes = {}) {
    forms.clear();
    rec.Compound = 1;
    const TPerfectParticiple& pp = PerfectParticiple(rec);
    const bool none = pp.Singular.empty();
    // An intransitive verb's passive keeps only its third person singular, with the neuter.
    const bool impersonal = Intransitive(rec);
    bool change = false;
    for (const TCodeView* code : changes) change |= !code->Old.empty() || !code->New.empty();
    string person;
    for (int p = 1; p <= 6; ++p) {
        const std::size_t start = forms.size();
        if (!none) {
            if (impersonal && p != 3) forms += '_';
            const string_view base = p == 3 && impersonal ? string_view(pp.Neuter)
                                     : p <= 3              ? string_view(pp.Singular)
                                                           : string_view(pp.Plural);
            // The participle is one field: every alternative (ended by a ";" only) takes the
            // form of esse: lautus sum;lavatus sum.
            for (std::size_t from = 0;;) {
                const std::size_t end = base.find(';', from);
                forms += base.substr(from, end == string_view::npos ? end : end - from);
                forms += ' ';
                forms += esse[p];
                if (end == string_view::npos) break;
                forms += ';';
                from = end + 1;
            }
        }
        if (change || forms.size() - start > Capacity::Form) {
            person.assign(forms, start);
            for (const TCodeView* code : changes) ReplaceLastIn(person, code->Old, code->New);
            if (person.size() > Capacity::Form) {
                MarksBeforeStress(person);
                TextRules::CutInPlace(person, Capacity::Form);
            }
            forms.replace(start, string::npos, person);
        }
        forms += '/';
    }
    if (forms.size() == 6) forms.clear(); // no person has a form
    MarksBeforeStress(forms);
}

// Own "3h{old>new}": each form gets the replaced form as a further alternative.
void AddOwnAlternative(TPersons& s, string_view own) {
    TCodeView code;
    if (code.Read("3h", own)) EachSlot(s, [&](string& slot, int) { slot += ";" + ReplaceLast(slot, code.Old, code.New); });
}

// Letters of the Latin alphabet, the long vowels with them.
bool IsLatinWord(string_view word) {
    static constexpr string_view kLong = "äëïöüÿÄËÏÖÜ";
    for (char ch : word) {
        const unsigned char u = static_cast<unsigned char>(ch);
        if (!((u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || kLong.find(ch) != string_view::npos))
            return false;
    }
    return true;
}

} // namespace

namespace Taiv_Lat {

void PrepareVerb(uint8_t language, const string& verb, TVerbRecord& rec) {
    rec.Stem = RuleCodes::Cut(verb, Capacity::Stem);
    rec.VerbClass = 0;
    rec.Reflexive = 0;
    int32_t verbClass = Conj_Lat::LookupVerb(language, rec.Stem, rec.VerbRules);
    if (verbClass < 0 || verbClass > 255 || !IsLatinWord(rec.Stem)) verbClass = 0;
    // A guess needs more than an ending: one or two letters are no verb unless listed.
    if (verbClass > 0 && rec.Stem.size() <= 2 && !VerbLexicon::VerbExists(language, rec.Stem))
        verbClass = 0;
    rec.VerbClass = static_cast<uint8_t>(verbClass);
    const int c = rec.VerbClass;
    uint8_t t = Conj_Lat::TypeByEnding(rec.Stem);
    if (OneOf(c, {9, 13, 50}))
        t = 4;
    else if (OneOf(c, {3, 14, 16, 17, 61, 62, 70, 71, 72, 73, 75, 76, 78, 79, 81, 83}) ||
             (c >= 30 && c <= 49) || (c >= 51 && c <= 59))
        t = 3;
    else if (c == 15) {
        t = 3;
        // Keeps the last letter of the -sum verbs from the cut below.
        rec.Stem = RuleCodes::Cut(rec.Stem + "-", Capacity::Stem);
    }
    // Own "0t<n>": a verb whose citation form hides its conjugation n, as the first-conjugation
    // verbs in -eo and -io (creō, nūntiō).
    if (const int n = RuleCodes::Number("0t", rec.VerbRules); c != 0 && n >= 1 && n <= 4) t = static_cast<uint8_t>(n);
    rec.ConjugationType = t;
    if (!rec.Stem.empty() && rec.Stem.back() == 'r' && t != 0) rec.Reflexive = 1;
    if (c != 0) {
        TCodeView code;
        if (code.Read("0x", rec.VerbRules)) rec.Stem = RuleCodes::Cut(ReplaceLast(rec.Stem, code.Old, code.New), Capacity::Stem);
        if (code.Read("0x", Conj_Lat::ClassRule(c)))
            rec.Stem = RuleCodes::Cut(ReplaceLast(rec.Stem, code.Old, code.New), Capacity::Stem);
    }
    if (rec.Reflexive == 1 && !rec.Stem.empty()) rec.Stem.pop_back();
    const std::size_t cut = (t == 1 || t == 3) ? 1 : (t == 2 || t == 4) ? 2 : 0;
    rec.Stem.resize(rec.Stem.size() > cut ? rec.Stem.size() - cut : 0);
}

namespace {

// The present of the mood asked: the indicative (S = 0) or the subjunctive (S = 1).
void PresentForms(TVerbRecord rec, string& forms) {
    const string_view cls = Conj_Lat::ClassRule(rec.VerbClass);
    const string_view own = rec.VerbRules;
    const string stem = rec.Stem;
    const int c = rec.VerbClass, C = rec.Compound, S = rec.SecondSeries;
    const bool sub = S == 1;
    int t = rec.ConjugationType;
    if (c == 14) t = 4;
    if (c == 63 && stem == "or" && S == 0) t = 3;
    if (IsDare(c, stem)) t = 1;
    TPersons row = Filled(stem);
    TCodeView code;
    if (sub) {
        ApplyCode(row, "1g", own);
        if (code.Read("1b", cls))
            EachSlot(row, [&](string& x, int) { x = AfterStem(x, stem, [&](string_view tail) { return ReplaceLast(tail, code.Old, code.New); }); });
        if (C == 1 && t == 4 && OneOf(c, {9, 13, 50})) row[1] = "+" + StressLastVowel(row[1]);
        PresentEndings(row, "1t", cls, stem, t, 1);
    } else {
        ApplyCode(row, "1a", cls);
        ApplyCode(row, "1g", own);
        if (C == 1) {
            if (t == 3) Slots(row, {2, 3, 4}, [](string& x, int) { x = StressLastVowel(x); });
            if (t == 4) row[1] = StressLastVowel(row[1]);
        } else if (t == 3) {
            Slots(row, {4, 5}, [](string& x, int) { x = StressLastVowel(x); });
        }
        PresentEndings(row, "1s", cls, stem, t, 0);
    }
    if (c == 62) {
        if (stem == "vol") {
            if (sub) ReplaceItems(row, "ola/olä/ola/ol\"ä/ol\"ä/ola/", "*eli/*elï/*eli/*el\"ï/*el\"ï/*eli/");
            else ReplaceItems(row, "/oli/oli/i/oli//", "/*ï/*ul/*u/*ul//");
        } else {
            if (sub) ReplaceItems(row, "a/ä/a/ä/ä/a/", "*i/*ï/*i/*ï/*ï/*i/");
            else ReplaceItems(row, "/li/li/i/\"äli//", "/*vï/*vul/*u/äv*\"ul//");
        }
        if (stem == "nöl" && !sub) {
            ReplaceIn(row, {2, 3}, "ö", "ön ");
            ReplaceIn(row, {5}, "\"öli", "*ön vul");
        }
    }
    if (C == 1) {
        if (sub)
            EachSlot(row, [&](string& x, int p) { ToPassive(x, p, t == 1 ? kSubjunctivePassive1 : t >= 2 && t <= 4 ? kSubjunctivePassive2 : kNoList); });
        else
            EachSlot(row, [&](string& x, int p) { ToPassive(x, p, kPresentPassive[t <= 4 ? t : 0]); });
    }
    if (C == 0 && rec.Reflexive == 1 && c != 16) MarkUnused(row);
    switch (c) {
    case 9:
    case 50:
        if (C == 1) {
            if (!sub) {
                ReplaceIn(row, {2}, "ap\"ï", "+\"ape");
                ReplaceIn(row, {3, 4}, "ap\"ï", "+\"api");
            }
        } else if (sub) {
            ReplaceIn(row, {1, 2, 3, 6}, "pa", "p\"a");
        } else {
            // The stem's last vowel takes the stress (c"apiö); only an "a" there is meant.
            if (StressLastVowel(stem).find("\"a") != string::npos) ReplaceIn(row, {1, 6}, "a", "+\"a");
            ReplaceIn(row, {2}, "ïs", "+is");
            ReplaceIn(row, {4, 5}, "ap\"ï", "+\"api");
            if (stem == "inqu") ReplaceIn(row, {1}, "iö", "*am");
        }
        break;
    case 13: {
        if (stem.size() < 2) break;
        const string v = stem.substr(stem.size() - 2, 1);
        if (C == 1 && !IsFacereStem(stem)) {
            if (!sub) {
                ReplaceIn(row, {2}, v + "c\"ï", "+\"" + v + "ce");
                ReplaceIn(row, {3, 4}, v + "c\"ï", "+\"" + v + "ci");
            }
        } else if (C == 1) {
            const string_view list = sub ? "ïam/ïäs/ïat/ï\"ämus/ï\"ätis/ïant/" : "ïö/ïs/it/ïmus/ïtis/ïunt/";
            EachSlot(row, [&](string& x, int p) { x = ReplaceLast(stem, "ac", "*" + string(Item(list, p))); });
        } else if (sub) {
            ReplaceIn(row, {1, 2, 3, 6}, "f" + v, "f\"" + v);
        } else {
            ReplaceIn(row, {1, 6}, "f" + v, "f+\"" + v);
            ReplaceIn(row, {2}, "ïs", "+is");
            ReplaceIn(row, {4, 5}, v + "c\"ï", "+\"" + v + "ci");
        }
        break;
    }
    case 14:
        // The subjunctive's "e" comes from the class's "1b" below.
        if (C == 1 && !sub) ReplaceIn(row, {1, 6}, "i", "*e");
        break;
    case 15:
        if (C == 0 && !sub && stem == "poses") ReplaceIn(row, {2, 3, 5}, "os", "ot");
        if (C == 0 && sub && stem == "es")
            Slots(row, {1, 2, 3}, [](string& x, int p) { x += ";_" + string(Item("fuam/fuas/fuat/", p)); });
        break;
    case 17:
        // Every form but the active "däs" has the short "a".
        if (IsDareStem(stem)) {
            for (int p = 1; p <= 6; ++p)
                if (sub || p != 2 || C == 1) ShortenDareA(row[p], stem);
        }
        break;
    case 61:
        if (sub) break;
        if (C == 1) {
            ReplaceIn(row, {2}, "re", "r*");
            ReplaceIn(row, {3}, "ri", "r*");
        } else {
            ReplaceIn(row, {2, 3, 5}, "ri", "r*");
        }
        break;
    case 63:
        if (stem == "or" && C == 1 && !sub) {
            ReplaceIn(row, {1}, "or", "*ior");
            ReplaceIn(row, {6}, "or", "*ori");
        }
        break;
    case 72:
        if (C == 0 && !sub && stem == "ed") {
            row[2] += ";*ës";
            row[3] += ";*ëst";
            row[5] += ";*ëstis";
        }
        break;
    case 73:
        if (!IsCaedStem(stem)) AddShortId(row);
        break;
    default:
        break;
    }
    ApplyCode(row, "1z", own);
    if (sub) {
        // Again on the finished forms: the first match after the stem, the ending's own vowel.
        if (code.Read("1b", cls))
            EachSlot(row, [&](string& x, int) {
                x = AfterStem(x, stem, [&](string_view tail) { return TextRules::ReplaceFirst(tail, code.Old, code.New); });
            });
    } else {
        // Those of eo fit its active endings only, and stay off a prefix (ineō); those of sum
        // rewrite the stem's es too.
        if ((C == 0 || c != 14) && code.Read("1q", cls)) ReplaceItems(row, code.Old, code.New, c == 14 ? stem : "");
        // The -io verbs of the third conjugation keep its short "i" and its stress where the
        // rows above did not reach them (their rows know only some stems).
        if (OneOf(c, {9, 13, 50})) {
            static constexpr string_view kLong[7] = {"", "", "\"ïris", "\"ïtur", "\"ïmur", "", ""};
            static constexpr string_view kShort[7] = {"", "", "eris", "itur", "imur", "", ""};
            static constexpr string_view kActiveLong[7] = {"", "", "", "", "\"ïmus", "\"ïtis", ""};
            static constexpr string_view kActiveShort[7] = {"", "", "", "", "imus", "itis", ""};
            for (int p = 2; p <= 5; ++p) {
                const string_view from = C == 1 ? kLong[p] : kActiveLong[p];
                if (!from.empty() && row[p] == stem + string(from))
                    row[p] = "+" + StressLastVowel(stem) + string(C == 1 ? kShort[p] : kActiveShort[p]);
            }
            if (C == 1) ReplaceIn(row, {5}, "\"ïminï", "+\"iminï");
        }
    }
    if (C == 1 && OneOf(c, {15, 16, 62})) MarkUnused(row);
    if (const int n = FurtherConjugation(own)) {
        for (int p = sub ? 1 : 2; p <= 6; ++p) {
            // The passive of the further conjugation's own endings.
            string alt = stem + string(EndingOf(n, sub ? 1 : 0, p));
            if (C == 1) ToPassive(alt, p, !sub ? kPresentPassive[n] : n == 1 ? kSubjunctivePassive1 : kSubjunctivePassive2);
            row[p] += ";" + alt;
        }
    }
    JoinInto(row, forms);
}

// PresentForms for the verb in hand, built once per mood and voice while it is in hand: the
// present, the imperative and the citation form read it. It reads the voice, the mood and the
// reflexive flag, which a keeper does not match: one keeper for each of their values.
void KeptPresentForms(const TVerbRecord& rec, string& forms) {
    if (rec.Compound > 1 || rec.SecondSeries > 1 || rec.Reflexive > 1) { // no dispatch sets one
        PresentForms(rec, forms);
        return;
    }
    static std::array<KeptValues::TKept<string>, 8> kept;
    const uint8_t voice = rec.Compound, mood = rec.SecondSeries, reflexive = rec.Reflexive;
    forms = kept[voice * 4u + mood * 2u + reflexive].Get(rec, mood, [voice, reflexive](TVerbRecord r, string& built) {
        r.Compound = voice;
        r.Reflexive = reflexive;
        PresentForms(r, built);
    });
}

} // namespace

void Present(TVerbRecord rec, string& forms) {
    if (PerfectOnly(rec)) {
        forms = NoForms();
        return;
    }
    KeptPresentForms(rec, forms);
    if (rec.Compound == 1 && Intransitive(rec)) {
        TPersons s;
        EachSlot(s, [&](string& slot, int p) { slot = Item(forms, p); });
        MarkPersonalPassive(rec, s);
        JoinInto(s, forms);
    }
}

void Past(TVerbRecord rec, string& forms) {
    if (PerfectOnly(rec)) {
        forms = NoForms();
        return;
    }
    const string_view cls = Conj_Lat::ClassRule(rec.VerbClass);
    const string_view own = rec.VerbRules;
    const string stem = rec.Stem;
    const int c = rec.VerbClass, C = rec.Compound, S = rec.SecondSeries;
    int t = IsDare(c, stem) ? 1 : rec.ConjugationType;
    TPersons s = Filled(stem);
    if (OneOf(c, {9, 13, 50}) && S == 1) {
        t = 3;
        if (C == 1)
            s[1] = "+" + StressLastVowel(s[1]);
        else
            Slots(s, {1, 2, 3, 6}, [](string& x, int) { x = "+" + StressLastVowel(x); });
    }
    if (c == 15 && stem == "poses") {
        if (S == 1) {
            ReplaceEverywhere(s, "ose", "o");
        } else {
            ReplaceIn(s, {1, 2, 3, 6}, "os", "\"ot");
            ReplaceIn(s, {4, 5}, "os", "ot");
        }
    }
    ApplyCode(s, "1g", own);
    const int block = S == 1 ? 3 : 2;
    EachSlot(s, [&](string& x, int p) { x += EndingOf(t, block, p); });
    if (S == 1) {
        ApplyCode(s, "2b", cls);
    } else {
        ApplyCode(s, "2a", cls);
        ApplySplitCode(s, "2c", cls, true, false);
    }
    const TVoiceList& passive = S == 1 ? kSubjunctivePassive1 : kImperfectPassive;
    if (C == 1) {
        ReplaceIn(s, {2, 3, 6}, "\"", "");
        EachSlot(s, [&](string& x, int p) { ToPassive(x, p, passive); });
    }
    if (C == 0 && rec.Reflexive == 1 && c != 16) MarkUnused(s);
    switch (c) {
    case 13:
        if (IsFacereStem(stem) && C == 1) {
            const string_view list = S == 0 ? "ï\"ëbam/ï\"ëbäs/ï\"ëbat/ïëb\"ämus/ïëb\"ätis/ï\"ëbant/"
                                             : "ierem/ierës/ieret/ier\"ëmus/ier\"ëtis/ierent/";
            EachSlot(s, [&](string& x, int p) { x = ReplaceLast(stem, "ac", "*" + string(Item(list, p))); });
        }
        break;
    case 15:
    case 16:
        if (C == 1) MarkUnused(s);
        if (c == 15 && stem == "es" && S == 1)
            Slots(s, {1, 2, 3, 6}, [](string& x, int) { x += ";" + ReplaceLast(x, "es*s", "*for"); });
        break;
    case 62:
        if (S == 1) {
            if (stem == "vol")
                ReplaceEverywhere(s, "oler", "*ell");
            else
                ReplaceEverywhere(s, "ler", "*ll");
        }
        if (C == 1) MarkUnused(s);
        break;
    case 63:
        if (stem == "or" && S == 1 && C == 1) {
            Slots(s, {2, 3, 4, 5, 6}, [](string& x, int) { x += ";" + ReplaceLast(x, "rï", "*re"); });
            s[1] += ";" + ReplaceLast(s[1], "or\"ï", "*\"ore");
        } else if (stem == "or" && S == 1) {
            Slots(s, {1, 2, 3, 6}, [](string& x, int) { x += ";" + ReplaceLast(x, "or\"ï", "*\"ore"); });
            Slots(s, {4, 5}, [](string& x, int) { x += ";" + ReplaceLast(x, "rï", "*re"); });
        }
        break;
    case 17:
        if (IsDareStem(stem)) EachSlot(s, [&](string& x, int) { ShortenDareA(x, stem); });
        break;
    case 61:
        // ferrem: the imperfect subjunctive of fero drops its vowel.
        // The first "erer": fererer gives ferrer.
        if (S == 1) EachSlot(s, [](string& x, int) { x = TextRules::ReplaceFirst(x, "erer", "er*r"); });
        break;
    case 72:
        if (C == 0 && S == 1 && stem == "ed")
            EachSlot(s, [](string& x, int p) { x += ";*ëss" + string(Item("em/ës/et/\"ëmus/\"ëtis/ent/", p)); });
        break;
    case 73:
        if (!IsCaedStem(stem)) AddShortId(s);
        break;
    default:
        break;
    }
    if (const int n = FurtherConjugation(own)) {
        EachSlot(s, [&](string& x, int p) {
            string alt = stem + string(EndingOf(n, block, p));
            if (C == 1) {
                if (OneOf(p, {2, 3, 6})) alt = ReplaceLast(alt, "\"", "");
                ToPassive(alt, p, passive);
            }
            x += ";" + alt;
        });
    }
    MarkPersonalPassive(rec, s);
    JoinInto(s, forms);
}

// The future (S = 0) and the future perfect (S = 1).
void Future(TVerbRecord rec, string& forms) {
    const string_view cls = Conj_Lat::ClassRule(rec.VerbClass);
    const string_view own = rec.VerbRules;
    const string stem = rec.Stem;
    const int c = rec.VerbClass, C = rec.Compound;
    int t = rec.ConjugationType;
    TPersons s = Filled(stem);
    if (rec.SecondSeries == 1) {
        if (C == 1) {
            PassivePerfect(rec, kEsseFuturePerfect, forms);
            return;
        } else {
            const string perfect = PerfectStem(stem, cls, own);
            s = Filled(perfect);
            t = PerfectType(c, t, stem);
            // A perfect stem with its own "+" (ëdī, iūvī) keeps the one mark.
            if (t == 3) Slots(s, {1, 2, 3, 6}, [](string& x, int) { x = (x.starts_with('+') ? "" : "+") + StressLastVowel(x); });
            EachSlot(s, [&](string& x, int p) { x += EndingOf(t, 9, p); });
            ApplyCode(s, "3z", cls);
            AddOwnAlternative(s, own);
        }
        if (C == 0 && rec.Reflexive == 1 && c != 16) MarkUnused(s);
        if ((C == 1 && OneOf(c, {15, 62})) || (C == 0 && c == 16)) MarkUnused(s);
        if (const int n = FurtherConjugation(own); n && C == 0)
            EachSlot(s, [&](string& x, int p) { x += ";" + stem + string(EndingOf(n, 9, p)); });
        JoinInto(s, forms);
        return;
    }
    if (PerfectOnly(rec)) {
        forms = NoForms();
        return;
    }
    if (c == 14) t = 2;
    if (IsDare(c, stem)) t = 1;
    if (c == 15) {
        t = 2;
        Slots(s, {4, 5}, [](string& x, int) { x = StressLastVowel(x); });
        if (stem == "poses") {
            ReplaceIn(s, {1, 2, 3, 6}, "os", "\"ot");
            ReplaceIn(s, {4, 5}, "os", "ot");
        }
    }
    ApplyCode(s, "1g", own);
    EachSlot(s, [&](string& x, int p) { x += EndingOf(t, 8, p); });
    ApplyCode(s, "5a", cls);
    if (C == 1) EachSlot(s, [&](string& x, int p) { ToPassive(x, p, kFuturePassive[t <= 4 ? t : 0]); });
    // ībō's plural persons keep their "ïb" (adībiminī, adībuntur).
    if (C == 1 && c == 14) {
        if (EndsWith(s[5], "bitis")) s[5] = ReplaceLast(ReplaceLast(s[5], "\"", ""), "bitis", "b\"iminï");
        if (EndsWith(s[6], "bunt")) s[6] = ReplaceLast(ReplaceLast(s[6], "\"", ""), "bunt", "b\"untur");
    }
    if (C == 0 && rec.Reflexive == 1 && c != 16) MarkUnused(s);
    if (C == 1 && OneOf(c, {15, 16, 62})) MarkUnused(s);
    if (c == 13 && IsFacereStem(stem) && C == 1)
        EachSlot(s, [&](string& x, int p) { x = ReplaceLast(stem, "ac", "*" + string(Item("ïam/ïës/ïet/ï\"ëmus/ï\"ëtis/ïent/", p))); });
    if (c == 73 && !IsCaedStem(stem)) AddShortId(s);
    if (IsDare(c, stem)) EachSlot(s, [&](string& x, int) { ShortenDareA(x, stem); });
    if (const int n = FurtherConjugation(own)) {
        EachSlot(s, [&](string& x, int p) {
            string alt = stem + string(EndingOf(n, 8, p));
            if (C == 1) ToPassive(alt, p, kFuturePassive[n]);
            x += ";" + alt;
        });
    }
    MarkPersonalPassive(rec, s);
    JoinInto(s, forms);
}

void Preterite(TVerbRecord rec, string& forms) {
    const string_view cls = Conj_Lat::ClassRule(rec.VerbClass);
    const string_view own = rec.VerbRules;
    const string kept = rec.Stem;
    const int c = rec.VerbClass, C = rec.Compound, S = rec.SecondSeries;
    TPersons s;
    if (C == 1) {
        TCodeView ownChange, classChange;
        ownChange.Read("3z", own);
        classChange.Read("3z", cls);
        PassivePerfect(rec, S == 1 ? kEssePerfectSubjunctive : kEssePerfect, forms, {&ownChange, &classChange});
        return;
    } else {
        const string stem = PerfectStem(kept, cls, own);
        s = Filled(stem);
        const int t = PerfectType(c, rec.ConjugationType, stem);
        TCodeView code;
        if (S == 1) {
            if (t == 3) Slots(s, {1, 2, 3, 6}, [](string& x, int) { x = StressLastVowel(x); });
            EachSlot(s, [&](string& x, int p) { x += EndingOf(t, 5, p); });
            if (code.Read("3r", cls)) ReplaceItems(s, code.Old, code.New);
        } else {
            EachSlot(s, [&](string& x, int p) { x += EndingOf(t, 4, p); });
            // The "u" of -uit is a short penult: the stress goes back to the stem (m"onuit).
            if (t == 2 && s[3] == stem + string(EndingOf(2, 4, 3))) s[3] = StressLastVowel(stem) + "uit";
            if (code.Read("3q", cls)) ReplaceItems(s, code.Old, code.New);
            if (code.Read("3r", own))
                Slots(s, {1, 3, 4, 6}, [&](string& x, int p) { x += ";" + stem + string(Item(code.New, p)); });
            if (c == 15) ReplaceIn(s, {4}, "fu", "f\"u");
        }
        AddOwnAlternative(s, own);
    }
    // Class 16 (fio) has its perfects from the participle only, as its future perfect.
    if (C == 0 && (rec.Reflexive == 1 || c == 16)) MarkUnused(s);
    ApplyCode(s, "3z", own);
    ApplyCode(s, "3z", cls);
    if (C == 1 && OneOf(c, {15, 62})) MarkUnused(s);
    if (const int n = FurtherConjugation(own); n && C == 0)
        EachSlot(s, [&](string& x, int p) { x += ";" + kept + string(EndingOf(n, S == 1 ? 5 : 4, p)); });
    JoinInto(s, forms);
}

void Pluperfect(TVerbRecord rec, string& forms) {
    const string_view cls = Conj_Lat::ClassRule(rec.VerbClass);
    const string_view own = rec.VerbRules;
    const string kept = rec.Stem;
    const int c = rec.VerbClass, C = rec.Compound, S = rec.SecondSeries;
    TPersons s;
    if (C == 1) {
        PassivePerfect(rec, S == 1 ? kEssePluperfectSubjunctive : kEssePluperfect, forms);
        return;
    } else {
        const string stem = PerfectStem(kept, cls, own);
        s = Filled(stem);
        const int t = PerfectType(c, rec.ConjugationType, stem);
        if (S == 1) {
            EachSlot(s, [&](string& x, int p) { x += EndingOf(t, 7, p); });
            ApplySplitCode(s, "5b", cls, true, true);
        } else {
            if (t == 3) Slots(s, {1, 2, 3, 6}, [](string& x, int) { x = StressLastVowel(x); });
            EachSlot(s, [&](string& x, int p) { x += EndingOf(t, 6, p); });
            ApplySplitCode(s, "5a", cls, false, true);
        }
        ApplyCode(s, "3z", cls);
        AddOwnAlternative(s, own);
    }
    if (C == 0 && (rec.Reflexive == 1 || c == 16)) MarkUnused(s);
    if (C == 1 && OneOf(c, {15, 62})) MarkUnused(s);
    if (const int n = FurtherConjugation(own); n && C == 0)
        EachSlot(s, [&](string& x, int p) { x += ";" + kept + string(EndingOf(n, S == 1 ? 7 : 6, p)); });
    JoinInto(s, forms);
}

// Present participle (C = 0, nominative;genitive) or perfect passive participle (C = 1).
void Participles(TVerbRecord rec, string& forms) {
    const string_view cls = Conj_Lat::ClassRule(rec.VerbClass);
    const string_view own = rec.VerbRules;
    const string stem = rec.Stem;
    const int c = rec.VerbClass;
    int t = rec.ConjugationType;
    if (c == 14) t = 4;
    if (rec.Compound == 1 && NoParticiple(rec)) {
        forms = NoForms();
        return;
    }
    // Of sum and its compounds only absēns, praesēns and potēns have a present participle; fio
    // and the perfect-only verbs have none.
    const bool participleOfSum = stem == "abes" || stem == "praees" || stem == "poses";
    if (rec.Compound == 0 && (PerfectOnly(rec) || c == 16 || (c == 15 && !participleOfSum))) {
        forms = NoForms();
        return;
    }
    // The type-3 participle of iuvo and lavo (iutus, lautus); the present one is of type 1.
    if (rec.Compound == 1 && (c == 25 || c == 64)) t = 3;
    const int n = FurtherConjugation(own);
    string text = stem;
    TCodeView code;
    if (rec.Compound == 0) {
        static constexpr string_view kNominative[5] = {"", "äns", "ëns", "ëns", "iëns"};
        static constexpr string_view kGenitive[5] = {"", "\"antis", "\"entis", "\"entis", "i\"entis"};
        if (t >= 1 && t <= 4) text = stem + string(kNominative[t]) + ";" + stem + string(kGenitive[t]);
        if (c == 14) text = stem + "iëns;" + stem + "*e\"untis"; // iens, euntis
        if (code.Read("1g", own)) text = TextRules::ReplaceLastInAlternatives(text, code.Old, code.New);
        if (c == 15) {
            text = stem == "poses" ? TextRules::ReplaceLastInAlternatives(text, "ses", "*t")
                                   : TextRules::ReplaceLastInAlternatives(text, "es", "*s");
            if (stem == "prödes") text = TextRules::ReplaceLastInAlternatives(text, "d", "");
        }
        if (c == 17 && IsDareStem(stem)) text = stem + "*äns;" + stem + "*\"antis";
        if (c == 73 && !IsCaedStem(stem)) text += ";" + TextRules::ReplaceLastInAlternatives(text, "ïd", "id");
        if (n) text += ";" + stem + string(kNominative[n]) + ";" + stem + string(kGenitive[n]);
    } else {
        if (t == 1) text += "\"ätus";
        else if (t == 2) text = StressLastVowel(text) + "itus";
        else if (t == 3) text += "us";
        // eo and its compounds have a short "i": itum, ábitum, praetéritum.
        else if (c == 14) text = stem.empty() ? string("\"itus") : StressLastVowel(stem) + "itus";
        else if (t == 4) text += "\"ïtus";
        if (code.Read("4a", cls)) text = ReplaceLast(text, code.Old, code.New);
        if (code.Read("4a", own)) text = ReplaceLast(text, code.Old, code.New);
        if (code.Read("4b", cls)) text += ";" + ReplaceLast(stem, code.Old, code.New);
        if (code.Read("4b", own)) text.append(1, ';').append(code.New);
        if (n == 1) text += ";" + stem + "\"ätus";
        if (n == 2) text += ";" + StressLastVowel(stem) + "itus";
        if (n == 3) text += ";" + stem + "us";
        if (n == 4) text += ";" + stem + "\"ïtus";
    }
    forms = One(text);
}

namespace {

// The participles as the routing asks for them: the perfect one is the verb's kept one, which
// the passive perfects and the supine read too.
void ParticiplesOfVerb(TVerbRecord rec, string& forms) {
    if (rec.Compound == 1) {
        forms = PerfectParticiple(rec).Forms;
        return;
    }
    Participles(rec, forms);
}

} // namespace

void Infinitive(TVerbRecord rec, string& forms) {
    const string_view cls = Conj_Lat::ClassRule(rec.VerbClass);
    const string_view own = rec.VerbRules;
    const string stem = rec.Stem;
    const int c = rec.VerbClass, C = rec.Compound;
    int t = rec.ConjugationType;
    if (PerfectOnly(rec)) {
        // meminisse, odisse, coepisse: the perfect infinitive stands for the missing present.
        forms = One(C == 1 ? string() : PerfectStem(stem, cls, own) + "\"isse");
        return;
    }
    if (OneOf(c, {9, 13, 50})) t = 3;
    if (c == 14) t = 4;
    auto withEnding = [&](int type) {
        switch (type) {
        case 1: return stem + "\"äre";
        case 2: return stem + "\"ëre";
        case 3: return StressLastVowel(stem) + "ere";
        case 4: return stem + "\"ïre";
        default: return stem;
        }
    };
    auto passive = [](const string& text, int type) {
        if (type == 3) return TextRules::ReplaceLastInAlternatives(text, "ere", "ï");
        if (type >= 1 && type <= 4) return TextRules::ReplaceLastInAlternatives(text, "e", "ï");
        return text;
    };
    string text = withEnding(t);
    TCodeView code;
    if (code.Read("0b", cls)) text += ";" + ReplaceLast(stem, code.Old, code.New);
    if (C == 1) text = passive(text, t);
    switch (c) {
    case 9:
    case 50:
        if (C == 1) text = TextRules::ReplaceLastInAlternatives(text, "ïr", "");
        break;
    case 13:
        if (C == 1)
            text = IsFacereStem(stem) ? ReplaceLast(stem, "ac", "*ierï")
                                        : TextRules::ReplaceLastInAlternatives(text, "ïr", "");
        break;
    case 15:
        text = stem + "*se";
        if (stem == "poses") text = ReplaceLast(text, "ses", "s");
        if (C == 1) text.clear(); // no passive: no essī, possī
        break;
    case 17:
        // dare, darï: the short "a" of the first conjugation.
        if (IsDareStem(stem)) text = stem + (C == 1 ? "arï" : "are");
        break;
    case 16:
        // fierï: the class has no infinitive of its own conjugation.
        text = (C == 1 ? "_" : "") + ReplaceLast(stem, "ier", "*ierï");
        break;
    case 61:
        text = stem + "*re";
        if (C == 1) text = ReplaceLast(text, "e", "ï");
        break;
    case 62:
        text = stem + "*le";
        if (stem == "vol") text = ReplaceLast(text, "o", "e");
        if (C == 1) text.clear();
        break;
    case 72:
        if (stem == "ed" && C == 0) text += ";*ësse";
        break;
    case 73:
        if (IsCaedStem(stem)) text = TextRules::NthAlternative(text, 1);
        break;
    default:
        break;
    }
    if (const int n = FurtherConjugation(own)) {
        string alt = withEnding(n);
        if (C == 1) alt = passive(alt, n);
        text += ";" + alt;
    }
    if (C == 0 && rec.Reflexive == 1) text = "_" + text;
    forms = One(text);
}

// The citation form: the first person of the present, passive for a deponent.
void DictionaryForm(TVerbRecord rec, string& forms) {
    rec.Compound = rec.Reflexive;
    rec.SecondSeries = 0;
    string present;
    if (PerfectOnly(rec))
        Preterite(rec, present);
    else
        KeptPresentForms(rec, present);
    string text(Item(present, 1));
    TCodeView code;
    if (code.Read("0a", rec.VerbRules)) text = ReplaceLast(text, code.Old, code.New);
    if (code.Read("0b", rec.VerbRules)) text.append(1, ';').append(code.New);
    forms = One(text);
}

namespace {

// Gerund (-ndum) and gerundive (-ndus) share one build.
string VerbalNoun(const TVerbRecord& rec, string_view ending) {
    const string& stem = rec.Stem;
    const int c = rec.VerbClass;
    const int t = c == 14 ? 4 : rec.ConjugationType;
    if (NoVerbalNoun(rec)) return {};
    auto regular = [&](int type) {
        if (type == 1) return stem + "\"and" + string(ending);
        if (type == 2 || type == 3) return stem + "\"end" + string(ending);
        if (type == 4) return stem + "i\"end" + string(ending);
        return stem;
    };
    string text = regular(t);
    if (c == 14) text = stem + "*e\"und" + string(ending);
    if (c == 15 && stem == "poses") text = ReplaceLast(stem, "ses", "*t\"end" + string(ending));
    if (c == 17 && IsDareStem(stem)) text = ReplaceLast(text, "e", "a*");
    if (c == 73 && !IsCaedStem(stem)) text += ";" + ReplaceLast(text, "ïd", "id");
    if (const int n = FurtherConjugation(rec.VerbRules)) text += ";" + regular(n);
    return text;
}

} // namespace

void Gerund(TVerbRecord rec, string& forms) { forms = One(VerbalNoun(rec, "um")); }

// Gerundive (C = 0) or supine (C = 1).
void GerundiveSupine(TVerbRecord rec, string& forms) {
    if (rec.Compound == 0) {
        // An intransitive verb's gerundive is impersonal, neuter only: veniendum (est).
        forms = One(VerbalNoun(rec, Intransitive(rec) ? "um" : "us"));
        return;
    }
    // fio has factus for its perfects, but no supine (factum is facio's).
    if (rec.VerbClass == 16) {
        forms = NoForms();
        return;
    }
    forms = One(TextRules::ReplaceLastInAlternatives(Item(PerfectParticiple(rec).Forms, 1), "s", "m"));
}

void Imperative(TVerbRecord rec, string& forms) {
    rec.SecondSeries = 0;
    const string stem = rec.Stem;
    const int c = rec.VerbClass;
    // Neither volo nor malo nor possum has an imperative; of the perfect-only verbs memini has
    // the future one (mementō).
    if ((c == 62 && stem != "nöl") || (c == 15 && stem == "poses") ||
        (PerfectOnly(rec) && (rec.Compound == 0 || stem != "memin"))) {
        forms = NoForms();
        return;
    }
    string present;
    KeptPresentForms(rec, present);
    int t = rec.ConjugationType;
    if (c == 14) t = 4;
    if (c == 63 && stem == "or" && rec.Compound == 0) t = 3;
    TPersons s;
    auto all = [](string_view x, string_view from, string_view to) {
        return TextRules::ReplaceLastInAlternatives(x, from, to);
    };
    if (rec.Compound == 0) {
        if (rec.Reflexive == 1) {
            rec.Compound = 1;
            KeptPresentForms(rec, present);
            s[2] = ReplaceLast(Item(present, 2), "is", "e");
            s[5] = Item(present, 5);
        } else {
            s[2] = Item(present, 2);
            if (t == 1 || t == 2 || t == 4) s[2] = all(s[2], "s", "");
            if (t == 3) s[2] = all(s[2], "is", "e");
            s[5] = all(Item(present, 5), "is", "e");
        }
        // The short "i" of the -io verbs' 2sg ("+i") becomes "e" too.
        if (OneOf(c, {9, 13, 50}))
            s[2] = AfterStem(s[2], stem, [](string_view tail) { return ReplaceLast(ReplaceLast(tail, "ï", "e"), "+i", "e"); });
        // fac, dīc, dūc, fer: the short imperatives.
        if ((c == 13 && IsFacereStem(stem)) || (c == 36 && (EndsWith(stem, "dïc") || EndsWith(stem, "düc"))))
            s[2] = ReplaceLast(s[2], "e", "*");
        if (c == 61) s[2] = ReplaceLast(s[2], "r*s", "r*");
        if (c == 14) s[2] = ReplaceLast(s[2], "ii", "+ï");
        if (c == 16) {
            s[2] = ReplaceLast(stem, "ier", "*ï");
            s[5] = ReplaceLast(stem, "ier", "*ïte");
        }
        if (c == 17 && IsDareStem(stem)) {
            s[2] = ReplaceLast(s[2], "s", "*");
            s[5] = ReplaceLast(s[5], "s", "*");
        }
        // nōlī, nōlīte (the only class-62 verb that reaches here)
        if (c == 62) {
            s[2] = stem + "ï";
            s[5] = stem + "\"ïte";
        }
    } else {
        s[2] = all(Item(present, 3), "ur", "ö");
        s[3] = s[2];
        s[5] = all(all(s[2], "\"", ""), "ö", "\"öte");
        s[6] = all(Item(present, 6), "ur", "ö");
        if (rec.Reflexive == 1) {
            s[2] = ReplaceLast(s[2], "ö", "or");
            s[3] = s[2];
            s[6] = ReplaceLast(s[6], "ö", "or");
            s[5].clear();
        }
        // facere's passive present is fio; its future imperative is the third conjugation's.
        if (c == 13 && IsFacereStem(stem) && rec.Reflexive == 0) {
            s[2] = StressLastVowel(stem) + "itö";
            s[3] = s[2];
            s[5] = stem + "it\"öte";
            s[6] = stem + "i\"untö";
        }
        if (c == 14) ReplaceIn(s, {2, 3, 5}, "it", "+ït");
        // esto, estote, sunto: real forms, not the unused passive.
        if (c == 15)
            EachSlot(s, [](string& x, int) {
                if (!x.empty() && x[0] == '_') x.erase(0, 1);
            });
        if (c == 34 && stem == "memin") {
            s[3].clear();
            s[6].clear();
            ReplaceIn(s, {2, 5}, "ini", "e*n");
        }
        if (c == 62) {
            s[2] = stem + "*\"ïtö";
            s[5] = stem + "*ït\"öte";
            s[6] = RuleCodes::Unmarked(s[6]);
            s[3] = s[2];
        }
        if (c == 72 && stem == "ed") {
            s[2] += ";*ëstö";
            s[3] = s[2];
            s[5] += ";*ëst\"öte";
        }
    }
    JoinInto(s, forms);
}

void Register(TLanguageModule& m) {
    Conj_Lat::Module::Register(m, &PrepareVerb, {
        {Role::Present, &Present},
        {Role::Past, &Past},
        {Role::Preterite, &Preterite},
        {Role::Future, &Future},
        {Role::Pluperfect, &Pluperfect},
        {Role::Imperative, &Imperative},
        {Role::Infinitive, &Infinitive},
        {Role::Gerund, &Gerund},
        {Role::Participles, &ParticiplesOfVerb},
        {Role::GerundiveSupine, &GerundiveSupine},
        {Role::DictionaryForm, &DictionaryForm},
    });
}

} // namespace Taiv_Lat
