// Finnish data: the class table, the ending list, the gradation tables and the harmony sets.
#include "languages/finnic_celtic_turkish/suo.h"

namespace C_suo {

namespace {
// Rows 1 to 51, each a description; only class 50 carries a code the generators read.
constexpr std::array<std::string_view, 52> kClassRules = {
    "", // 0: unknown verb
    "olla-verbi", // 1
    "vokaali+a -verbit  I konjugaatio", // 2
    "vokaali+ä -verbit  I konjugaatio", // 3
    "lla-verbit         III konjugaatio", // 4
    "llä-verbit         III konjugaatio", // 5
    "nna-verbit         III konjugaatio", // 6
    "nnä-verbit         III konjugaatio", // 7
    "sta-verbit         III konjugaatio", // 8
    "stä-verbit         III konjugaatio", // 9
    "rra-verbit         III konjugaatio", // 10
    "ata-verbit         IV konjugaatio", // 11
    "ätä-verbit         IV konjugaatio", // 12
    "ita-verbit         V konjugaatio", // 13
    "itä-verbit         V konjugaatio", // 14
    "da-verbit          II konjugaatio", // 15
    "dä-verbit          II konjugaatio", // 16
    "eta-verbit         VI konjugaatio", // 17
    "etä-verbit         VI konjugaatio", // 18
    "imperfektissä vartalon t -> s", // 19
    "preseens epäsäännöllinen: tehdä,nähdä.", // 20
    "4:nnen konjugaation ita/itä-verbit (selvitä, hävitä)", // 21
    "lisää k vartaloon preesensissä", // 22
    "eta/etä-verbitpäätteet (helpota, mädätä)", // 23
    "imperfekti epäs. käydä  (y->v) kävi.", // 24
    "kuten 22, mutta poista imperfektin yks.3 vartalosta \"a\" (koota)", // 25
    "kuten 21, mutta KPT-vaihtelua (ruveta, kiivetä, haljeta...) sekä sama poisto kuin 25:ssä", // 26
    "tavata (taivutus merkityksen mukaan)", // 27
    "-vata/-vätä, ei v->p -vaihtelua", // 28
    "-oida/öidä verbit, joilla myös -itse-muoto (metelöi-tse-n)", // 29
    "-eta/etä verbit, ei KPT-vaihtelua", // 30
    "lisää k vartaloon preesensissä (juo-sta)-tyyppisille", // 31
    "kuten 21, mutta lisää k vartaloon", // 32
    "aueta -> aukean; aukenen...", // 33
    "lla/llä-verbit ilman kpt-vaihtelua (V+illa)", // 34
    "ata-ätä-verbit ilman kpt-vaihtelua", // 35
    "ita-itä-verbit ilman kpt-vaihtelua", // 36
    "da-dä-verbit ilman kpt-vaihtelua", // 37
    "eta-etä-verbit ilman kpt-vaihtelua", // 38
    "a-ä-verbit ilma kpt-vaihtelua", // 39
    "ta-tä -verbit ilman kpt-vaihtelua", // 40
    "lisää o imperfektiin", // 41
    "poista o imperfektistä", // 42
    "hiukoa, laukoa (imperfekti epäs.)", // 43
    "liukua,       (prees. yks 1. ja 2. heittomerkki uu)", // 44
    "rvota-verbit (rv->rp)", // 45
    "hylkiä (lk->lj)", // 46
    "seistä", // 47
    "keritä", // 48
    "iljetä", // 49
    "lohkoa/1c{h>hk}", // 50
    "auella", // 51
};
} // namespace

std::string_view RuleOfClass(int16_t verbClass) {
    if (verbClass < 1 || static_cast<std::size_t>(verbClass) >= kClassRules.size()) return {};
    return kClassRules[static_cast<std::size_t>(verbClass)];
}

} // namespace C_suo

namespace Suf {

const std::array<std::string_view, 36> EndingsSuo = {
    "n", "t", "", "mme", "tte", "vat",                       // 1-6 back personal endings
    "n", "t", "", "mme", "tte", "vät",                       // 7-12 front personal endings
    "minä", "sinä", "hän", "me", "te", "he",                 // 13-18 subject pronouns
    "1. infinitiivi", "2. infinitiivi", "3. infinitiivi",    // 19-24 labels
    "4. infinitiivi", "5. infinitiivi", "",
    "nen", "ssa", "sta", "an", "lla", "tta", "n", "sta",     // 25-32 case endings 1-8
    "", "", "", "",                                          // 33-36
};


} // namespace Suf

namespace Taiv_Suo {

// "-" marks the syllable boundary.
const std::array<TGradePair, 14> WeakGradeTable = {{
    {"k-k", "-k"}, {"p-p", "-p"}, {"t-t", "-t"}, {"n-k", "n-g"}, {"m-p", "m-m"},
    {"l-t", "l-l"}, {"n-t", "n-n"}, {"r-t", "r-r"}, {"-t", "-d"}, {"r-ke", "r-je"},
    {"-p", "-v"}, {"l-ke", "l-je"}, {"h-ke", "h-je"}, {"-k", "-"},
}};

// b and g of loans double like k, p and t (bloggaan, lobbaan); "-" last, as it matches any
// boundary.
const std::array<TGradePair, 16> StrongGradeTable = {{
    {"r-je", "r-ke"}, {"h-je", "h-ke"}, {"l-je", "l-ke"}, {"n-g", "n-k"}, {"m-m", "m-p"},
    {"l-l", "l-t"}, {"n-n", "n-t"}, {"r-r", "r-t"}, {"-k", "k-k"}, {"-p", "p-p"},
    {"-t", "t-t"}, {"-d", "-t"}, {"-v", "-p"}, {"-b", "b-b"}, {"-g", "g-g"}, {"-", "-k"},
}};

const std::array<std::string_view, 2> HarmonyVowelSets = {"auo", "äyö"};

} // namespace Taiv_Suo
