// The creole particle engine: the preparation with its fallback classes, the interpreter of
// the members' tense forms, the imperative and the infinitive.
#include "languages/other/creole.h"

#include <optional>

#include "core/engine_state.h"
#include "core/lexicon.h"
#include "core/module_skeleton.h"
#include "core/text_rules.h"

using std::string;
using std::string_view;

namespace Family_crl {
namespace {

uint8_t FallbackClass(const TRow& row, string_view stem) {
    if (!LooksLikeWord(stem)) return 0;
    const char last = stem.back();
    for (const TFallback& f : row.Fallback)
        if (f.Letters.find(last) != string_view::npos) return f.Class;
    return row.OtherClass;
}

// Appends the code form of the first code of `keys` ("2a/1a") the rules hold, else the verb.
void AppendFirstCodeForm(string& out, string_view verb, string_view keys, string_view rules) {
    while (!keys.empty()) {
        const std::size_t cut = keys.find('/');
        const string_view key = keys.substr(0, cut);
        if (RuleCodes::Has(key, rules)) {
            out += CodeForm(verb, key, rules);
            return;
        }
        keys = cut == string_view::npos ? string_view{} : keys.substr(cut + 1);
    }
    out += verb;
}

// The form of `f` into `form` (a local the caller reuses).
void FormOf(const TForm& f, string_view verb, string_view rules, string& form) {
    form.clear();
    if (!f.Whole.empty() && RuleCodes::Has(f.Whole, rules)) {
        form = CodeForm(verb, f.Whole, rules);
    } else {
        if (f.Drop.empty() || RuleCodes::Number(f.Drop, rules) <= 0) form = f.Prefix;
        AppendFirstCodeForm(form, verb, f.Keys, rules);
        form += f.Suffix;
    }
    form += f.Tail;
}

} // namespace

bool LooksLikeWord(string_view stem) {
    constexpr std::size_t kShortestGuess = 3;
    if (stem.size() < kShortestGuess) return false;
    for (char ch : stem) {
        const auto c = static_cast<unsigned char>(ch);
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 0xDF && c != 0xF7);
        if (!letter && c != '\'' && c != '-') return false;
    }
    return true;
}

const TRow* RowOf(int language) {
    // Every generator call asks for its member's row: an index by id, built once, instead of
    // a search over the rows (the first row of an id wins, as in the search).
    static const std::array<const TRow*, 256> byId = [] {
        std::array<const TRow*, 256> t{};
        for (const TRow& r : Rows)
            if (t[r.Facts.Language] == nullptr) t[r.Facts.Language] = &r;
        return t;
    }();
    return language >= 0 && language < 256 ? byId[static_cast<std::size_t>(language)] : nullptr;
}

string_view ClassRule(int language, int16_t verbClass) {
    const TRow* row = RowOf(language);
    if (row == nullptr || verbClass < 1 || static_cast<std::size_t>(verbClass) >= row->Classes.size())
        return {};
    return row->Classes[static_cast<std::size_t>(verbClass)];
}

string CodeForm(string_view verb, string_view key, string_view rules) {
    RuleCodes::TCode code;
    if (!code.Read(key, rules)) return string(verb);
    return RuleCodes::Cut(code.Apply(verb), Capacity::Form);
}

void PrepareVerb(uint8_t language, const string& verb, TVerbRecord& rec) {
    rec.Stem = TextRules::CutTo(verb, Capacity::Stem);
    rec.Reflexive = 0;
    rec.VerbClass = 0;
    const TRow* row = RowOf(language);
    if (row == nullptr) return;
    rec.VerbClass = VerbLexicon::LookupVerb(language, rec.Stem, {}, rec.VerbRules);
    rec.VerbRules = TextRules::CutTo(rec.VerbRules, Capacity::Rules);
    if (rec.VerbClass == 0) rec.VerbClass = FallbackClass(*row, rec.Stem);
    RuleCodes::TCode own;
    if (row->OwnStemCode && own.Read("0x", rec.VerbRules))
        rec.Stem = TextRules::CutTo(own.Apply(rec.Stem), Capacity::Stem);
}

void Generate(Role generator, const TVerbRecord& rec, string& forms) {
    forms.clear();
    const TRow* row = RowOf(rec.Language);
    if (row == nullptr) return;
    const string_view rules = VerbLexicon::ClassRules(rec.Language, rec.VerbClass);
    for (const TForm& f : row->Forms) {
        if (f.Generator != generator || !f.When.Holds(rec)) continue;
        string form;
        switch (f.Count) {
        case Items::One:
            FormOf(f, rec.Stem, rules, form);
            forms = ModuleSkeleton::Item(form);
            break;
        case Items::SixEmpty: forms = "//////"; break;
        case Items::Six:
            FormOf(f, rec.Stem, rules, form);
            ModuleSkeleton::JoinSame(form, forms, row->EmptyPersons);
            break;
        }
        return;
    }
}

void Imperative(TVerbRecord rec, string& forms) {
    forms.clear();
    const TRow* row = RowOf(rec.Language);
    if (row == nullptr) return;
    const string_view rules = VerbLexicon::ClassRules(rec.Language, rec.VerbClass);
    const string g = row->ImperativeKey.empty() ? string{} : CodeForm(rec.Stem, row->ImperativeKey, rules);
    const string_view gv = row->ImperativeKey.empty() ? string_view(rec.Stem) : string_view(g);
    // Each person as JoinPersons would give it: the pattern around G, cut, ended by "/".
    string item;
    for (const string_view pattern : row->Imperative) {
        const std::size_t at = pattern.find('%');
        if (at != string_view::npos) {
            item.assign(pattern.substr(0, at));
            item += gv;
            item += pattern.substr(at + 1);
            forms += TextRules::CutView(item, Capacity::Form);
        }
        forms += '/';
    }
}

void Infinitive(TVerbRecord rec, string& forms) {
    const string_view classRules = VerbLexicon::ClassRules(rec.Language, rec.VerbClass);
    string form = RuleCodes::Has("0a", classRules) ? CodeForm(rec.Stem, "0a", classRules)
                                                   : CodeForm(rec.Stem, "0a", rec.VerbRules);
    RuleCodes::TCode second;
    if (second.Read("0b", rec.VerbRules)) form += ";" + second.New;
    forms = ModuleSkeleton::Item(form);
}

void Register(uint8_t language, TLanguageModule& m) {
    const TRow* row = RowOf(language);
    if (row == nullptr) return;
    FamilyEngine::Register(m, *row, &PrepareVerb,
                           {{Role::Imperative, &Imperative}, {Role::Infinitive, &Infinitive}});
    constexpr std::pair<Role, GeneratorFn> kRoles[] = {
        {Role::Present, Present},
        {Role::Past, Past},
        {Role::Preterite, Preterite},
        {Role::FutureConditional, FutureConditional},
        {Role::Future, Future},
        {Role::Gerund, Gerund},
        {Role::PastParticiple, PastParticiple},
    };
    for (const TForm& f : row->Forms)
        for (const auto& [role, fn] : kRoles)
            if (f.Generator == role) m[role] = fn;
}

} // namespace Family_crl
