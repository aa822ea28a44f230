// Hausa: verb preparation, the tone functions and the generators.
#include "languages/other/hau.h"

using std::string;
using std::string_view;

namespace Taiv_hau {
namespace {

constexpr int kPersons = 7;
constexpr string_view kPlain = "aeiouAEIOU";
constexpr string_view kLow = "\xE0\xE8\xEC\xF2\xF9\xC0\xC8\xCC\xD2\xD9"; // the same order

// The verb of the finite tenses: the stem, changed by the class's "1a" where it has one.
string FiniteVerb(const TVerbRecord& rec) {
    string v = rec.Stem;
    RuleCodes::Apply(v, "1a", ClassRule(rec.VerbClass), Capacity::Form);
    return v;
}

// Seven items: each person's marker of the table, a blank and the verb, then `after`, each
// cut to a form and ended by "/"; the table read once, field by field, as
// TextRules::NthField reads it.
string WithMarkers(string_view table, string_view before, string_view verb, string_view after = {}) {
    string out, item;
    out.reserve(kPersons * (before.size() + verb.size() + after.size() + 8));
    std::size_t start = 0;
    for (int p = 1; p <= kPersons; ++p) {
        string_view marker;
        if (start != string_view::npos) {
            const std::size_t end = table.find('/', start);
            if (end != string_view::npos) marker = table.substr(start, end - start);
            start = end == string_view::npos ? end : end + 1;
        }
        item.assign(before).append(marker).append(" ").append(verb).append(after);
        out += TextRules::CutView(item, Capacity::Form);
        out += '/';
    }
    return out;
}

string Empty() { return ModuleSkeleton::JoinPersons({}, kPersons); }

} // namespace

string RaiseLastLowTone(char mark, string_view text) {
    string out(text);
    if (mark != GraveAccent) return out;
    const std::size_t at = out.find_last_of(kLow);
    if (at != string::npos) out[at] = kPlain[kLow.find(out[at])];
    return out;
}

// The tone of a diphthong (ai, au) is written on its first vowel only.
string ImperativeTone(string_view text) {
    string out(text);
    bool changed = false;
    for (std::size_t k = 0; k < out.size(); ++k) {
        const std::size_t i = kPlain.find(out[k]);
        if (i == string_view::npos) continue;
        const bool glide = (out[k] == 'i' || out[k] == 'u') && k > 0 &&
                           (out[k - 1] == 'a' || out[k - 1] == '\xE0');
        if (glide) continue;
        out[k] = kLow[i];
        changed = true;
    }
    return changed ? RaiseLastLowTone(GraveAccent, out) : out;
}

void PrepareVerb(uint8_t language, const string& verb, TVerbRecord& rec) {
    rec.Stem = RuleCodes::Cut(verb, Capacity::Stem);
    rec.Reflexive = 0;
    int32_t verbClass = LookupVerb(language, verb, rec.VerbRules);
    if (verbClass < 0 || verbClass > 255) verbClass = 0;
    rec.VerbClass = static_cast<uint8_t>(verbClass);
    if (verbClass == 0) return;
    rec.Stem = RuleCodes::Cut(TextRules::ApplySubstitutionRules(rec.Stem, Conj_hau::LongVowels),
                              Capacity::Stem);
    RuleCodes::Apply(rec.Stem, "0x", rec.VerbRules, Capacity::Stem);
}

void Completive(TVerbRecord rec, string& forms) {
    const Conj_hau::TMarkers& m = Conj_hau::Markers;
    if (rec.SecondSeries && rec.Compound) forms = Empty();
    else if (rec.SecondSeries) forms = WithMarkers(m.RelativeCompletive, "... ", FiniteVerb(rec));
    else if (rec.Compound) forms = WithMarkers(m.NegativeCompletive, {}, FiniteVerb(rec), " ba");
    else forms = WithMarkers(m.Completive, {}, FiniteVerb(rec));
}

// The plain and negative continuative take the verbal noun, the relative one the verb.
void Continuative(TVerbRecord rec, string& forms) {
    const Conj_hau::TMarkers& m = Conj_hau::Markers;
    if (rec.SecondSeries) {
        forms = rec.Compound ? Empty() : WithMarkers(m.RelativeContinuative, "... ", FiniteVerb(rec));
        return;
    }
    string noun;
    VerbalNoun(rec, noun);
    noun = TextRules::NthField(noun, 1);
    forms = WithMarkers(rec.Compound ? m.NegativeContinuative : m.Continuative, {}, noun);
}

void Habitual(TVerbRecord rec, string& forms) {
    forms = WithMarkers(Conj_hau::Markers.Habitual, {}, rec.Stem);
}

// With Variant set the future (the indefinite future in the second series), else the
// subjunctive; there is no compound future.
void FutureSubjunctive(TVerbRecord rec, string& forms) {
    const Conj_hau::TMarkers& m = Conj_hau::Markers;
    if (rec.Variant == 0) forms = WithMarkers(m.Subjunctive, {}, FiniteVerb(rec));
    else if (rec.Compound) forms = Empty();
    else forms = WithMarkers(rec.SecondSeries ? m.IndefiniteFuture : m.Future, {}, FiniteVerb(rec));
}

void Imperative(TVerbRecord rec, string& forms) {
    const string_view rules = ClassRule(rec.VerbClass);
    string s = rec.Stem;
    RuleCodes::Apply(s, "5a", rules, Capacity::Stem);
    s = RuleCodes::Cut(ImperativeTone(s), Capacity::Stem);
    RuleCodes::Apply(s, "5b", rules, Capacity::Stem);
    ModuleSkeleton::TPersons p;
    p[2] = s;
    p[5] = "ku " + s;
    forms = ModuleSkeleton::JoinPersons(p);
}

void Infinitive(TVerbRecord rec, string& forms) {
    string t = rec.Stem;
    if (!RuleCodes::Apply(t, "0a", ClassRule(rec.VerbClass))) RuleCodes::Apply(t, "0a", rec.VerbRules);
    if (const auto second = RuleCodes::Replacement("0b", rec.VerbRules)) t += ";" + second->New;
    forms = ModuleSkeleton::Item(t);
}

// The codes in a fixed order, whatever their order in the class's rules.
void VerbalNoun(TVerbRecord rec, string& forms) {
    const string_view rules = ClassRule(rec.VerbClass);
    string t = rec.Stem;
    RuleCodes::Apply(t, "1b", rules);
    RuleCodes::TCode tone;
    if (tone.Read("1c", rules)) {
        t = tone.Old.find('L') != string::npos ? RaiseLastLowTone(GraveAccent, t) : tone.Apply(t);
        t = RuleCodes::Cut(t, Capacity::Form);
    }
    RuleCodes::Apply(t, "1d", rules);
    forms = ModuleSkeleton::Item(t);
}

void Register(TLanguageModule& m) {
    Conj_hau::Module::Register(m, &PrepareVerb, {
        {Role::Completive, &Completive},
        {Role::Continuative, &Continuative},
        {Role::Habitual, &Habitual},
        {Role::FutureSubjunctive, &FutureSubjunctive},
        {Role::Imperative, &Imperative},
        {Role::Infinitive, &Infinitive},
        {Role::VerbalNoun, &VerbalNoun},
    });
}

} // namespace Taiv_hau
