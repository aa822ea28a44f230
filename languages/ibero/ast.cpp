// Asturian: helpers, verb preparation and the tense generators. Every form is the stem plus
// an ending of the list, with the substitution codes of the class and of the verb.
#include "languages/ibero/ast.h"

#include "core/kept_values.h"

using std::string;
using std::string_view;

namespace {

using ModuleHelpers::DropLast;
using ModuleHelpers::LastChars;
using ModuleSkeleton::FillPersons;
using ModuleSkeleton::JoinPersons;
using ModuleSkeleton::TPersons;

constexpr std::size_t kPresentStem = 36;

// Person p of a per-person list code: the stem with the old part replaced by each ";"
// alternative of item p of the list.
string ListForm(string_view stem, const RuleCodes::TCodeView& code, int p) {
    return ModuleHelpers::EachAlternative(TextRules::NthField(code.New, p), [&](string_view alt) {
        return RuleCodes::ReplaceLast(stem, code.Old, alt);
    });
}

// An unstressed i between a stem's y and a vowel is not written: coyó, coyeron, coyendo.
bool AbsorbsGlide(string_view form, string_view ending) {
    if (form.empty() || form.back() != 'y' || ending.size() < 2 || ending[0] != 'i') return false;
    const unsigned char next = static_cast<unsigned char>(ending[1]);
    return next == 'a' || next == 'e' || next == 'o' || next >= 0x80;
}

// Stem + entry `first + p` of the list for every person; type 0 adds nothing.
void AddEndings(TPersons& slots, uint8_t type, int first) {
    if (type == 0) return;
    for (int p = 1; p <= 6; ++p) {
        const string_view ending = Conj_ast::Ending(first + p);
        slots[p] += AbsorbsGlide(slots[p], ending) ? ending.substr(1) : ending;
    }
}

// The braces code `key` of the rules, read once, applied to every person and each cut to
// `capacity`, as RuleCodes::Apply does it person by person.
void ApplyToAll(TPersons& f, string_view key, string_view rules, std::size_t capacity = Capacity::Form) {
    RuleCodes::TCodeView code;
    if (!code.Read(key, rules)) return;
    for (int p = 1; p <= 6; ++p)
        f[p] = TextRules::CutTo(RuleCodes::ReplaceLast(f[p], code.Old, code.New), capacity);
}

// Group 1 reads the -ar block of a tense, groups 2 and 3 share the next one.
int Block(uint8_t type, int arBlock, int erIrBlock) { return type == 1 ? arBlock : erIrBlock; }

} // namespace

// ---------------------------------------------------------------------------------------
namespace Conj_ast {

uint8_t TypeByEnding(string_view verb) {
    if (verb.size() < 2) return 0;
    const string_view end = LastChars(verb, 2);
    if (end == "ar") return 1;
    if (end == "er") return 2;
    if (end == "ir") return 3;
    return 0;
}

string_view InfinitiveEnding(uint8_t type) {
    switch (type) {
    case 1: return "ar";
    case 2: return "er";
    case 3: return "ir";
    default: return {};
    }
}

} // namespace Conj_ast

