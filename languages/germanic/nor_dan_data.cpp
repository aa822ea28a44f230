// Norwegian Bokmål and Danish data: the class rule tables and the ending lists.
#include "languages/germanic/nor_dan.h"

#include <array>

namespace C_nor {

namespace {
// Each row is named by verbs it serves; rows without a verb of today's language are empty.
constexpr std::array<std::string_view, ClassCount + 1> kClassRules = {
    "", // 0: unknown verb
    "0a{e>}/1p3/1a{vær>*er}/3p3/3a{ær>*ar}/4a{>+t}", // 1 være
    "1p4/3p6/4a{>+tt}", // 2 ha
    "1p4/3a{i>*e}/3p3/3f{i>*ei}/4a{>+tt}", // 3 bli
    "1p4/3p6/4a{>+dd}", // 4 bo, tro, bety, skje
    "0a{e>}/1p1/3p5", // 5 kaste, snakke
    "0a{e>}/1p1/3p8/4a{>+t}", // 6 lese, kjøpe, tenke
    "0a{e>}/1p1/3p7/4a{>+d}", // 7 leve, prøve, bøye
    "1p4/3a{å>*ikk}/3p3/4a{>+tt}", // 8 gå, få
    "0a{e>}/1p1/3p11/3a{i>*a}/4x{i>*u}/4a{>et}", // 9 binde
    "1p4/3a{å>*o}/3p3/3f{å>*od}/4a{>+tt}", // 10 stå, forstå
    "0a{e>}/1p1/3p8/3a{n>+}/4x{n>+}/4a{>t}/4r{>}", // 11 kjenne, begynne
    "1p4/3a{e>*å}/3p3/4a{>+tt}", // 12 se
    "0a{e>}/1p3/3a{ø>*o}/3p7/4x{ø>*o}/4a{>t}", // 13 gjøre
    "1p1/3a{i>*a}/3p3/4x{i>*a}/4a{>gt}", // 14 si
    "1p4/3a{a>*ok}/3p3/4a{>+tt}", // 15 ta
    "1p4/3a{a>*o}/3p3/3f{a>*og}/4a{>+tt}", // 16 dra
    "1p4/3a{i>*a}/3p3/3f{i>*av}/4a{>+tt}", // 17 gi
    "1p4/3a{e>*a}/3p3/3f{e>*ad}/4a{>*dt}", // 18 be
    "1p4/3a{e>*o}/3p3/4a{>*dd}", // 19 le
    "1p4/3p7/4a{>+dd}", // 20 dø
    "0a{e>}/1p1/3a{mm>*m}/3p3/4a{>et}", // 21 komme
    "0a{e>}/1p1/3a{inn>*ant}/3p3/4x{i>*u}/4a{>et}", // 22 finne, vinne
    "0a{e>}/1p1/3a{i>*a}/3p3/4x{i>*u}/4a{>et}", // 23 drikke, stikke, springe
    "0a{e>}/1p1/3a{i>*a}/3p3/4a{>et}", // 24 sitte
    "0a{e>}/1p1/3a{igg>*å}/3p3/4a{>et}", // 25 ligge
    "0a{e>}/1p1/3a{i>*e}/3p3/3f{i>*ei}/4x{i>*e}/4a{>et}", // 26 skrive, drive, stige
    "0a{e>}/1p1/3a{i>*e}/3p3/3f{i>*ei}/4a{>+t}", // 27 bite, slite
    "0a{e>}/1p1/3a{y>*ø}/3p3/3f{y>*au}/4x{y>*u}/4a{>+t}", // 28 bryte
    "0a{e>}/1p1/3a{y>*jø}/3p3/4x{y>*u}/4a{>+t}", // 29 skyte
    "1p4/3a{y>*øy}/3p3/4x{y>*øy}/4a{>et}", // 30 fly
    "0a{e>}/1p1/3a{æ>*a}/3p3/4x{æ>*å}/4a{>et}", // 31 bære
    "0a{e>}/1p1/3a{e>*a}/3p3/4x{e>*å}/4a{>et}", // 32 stjele
    "0a{e>}/1p1/3a{e>*a}/3p3/4x{e>*u}/4a{>et}", // 33 treffe, hjelpe, trekke
    "0a{e>}/1p1/3a{>*}/3p3/4a{>et}", // 34 sove
    "0a{e>}/1p1/3p11/4a{>+t}", // 35 holde
    "0a{e>}/1p1/3a{ll>*l}/3p11/4x{ll>*l}/4a{>+t}", // 36 falle
    "0a{e>}/1p1/3a{>*}/3p3/4a{>+t}", // 37 gråte, løpe, hete
    "0a{e>}/1p1/3a{egg>*a}/3p3/4x{egg>*a}/4a{>gt}", // 38 legge
    "0a{e>}/1p1/3a{e>*o}/3p8/4x{e>*o}/4a{>+t}", // 39 selge
    "0a{e>}/1p1/3a{ell>*al}/3p8/4x{ell>*al}/4a{>+t}", // 40 fortelle, telle
    "0a{e>}/1p1/3a{e>*a}/3p8/4x{e>*a}/4a{>+t}", // 41 velge
    "0a{e>}/1p3/1a{rr>*r}/3a{ørr>*ur}/3p8/4x{ørr>*ur}/4a{>+t}/5b{rr>*r}", // 42 spørre, tørre
    "0a{e>}/1p3/1a{i>*e}/3a{t>*sst}/3p2/4x{t>*sst}/4a{>}", // 43 vite
    "0a{e>}/1p3/1a{ll>*l}/3p2/4a{>et}", // 44 ville
    "0a{e>}/1p3/1a{unn>*an}/3p2/4a{>et}", // 45 kunne
    "0a{e>}/1p3/1a{ull>*al}/3p2/4a{>et}", // 46 skulle
    "0a{e>}/1p3/1a{tt>*}/3p2/4a{>et}", // 47 måtte
    "0a{e>}/1p3/1a{urd>*ør}/3p2/4a{>et}", // 48 burde
    "0a{e>}/1p1/3a{ing>*ak}/3p8/4x{ing>*ak}/4a{>+t}", // 49 bringe
    "0a{e>}/1p1/3a{e>*a}/3p2/4x{e>*a}/4a{>}", // 50 sette
    "0a{e>}/1p1/3a{e>*a}/3p11/4a{>+t}", // 51 gjelde
    "0a{e>}/1p1/3a{y>*a}/3p3/4x{y>*u}/4a{>et}", // 52 synge, synke
    "1p4/3a{å>*o}/3p3/4a{>+tt}", // 53 slå
    "0a{e>}/1p1/3a{a>*o}/3p3/4a{>+t}", // 54 forlate, fare
    "1p4/3p11/3a{a>*o}/4a{>+tt}", // 55 la
    "0a{e>}/1p1/3a{y>*ø}/3p3/4a{>+t}", // 56 flyte, nyte, lyde
    "0a{e>}/1p1/3a{y>*ø}/3p3/4x{y>*ø}/4a{>et}", // 57 krype, ryke
    "0a{e>}/1p1/3a{y>*ø}/3p3/4x{ys>*oss}/4a{>et}", // 58 fryse
    "1p4/3a{y>*ød}/3p3/4a{y>*udt}", // 59 by
    "1p4/3a{i>*ed}/3p3/3f{i>*eid}/4a{>*dd}", // 60 ri, gli, vri
    "0a{e>}/1p1/3a{yv>*øy}/3p3/4x{yv>*øy}/4a{>et}", // 61 lyve
    "0a{e>}/1p1/3a{e>*a}/3p3/4a{>+t}", // 62 henge
    "0a{e>}/1p1/3a{i>*a}/3p3/4x{i>*u}/4a{>et}", // 63 slippe
    "0a{e>}/1p1/3a{enn>*an}/3p11/3f{nn>nte}/4x{nn>n}/4a{>+t}", // 64 brenne
    "0a{e>}/1p1/3a{mm>+m}/3p8/4x{mm>+m}/4a{>+t}", // 65 drømme, glemme, bestemme
    "0a{e>}/1p1/3a{l>+}/3p8/4x{l>+}/4a{>+t}", // 66 spille, fylle
    "0a{e>}/1p1/3a{gg>+g}/3p7/4x{gg>+g}/4a{>+d}", // 67 bygge
    "0a{e>}/1p1/3a{ekk>*ak}/3p8/4x{ekk>*ak}/4a{>+t}", // 68 strekke, vekke
    "0a{e>}/1p1/3a{ø>*u}/3p8/4x{ø>*u}/4a{>+t}", // 69 smøre
    "0a{e>}/1p1/3a{je>*a}/3p3/4a{>et}", // 70 skjelve
    "0a{e>}/1p1/3a{>*}/3p3/4x{gg>g}/4a{>d}", // 71 hogge
    "0a{e>}/1p1/3a{u>*au}/3p3/3f{>de}/4a{>+d}", // 72 suge
    "0a{e>}/1p1/3p5/3f{verg>*vor}/4a{>et}", // 73 sverge
    "1p4/3a{e>*åd}/3p8/4a{e>*ådt}", // 74 tre
    "0a{e>}/1p1/3a{e>*å}/3p3/4a{>+t}", // 75 ete
    "0a{e>}/1p1/3a{e>*a}/3p3/4a{>et}", // 76 dette
    "0a{e>}/1p1/3p5/3f{>a}", // 77 kaste with kasta
    "0a{e>}/1p1/3a{jæ>*a}/3p3/4x{jæ>*å}/4a{>et}", // 78 skjære
    "0a{e>}/1p1/3a{idd>*add}/3p3/4a{>et}", // 79 gidde
    "0a{e>}/1p1/3a{i>*e}/3p3/3f{>de}/4x{i>*e}/4a{>et}", // 80 hive
    "0a{e>}/1p1/3p6/4a{>+dd}", // 81 tie, fortie
    "", "", "", "", "", "", // 82-87
    "", "", "", "", "", "", "", "", "", // 88-96
    "0a{je>}/1p1/3p7/4a{>+d}", // 97
    "", "", "", "", // 98-101
    "0a{e>}/1p1/3p13/3f{>et}", // 102 kaste with kasta first
    "", // 103
};
} // namespace

std::string_view RuleOfClass(int16_t verbClass) {
    if (verbClass < 1 || verbClass > ClassCount) return {};
    return kClassRules[static_cast<std::size_t>(verbClass)];
}

} // namespace C_nor

