// Dutch: verb preparation and the tense generators.
#include "languages/germanic/ned.h"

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
using RuleViews::TCodeIndex;
// The helpers read a code of the verb's rules or, through its index, of the class's.
template <class Rules>
void ApplyTo(TPersons& s, std::initializer_list<int> persons, string_view key, const Rules& rules) {
    if (const TCode c = Read(key, rules))
        for (int p : persons) Apply(s[p], c);
}
// The alternative made from the finished form: "form;form changed by the code".
template <class Rules>
void AddAlternative(TPersons& s, std::initializer_list<int> persons, string_view key, const Rules& rules) {
    if (const TCode c = Read(key, rules))
        for (int p : persons) {
            string alternative = s[p];
            Apply(alternative, c);
            s[p] += ';';
            s[p] += alternative;
            TextRules::CutInPlace(s[p], Capacity::Form);
        }
}
// A per-person list code: item i of its new text replaces in person i.
bool PerPersonList(TPersons& s, string_view key, const TCodeIndex& rules) {
    const TCode c = Read(key, rules);
    if (!c) return false;
    for (int p = 1; p <= 6; ++p)
        s[p] = Cut(RuleCodes::ReplaceLast(s[p], c->Old, TextRules::NthField(c->New, p)), Capacity::Form);
    return true;
}
int Block(string_view key, const TCodeIndex& rules) {
    const int n = rules.Number(key);
    return n < 1 ? 1 : n;
}
string_view BlockEnding(int block, int person) { return Conj_ned::Ending(6 * (block - 1) + person); }
// A braces code of the class applied to the stem in place, cut to a stem.
void ApplyToStem(string& stem, string_view key, const TCodeIndex& cls) {
    if (const TCode c = Read(key, cls)) {
        RuleViews::ReplaceLastIn(stem, c->Old, c->New);
        TextRules::CutInPlace(stem, Capacity::Stem);
    }
}

// "1u", "3u", "4u" n = 1: the doubled consonant loses its last letter; n = 2: the vowel of
// the open syllable is doubled. Both mark the change with "+".
// In place, then cut to a form.
void SpellingChange(string& form, int n) {
    if (n == 1 && !form.empty()) form.back() = '+';
    else if (n == 2) Taiv_ned::DoubleVowelIn(form);
    TextRules::CutInPlace(form, Capacity::Form);
}
void SpellingChange(TPersons& s, int from, int to, int n) {
    for (int p = from; p <= to; ++p) SpellingChange(s[p], n);
}

// The present's persons, built into the keeper's own room.
void BuildPresent(const TVerbRecord& rec, TPersons& s) {
    const TCodeIndex& cls = KeptValues::IndexOf(Conj_ned::ClassRule(rec.VerbClass));
    string stem = rec.Stem;
    ApplyToStem(stem, "1a", cls);
    RuleViews::FillIn(s, stem);
    ApplyTo(s, {1, 2}, "1b", cls);
    ApplyTo(s, {3}, "1c", cls);
    SpellingChange(s, 1, 3, cls.Number("1u"));
    ApplyTo(s, {5}, "1d", cls);
    if (!PerPersonList(s, "1s", cls)) {
        const int block = Block("1p", cls);
        for (int p = 1; p <= 6; ++p) Taiv_ned::AppendEnding(s[p], BlockEnding(block, p));
    }
    AddAlternative(s, {1}, "1h", cls);
    AddAlternative(s, {1}, "1h", rec.VerbRules);
    AddAlternative(s, {2}, "1e", cls);
    if (const TCode c = Read("1f", cls))
        for (int p = 2; p <= 3; ++p)
            s[p] = Cut(s[p] + ";" + RuleCodes::ReplaceLast(s[p], c->Old, TextRules::NthField(c->New, p - 1)),
                       Capacity::Form);
    AddAlternative(s, {1, 2, 3}, "1g", cls);
    Separable::PlaceBehind(s, rec.VerbRules);
}

// The present's persons of the verb in hand: the present and the imperative read them. They
// read no option. The reference holds until the next call.
const TPersons& PresentOfVerb(const TVerbRecord& rec) {
    static KeptValues::TKept<TPersons> kept;
    return kept.Get(rec, 0, &BuildPresent);
}

} // namespace

