// Asturian: helpers, verb preparation and the tense generators. Every form is the stem plus
// an ending of the list, with the substitution codes of the class and of the verb.
#include "languages/ibero/ast.h"

#include "core/lexicon.h"
#include "core/module_helpers.h"
#include "core/text_rules.h"

using std::string;
using std::string_view;

namespace {

using ModuleHelpers::DropLast;
using ModuleHelpers::LastChars;

using Persons = std::array<string, 7>; // index 1..6

constexpr std::size_t kPresentStem = 36;

string Replace(string_view text, string_view oldPart, string_view newPart) {
    return TextRules::ReplaceLast(text, oldPart, newPart);
}

// The braces of the code `key` in the rules; false when the rules lack it.
bool Code(string_view key, string_view rules, string& oldPart, string& newPart) {
    return TextRules::TryRuleCodeReplacement(key, rules, oldPart, newPart);
}

string FormList(const Persons& slots) {
    string out;
    for (int p = 1; p <= 6; ++p) {
        out += TextRules::CutTo(slots[p], Capacity::Form);
        out += '/';
    }
    return out;
}

// Person p of a per-person list code: the stem with the old part replaced by each ";"
// alternative of item p of the list.
string ListForm(string_view stem, string_view oldPart, string_view list, int p) {
    const string item = TextRules::NthField(list, p);
    return ModuleHelpers::EachAlternative(item, [&](string_view alt) {
        return Replace(stem, oldPart, alt);
    });
}

// Every slot with the class's code applied, then the verb's own one.
void ApplyToAll(Persons& slots, string_view key, string_view classRules, string_view verbRules) {
    string o, n;
    for (string_view rules : {classRules, verbRules})
        if (Code(key, rules, o, n))
            for (int p = 1; p <= 6; ++p) slots[p] = Replace(slots[p], o, n);
}

// Stem + entry `first + p` of the list for every person; type 0 adds nothing.
void AddEndings(Persons& slots, uint8_t type, int first) {
    for (int p = 1; p <= 6; ++p)
        if (type != 0) slots[p] += Conj_ast::Ending(first + p);
}

Persons Filled(string_view stem) {
    Persons slots;
    for (int p = 1; p <= 6; ++p) slots[p] = string(stem);
    return slots;
}

} // namespace

