// Hausa: the class rule table, the person-aspect markers and the ending list. Long vowels
// are capitals (the markers write them doubled), grave and circumflex accents the low and
// falling tones.
#include "languages/other/hau.h"

namespace {

// Index: class number; [0] is class 0 (no verb). "G" and the number: the verb's grade.
constexpr std::array<std::string_view, 72> kClassRules = {
    "", "", "", // 0-2
    "1b{>waa}/G1", // 3
    "1b{A>+\xE2waa}/G1", // 4
    "1b{ar>+\xE2rwaa}/G5", // 5
    "1b{O>+\xF4waa}/G6", // 6
    "1b{>waa}/G4", // 7
    "1b{>waa}/G6", // 8
    "1b{>waa}/G7", // 9
    "1b{a>aa}", // 10
    "1b{\xE0>\xE0\xE0}", // 11
    "1b{\xEC>\xEC\xEC}", // 12
    "", "", "", "", "", "", "", // 13-19
    "1b{i>\xEE}", // 20
    "1b{A>\xE2}", // 21
    "1b{O>\xF4}", // 22
    "", "", "", "", "", "", "", // 23-29
    "1b{>y\xE0\xE0}", // 30
    "1b{\xEC>\xF9waa}", // 31
    "1b{f\xF9>h\xF9waa}", // 32
    "1b{\xF9>uw\xE0\xE0}", // 33
    "1c{L>}/1b{A>uwA}", // 34
    "", "", "", "", "", // 35-39
    "1b{jE>*zuw\xE0\xE0}", // 40
    "1b{zO>*zuw\xE0\xE0}", // 41
    "1b{a>*y\xE2rwaa}", // 42
    "", "", "", "", "", "", "", // 43-49
    "1b{A>\xE0\xE0}", // 50
    "", "", "", "", "", "", "", "", "", // 51-59
    "1b{A>+E}/1c{L>}/5b{A>+i}", // 60
    "5b{A>+i}", // 61
    "1b{A>+\xD2}/1c{L>}/5b{A>+i}", // 62
    "1b{A>+\xD9}/1c{L>}/1d{A>\xE2}/5b{A>+i}", // 63
    "1c{L>}/5b{A>+i}", // 64
    "1b{A>+\xCC}/1c{L>}/5b{A>+i}", // 65
    "1b{A>+E}/5b{A>+i}", // 66
    "1b{A>+O}/5b{A>+i}", // 67
    "1b{\xC0>+O}/1d{A>\xC0}/5b{A>+i}", // 68
    "1b{\xC0>+O}/5b{A>+i}", // 69
    "1b{A>+I}/5b{A>+i}", // 70
    "1b{A>+O}/1c{L>}/5b{A>+i}", // 71
};

} // namespace

namespace C_hau {

std::string_view RuleOfClass(int16_t verbClass) {
    if (verbClass < 1 || static_cast<std::size_t>(verbClass) >= kClassRules.size()) return {};
    return kClassRules[static_cast<std::size_t>(verbClass)];
}

} // namespace C_hau

namespace Conj_hau {

// One "/"-ended item per person, the indefinite person seventh; ";" parts the masculine and
// feminine markers.
const TMarkers Markers{
    SplitMarkers("naa/kaa;kin/yaa;taa/mun/kun/sun/an/"), // Completive
    SplitMarkers("na/ka;kika/ya;ta/muk\xE0/kuk\xE0/suk\xE0/ak\xE0/"), // RelativeCompletive
    SplitMarkers("b\xE0n/b\xE0 k\xE0;b\xE0 k\xEC/b\xE0i;b\xE0 t\xE0/b\xE0 m\xF9/b\xE0 k\xF9/b\xE0 s\xF9/b\xE0 \xE0/"), // NegativeCompletive
    SplitMarkers("in\xE0\xE0/kan\xE0\xE0;kin\xE0\xE0/yan\xE0\xE0;tan\xE0\xE0/mun\xE0\xE0/kun\xE0\xE0/sun\xE0\xE0/an\xE0\xE0/"), // Continuative
    SplitMarkers("nak\xE8\xE8/kak\xE8\xE8;kik\xE8\xE8/yak\xE8\xE8;tak\xE8\xE8/muk\xE8\xE8/kuk\xE8\xE8/suk\xE8\xE8/ak\xE8\xE8/"), // RelativeContinuative
    SplitMarkers("baa n\xE0\xE0/baa k\xE0\xE0;baa ky\xE0\xE0/baa y\xE0\xE0;baa t\xE0\xE0/baa m\xE0\xE0/baa kw\xE0\xE0/baa s\xE0\xE0/baa \xE0\xE0/"), // NegativeContinuative
    SplitMarkers("nak\xE0n/kak\xE0n;kik\xE0n/yak\xE0n;tak\xE0n/muk\xE0n/kuk\xE0n/suk\xE0n/ak\xE0n/"), // Habitual
    SplitMarkers("z\xE2n/zaa k\xE0;zaa k\xEC/z\xE2i;zaa t\xE0/zaa m\xF9/zaa k\xF9/zaa s\xF9/zaa \xE0/"), // Future
    SplitMarkers("n\xE2/k\xE2;ky\xE2/y\xE2;t\xE2/m\xE2/kw\xE2/s\xE2/\xE2/"), // IndefiniteFuture
    SplitMarkers("\xECn/k\xE0;k\xEC/y\xE0;t\xE0/m\xF9/k\xF9/s\xF9/\xE0/"), // Subjunctive
};

// Every doubled vowel of a root becomes its capital.
const std::string_view LongVowels = "v{aa>A}/v{ee>E}/v{ii>I}/v{oo>O}/v{uu>U}/v{\xE0\xE0>\xC0}/v{\xE8\xE8>\xC8}/v{\xEC\xEC>\xCC}/v{\xF2\xF2>\xD2}/v{\xF9\xF9>\xD9}/";

} // namespace Conj_hau

namespace Suf {

// Entries 8-14: the person labels; 15-21: the completive markers (the reflexive set).
const std::array<std::string_view, 32> EndingsHau = {
    "", "", "", "", "", "", "",
    "1.Sg.", "2.Sg.m;2.Sg.f", "3.Sg.m;3.Sg.f", "1.Pl.", "2.Pl.", "3.Pl.", "Indef.",
    "naa", "kaa;kin", "yaa;taa", "mun", "kun", "sun", "an",
    "a", "wa", "ni", "tu", "u", "m",
    "", "", "", "", "",
};

} // namespace Suf
