// Separable and inseparable prefixes in the forms of Dutch, Afrikaans and Yiddish verbs.
#pragma once
#include <string>
#include <string_view>

#include "core/module_skeleton.h"

namespace Separable {

// The prefix of a prefix code ("0c{>op}" gives "op"), read into a local so that the codes
// read after it cannot overwrite it; empty when the rules lack the code.
inline std::string Prefix(std::string_view key, std::string_view verbRules) {
    const std::optional<RuleCodes::TReplacement> r = RuleCodes::Replacement(key, verbRules);
    return r ? r->New : std::string();
}

// The prefix as it stands joined in front of the stem ("terug op" gives "terugop").
inline std::string Joined(std::string_view prefix) {
    std::string out;
    for (char c : prefix)
        if (c != ' ') out += c;
    return out;
}

// Each alternative of the form loses the prefix in front and gets it behind: "opsta" with
// "op" gives "sta op".
inline std::string Detach(std::string_view item, std::string_view prefix) {
    const std::string p = RuleCodes::Cut(prefix, Capacity::Stem);
    const std::size_t n = Joined(p).size();
    return ModuleHelpers::EachAlternative(item, [&](std::string_view alt) {
        return std::string(alt.substr(n < alt.size() ? n : alt.size())) + " " + p;
    });
}

// The rest of the stem after its prefix; the empty text when the stem is no longer.
inline std::string DropFront(std::string_view stem, std::size_t n) {
    return std::string(stem.substr(n < stem.size() ? n : stem.size()));
}

} // namespace Separable
