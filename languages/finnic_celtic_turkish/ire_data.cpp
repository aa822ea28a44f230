// Irish: the class rule table and the ending list.
#include "languages/finnic_celtic_turkish/ire.h"

namespace {

// Index: class number; [0] is class 0 (no verb). Empty rows are classes with no rules. The row
// of class 20 (téigh) is 255 characters and ends inside its last code, which so gives nothing.
// Class 5 takes its future and conditional from the -eoidh blocks (éireoidh, d'éireoinn),
// block 16 writes íteá and ítí (bhíteá, d'éirítí), block 25 has dónn siad; the imperative
// plural is dóigí (class 6), osclaígí (class 40) and tugaigí (tabhair).
constexpr std::array<std::string_view, 43> kClassRules = {
    "", // 0
    "1p4/2l/2p9/3l/3p13/4p17/5l/5p21/6a{>////aigí//}/7p{>adh}", // 1
    "1p5/2l/2p10/3l/3p14/4p18/5l/5p22/6a{>////igí//}/7a{i>+}", // 2
    "1a{i>+}/1p4/2l/2p9/2n{i>///+///+/}/3a{i>}/3l/3p28/3n{l>/il/////il/}/4a{i>+}/4p17/5l/5a{i>}/5p21/6a{il>////lai+gí//}", // 3
    "1a{aigh>}/1p7/2b{aigh>+}/2l/2p11/3a{aigh>+}/3l/3p15/4a{aigh>+}/4p19/5a{aigh>+}/5l/5p23/6a{aigh>////aígí//}/7a{ig>+c}", // 4
    "1a{igh>}/1p8/2b{igh>+}/2l/2p12/3a{igh>+}/3l/3p16/4a{igh>+}/4p20/5a{igh>+}/5l/5p24/6a{igh>////ígí//}", // 5
    "1a{igh>}/1p25/2b{igh>+}/2l/2p27/3a{igh>+}/3l/3p26/4a{igh>+}/4p17/5a{igh>+}/5l/5p21/6a{igh>////igí//}/8p{gh>+te}/7a{igh>+}", // 6
    "", // 7
    "", // 8
    "", // 9
    "", // 10
    "1p5/2a{beir>r*ug}/2l/2p9/3l/3p14/4a{ei>*éa}/4p17/5a{ei>*éa}/5l/5p21/6a{>////igí//}/7p{eir>*reith}", // 11
    "1p5/2a{lois>ua*l}/2c{>a}/2o{lois>*hualathas}/2l/2p9/3l/3p14/4p18/5l/5p22/6a{>////igí//}/7p{>teáil}", // 12
    "1p4/2a{déan>r*inne}/2p9/3l/3p13/4p17/5l/5p21/6a{>////aigí//}/7p{>amh*}", // 13
    "1a{abair>de*ir}/1p6/1n{thar>//////tear/}/2a{abair>*dúirt}/2n{irt>///r///r/}/2p9/3a{aba>de*}/3p14/4a{abai>dé*a}/4p17/5a{abai>dé*a}/5p21/6a{air>////+raigí//}/8a{abair>*rái}/8p{>te}/7p{abair>*rá}", // 14
    "1p5/2a{aigh>uair*}/2o{aigh>*uarthas}/2p10/3l/3p14/4a{faigh>gh*eobh}/4b{bh>}/4n{f>+/+/+/+/+/+//}/5a{faigh>gh*eobh}/5b{bh>}/5n{f>+//+/+/+/+//}/4p17/5p21/6a{>////igí//}/8p{>+te}/7p{aigh>*áil}", // 15
    "1p5/2a{feic>*chonaic}/2o{feic>*chonacthas}/2p10/3l/3p14/4p18/5l/5p22/6a{>////igí//}/7p{>eáil*}", // 16
    "1p5/2l/2p10/3l/3n{th>/*/////*/}/3p14/4a{ith>í*os}/4p17/5a{ith>í*os}/5l/5p21/6a{>////igí//}/7p{>e}", // 17
    "1a{abhair>ug*}/1p4/2a{abhair>ug*}/2l/2p9/3a{abhair>ug*}/3l/3p13/4a{i>*}/4p17/5a{i>*}/5l/5p21/6a{abhair>////*ugaigí//}/8a{abhair>*ug}", // 18
    "1a{r>g*}/1p4/2a{ar>áinig*}/2n{ini>///n////}/2o{ar>*hángthas}/2l/2p9/3a{r>*g}/3l/3p13/4a{ar>i*oc}/4p17/5a{ar>i*oc}/5l/5p21/6a{r>////ga*igí//}/8a{r>*g}/7p{ar>*eacht}", // 19
    "1a{igh>}/1b{>i}/1n{e>/+/+//+/+//}/1p5/2a{té>cua*}/2l/2n{aigh>///+////}/2o{téigh>*chuathas}/2p9/3a{igh>}/3n{e>//+//+///}/3b{>i}/3l/3p14/4a{téigh>r*ach}/4n{f>+/+/+/+/+/+//}/4p17/5a{téigh>r*ach}/5n{f>+//+/+/+/+//}/5l/5p21/6a{h>////*í//}/8a{téigh>*dul}/7p{téi", // 20
    "", // 21
    "", // 22
    "", // 23
    "", // 24
    "", // 25
    "", // 26
    "", // 27
    "", // 28
    "", // 29
    "1p6/2a{tá>bí*}/2l/2p12/2n{í>///+////}/2o{tá>*bhíothas}/3a{tá>b*}/3l/3p16/4a{tá>be*i}/4p18/4n{fi>+/+/+/+/+/+//}/5a{tá>be*i}/5l/5p22/5n{fi>+/+/+/+/+/+//}/5c{i+fe>}/6a{tá>/bí*///bígí*//}", // 30
    "", // 31
    "", // 32
    "", // 33
    "", // 34
    "", // 35
    "", // 36
    "", // 37
    "", // 38
    "", // 39
    "1a{ail>*la}/1p8/2l/2p11/2n{ail>///*l///*l/}/3a{ail>*l}/3l/3p15/4a{ail>*l}/4p19/5l/5a{ail>*l}/5p23/6a{ail>////la*ígí//}/7p{>t}", // 40
    "1p5/2l/2p10/3l/3p14/4p18/5l/5p22/6a{>////igí//}", // 41
    "1p5/2l/2p10/3l/3p14/4p18/5l/5p22/6a{>////igí//}", // 42
};

} // namespace

