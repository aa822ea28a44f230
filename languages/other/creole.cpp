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

// The code form of the first code of `keys` ("2a/1a") the rules hold, else the verb.
string FirstCodeForm(string_view verb, string_view keys, string_view rules) {
    while (!keys.empty()) {
        const std::size_t cut = keys.find('/');
        const string_view key = keys.substr(0, cut);
        if (RuleCodes::Has(key, rules)) return CodeForm(verb, key, rules);
        keys = cut == string_view::npos ? string_view{} : keys.substr(cut + 1);
    }
    return string(verb);
}

string FormOf(const TForm& f, const string& verb, string_view rules) {
    string form;
    if (!f.Whole.empty() && RuleCodes::Has(f.Whole, rules)) {
        form = CodeForm(verb, f.Whole, rules);
    } else {
        if (f.Drop.empty() || RuleCodes::Number(f.Drop, rules) <= 0) form = f.Prefix;
        form += FirstCodeForm(verb, f.Keys, rules);
        form += f.Suffix;
    }
    form += f.Tail;
    return form;
}

// Six items of one form, the member's empty persons left empty.
string SixItems(const TRow& row, string_view form) {
    ModuleSkeleton::TPersons s = ModuleSkeleton::FillPersons(form);
    for (char p : row.EmptyPersons)
        if (p >= '1' && p <= '6') s[static_cast<std::size_t>(p - '0')].clear();
    return ModuleSkeleton::JoinPersons(s);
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

const TRow* RowOf(int language) { return FamilyEngine::RowOf(Rows, language); }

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
        switch (f.Count) {
        case Items::One: forms = ModuleSkeleton::Item(FormOf(f, rec.Stem, rules)); break;
        case Items::SixEmpty: forms = "//////"; break;
        case Items::Six: forms = SixItems(*row, FormOf(f, rec.Stem, rules)); break;
        }
        return;
    }
}

void Imperative(TVerbRecord rec, string& forms) {
    forms.clear();
    const TRow* row = RowOf(rec.Language);
    if (row == nullptr) return;
    const string_view rules = VerbLexicon::ClassRules(rec.Language, rec.VerbClass);
    const string g = row->ImperativeKey.empty() ? rec.Stem
                                                : CodeForm(rec.Stem, row->ImperativeKey, rules);
    ModuleSkeleton::TPersons s;
    for (std::size_t p = 1; p <= 6; ++p) {
        const string_view pattern = row->Imperative[p - 1];
        const std::size_t at = pattern.find('%');
        if (at == string_view::npos) continue;
        s[p] = string(pattern.substr(0, at)) + g + string(pattern.substr(at + 1));
    }
    forms = ModuleSkeleton::JoinPersons(s);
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
