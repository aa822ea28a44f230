// Norwegian Nynorsk data: the class rule table and the ending list.
#include "languages/germanic/nyn.h"

#include <array>

namespace C_nyn {

namespace {
// Each row is named by verbs it serves; the rows between the groups hold no rules.
constexpr std::array<std::string_view, ClassCount + 1> kClassRules = {
    "", // 0: unknown verb
    "0a{e>}/1p1/3p2/4a{>a}", // 1 kaste, snakke
    "0a{a>}/1p1/3p2/4a{>a}", // 2 kasta
    "0a{e>}/1p5/3p11/3f{>te/te/te/te/te/te/}/4a{>t}", // 3 lære
    "0a{e>}/1p5/3p12/4a{>t}", // 4 kjøpe, hjelpe, møte
    "0a{e>}/1a{ver>*er}/1p3/3a{er>*ar}/3p3/4a{ver>*vore}", // 5 vere
    "0a{e>}/1p5/3p11/4a{>t}", // 6 høyre, døme, gløyme
    "1p6/3p8/4a{>tt}", // 7 ha
    "1p6/3a{i>*ei}/3p3/4a{>tt}", // 8 bli
    "1p6/3a{å>*jekk}/3p3/4a{>tt}", // 9 gå
    "0a{e>}/1p3/3a{i>*ei}/3p3/4a{>*e}", // 10 bite, skrive, stige
    "1p6/3a{å>*ekk}/3p3/4a{>tt}", // 11 få
    "0a{e>}/1p3/1f{d>r}/3a{i>*ei}/3p3/4a{>*e}", // 12 ride
    "", "", "", "", "", "", "", // 13-19
    "0a{e>}/1p3/3a{y>*au}/3p3/4a{y>*o}/4c{>e}", // 20 flyge, bryte, skyte
    "1p6/3a{å>*od}/3p3/4a{>tt}", // 21 stå
    "0a{e>}/1p3/3a{e>*o}/3p11/4a{e>*o}/4c{>t}", // 22 gjere
    "", "", "", "", "", "", "", // 23-29
    "0a{e>}/1p5/3a{ei>*a}/3p3/4a{ei>*agt}", // 30 seie
    "1a{a>*ek}/1p3/3a{a>*ok}/3p3/4a{a>*ek}/4c{>e}", // 31 ta
    "1a{i>*jev}/1p3/3a{i>*av}/3p3/4a{i>*jev}/4c{>e}", // 32 gi
    "0a{e>}/1a{om>*jem}/1p3/3a{>*}/3p3/4a{>*e}", // 33 kome
    "0a{e>}/1p3/3a{i>*a}/3p3/4a{i>*u}/4c{>e}", // 34 finne, drikke, springe
    "0a{e>}/1p3/3a{y>*o}/3p3/4a{y>*u}/4c{>e}", // 35 synge
    "", "", "", "", // 36-39
    "0a{je>}/1p3/3a{i>*a}/3p3/4a{i>*e}/4c{>e}", // 40 sitje
    "0a{je>}/1p3/3a{igg>*åg}/3p3/4a{igg>*eg}/4c{>e}", // 41 liggje
    "0a{e>}/1p3/3a{e>*a}/3p3/4a{e>*o}/4c{>e}", // 42 bere, stele, verte
    "", "", "", "", "", "", "", // 43-49
    "0a{e>}/1a{a>*e}/1p3/3a{a>*e}/3p7/4a{>e}", // 50 halde
    "0a{e>}/1a{a>*e}/1p3/3a{>*}/3p3/4a{>e}", // 51 falle
    "0a{e>}/1a{å>*æ}/1p3/3a{å>*e}/3p3/4a{>t}", // 52 gråte
    "0a{je>}/1p3/3a{egg>*a}/3p3/4a{egg>*agt}", // 53 leggje
    "0a{je>}/1p3/3p11/4a{>t}", // 54 selje
    "0a{je>}/1p3/3a{e>*a}/3p11/4a{e>*a}/4c{>t}", // 55 velje, fortelje
    "0a{je>}/1p3/3a{ø>*u}/3p11/4a{ø>*u}/4c{>t}", // 56 spørje
    "0a{jå>}/1p5/3a{>*åg}/3p3/4a{>*e}/4c{>tt}", // 57 sjå
    "0a{e>}/1a{i>*ei}/1p3/3a{i>*iss}/3p4/4a{it>*iss}/4c{>t}", // 58 vite
    "", // 59
    "0a{je>}/1p3/3a{l>*ll}/3p4/4a{>ja}", // 60 vilje
    "0a{a>}/1a{a>*e}/1f{eg>ar}/1p3/3a{a>*o}/3p3/4a{a>*e}/4c{>e}", // 61
    "0a{e>}/1a{unn>*an}/1p3/3p4/4a{>a}", // 62 kunne
    "0a{e>}/1a{ull>*al}/1p3/3p4/4a{>a}", // 63 skulle
    "0a{e>}/1a{tt>*}/1p3/3p4/4a{>a}", // 64 måtte
    "0a{e>}/1a{urd>*ør}/1p3/3p4/4a{>a}", // 65 burde
    "0a{je>}/1p3/3p12/4a{>t}", // 66 setje
    "1p6/3a{å>*o}/3p3/4a{>tt}", // 67 slå
    "0a{e>}/1a{a>*e}/1p3/3a{a>*e}/3p3/4a{>e}", // 68 late
    "0a{e>}/1a{o>*ø}/1p3/3a{>*}/3p3/4a{>e}", // 69 sove
    "1p6/3p8/4a{>dd}", // 70 tru, døy, nå
    "1p6/3a{e>*o}/3p3/4a{>dd}", // 71 le
    "1a{e>*ed}/1p3/3a{e>*ad}/3p3/4a{e>*ede}", // 72 be
    "1a{a>*eg}/1p3/3a{a>*og}/3p3/4a{a>*eg}/4c{>e}", // 73 dra
    "0a{e>}/1p5/3a{j>}/3p12/4a{j>t}", // 74 tenkje, søkje
    "0a{e>}/1p5/3a{nn>n}/3p11/4a{nn>nt}", // 75 kjenne
    "0a{e>}/1p5/3p11/4a{>d}", // 76 leve, prøve
    "0a{e>}/1p3/3a{e>*a}/3p3/4a{>e}", // 77 lese
    "0a{e>}/1p3/3a{e>*å}/3p3/4a{>e}", // 78 ete
    "", // 79
    "0a{e>}/1p5/3p4/4a{>t}", // 80 hende, sende
    "0a{e>}/1p5/3a{ggj>g}/3p11/4a{ggj>gd}", // 81 byggje
    "", "", "", // 82-84
    "1p6/3p8/4a{>dd}/4b{dd>tt}", // 85 bu
    "0a{e>}/1a{ju>*y}/1p3/3a{ju>*au}/3p3/4a{ju>*o}/4c{>e}", // 86 ljuge
    "0a{e>}/1a{a>*e}/1p3/3a{a>*o}/3p3/4a{>e}", // 87 vakse, fare
    "", "", // 88-89
    "0a{e>}/1p3/3a{>*}/3p3/4a{>e}", // 90 hogge
    "0a{je>}/1p3/3a{e>*o}/3p3/4a{e>*o}/4c{>e}", // 91 sverje
    "0a{a>}/1p3/3p11/4a{>_t}", // 92 tora
    "0a{e>}/1p3/3a{je>*a}/3p3/4a{je>*o}/4c{>e}", // 93 skjere
    "0a{e>}/1p3/3a{je>*a}/3p7/4a{je>*o}/4c{>e}", // 94 gjelde
    "0a{e>}/1p3/3a{ff>f}/3p12/4a{ff>ft}", // 95 treffe
    "0a{a>}/1a{i>*ei}/1p3/3a{i>*iss}/3p4/4a{it>*iss}/4c{>t}", // 96 vita
    "", "", "", // 97-99
    "0a{e>}/1p3/3a{e>*a}/3p3/4a{e>*u}/4c{>e}", // 100 brenne
};
} // namespace

std::string_view RuleOfClass(int16_t verbClass) {
    if (verbClass < 1 || verbClass > ClassCount) return {};
    return kClassRules[static_cast<std::size_t>(verbClass)];
}

} // namespace C_nyn

namespace Suf {

const std::array<std::string_view, 78> EndingsNyn = {
    "ar", "ar", "ar", "ar", "ar", "ar",
    "a", "a", "a", "a", "a", "a",
    "", "", "", "", "", "",
    "e", "e", "e", "e", "e", "e",
    "er", "er", "er", "er", "er", "er",
    "r", "r", "r", "r", "r", "r",
    "t", "t", "t", "t", "t", "t",
    "dde", "dde", "dde", "dde", "dde", "dde",
    "eg", "du", "han", "vi", "de", "dei",
    "meg", "deg", "seg", "oss", "dykk", "seg",
    "de", "de", "de", "de", "de", "de",
    "te", "te", "te", "te", "te", "te",
    "a", "a", "a", "a", "a", "a",
};

} // namespace Suf
