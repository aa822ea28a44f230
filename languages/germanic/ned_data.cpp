// Dutch: the class rule table and the ending list.
#include "languages/germanic/ned.h"

namespace {

// Index: class number; [0] is class 0 (no verb). 1..89 strong and irregular verbs by their
// vowel series, 100..102 zijn, hebben and zeggen, 110..129 the weak patterns.
constexpr std::array<std::string_view, 130> kClassRules = [] {
    std::array<std::string_view, 130> t{};
    // ij - ee - e: schrijven (v/f), kijken, wijzen (z/s)
    t[1] = "1p1/1b{v>+f}/1c{v>+f}/3a{ij>*ee}/3b{v>f}/3c{ee>e}/3p5/4c{ij>e*}/4a{>en}";
    t[2] = "1p1/3a{ij>*ee}/3c{ee>e}/3p5/4c{ij>e*}/4a{>en}";
    t[3] = "1p1/1b{z>+s}/1c{z>+s}/3a{ij>*ee}/3b{z>s}/3c{ee>e}/3p5/4c{ij>e*}/4a{>en}";
    // ie - oo - o: bieden, kiezen (z/s), vriezen (z/r)
    t[4] = "1p1/3a{ie>*oo}/3c{oo>o}/3p5/4c{ie>o*}/4a{>en}";
    t[5] = "1p1/1b{z>+s}/1c{z>+s}/3a{ie>*oo}/3b{z>s}/3c{oo>o}/3p5/4c{ie>o*}/4a{>en}";
    t[6] = "1p1/1b{z>+s}/1c{z>+s}/3a{iez>*oor}/3c{oo>o}/3p5/4c{iez>o*r}/4a{>en}";
    // ui - oo - o: sluiten, schuiven (v/f)
    t[7] = "1p1/3a{ui>*oo}/3c{oo>o}/3p5/4c{ui>o*}/4a{>en}";
    t[8] = "1p1/1b{v>+f}/1c{v>+f}/3a{ui>*oo}/3b{v>f}/3c{oo>o}/3p5/4c{ui>o*}/4a{>en}";
    // i - o - o: drinken, winnen (doubled consonant)
    t[9] = "1p1/3a{i>*o}/3p5/4c{i>o*}/4a{>en}";
    t[10] = "1p1/1u1/3a{i>*o}/3u1/3p5/4c{i>o*}/4a{>en}";
    // e - o - o: schenken, trekken (doubled consonant)
    t[11] = "1p1/3a{e>*o}/3p5/4c{e>o*}/4a{>en}";
    t[12] = "1p1/1u1/3a{e>*o}/3u1/3p5/4c{e>o*}/4a{>en}";
    // e - ie - o: helpen, sterven (v/f)
    t[13] = "1p1/3a{e>*ie}/3p5/4c{e>o*}/4a{>en}";
    t[14] = "1p1/1b{v>+f}/1c{v>+f}/3a{e>*ie}/3b{v>f}/3p5/4c{e>o*}/4a{>en}";
    // ee - a/aa - oo: nemen; ee - oo - oo: wegen
    t[15] = "1p1/1u2/3a{e>*a}/3p5/4c{e>o*}/4a{>en}";
    t[16] = "1p1/1u2/3a{e>*oo}/3c{oo>o}/3p5/4c{e>o*}/4a{>en}";
    // ee - a/aa - ee: meten, lezen (z/s), geven (v/f), eten
    t[17] = "1p1/1u2/3a{e>*a}/3p5/4a{>en}";
    t[18] = "1p1/1b{z>+s}/1c{z>+s}/1u2/3a{e>*a}/3b{z>s}/3p5/4a{>en}";
    t[19] = "1p1/1b{v>+f}/1c{v>+f}/1u2/3a{e>*a}/3b{v>f}/3p5/4a{>en}";
    t[20] = "1p1/1u2/3a{e>*a}/3p5/4c{ge>geg*}/4a{>en}";
    // i - a/aa - ee: zitten, liggen
    t[21] = "1p2/1u1/3a{i>*a}/3u3/3p5/4c{i>e*}/4u1/4a{>en}";
    t[22] = "1p1/1u1/3a{i>*a}/3u3/3p5/4c{i>e*}/4u1/4a{>en}";
    t[23] = "1p1/1b{i>ie}/1c{i>ie}/3a{i>*ag}/3p5/4a{>en}";
    t[24] = "0d{an>}/1s{>+/at/at/an/an/an/}/3a{a>*oeg}/3p5/4c{>*g}/4a{>en}";
    // aa - oe - aa: dragen, graven (v/f)
    t[25] = "1p1/1u2/3a{a>*oe}/3p5/4a{>en}";
    t[26] = "1p1/1b{v>+f}/1c{v>+f}/1u2/3a{a>*oe}/3b{v>f}/3p5/4a{>en}";
    // aa - ie - aa: laten; gaan; blazen (z/s); vallen; hangen
    t[27] = "1p1/1u2/3a{a>*ie}/3p5/4a{>en}";
    t[28] = "E/0d{an>}/1s{>+/at/at/an/an/an/}/3a{a>*ing}/3p5/4a{>an}";
    t[29] = "1p1/1b{z>+s}/1c{z>+s}/1u2/3a{a>*ie}/3b{z>s}/3p5/4a{>en}";
    t[30] = "1p1/1u1/3a{a>*ie}/3u3/3p5/4a{>en}";
    t[31] = "1p1/3a{a>*i}/3p5/4a{>en}";
    // lopen, roepen, houden, komen, doen, weten, worden
    t[32] = "1p1/1u2/3a{o>*ie}/3p5/4a{>en}";
    t[33] = "1p1/3a{oe>*ie}/3p5/4a{>en}";
    t[34] = "1p1/3a{oud>*ield}/3p5/4a{>en}";
    t[35] = "E/1p1/3a{o>*wa}/3p5/4a{>en}";
    t[36] = "1p1/1b{o>oe}/1c{o>oe}/3a{o>*eed}/3c{eed>ed}/3p5/4c{o>*aa}/4a{>n}";
    t[37] = "1p1/1u2/3a{et>*ist}/3p5/4a{>en}";
    t[38] = "E/1p1/3a{o>*e}/3p5/4a{>en}";
    t[39] = "1p1/3a{ijs>½*ees}/3c{ee>e}/3p5/3f{>te/te/te/ten/ten/ten/}/4c{ijs>½*es}/4a{>en}/4b{½*esen>ijst}";
    t[40] = "1s{unn>*an/+unt/*an/unnen/unnen/unnen/}/3a{un>*o}/3c{>d}/3p5/4a{n>+d}";
    // mogen, willen, zullen, moeten
    t[41] = "1s{og>*ag/*ag/*ag/ogen/ogen/ogen/}/3a{og>*ocht}/3p5/4a{>en}";
    t[42] = "1s{ll>+l/+lt/+l/llen/llen/llen/}/1e{lt>l}/3u3/3p4/3f{ill>*ou/*ou/*ou/*ouden/*ouden/*ouden/}/4u1/4a{>d}";
    t[43] = "1s{ull>*al/*ult/*al/ullen/ullen/ullen/}/1e{ult>al}/3a{ull>*ou}/3c{>d}/3p5/4u1/4a{>d}";
    t[44] = "1p1/3a{t>*st}/3p5/4a{>en}";
    // mixed pasts in -cht: kopen, zoeken, denken; staan; brengen
    t[45] = "1p1/1u2/3a{op>*ocht}/3p5/4c{op>*ocht}";
    t[46] = "1p1/3a{oek>*ocht}/3p5/4c{oek>*ocht}";
    t[47] = "1p1/3a{enk>*acht}/3p5/4c{enk>*acht}";
    t[48] = "0d{an>}/1s{>+/at/at/an/an/an/}/3a{a>*ond}/3p5/4a{>an}";
    t[49] = "1p1/3a{eng>*acht}/3p5/4c{eng>*acht}";
    // weak past, strong participle: lachen, bakken, malen; strong past, weak participle: vragen
    t[50] = "1p1/3p3/4a{>en}";
    t[51] = "1p1/1u1/3u3/3p3/4a{>en}";
    t[52] = "1p1/1u2/3a{a>*oe}/3p5/4u2/4a{>d}";
    t[53] = "1p1/1u2/3a{a>*oe}/3p5/3f{ag>+aagde/+aagde/+aagde/+aagden/+aagden/+aagden/}/4u2/4a{>d}";
    t[54] = "1p1/1u2/3u4/3p4/4a{>en}";
    // heffen, scheppen, raden
    t[55] = "1p1/1u1/3a{eff>*iev}/3b{v>f}/3p5/4c{eff>e*v}/4a{>en}";
    t[56] = "1p1/1u1/3a{epp>*iep}/3p5/4c{epp>a*p}/4a{>en}";
    t[57] = "1p1/1u2/3u4/3p4/3f{ad>*ied/*ied/*ied/*ieden/*ieden/*ieden/}/4a{>en}";
    // hoeven: weak past in f, participle in -en
    t[58] = "1p1/1b{v>+f}/1c{v>+f}/3p4/3a{v>+f}/4a{>en}";
    t[64] = "1p1/3a{e>*oo}/3c{oo>o}/3p5/3f{er>*oer;zweerde/*oer;zweerde/*oer;zweerde/*oeren;zweerden/*oeren;zweerden/*oeren;zweerden/}/4c{e>o*}/4a{>en}/1u2";
    t[89] = "1p1/3p4/4a{>d}/1u2/3u4/4u2/1g{+e>}/3f{>de/de/de/den/den/den/}";
    t[100] = "E/0d{jn>}/1s{zi>*ben/*bent/*is/zijn/zijn/zijn/}/3a{zi>*wa}/3p6/4a{zi>weest*}/5b{zi>*wees}/6a{>*end}";
    t[101] = "1b{bb>+b}/1c{bb>*ef}/1p1/3a{ebb>*ad}/3c{>d}/3p5/4a{ebb>*ad}";
    t[102] = "1p1/1u1/3a{egg>*ei}/3c{>d}/3p5/4u1/4a{>d}";
    // weak: t-kofschip (110), d (111), z/s (112), v/f (113), long vowels (114), stems in d (115),
    // doubled consonants (116, 120, 123), stems in t (119), long vowel with t (121)
    t[110] = "1p1/3p3/4a{>t}";
    t[111] = "1p1/3p4/4a{>d}";
    t[112] = "1p1/1b{z>+s}/1c{z>+s}/3p4/3a{z>+s}/4a{z>sd}";
    t[113] = "1p1/1b{v>+f}/1c{v>+f}/3p4/3a{v>+f}/4a{v>fd}";
    t[114] = "1p1/3p4/4a{>d}/1u2/3u4/4u2";
    t[115] = "1p1/3p4/4a{>+}";
    t[116] = "1p1/3p3/4a{>t}/1u1/3u3/4u1";
    t[117] = "1p1/1b{v>+f}/1c{v>+f}/3p4/3a{v>+f}/4a{v>fd}/1u2/3u4/4u2";
    t[118] = "1p1/1b{z>+s}/1c{z>+s}/3p4/3a{z>+s}/4a{z>sd}/1u2/3u4/4u2";
    t[119] = "1p2/3p3/4a{>+}";
    t[120] = "1p1/3p4/4a{>d}/1u1/3u3/4u1";
    t[121] = "1p1/3p3/4a{>t}/1u2/3u4/4u2";
    t[122] = "1p1/3p4/4a{>+}/1u2/3u4/4u2";
    t[123] = "1p2/3p3/4a{>+}/1u1/3u3/4u1";
    return t;
}();

} // namespace

namespace C_ned {

std::string_view RuleOfClass(int16_t verbClass) {
    if (verbClass < 1 || static_cast<std::size_t>(verbClass) >= kClassRules.size()) return {};
    return kClassRules[static_cast<std::size_t>(verbClass)];
}

} // namespace C_ned

namespace Suf {

const std::array<std::string_view, 60> EndingsNed = {
    "",     "t",     "t",     "en",    "en",     "en",   // present
    "",     "+",     "+",     "en",    "en",     "en",   // present of stems in t
    "te",   "te",    "te",    "ten",   "ten",    "ten",  // weak past
    "de",   "de",    "de",    "den",   "den",    "den",
    "",     "",      "",      "en",    "en",     "en",   // strong past
    "s",    "s",     "s",     "ren",   "ren",    "ren",
    "",     "at",    "at",    "an",    "an",     "an",
    "e",    "e",     "e",     "en",    "en",     "en",
    "ik",   "jij",   "hij",   "wij",   "jullie", "zij",  // subject pronouns
    "mich", "dich",  "sich",  "uns",   "euch",   "sich",
};

} // namespace Suf
