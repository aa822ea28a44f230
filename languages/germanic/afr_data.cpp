// Afrikaans: the class rule table and the ending list (pronouns only).
#include "languages/germanic/afr.h"

namespace {

// Index: class number; [0] is class 0 (no verb). 1 regular, 2 in -eer, 3..9 empty (a verb's
// own rules give its present participle), 10 hê, 11 wees, 12..16 the modals.
constexpr std::array<std::string_view, 17> kClassRules = {
    "",
    "5a{>end}",
    "4f{>(ge)}/5a{>end}",
    "", "", "", "", "", "", "",
    "1a{ê>*et}/3a{ê>*ad}/4a{ê>*ad}/5a{ê>*ebbend(e)}",
    // Wees takes "het" in its perfect like every verb: het gewees, not "is gewees".
    "1a{wees>*is}/1a{wees>*sy}/3a{ees>*as}/3b{ees>*are}/4a{ê>*ad}/5a{wees>*synde}",
    "3a{a>*o}/4f{>_}",
    "3a{a>*½o}/4f{>_}",
    "3a{t>*s}/4f{>_}",
    "3a{al>*ou}/4f{>_}",
    "3a{il>*ou}/4f{>_}",
};

} // namespace

namespace C_afr {

std::string_view RuleOfClass(int16_t verbClass) {
    if (verbClass < 1 || static_cast<std::size_t>(verbClass) >= kClassRules.size()) return {};
    return kClassRules[static_cast<std::size_t>(verbClass)];
}

} // namespace C_afr

namespace Suf {

const std::array<std::string_view, 60> EndingsAfr = {
    "",     "",     "",     "",    "",     "",     "", "", "", "", "", "",
    "",     "",     "",     "",    "",     "",     "", "", "", "", "", "",
    "",     "",     "",     "",    "",     "",     "", "", "", "", "", "",
    "",     "",     "",     "",    "",     "",     "", "", "", "", "", "",
    "ek",   "jy",   "hy",   "ons", "julle", "hulle", // subject pronouns
    "mich", "dich", "sich", "uns", "euch",  "sich",
};

} // namespace Suf
