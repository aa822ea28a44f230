// Gothic: verb preparation, the script key, reduplication and the tense generators.
#include "languages/germanic/got.h"

#include <algorithm>
#include <utility>

#include "core/kept_values.h"
#include "languages/romance/ending_table.h"

using std::string;
using std::string_view;
using ModuleSkeleton::TPersons;
using OldGermanic::DropLast;
using RuleCodes::Cut;
using RuleCodes::ReplaceLast;
using RuleCodes::TCode;

namespace {

constexpr int kPersons = 8;
constexpr RuleViews::TLetters kLetters{"abcdefghijklmnopqrstuvwxyzáâéêíîóôúûþï"};
constexpr string_view kScriptMark = "\\\\";
// The letter of the script key for each letter: the long and accented vowels as their plain
// vowel, þ as v, the others as they are.
constexpr std::array<char, 256> kScriptLetters = [] {
    std::array<char, 256> t{};
    for (std::size_t b = 0; b < t.size(); ++b) t[b] = static_cast<char>(b);
    for (const auto& [from, to] : {std::pair{'á', 'a'}, {'â', 'a'}, {'é', 'e'}, {'ê', 'e'}, {'í', 'i'},
                                   {'ó', 'o'}, {'ô', 'o'}, {'ú', 'u'}, {'û', 'u'}, {'þ', 'v'}})
        t[static_cast<unsigned char>(from)] = to;
    return t;
}();

// Infinitive ending by conjugation type: the second weak class has -ôn.
string_view InfinitiveEnding(const TVerbRecord& rec) { return rec.ConjugationType == 2 ? "ôn" : "an"; }

// Room for a script key.
using TScriptKey = std::array<char, Capacity::Stem>;

// The script key of the form (ToGothicScript) written into `key`, as a view of it. The key is
// the mark and a letter for each letter but "hv", the whole cut to a stem; an empty form has
// none.
string_view WriteGothicScript(string_view form, TScriptKey& key) {
    form = form.substr(0, form.size() < Capacity::Stem ? form.size() : Capacity::Stem);
    if (form.empty()) return {};
    char* out = std::copy(kScriptMark.begin(), kScriptMark.end(), key.begin());
    char* const end = key.data() + key.size();
    const std::size_t n = form.size();
    const auto write = [&](auto hasRoom) {
        for (std::size_t i = 0; i < n && hasRoom(out); ++i) {
            if (form[i] == 'h' && i + 1 < n && form[i + 1] == 'v') {
                *out++ = 'x';
                ++i;
            } else {
                *out++ = kScriptLetters[static_cast<unsigned char>(form[i])];
            }
        }
    };
    // Each letter of the key takes one of the form at least: a form no longer than the room
    // left needs no test of the room per letter.
    if (n <= static_cast<std::size_t>(end - out)) write([](const char*) { return true; });
    else write([end](const char* at) { return at != end; });
    return string_view(key.data(), static_cast<std::size_t>(out - key.data()));
}

// The eight persons as the list in `forms`, each in the script row when Compound is set.
void Finished(const TPersons& s, const TVerbRecord& rec, string& forms) {
    constexpr auto kOrder = OldGermanic::TOptionalOrder::LongFirst;
    forms.clear();
    if (rec.Compound != 1) {
        OldGermanic::AppendPersons(s, kPersons, kOrder, forms);
        return;
    }
    std::array<TScriptKey, kPersons> room;
    std::array<string_view, kPersons> keys;
    for (std::size_t i = 0; i < keys.size(); ++i)
        keys[i] = WriteGothicScript(TextRules::CutView(s[i + 1], Capacity::Form), room[i]);
    OldGermanic::AppendItems(keys.size(), [&keys](std::size_t i) { return keys[i]; }, kOrder, forms);
}

// Persons 1..8 with their ending of block n.
void AddBlock(TPersons& s, int block) {
    if (block < 1) return;
    const EndingTable::TTable endings(Conj_Got::Module::Language);
    for (int p = 1; p <= kPersons; ++p) s[p] += endings((block - 1) * kPersons + p);
}

// An alternative per person built from `stem` with item p of the code's new list.
template <class Rules>
void AddListAlternatives(TPersons& s, string_view key, const Rules& rules, string_view stem, int persons) {
    RuleViews::TCodeView c;
    if (!OldGermanic::Read(key, rules, c)) return;
    const int n = OldGermanic::ListCount(c.New, persons);
    for (int p = 1; p <= n; ++p) s[p] += ";" + ReplaceLast(stem, c.Old, OldGermanic::ListItem(c.New, p));
}

// The persons of a mood, built once per series while the verb is in hand: its script row
// (and the imperative, for the present) reads them again.
template <void (*Build)(TVerbRecord, TPersons&)>
const TPersons& Kept(const TVerbRecord& rec, uint8_t series) {
    static KeptValues::TKept<TPersons> kept[2];
    return kept[series].Get(rec, series, Build);
}

void PresentPersons(TVerbRecord rec, TPersons& s) {
    const RuleViews::TCodeIndex& cls = KeptValues::IndexOf(Conj_Got::ClassRule(rec.VerbClass));
    OldGermanic::Apply(rec.Stem, "1v", cls, Capacity::Stem);
    RuleViews::FillIn(s, rec.Stem, kPersons);
    if (rec.SecondSeries == 0) {
        OldGermanic::ApplyCode(s, "1c", cls, 1, 3);
        AddBlock(s, cls.Number("1p"));
        OldGermanic::ApplyLists(s, "1g", cls, kPersons);
        AddListAlternatives(s, "1F", cls, rec.Stem, kPersons);
    } else {
        AddBlock(s, cls.Number("1q"));
        RuleViews::TCodeView c;
        if (cls.Read("1t", c))
            for (int p = 1; p <= kPersons; ++p) s[p] = ReplaceLast(rec.Stem, c.Old, OldGermanic::ListItem(c.New, p));
        AddListAlternatives(s, "1G", cls, rec.Stem, kPersons);
    }
}

void MediopassivePersons(TVerbRecord rec, TPersons& s) {
    string_view vowel = "a";
    if (rec.ConjugationType == 2) vowel = "ô";
    else if (rec.ConjugationType == 4 && rec.VerbClass > 100) vowel = "_a";
    RuleViews::FillIn(s, rec.Stem + string(vowel), kPersons);
    const int base = rec.SecondSeries == 1 ? 56 : 48;
    const EndingTable::TTable endings(Conj_Got::Module::Language);
    for (int p = 1; p <= kPersons; ++p) s[p] += endings(base + p);
    s[4].clear();
    s[5].clear();
}

} // namespace

