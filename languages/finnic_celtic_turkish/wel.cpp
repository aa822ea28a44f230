// Welsh: verb preparation and the tense generators (seven persons, the seventh impersonal).
#include "languages/finnic_celtic_turkish/wel.h"

using RuleCodes::ReplaceLast;
using std::string;
using std::string_view;

namespace {

constexpr int kPersons = 7;
constexpr int kBe = 70; // bod: its imperfect indicative adds the "oedd" forms
// Lower-case letters of Welsh verb-nouns; "^" follows w or y for the circumflex.
constexpr string_view kWelshLetters = "abcdefghijklmnopqrstuvwxyzâêîôûáéíóúàèìòùäëïöüÿ^'-";

using TPersons = ModuleSkeleton::TPersons;
using TCode = RuleCodes::TCode;

bool EndsInVowel(string_view s) {
    return !s.empty() && string_view("aeiou").find(s.back()) != string_view::npos;
}

void Set(string& slot, string_view text) { slot = RuleCodes::Cut(text, Capacity::Form); }

// Stem and ending; a stem in "i" or "w" takes an ending that starts with the same letter
// without doubling it (cofi, cofit; cadwn, galwch).
string Joined(string_view stem, string_view ending) {
    const std::size_t i = ending.find_first_not_of("%~");
    if (!stem.empty() && (stem.back() == 'i' || stem.back() == 'w') && i != string_view::npos &&
        ending[i] == stem.back())
        return string(stem) + string(ending.substr(0, i)) + string(ending.substr(i + 1));
    return string(stem) + string(ending);
}

// The "0a" stem code of the verb's rules, else of its class.
bool StemCode(const TVerbRecord& rec, TCode& code) {
    return code.Read("0a", rec.VerbRules) || code.Read("0a", Conj_wel::ClassRule(rec.VerbClass));
}

// One of the list operations of a per-person code.
enum class List {
    Stem,           // slot p := the alternatives of item p, each put on the stem
    Replacement,    // slot p := Old + item p
    Alternative,    // slot p += ";" + Old + item p
    StemAlternative, // slot p += ";" + the stem with item p
    Edit,           // slot p := slot p with item p for Old
};

// The forms being built: slots 1 to 7 and the record's stem.
struct TBuild {
    const TVerbRecord& Rec;
    string_view ClassRules;
    TPersons S;

    explicit TBuild(const TVerbRecord& rec)
        : Rec(rec), ClassRules(Conj_wel::ClassRule(rec.VerbClass)),
          S(ModuleSkeleton::FillPersons(rec.Stem, kPersons)) {}

    // Applies a braces code to the given persons.
    void Apply(string_view key, string_view rules, std::initializer_list<int> persons) {
        TCode code;
        if (!code.Read(key, rules)) return;
        for (int p : persons) Set(S[p], code.Apply(S[p]));
    }
    void ApplyAll(string_view key, string_view rules) {
        Apply(key, rules, {1, 2, 3, 4, 5, 6, 7});
    }
    // Appends ending block "key" of the class; false when the class has none.
    bool Block(string_view key) {
        const int n = RuleCodes::Number(key, ClassRules);
        if (n < 0) return false;
        if (n > 0)
            for (int p = 1; p <= kPersons; ++p)
                Set(S[p], Joined(S[p], Conj_wel::Ending((n - 1) * kPersons + p)));
        return true;
    }
    // A per-person code; false when the rules lack it.
    bool ListCode(string_view key, string_view rules, List op, int last = kPersons) {
        TCode code;
        if (!code.Read(key, rules)) return false;
        for (int p = 1; p <= last; ++p) {
            const string item = TextRules::NthField(code.New, p);
            string& slot = S[p];
            if (op == List::Stem) {
                string out;
                const int n = item.empty() ? 1 : TextRules::CountAlternatives(item);
                for (int k = 1; k <= n; ++k) {
                    if (k > 1) out += ';';
                    out += ReplaceLast(Rec.Stem, code.Old, TextRules::NthAlternative(item, k));
                }
                Set(slot, out);
                continue;
            }
            if (item.empty()) continue;
            switch (op) {
            case List::Replacement: Set(slot, code.Old + item); break;
            case List::Alternative: Set(slot, slot + ";" + code.Old + item); break;
            case List::StemAlternative:
                Set(slot, slot + ";" + ReplaceLast(Rec.Stem, code.Old, item));
                break;
            case List::Edit: Set(slot, ReplaceLast(slot, code.Old, item)); break;
            case List::Stem: break;
            }
        }
        return true;
    }
    // slot p += ";" + slot p with the code applied, every person.
    void AlternativeEdit(string_view key, string_view rules) {
        TCode code;
        if (!code.Read(key, rules)) return;
        for (int p = 1; p <= kPersons; ++p) Set(S[p], S[p] + ";" + code.Apply(S[p]));
    }
    string Forms() const { return Conj_wel::ConvertMarkers(ModuleSkeleton::JoinPersons(S, kPersons)); }
};

// The verb-noun or verbal adjective as one item.
void OneItem(string_view text, string& forms) { forms = ModuleSkeleton::Item(text); }

} // namespace

