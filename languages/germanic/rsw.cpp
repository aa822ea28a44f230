// Runic Swedish: verb preparation and the tense generators.
#include "languages/germanic/rsw.h"

#include "core/kept_values.h"
#include "languages/germanic/runic_rows.h"
#include "languages/romance/ending_table.h"

using std::string;
using std::string_view;
using ModuleSkeleton::TPersons;

namespace {

constexpr int kPersons = 6;

string_view ClassRules(const TVerbRecord& rec) { return Conj_Rsw::ClassRule(rec.VerbClass); }
// The index of the class rules, for a generator that reads several codes.
const RuleViews::TCodeIndex& ClassCodes(const TVerbRecord& rec) { return KeptValues::IndexOf(ClassRules(rec)); }

// Each person joined to its entry of ending block `block` (no block: no ending).
void AddBlock(TPersons& s, int block) {
    const EndingTable::TTable endings(Conj_Rsw::Module::Language);
    for (int p = 1; p <= kPersons; ++p)
        Conj_Rsw::AppendEnding(s[p], endings(kPersons * (block - 1) + p));
}

void Row(const TPersons& s, const TVerbRecord& rec, string& forms) {
    RunicRows::Persons(s, kPersons, rec.Compound != 0, forms);
}

} // namespace

namespace Conj_Rsw {

void AppendEnding(string& stem, string_view ending) {
    if (ending.empty()) return;
    const bool stemInR = stem.ends_with('r');
    switch (ending.front()) {
    case '(':
        if (stemInR && ending.starts_with("(R)")) ending.remove_prefix(3);
        break;
    case 'R':
        if (stemInR) ending.remove_prefix(1);
        break;
    case 'T':
        if (stem.ends_with('t')) {
            ending.remove_prefix(1);
        } else {
            // The last "T" of the ending is written t.
            const std::size_t t = ending.rfind('T');
            stem += ending.substr(0, t);
            stem += 't';
            ending.remove_prefix(t + 1);
        }
        break;
    case 't':
        // The dental of the stem meets the ending: bit + t gives bi+st, stoþ + t sto+t.
        if (stem.ends_with("st")) {
            stem.back() = '+';
        } else if (stem.ends_with('t')) {
            stem.pop_back();
            stem += "+s";
        } else if (stem.ends_with("þ")) {
            stem.back() = '+';
        } else if (stem.ends_with("ð")) {
            stem.pop_back();
            stem += "+t";
        }
        break;
    default:
        break;
    }
    stem += ending;
}

string JoinStemEnding(string stem, string ending) {
    AppendEnding(stem, ending);
    return stem;
}

} // namespace Conj_Rsw

namespace Taiv_Rsw {

void PrepareVerb(uint8_t language, const string& verb, TVerbRecord& rec) {
    rec.Stem = RuleCodes::Cut(verb, Capacity::Stem);
    rec.Reflexive = 0;
    const int32_t verbClass = Conj_Rsw::LookupVerb(language, rec.Stem, rec.VerbRules);
    rec.VerbClass = verbClass > 0 && verbClass <= C_rsw::ClassCount ? static_cast<uint8_t>(verbClass) : 0;
    if (rec.VerbClass == 0) {
        rec.ConjugationType = 0;
        return;
    }
    const RuleViews::TCodeIndex& rules = ClassCodes(rec);
    OldGermanic::Apply(rec.Stem, "0x", rules, Capacity::Stem);
    RuleCodes::Apply(rec.Stem, "0x", rec.VerbRules, Capacity::Stem);
    OldGermanic::Apply(rec.Stem, "0z", rules, Capacity::Stem);
}

void Infinitive(TVerbRecord rec, string& forms) {
    forms.clear();
    if (rec.VerbClass == 0) return;
    string& text = rec.Stem;
    if (RuleViews::TCodeView z; ClassCodes(rec).Read("0z", z)) RuleViews::ReplaceLastIn(text, z.New, z.Old);
    RunicRows::Infinitive(text, rec.VerbRules, rec.Compound != 0, forms);
}

void Present(TVerbRecord rec, string& forms) {
    forms.clear();
    if (rec.VerbClass == 0) return;
    const RuleViews::TCodeIndex& rules = ClassCodes(rec);
    Row(RunicRows::PresentSlots(rec, rules, kPersons, &AddBlock,
                                [&](TPersons& s) { OldGermanic::ApplyToSame(s, "1c", rules, 1, 3); }),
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
    TPersons s;
    RuleViews::FillIn(s, rec.Stem, kPersons);
    s[1].clear();
    Row(s, rec, forms);
}

void PastParticiple(TVerbRecord rec, string& forms) {
    forms.clear();
    if (rec.VerbClass == 0) return;
    RunicRows::PastParticiple(rec.Stem, ClassCodes(rec), rec.VerbRules, "", rec.Compound != 0, forms);
}

void Register(TLanguageModule& m) {
    Conj_Rsw::Module::Register(m, &PrepareVerb, {
        {Role::Infinitive, &RunicRows::KeptRows<&Infinitive, 1>},
        {Role::Present, &RunicRows::KeptRows<&Present, kPersons>},
        {Role::Past, &RunicRows::KeptRows<&Past, kPersons>},
        {Role::PastParticiple, &RunicRows::KeptRows<&PastParticiple, 1>},
        {Role::Imperative, &Imperative},
    });
}

} // namespace Taiv_Rsw