// ---------------------------------------------------------------------------------------
namespace Taiv_ast {

using Conj_ast::Ending;

void PrepareVerb(uint8_t language, const std::string& verb, TVerbRecord& rec) {
    rec.Stem = RuleCodes::Cut(verb, Capacity::Stem);
    rec.VerbClass = 0;
    rec.Reflexive = 0;
    const int32_t verbClass = Conj_ast::LookupVerb(language, rec.Stem, rec.VerbRules);
    if (verbClass <= 0 || verbClass > 255) return;
    rec.VerbClass = static_cast<uint8_t>(verbClass);
    RuleCodes::Apply(rec.Stem, "0x", rec.VerbRules, Capacity::Stem);
    rec.ConjugationType = Conj_ast::TypeByEnding(rec.Stem);
    rec.Stem = DropLast(rec.Stem, 2);
}

void Infinitive(TVerbRecord rec, std::string& forms) {
    string f = rec.Stem + string(Conj_ast::InfinitiveEnding(rec.ConjugationType));
    RuleCodes::Apply(f, "0a", rec.VerbRules);
    if (const auto extra = RuleCodes::Find("0b", rec.VerbRules)) f.append(1, ';').append(extra->New);
    forms = ModuleSkeleton::Item(f);
}

void Present(TVerbRecord rec, std::string& forms) {
    // The class's codes found once through its index, each read once for all its persons.
    const TextRules::TCodeIndex& codes = KeptValues::IndexOf(Conj_ast::ClassRule(rec.VerbClass));
    const string stem = RuleCodes::Cut(rec.Stem, kPresentStem);
    // Only the mood asked for is built.
    const bool subjunctive = rec.SecondSeries == 1;
    TPersons f = FillPersons(stem);
    const uint8_t g = rec.ConjugationType;
    RuleCodes::TCodeView code;
    auto apply = [&code](string& form) {
        form = TextRules::CutTo(RuleCodes::ReplaceLast(form, code.Old, code.New), kPresentStem);
    };
    if (subjunctive) {
        ApplyToAll(f, "1b", codes.Text(), kPresentStem);
        AddEndings(f, g, g == 1 ? 18 : g == 2 ? 24 : 30);
    } else {
        if (codes.Read("1b", code)) apply(f[1]);
        if (codes.Read("1c", code))
            for (int p : {2, 3, 6}) apply(f[p]);
        AddEndings(f, g, g == 1 ? 0 : g == 2 ? 6 : 12);
        // A whole list for the indicative (tener's tien).
        if (codes.Read("1s", code))
            for (int p = 1; p <= 6; ++p) f[p] = ListForm(stem, code, p);
    }
    JoinPersons(f, forms);
}

void Past(TVerbRecord rec, std::string& forms) {
    TPersons slots = FillPersons(rec.Stem);
    const uint8_t g = rec.ConjugationType;
    if (rec.SecondSeries == 1) {
        ApplyToAll(slots, "8a", Conj_ast::ClassRule(rec.VerbClass));
        AddEndings(slots, g, Block(g, 48, 54));
    } else {
        AddEndings(slots, g, Block(g, 36, 42));
    }
    JoinPersons(slots, forms);
}

void Pluperfect(TVerbRecord rec, std::string& forms) {
    TPersons slots = FillPersons(rec.Stem);
    // The class's code first, then the verb's own.
    for (string_view rules : {Conj_ast::ClassRule(rec.VerbClass), string_view(rec.VerbRules)})
        ApplyToAll(slots, "8a", rules);
    const uint8_t g = rec.ConjugationType;
    AddEndings(slots, g, Block(g, 60, 66));
    JoinPersons(slots, forms);
}

void Preterite(TVerbRecord rec, std::string& forms) {
    string stem = rec.Stem;
    RuleCodes::Apply(stem, "2a", rec.VerbRules);
    TPersons slots = FillPersons(stem);
    if (const auto list = RuleCodes::Find("2s", Conj_ast::ClassRule(rec.VerbClass))) {
        for (int p = 1; p <= 6; ++p) slots[p] = ListForm(stem, *list, p);
    } else {
        const uint8_t g = rec.ConjugationType;
        AddEndings(slots, g, Block(g, 96, 102));
    }
    JoinPersons(slots, forms);
}

void FutureConditional(TVerbRecord rec, std::string& forms) {
    // A verb with an extra infinitive (0b) builds on the first one, kept for the verb in hand.
    string t = TextRules::NthAlternative(TextRules::FieldView(KeptValues::Forms<&Infinitive>(rec), 1), 1);
    RuleCodes::Apply(t, "5a", Conj_ast::ClassRule(rec.VerbClass));
    const int first = rec.Variant == 1 ? 72 : 78;
    // Each person cut as JoinPersons cuts it, written in place.
    forms.clear();
    for (int p = 1; p <= 6; ++p) {
        const std::size_t start = forms.size();
        forms += t;
        forms += Ending(first + p);
        forms.resize(start + TextRules::CutView(string_view(forms).substr(start), Capacity::Form).size());
        forms += '/';
    }
}

void Gerund(TVerbRecord rec, std::string& forms) {
    const uint8_t g = rec.ConjugationType;
    // A verb of no group gets its bare stem, as its infinitive and participle do.
    const string_view ending = g == 1 ? "ando" : g == 2 || g == 3 ? "iendo" : "";
    string f = rec.Stem;
    f += AbsorbsGlide(f, ending) ? ending.substr(1) : ending;
    if (const auto c = RuleCodes::Find("6m", Conj_ast::ClassRule(rec.VerbClass)))
        f += ";" + RuleCodes::ReplaceLast(f, c->Old, c->New);
    forms = ModuleSkeleton::Item(f);
}

void PastParticiple(TVerbRecord rec, std::string& forms) {
    const uint8_t g = rec.ConjugationType;
    string f;
    if (const auto own = RuleCodes::Find("4a", rec.VerbRules))
        f = RuleCodes::ReplaceLast(rec.Stem, own->Old, own->New);
    else
        f = rec.Stem + (g == 1 ? "ao" : g == 2 || g == 3 ? "ío" : "");
    if (const auto extra = RuleCodes::Find("4b", rec.VerbRules)) f.append(1, ';').append(extra->New);
    forms = ModuleSkeleton::Item(f);
}

void Imperative(TVerbRecord rec, std::string& forms) {
    rec.SecondSeries = 0;
    string present;
    Present(rec, present);
    TPersons slots;
    slots[2] = TextRules::NthField(present, 3);
    slots[5] = TextRules::NthField(present, 5);
    const string_view rules = Conj_ast::ClassRule(rec.VerbClass);
    RuleCodes::Apply(slots[2], "7b", rules);
    RuleCodes::Apply(slots[5], "7c", rules);
    JoinPersons(slots, forms);
}

void Register(TLanguageModule& m) {
    Conj_ast::Module::Register(m, &PrepareVerb, {
        {Role::Present, &Present},
        {Role::Past, &Past},
        {Role::Preterite, &Preterite},
        {Role::FutureConditional, &FutureConditional},
        {Role::Imperative, &Imperative},
        {Role::Pluperfect, &Pluperfect},
        {Role::Infinitive, &KeptValues::KeptGenerator<&Infinitive>},
        {Role::Gerund, &Gerund},
        {Role::PastParticiple, &PastParticiple},
    });
    m.FlagFreeParticiple = &PastParticiple;
}

} // namespace Taiv_ast
