// Swedish data: the class rule table and the ending list.
#include "languages/germanic/sve.h"

#include <array>

namespace C_sve {

namespace {
// Rows 1 to 58 are rule strings, each named by verbs it serves; 59, 60, 63 and 66 are empty;
// 61, 62, 64, 65 and 67 to 69 are notes on the codes, never given to a verb.
constexpr std::array<std::string_view, ClassCount + 1> kClassRules = {
    "", // 0: unknown verb
    "1a{>ar}/2a{>ade}/3a{>at}", // 1 tala, hoppas
    "1a{>er}/2a{>de}/3a{>t}", // 2 böja, bygga, trivas
    "1a{>er}/2a{>+te}/3a{>t}", // 3 köpa, läsa, synas
    "1b{>r}/2b{>+dde}/3b{>+tt}", // 4 bo, tro, sy
    "1a{>er}/2c{i>*e}/3a{>*it}/2f{>o}", // 5 bita, skriva, stiga
    "1a{>er}/2c{i>*a}/3c{i>*u}/3a{>*it}/2f{>o}/2g{a>*u}", // 6 binda, dricka, finnas, sitta
    "1a{>+}/2c{ö>*jo}/2a{>de}/3c{ö>*jo}/3a{>t}/5a{a>}", // 7 göra
    "1a{>+}/2a{>de}/3a{>t}/5a{a>}", // 8 höra, köra
    "1a{>er}/2a{>de}/3a{d>+tt}", // 9 leda, föda
    "1a{>er}/2a{>te}/3a{t>tt}", // 10 möta
    "1a{>er}/2a{>e}/3a{d>+t}", // 11 sända, använda
    "1a{>er}/2a{m>+de}/3a{m>+t}", // 12 glömma, skämmas
    "1a{>er}/2a{n>+de}/3a{n>+t}", // 13 känna, minnas
    "1a{>½er}/2a{v>+de}/3a{v>*ft}/5f{hav>/hav//havom/haven//}", // 14 hava
    "1a{>er}/2c{u>*ö}/3a{>*it}/2f{>o}", // 15 bjuda, sjunga, suga, hugga
    "1a{>er}/2c{i>*a}/3a{>*it}/2f{>o}/2g{a>*å}/3c{>½}/5f{giv>/giv//givom/given//}", // 16 giva
    "1a{>er}/2c{äg>*ad}/2a{>e}/3c{ä>*a}/3a{>t}/5a{a>}", // 17 säga
    "1a{>er}/2c{ägg>*ad}/2a{>e}/3c{ägg>*ag}/3a{>t}/5a{a>}", // 18 lägga
    "1a{>}/2c{et>*iss}/2a{>te}/3a{>*at}/5a{a>}", // 19 veta
    "1a{>er}/2c{ju>*ö}/3a{>*it}/2f{>o}", // 20 skjuta, gjuta
    "1a{>er}/2c{y>*ö}/3c{y>*u}/3a{>*it}/2f{>o}/2g{*ö>*u}", // 21 flyga, bryta, frysa
    "1a{>+}/2c{ä>*a}/3c{ä>*u}/3a{>*it}/2f{>o}/2g{*a>*u}", // 22 bära, skära
    "1a{>er}/2c{a>*o}/3a{>*it}/2f{>o}/3d{g*it>½*tt}/5f{tag>/tag//tagom/tagen//}", // 23 taga
    "1a{ol>*all}/2c{ol>*ull}/2a{>e}/3a{>at}", // 24 skola
    "1a{>er}/2a{>+te}/3a{>*at}/5a{a>}", // 25 heta
    "1a{>+}/2c{ä>*o}/3c{ä>*u}/3a{>*it}/2f{>o}/2g{*o>*u}", // 26 svära
    "1a{>er}/2c{ä>*å}/3a{>*it}/2f{>o}", // 27 äta
    "1a{>er}/2c{å>*ä}/3a{>*it}/2f{>o}", // 28 gråta, låta
    "1a{>+}/2c{a>*o}/3a{>*it}/2f{>o}", // 29 fara
    "1a{>er}/2c{mm>*m}/3a{>*it}/2f{>*mo}/5a{m>*}", // 30 komma
    "1a{j>*½er}/2c{edj>*ad}/3a{>½at}/2f{ad>ådo}/5a{j>*}", // 31 bedja
    "1a{>r}/2c{å>*ick}/3a{>*tt}/2f{ck>ngo}", // 32 gå, få
    "1a{>r}/2c{å>*od}/3a{>*tt}/2f{>o}", // 33 stå, förstå
    "1a{>r}/2c{å>*og}/3c{å>*ag}/3a{>it}/2f{>o}", // 34 slå
    "1a{>er}/2c{a>*ö}/3a{>*it}/2f{>o}", // 35 falla
    "1a{>r}/2c{e>*åg}/3a{>*tt}/2f{>o}", // 36 se
    "1a{var>*är}/2a{>*}/3a{>*it}/2f{>o}/2g{a>*o}/5a{a>}", // 37 vara
    "1a{>+}/2c{ö>*o}/2a{>de}/3c{ö>*o}/3a{>t}", // 38 böra, töras
    "1a{>er}/2c{å>*ö}/3a{>*it}/2f{>o}", // 39 hålla
    "1a{>er}/2c{igg>*åg}/3c{igg>*eg}/3a{>*at}/2f{>o}", // 40 ligga
    "1a{>er}/2a{>*}/3a{>*it}/2f{>o}", // 41 sova
    "1a{>r}/2c{ö>*og}/3a{>*tt}/2f{>o}", // 42 dö
    "1a{>er}/2c{ä>*å}/2a{j>de}/3c{ä>*å}/3a{j>t}", // 43 sälja
    "1a{>er}/2c{ä>*a}/2a{j>de}/3c{ä>*a}/3a{j>t}", // 44 välja, vänja, skilja
    "1a{>er}/2c{ö>*o}/2a{j>de}/3c{ö>*o}/3a{j>t}", // 45 dölja, smörja
    "1a{>er}/2c{ädj>*add}/2a{>e}/3c{ädj>*att}/5a{j>}", // 46 glädja
    "1a{>}/1c{un>*a}/2c{n>*}/2a{>de}/3a{>at}/5a{unna>*an}", // 47 kunna
    "1a{>*e}/2a{>*e}/3a{e>*}", // 48 måste
    "1a{>r}/2c{e>*og}/3a{>*tt}/2f{>o}", // 49 le
    "1a{>er}/2a{dj>*dde}/3a{dj>*tt}/5a{j>}", // 50 stödja
    "1a{>r}/2c{e>*av}/3a{>*tt}/2f{>o}/4a{e>*iv}", // 51 ge
    "1a{>er}/2c{ä>*a}/2a{>e}/3c{ä>*a}", // 52 sätta
    "1a{>r}/2c{e>*ad}/3a{>*tt}/2f{>o}/4a{e>*edj}", // 53 be
    "1a{>r}/2c{i>*ev}/3a{>*vit}/2f{>o}/4a{>*v}", // 54 bli
    "1a{>ar}/2a{>*og}/3a{>*agit}/2f{>o}/4a{>*ag}", // 55 ta, dra
    "1a{j>*l}/2a{j>*le}/3c{ilj>*el}/3a{>at}/5a{ja>*l}", // 56 vilja
    "1a{>*ar}/2a{>*ade}/3a{>*aft}/4a{>*av}", // 57 ha
    "1a{>+}/2c{jä>*a}/3c{jä>*u}/3a{>*it}/2f{>o}/2g{*a>*u}/5a{a>}", // 58 stjäla
    "", // 59
    "", // 60
    "1a liitä (vaihda) vartaloon", // 61
    "1b liitä koko sanaan", // 62
    "", // 63
    "2c vartalon vokaalin vaihtuminen", // 64
    "2f vanha mon. imperfekti", // 65
    "", // 66
    "supiini", // 67
    "3c vartalon vokaalin vaihtuminen", // 68
    "3d lisää uusi muoto; vartalon vokaalin vaihtuminen", // 69
};
} // namespace

std::string_view RuleOfClass(int16_t verbClass) {
    if (verbClass < 1 || verbClass > ClassCount) return {};
    return kClassRules[static_cast<std::size_t>(verbClass)];
}

} // namespace C_sve

namespace Suf {

const std::array<std::string_view, 18> EndingsSve = {
    "", "", "", "", "", "",
    "jag", "du", "han", "vi", "ni", "de",
    "jag", "du", "han (det)", "vi", "ni", "de",
};

} // namespace Suf
