// Early North Germanic: verb preparation and the tense generators.
#include "languages/germanic/osc.h"

#include "core/kept_values.h"
#include "languages/germanic/runic_rows.h"
#include "languages/romance/ending_table.h"

using std::string;
using std::string_view;
using ModuleSkeleton::TPersons;

namespace {

constexpr int kPersons = 8;

// Conjugation types, from the infinitive.
enum : uint8_t { kJan = 1, kOn = 2, kAn = 3, kLongAn = 4 };

string_view ClassRules(const TVerbRecord& rec) { return Conj_Osc::ClassRule(rec.VerbClass); }
// The index of the class rules, for a generator that reads several codes.
const RuleViews::TCodeIndex& ClassCodes(const TVerbRecord& rec) { return KeptValues::IndexOf(ClassRules(rec)); }

void AddBlock(TPersons& s, int block) {
    const EndingTable::TTable endings(Conj_Osc::Module::Language);
    for (int p = 1; p <= kPersons; ++p) s[p] += endings(kPersons * (block - 1) + p);
}

void Row(const TPersons& s, const TVerbRecord& rec, string& forms) {
    RunicRows::Persons(s, kPersons, rec.Compound != 0, forms);
}

// The vowel of the infinitive ending ("an", "ôn", "ân"), which the present participle keeps.
string_view InfinitiveVowel(uint8_t type) {
    return type == kOn ? "ô" : type == kLongAn ? "â" : "a";
}

} // namespace

namespace Taiv_Osc {

void PrepareVerb(uint8_t language, const string& verb, TVerbRecord& rec) {
    rec.Stem = RuleCodes::Cut(verb, Capacity::Stem);
    rec.Reflexive = 0;
    const int32_t verbClass = Conj_Osc::LookupVerb(language, rec.Stem, rec.VerbRules);
    rec.VerbClass = verbClass > 0 && verbClass <= C_osc::ClassCount ? static_cast<uint8_t>(verbClass) : 0;
    if (rec.VerbClass == 0) {
        rec.ConjugationType = 0;
        return;
    }
    const string_view infinitive = rec.Stem;
    rec.ConjugationType = infinitive.ends_with("jan") ? kJan
                          : infinitive.ends_with("ân") ? kLongAn
                          : infinitive.ends_with("ôn") ? kOn
                                                       : kAn;
    RuleCodes::Apply(rec.Stem, "0x", rec.VerbRules, Capacity::Stem);
    rec.Stem = ModuleHelpers::DropLast(rec.Stem, 2);
}

void Infinitive(TVerbRecord rec, string& forms) {
    forms.clear();
    if (rec.VerbClass == 0) return;
    string& text = rec.Stem;
    text += InfinitiveVowel(rec.ConjugationType);
    text += 'n';
    RunicRows::Infinitive(text, rec.VerbRules, rec.Compound != 0, forms);
}

void PresentParticiple(TVerbRecord rec, string& forms) {
    forms.clear();
    if (rec.VerbClass == 0) return;
    string& text = rec.Stem;
    text += InfinitiveVowel(rec.ConjugationType);
    text += "nða";
    RunicRows::Single(text, rec.Compound != 0, forms);
}

void Present(TVerbRecord rec, string& forms) {
    forms.clear();
    if (rec.VerbClass == 0) return;
    const RuleViews::TCodeIndex& rules = ClassCodes(rec);
    Row(RunicRows::PresentSlots(rec, rules, kPersons, &AddBlock,
                                [&](TPersons& s) {
                                    OldGermanic::ApplyToSame(s, "1b", rules, 1, kPersons);
                                    RunicRows::ApplyTo(s, 1, 1, "1c", rules);
                                }),
        rec, forms);
}

void Past(TVerbRecord rec, string& forms) {
    forms.clear();
    if (rec.VerbClass == 0) return;
    Row(RunicRows::PastSlots(rec, ClassCodes(rec), kPersons, &AddBlock), rec, forms);
}

void Imperative(TVerbRecord rec, string& forms) {
    forms.clear();
    if (rec.VerbClass == 0) return;
    const RuleViews::TCodeIndex& rules = ClassCodes(rec);
    TPersons s;
    RuleViews::FillIn(s, rec.Stem, kPersons);
    RunicRows::ApplyTo(s, 2, 2, "6b", rules);
    if (const int block = rules.Number("6p"); block >= 2) AddBlock(s, block);
    s[1].clear();
    Row(s, rec, forms);
}

void PastParticiple(TVerbRecord rec, string& forms) {
    forms.clear();
    if (rec.VerbClass == 0) return;
    RunicRows::PastParticiple(rec.Stem, ClassCodes(rec), rec.VerbRules, rec.ConjugationType == kOn ? "ôns" : "inaR",
                              rec.Compound != 0, forms);
}

void Register(TLanguageModule& m) {
    Conj_Osc::Module::Register(m, &PrepareVerb, {
        {Role::Infinitive, &RunicRows::KeptRows<&Infinitive, 1>},
        {Role::Present, &RunicRows::KeptRows<&Present, kPersons>},
        {Role::Past, &RunicRows::KeptRows<&Past, kPersons>},
        {Role::PastParticiple, &RunicRows::KeptRows<&PastParticiple, 1>},
        {Role::PresentParticiple, &RunicRows::KeptRows<&PresentParticiple, 1>},
        {Role::Imperative, &RunicRows::KeptRows<&Imperative, kPersons>},
    });
}

} // namespace Taiv_Osc
