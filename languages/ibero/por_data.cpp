// Portuguese data: the class rule table, the ending list and the small tables of the helpers.
#include "languages/ibero/por.h"

#include <array>

namespace C_por {

namespace {
// Rule string of every class 1..105. The empty ones are regular or handled by number in the
// generators; class 87 holds no code the generators read.
constexpr std::array<std::string_view, 106> kClassRules = {
    "", // 0
    "", // 1
    "", // 2
    "1b{e>i}", // 3
    "1c{i>í}", // 4
    "", // 5
    "1g/2a{az>ouv}", // 6
    "", // 7
    "", // 8
    "1c{i>í}", // 9
    "", // 10
    "1c{o>ó}", // 11
    "1a{b>ib}/2a{a>ou}", // 12
    "", // 13
    "", // 14
    "1a{ob>ub}/4a{r>erto}", // 15
    "", // 16
    "1e{u>ó}", // 17
    "", // 18
    "1h/1f{r>rei}", // 19
    "1s{d>dou,dás,dá,damos,dais,dão,}/1t{d>dê,dês,dê,dêmos,deis,deem,}/2a{d>d}", // 20
    "", // 21
    "", // 22
    "", // 23
    "1a{z>g}/1g/2a{z>ss}/4a{iz>ito}", // 24
    "1e{o>ó}", // 25
    "1a{o>u}", // 26
    "", // 27
    "1c{i>í}", // 28
    "1c{u>ú}", // 29
    "", // 30
    "1s{t>tou,tás,tá,tamos,tais,tão,}/1f{t>tej}/2b{t>tiv,tev,}", // 31
    "", // 32
    "1a{z>ç}/1g/2b{az>iz,ez,}/2g/4a{az>eito}", // 33
    "", // 34
    "1j{u>o}", // 35
    "1s{av>ei,ás,á,avemos,aveis,ão,}/1f{v>j}/2a{a>ou}", // 36
    "1s{>vou,vais,vai,vamos,ides,vão,}/1t{>vá,vás,vá,vamos,vades,vão,}/2s{>fui,foste,foi,fomos,fostes,foram,}", // 37
    "1g", // 38
    "1h/1f{l>lei}", // 39
    "", // 40
    "1a{d>ç}", // 41
    "1a{e>i}", // 42
    "1c{il>íl}", // 43
    "1e{o>ó}", // 44
    "", // 45
    "1c{i>ei}", // 46
    "1a{v>ç}", // 47
    "", // 48
    "", // 49
    "1c{e>ei}", // 50
    "1a{d>ç}", // 51
    "1a{d>c}", // 52
    "1a{d>ss}/2b{o>u,ô,}", // 53
    "1b{o>u}", // 54
    "1s{p>ponho,pões,põe,pomos,pondes,põem,}/1f{p>ponh}/2b{p>pus,pôs,}/2g/4a{p>posto}", // 55
    "", // 56
    "", // 57
    "1b{e>i}", // 58
    "1f{r>ir}/1g/2a{er>is}/2g", // 59
    "1h/1f{v>vej}", // 60
    "1a{e>i}", // 61
    "1a{e>ei}/1g", // 62
    "1c{u>ú}", // 63
    "1i/1f{>i}", // 64
    "1a{ab>ei}/1f{ei>aib}/2a{a>ou}", // 65
    "1i/1f{>i}", // 66
    "1c{u>ú}", // 67
    "1a{e>i}", // 68
    "1s{s>sou,és,é,somos,sois,são,}/1f{s>sej}/2s{s>fui,foste,foi,fomos,fostes,foram,}", // 69
    "1e{o>ó}", // 70
    "1j{u>o}", // 71
    "1s{t>tenho,tens,tem,temos,tendes,têm,}/1f{t>tenh}/2b{t>tiv,tev,}", // 72
    "1g", // 73
    "1a{z>g}/1g/2a{az>oux}", // 74
    "", // 75
    "1a{l>lh}", // 76
    "", // 77
    "1h/1f{v>vej}/4a{v>visto}", // 78
    "1s{v>venho,vens,vem,vimos,vindes,vêm,}/1f{v>venh}/4a{v>vindo}/2b{v>vi,ve,}", // 79
    "1a{e>i}/4b{elido>*ulso}", // 80
    "1a{e>i}", // 81
    "1a{o>u}", // 82
    "1a{o>u}", // 83
    "", // 84
    "1a{o>u}", // 85
    "1c{i>í}", // 86
    "ei käytössä", // 87
    "4a{>*o}", // 88
    "4a{ev>ito}", // 89
    "4a{r>erto}", // 90
    "", // 91
    "", // 92
    "", // 93
    "", // 94
    "", // 95
    "", // 96
    "", // 97
    "", // 98
    "", // 99
    "1b{m>*dim}", // 100
    "1c{u>ú}", // 101
    "1c{u>ú}", // 102
    "1c{i>í}", // 103
    "1c{u>ú}", // 104
    "1c{u>ú}", // 105
};
} // namespace

std::string_view RuleOfClass(int16_t verbClass) {
    if (verbClass < 0 || verbClass >= static_cast<int16_t>(kClassRules.size())) return {};
    return kClassRules[static_cast<std::size_t>(verbClass)];
}

void RuleOfClass(int16_t verbClass, std::string_view& rules) { rules = RuleOfClass(verbClass); }

} // namespace C_por

