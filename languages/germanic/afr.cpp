// Afrikaans: verb preparation and the tense generators. One form serves all six persons.
#include "languages/germanic/afr.h"

#include "core/compound_lookup.h"
#include "core/kept_values.h"
#include "languages/germanic/rule_views.h"
#include "languages/germanic/separable.h"

using std::string;
using std::string_view;
using ModuleSkeleton::TPersons;
using RuleCodes::Cut;

namespace {

using Separable::Applied;
using Separable::Apply;
using Separable::Read;
using Separable::TCode;

// The finite forms of a tense: the stem changed by the series' code, the per-person list,
// the separable prefix behind. Without a list every person has one form, built once.
void Finite(const TVerbRecord& rec, string_view first, string_view second, string_view list, string& forms) {
    const string_view cls = Conj_afr::ClassRule(rec.VerbClass);
    string stem = rec.Stem;
    RuleCodes::Apply(stem, rec.SecondSeries == 0 ? first : second, cls, Capacity::Stem);
    const TCode c = Read(list, cls);
    if (!c) {
        Separable::PlaceBehind(std::span<string>(&stem, 1), rec.VerbRules);
        ModuleSkeleton::JoinSame(stem, forms);
        return;
    }
    TPersons s = ModuleSkeleton::FillPersons(stem);
    for (int p = 1; p <= 6; ++p)
        s[p] = Cut(RuleCodes::ReplaceLast(s[p], c->Old, TextRules::NthField(c->New, p)), Capacity::Form);
    Separable::PlaceBehind(s, rec.VerbRules);
    ModuleSkeleton::JoinPersons(s, forms);
}

bool Vowel(char c) { return TextRules::IsVowel(string(1, c)); }

// The past participle.
string Participle(const TVerbRecord& rec) {
    const string_view cls = Conj_afr::ClassRule(rec.VerbClass);
    const TCode own = Read("4f", cls);
    const string ge(own ? own->New : string_view("ge"));
    const Separable::TPrefixes prefixes = Separable::TPrefixes::Of(rec.VerbRules);
    string stem = rec.Stem;
    string form = prefixes.Front(stem, ge);
    form = Cut(prefixes.Separable + form + stem, Capacity::Form);
    Apply(form, Read("4c", cls));
    Apply(form, Read("4a", rec.VerbRules));
    Apply(form, Read("4a", cls));
    if (!prefixes.HasBoth && !prefixes.HasInseparable && ge == "ge") Separable::MarkGe(form, prefixes.Separable.size());
    form = prefixes.WithBothReadings(form, ge);
    if (const TCode alt = Read("4b", rec.VerbRules)) form = Cut(form + ";" + string(alt->New), Capacity::Form);
    else if (const TCode c = Read("4b", cls)) form = Cut(form + ";" + Applied(form, c), Capacity::Form);
    return form;
}
// The participle of the verb in hand, which the future perfect and the conditional perfect
// read too. It reads no option. The reference holds until the next call.
const string& ParticipleOfVerb(const TVerbRecord& rec) {
    static KeptValues::TKept<string> kept;
    return kept.Get(rec, 0, [](const TVerbRecord& r, string& built) { built = Participle(r); });
}

} // namespace

namespace Conj_afr {

string OpenSyllable(string_view stem, string_view ending, std::size_t prefixLength) {
    string s(stem);
    const std::size_t n = s.size();
    if (ending.empty() || !Vowel(ending[0]) || n < 2) return s + string(ending);
    // A final e takes the ending's consonants only: lewe, lewend.
    if (s.back() == 'e' && ending[0] == 'e') return s + string(ending.substr(1));
    const char last = s[n - 1];
    if (Vowel(last)) return s + string(ending);
    const bool longVowel = n >= 3 && Vowel(s[n - 2]) && s[n - 3] == s[n - 2];
    // Only a stressed short vowel doubles the consonant: a one-syllable word after its
    // prefixes (sit, begin), not the unstressed end of a longer one (luister, teken).
    std::size_t groups = 0;
    for (std::size_t i = std::min(prefixLength, n); i < n; ++i)
        if (Vowel(s[i]) && (i == 0 || i == std::min(prefixLength, n) || !Vowel(s[i - 1]))) ++groups;
    const bool shortVowel =
        groups == 1 && Vowel(s[n - 2]) && s[n - 2] != 'y' && (n < 3 || !Vowel(s[n - 3]));
    // A doubled vowel is written single before it (slaap, slapend); a single short vowel
    // doubles the consonant after it (sit, sittend).
    if (longVowel) s.erase(n - 2, 1);
    else if (shortVowel) s += last;
    // After a long vowel f is written w: skryf, skrywend.
    if (!shortVowel && s.back() == 'f') s.back() = 'w';
    return s + string(ending);
}

} // namespace Conj_afr