// ---------------------------------------------------------------------------------------
namespace Conj_ast {

string_view ClassRule(int verbClass) {
    if (verbClass < 0 || verbClass > 32767) return {};
    return C_ast::RuleOfClass(static_cast<int16_t>(verbClass));
}

string_view Ending(int n) {
    if (n < 1 || n > static_cast<int>(Suf::EndingsAst.size())) return {};
    return Suf::EndingsAst[static_cast<std::size_t>(n - 1)];
}

int32_t LookupVerb(uint8_t language, string_view verb, string& verbRules) {
    verbRules.clear();
    if (verb.empty()) return 0;
    const int32_t verbClass = VerbLexicon::LookupVerb(language, verb, "", verbRules);
    TextRules::CutInPlace(verbRules, Capacity::Rules);
    return verbClass;
}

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

namespace {

// Group 1 reads the -ar block of a tense, groups 2 and 3 share the next one.
int Block(uint8_t type, int arBlock, int erIrBlock) { return type == 1 ? arBlock : erIrBlock; }

} // namespace

void PrepareVerb(uint8_t language, const std::string& verb, TVerbRecord& rec) {
    rec.Stem = TextRules::CutTo(verb, Capacity::Stem);
    rec.VerbClass = 0;
    rec.Reflexive = 0;
    const int32_t verbClass = Conj_ast::LookupVerb(language, rec.Stem, rec.VerbRules);
    if (verbClass <= 0 || verbClass > 255) return;
    rec.VerbClass = static_cast<uint8_t>(verbClass);
    string o, n;
    if (Code("0x", rec.VerbRules, o, n))
        rec.Stem = TextRules::CutTo(Replace(rec.Stem, o, n), Capacity::Stem);
    rec.ConjugationType = Conj_ast::TypeByEnding(rec.Stem);
    rec.Stem = DropLast(rec.Stem, 2);
}

void Infinitive(TVerbRecord rec, std::string& forms) {
    string f = rec.Stem + string(Conj_ast::InfinitiveEnding(rec.ConjugationType));
    string o, n;
    if (Code("0a", rec.VerbRules, o, n)) f = Replace(f, o, n);
    if (Code("0b", rec.VerbRules, o, n)) f += ";" + n;
    forms = TextRules::CutTo(f, Capacity::Form) + "/";
}

void Present(TVerbRecord rec, std::string& forms) {
    const string_view rules = Conj_ast::ClassRule(rec.VerbClass);
    const string stem = TextRules::CutTo(rec.Stem, kPresentStem);
    Persons ind = Filled(stem), sub = Filled(stem);
    string o, n;
    if (Code("1b", rules, o, n)) {
        ind[1] = TextRules::CutTo(Replace(ind[1], o, n), kPresentStem);
        for (int p = 1; p <= 6; ++p) sub[p] = TextRules::CutTo(Replace(sub[p], o, n), kPresentStem);
    }
    if (Code("1c", rules, o, n))
        for (int p : {2, 3, 6}) ind[p] = TextRules::CutTo(Replace(ind[p], o, n), kPresentStem);
    const uint8_t g = rec.ConjugationType;
    AddEndings(ind, g, g == 1 ? 0 : g == 2 ? 6 : 12);
    AddEndings(sub, g, g == 1 ? 18 : g == 2 ? 24 : 30);
    // A whole list for the indicative (tener's tien).
    if (Code("1s", rules, o, n))
        for (int p = 1; p <= 6; ++p) ind[p] = ListForm(stem, o, n, p);
    forms = FormList(rec.SecondSeries == 1 ? sub : ind);
}

void Past(TVerbRecord rec, std::string& forms) {
    Persons slots = Filled(rec.Stem);
    const uint8_t g = rec.ConjugationType;
    if (rec.SecondSeries == 1) {
        string o, n;
        if (Code("8a", Conj_ast::ClassRule(rec.VerbClass), o, n))
            for (int p = 1; p <= 6; ++p) slots[p] = Replace(slots[p], o, n);
        AddEndings(slots, g, Block(g, 48, 54));
    } else {
        AddEndings(slots, g, Block(g, 36, 42));
    }
    forms = FormList(slots);
}

void Pluperfect(TVerbRecord rec, std::string& forms) {
    Persons slots = Filled(rec.Stem);
    ApplyToAll(slots, "8a", Conj_ast::ClassRule(rec.VerbClass), rec.VerbRules);
    const uint8_t g = rec.ConjugationType;
    AddEndings(slots, g, Block(g, 60, 66));
    forms = FormList(slots);
}

void Preterite(TVerbRecord rec, std::string& forms) {
    string o, n;
    string stem = rec.Stem;
    if (Code("2a", rec.VerbRules, o, n)) stem = Replace(stem, o, n);
    Persons slots = Filled(stem);
    if (Code("2s", Conj_ast::ClassRule(rec.VerbClass), o, n)) {
        for (int p = 1; p <= 6; ++p) slots[p] = ListForm(stem, o, n, p);
    } else {
        const uint8_t g = rec.ConjugationType;
        AddEndings(slots, g, Block(g, 96, 102));
    }
    forms = FormList(slots);
}

void FutureConditional(TVerbRecord rec, std::string& forms) {
    string infinitive;
    Infinitive(rec, infinitive);
    // A verb with an extra infinitive (0b) builds on the first one.
    string t = TextRules::NthAlternative(TextRules::NthField(infinitive, 1), 1);
    string o, n;
    if (Code("5a", Conj_ast::ClassRule(rec.VerbClass), o, n)) t = Replace(t, o, n);
    Persons slots;
    const int first = rec.Variant == 1 ? 72 : 78;
    for (int p = 1; p <= 6; ++p) slots[p] = t + string(Ending(first + p));
    forms = FormList(slots);
}

void Gerund(TVerbRecord rec, std::string& forms) {
    const uint8_t g = rec.ConjugationType;
    // A verb of no group gets its bare stem, as its infinitive and participle do.
    string f = rec.Stem + (g == 1 ? "ando" : g == 2 || g == 3 ? "iendo" : "");
    string o, n;
    if (Code("6m", Conj_ast::ClassRule(rec.VerbClass), o, n)) f += ";" + Replace(f, o, n);
    forms = TextRules::CutTo(f, Capacity::Form) + "/";
}

void PastParticiple(TVerbRecord rec, std::string& forms) {
    const uint8_t g = rec.ConjugationType;
    string f;
    string o, n;
    if (Code("4a", rec.VerbRules, o, n)) f = Replace(rec.Stem, o, n);
    else f = rec.Stem + (g == 1 ? "ao" : g == 2 || g == 3 ? "ío" : "");
    if (Code("4b", rec.VerbRules, o, n)) f += ";" + n;
    forms = TextRules::CutTo(f, Capacity::Form) + "/";
}

void Imperative(TVerbRecord rec, std::string& forms) {
    rec.SecondSeries = 0;
    string present;
    Present(rec, present);
    string second = TextRules::NthField(present, 3);
    string plural = TextRules::NthField(present, 5);
    const string_view rules = Conj_ast::ClassRule(rec.VerbClass);
    string o, n;
    if (Code("7b", rules, o, n)) second = Replace(second, o, n);
    if (Code("7c", rules, o, n)) plural = Replace(plural, o, n);
    forms = "/" + second + "///" + plural + "//";
}

void Register(TLanguageModule& m) {
    m.Prepare = &PrepareVerb;
    m.ClassRules = &C_ast::RuleOfClass;
    m.Endings = Suf::EndingsAst;
    m[Role::Present] = &Present;
    m[Role::Past] = &Past;
    m[Role::Preterite] = &Preterite;
    m[Role::FutureConditional] = &FutureConditional;
    m[Role::Imperative] = &Imperative;
    m[Role::Pluperfect] = &Pluperfect;
    m[Role::Infinitive] = &Infinitive;
    m[Role::Gerund] = &Gerund;
    m[Role::PastParticiple] = &PastParticiple;
}

} // namespace Taiv_ast
