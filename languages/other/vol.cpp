// Volapük: the tense engine. The sub-tense number's units digit picks the tense prefix, its
// tens digit the mood; preparation and the infinitive are the constructed-language engine's.
#include "core/engine_state.h"
#include "core/text_rules.h"
#include "languages/other/conlang.h"

namespace Taiv_vol {
namespace {

using std::string;
using std::string_view;

// Units digit 1 to 6: present, imperfect, perfect, pluperfect, future, future perfect.
constexpr string_view kTensePrefixes[] = {"", "", "ä", "e", "i", "o", "u"};

// The alternatives of each person, in order; an empty one ends the person.
constexpr string_view kPersonSuffixes[6][4] = {{"ob"},  {"ol", "or"},  {"om", "of", "on", "os"},
                                               {"obs"}, {"ols", "ors"}, {"oms", "ofs", "ons"}};

// Tens digit 0 to 6: indicative, subjunctive, conditional, optative, imperative,
// interrogative, jussive; 7 and 8 give the single forms in -ön and -öl.
constexpr string_view kMoods[] = {"", "-la", "öv", "ös", "öd", "-li", "öz"};

} // namespace

void TenseEngine(TVerbRecord rec, int32_t n, string& forms) {
    forms.clear();
    const int32_t u = n % 10, t = n / 10;
    string stem(u >= 1 && u <= 6 ? kTensePrefixes[u] : string_view());
    stem += rec.Stem;
    TextRules::CutInPlace(stem, Capacity::Stem);
    if (t == 7 || t == 8) {
        forms.append(stem).append(t == 7 ? "ön/" : "öl/");
        return;
    }
    if (t < 0 || t > 6) return;
    // Each alternative is kept whole: a person with four alternatives may pass the length
    // of one slot, and a cut would leave half a form.
    const string_view mood = kMoods[t];
    // The list's length is known before it is written: one resize, then plain byte copies.
    std::size_t size = 0;
    for (const auto& person : kPersonSuffixes)
        for (std::size_t k = 0; k < 4 && !person[k].empty(); ++k)
            size += stem.size() + person[k].size() + mood.size() + 1; // and ";" or "/"
    forms.resize(size);
    char* out = forms.data();
    const auto put = [&out](string_view text) {
        for (const char c : text) *out++ = c;
    };
    for (const auto& person : kPersonSuffixes) {
        for (std::size_t k = 0; k < 4 && !person[k].empty(); ++k) {
            if (k > 0) *out++ = ';';
            put(stem);
            put(person[k]);
            put(mood);
        }
        *out++ = '/';
    }
}

} // namespace Taiv_vol
