// Etruscan: verb preparation and the generators of the fixed suffixes.
#include "languages/other/etr.h"

#include "core/in_place.h"

using std::string;
using std::string_view;

namespace Taiv_etr {
namespace {

// One item of the list written in place: its parts, cut to a form, then "/".
template <class... Parts> void AppendItem(string& forms, const Parts&... parts) {
    const std::size_t start = forms.size();
    (forms.append(parts), ...);
    InPlace::EndPerson(forms, start);
}

} // namespace

string JoinStemEnding(string_view stem, string_view suffix) {
    string out(stem);
    if (!out.empty() && out.back() == 'r') out.back() = '+';
    else if (out.empty() || string_view("aeiou").find(out.back()) == string_view::npos) out += "e+";
    return out + string(suffix);
}

void PrepareVerb(uint8_t language, const string& verb, TVerbRecord& rec) {
    rec.Stem = RuleCodes::Cut(verb, Capacity::Stem);
    rec.Reflexive = 0;
    int32_t verbClass = LookupVerb(language, rec.Stem, rec.VerbRules);
    if (verbClass < 0 || verbClass > 255) verbClass = 0;
    RuleCodes::Apply(rec.Stem, "0x", rec.VerbRules, Capacity::Stem);
    rec.VerbClass = static_cast<uint8_t>(verbClass);
}

// Present (with the bare root as its other form), preterite, future.
void Active(TVerbRecord rec, string& forms) {
    const string& r = rec.Stem;
    forms.clear();
    AppendItem(forms, r, ";", r, "a");
    AppendItem(forms, r, "ce");
    AppendItem(forms, r, "une");
}

void Passive(TVerbRecord rec, string& forms) {
    forms.clear();
    AppendItem(forms, rec.Stem, "uche");
}

// Present, obligation, preterite, contemporary, verbal noun.
void Participles(TVerbRecord rec, string& forms) {
    const string& r = rec.Stem;
    forms.clear();
    AppendItem(forms, r, "an");
    AppendItem(forms, JoinStemEnding(r, "ri"));
    AppendItem(forms, r, "thas");
    AppendItem(forms, r, "as");
    AppendItem(forms, r, "u");
}

// The root, then the two imperatives.
void InfinitiveImperative(TVerbRecord rec, string& forms) {
    const string& r = rec.Stem;
    forms.clear();
    AppendItem(forms, r);
    AppendItem(forms, r, "ti;", r, "th");
}

void Register(TLanguageModule& m) {
    Conj_etr::Module::Register(m, &PrepareVerb, {
        {Role::Active, &Active},
        {Role::Passive, &Passive},
        {Role::Participles, &Participles},
        {Role::InfinitiveImperative, &InfinitiveImperative},
    });
}

} // namespace Taiv_etr
