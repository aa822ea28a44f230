// Yiddish: verb preparation and the tense generators. The past, future and conditional are
// built here from the participle or the infinitive; every generator also gives the row for
// the Hebrew script (Compound set), each item marked by two backslashes.
#include "languages/germanic/yid.h"

#include "core/compound_lookup.h"
#include "core/kept_values.h"
#include "languages/germanic/rule_views.h"
#include "languages/germanic/separable.h"

using std::string;
using std::string_view;
using ModuleSkeleton::TPersons;
using RuleCodes::Cut;
using Separable::Applied;
using Separable::Apply;
using Separable::Read;
using Separable::TCode;

namespace {

constexpr string_view kScriptMark = "\\\\";
using RuleViews::TAuxiliaries;
constexpr TAuxiliaries kSein{"", "bin", "bist", "is", "senen", "sent", "senen"};
constexpr TAuxiliaries kWern{"", "wer", "werst", "wer", "wern", "wert", "wern"};
constexpr TAuxiliaries kHobn{"", "hob", "host", "hot", "hobn", "hot", "hobn"};
constexpr TAuxiliaries kWeln{"", "wel", "west", "wet", "weln", "wet", "weln"};
constexpr TAuxiliaries kWoltn{"", "wolt", "woltst", "wolt", "woltn", "wolt", "woltn"};

constexpr uint8_t kWordSein = 3; // ConjugationType of a verb "word + sein"
constexpr uint8_t kWordWern = 4; // and of "word + wern"

string_view ScriptMark(const TVerbRecord& rec) { return rec.Compound == 1 ? kScriptMark : string_view(); }
// One item into `forms`: the row's mark and the form, cut to a form and ended by "/".
void MarkedItem(const TVerbRecord& rec, string_view form, string& forms) {
    forms.assign(ScriptMark(rec));
    forms += form;
    TextRules::CutInPlace(forms, Capacity::Form);
    forms += '/';
}
// Persons 1..6 into `forms`, each behind the row's mark, cut to a form and ended by "/".
void JoinMarked(const TPersons& s, const TVerbRecord& rec, string& forms) {
    const string_view mark = ScriptMark(rec);
    std::size_t size = 0;
    for (int p = 1; p <= 6; ++p) size += std::min(mark.size() + s[p].size(), Capacity::Form) + 1;
    // One sized write; only an item too long for a form is built apart and cut.
    forms.resize(size);
    char* w = forms.data();
    for (int p = 1; p <= 6; ++p) {
        if (mark.size() + s[p].size() > Capacity::Form) {
            string item = string(mark) + s[p];
            TextRules::CutInPlace(item, Capacity::Form);
            w = std::copy(item.begin(), item.end(), w);
        } else {
            w = InPlace::CopyPart(mark, w);
            w = InPlace::CopyPart(s[p], w);
        }
        *w++ = '/';
    }
}
// Item 1 of a generator's result as a plain word: no marks, no script mark.
string Plain(string_view item) {
    string w = RuleCodes::Unmarked(RuleViews::Field(item, 1));
    if (const std::size_t at = w.rfind(kScriptMark); at != string::npos) w.erase(at, kScriptMark.size());
    return w;
}
// "auxiliary word" for every person, from a list of six.
void Periphrastic(const TAuxiliaries& auxiliaries, string_view word, TPersons& s) {
    RuleViews::FillIn(s, {});
    for (int p = 1; p <= 6; ++p) {
        s[p].append(auxiliaries[p]);
        s[p] += ' ';
        s[p] += word;
    }
}

// The present's persons, built into the keeper's own room.
void BuildPresent(const TVerbRecord& rec, TPersons& s) {
    if (rec.ConjugationType == kWordSein) return Periphrastic(kSein, rec.Stem, s);
    if (rec.ConjugationType == kWordWern) return Periphrastic(kWern, rec.Stem, s);
    const RuleViews::TCodeIndex& cls = KeptValues::IndexOf(Conj_yid::ClassRule(rec.VerbClass));
    string stem = rec.Stem;
    if (const TCode c = Read("1a", cls)) {
        RuleViews::ReplaceLastIn(stem, c->Old, c->New);
        TextRules::CutInPlace(stem, Capacity::Stem);
    }
    RuleViews::FillIn(s, stem);
    Apply(s[2], Read("1b", cls));
    Apply(s[2], Read("1b", rec.VerbRules));
    if (const TCode c = Read("1s", cls)) {
        for (int p = 1; p <= 6; ++p)
            s[p] = Cut(RuleCodes::ReplaceLast(s[p], c->Old, TextRules::NthField(c->New, p)), Capacity::Form);
    } else {
        int n = cls.Number("1p");
        if (n < 1) n = 1;
        for (int p = 1; p <= 6; ++p) Taiv_yid::AppendEnding(s[p], Conj_yid::Ending(6 * (n - 1) + p));
    }
    Separable::PlaceBehind(s, rec.VerbRules);
}

// The present's persons of the verb in hand, without the script's mark: the present and the
// imperative read them. They read no option. The reference holds until the next call.
const TPersons& PresentOfVerb(const TVerbRecord& rec) {
    static KeptValues::TKept<TPersons> kept;
    return kept.Get(rec, 0, &BuildPresent);
}

// The participle without the script's mark.
string Participle(const TVerbRecord& rec) {
    string form;
    if (rec.ConjugationType == kWordSein) form = rec.Stem + " gewen";
    else if (rec.ConjugationType == kWordWern) form = rec.Stem + " geworn";
    else {
        const RuleViews::TCodeIndex& cls = KeptValues::IndexOf(Conj_yid::ClassRule(rec.VerbClass));
        const Separable::TPrefixes prefixes = Separable::TPrefixes::Of(rec.VerbRules);
        string stem = rec.Stem;
        form = prefixes.Front(stem, "ge");
        form = Cut(prefixes.Separable + form + stem, Capacity::Form);
        Apply(form, Read("4c", cls));
        Apply(form, Read("4a", cls));
        Apply(form, Read("4a", rec.VerbRules));
        if (prefixes.HasBoth && !prefixes.HasInseparable) form = prefixes.WithBothReadings(form, "ge");
        if (const TCode own = Read("4b", rec.VerbRules)) form = Cut(form + ";" + string(own->New), Capacity::Form);
        else if (const TCode c = Read("4b", cls)) form = Cut(form + ";" + Applied(form, c), Capacity::Form);
    }
    return form;
}
// The participle of the verb in hand, which the past and the conditional read too. It reads
// no option. The reference holds until the next call.
const string& ParticipleOfVerb(const TVerbRecord& rec) {
    static KeptValues::TKept<string> kept;
    return kept.Get(rec, 0, [](const TVerbRecord& r, string& built) { built = Participle(r); });
}

// The infinitive without the script's mark.
string InfinitiveForm(const TVerbRecord& rec) {
    string form = rec.Stem;
    if (rec.ConjugationType == kWordSein) form += " sein";
    else if (rec.ConjugationType == kWordWern) form += " wern";
    else {
        // Both stem codes of the preparation undone: the class's ending, then the verb's
        // own correction (wisn, prepared as "wis").
        if (const TCode c = Read("0a", Conj_yid::ClassRule(rec.VerbClass)))
            form = RuleCodes::ReplaceLast(form, c->New, c->Old);
        if (const TCode c = Read("0x", rec.VerbRules)) form = RuleCodes::ReplaceLast(form, c->New, c->Old);
    }
    return form;
}
// The infinitive of the verb in hand: its tense and the future read it. It reads no option.
// The reference holds until the next call.
const string& InfinitiveOfVerb(const TVerbRecord& rec) {
    static KeptValues::TKept<string> kept;
    return kept.Get(rec, 0, [](const TVerbRecord& r, string& built) { built = InfinitiveForm(r); });
}

// The word that the periphrastic tenses take from the infinitive or the participle: Plain of
// the generator's item, for the Latin row [0] and the script's row [1] (Compound set).
using TPlainWords = std::array<string, 2>;
TPlainWords PlainWords(string_view form) {
    string latin = Plain(ModuleSkeleton::Item(form));
    // Without a backslash or "/" of its own, and short enough that the mark cuts nothing,
    // the form gives the script's row the same word.
    if (form.size() + kScriptMark.size() <= Capacity::Form && TextRules::FindAnyOf(form, "\\/") == string_view::npos)
        return {latin, latin};
    return {std::move(latin), Plain(ModuleSkeleton::Item(string(kScriptMark) + string(form)))};
}
// Those words of the verb in hand: its past, future and conditional, in both rows, read them.
// They read no option. The reference holds until the next call.
const string& PlainParticiple(const TVerbRecord& rec) {
    static KeptValues::TKept<TPlainWords> kept;
    return kept.Get(rec, 0, [](const TVerbRecord& r, TPlainWords& built) { built = PlainWords(ParticipleOfVerb(r)); })
        [rec.Compound == 1 ? 1 : 0];
}
const string& PlainInfinitive(const TVerbRecord& rec) {
    static KeptValues::TKept<TPlainWords> kept;
    return kept.Get(rec, 0, [](const TVerbRecord& r, TPlainWords& built) { built = PlainWords(InfinitiveOfVerb(r)); })
        [rec.Compound == 1 ? 1 : 0];
}

} // namespace

