// Romani: verb preparation, the participle stem and the generators.
#include "languages/other/rmy.h"
#include "core/in_place.h"

#include <algorithm>

#include "core/kept_values.h"
#include "languages/germanic/rule_views.h"

using std::string;
using std::string_view;

namespace Taiv_rmy {
namespace {

// A verb is a word of three letters or more of the romanized alphabet (the accent marks the
// letter before it).
constexpr std::size_t kShortest = 3;
constexpr string_view kLetters = "abcdefghijklmnopqrstuvwxyzZ\xB4";

// Form p: the base and entry (block - 1) * 6 + p; the bare base when the class has no block
// for the tense.
string_view EndingOf(int block, int p) {
    return block > 0 ? Conj_rmy::Ending((block - 1) * 6 + p) : string_view();
}

// The braces code `key` of the rules applied to the text, cut to a stem; false (and the text
// unchanged) when the rules lack it. The halves are read as views, not copied.
bool ApplyCode(string& text, string_view key, string_view rules) {
    RuleCodes::TCodeView code;
    if (!code.Read(key, rules)) return false;
    RuleViews::ReplaceLastIn(text, code.Old, code.New);
    TextRules::CutInPlace(text, Capacity::Stem);
    return true;
}

// The six forms written into `forms`, each cut to a form and ended by "/"; a form that fits
// (as all real ones do) is copied straight into place.
void WithBlock(string_view base, int block, string& forms) {
    std::array<string_view, 6> endings;
    std::size_t total = 0;
    for (int p = 1; p <= 6; ++p) {
        endings[p - 1] = EndingOf(block, p);
        total += std::min(base.size() + endings[p - 1].size(), Capacity::Form) + 1;
    }
    forms.resize(total);
    char* out = forms.data();
    string item;
    for (const string_view ending : endings) {
        if (base.size() + ending.size() <= Capacity::Form) {
            out = InPlace::CopyPart(base, out);
            out = InPlace::CopyPart(ending, out);
        } else {
            item.assign(base);
            item += ending;
            const string_view cut = TextRules::CutView(item, Capacity::Form);
            out = std::copy(cut.begin(), cut.end(), out);
        }
        *out++ = '/';
    }
}

} // namespace

void PrepareVerb(uint8_t language, const string& verb, TVerbRecord& rec) {
    rec.Stem = RuleCodes::Cut(verb, Capacity::Stem);
    rec.VerbClass = 0;
    rec.Reflexive = 0;
    if (rec.Stem.size() < kShortest || !ModuleHelpers::SpelledWith(rec.Stem, kLetters)) return;
    int32_t verbClass = Conj_rmy::LookupVerb(language, rec.Stem, rec.VerbRules);
    if (verbClass < 0 || verbClass > 255) verbClass = 0;
    if (verbClass == 0) return;
    ApplyCode(rec.Stem, "0x", rec.VerbRules);
    ApplyCode(rec.Stem, "0a", Conj_rmy::ClassRule(verbClass));
    if (!rec.Stem.empty()) rec.VerbClass = static_cast<uint8_t>(verbClass);
}

string ParticipleStem(const TVerbRecord& rec) {
    string stem = rec.Stem;
    if (!ApplyCode(stem, "4a", rec.VerbRules))
        ApplyCode(stem, "4a", Conj_rmy::ClassRule(rec.VerbClass));
    return stem;
}

namespace {

// The participle stem without its marks: the pasts and the passive present build on it, kept
// for the verb in hand.
void UnmarkedParticipleStem(TVerbRecord rec, string& stem) {
    stem = ParticipleStem(rec);
    TextRules::StripFormMarksInPlace(stem);
}
const string& KeptParticipleStem(const TVerbRecord& rec) {
    return KeptValues::Forms<&UnmarkedParticipleStem>(rec);
}

} // namespace

// The active present on the stem, the passive on the participle stem without its marks.
void Present(TVerbRecord rec, string& forms) {
    const string_view rules = Conj_rmy::ClassRule(rec.VerbClass);
    if (rec.SecondSeries)
        WithBlock(KeptParticipleStem(rec), RuleCodes::Number("1q", rules), forms);
    else
        WithBlock(rec.Stem, RuleCodes::Number("1p", rules), forms);
}

void Past(TVerbRecord rec, string& forms) {
    const string_view rules = Conj_rmy::ClassRule(rec.VerbClass);
    WithBlock(KeptParticipleStem(rec), RuleCodes::Number(rec.SecondSeries ? "3q" : "3p", rules), forms);
}

// A second participle, given whole, follows the verb's "4b".
void PastParticiple(TVerbRecord rec, string& forms) {
    string form = ParticipleStem(rec) + "o";
    if (const auto second = RuleCodes::Replacement("4b", rec.VerbRules)) form += ";" + second->New;
    forms = ModuleSkeleton::Item(form);
}

// The citation form: the third person singular of the active present.
void Infinitive(TVerbRecord rec, string& forms) {
    string form = rec.Stem;
    form += EndingOf(RuleCodes::Number("1p", Conj_rmy::ClassRule(rec.VerbClass)), 3);
    forms = ModuleSkeleton::Item(form);
}

void Register(TLanguageModule& m) {
    Conj_rmy::Module::Register(m, &PrepareVerb, {
        {Role::Present, &Present},
        {Role::Past, &Past},
        {Role::PastParticiple, &PastParticiple},
        {Role::Infinitive, &Infinitive},
    });
}

} // namespace Taiv_rmy
