// Cape Verdean Creole: class table and ending list.
#include "languages/other/cab.h"

namespace {

// Class c is entry c; "0c" is the stem type.
constexpr std::string_view kClasses[] = {
    "",
    "0c1",
    "0c2",
    "0c3",
    "0c4",
    "0c5",
    "0c6/1c{>+ndu}/3c{>+nda}/3f{e>*inha}",
    "",
    "",
    "",
    "0c7/0a{>r}/1b{s>*}/3b{s\xE9>*\xE9ra}/3f{>*rba}",
    "0c2/3f{en>*ivi}/3g{en>*inha}",
    "0c2/3f{r>is*}/3g{>ia*}",
    "0c1/3f{>*evi}",
    "0c6/1c{>+ndu}/3c{>+nda}/3f{e>*inha}",
    "0c2/3f{b>via*}",
    "0c2/3f{od>*udia}",
    "0c2/3f{>*ia}",
};

} // namespace

namespace C_cab {
std::string_view RuleOfClass(int16_t verbClass) {
    if (verbClass < 0 || static_cast<std::size_t>(verbClass) >= std::size(kClasses)) return {};
    return kClasses[static_cast<std::size_t>(verbClass)];
}
} // namespace C_cab

// Entries 7 to 12 the pronouns, 13 to 18 the person labels the pronoun column shows.
const std::array<std::string_view, 30> Suf::EndingsCab = {
    "", "", "", "", "", "",
    "eu", "tu;voc\xEA", "el", "n\xF3s", "voc\xEAs", "eles",
    "Sg.1", "Sg.2", "Sg.3", "Pl.1", "Pl.2", "Pl.3",
    "", "", "", "", "", "", "", "", "", "", "", ""};