namespace Conj_wel {

string ConvertMarkers(string_view text) {
    string out;
    out.reserve(text.size() + 8);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const char next = i + 1 < text.size() ? text[i + 1] : '\0';
        if (c == 'e' && next == '%') {
            // After a or o the e closes a diphthong and takes no diaeresis (chwaraewn, caewn).
            const bool diphthong = !out.empty() && (out.back() == 'a' || out.back() == 'o');
            out += diphthong ? "e" : "ë+";
            ++i;
        } else if (c == 'o' && next == '~') {
            out += "ô+";
            ++i;
        } else if (c != '%' && c != '~') {
            out += c;
        }
    }
    return out;
}

} // namespace Conj_wel

namespace Taiv_wel {

void PrepareVerb(uint8_t language, const string& verb, TVerbRecord& rec) {
    rec.Stem = RuleCodes::Cut(verb, Capacity::Stem);
    rec.ConjugationType = 0;
    rec.VerbClass = 0;
    rec.VerbRules.clear();
    if (verb.empty() || verb.find_first_not_of(kWelshLetters) != string::npos) return;
    int32_t verbClass = Conj_wel::LookupVerb(language, verb, rec.VerbRules);
    const bool listed = VerbLexicon::VerbExists(language, verb);
    if (!listed && verb.size() < 3) return;
    if (verbClass < 0 || verbClass > 255) verbClass = 0;
    // A guessed class with no rules (as "-ian" gets) would give bare stems: such verbs
    // conjugate as the regular class 1.
    if (!listed && verbClass > 0 && Conj_wel::ClassRule(verbClass).empty()) verbClass = 0;
    rec.VerbClass = static_cast<uint8_t>(verbClass);

    const string vowelCode = EndsInVowel(rec.Stem) ? "/0a{" + string(1, rec.Stem.back()) + ">}" : "";
    if (rec.VerbClass == 0) {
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
    TCode stem;
    if (StemCode(rec, stem)) rec.Stem = RuleCodes::Cut(stem.Apply(rec.Stem), Capacity::Stem);
}

void Infinitive(TVerbRecord rec, string& forms) {
    string t = rec.Stem;
    TCode code;
    if (StemCode(rec, code)) t = ReplaceLast(t, code.New, code.Old);
    if (code.Read("0b", rec.VerbRules)) t += ";" + code.New;
    OneItem(t, forms);
}

void Present(TVerbRecord rec, string& forms) {
    TBuild b(rec);
    b.ApplyAll("1a", b.ClassRules);
    b.Apply("1b", b.ClassRules, {7});
    if (rec.SecondSeries == 0) {
        if (!b.ListCode("1s", b.ClassRules, List::Stem)) {
            b.Apply("1f", b.ClassRules, {1, 2, 4, 5, 6, 7});
            b.Block("1p");
            for (string_view key : {"1c", "1d", "1e"}) b.Apply(key, b.ClassRules, {3});
        }
        b.ListCode("1m", rec.VerbRules, List::Replacement);
        b.ListCode("1M", rec.VerbRules, List::Alternative);
    } else {
        b.ApplyAll("1g", b.ClassRules);
        b.Block("1q");
        b.ListCode("1n", rec.VerbRules, List::Replacement);
        b.ListCode("1N", rec.VerbRules, List::Alternative);
        b.AlternativeEdit("1C", rec.VerbRules);
    }
    forms = b.Forms();
}

void Past(TVerbRecord rec, string& forms) {
    TBuild b(rec);
    b.ApplyAll("2e", b.ClassRules);
    b.ApplyAll("3a", b.ClassRules);
    b.Apply("3b", b.ClassRules, {2, 7});
    if (rec.SecondSeries == 0) {
        if (!b.ListCode("3s", b.ClassRules, List::Stem)) b.Block("3p");
        b.ListCode("3m", b.ClassRules, List::StemAlternative);
        b.ListCode("3m", rec.VerbRules, List::Replacement);
        b.ListCode("3M", rec.VerbRules, List::Alternative);
        if (rec.VerbClass == kBe)
            for (int p = 1; p <= kPersons; ++p)
                Set(b.S[p], b.S[p] + ";" + TextRules::NthField(Suf::BeImperfect, p));
    } else {
        b.ApplyAll("3f", b.ClassRules);
        if (!b.ListCode("3t", b.ClassRules, List::Stem)) b.Block("3q");
        b.ListCode("3n", b.ClassRules, List::Edit);
        b.ListCode("3n", rec.VerbRules, List::Edit);
        b.AlternativeEdit("3C", rec.VerbRules);
    }
    forms = b.Forms();
}

void Preterite(TVerbRecord rec, string& forms) {
    TBuild b(rec);
    b.ApplyAll("2a", b.ClassRules);
    b.Apply("2e", b.ClassRules, {1, 2, 3, 7});
    b.Apply("2E", b.ClassRules, {4, 5, 6});
    if (!b.ListCode("2s", b.ClassRules, List::Stem)) b.Block("2p");
    b.ListCode("2m", b.ClassRules, List::StemAlternative);
    b.ListCode("2n", b.ClassRules, List::Edit);
    TCode seventh;
    if (seventh.Read("2o", b.ClassRules)) Set(b.S[7], seventh.Apply(rec.Stem));
    b.ListCode("2m", rec.VerbRules, List::Alternative);
    b.ListCode("2n", rec.VerbRules, List::Edit);
    b.ListCode("2M", rec.VerbRules, List::Alternative);
    forms = b.Forms();
}

void Pluperfect(TVerbRecord rec, string& forms) {
    TBuild b(rec);
    b.ApplyAll("2E", b.ClassRules);
    b.ApplyAll("4a", b.ClassRules);
    b.Apply("4b", b.ClassRules, {7});
    if (!b.ListCode("4s", b.ClassRules, List::Stem)) b.Block("4p");
    b.ListCode("4m", b.ClassRules, List::StemAlternative);
    b.ListCode("4n", b.ClassRules, List::Edit);
    b.ListCode("4m", rec.VerbRules, List::Alternative);
    b.ListCode("4n", rec.VerbRules, List::Edit);
    forms = b.Forms();
}

void Imperative(TVerbRecord rec, string& forms) {
    TVerbRecord indicative = rec;
    indicative.SecondSeries = 0;
    string present;
    Present(indicative, present);
    const string third = TextRules::NthAlternative(TextRules::NthField(present, 3), 1);

    TBuild b(rec);
    if (!b.ListCode("6s", b.ClassRules, List::Stem)) {
        b.Block("6p");
        Set(b.S[2], third);
        b.Apply("6a", b.ClassRules, {2, 3, 4, 5, 6, 7});
    }
    b.ListCode("6b", b.ClassRules, List::StemAlternative, 6);
    b.ListCode("6b", rec.VerbRules, List::StemAlternative, 6);
    b.ListCode("6m", rec.VerbRules, List::Replacement);
    b.ListCode("6M", rec.VerbRules, List::Alternative);
    b.S[1].clear();
    forms = b.Forms();
}

void PastParticiple(TVerbRecord rec, string& forms) {
    const string_view classRules = Conj_wel::ClassRule(rec.VerbClass);
    string t = rec.Stem;
    for (string_view key : {"2E", "7a", "7p"}) RuleCodes::Apply(t, key, classRules);
    TCode code;
    if (code.Read("7a", rec.VerbRules)) t = code.New;
    if (code.Read("7b", rec.VerbRules)) t += ";" + code.New;
    OneItem(t, forms);
}

void Register(TLanguageModule& m) {
    Conj_wel::Module::Register(m, &PrepareVerb, {
        {Role::Present, &Present},
        {Role::Past, &Past},
        {Role::Preterite, &Preterite},
        {Role::Pluperfect, &Pluperfect},
        {Role::Imperative, &Imperative},
        {Role::Infinitive, &Infinitive},
        {Role::PastParticiple, &PastParticiple},
    });
}

} // namespace Taiv_wel
