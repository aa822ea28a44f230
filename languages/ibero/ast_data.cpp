// Asturian data: the class rule table and the ending list.
#include "languages/ibero/ast.h"

#include <array>

namespace C_ast {

namespace {
// Classes 1 to 3 are the -ar, -er and -ir models, 10 is tener; 4 to 9 have no rules.
// Tener's present indicative and preterite are whole lists (tien, tuvi, tuvisti), and its
// imperative is ten, tenéi.
constexpr std::array<std::string_view, 11> kClassRules = {
    "", // 0: unknown verb
    "6m{a>e}/7c{s>}", // 1
    "7b{e>i}/7c{s>}", // 2
    "7b{e>i}/7c{s>i}", // 3
    "", "", "", "", "", "", // 4-9
    "1b{>*g}/1c{e>*ie}/1s{en>en*go/*ienes/*ien/enemos/enéis/*ienen/}/"
    "2s{en>*uvi/*uvisti/*uvo/*uvimos/*uvistis/*uvieron/}/5a{e>*d}/7b{*ien>*en}/7c{s>}/"
    "8a{en>*uv}", // 10
};
} // namespace

std::string_view RuleOfClass(int16_t verbClass) {
    if (verbClass < 0 || verbClass >= static_cast<int16_t>(kClassRules.size())) return {};
    return kClassRules[static_cast<std::size_t>(verbClass)];
}

} // namespace C_ast

namespace Suf {

// In today's spelling: the stressed endings carry their accent (cantéis, bebáis, bebía), the
// second persons end in -es (cantabes), the -er/-ir preterite is bebistis, bebieron, and the
// subject pronouns of the plural are nós, vós.
const std::array<std::string_view, 108> EndingsAst = {
    "o", "es", "a", "amos", "áis", "en",               // 1-6 present indicative, -ar
    "o", "es", "e", "emos", "éis", "en",               // 7-12 present indicative, -er
    "o", "es", "e", "imos", "ís", "en",                // 13-18 present indicative, -ir
    "e", "es", "e", "emos", "éis", "en",               // 19-24 present subjunctive, -ar
    "a", "as", "a", "amos", "áis", "an",               // 25-30 present subjunctive, -er
    "a", "as", "a", "amos", "áis", "an",               // 31-36 present subjunctive, -ir
    "aba", "abes", "aba", "ábemos", "abeis", "aben",   // 37-42 imperfect, -ar
    "ía", "íes", "ía", "íemos", "íeis", "íen",         // 43-48 imperfect, -er and -ir
    "are", "ares", "are", "áremos", "areis", "aren",   // 49-54 past subjunctive, -ar
    "iere", "ieres", "iere", "iéremos", "iereis", "ieren", // 55-60 past subjunctive, -er/-ir
    "ara", "aras", "ara", "áramos", "arais", "aran",   // 61-66 pluperfect, -ar
    "iera", "ieras", "iera", "iéramos", "ierais", "ieran", // 67-72 pluperfect, -er/-ir
    "é", "ás", "á", "emos", "éis", "án",               // 73-78 future
    "ía", "íes", "ía", "íemos", "íeis", "íen",         // 79-84 conditional
    "yo", "tu", "él", "nós", "vós", "ellos",           // 85-90 subject pronouns
    "ía", "ías", "ía", "íemos", "íeis", "íen",         // 91-96 not read
    "é", "asti", "ó", "emos", "astis", "aron",         // 97-102 preterite, -ar
    "í", "isti", "ió", "imos", "istis", "ieron",       // 103-108 preterite, -er and -ir
};

} // namespace Suf
