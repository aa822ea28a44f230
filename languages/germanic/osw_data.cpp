// Old Swedish data: the class rule table and the ending list.
#include "languages/germanic/osw.h"

namespace {

// Index: class number; [0] is class 0 (no verb). Each row is named by verbs it serves:
// strong verbs from 10 (by ablaut series), weak verbs from 100, preterite-presents and the
// irregular verbs from 160.
constexpr std::array<std::string_view, C_osw::ClassCount + 1> kClassRules = {
    "", // 0: unknown verb
    "", "", "", "", "", "", "", "", "", // 1-9
    "0x{i>ï}/1p1/1q5/2a{ï>+i}/2b{+i>*ë}/3p8/3q6/4c{ï>*i}/4a{>in}/5g{er>}", // 10 bita, riþa, gripa, skriva
    "", "", "", "", "", "", "", "", "", // 11-19
    "1b{iu>*y}/1p1/1q5/2a{iu>*u}/2b{u>ø}/3p9/3q5/4c{iu>*u}/4a{>in}", // 20 biuþa, briuta, skiuta
    "1p1/1q5/2b{u>*ö}/3p9/3q5/4a{>in}/5g{er>}", // 21 supa, luka
    "", "", "", "", "", "", "", "", // 22-29
    "1p1/1q5/2a{æ>*u}/2b{u>a}/3p9/3q5/4c{æ>*u}/4a{>in}/5g{er>}", // 30 skælva, bærgha
    "1p1/1q5/2a{i>*u}/2b{u>a}/3p9/3q5/4c{i>*u}/4a{>in}/5g{er>}", // 31 finna, drikka, springa
    "1p1/1q5/2a{i>*u}/2b{*und>*ant}/2i{/tt/////>/t/////}/3p9/3q5/4c{i>*u}/4a{>in}/5g{er>}", // 32 binda, vinda
    "1p1/1q5/2a{iæ>*u}/2b{u>a}/3p9/3q5/4c{iæ>*u}/4a{>in}/5g{er>}", // 33 hiælpa, giælda
    "1p1/1q5/2a{æ>*u}/2b{u>a}/2i{/tt/////>/t/////}/3p9/3q5/4c{æ>*u}/4a{>in}/5g{er>}", // 34 smælta, bræsta
    "1p1/1q5/2a{æ>*o}/2b{o>a}/3p9/3q5/4c{æ>*o}/4a{>in}/5g{er>}", // 35 værþa
    "", "", "", "", // 36-39
    "1p1/1q5/2a{æ>*ä}/2b{ä>a}/3p9/3q5/4c{æ>*u}/4a{>in}/5g{er>}", // 40 bæra, skæra
    "1p1/1q5/2a{iæ>*ä}/2b{ä>a}/3p9/3q5/4c{iæ>*u}/4a{>in}/5g{er>}", // 41 stiæla
    "1p1/1q5/2a{i>*ä}/2b{ä>a}/2f{ä>ö}/3i{im>*öme/*öme/*öme/*ömom/*ömin/*ömin/}/3p9/3q5/4c{i>+u}/4a{>*in}/4b{u>o}/5g{er>}", // 42 nima
    "1p1/1q5/1b{om>*um}/2a{om>*öm}/2b{*öm>*om}/3p9/3q5/4a{>in}/5g{*umer>om}", // 43 koma
    "", "", "", "", "", "", "", // 44-50
    "1p1/1q5/2a{æ>+ä}/2b{+ä>*a}/2i{/tt/////>/st/////}/3p9/3q5/4a{>*in}/5g{er>}", // 51 æta, gæva
    "", // 52
    "0x{i>}/0a{>ia}/1p26/1q27/2a{i>+ä}/2b{+ä>*a}/3p9/3q5/4a{>*in}/5a{>iande}/5g{er>}", // 53 sitia, biþia
    "0z{>}/1p23/1q25/1t{s>e/e/e/em/en/en/}/2a{e>*ägh}/2b{gh>}/3p9/3q5/4a{>n}/5g{r>}", // 54 se
    "0z{>ia}/1p26/1q27/2a{igg>*ägh}/2b{gh>}/3p9/3q5/4c{igg>*egh}/4a{>in}/5a{>iande}/5g{er>}", // 55 liggia, þiggia
    "", // 56
    "1s{æ*>m;ær*/st/r/rum/rin/ru;*æra;*aru/}/1t{*>së;*sëi;*sï;(v)*æri/së;*sëi;*sï;(v)*æri/së;*sëi;sï*;(v)*æri/sëin;*varin;*værin/sën;*vari;*værin/së/}/1q5/2a{a>*ä}/2b{ä>a}/3p9/3q5/4a{>*in}/5g{æ*m>v*ar}/5h{æ*r>v*ar}/5i{æ*r>v*ar}", // 57 vara
    "", "", // 58-59
    "1p1/1q5/2a{a>*ö}/3p9/3q5/4a{>in}/5g{er>}", // 60 fara, taka, dragha
    "1p1/1q5/2a{and>*öþ}/3p9/3q5/4c{and>*aþ}/4a{>in}/5g{er>}", // 61 standa
    "0z{>}/1s{sla>r/r/r/m/n//}/1q25/1t{sla>///m/n/n/}/2a{a>*ögh}/2b{gh>}/3p9/3q5/4a{a>*aghin}/5g{r>}", // 62 sla
    "0z{>ia}/1p26/1q27/2a{æ>*ö}/3p9/3q5/4c{æ>*o}/4a{>in}/5a{>iande}/5g{er>}", // 63 sværia
    "0z{>ia}/1p26/1q27/2a{æ>*ö}/3p9/3q5/4a{>in}/5a{>iande}/5g{er>}", // 64 hæfia
    "1p1/1q5/2a{o>*ö}/3p9/3q5/4a{>in}/5g{er>}", // 65 sova
    "", "", "", "", // 66-69
    "1p1/1q5/2a{a>*io}/3p9/3q5/4a{>in}/5g{er>}", // 70 falla, halda
    "0x{at>ät}/1p1/1q5/2a{ät>*ët}/2i{/tt/////>/st/////}/3p9/3q5/4a{>in}/5g{er>}", // 71 lata, grata
    "1p1/1q5/2a{ë>*ë}/2i{/tt/////>/st/////}/3p9/3q5/4a{>in}/5g{er>}", // 72 heta
    "", "", // 73-74
    "1p1/1q5/2a{ang>*ing}/2b{ng>k}/3p9/3q5/4a{>in}/5g{nger>k}", // 75 ganga
    "0z{>}/1s{f>ar/ar/ar/am/an/a/}/1q25/1t{f>a/a/a/am/an/an/}/2a{a>*ing}/2b{ng>k}/3p9/3q5/4c{a>*ang}/4a{>in}/5g{r>}", // 76 fa
    "1p1/1q5/2a{u>*io}/3p9/3q5/4a{>in}/5g{er>}", // 77 hugga
    "1p1/1q5/2a{ø>*io}/3p9/3q5/4a{>in}/5g{er>}", // 78 løpa
    "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", // 79-99
    "1p3/1q5/3p10/3q12/4a{>aþer}", // 100 kalla
    "0z{>}/1p24/1q25/3p11/3q13/4a{>þer}", // 101 bo
    "1p3/1q5/1f{a>i/i/i/}/3p10/3q12/3f{aþ>t/t/t/t/t/t/}/3g{aþ>t/t/t/t/t/t/}/4a{>aþer}", // 102 vaka
    "", "", "", "", "", "", "", // 103-109
    "0z{>ia}/1c{f>+v/+v/+v/f/+v/f/}/1d{f>+v/+v/+v/f/+v/+v/}/1p26/1q27/2a{æ>*a}/3p11/3q13/4c{æ>*a}/4a{>þer}/5a{>iande}/5g{ver>f}", // 110 kræfia
    "0z{>ia}/1p26/1q27/2a{æ>*a}/3p11/3q13/4c{æ>*a}/4a{>þer}/5a{>iande}/5g{er>}", // 111 tælia, vælia
    "0z{>ia}/1p26/1q27/2a{æ>*a}/3p31/3q32/4c{æ>*a}/4a{>ter}/5a{>iande}/5g{er>}", // 112 sætia
    "0z{>ia}/1p26/1q27/2a{ækk>*ak}/3p31/3q32/4c{ækk>*ak}/4a{>ter}/5a{>iande}/5g{er>}", // 113 vækkia, þækkia
    "0z{>ia}/1p26/1q27/2a{ægg>*ag}/3p11/3q13/4c{ægg>*ag}/4a{>þer}/5a{>iande}/5g{er>}", // 114 læggia
    "0z{>ia}/1p26/1q27/2a{ægh>*ag}/3p11/3q13/4c{ægh>*ag}/4a{>þer}/5a{>iande}/5g{er>}", // 115 sæghia
    "0z{>ia}/1p26/1q27/2a{y>*u}/3p11/3q13/4c{y>*u}/4a{>þer}/5a{>iande}/5g{er>}", // 116 spyria
    "0z{>ia}/1p26/1q27/3p11/3q13/4a{>þer}/5a{>iande}/5g{er>}", // 117 skilia
    "0z{>ia}/1p26/1q27/2a{gg>g}/3p11/3q13/4c{gg>g}/4a{>þer}/5a{>iande}/5g{er>}", // 118 byggia
    "", "", "", "", "", "", "", "", "", "", "", // 119-129
    "1p4/1q5/3p11/3q13/4a{>þer}/5g{ir>}", // 130 døma
    "0z{>ia}/1p26/1q27/2a{ø>*o}/3p31/3q32/4c{ø>*o}/4a{>ter}/5a{>iande}/5g{er>}", // 131 søkia
    "1p4/1q5/2a{v>f}/3p11/3q13/4c{v>f}/4a{>þer}/5g{ir>}", // 132 liva
    "0z{>}/1p24/1q25/2a{ø>*o}/3p11/3q13/4a{>þer}", // 133 dø
    "", "", "", "", "", "", "", "", "", // 134-142
    "1p4/1q5/3p31/3q32/4a{>ter}/5g{ir>}", // 143 køpa
    "1p4/1q5/2a{d>}/3p33/3q34/4c{d>}/4a{>der}/5g{ir>}", // 144 sænda
    "1p4/1q5/2a{nn>n}/3p33/3q34/4c{nn>n}/4a{>der}/5g{ir>}", // 145 kænna
    "1p4/1q5/2a{t>}/3p31/3q32/4c{t>}/4a{>ter}/5g{ir>}", // 146 fæsta, vænta
    "", "", "", "", "", "", "", "", "", "", "", "", "", // 147-159
    "1c{unn>*an/*ant/*an/unn/unn/unn/}/1p35/1q5/2a{nn>*n}/3p33/3q34/4a{>at}/5g{>}", // 160 kunna, unna
    "1c{ul>*al/*alt/*al/ul/ul/ul/}/1p35/1q5/3p33/3q34/4a{>at}/5g{>}", // 161 skula
    "1c{on>*an/*ant/*an/on/on/on/}/1p35/1q5/3p33/3q34/4a{>at}/5g{>}", // 162 mona
    "1c{it>*ët/*ëst/*ët/it/it/it/}/1p35/1q5/2a{it>*is}/3p31/3q32/4a{>at}/5g{>}", // 163 vita
    "1c{urv>*arf/*arft/*arf/urv/urv/urv/}/1p35/1q5/2a{v>*f}/3p31/3q32/4a{>at}/5g{>}", // 164 þurva
    "1c{egh>*ä/*ät/*ä/egh/egh/egh/}/1p35/1q5/2a{egh>*ät}/3p39/3q40/4c{egh>*ä}/4a{>t}/5g{>}", // 165 egha
    "", // 166
    "1p35/1q5/3p11/3q13/4a{>at}/5g{>}", // 167 dugha
    "", "", // 168-169
    "1p1/1q5/1f{ver>*r/*r/*r/}/2a{v>*f}/3p11/3q13/4c{v>*f}/4a{>t}/5g{ver>f}", // 170 hava
    "1p35/1q5/2a{ø>*io}/3p11/3q13/4c{ø>*io}/4a{>þer}/4b{þer>t}/5g{>}", // 171 gøra
    "", "", "", // 172-174
    "0z{>ia}/1p35/1q5/1f{>/t/////}/3p33/3q34/4a{>(l)it}/5g{>}", // 175 vilia
    "", "", "", "", "", "", "", "", "", "", "", "", // 176-187
    "1b{agh>*ä}/1p35/1q5/1f{a>a/a/a/o/o/o/}/1g{a>o/o/o/o/o/o/}/2a{agh>*ät}/3p39/3q40/4c{agh>*ä}/4a{>t}/5g{>}", // 188 magha
};

} // namespace