namespace Suf {

// Blocks of six, 1sg to 3pl; 85-90 are not used; 139-144 subject pronouns, 145-150 enclitics.
const std::array<std::string_view, 150> EndingsPor = {
    "o", "as", "a", "amos", "ais", "am", // 1-6
    "o", "es", "e", "emos", "eis", "em", // 7-12
    "o", "es", "e", "imos", "is", "em", // 13-18
    "eio", "ês", "ê", "emos", "edes", "eem", // 19-24
    "io", "is", "i", "imos", "ides", "iem", // 25-30
    "ava", "avas", "ava", "ávamos", "áveis", "avam", // 31-36
    "ia", "ias", "ia", "íamos", "íeis", "iam", // 37-42
    "ía", "ías", "ía", "íamos", "íeis", "íam", // 43-48
    "a", "as", "a", "amos", "eis", "am", // 49-54
    "ei", "aste", "ou", "ámos", "astes", "aram", // 55-60
    "i", "este", "eu", "emos", "estes", "eram", // 61-66
    "i", "iste", "iu", "imos", "istes", "iram", // 67-72
    "í", "íste", "iu", "ímos", "ístes", "íram", // 73-78
    "e", "este", "e", "emos", "estes", "eram", // 79-84
    "", "este", "", "amos", "eis", "am", // 85-90
    "asse", "asses", "asse", "ássemos", "ásseis", "assem", // 91-96
    "esse", "esses", "esse", "êssemos", "êsseis", "essem", // 97-102
    "isse", "isses", "isse", "íssemos", "ísseis", "issem", // 103-108
    "ara", "aras", "ara", "áramos", "áreis", "aram", // 109-114
    "era", "eras", "era", "êramos", "êreis", "eram", // 115-120
    "ira", "iras", "ira", "íramos", "íreis", "iram", // 121-126
    "ei", "ás", "á", "emos", "eis", "ão", // 127-132
    "", "es", "", "mos", "des", "em", // 133-138
    "eu", "tu", "ele", "nós", "vós", "eles", // 139-144
    "-me", "-te", "-se", "-nos", "-vos", "-se", // 145-150
};

} // namespace Suf

namespace Conj_Por {

const std::array<TTypeEnding, 5> PorTypeEndings = {{
    {"ar", 1}, {"er", 2}, {"ir", 3}, {"ôr", 2}, {"or", 2},
}};

const std::array<std::string_view, 6> PorPersonPhrases = {
    "mmim", "nti", "nsi", "nnos", "nvos", "nsi",
};

} // namespace Conj_Por
