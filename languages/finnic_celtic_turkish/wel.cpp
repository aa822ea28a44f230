// Welsh: verb preparation and the tense generators (seven persons, the seventh impersonal).
#include "languages/finnic_celtic_turkish/wel.h"

#include <algorithm>
#include <cstring>

#include "languages/finnic_celtic_turkish/celtic_slots.h"
#include "core/kept_values.h"

using RuleCodes::ReplaceLast;
using std::string;
using std::string_view;

namespace {

using CelticSlots::kPersons;
using CelticSlots::List;
constexpr int kBe = 70; // bod: its imperfect indicative adds the "oedd" forms
// Lower-case letters of Welsh verb-nouns; "^" follows w or y for the circumflex.
constexpr string_view kWelshLetters = "abcdefghijklmnopqrstuvwxyzâêîôûáéíóúàèìòùäëïöüÿ^'-";
constexpr auto kWelshLetterBytes = CelticSlots::ByteSet(kWelshLetters);

using TCode = RuleCodes::TCode;

bool EndsInVowel(string_view s) {
    return !s.empty() && string_view("aeiou").find(s.back()) != string_view::npos;
}

void Set(string& slot, string_view text) { CelticSlots::TSlots::Set(slot, text); }

// Stem and ending; a stem in "i" or "w" takes an ending that starts with the same letter
// without doubling it (cofi, cofit; cadwn, galwch).
void JoinedEnding(string& stem, string_view ending) {
    // The stem's last letter first: most stems end in neither.
    if (!stem.empty() && (stem.back() == 'i' || stem.back() == 'w')) {
        std::size_t i = 0;
        while (i < ending.size() && (ending[i] == '%' || ending[i] == '~')) ++i;
        if (i < ending.size() && ending[i] == stem.back()) {
            stem.append(ending.substr(0, i));
            stem.append(ending.substr(i + 1));
            return;
        }
    }
    stem += ending;
}

// The "0a" stem code of the verb's rules, else of its class, as views of them.
bool StemCode(const TVerbRecord& rec, TextRules::TCodeView& code) {
    return code.Read("0a", rec.VerbRules) || code.Read("0a", Conj_wel::ClassRule(rec.VerbClass));
}

// The seven slots at the stem, the class rules of the record.
struct TBuild : CelticSlots::TSlots {
    explicit TBuild(const TVerbRecord& rec)
        : TSlots(rec.Stem, Conj_wel::ClassRule(rec.VerbClass), rec.Stem) {}
    bool Block(string_view key) { return TSlots::Block<&JoinedEnding>(key, Conj_wel::Module::Language); }
    // The list written over `forms` (whose buffer it reuses), its marks converted.
    void FormsInto(string& forms) {
        TSlots::JoinInto(forms);
        Conj_wel::ConvertMarkersInPlace(forms);
    }
};

// The verb-noun or verbal adjective as one item.
void OneItem(string_view text, string& forms) { forms = ModuleSkeleton::Item(text); }

} // namespace

namespace Conj_wel {

void ConvertMarkersInPlace(string& text) {
    // The text between two marks is moved down as one run; a mark joins the letter before it
    // ("e%", "o~") or goes. Each pair becomes two letters or fewer, so the text is written
    // over itself, behind where it is read.
    constexpr string_view kDiaeresis = "ë+", kCircumflex = "ô+";
    static_assert(kDiaeresis.size() == 2 && kCircumflex.size() == 2);
    char* const t = text.data();
    const std::size_t n = text.size();
    // The next of each mark, found by a byte search and searched again only once passed.
    std::size_t percent = text.find('%'), tilde = text.find('~');
    if (percent == string::npos && tilde == string::npos) return; // most forms carry no mark
    std::size_t r = 0, w = 0;
    for (;;) {
        if (percent < r) percent = text.find('%', r);
        if (tilde < r) tilde = text.find('~', r);
        const std::size_t m = std::min({percent, tilde, n});
        if (w != r) std::memmove(t + w, t + r, m - r);
        const bool letterBefore = m > r;
        w += m - r;
        if (m == n) break;
        const char mark = t[m];
        r = m + 1;
        if (!letterBefore) continue;
        if (mark == '%' && t[w - 1] == 'e') {
            // After a or o the e closes a diphthong and takes no diaeresis (chwaraewn, caewn).
            if (w >= 2 && (t[w - 2] == 'a' || t[w - 2] == 'o')) continue;
            t[w - 1] = kDiaeresis[0];
            t[w++] = kDiaeresis[1];
        } else if (mark == '~' && t[w - 1] == 'o') {
            t[w - 1] = kCircumflex[0];
            t[w++] = kCircumflex[1];
        }
    }
    text.resize(w);
}

string ConvertMarkers(string_view text) {
    string out(text);
    ConvertMarkersInPlace(out);
    return out;
}

} // namespace Conj_wel

