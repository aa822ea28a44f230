// Welsh: the class rule table and the ending list.
#include "languages/finnic_celtic_turkish/wel.h"

namespace {

// Index: class number; [0] is class 0 (no verb). Empty rows are classes with no rules.
// Class 70 is bod; its imperfect subjunctive gives bydden and bai;byddai in full.
constexpr std::array<std::string_view, 77> kClassRules = {
    "", // 0
    "1p4/1q8/2p6/3p5/3q5/4p7/6p10/7a{>adwy}", // 1
    "1p4/1c{a>+}/1q8/2p6/3p5/3q5/4p7/6p10/7a{>adwy}", // 2
    "1p4/1c{a>+}/1d{a>*ai}/1q8/2p6/3p5/3q5/4p7/6p10/7a{>adwy}", // 3
    "1p4/1c{a>+}/1d{a>*ei}/1q8/2p6/3p5/3q5/4p7/6p10/7a{>adwy}", // 4
    "1p4/1c{a>+}/1d{a>*y}/1q8/2p6/3p5/3q5/4p7/6p10/7a{>adwy}", // 5
    "1p4/1c{a>+}/1d{o>*y}/1q8/2p6/3p5/3q5/4p7/6p10/7a{>adwy}", // 6
    "1p4/1c{a>+}/1d{o>*y}/1e{a>e}/1q8/2p6/3p5/3q5/4p7/6p10/7a{>adwy}", // 7
    "1p4/1c{a>+}/1d{o>*y}/1e{o>e}/1q8/2p6/3p5/3q5/4p7/6p10/7a{>adwy}", // 8
    "1p4/1c{a>+}/1d{aw>*y}/1e{a>e}/1q8/2p6/3p5/3q5/4p7/6p10/7a{>adwy}", // 9
    "1p4/1c{a>+}/1f{e>+he}/1q8/2e{e>+he}/2p6/3p5/3q5/4p7/6p10/7a{>adwy}", // 10
    "1p4/1c{a>+}/1f{a>+ha}/1q8/2e{a>+ha}/2p6/3p5/3q5/4p7/6p10/7a{>adwy}", // 11
    "1p4/1c{a>+}/1f{n>+nn}/1q8/2e{n>+nn}/2p6/3p5/3q5/4p7/6p10/7a{>adwy}", // 12
    "1p4/1c{a>+}/1d{o>*y}/1q8/2E{rr>+r}/2p6/3p5/3q5/4p7/6p10/7a{>adwy}", // 13
    "1p4/1c{a>+}/1d{o>*y}/1e{a>e}/1f{r>+rh}/1q8/2p6/2e{r>+rh}/3p5/3q5/4p7/6p10/7a{>adwy}", // 14
    "", // 15
    "", // 16
    "", // 17
    "", // 18
    // cael: only the third persons and the impersonal of the imperative are in use; the past
    // plural is contracted (cawsom, not cafasom).
    "1p4/1q8/2p6/2n{aelas>///aws/aws/aws//}/3p5/3q5/4p7/6s{cael>//caffed;caed///caffent;caent/caffer/}/7a{>adwy}", // 19
    "1p4/1c{ia>+}/1d{ei>*ai}/1q8/2p6/3p5/3q5/4p7/6p10/7a{>adwy}", // 20
    "1p4/1c{a>+}/1d{o>*aw}/1q8/2p6/3p5/3q5/4p7/6p10/7a{>adwy}", // 21
    "1p4/1c{a>+}/1d{o>*aw}/1e{n>}/1q8/2p6/2E{nn>+n}/3p5/3q5/4p7/6p10/7a{>adwy}", // 22
    "1p4/1c{a>+}/1d{o>*aw}/1q8/2p6/2E{>+ian}/3p5/3q5/4p7/6p10/7a{>adwy}", // 23
    "1p4/1c{a>+}/1d{y>*w}/1q8/2p6/3p5/3q5/4p7/6p10/7a{>adwy}", // 24
    "1p4/1c{a>+}/1d{y>*y^}/1q8/2p6/3p5/3q5/4p7/6p10/7a{>adwy}", // 25
    "", // 26
    "", // 27
    "", // 28
    "", // 29
    "0a{hau>}/1p11/1q15/2p13/3p12/3q12/4p14/6p17/7a{>haol}", // 30
    "0a{áu>}/1p18/1q22/2p20/3p19/3q19/4p7/6p24/7a{>áol}", // 31
    "0a{od>}/1p25/1q29/2p27/3p26/3q26/4p28/6p30/7a{>yddol}", // 32
    "1p31/1q35/2p33/2m{>//es////ed/}/3p32/3q32/4p34/6p37/7a{>adwy}", // 33
    "", // 34
    "", // 35
    "", // 36
    "", // 37
    "", // 38
    "", // 39
    "0a{an>}/1p4/1q8/2p6/3p5/3q5/4p7/6p10/7a{>adwy}", // 40
    "0a{ain>}/1p4/1q8/2p6/3p5/3q5/4p7/6p10/7a{>adwy}", // 41
    "0a{ed>}/1p4/1q8/2p6/3p5/3q5/4p7/6p10/7a{>adwy}", // 42
    "0a{ach>}/1p4/1q8/2p6/3p5/3q5/4p7/6p10/7a{>adwy}", // 43
    "0a{>}/1p4/1q8/2p6/3p5/3q5/4p7/6p10/7a{>adwy}", // 44
    "0a{ain>eini}/1p4/1q8/2p6/3p5/3q5/4p7/6p10/7a{>adwy}", // 45
    "0a{yd>}/1p4/1q8/2p6/3p5/3q5/4p7/6p10/7a{>adwy}", // 46
    "0a{w>y}/1p4/1q8/2p6/3p5/3q5/4p7/6p10/7a{>adwy}", // 47
    "0a{a>e}/1p4/1q8/2p6/3p5/3q5/4p7/6p10/7a{>adwy}", // 48
    "", // 49
    "1p4/1d{o>*y}/1q8/2E{nn>+n}/2p6/3p5/3q5/4p7/6p10/7a{>adwy}", // 50
    "1p4/1d{o>*y}/1q8/2E{henn>+en}/2p6/3p5/3q5/4p7/6p10/7a{>adwy}", // 51
    "1p4/1d{o>*y}/1q8/2E{henn>+nen}/2p6/3p5/3q5/4p7/6p10/7a{>adwy}", // 52
    "1p4/1d{o>*y}/1q8/2E{rr>+r}/2p6/3p5/3q5/4p7/6p10/7a{>adwy}", // 53
    "", // 54
    "", // 55
    "", // 56
    "", // 57
    "", // 58
    "", // 59
    "1p4/1c{a>+}/1f{n>+nn}/1q8/2e{n>+nn}/2p6/3p5/3q5/4p7/6p10/7a{>adwy}", // 60
    "0a{ymyn>myn}/1p4/1c{a>+}/1f{n>+nn}/1q8/2e{n>+nn}/2p6/3p5/3q5/4p7/6p10/7a{>adwy}", // 61
    "1p4/1c{a>+}/1f{rr>+rh}/1q8/2e{rr>+rh}/2p6/3p5/3q5/4p7/6p10/7a{>adwy}", // 62
    "0a{a>e}/1p4/1c{a>+}/1f{e>+he}/1q8/2e{e>+he}/2p6/3p5/3q5/4p7/6p10/7a{>adwy}", // 63
    "0a{nn>n}/1p4/1c{a>+}/1f{n>+nh}/1q8/2e{n>+nh}/2p6/3p5/3q5/4p7/6p10/7a{>adwy}", // 64
    "", // 65
    "", // 66
    "", // 67
    "", // 68
    "", // 69
    "1p4/1a{o>yd}/1c{a>}/3a{o>yd}/3p5/3t{od>awn*;yddwn*/ait*;yddit*/ai*;yddai*/aem*;yddem*/aech*;yddech*/aent*;yddent*/yddid*/}/2s{od>ûm*/uost*/u*/uom*/uoch*/uant*;uont*/uwyd*/}/4a{od>*u}/4p7/6a{od>*ydd}/6p10", // 70
    "1p4/1a{o>yd}/1c{a>}/1q8/3a{bo>*d}/3f{y*dd>y*p}/3p5/3q5/2a{od>}/2p27/4a{od>*u}/4p7/6a{od>*ydd}/6p10/7a{>*}", // 71
    "1p4/1a{o>yd}/1c{abydda>*ebydd}/1q8/3a{nabod>*waen}/3f{*waen>na*bydd}/3p5/3q5/2a{od>}/2p27/4a{od>*u}/4p7/6a{od>*ydd}/6p10/7a{>*}", // 72
    "1s{mynd>*af/*ei/*â/*awn/*ewch/*ânt/*eir/}/1g{mynd>*el}/1q8/3a{mynd>*a}/3s{mynd>*awn/*aet/*âi/*aem/*aech/*aent/*eid/}/3p5/3f{a>el}/3q9/2s{mynd>*euthum/*aethost/*aeth/*aethom/*aethoch/*aethont/*aethpwyd/}/4s{mynd>*aethwn/*aethit/*aethai/*aethem/*aethech/*aethent/*aethid/}/6s{mynd>/*dos/*aed/*awn/*ewch/*aent/*eler/}/6p10/7a{>}", // 73
    "1s{eud>*af/*ei/*a/*awn/*ewch/*ânt/*eir/}/1g{ud>*l}/1q8/3a{eud>*a}/3s{eud>*awn/*aet/*âi/*aem/*aech/*aent/*eid/}/3p5/3f{a>el}/3q9/2s{eud>*euthum/*aethost/*aeth/*aethom/*aethoch/*aethont/*aethpwyd/}/4s{eud>*aethwn/*aethit/*aethai/*aethem/*aethech/*aethent/*aethid/}/6s{eud>/*a/*aed/*awn/*ewch/*aent/*eler/}/6p10/7a{>}", // 74
    "1a{od>*eu}/1p4/1c{eua>aw}/3a{od>*eu}/1g{eu>el}/1q8/3a{od>*eu}/3p5/3f{u>l}/3q9/2s{od>*euthum/*aethost/*aeth/*aethom/*aethoch/*aethont/*aethpwyd/}/4s{od>*aethwn/*aethit/*aethai/*aethem/*aethech/*aethent/*aethid/}/6s{dod>/*tyrd;*tyred/d*eued;d*oed/d*euwn/d*ewch;d*owch/d*euent;d*oent/d*euer/}/6p10/7a{>}", // 75
    "1s{fynd>*af/*ei/*â/*awn/*ewch/*ânt/*eir/}/1g{fynd>*el}/1q8/3a{fynd>*a}/3s{fynd>*awn/*aet/*âi/*aem/*aech/*aent/*eid/}/3p5/3f{a>el}/3q9/2s{fynd>*euthum/*aethost/*aeth/*aethom/*aethoch/*aethont/*aethpwyd/}/4s{fynd>*aethwn/*aethit/*aethai/*aethem/*aethech/*aethent/*aethid/}/6s{fynd>/*dos/*aed/*awn/*ewch/*aent/*eler/}/6p10/7a{>}", // 76
};

} // namespace

