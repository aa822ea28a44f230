// The person-marker engine: preparation with the members' fallback classes, the marker and
// particle forms of the indicative tenses, the imperative and the infinitive.
#include "languages/other/markers.h"

#include <utility>

#include "core/engine_state.h"
#include "core/lexicon.h"
#include "core/module_helpers.h"
#include "core/module_skeleton.h"
#include "core/text_rules.h"

using std::string;
using std::string_view;

namespace Family_mrk {
namespace {

const TRow* RowOf(int language) { return FamilyEngine::RowOf(Rows, language); }

// An unlisted verb is classed only when it looks like a word of the language: three letters
// or more, each one the language writes.
uint8_t FallbackClass(const TRow& row, string_view stem) {
    if (stem.size() < 3 || !ModuleHelpers::SpelledWith(stem, row.Letters)) return 0;
    for (const TFallback& f : row.Fallback)
        if (f.Letters.find(stem.back()) != string_view::npos) return f.Class;
    return 0;
}

// The stem, or the class code `key` applied to it.
string CodeStem(const TVerbRecord& rec, string_view key, string_view rules) {
    RuleCodes::TCode code;
    if (!key.empty() && code.Read(key, rules)) return RuleCodes::Cut(code.Apply(rec.Stem), Capacity::Stem);
    return rec.Stem;
}

} // namespace

string_view ClassRule(int language, int16_t verbClass) {
    const TRow* row = RowOf(language);
    if (row == nullptr || verbClass < 1 || static_cast<std::size_t>(verbClass) >= row->Classes.size())
        return {};
    return row->Classes[static_cast<std::size_t>(verbClass)];
}

void PrepareVerb(uint8_t language, const string& verb, TVerbRecord& rec) {
    rec.Language = language;
    rec.VerbClass = 0;
    rec.Reflexive = 0;
    const TRow* row = RowOf(language);
    string_view word = verb;
    if (row != nullptr && !row->Leading.empty() && word.substr(0, row->Leading.size()) == row->Leading)
        word.remove_prefix(row->Leading.size());
    rec.Stem = RuleCodes::Cut(word, Capacity::Stem);
    if (row == nullptr || rec.Stem.empty()) return;
    int32_t verbClass = VerbLexicon::LookupVerb(language, rec.Stem, {}, rec.VerbRules);
    TextRules::CutInPlace(rec.VerbRules, Capacity::Rules);
    if (verbClass < 0 || verbClass > 255) verbClass = 0;
    if (verbClass == 0) verbClass = FallbackClass(*row, rec.Stem);
    RuleCodes::TCode fix;
    if (fix.Read("0x", rec.VerbRules)) rec.Stem = RuleCodes::Cut(fix.Apply(rec.Stem), Capacity::Stem);
    if (rec.Stem.empty()) verbClass = 0;
    rec.VerbClass = static_cast<uint8_t>(verbClass);
}

void Generate(Role generator, const TVerbRecord& rec, string& forms) {
    forms.clear();
    const TRow* row = RowOf(rec.Language);
    if (row == nullptr || rec.VerbClass == 0) return;
    const TForm* form = nullptr;
    for (const TForm& f : row->Forms)
        if (f.Generator == generator && f.When.Holds(rec)) {
            form = &f;
            break;
        }
    if (form == nullptr) return;
    const string v = CodeStem(rec, row->StemKey, VerbLexicon::ClassRules(rec.Language, rec.VerbClass));
    ModuleSkeleton::TPersons s;
    for (uint8_t p = 1; p <= 6; ++p) {
        const string m = form->Set < 0 ? string()
                                       : string(VerbLexicon::Pronoun(rec.Language, form->Set, p));
        s[p] = m + string(form->Particle);
        if (!form->Second.empty()) s[p] += m + string(form->Second);
        s[p] += v;
    }
    forms = ModuleSkeleton::JoinPersons(s);
}

// The singular "S!;uS", the plural "Sni;mS"; S from the class's "5a", tried on the stem and
// then on the infinitive (the Swahili codes name "kuleta", "kuja").
void Imperative(TVerbRecord rec, string& forms) {
    forms.clear();
    const TRow* row = RowOf(rec.Language);
    if (row == nullptr || rec.VerbClass == 0) return;
    const string_view rules = VerbLexicon::ClassRules(rec.Language, rec.VerbClass);
    string stem = rec.Stem;
    RuleCodes::TCode code;
    if (code.Read("5a", rules)) {
        const string infinitive = string(row->InfinitivePrefix) + rec.Stem;
        if (rec.Stem.find(code.Old) != string::npos) stem = code.Apply(rec.Stem);
        else if (infinitive.find(code.Old) != string::npos) stem = code.Apply(infinitive);
        stem = RuleCodes::Cut(stem, Capacity::Stem);
    }
    string plural = stem;
    RuleCodes::Apply(plural, "5b", rules);
    ModuleSkeleton::TPersons s;
    s[2] = stem + "!;u" + stem;
    s[5] = plural + "ni;m" + stem;
    forms = ModuleSkeleton::JoinPersons(s);
}

void Infinitive(TVerbRecord rec, string& forms) {
    forms.clear();
    const TRow* row = RowOf(rec.Language);
    if (row == nullptr || rec.VerbClass == 0) return;
    // The prefix goes on before the codes, so that a listed "kuja" or "kwenda" can spell its
    // infinitive; a second infinitive gets no prefix.
    string t = string(row->InfinitivePrefix) + rec.Stem;
    if (!RuleCodes::Apply(t, "0a", VerbLexicon::ClassRules(rec.Language, rec.VerbClass)))
        RuleCodes::Apply(t, "0a", rec.VerbRules);
    if (const auto second = RuleCodes::Replacement("0b", rec.VerbRules)) t += ";" + second->New;
    forms = ModuleSkeleton::Item(t);
}

void Register(uint8_t language, TLanguageModule& m) {
    const TRow* row = RowOf(language);
    if (row == nullptr) return;
    FamilyEngine::Register(m, *row, &PrepareVerb,
                           {{Role::Present, Present},
                            {Role::Past, Past},
                            {Role::Future, Future},
                            {Role::Imperative, &Imperative},
                            {Role::Infinitive, &Infinitive}});
}

} // namespace Family_mrk
