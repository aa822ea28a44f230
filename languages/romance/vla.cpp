// Vulgar Latin: verb preparation and the generators. Every tense is the stem and one block of
// six endings that the class names; the inchoative class extends four persons of the present.
#include "languages/romance/vla.h"
#include "languages/romance/ending_table.h"

#include <algorithm>
#include <array>

#include "core/kept_values.h"

using std::string;
using std::string_view;
using ModuleSkeleton::TPersons;

namespace Conj_vla {

uint8_t TypeByEnding(string_view verb) {
    auto ends = [&](string_view e) {
        return verb.size() >= e.size() && verb.substr(verb.size() - e.size()) == e;
    };
    if (ends("ire")) return 4;
    if (ends("ere")) return 2;
    if (ends("are")) return 1;
    return 0;
}

} // namespace Conj_vla

namespace {

// One series of a tense, into forms: the per-person list `listKey` when the class has it, else
// the stem (with the present's stem code `stemKey` on 1sg, 2sg, 3sg, 3pl) and the block
// `blockKey`.
void Series(const TVerbRecord& rec, string_view listKey, string_view stemKey, string_view blockKey,
            string& forms) {
    // The class's codes found once per call through its index: most keys asked for are absent.
    const TextRules::TCodeIndex& codes = KeptValues::IndexOf(Conj_vla::ClassRule(rec.VerbClass));
    RuleCodes::TCodeView code;
    if (codes.Read(listKey, code)) {
        TPersons s;
        for (int p = 1; p <= 6; ++p) {
            const string_view item = TextRules::FieldView(code.New, p);
            string& slot = s[p];
            const int count = TextRules::CountAlternatives(item);
            for (int k = 1; k <= count; ++k) {
                if (k > 1) slot += ';';
                slot += RuleCodes::ReplaceLast(rec.Stem, code.Old, TextRules::NthAlternative(item, k));
            }
        }
        ModuleSkeleton::JoinPersons(s, forms);
        return;
    }
    // The stem and its ending per person, each cut as JoinPersons cuts it.
    string changedStem;
    string_view changed = rec.Stem;
    if (!stemKey.empty() && codes.Read(stemKey, code)) {
        changedStem = RuleCodes::ReplaceLast(rec.Stem, code.Old, code.New);
        changed = changedStem;
    }
    const int n = codes.Number(blockKey);
    const EndingTable::TTable endings(Conj_vla::Facts.Language);
    std::array<string_view, 7> stem, ending;
    std::size_t size = 6;
    bool fits = true; // no person to cut: the list is written in one sized write
    for (int p = 1; p <= 6; ++p) {
        stem[p] = p == 4 || p == 5 ? string_view(rec.Stem) : changed;
        if (n > 0) ending[p] = endings((n - 1) * 6 + p);
        size += stem[p].size() + ending[p].size();
        fits = fits && stem[p].size() + ending[p].size() <= Capacity::Form;
    }
    if (fits) {
        forms.assign(size, '/');
        char* w = forms.data();
        for (int p = 1; p <= 6; ++p) {
            w = std::copy(stem[p].begin(), stem[p].end(), w);
            w = std::copy(ending[p].begin(), ending[p].end(), w) + 1;
        }
        return;
    }
    forms.clear();
    for (int p = 1; p <= 6; ++p) {
        const std::size_t start = forms.size();
        forms += stem[p];
        forms += ending[p];
        forms.resize(start + TextRules::CutView(string_view(forms).substr(start), Capacity::Form).size());
        forms += '/';
    }
}

// The nominal form of the type: stem and ending; the bare stem for type 0.
string Nominal(const TVerbRecord& rec, string_view first, string_view second, string_view fourth) {
    switch (rec.ConjugationType) {
    case 1: return rec.Stem + string(first);
    case 2:
    case 3: return rec.Stem + string(second);
    case 4:
    case 5: return rec.Stem + string(fourth);
    default: return rec.Stem;
    }
}

bool IsPlainWord(string_view word) {
    for (char ch : word)
        if (!((ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z'))) return false;
    return true;
}

} // namespace

namespace Taiv_vla {

void PrepareVerb(uint8_t language, const string& verb, TVerbRecord& rec) {
    rec.Stem = RuleCodes::Cut(verb, Capacity::Stem);
    rec.Reflexive = 0;
    rec.LanguageFlag = 0;
    int32_t verbClass = Conj_vla::LookupVerb(language, rec.Stem, rec.VerbRules);
    if (verbClass < 0 || verbClass > 255) verbClass = 0;
    rec.ConjugationType = Conj_vla::TypeByEnding(rec.Stem);
    // An unlisted verb of plain letters takes the class of its conjugation; a bare ending is
    // no verb.
    if (verbClass == 0 && rec.Stem.size() > 3 && IsPlainWord(rec.Stem)) verbClass = rec.ConjugationType;
    rec.VerbClass = static_cast<uint8_t>(verbClass);
    rec.Stem.resize(rec.Stem.size() > 3 ? rec.Stem.size() - 3 : 0);
}

void Present(TVerbRecord rec, string& forms) {
    if (rec.SecondSeries == 1) Series(rec, "1t", "1c", "1q", forms);
    else Series(rec, "1s", "1b", "1p", forms);
}

void Past(TVerbRecord rec, string& forms) {
    if (rec.SecondSeries == 1) Series(rec, "3t", {}, "3q", forms);
    else Series(rec, "3s", {}, "3p", forms);
}

void Preterite(TVerbRecord rec, string& forms) { Series(rec, "2s", {}, "2p", forms); }

void Pluperfect(TVerbRecord rec, string& forms) {
    if (rec.SecondSeries == 1) Series(rec, "6t", {}, "6q", forms);
    else Series(rec, "6s", {}, "6p", forms);
}

void FuturePerfect(TVerbRecord rec, string& forms) { Series(rec, "5s", {}, "5p", forms); }

void Imperative(TVerbRecord rec, string& forms) {
    rec.SecondSeries = 0;
    string present;
    Present(rec, present);
    TPersons s;
    s[2] = RuleCodes::ReplaceLast(TextRules::NthField(present, 2), "s", "");
    s[5] = RuleCodes::ReplaceLast(TextRules::NthField(present, 5), "s", "(s)");
    ModuleSkeleton::JoinPersons(s, forms);
}

void Infinitive(TVerbRecord rec, string& forms) {
    forms = ModuleSkeleton::Item(Nominal(rec, "are", "ere", "ire"));
}

void Gerund(TVerbRecord rec, string& forms) {
    forms = ModuleSkeleton::Item(Nominal(rec, "ando", "endo", "indo"));
}

void PastParticiple(TVerbRecord rec, string& forms) {
    forms = ModuleSkeleton::Item(Nominal(rec, "atus", "utus", "itus"));
}

void Register(TLanguageModule& m) {
    Conj_vla::Module::Register(m, &PrepareVerb, {
        {Role::Present, &Present},
        {Role::Past, &Past},
        {Role::Preterite, &Preterite},
        {Role::FuturePerfect, &FuturePerfect},
        {Role::Pluperfect, &Pluperfect},
        {Role::Imperative, &Imperative},
        {Role::Infinitive, &Infinitive},
        {Role::Gerund, &Gerund},
        {Role::PastParticiple, &PastParticiple},
    });
}

} // namespace Taiv_vla