namespace Taiv_wel {

void PrepareVerb(uint8_t language, const string& verb, TVerbRecord& rec) {
    rec.Stem = RuleCodes::Cut(verb, Capacity::Stem);
    rec.ConjugationType = 0;
    rec.VerbClass = 0;
    rec.VerbRules.clear();
    if (verb.empty() || std::any_of(verb.begin(), verb.end(),
                                    [](char c) { return !CelticSlots::In(kWelshLetterBytes, c); }))
        return;
    int32_t verbClass = Conj_wel::LookupVerb(language, verb, rec.VerbRules);
    const bool listed = VerbLexicon::VerbExists(language, verb);
    if (!listed && verb.size() < 3) return;
    if (verbClass < 0 || verbClass > 255) verbClass = 0;
    // A guessed class with no rules (as "-ian" gets) would give bare stems: such verbs
    // conjugate as the regular class 1.
    if (!listed && verbClass > 0 && Conj_wel::ClassRule(verbClass).empty()) verbClass = 0;
    rec.VerbClass = static_cast<uint8_t>(verbClass);

    if (rec.VerbClass == 0) {
        const string vowelCode = EndsInVowel(rec.Stem) ? "/0a{" + string(1, rec.Stem.back()) + ">}" : "";
        rec.VerbClass = 1;
        rec.VerbRules = RuleCodes::Cut(rec.VerbRules + vowelCode, Capacity::Rules);
    } else {
        TCode fix;
        if (fix.Read("0x", rec.VerbRules)) rec.Stem = RuleCodes::Cut(fix.Apply(rec.Stem), Capacity::Stem);
        if (!RuleCodes::Has("0a", rec.VerbRules) &&
            !RuleCodes::Has("0a", Conj_wel::ClassRule(rec.VerbClass)) && EndsInVowel(rec.Stem))
            rec.VerbRules = RuleCodes::Cut(rec.VerbRules + "/0a{" + string(1, rec.Stem.back()) + ">}",
                                           Capacity::Rules);
    }
    TextRules::TCodeView stem;
    if (StemCode(rec, stem)) {
        RuleViews::ReplaceLastIn(rec.Stem, stem.Old, stem.New);
        TextRules::CutInPlace(rec.Stem, Capacity::Stem);
    }
}

void Infinitive(TVerbRecord rec, string& forms) {
    // The stem code undone on the record's own stem.
    string& t = rec.Stem;
    TextRules::TCodeView code;
    if (StemCode(rec, code)) RuleViews::ReplaceLastIn(t, code.New, code.Old);
    if (code.Read("0b", rec.VerbRules)) {
        t += ';';
        t += code.New;
    }
    OneItem(t, forms);
}

void Present(TVerbRecord rec, string& forms) {
    TBuild b(rec);
    b.ApplyAll("1a", b.Class);
    b.Apply("1b", b.Class, {7});
    if (rec.SecondSeries == 0) {
        if (!b.ListCode("1s", b.Class, List::Stem)) {
            b.Apply("1f", b.Class, {1, 2, 4, 5, 6, 7});
            b.Block("1p");
            for (string_view key : {"1c", "1d", "1e"}) b.Apply(key, b.Class, {3});
        }
        b.ListCode("1m", rec.VerbRules, List::Replacement);
        b.ListCode("1M", rec.VerbRules, List::Alternative);
    } else {
        b.ApplyAll("1g", b.Class);
        b.Block("1q");
        b.ListCode("1n", rec.VerbRules, List::Replacement);
        b.ListCode("1N", rec.VerbRules, List::Alternative);
        b.AlternativeEdit("1C", rec.VerbRules);
    }
    b.FormsInto(forms);
}

void Past(TVerbRecord rec, string& forms) {
    TBuild b(rec);
    b.ApplyAll("2e", b.Class);
    b.ApplyAll("3a", b.Class);
    b.Apply("3b", b.Class, {2, 7});
    if (rec.SecondSeries == 0) {
        if (!b.ListCode("3s", b.Class, List::Stem)) b.Block("3p");
        b.ListCode("3m", b.Class, List::StemAlternative);
        b.ListCode("3m", rec.VerbRules, List::Replacement);
        b.ListCode("3M", rec.VerbRules, List::Alternative);
        if (rec.VerbClass == kBe)
            for (int p = 1; p <= kPersons; ++p)
                Set(b.Slot(p), b.Slot(p) + ";" + TextRules::NthField(Suf::BeImperfect, p));
    } else {
        b.ApplyAll("3f", b.Class);
        if (!b.ListCode("3t", b.Class, List::Stem)) b.Block("3q");
        b.ListCode("3n", b.Class, List::Edit);
        b.ListCode("3n", rec.VerbRules, List::Edit);
        b.AlternativeEdit("3C", rec.VerbRules);
    }
    b.FormsInto(forms);
}

void Preterite(TVerbRecord rec, string& forms) {
    TBuild b(rec);
    b.ApplyAll("2a", b.Class);
    b.Apply("2e", b.Class, {1, 2, 3, 7});
    b.Apply("2E", b.Class, {4, 5, 6});
    if (!b.ListCode("2s", b.Class, List::Stem)) b.Block("2p");
    b.ListCode("2m", b.Class, List::StemAlternative);
    b.ListCode("2n", b.Class, List::Edit);
    TCode seventh;
    if (seventh.Read("2o", b.ClassRules)) Set(b.Slot(7), seventh.Apply(rec.Stem));
    b.ListCode("2m", rec.VerbRules, List::Alternative);
    b.ListCode("2n", rec.VerbRules, List::Edit);
    b.ListCode("2M", rec.VerbRules, List::Alternative);
    b.FormsInto(forms);
}

void Pluperfect(TVerbRecord rec, string& forms) {
    TBuild b(rec);
    b.ApplyAll("2E", b.Class);
    b.ApplyAll("4a", b.Class);
    b.Apply("4b", b.Class, {7});
    if (!b.ListCode("4s", b.Class, List::Stem)) b.Block("4p");
    b.ListCode("4m", b.Class, List::StemAlternative);
    b.ListCode("4n", b.Class, List::Edit);
    b.ListCode("4m", rec.VerbRules, List::Alternative);
    b.ListCode("4n", rec.VerbRules, List::Edit);
    b.FormsInto(forms);
}

namespace {
// The indicative present of the verb in hand: its tense and the imperative, which takes its
// third person, read it. It reads no option. The reference holds until the next call.
const string& IndicativePresent(const TVerbRecord& rec) {
    return KeptValues::Forms<&Present>(rec);
}
// The routing's present: the kept one for the indicative.
void PresentOfRecord(TVerbRecord rec, string& forms) {
    if (rec.SecondSeries != 0) Present(std::move(rec), forms);
    else forms = IndicativePresent(rec);
}
} // namespace

void Imperative(TVerbRecord rec, string& forms) {
    const string third =
        TextRules::NthAlternative(TextRules::FieldView(IndicativePresent(rec), 3), 1);

    TBuild b(rec);
    if (!b.ListCode("6s", b.Class, List::Stem)) {
        b.Block("6p");
        Set(b.Slot(2), third);
        b.Apply("6a", b.Class, {2, 3, 4, 5, 6, 7});
    }
    b.ListCode("6b", b.Class, List::StemAlternative, 6);
    b.ListCode("6b", rec.VerbRules, List::StemAlternative, 6);
    b.ListCode("6m", rec.VerbRules, List::Replacement);
    b.ListCode("6M", rec.VerbRules, List::Alternative);
    b.Slot(1).clear();
    b.FormsInto(forms);
}

void PastParticiple(TVerbRecord rec, string& forms) {
    // The codes are read as views and applied to the record's own stem.
    const TextRules::TCodeIndex& classCodes = KeptValues::IndexOf(Conj_wel::ClassRule(rec.VerbClass));
    string& t = rec.Stem;
    TextRules::TCodeView code;
    for (string_view key : {"2E", "7a", "7p"})
        if (classCodes.Read(key, code)) {
            RuleViews::ReplaceLastIn(t, code.Old, code.New);
            CelticSlots::TSlots::Cut(t);
        }
    if (code.Read("7a", rec.VerbRules)) t.assign(code.New);
    if (code.Read("7b", rec.VerbRules)) {
        t += ';';
        t += code.New;
    }
    OneItem(t, forms);
}

void Register(TLanguageModule& m) {
    Conj_wel::Module::Register(m, &PrepareVerb, {
        {Role::Present, &PresentOfRecord},
        {Role::Past, &Past},
        {Role::Preterite, &Preterite},
        {Role::Pluperfect, &Pluperfect},
        {Role::Imperative, &Imperative},
        {Role::Infinitive, &Infinitive},
        {Role::PastParticiple, &PastParticiple},
    });
}

} // namespace Taiv_wel
