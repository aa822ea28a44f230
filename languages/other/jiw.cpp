// Jiwarli: verb preparation with the class guess by the conjugation marker, the root and
// the clause inflections.
#include "languages/other/jiw.h"

#include "core/in_place.h"

using std::string;
using std::string_view;

namespace Taiv_jiw {
namespace {

struct TMarker {
    string_view Ending;
    uint8_t Class;
};
// First match wins: the longer markers before the ones they end in.
constexpr TMarker kMarkers[] = {{"tharri", 5}, {"lparri", 4}, {"arri", 4}, {"rri", 4},
                                {"rni", 1},    {"ma", 1},     {"mi", 1}};
constexpr string_view kClitics[] = {"rni", "rru", "manta"};
constexpr int kMainRows = 6, kDependentRows = 8;

const TMarker* MarkerOf(string_view verb) {
    for (const TMarker& m : kMarkers)
        if (verb.ends_with(m.Ending)) return &m;
    return nullptr;
}

// An unlisted verb is guessed only when it is a word of the language with a root before
// its marker.
bool Guessable(string_view verb, const TMarker& marker) {
    return verb.size() > marker.Ending.size() &&
           ModuleHelpers::SpelledWith(verb, "abcdefghijklmnopqrstuvwxyz");
}

string_view Hyphen() { return EngineOptions.OptLJiw_hyphen != 0 ? "-" : ""; }

// No clitic for 0 and for the values past the three clitics.
string_view Clitic() {
    const uint8_t k = EngineOptions.OptLJiw_suffix;
    return k >= 1 && k <= std::size(kClitics) ? kClitics[k - 1] : string_view{};
}

} // namespace

void PrepareVerb(uint8_t language, const string& verb, TVerbRecord& rec) {
    rec.Stem = RuleCodes::Cut(verb, Capacity::Stem);
    if (!rec.Stem.empty() && rec.Stem.back() == '-') rec.Stem.pop_back();
    rec.Reflexive = 0;
    rec.ConjugationType = 0;
    int32_t verbClass = LookupVerb(language, rec.Stem, rec.VerbRules);
    if (verbClass < 0 || verbClass > 255) verbClass = 0;
    const TMarker* marker = MarkerOf(rec.Stem);
    if (verbClass == 0 && marker != nullptr && Guessable(rec.Stem, *marker)) verbClass = marker->Class;
    if (EngineOptions.OptLJiw_hyphen != 0 && marker != nullptr)
        rec.Stem = RuleCodes::Cut(
            RuleCodes::ReplaceLast(rec.Stem, marker->Ending, "-" + string(marker->Ending)),
            Capacity::Stem);
    if (verbClass != 0) {
        const int column = RuleCodes::Number("1p", ClassRule(verbClass));
        rec.ConjugationType = static_cast<uint8_t>(column > 0 && column <= 255 ? column : 255);
    }
    RuleCodes::Apply(rec.Stem, "0x", rec.VerbRules, Capacity::Stem);
    rec.VerbClass = static_cast<uint8_t>(verbClass);
}

// The root, with the hyphen that would join an ending to it.
void Infinitive(TVerbRecord rec, string& forms) {
    string form = rec.Stem;
    if (!RuleCodes::Apply(form, "0a", ClassRule(rec.VerbClass)))
        RuleCodes::Apply(form, "0a", rec.VerbRules);
    if (const auto second = RuleCodes::Replacement("0b", rec.VerbRules)) form += ";" + second->New;
    forms = ModuleSkeleton::Item(form + string(Hyphen()));
}

// Six main-clause items (rows 1 to 6) or eight dependent-clause items (rows 7 to 14); a
// column that names no entry (a class without "1p") leaves the bare verb.
void ClauseInflections(TVerbRecord rec, string& forms) {
    string base = rec.Stem;
    RuleCodes::Apply(base, "1a", ClassRule(rec.VerbClass), Capacity::Stem);
    const string_view h = Hyphen(), k = Clitic();
    const int rows = rec.SecondSeries ? kDependentRows : kMainRows;
    const int first = rec.SecondSeries ? kMainRows + 1 : 1;
    const int c = rec.ConjugationType;
    // The items are written straight into the list.
    forms.clear();
    for (int r = 0; r < rows; ++r) {
        const std::size_t start = forms.size();
        const string_view ending = c >= 1 && c <= 5 ? Ending(6 * (first + r) + c) : string_view{};
        forms.append(base).append(h).append(ending);
        if (!k.empty()) forms.append(h).append(k);
        InPlace::EndPerson(forms, start);
    }
}

void Register(TLanguageModule& m) {
    Conj_jiw::Module::Register(m, &PrepareVerb, {
        {Role::ClauseInflections, &ClauseInflections},
        {Role::Infinitive, &Infinitive},
    });
}

} // namespace Taiv_jiw