namespace C_wel {

// Wel.h puts this function's address in Facts, and the preparation and the generators ask for
// class rules through Conj_wel::ClassRule. The result is a view of a string literal, which lives
// as long as the program, so a caller may keep it or read codes out of it as further views without
// copying the text. An empty result has two sources, a number outside the table and a row left as
// "", and the caller can't tell them apart. PrepareVerb uses this: a guessed class whose rules are
// empty, such as 15, falls back to regular class 1.
std::string_view RuleOfClass(int16_t verbClass) {
    // PrepareVerb lets class numbers up to 255 through, while the table has 77 rows, so the upper
    // bound matters: 76 is the last number that reaches a row, and 77 gives an empty view. The
    // sign is tested first, so the cast to an unsigned type sees positive values only. Class 0 is
    // turned away here too, with the same result as its own empty row. The bound comes from
    // size(), so it follows the array when rows are added at the end and the declared length is
    // raised with them.
    if (verbClass < 1 || static_cast<std::size_t>(verbClass) >= kClassRules.size()) return {};
    // The class number is the row index itself, with no search, and operator[] checks no bounds,
    // so this relies on the test above. The unused rows must therefore stay in place as "":
    // removing or inserting one would shift every later class, and kBe in wel.cpp would no longer
    // point at the row for bod. For example, class 48 yields a string that starts with "0a{a>e}".
    // If the verb's own rules hold no "0a", StemCode finds that code here, PrepareVerb uses it to
    // change a to e in the stem, and Infinitive swaps the two sides to change it back.
    return kClassRules[static_cast<std::size_t>(verbClass)];
}

} // namespace C_wel

