// Proto-Indo-European: preparation, the root and the tense engine.
#include "languages/other/pie.h"

#include <algorithm>
#include <array>

#include "languages/germanic/rule_views.h"
#include "core/in_place.h"

using std::string;
using std::string_view;

namespace Taiv_pie {
namespace {

// A doubled vowel is the long vowel, written as its capital.
constexpr string_view kLongVowels = "v{aa>A}/v{ee>E}/v{ii>I}/v{oo>O}/v{uu>U}/v{àà>À}/v{èè>È}/v{ìì>Ì}/v{òò>Ò}/v{ùù>Ù}/";

struct TSubTense {
    int32_t N;
    int Block;
    uint8_t AblautFrom, AblautTo; // persons whose root takes the class's "1a"; 0 for none
};
constexpr TSubTense kSubTenses[] = {
    {1, 4, 1, 3},   {2, 5, 1, 3},   {3, 6, 0, 0},   {4, 7, 6, 6},   {11, 8, 1, 6},
    {12, 9, 1, 6},  {13, 10, 1, 6}, {14, 11, 1, 6}, {21, 12, 0, 0}, {22, 13, 1, 3},
};

string Hyphens(string text) {
    std::replace(text.begin(), text.end(), '-', ':');
    return text;
}

} // namespace

void PrepareVerb(uint8_t language, const string& verb, TVerbRecord& rec) {
    rec.Stem = RuleCodes::Cut(verb, Capacity::Stem);
    int32_t verbClass = Conj_pie::LookupVerb(language, rec.Stem, rec.VerbRules);
    if (verbClass < 0 || verbClass > 255) verbClass = 0;
    rec.VerbClass = static_cast<uint8_t>(verbClass);
    rec.Reflexive = 0;
    if (verbClass == 0) return;
    rec.Stem = RuleCodes::Cut(TextRules::ApplySubstitutionRules(rec.Stem, kLongVowels), Capacity::Stem);
    RuleCodes::Apply(rec.Stem, "0x", rec.VerbRules, Capacity::Stem);
}

void Infinitive(TVerbRecord rec, string& forms) {
    forms.clear();
    if (rec.VerbClass == 0) return;
    string form = rec.Stem;
    if (!RuleCodes::Apply(form, "0a", Conj_pie::ClassRule(rec.VerbClass)))
        RuleCodes::Apply(form, "0a", rec.VerbRules);
    if (const auto second = RuleCodes::Replacement("0b", rec.VerbRules)) form += ";" + second->New;
    forms = ModuleSkeleton::Item(Hyphens(form));
}

void TenseEngine(TVerbRecord rec, int32_t n, string& forms) {
    forms.clear();
    if (rec.VerbClass == 0) return;
    const auto row = std::find_if(std::begin(kSubTenses), std::end(kSubTenses),
                                  [n](const TSubTense& t) { return t.N == n; });
    // A sub-tense outside the table has no ending block: the bare root and its hyphen.
    if (row == std::end(kSubTenses)) {
        const string bare = Hyphens(rec.Stem + "-");
        for (int p = 1; p <= 6; ++p) {
            const std::size_t start = forms.size();
            forms += bare;
            InPlace::EndPerson(forms, start);
        }
        return;
    }
    // The root, and the root with the class's ablaut, are each written once with their
    // hyphens; each person is then the root, the hyphen and its ending, straight into the list.
    // Guarded by the engine lock; they keep their room from request to request.
    static string plain, changed;
    plain.assign(rec.Stem);
    std::replace(plain.begin(), plain.end(), '-', ':');
    bool hasAblaut = false;
    if (row->AblautFrom != 0)
        if (RuleCodes::TCodeView ablaut; ablaut.Read("1a", Conj_pie::ClassRule(rec.VerbClass))) {
            changed.assign(rec.Stem);
            RuleViews::ReplaceLastIn(changed, ablaut.Old, ablaut.New);
            std::replace(changed.begin(), changed.end(), '-', ':');
            hasAblaut = true;
        }
    const auto rootOf = [&](int p) -> const string& {
        return hasAblaut && p >= row->AblautFrom && p <= row->AblautTo ? changed : plain;
    };
    std::array<string_view, 7> endings;
    std::size_t total = 0;
    bool fits = true;
    for (int p = 1; p <= 6; ++p) {
        endings[p] = Conj_pie::Ending((row->Block - 1) * 6 + p);
        const std::size_t size = rootOf(p).size() + 1 + endings[p].size();
        fits = fits && size <= Capacity::Form;
        total += size + 1;
    }
    if (fits) {
        // One sized write when no person is cut, as nearly always.
        forms.resize(total);
        char* w = forms.data();
        for (int p = 1; p <= 6; ++p) {
            const string& root = rootOf(p);
            w = InPlace::CopyPart(root, w);
            *w++ = ':';
            w = std::replace_copy(endings[p].begin(), endings[p].end(), w, '-', ':');
            *w++ = '/';
        }
        return;
    }
    for (int p = 1; p <= 6; ++p) {
        const std::size_t start = forms.size();
        forms += rootOf(p);
        forms += ':';
        const std::size_t ending = forms.size();
        forms += endings[p];
        std::replace(forms.begin() + static_cast<std::ptrdiff_t>(ending), forms.end(), '-', ':');
        InPlace::EndPerson(forms, start);
    }
}

void Register(TLanguageModule& m) {
    Conj_pie::Module::Register(m, &PrepareVerb, {
        {Role::Infinitive, &Infinitive},
    });
    m.TenseEngine = &TenseEngine;
}

} // namespace Taiv_pie
