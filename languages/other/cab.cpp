// Cape Verdean Creole: preparation, the two stems and the three generators.
#include "languages/other/cab.h"

#include "core/engine_state.h"
#include "core/kept_values.h"
#include "core/text_rules.h"
#include "languages/other/creole.h"

using std::string;
using std::string_view;

namespace Taiv_cab {
namespace {

using Family_crl::CodeForm;

// The vowel each stem takes by the stem type (index 1 to 6; any other type adds none).
constexpr string_view kFirstVowel[] = {"", "a", "i", "i", "u", "u", "m"};
constexpr string_view kSecondVowel[] = {"", "\xE1", "e", "i", "o", "u", "m"};

string_view VowelOf(const string_view (&vowels)[7], uint8_t type) {
    return type < std::size(vowels) ? vowels[type] : string_view{};
}

// An own stem code ("0A", "0B") or the stem with its type's vowel.
string StemOf(const TVerbRecord& rec, string_view ownKey, const string_view (&vowels)[7]) {
    RuleCodes::TCode own;
    if (own.Read(ownKey, rec.VerbRules)) return RuleCodes::Cut(own.Apply(rec.Stem), Capacity::Form);
    return rec.Stem + string(VowelOf(vowels, rec.ConjugationType));
}

// The fallback class (and type) of an unlisted verb by its last letter.
struct TFallback {
    char Last;
    uint8_t Class;
};
constexpr TFallback kFallback[] = {{'a', 1}, {'i', 3}, {'m', 6}, {'u', 5}};

// A further form (";" and the code's form) only where the code changes the stem: a verb of a
// class whose code finds nothing to replace gets no bare stem as an alternative.
void AddAlternative(string& f, const string& stem, string_view key, const TextRules::TCodeIndex& codes) {
    TextRules::TCodeView code;
    if (!codes.Read(key, code)) return;
    if (!code.Old.empty() && stem.find(code.Old) == string::npos) return;
    f += ';';
    f += TextRules::CutView(RuleCodes::ReplaceLast(stem, code.Old, code.New), Capacity::Form);
}

} // namespace

void PrepareVerb(uint8_t language, const string& verb, TVerbRecord& rec) {
    string_view v = verb;
    if (TextRules::RightStr(v, 4) == " sig") v.remove_suffix(4);
    rec.Stem = TextRules::CutTo(v, Capacity::Stem);
    rec.Reflexive = 1;
    rec.VerbClass = Conj_cab::LookupVerb(language, rec.Stem, rec.VerbRules);
    if (rec.VerbClass != 0) {
        rec.ConjugationType =
            static_cast<uint8_t>(RuleCodes::Number("0c", Conj_cab::ClassRule(rec.VerbClass)));
    } else if (Family_crl::LooksLikeWord(rec.Stem)) {
        for (const TFallback& f : kFallback)
            if (rec.Stem.back() == f.Last) rec.VerbClass = f.Class, rec.ConjugationType = f.Class;
    }
    if (rec.VerbClass == 0 || rec.Stem.empty()) {
        rec.VerbClass = 0;
        return;
    }
    rec.Stem.pop_back();
    RuleCodes::TCode own;
    if (own.Read("0x", rec.VerbRules)) rec.Stem = TextRules::CutTo(own.Apply(rec.Stem), Capacity::Stem);
}

string FirstStem(const TVerbRecord& rec) { return StemOf(rec, "0A", kFirstVowel); }
string SecondStem(const TVerbRecord& rec) { return StemOf(rec, "0B", kSecondVowel); }

void Infinitive(TVerbRecord rec, string& forms) {
    const string_view classRules = Conj_cab::ClassRule(rec.VerbClass);
    string form = RuleCodes::Has("0a", classRules)      ? CodeForm(rec.Stem, "0a", classRules)
                  : RuleCodes::Has("0a", rec.VerbRules) ? CodeForm(rec.Stem, "0a", rec.VerbRules)
                                                        : FirstStem(rec);
    RuleCodes::TCode second;
    if (second.Read("0b", rec.VerbRules)) form += ";" + second.New;
    forms = ModuleSkeleton::Item(form);
}

// The class's codes come through the index of its rules: a tense asks for up to four, most
// of them absent.
void Present(TVerbRecord rec, string& forms) {
    const string_view rules = Conj_cab::ClassRule(rec.VerbClass);
    const TextRules::TCodeIndex& codes = KeptValues::IndexOf(rules);
    const auto has = [&](string_view key) { return codes.Number(key) >= 0; };
    const bool passive = rec.SecondSeries != 0;
    string f = passive ? SecondStem(rec) + "du" : FirstStem(rec);
    if (has("1a")) f = CodeForm(rec.Stem, "1a", rules);
    if (passive) {
        if (has("1c")) f = CodeForm(rec.Stem, "1c", rules);
    } else {
        if (has("1b")) f = CodeForm(rec.Stem, "1b", rules);
        AddAlternative(f, rec.Stem, "1f", codes);
    }
    ModuleSkeleton::JoinSame(f, forms);
}

void Past(TVerbRecord rec, string& forms) {
    const string_view rules = Conj_cab::ClassRule(rec.VerbClass);
    const TextRules::TCodeIndex& codes = KeptValues::IndexOf(rules);
    const auto has = [&](string_view key) { return codes.Number(key) >= 0; };
    const bool passive = rec.SecondSeries != 0;
    string f = SecondStem(rec) + (passive ? "da" : "ba");
    if (has("3a")) {
        f = CodeForm(rec.Stem, "3a", rules);
    } else if (passive) {
        if (has("3c")) f = CodeForm(rec.Stem, "3c", rules);
    } else {
        if (has("3b")) f = CodeForm(rec.Stem, "3b", rules);
        for (string_view key : {"3f", "3g"}) AddAlternative(f, rec.Stem, key, codes);
    }
    ModuleSkeleton::JoinSame(f, forms);
}

void Register(TLanguageModule& m) {
    Conj_cab::Module::Register(m, &PrepareVerb, {
        {Role::Present, &Present},
        {Role::Past, &Past},
        {Role::Infinitive, &Infinitive},
    });
}

} // namespace Taiv_cab