namespace Suf {

// Blocks of seven (persons 1-6 and the impersonal); entries 8-14 are the person labels.
const std::array<std::string_view, 260> EndingsWel = {
    "", "", "", "", "", "", "", // 1-7
    "1 sg.", "2 sg.", "3 sg.", "1 pl.", "2 pl.", "3 pl.", "Impers.", // 8-14
    "mé", "tú", "sé", "muid", "sibh", "siad", "-", // 15-21
    "a(f)", "i", "a", "%wn", "%wch", "an(t)", "%ir", // 22-28
    "%wn", "%it", "ai", "em", "ech", "en(t)", "%id", // 29-35
    "ais", "aist", "odd", "asom", "asoch", "asan(t)", "wyd", // 36-42
    "aswn", "asit", "asai", "asem", "asech", "asen(t)", "asid", // 43-49
    "wy(f)", "ych", "o", "om", "och", "on(t)", "er", // 50-56
    "%wn", "%it", "ai", "em", "ech", "en(t)", "%id", // 57-63
    "", "a", "ed", "%wn", "%wch", "en(t)", "er", // 64-70
    "ha(f)", "+hei", "ha", "hawn", "+hewch", "+hân(t)", "+heir", // 71-77
    "hawn", "hait", "+hâi", "haem", "haech", "haen(t)", "+heid", // 78-84
    "+heais", "+heaist", "haodd", "hasom", "hasoch", "hasan(t)", "hawyd", // 85-91
    "haswn", "hasit", "hasai", "hasem", "hasech", "hasen(t)", "hasid", // 92-98
    "hawy(f)", "+heych", "hao", "haom", "haoch", "haon(t)", "haer", // 99-105
    "hawn", "hait", "+hâi", "haem", "haech", "haen(t)", "+heid", // 106-112
    "", "ha", "haed", "hawn", "+hewch", "haen(t)", "haer", // 113-119
    "+â(f)", "+éi", "á", "áwn", "+éwch", "+ân(t)", "+éir", // 120-126
    "áwn", "áit", "âi", "áem", "áech", "áen(t)", "+éid", // 127-133
    "+eais", "+eaist", "aodd", "asom", "asoch", "asan(t)", "áwyd", // 134-140
    "", "", "", "", "", "", "", // 141-147
    "awy(f)", "+eych", "ao", "aom", "aoch", "aon(t)", "aer", // 148-154
    "", "", "", "", "", "", "", // 155-161
    "", "á", "áed", "áwn", "+éwch", "áen(t)", "áer", // 162-168
    "ydda(f)", "yddi", "ydd", "yddwn", "yddwch", "yddan(t)", "yddir", // 169-175
    "yddwn", "yddit", "yddai", "yddem", "yddech", "ydden(t)", "yddid", // 176-182
    "*ûm", "*uost", "*u", "*uom", "*uoch", "*uan(t)", "*uwyd", // 183-189
    "*uaswn", "*uasit", "*uasai", "*uasem", "*uasech", "*uasen(t)", "*uasid", // 190-196
    "yddwy(f)", "yddych", "yddo", "yddom", "yddoch", "yddon(t)", "ydder", // 197-203
    "", "ydd", "ydded", "yddwn", "yddwch", "ydden(t)", "ydder", // 204-210
    "(f)", "i", "", "wn", "wch", "~n(t)", "ir", // 211-217
    "wn", "it", "~i", "em", "ech", "en(t)", "id", // 218-224
    "is", "ist", "dd", "esom", "esoch", "esan(t)", "wyd", // 225-231
    "eswn", "esit", "esai", "esem", "esech", "esen(t)", "esid", // 232-238
    "wy(f)", "ech", "", "~m", "ch", "~n(t)", "er", // 239-245
    "", "", "", "", "", "", "", // 246-252
    "", "", "ed", "wn", "wch", "en(t)", "er", // 253-259
    "", // 260
};

// "(yd)oedd" of the third person written out as its two forms.
const std::string_view BeImperfect =
    "*oeddwn/*oeddit;*oeddet/oedd*;ydoedd*/oeddem*/oeddech*/oeddyn*t;oeddent*/oeddid*/";


} // namespace Suf