namespace Taiv_Got {

void PrepareVerb(uint8_t language, const string& verb, TVerbRecord& rec) {
    OldGermanic::LookUp(rec, language, verb, kLetters, &Conj_Got::LookupVerb);
    if (rec.VerbClass == 0) return;
    const string& s = rec.Stem;
    rec.ConjugationType = s.ends_with("jan") ? 1 : s.ends_with("nan") ? 4 : s.ends_with("ôn") ? 2 : 3;
    RuleCodes::Apply(rec.Stem, "0x", rec.VerbRules, Capacity::Stem);
    DropLast(rec.Stem, 2);
    // An ending alone is no verb.
    if (rec.Stem.empty()) {
        rec.VerbClass = 0;
        rec.ConjugationType = 0;
    }
}

string ToGothicScript(string_view form) {
    TScriptKey key;
    return string(WriteGothicScript(form, key));
}

string Reduplicate(string_view stem) {
    if (stem.empty()) return {};
    constexpr string_view kConsonants = "bdfgjklmnpqrstvw";
    string head;
    if (kConsonants.find(stem[0]) != string_view::npos) head = stem.substr(0, 1);
    else if (stem[0] == 'h') head = stem.size() > 1 && stem[1] == 'v' ? "hv" : "h";
    return head + "*aí" + string(stem);
}

void Present(TVerbRecord rec, string& forms) {
    forms.clear();
    if (rec.VerbClass == 0) return;
    Finished(Kept<&PresentPersons>(rec, rec.SecondSeries == 0 ? 0 : 1), rec, forms);
}

void Past(TVerbRecord rec, string& forms) {
    forms.clear();
    if (rec.VerbClass == 0) return;
    const RuleViews::TCodeIndex& cls = KeptValues::IndexOf(Conj_Got::ClassRule(rec.VerbClass));
    const string stem0 = rec.Stem;
    string& stem = rec.Stem;
    if (cls.Number("2r") == 1) {
        TCode c0d, c0c;
        const bool has0d = c0d.Read("0d", rec.VerbRules);
        const bool has0c = c0c.Read("0c", rec.VerbRules);
        if (has0d) OldGermanic::DropFirst(stem, c0d.New.size());
        if (has0c) OldGermanic::DropFirst(stem, c0c.New.size());
        stem = Cut(Reduplicate(stem), Capacity::Stem);
        if (has0d) stem = Cut(c0d.New + stem, Capacity::Stem);
        if (has0c) stem = Cut(c0c.New + stem, Capacity::Stem);
    }
    OldGermanic::Apply(stem, "2v", cls, Capacity::Stem);
    OldGermanic::Apply(stem, "2a", cls, Capacity::Stem);
    TPersons s;
    RuleViews::FillIn(s, stem, kPersons);
    const bool optative = rec.SecondSeries == 1;
    if (optative) {
        AddBlock(s, cls.Number("3q"));
    } else {
        OldGermanic::ApplyCode(s, "2c", cls, 1, 3);
        AddBlock(s, cls.Number("3p"));
        OldGermanic::ApplyLists(s, "2g", cls, 3);
    }
    OldGermanic::ApplyCode(s, "3h", cls, 1, kPersons);
    if (optative) {
        TCode c;
        if (c.Read("3i", rec.VerbRules))
            for (int p = 1; p <= 6; ++p) s[p] += ";" + ReplaceLast(stem0, c.Old, OldGermanic::ListItem(c.New, p));
    }
    AddListAlternatives(s, optative ? "3G" : "3F", cls, stem0, kPersons);
    AddListAlternatives(s, optative ? "3g" : "3f", rec.VerbRules, stem0, kPersons);
    Finished(s, rec, forms);
}

void Mediopassive(TVerbRecord rec, string& forms) {
    forms.clear();
    if (rec.VerbClass == 0) return;
    Finished(Kept<&MediopassivePersons>(rec, rec.SecondSeries == 1 ? 1 : 0), rec, forms);
}

void Imperative(TVerbRecord rec, string& forms) {
    forms.clear();
    if (rec.VerbClass == 0) return;
    // The persons of the indicative present as its list reads them.
    TPersons s;
    OldGermanic::ListedPersons(Kept<&PresentPersons>(rec, 0), kPersons, OldGermanic::TOptionalOrder::LongFirst,
                               {1, 5, 6, 7, 8}, s);
    s[3] = s[1];
    s[3] += "dau";
    s[2] = std::move(s[1]);
    s[1].clear();
    DropLast(s[2], 1);
    s[8] += "au";
    OldGermanic::ApplyCode(s, "5g", KeptValues::IndexOf(Conj_Got::ClassRule(rec.VerbClass)), 2, 2);
    if (RuleViews::TCodeView c; c.Read("5g", rec.VerbRules)) s[2] = c.New;
    OldGermanic::AppendPersons(s, kPersons, OldGermanic::TOptionalOrder::LongFirst, forms);
}

void Infinitive(TVerbRecord rec, string& forms) {
    forms.clear();
    if (rec.VerbClass == 0) return;
    string text = rec.Stem + string(InfinitiveEnding(rec));
    TCode c;
    if (c.Read("0b", rec.VerbRules)) text += ";" + c.New;
    if (rec.Compound == 1) text = ToGothicScript(text);
    forms = ModuleSkeleton::Item(text);
}

void PresentParticiple(TVerbRecord rec, string& forms) {
    forms.clear();
    if (rec.VerbClass == 0) return;
    string text = rec.Stem + string(InfinitiveEnding(rec)) + "ds";
    if (rec.Compound == 1) text = ToGothicScript(text);
    forms = ModuleSkeleton::Item(text);
}

void PastParticiple(TVerbRecord rec, string& forms) {
    forms.clear();
    if (rec.VerbClass == 0) return;
    const RuleViews::TCodeIndex& cls = KeptValues::IndexOf(Conj_Got::ClassRule(rec.VerbClass));
    OldGermanic::Apply(rec.Stem, "4c", cls, Capacity::Stem);
    RuleViews::TCodeView c;
    string text = cls.Read("4a", c) ? ReplaceLast(rec.Stem, c.Old, c.New) : rec.Stem + string(InfinitiveEnding(rec)) + "s";
    if (c.Read("4a", rec.VerbRules)) text = ReplaceLast(rec.Stem, c.Old, c.New);
    if (c.Read("4b", rec.VerbRules)) text.append(";").append(c.New);
    if (rec.Compound == 1) text = ToGothicScript(text);
    OldGermanic::SetItem(text, OldGermanic::TOptionalOrder::LongFirst, forms);
}

void Register(TLanguageModule& m) {
    Conj_Got::Module::Register(m, &PrepareVerb, {
        {Role::Present, &Present},
        {Role::Past, &Past},
        {Role::Mediopassive, &Mediopassive},
        {Role::Imperative, &Imperative},
        {Role::Infinitive, &Infinitive},
        {Role::PastParticiple, &PastParticiple},
        {Role::PresentParticiple, &PresentParticiple},
    });
}

} // namespace Taiv_Got
