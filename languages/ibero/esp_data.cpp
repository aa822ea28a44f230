// Spanish data: the class rule table, the ending list and the small tables of the generators.
#include "languages/ibero/esp.h"

#include <array>

namespace C_esp {

namespace {
// Rule string of every class 1..106; classes 5-8, 48 and 103 have none (regular endings,
// class 48 and class 103 are handled by number).
constexpr std::array<std::string_view, 107> kClassRules = {
    "", // 0: unknown verb
    "1c7/1e6/2b{s>fui}/2c3/5b4", // 1
    "1e0/2b{est>estuve}", // 2
    "1d1/2b{hab>hube}/3a0/1e5/5b1", // 3
    "1a1/1c2/2b{ten>tuve}/3c0/5a0", // 4
    "", // 5
    "", // 6
    "", // 7
    "", // 8
    "1a2", // 9
    "1a7", // 10
    "2b{and>anduve}", // 11
    "1c4", // 12
    "1a7/a14", // 13
    "b10", // 14
    "1d3/2b{cab>cupe}/3a0/a11", // 15
    "1c6/2c1/b20", // 16
    "1a3/a21", // 17
    "1a3/a12", // 18
    "1c1", // 19
    "2c1", // 20
    "1e0/2b{d>di}", // 21
    "1d4/1b1/3b0/2b{dec>dije}/4a{dec>dicho}/5b3", // 22
    "1a1", // 23
    "1a8", // 24
    "1a1", // 25
    "1a6", // 26
    "1b1/a22", // 27
    "1c5/b20/2c1", // 28
    "1a1/a14", // 29
    "1a3", // 30
    "1b1/a23", // 31
    "1a9", // 32
    "1a3/a14", // 33
    "1d2/2b{ac>ice}/3b0/a21/4a{ac>echo}/5b2", // 34
    "1c5/b20", // 35
    "1e7/2b{>fui}/2c2/5b1", // 36
    "1a4/a12", // 37
    "1c1", // 38
    "1a3", // 39
    "1c1", // 40
    "1c6/2c1/b20/1c8", // 41
    "1a8", // 42
    "1c1", // 43
    "1b1", // 44
    "1a1", // 45
    "1c1", // 46
    "1a3/2b{pod>pude}/3a0", // 47
    "", // 48
    "1c2/2b{pon>puse}/3c0/4a{pon>puesto}/5a0", // 49
    "1b1/1d4/2b{dec>dije}/4a{dec>dicho}", // 50
    "1c1/2b{duc>duje}", // 51
    "1a1/2b{quer>quise}/3a0", // 52
    "2c1/b20", // 53
    "1a1/a12", // 54
    "1b1/2c1/b10", // 55
    "1b1/b10", // 56
    "2c1/b20", // 57
    "1d3/2b{sab>supe}/3a0/1e2", // 58
    "1c3/3c0/5a0", // 59
    "1d2/2b{fac>fice}/3b0/a21/4a{fac>fecho}/5b2/5c0", // 60
    "1b1/a23", // 61
    "1a5", // 62
    "1a3/1e3", // 63
    "b10", // 64
    "1c6/2b{tra>traje}/2c1", // 65
    "1a3/a11", // 66
    "1c3/3c0/5c0", // 67
    "1a5/1c2/2b{ven>vine}/3c0/5a0", // 68
    "1c7/2b{v>vi}/1e4/4a{v>visto}", // 69
    "1a3/4a{olv>uelto}", // 70
    "1c1/5b2/5c0", // 71
    "c0{u>ú}", // 72
    "c0{i>í}/a11", // 73
    "c0{i>í}", // 74
    "c0{u>ú}", // 75
    "a13", // 76
    "c0{i>í}/a12", // 77
    "a14", // 78
    "a22", // 79
    "a24", // 80
    "a22", // 81
    "a23", // 82
    "c0{i>í}/a14", // 83
    "c0{i>í}", // 84
    "a21", // 85
    "a12", // 86
    "c0{i>í}", // 87
    "c0{u>ú}", // 88
    "a11", // 89
    "a21", // 90
    "4a{br>bierto}", // 91
    "4a{ib>ito}", // 92
    "4a{mp>to}", // 93
    "1d2/2b{fac>fice}/3b0/a21/5b2/5c0", // 94
    "1a7/4a{ol>üelto}", // 95
    "1b1/1d4/2b{dec>dije}", // 96
    "1a3", // 97
    "1a1", // 98
    "c0{i>í}", // 99
    "c0{u>ú}", // 100
    "1c5/b20", // 101
    "1c1", // 102
    "", // 103
    "1c5/b20", // 104
    "1b1", // 105
    "F1090", // 106
};
} // namespace

std::string_view RuleOfClass(int16_t verbClass) {
    if (verbClass < 0 || verbClass >= static_cast<int16_t>(kClassRules.size())) return {};
    return kClassRules[static_cast<std::size_t>(verbClass)];
}

} // namespace C_esp