namespace C_ire {

std::string_view RuleOfClass(int16_t verbClass) {
    if (verbClass < 1 || static_cast<std::size_t>(verbClass) >= kClassRules.size()) return {};
    return kClassRules[static_cast<std::size_t>(verbClass)];
}

} // namespace C_ire

namespace Suf {

// Blocks of seven (persons 1-6 and the autonomous form); entries 8-14 are the person labels,
// 15-20 the subject pronouns the generators append.
const std::array<std::string_view, 200> EndingsIre = {
    "", "", "", "", "", "", "", // 1-7
    "1 sg.", "2 sg.", "3 sg.", "1 pl.", "2 pl.", "3 pl.", "Pass.", // 8-14
    "mé", "tú", "sé", "muid", "sibh", "siad", "-", // 15-21
    "aim", "ann", "ann", "aimid", "ann", "ann", "tar", // 22-28
    "im", "eann", "eann", "imid", "eann", "eann", "tear", // 29-35
    "im", "", "", "imid", "", "", "thar", // 36-42
    "aím", "aíonn", "aíonn", "aímid", "aíonn", "aíonn", "aítear", // 43-49
    "ím", "íonn", "íonn", "ímid", "íonn", "íonn", "ítear", // 50-56
    "", "", "", "amar", "", "", "adh", // 57-63
    "", "", "", "eamar", "", "", "eadh", // 64-70
    "", "", "", "aíomar", "", "", "aíodh", // 71-77
    "", "", "", "íomar", "", "", "íodh", // 78-84
    "ainn", "tá", "adh", "aimis", "adh", "aidís", "taí", // 85-91
    "inn", "teá", "eadh", "imis", "eadh", "idís", "tí", // 92-98
    "aínn", "aíteá", "aíodh", "aímis", "aíodh", "aídís", "aítí", // 99-105
    "ínn", "íteá", "íodh", "ímis", "íodh", "ídís", "ítí", // 106-112
    "faidh", "faidh", "faidh", "faimid", "faidh", "faidh", "far", // 113-119
    "fidh", "fidh", "fidh", "fimid", "fidh", "fidh", "fear", // 120-126
    "óidh", "óidh", "óidh", "óimid", "óidh", "óidh", "ófar", // 127-133
    "eoidh", "eoidh", "eoidh", "eoimid", "eoidh", "eoidh", "eofar", // 134-140
    "fainn", "fá", "fadh", "faimis", "fadh", "faidís", "faí", // 141-147
    "finn", "feá", "feadh", "fimis", "feadh", "fidís", "fí", // 148-154
    "óinn", "ófá", "ódh", "óimis", "ódh", "óidís", "ófaí", // 155-161
    "eoinn", "eofá", "eodh", "eoimis", "eodh", "eoidís", "eofaí", // 162-168
    "im", "nn", "nn", "imid", "nn", "nn", "itear", // 169-175
    "inn", "iteá", "dh", "imis", "dh", "idís", "ití", // 176-182
    "", "", "", "mar", "", "", "dh", // 183-189
    "ainn", "teá", "adh", "aimis", "adh", "aidís", "tí", // 190-196
    "", "", "", "", // 197-200
};


} // namespace Suf