namespace C_dan {

namespace {
constexpr std::array<std::string_view, ClassCount + 1> kClassRules = {
    "", // 0: unknown verb
    "0a{e>}/1p3/1a{vær>*er}/3p3/3a{ær>*ar}", // 1 være
    "0a{e>}/1p3/1a{v>*r}/3p7/4a{v>*ft}", // 2 have
    "0a{e>}/1p1/3p5", // 3 kaste, spille, lave
    "0a{e>}/1p1/3a{i>*e}/3p3/4x{i>*e}/4a{>et}", // 4 blive, skrive, drive
    "1p4/3p5", // 5 bo, tro, nå
    "0a{e>}/1p1/3p8/3a{l>+}/4x{l>+}/4a{>+t}", // 6 bestille
    "1p4/3a{å>*ik}/3p3/4a{>et}", // 7 gå, få
    "1p4/3a{å>*od}/3p3/4a{>et}", // 8 stå, forstå
    "1p4/3a{e>*å}/3p3/4a{>*t}", // 9 se
    "0a{e>}/1p3/3a{ø>*jo}/3p7/4x{ø>*jo}/4a{>t}", // 10 gøre
    "0a{e>}/1p1/3a{i>*a}/3p7/4x{i>*a}/4a{>t}", // 11 sige
    "0a{e>}/1p1/3a{a>*o}/3p3/4a{>et}", // 12 tage, drage, fare
    "0a{e>}/1p1/3a{i>*a}/3p3/4a{>et}", // 13 give
    "0a{e>}/1p1/3a{mm>*m}/3p3/4a{>et}", // 14 komme
    "0a{e>}/1p1/3a{igg>*å}/3p3/4a{>et}", // 15 ligge
    "0a{e>}/1p1/3a{idd>*ad}/3p3/4a{>et}", // 16 sidde
    "0a{e>}/1p1/3p6/4a{>+dd}/4b{+dd>et}", // 17
    "0a{e>}/1p1/3a{i>*a}/3p11/4x{i>*u}/4a{>et}", // 18 finde, binde, forsvinde
    "0a{e>}/1p1/3a{ikk>*ak}/3p3/4x{i>*u}/4a{>et}", // 19 drikke, stikke
    "0a{e>}/1p1/3a{i>*a}/3p3/4x{i>*u}/4a{>et}", // 20 springe
    "0a{e>}/1p1/3a{y>*a}/3p3/4x{y>*u}/4a{>et}", // 21 synge, synke
    "0a{e>}/1p1/3a{æ>*a}/3p3/4x{æ>*u}/4a{>et}", // 22 hjælpe
    "0a{e>}/1p1/3a{æ>*a}/3p3/4x{æ>*å}/4a{>et}", // 23 bære, skære, stjæle
    "0a{e>}/1p1/3a{>*}/3p3/4a{>et}", // 24 sove, løbe
    "0a{e>}/1p1/3p11/4a{>+t}", // 25 holde
    "0a{e>}/1p1/3p11", // 26 falde
    "0a{e>}/1p1/3a{æ>*o}/3p8/4x{æ>*o}/4a{>+t}", // 27 sælge
    "0a{e>}/1p1/3a{æll>*al}/3p8/4x{æll>*al}/4a{>+t}", // 28 fortælle, tælle
    "0a{e>}/1p1/3a{æ>*a}/3p8/4x{æ>*a}/4a{>+t}", // 29 vælge
    "0a{e>}/1p1/3a{ø>*u}/3p8/4x{ø>*u}/4a{>+t}", // 30 spørge, følge, smøre
    "0a{e>}/1p3/1a{i>*e}/3a{>*s}/3p8/4x{>*s}/4a{>t}", // 31 vide
    "0a{e>}/1p3/1a{ll>*l}/3p2/4a{>et}", // 32 ville
    "0a{e>}/1p3/1a{unn>*an}/3p2/4a{>et}", // 33 kunne
    "0a{e>}/1p3/1a{ull>*al}/3p2/4a{>et}", // 34 skulle
    "0a{e>}/1p3/1a{tt>*}/3p2/4a{>et}", // 35 måtte
    "0a{e>}/1p3/1a{urd>*ør}/3p2/4a{>et}", // 36 burde, turde
    "0a{e>}/1p1/3p8/4a{>+t}", // 37 tænke, købe, læse, høre
    "0a{e>}/1p1/3a{æ>*a}/3p2/4x{ætt>*at}/4a{>}", // 38 sætte
    "0a{e>}/1p1/3a{ægg>*ag}/3p7/4x{ægg>*ag}/4a{>t}", // 39 lægge
    "0a{e>}/1p1/3a{ing>*ag}/3p8/4x{ing>*ag}/4a{>+t}", // 40 bringe
    "0a{e>}/1p1/3a{æ>*ja}/3p11/4a{>+t}", // 41 gælde
    "1p4/3a{e>*o}/3p3/4a{>et}", // 42 le
    "1p4/3p7/4a{>*d}", // 43 dø
    "0a{e>}/1p1/3a{>*}/3p3/4a{>+t}", // 44 græde
    "0a{e>}/1p1/3a{y>*ø}/3p3/4x{y>*u}/4a{>+t}", // 45 byde, skyde, bryde
    "0a{e>}/1p1/3a{yv>*øj}/3p3/4x{yv>*øj}/4a{>et}", // 46 flyve, lyve
    "0a{e>}/1p1/3a{y>*ø}/3p3/4x{ys>*oss}/4a{>et}", // 47 fryse
    "0a{e>}/1p1/3a{y>*ø}/3p3/4a{>+t}", // 48 nyde, flyde, lyde
    "0a{e>}/1p1/3a{edd>*ed}/3p3/4a{>et}", // 49 hedde
    "0a{e>}/1p1/3a{i>*e}/3p3/4a{>+t}", // 50 bide, slide
    "0a{e>}/1p1/3a{æ>*å}/3p8/4x{æ>*å}/4a{>+t}", // 51 træde
    "0a{e>}/1p1/3a{ærg>*or}/3p3/4x{ærg>*or}/4a{>et}", // 52 sværge
    "0a{e>}/1p1/3a{ipp>*ap}/3p3/4x{i>*u}/4a{>et}", // 53 slippe
    "0a{e>}/1p1/3a{æ>*a}/3p3/4a{>+t}", // 54 hænge
    "0a{e>}/1p1/3a{ed>*ad}/3p3/4a{>+t}", // 55 bede
    "0a{e>}/1p1/3a{æff>*af}/3p3/4x{æ>*u}/4a{>et}", // 56 træffe
    "0a{e>}/1p1/3a{ækk>*ak}/3p3/4x{æ>*u}/4a{>et}", // 57 trække
    "0a{e>}/1p1/3a{æ>*å}/3p3/4a{>+t}", // 58 æde
    "0a{e>}/1p1/3a{ækk>*ak}/3p8/4x{ækk>*ak}/4a{>+t}", // 59 række, strække, vække
    "0a{e>}/1p1/3a{mm>+m}/3p8/4x{mm>+m}/4a{>+t}", // 60 glemme, drømme
    "0a{e>}/1p1/3a{y>*ø}/3p3/4x{y>*ø}/4a{>et}", // 61 smyge, stryge, ryge, krybe
    "0a{e>}/1p1/3a{i>*a}/3p3/4a{>et}", // 62 klinge, stinke
    "0a{e>}/1p1/3a{id>*ad}/3p3/4a{>et}", // 63 gide
    "0a{e>}/1p1/3a{i>*av}/3p3/4a{>et}", // 64 tie
    "", "", // 65-66
    "1p1/3p5", // 67 ski
    "", "", "", "", // 68-71
    "0a{e>}/1p1/3p5/3f{>+te}", // 72
    "", "", "", "", // 73-76
};
} // namespace

std::string_view RuleOfClass(int16_t verbClass) {
    if (verbClass < 1 || verbClass > ClassCount) return {};
    return kClassRules[static_cast<std::size_t>(verbClass)];
}

} // namespace C_dan