namespace Taiv_yid {

void AppendEnding(string& s, string_view ending) {
    const bool merge = (s.ends_with('s') && ending.starts_with('s')) || (s.ends_with('t') && ending.starts_with('t')) ||
                       (s.ends_with('t') && ending.starts_with("st"));
    if (merge) s.back() = '+';
    s += ending;
    TextRules::CutInPlace(s, Capacity::Form);
}

string JoinStemEnding(string_view stem, string_view ending) {
    string s(stem);
    AppendEnding(s, ending);
    return s;
}

void PrepareVerb(uint8_t language, const string& verb, TVerbRecord& rec) {
    rec.Reflexive = 0;
    rec.VerbClass = 0;
    rec.ConjugationType = 0;
    string stem = Cut(verb, Capacity::Stem);
    if (stem.ends_with(" sich")) {
        rec.Reflexive = 1;
        stem.erase(stem.size() - 5);
    }
    rec.Stem = stem;
    if (!Separable::IsWord(stem)) return;
    // A verb of the kind word + sein or word + wern conjugates its auxiliary.
    for (const auto& [suffix, type] : {std::pair<string_view, uint8_t>{" sein", kWordSein}, {" wern", kWordWern}})
        if (stem.size() > suffix.size() && stem.ends_with(suffix)) {
            rec.Stem = stem.substr(0, stem.size() - suffix.size());
            rec.ConjugationType = type;
            rec.VerbClass = type == kWordSein ? 8 : 9;
            rec.Auxiliary = 1;
            return;
        }
    VerbLexicon::CompoundLookup found = VerbLexicon::LookupCompound(language, stem, "");
    rec.VerbRules = Cut(found.Rules, Capacity::Rules);
    int32_t verbClass = found.Class;
    // The ending guess; a stem in t ("-tn") takes the class of the stems in t, whose
    // participle merges its t: geschat, not "geschatt".
    if (verbClass == 0)
        verbClass = stem.ends_with("ten") || stem.ends_with("tn") ? 3
                  : stem.ends_with("en")                         ? 2
                  : stem.ends_with('n')                          ? 1
                                                                 : 0;
    if (verbClass <= 0 || verbClass > 255) return;
    const string_view cls = Conj_yid::ClassRule(verbClass);
    Apply(stem, Read("0x", rec.VerbRules));
    stem = Cut(Applied(stem, Read("0a", cls)), Capacity::Stem);
    // A verb that is all ending or all prefix and ending ("n", "oifn") has nothing to inflect.
    if (stem.size() <= Separable::PrefixLength(rec.VerbRules)) return;
    rec.Stem = stem;
    rec.VerbClass = static_cast<uint8_t>(verbClass);
    rec.ConjugationType = 1;
    rec.Auxiliary = Separable::Auxiliary(cls, rec.VerbRules);
}

void Infinitive(TVerbRecord rec, string& forms) {
    forms.clear();
    if (rec.VerbClass == 0) return;
    MarkedItem(rec, InfinitiveOfVerb(rec), forms);
}

void Present(TVerbRecord rec, string& forms) {
    forms.clear();
    if (rec.VerbClass == 0) return;
    JoinMarked(PresentOfVerb(rec), rec, forms);
}

void PastParticiple(TVerbRecord rec, string& forms) {
    forms.clear();
    if (rec.VerbClass == 0) return;
    MarkedItem(rec, ParticipleOfVerb(rec), forms);
}

void Past(TVerbRecord rec, string& forms) {
    forms.clear();
    if (rec.VerbClass == 0) return;
    RuleViews::AppendPeriphrastic(forms, rec.Auxiliary == 1 ? kHobn : kSein, PlainParticiple(rec), ScriptMark(rec));
}

void FutureConditional(TVerbRecord rec, string& forms) {
    forms.clear();
    if (rec.VerbClass == 0) return;
    const string& word = rec.Variant == 1 ? PlainInfinitive(rec) : PlainParticiple(rec);
    RuleViews::AppendPeriphrastic(forms, rec.Variant == 1 ? kWeln : kWoltn, word, ScriptMark(rec));
}

void Imperative(TVerbRecord rec, string& forms) {
    forms.clear();
    if (rec.VerbClass == 0) return;
    TPersons s;
    if (const TCode c = Read("5b", Conj_yid::ClassRule(rec.VerbClass))) s[2] = Applied(rec.Stem, c);
    else s[2] = PresentOfVerb(rec)[1];
    JoinMarked(s, rec, forms);
}

void Register(TLanguageModule& m) {
    Conj_yid::Module::Register(m, &PrepareVerb, {
        {Role::Infinitive, &Infinitive},
        {Role::Present, &Present},
        {Role::Past, &Past},
        {Role::FutureConditional, &FutureConditional},
        {Role::PastParticiple, &PastParticiple},
        {Role::Imperative, &Imperative},
    });
}

} // namespace Taiv_yid