namespace C_osw {

std::string_view RuleOfClass(int16_t verbClass) {
    if (verbClass < 1 || static_cast<std::size_t>(verbClass) >= kClassRules.size()) return {};
    return kClassRules[static_cast<std::size_t>(verbClass)];
}

} // namespace C_osw

namespace Suf {

// Blocks of six (persons 1 to 6); block 18 holds the pronouns, block 19 the reflexive set.
const std::array<std::string_view, 240> EndingsOsw = {
    "er", "er", "er", "om", "in", "a", // 1
    "er", "er", "er", "um", "in", "a", // 2
    "a(r)", "a(r)", "a(r)", "om", "in", "a", // 3
    "i(r)", "i(r)", "i(r)", "om", "in", "a", // 4
    "e", "e", "e", "om", "in", "in", // 5
    "i", "i", "i", "um", "in", "i(n)", // 6
    "", "", "", "om", "n", "n", // 7
    "", "t", "", "um", "in", "u", // 8
    "", "t", "", "om", "in", "o", // 9
    "aþe", "aþe", "aþe", "aþom", "aþin", "aþo", // 10
    "þe", "þe", "þe", "þom", "þin", "þo", // 11
    "aþe", "aþe", "aþe", "aþom", "aþin", "aþin", // 12
    "þe", "þe", "þe", "þom", "þin", "þin", // 13
    "", "", "", "", "", "", // 14
    "", "", "", "", "", "", // 15
    "", "", "", "", "", "", // 16
    "", "", "", "", "", "", // 17
    "iak;iæk", "þü", "han", "vï(r)", "ï(r)", "þë(r)", // 18
    "iak", "þü", "han", "vï(r)", "ï(r)", "þë(r)", // 19
    "+(n)", "+e", "+", "+n", "+t", "+nt", // 20
    "+", "+e", "+", "+n", "+t", "+n", // 21
    "t(e)", "te", "t(e)", "ten", "ten", "ten", // 22
    "r", "r", "r", "m", "n", "(a)", // 23
    "(r)", "(r)", "(r)", "m", "n", "(a)", // 24
    "e", "e", "e", "m", "n", "n", // 25
    "er", "er", "er", "iom", "in", "ia", // 26
    "i", "i", "i", "iom", "in", "i(n)", // 27
    "", "", "", "iom", "in", "ia", // 28
    "þe", "þe", "þe", "þom", "þin", "þo", // 29
    "þe", "þe", "þe", "þom", "þin", "þin", // 30
    "te", "te", "te", "tom", "tin", "to", // 31
    "te", "te", "te", "tom", "tin", "tin", // 32
    "de", "de", "de", "dom", "din", "do", // 33
    "de", "de", "de", "dom", "din", "din", // 34
    "", "", "", "om", "in", "a", // 35
    "dhe", "dhe", "dhe", "dhom", "dhin", "dho", // 36
    "dhe", "dhe", "dhe", "dhom", "dhin", "dhin", // 37
    "r", "r", "r", "om", "in", "(a)", // 38
    "(t)e", "(t)e", "(t)e", "(t)om", "(t)in", "(t)o", // 39
    "(t)e", "(t)e", "(t)e", "(t)om", "(t)in", "(t)in", // 40
};

} // namespace Suf