namespace Taiv_afr {

void PrepareVerb(uint8_t language, const string& verb, TVerbRecord& rec) {
    rec.Reflexive = 0;
    rec.VerbClass = 0;
    rec.ConjugationType = 0;
    rec.Stem = Cut(verb, Capacity::Stem);
    if (rec.Stem.empty() || !Separable::IsWord(rec.Stem)) return;
    // A compound the lexicon lacks conjugates as its listed base verb (opstaan as staan).
    VerbLexicon::CompoundLookup found = VerbLexicon::LookupCompound(language, rec.Stem, "");
    rec.VerbRules = Cut(found.Rules, Capacity::Rules);
    if (found.Class <= 0 || found.Class > 255) return;
    string stem = rec.Stem;
    if (const TCode fix = Read("0x", rec.VerbRules)) stem = Cut(Applied(stem, fix), Capacity::Stem);
    // A verb that is all prefix ("op", "be") has nothing to inflect.
    if (stem.size() <= Separable::PrefixLength(rec.VerbRules)) return;
    rec.Stem = stem;
    rec.VerbClass = static_cast<uint8_t>(found.Class);
    rec.ConjugationType = 1;
    const string_view cls = Conj_afr::ClassRule(rec.VerbClass);
    rec.Auxiliary = Separable::Auxiliary(cls, rec.VerbRules);
}

void Infinitive(TVerbRecord rec, string& forms) {
    forms.clear();
    if (rec.VerbClass == 0) return;
    forms = ModuleSkeleton::Item(Applied(rec.Stem, Read("0a", rec.VerbRules)));
}

namespace {
// The present of the record's series. It reads no option.
void BuildPresent(TVerbRecord rec, string& forms) {
    forms.clear();
    if (rec.VerbClass == 0) return;
    Finite(rec, "1a", "1b", "1s", forms);
}
} // namespace

void Present(TVerbRecord rec, string& forms) {
    forms.clear();
    if (rec.VerbClass == 0) return;
    // The indicative is kept for the verb in hand: the imperative reads it.
    if (rec.SecondSeries == 0) forms = KeptValues::Forms<&BuildPresent>(rec);
    else BuildPresent(rec, forms);
}

void Past(TVerbRecord rec, string& forms) {
    forms.clear();
    if (rec.VerbClass == 0) return;
    Finite(rec, "3a", "3b", "3s", forms);
}

void FutureConditional(TVerbRecord rec, string& forms) {
    forms.clear();
    if (rec.VerbClass == 0) return;
    // The word: the first field of the participle's or the infinitive's item.
    string infinitive;
    if (rec.Compound != 1) infinitive = Applied(rec.Stem, Read("0a", rec.VerbRules));
    string_view word = TextRules::CutView(rec.Compound == 1 ? ParticipleOfVerb(rec) : infinitive, Capacity::Form);
    word = word.substr(0, word.find('/'));
    // Each alternative gets the words around it: "sal omwerk het;sal omgewerk het". Built
    // once in place, its marks stripped (the words around have none), then repeated.
    const string_view before = rec.Variant == 1 ? "sal " : "sou ", after = rec.Compound == 1 ? " het" : "";
    for (std::size_t start = 0;;) {
        const std::size_t end = word.find(';', start);
        forms.append(before).append(word.substr(start, end == string::npos ? end : end - start)).append(after);
        if (end == string::npos) break;
        forms += ';';
        start = end + 1;
    }
    TextRules::StripFormMarksInPlace(forms);
    TextRules::CutInPlace(forms, Capacity::Form);
    forms += '/';
    const std::size_t item = forms.size();
    forms.resize(6 * item);
    for (std::size_t p = 1; p < 6; ++p) std::copy_n(forms.data(), item, forms.data() + p * item);
}

void PastParticiple(TVerbRecord rec, string& forms) {
    forms.clear();
    if (rec.VerbClass == 0) return;
    forms = ModuleSkeleton::Item(ParticipleOfVerb(rec));
}

void PresentParticiple(TVerbRecord rec, string& forms) {
    forms.clear();
    if (rec.VerbClass == 0) return;
    string form = Applied(rec.Stem, Read("5a", rec.VerbRules));
    const TCode c = Read("5a", Conj_afr::ClassRule(rec.VerbClass));
    // An ending appended to the stem opens its last syllable: slaap, slapend; sit, sittend.
    if (c && c->Old.empty()) {
        const Separable::TPrefixes prefixes = Separable::TPrefixes::Of(rec.VerbRules);
        const std::size_t front = prefixes.Separable.size() + prefixes.Inseparable.size() + prefixes.Both.size();
        form = Cut(Conj_afr::OpenSyllable(form, c->New, front), Capacity::Form);
    }
    else Apply(form, c);
    forms = ModuleSkeleton::Item(form);
}

void Imperative(TVerbRecord rec, string& forms) {
    forms.clear();
    if (rec.VerbClass == 0) return;
    const string_view cls = Conj_afr::ClassRule(rec.VerbClass);
    const string& present = KeptValues::Forms<&BuildPresent>(rec); // the indicative's
    const int n = RuleCodes::Number("5p", cls);
    TPersons s;
    s[2] = RuleViews::Field(present, n >= 1 && n <= 6 ? n : 1);
    if (const TCode c = Read("5b", cls)) s[2] = Separable::ImperativeFromStem(rec.Stem, c, rec.VerbRules);
    ModuleSkeleton::JoinPersons(s, forms);
}

void Register(TLanguageModule& m) {
    Conj_afr::Module::Register(m, &PrepareVerb, {
        {Role::Infinitive, &Infinitive},
        {Role::Present, &Present},
        {Role::Past, &Past},
        {Role::FutureConditional, &FutureConditional},
        {Role::PastParticiple, &PastParticiple},
        {Role::PresentParticiple, &PresentParticiple},
        {Role::Imperative, &Imperative},
    });
    // The participle reads the verb's class, stem and rules alone: its compound tenses share it.
    m.FlagFreeParticiple = &PastParticiple;
}

} // namespace Taiv_afr
