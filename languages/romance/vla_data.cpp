// Vulgar Latin: the class rule table and the ending list.
#include "languages/romance/vla.h"

namespace {

// Index: class number; [0] is class 0 (no verb). Classes 6 to 8 have no rules.
constexpr std::array<std::string_view, 6> kClassRules = {
    "",
    "1p1/1q5/3p9/3q12/2p17/6p21/6q25/5p29", // 1
    "1p2/1q6/3p10/3q13/2p18/6p22/6q26/5p30", // 2
    "1p3/1q7/3p10/3q13/2p19/6p23/6q27/5p31", // 3
    "1p4/1q8/3p11/3q14/2p20/6p24/6q28/5p32", // 4
    "1p4/1q8/1b{>esc}/1c{>esc}/3p11/3q14/2p20/6p24/6q28/5p32", // 5
};

} // namespace

namespace C_vla {

std::string_view RuleOfClass(int16_t verbClass) {
    if (verbClass < 1 || static_cast<std::size_t>(verbClass) >= kClassRules.size()) return {};
    return kClassRules[static_cast<std::size_t>(verbClass)];
}

} // namespace C_vla

namespace Suf {

// Blocks of six persons; the letters in parentheses are optional and shown to the user.
const std::array<std::string_view, 192> EndingsVla = {
    "o", "as", "a(t)", "amos", "ates", "an(t)", // block 1
    "yo", "es", "e(t)", "emos", "etes", "en(t)", // block 2
    "o", "es", "e(t)", "émos", "étes", "on(t)", // block 3
    "o", "is", "e(t)", "imos", "ites", "on(t)", // block 4
    "e", "es", "e(t)", "emos", "etes", "en(t)", // block 5
    "ya", "yas", "ya(t)", "yamos", "yates", "yan(t)", // block 6
    "a", "as", "a(t)", "amos", "ates", "an(t)", // block 7
    "(y)a", "(y)as", "(y)a(t)", "(y)amos", "(y)ates", "(y)an(t)", // block 8
    "ava", "avas", "ava(t)", "avamos", "avates", "avan(t)", // block 9
    "e(v)a", "e(v)as", "e(v)a(t)", "e(v)amos", "e(v)ates", "e(v)an(t)", // block 10
    "i(v)a", "i(v)as", "i(v)a(t)", "i(v)amos", "i(v)ates", "i(v)an(t)", // block 11
    "are", "ares", "are(t)", "aremos", "aretes", "aren(t)", // block 12
    "ere", "eres", "ere(t)", "eremos", "eretes", "eren(t)", // block 13
    "ire", "ires", "ire(t)", "iremos", "iretes", "iren(t)", // block 14
    "eo", "tu", "ille", "nos", "vos", "illi", // block 15
    "eo", "tu", "ille", "nos", "vos", "illi", // block 16
    "ai", "asti", "aut", "am(m)os", "astes", "aron(t)", // block 17
    "ui", "uesti", "ui(t)", "uem(m)os", "uestes", "ueron(t)", // block 18
    "i", "esti", "e(t)", "em(m)os", "estes", "eron(t)", // block 19
    "í(i)", "isti", "í(t)", "im(m)os", "istes", "iron(t)", // block 20
    "ara", "aras", "ara(t)", "aramos", "arates", "aran(t)", // block 21
    "uera", "ueras", "uera(t)", "ueramos", "uerates", "ueran(t)", // block 22
    "era", "eras", "era(t)", "eramos", "erates", "eran(t)", // block 23
    "ira", "iras", "ira(t)", "iramos", "irates", "iran(t)", // block 24
    "asse", "asses", "asse(t)", "assemos", "assetes", "assen(t)", // block 25
    "uesse", "uesses", "uesse(t)", "uessemos", "uessetes", "uessen(t)", // block 26
    "esse", "esses", "esse(t)", "essemos", "essetes", "essen(t)", // block 27
    "isse", "isses", "isse(t)", "issemos", "issetes", "issen(t)", // block 28
    "aro", "ares", "are(t)", "âremos", "âretes", "aren(t)", // block 29
    "uero", "ueres", "uere(t)", "ueremos", "ueretes", "ueren(t)", // block 30
    "ero", "eres", "ere(t)", "eremos", "eretes", "eren(t)", // block 31
    "iro", "ires", "ire(t)", "íremos", "íretes", "iren(t)", // block 32
};

} // namespace Suf