namespace Suf {

const std::array<std::string_view, 78> EndingsNor = {
    "er", "er", "er", "er", "er", "er",
    "e", "e", "e", "e", "e", "e",
    "", "", "", "", "", "",
    "r", "r", "r", "r", "r", "r",
    "et", "et", "et", "et", "et", "et",
    "+dde", "+dde", "+dde", "+dde", "+dde", "+dde",
    "de", "de", "de", "de", "de", "de",
    "te", "te", "te", "te", "te", "te",
    "jeg", "du", "han", "vi", "dere", "de",
    "meg", "deg", "seg", "oss", "dere", "seg",
    "+t", "+t", "+t", "+t", "+t", "+t",
    "+d", "+d", "+d", "+d", "+d", "+d",
    "a", "a", "a", "a", "a", "a",
};

const std::array<std::string_view, 66> EndingsDan = {
    "er", "er", "er", "er", "er", "er",
    "e", "e", "e", "e", "e", "e",
    "", "", "", "", "", "",
    "r", "r", "r", "r", "r", "r",
    "ede", "ede", "ede", "ede", "ede", "ede",
    "+dde", "+dde", "+dde", "+dde", "+dde", "+dde",
    "de", "de", "de", "de", "de", "de",
    "te", "te", "te", "te", "te", "te",
    "jeg", "du", "han", "vi", "I", "de",
    "mig", "dig", "sig", "os", "jer", "sig",
    "t", "t", "t", "t", "t", "t",
};

} // namespace Suf