namespace Suf {

const std::array<std::string_view, 102> EndingsEsp = {
    "o", "as", "a", "amos", "áis", "an", // 1-6: present -ar; the -er/-ir subjunctive
    "o", "es", "e", "emos", "éis", "en", // 7-12: present -er; the -ar subjunctive
    "o", "es", "e", "imos", "ís", "en", // 13-18: present -ir
    "aba", "abas", "aba", "ábamos", "abais", "aban", // 19-24: imperfect -ar
    "ía", "ías", "ía", "íamos", "íais", "ían", // 25-30: imperfect -er; the conditional
    "ía", "ías", "ía", "íamos", "íais", "ían", // 31-36: imperfect -ir
    "é", "aste", "ó", "amos", "asteis", "aron", // 37-42: preterite -ar
    "í", "iste", "ió", "imos", "isteis", "ieron", // 43-48: preterite -er
    "í", "iste", "ió", "imos", "isteis", "ieron", // 49-54: preterite -ir
    "í", "íste", "ió", "ímos", "ísteis", "íeron", // 55-60: preterite with 2c1
    "", "iste", "o", "imos", "isteis", "ieron", // 61-66: strong preterite
    "ra", "ras", "ra", "ramos", "rais", "ran", // 67-72: imperfect subjunctive in -ra
    "se", "ses", "se", "semos", "seis", "sen", // 73-78: imperfect subjunctive in -se
    "re", "res", "re", "remos", "reis", "ren", // 79-84: future subjunctive
    "é", "ás", "á", "emos", "éis", "án", // 85-90: future
    "yo", "tú", "él", "nosotros", "vosotros", "ellos", // 91-96: subject pronouns
    "me", "te", "se", "nos", "os", "se", // 97-102: reflexive pronouns
};

} // namespace Suf

namespace Taiv_esp {

const std::array<TInfinitiveEnding, 6> EspInfinitiveEndings = {{
    {"ar", 1, 0}, {"ár", 1, 1}, {"er", 2, 0}, {"ér", 2, 1}, {"ir", 3, 0}, {"ír", 3, 1},
}};

// Index n = code 1a<n>, 1c<n>, 5b<n>; row 0 is unused.
const std::array<TRespelling, 10> EspDiphthongTable = {{
    {"", ""}, {"e", "ie"}, {"i", "ie"}, {"o", "ue"}, {"u", "ue"},
    {"e", "ie"}, {"o", "ue"}, {"o", "üe"}, {"o", "hue"}, {"e", "ye"},
}};

// Row 5's old part is the stem's last letter, filled in by the present.
const std::array<TRespelling, 9> EspFirstSingularTable = {{
    {"", ""}, {"c", "zc"}, {"n", "ng"}, {"l", "lg"}, {"s", "sg"},
    {"u", "uy"}, {"", "ig"}, {"", "e"}, {"", "í"},
}};

const std::array<TRespelling, 5> EspImperativeTable = {{
    {"", ""}, {"a", "e"}, {"ce", "z"}, {"ce", ""}, {"es", "sé"},
}};

const std::array<uint8_t, 7> EspEncliticStressOffsets = {0, 0, 1, 1, 3, 2, 2};
const std::array<uint8_t, 7> EspRaPositions = {0, 0, 1, 0, 3, 2, 1};

} // namespace Taiv_esp