namespace Taiv_ned {

void DoubleVowelIn(string& text) {
    for (std::size_t i = text.size(); i-- > 0;)
        if (TextRules::IsVowel(string_view(text).substr(i, 1))) {
            const char mark[] = {'+', text[i]};
            text.insert(i, mark, 2);
            return;
        }
}

string DoubleVowel(string_view text) {
    string out(text);
    DoubleVowelIn(out);
    return out;
}

void AppendEnding(string& form, string_view ending) {
    if (ending == "t" && form.ends_with('t')) ending = "+";
    // A stem whose spelling change marked its end (zit+) takes the marked ending without a
    // second mark: zit+.
    else if (ending.starts_with('+') && form.ends_with('+')) ending.remove_prefix(1);
    form += ending;
    TextRules::CutInPlace(form, Capacity::Form);
}

string JoinStemEnding(string_view stem, string_view ending) {
    string form(stem);
    AppendEnding(form, ending);
    return form;
}

void PrepareVerb(uint8_t language, const string& verb, TVerbRecord& rec) {
    rec.Reflexive = 0;
    rec.VerbClass = 0;
    rec.ConjugationType = 0;
    rec.Stem = Cut(verb, Capacity::Stem);
    if (rec.Stem.empty() || !Separable::IsWord(rec.Stem)) return;
    // A compound the lexicon lacks conjugates as its listed base verb (opschrijven as schrijven).
    VerbLexicon::CompoundLookup found = VerbLexicon::LookupCompound(language, rec.Stem, "");
    rec.VerbRules = Cut(found.Rules, Capacity::Rules);
    const int32_t verbClass = found.Class;
    if (verbClass <= 0 || verbClass > 255) return;
    const string_view cls = Conj_ned::ClassRule(verbClass);
    const TCode ending = Read("0d", cls);
    string stem = ModuleHelpers::DropLast(rec.Stem, ending ? ending->Old.size() : 2);
    if (const TCode fix = Read("0x", rec.VerbRules)) stem = Cut(Applied(stem, fix), Capacity::Stem);
    // A verb that is all ending ("en") or all prefix and ending ("open" read as op + en) has
    // nothing to inflect.
    if (stem.size() <= Separable::PrefixLength(rec.VerbRules)) return;
    rec.Stem = stem;
    rec.VerbClass = static_cast<uint8_t>(verbClass);
    rec.ConjugationType = 1;
    rec.Auxiliary = Separable::Auxiliary(cls, rec.VerbRules);
}

void Infinitive(TVerbRecord rec, string& forms) {
    forms.clear();
    if (rec.VerbClass == 0) return;
    string stem = rec.Stem;
    RuleCodes::Apply(stem, "0a", rec.VerbRules, Capacity::Stem);
    const TCode ending = Read("0d", Conj_ned::ClassRule(rec.VerbClass));
    forms = ModuleSkeleton::Item(stem + string(ending ? ending->Old : string_view("en")));
}

void Present(TVerbRecord rec, string& forms) {
    forms.clear();
    if (rec.VerbClass == 0) return;
    ModuleSkeleton::JoinPersons(PresentOfVerb(rec), forms);
}

void Past(TVerbRecord rec, string& forms) {
    forms.clear();
    if (rec.VerbClass == 0) return;
    const TCodeIndex& cls = KeptValues::IndexOf(Conj_ned::ClassRule(rec.VerbClass));
    string stem = rec.Stem;
    ApplyToStem(stem, "3a", cls);
    TPersons s = ModuleSkeleton::FillPersons(stem);
    ApplyTo(s, {1, 2, 3}, "3b", cls);
    ApplyTo(s, {4, 5, 6}, "3c", cls);
    switch (cls.Number("3u")) {
    case 1: SpellingChange(s, 1, 3, 1); break;
    case 3: SpellingChange(s, 1, 6, 1); break;
    case 2: SpellingChange(s, 1, 3, 2); break;
    case 4: SpellingChange(s, 1, 6, 2); break;
    default: break;
    }
    if (!PerPersonList(s, "3s", cls)) {
        const int block = Block("3p", cls);
        for (int p = 1; p <= 6; ++p) {
            s[p] += BlockEnding(block, p);
            TextRules::CutInPlace(s[p], Capacity::Form);
        }
    }
    // The alternatives of a list made from the present stem; a short list serves only the
    // persons it has items for.
    for (const TCode& c : {Read("3f", rec.VerbRules), Read("3f", cls)})
        if (c) {
            const string present = Cut(rec.Stem, 20);
            const int k = std::min(TextRules::CountFields(c->New), 6);
            for (int p = 1; p <= k; ++p)
                s[p] = Cut(s[p] + ";" + RuleCodes::ReplaceLast(present, c->Old, TextRules::NthField(c->New, p)),
                           Capacity::Form);
        }
    Separable::PlaceBehind(s, rec.VerbRules);
    if (const TCode mask = Read("3X", rec.VerbRules))
        for (int p = 1; p <= 6; ++p) {
            string kept;
            const int n = TextRules::CountAlternatives(s[p]);
            for (int j = 1; j <= n; ++j) {
                if (static_cast<std::size_t>(j) > mask->New.size() || mask->New[j - 1] != '1') continue;
                if (!kept.empty()) kept += ';';
                kept += TextRules::NthAlternative(s[p], j);
            }
            s[p] = kept;
        }
    ModuleSkeleton::JoinPersons(s, forms);
}

void FutureConditional(TVerbRecord rec, string& forms) {
    forms.clear();
    if (rec.VerbClass == 0) return;
    const string& inf = KeptValues::Forms<&Infinitive>(rec);
    static constexpr RuleViews::TAuxiliaries kFuture{"", "zal", "zult", "zal", "zullen", "zullen", "zullen"};
    static constexpr RuleViews::TAuxiliaries kConditional{"", "zou", "zou", "zou", "zouden", "zouden", "zouden"};
    RuleViews::AppendPeriphrastic(forms, rec.Variant == 1 ? kFuture : kConditional, RuleViews::Field(inf, 1));
}

namespace {
// The participle. It reads the verb's class, stem and rules alone, and no option.
void BuildParticiple(TVerbRecord rec, string& forms) {
    forms.clear();
    if (rec.VerbClass == 0) return;
    const TCodeIndex& cls = KeptValues::IndexOf(Conj_ned::ClassRule(rec.VerbClass));
    const Separable::TPrefixes prefixes = Separable::TPrefixes::Of(rec.VerbRules);
    const string& separable = prefixes.Separable;
    string stem = rec.Stem;
    string form = prefixes.Front(stem, "ge");
    form += stem;
    TextRules::CutInPlace(form, Capacity::Form);
    SpellingChange(form, cls.Number("4u"));
    form.insert(0, separable);
    Apply(form, Read("4c", cls));
    Apply(form, Read("4a", rec.VerbRules));
    if (const TCode c = Read("4a", cls)) {
        string to(c->New);
        if (to.starts_with('t') && form.ends_with('t')) to[0] = '+';
        form = Cut(RuleCodes::ReplaceLast(form, c->Old, to), Capacity::Form);
    }
    if (!prefixes.HasBoth && !prefixes.HasInseparable) Separable::MarkGe(form, separable.size());
    if (prefixes.HasBoth && !prefixes.HasInseparable) form = prefixes.WithBothReadings(form, "ge");
    if (const TCode own = Read("4b", rec.VerbRules)) form = Cut(form + ";" + string(own->New), Capacity::Form);
    else if (const TCode c = Read("4b", cls)) form = Cut(form + ";" + Applied(form, c), Capacity::Form);
    forms.assign(TextRules::CutView(form, Capacity::Form));
    forms += '/';
}
} // namespace

// Built once for the verb in hand: the compound tenses ask for it with other flags.
void PastParticiple(TVerbRecord rec, string& forms) { forms = KeptValues::Forms<&BuildParticiple>(rec); }

void PresentParticiple(TVerbRecord rec, string& forms) {
    forms.clear();
    if (rec.VerbClass == 0) return;
    const string& inf = KeptValues::Forms<&Infinitive>(rec);
    forms = ModuleSkeleton::Item(TextRules::ReplaceLastInAlternatives(RuleViews::Field(inf, 1), "", "d"));
}

void Imperative(TVerbRecord rec, string& forms) {
    forms.clear();
    if (rec.VerbClass == 0) return;
    rec.SecondSeries = 0;
    const string_view cls = Conj_ned::ClassRule(rec.VerbClass);
    // The first person singular of the present, prefix behind, or the person "5p" names.
    const TPersons& present = PresentOfVerb(rec);
    const int n = RuleCodes::Number("5p", cls);
    TPersons s;
    s[2] = n >= 1 && n <= 6 ? present[n] : present[1];
    if (const TCode c = Read("5b", cls)) s[2] = Separable::ImperativeFromStem(rec.Stem, c, rec.VerbRules);
    ModuleSkeleton::JoinPersons(s, forms);
}

void Register(TLanguageModule& m) {
    // The infinitive reads the verb's stem and rules alone: the future, the conditional and
    // the present participle read the one its own tense built.
    Conj_ned::Module::Register(m, &PrepareVerb, {
        {Role::Infinitive, &KeptValues::KeptGenerator<&Infinitive>},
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

} // namespace Taiv_ned
