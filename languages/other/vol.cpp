// Volapük: the tense engine. The sub-tense number's units digit picks the tense prefix, its
// tens digit the mood; preparation and the infinitive are the constructed-language engine's.
#include "core/engine_state.h"
#include "core/module_helpers.h"
#include "core/text_rules.h"
#include "languages/other/conlang.h"

namespace Taiv_vol {
namespace {

using std::string;
using std::string_view;

// Units digit 1 to 6: present, imperfect, perfect, pluperfect, future, future perfect.
constexpr string_view kTensePrefixes[] = {"", "", "ä", "e", "i", "o", "u"};

constexpr string_view kPersonSuffixes[] = {"ob", "ol;or", "om;of;on;os", "obs", "ols;ors",
                                           "oms;ofs;ons"};

// Tens digit 0 to 6: indicative, subjunctive, conditional, optative, imperative,
// interrogative, jussive; 7 and 8 give the single forms in -ön and -öl.
constexpr string_view kMoods[] = {"", "-la", "öv", "ös", "öd", "-li", "öz"};

} // namespace

void TenseEngine(TVerbRecord rec, int32_t n, string& forms) {
    forms.clear();
    const int32_t u = n % 10, t = n / 10;
    const string_view prefix = u >= 1 && u <= 6 ? kTensePrefixes[u] : string_view();
    const string stem = TextRules::CutTo(string(prefix) + rec.Stem, Capacity::Stem);
    if (t == 7 || t == 8) {
        forms = stem + (t == 7 ? "ön/" : "öl/");
        return;
    }
    if (t < 0 || t > 6) return;
    // Each alternative is kept whole: a person with four alternatives may pass the length
    // of one slot, and a cut would leave half a form.
    for (string_view suffixes : kPersonSuffixes) {
        forms += ModuleHelpers::EachAlternative(suffixes, [&](string_view suffix) {
            return stem + string(suffix) + string(kMoods[t]);
        });
        forms += '/';
    }
}

} // namespace Taiv_vol
