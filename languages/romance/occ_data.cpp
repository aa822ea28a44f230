// Occitan data: the class rule table and the ending list.
#include "languages/romance/occ.h"

namespace {

// Rule string of every class 1..105; the empty ones take the regular endings of their type.
constexpr std::array<std::string_view, 106> kClassRules = {
    "", // 0
    "E/1s{èss>*soi/*ès;*sès/*es/*sèm/*sètz/*son/}/1t{èss>*siá/*siás/*siá/*siam/*siatz/*sián/}/2a{èss>*fogu}/5s{ss>*ri/*ras/*ra/*rem/*retz/*ran/}/3a{èss>*ser}/4a{èss>*estat}/6a{èss>*essent}/7a", // 1
    "1s{v>*i/*s/*/vèm/vètz/*n/}/1t{v>*ja/*jas/*ja/*jam/*jatz/*jan/}/2a{v>*gu}/4a{v>*gut}/3a{v>*ur}/7a", // 2
    "", // 3
    "1a{o>+ò}", // 4
    "1a{o>+ò}", // 5
    "1a{e>+è}", // 6
    "1a{e>+è}/1b{i>+ï}", // 7
    "1a{o>*uè}", // 8
    "1a{e>*iè}", // 9
    "1a{e>*iè}", // 10
    "1a{u>*uò}", // 11
    "1a{o>*uò}", // 12
    "1a{a>+à}", // 13
    "", // 14
    "", // 15
    "1b{i>+ï}", // 16
    "", // 17
    "", // 18
    "", // 19
    "", // 20
    "E/1s{an>*vau/*vas/*va/anam/anatz/*van/}/7b{an>*vai}", // 21
    "1s{>*au/as/a/am/atz/an/}", // 22
    "1s{>*au/+às/+à/am/atz/+àn/}/1g{e>+è}", // 23
    "", // 24
    "", // 25
    "", // 26
    "1a{e>+è}/1l{s>*}", // 27
    "1a{u>½+uè}/1z/1q", // 28
    "1a{o>½+uè}/1z/1q", // 29
    "", // 30
    "", // 31
    "4a{et>*és}", // 32
    "", // 33
    "0p/1a{e>+è}", // 34
    "4a{d>*s}", // 35
    "1l{d>*t}", // 36
    "1s{od>+òdi/+òdes;*òs/+òt/odèm/odètz/+òdon/}/1h{d>sc*}/1g{o>+ò}/2a{d>gu*}/7a/4a{d>*gut}/3a{d>*ir}", // 37
    "0p/1a{e>+è}/4a{ed>*èis}/1l{d>*t}", // 38
    "1l{b>*p}", // 39
    "1s{b>bi;*i/bes;*s/*p/bèm/bètz/bon/}/1h{b>*pi}/1g{a>à}/2a{b>up*}/3a{b>*upr}/4a{b>*uput}", // 40
    "", // 41
    "0p/1a{e>+è}/1l{g>*c}", // 42
    "2a{v>gu*}/1h{v>g*}/4a{v>*gut}/1l{v>*u}/3a{v>*ur}", // 43
    "0p/2a{u>gu*}/1a{o>+ò}/1h{u>g*}/4a{u>*gut}/1k{u>*v}/5a{u>*v}/6a{u>*vent}", // 44
    "2a{u>gu*}/1h{u>g*}/4a{u>*ch}/4b{u>½*t}/1k{u>*v}/5a{u>*v}/6a{u>*vent}", // 45
    "2a{u>squ*}/1h{u>sc*}/4a{u>*scut}/1k{u>*v}/5a{u>*v}/6a{u>*vent}", // 46
    "1h{i>g*}/2a{i>gu*}/1h{i>g*}/4a{i>*gut}/1k{i>*s}/5a{i>*s}/6a{i>*sent}", // 47
    "1h{i>g*}/0p/2a{i>gu*}/1a{e>+è}/1h{i>g*}/4a{i>*gut}/1k{i>*s}/5a{i>*s}/6a{i>*sent}", // 48
    "1h{i>g*}/0p/2a{i>gu*}/1a{o>+ò}/4a{oi>*uèch}/4b{oi>½*uèit}/1k{i>*s}/5a{i>*s}/6a{i>*sent}", // 49
    "1h{i>j*}/2a{i>g*}/4a{ei>*ist}/1k{i>*s}/5a{i>*s}/6a{i>*sent}", // 50
    "1h{i>g*}/2a{i>gu*}/4a{i>*ch}/4b{>½*t}/1k{i>*s}/5a{i>*s}/6a{i>*sent}", // 51
    "1h{i>g*}/1s{i>*u/*s/*/*sèm/*sètz/*n/}/2a{i>gu*}/4a{i>*ch}/4b{>½*t}/5a{i>*s}/6a{i>*sent}/3a{i>*r}", // 52
    "1h{i>s*}/2a{i>s*}/4a{i>*sut}/1k{i>*s}/5a{i>*s}/6a{i>*sent}", // 53
    "1h{>g*}/2a{>gu*}/4a{>*gut}/1k{i>*is}/5a{i>*is}/6a{i>*isent}/1l{>*tz}", // 54
    "1h{>g*}/2a{>gu*}/4a{>*ch}/4b{>½*t}/1k{i>*is}/5a{i>*is}/6a{i>*isent}/1l{>*tz}", // 55
    "1h{>g*}/2a{u>ugu*}/4a{u>*ús}/1k{>*s}/5a{>*s}/6a{>*sent}/1l{>*tz}", // 56
    "1h{i>g*}/2a{i>gu*}/4a{i>*ch}/4b{>½*t}/1k{i>*s}/5a{i>*s}/6a{i>*sent}/1l{i>*tz}", // 57
    "0p", // 58
    "1h{>g*}/2a{i>igu*}/1k{>*s}/5a{>*s}/6a{>*sent}/1l{i>*ís}/4a{>*t}", // 59
    "1h{>g*}/2a{>gu*}/4a{>*s}/1k{>*s}/5a{>*s}/6a{>*sent}", // 60
    "1h{iss>sc*}/0p/2a{iss>squ*}/4a{iss>*scut}/1l{s>*}", // 61
    "1h{iss>sc*}/0p/2a{iss>gu*}/4a{iss>*gut}/1l{s>*}", // 62
    "1h{iss>sc*}/0p/2a{iss>squ*}/4a{iss>*scut}/1l{s>*}", // 63
    "1h{>g*}/2a{>gu*}/4a{>*gut}/3a{>*dr}", // 64
    "1h{>g*}/0p/2a{>gu*}/4a{>*gut}/3a{>*dr}", // 65
    "1h{>g*}/2a{>gu*}/4a{en>*és}/3a{>*dr}", // 66
    "1h{h>g*}/0p/2a{h>gu*}/4a{h>*gut}", // 67
    "1h{h>g*}/0p/2a{h>gu*}/4a{h>*ch}", // 68
    "0p", // 69
    "1h{>g*}/2a{>gu*}/4a{>*gut}/3a{>*r}", // 70
    "1s{ol>+òli/+òles;*òls/+òl/olèm/olètz/+òlon/}/1h{>g*}/2a{>gu*}/1g{o>+ò}/4a{>*gut}/3a{>*r}", // 71
    "1h{>g*}/2a{>gu*}/4a{>*gut}/3a{>*r}", // 72
    "0p/2a{>egu*}/4a{>*egut}/1l{r>*}", // 73
    "0p/2a{>egu*}/1a{e>*iè}/4a{>*it}", // 74
    "1h{v>g*}/0p/2a{v>gu*}/1a{o>+ò}/4a{v>*gut}/4b{olv>*òut}", // 75
    "0p/1a{o>+ò}", // 76
    "0p/4b{z>*s}/1l{z>*s}", // 77
    "0p/1a{e>+è}", // 78
    "0p/2a{c>qu*}/1l{c>+ç}/4a{>+ut}", // 79
    "0p/1a{o>+ò}/4b{orc>*òrs}/1l{c>+ç}", // 80
    "1h{u>g*}/0p/2a{u>gu*}/1a{o>+ò}/4a{u>*gut}/1k{u>*v}/5a{u>*v}/6a{u>*vent}", // 81
    "1a{o>+ò}/1z", // 82
    "1a{ic>+íc}", // 83
    "1a{e>+è}/1z", // 84
    "1a{o>*uè}/1z", // 85
    "1a{e>+é}", // 86
    "1a{o>+ó}", // 87
    "1a{o>+ò}", // 88
    "1a{it>+ít}", // 89
    "1a{u>*uè}", // 90
    "1a{u>+ú}", // 91
    "1a{il>+íl}", // 92
    "0p/1a{o>+ò}", // 93
    "1a{ip>+íp}", // 94
    "1a{ic>+íc}/1z", // 95
    "1a{o>+ó}/1z", // 96
    "1h{i>g*}/0p/2a{i>gu*}/1a{o>+ò}/4a{i>*gut}/1k{i>*s}/5a{i>*s}/6a{i>*sent}", // 97
    "1a{a>+à}/1z", // 98
    "1a{o>+ó}/1z/1f{ó>ò}", // 99
    "1a{o>+ò}/8a{ar->-}", // 100
    "1a{e>+è}/8a{ar->-}", // 101
    "1h{i>g*}/0p/2a{i>gu*}/1a{o>+ò}/1h{i>g*}/4a{oi>*òs}/1k{i>*s}/5a{i>*s}/6a{i>*sent}", // 102
    "1l{d>*t}/1a{e>+è}/0p", // 103
    "0p/2a{>egu*}/4a{>*egut}", // 104
    "1l{d>+t}", // 105
};

} // namespace

namespace C_occ {

std::string_view RuleOfClass(int16_t verbClass) {
    if (verbClass < 1 || static_cast<std::size_t>(verbClass) >= kClassRules.size()) return {};
    return kClassRules[static_cast<std::size_t>(verbClass)];
}

} // namespace C_occ

namespace Suf {

// Six entries to a row: the present, imperfect and preterite blocks by type, the imperfect
// subjunctive, future and conditional, then the pronouns (base 84) and the -ïr blocks.
const std::array<std::string_view, 120> EndingsOcc = {
    "i", "as", "a", "am", "atz", "an", // 1-6
    "issi", "isses", "ís", "issèm", "issètz", "isson", // 7-12
    "i", "es", "", "èm", "ètz", "on", // 13-18
    "e", "es", "e", "em", "etz", "en", // 19-24
    "isca", "iscas", "isca", "iscam", "iscatz", "iscan", // 25-30
    "a", "as", "a", "am", "atz", "an", // 31-36
    "avi", "avas", "ava", "àvem", "àvetz", "avan", // 37-42
    "issiái", "issiás", "issiá", "issiam", "issiatz", "issián", // 43-48
    "iái", "iás", "iá", "iam", "iatz", "ián", // 49-54
    "èri", "ères", "èt", "èrem", "èretz", "èron", // 55-60
    "iguèri", "iguères", "iguèt", "iguèrem", "iguèretz", "iguèron", // 61-66
    "èsse", "èsses", "èsse", "èssem", "èssetz", "èsson", // 67-72
    "ai", "às", "à", "em", "etz", "àn", // 73-78
    "iái", "iás", "iá", "iam", "iatz", "ián", // 79-84
    "ieu", "tu", "el", "nosautres", "vosautres", "eles", // 85-90
    "me", "te", "se", "nos", "vos", "se", // 91-96
    "ïssi", "ïsses", "ís", "ïssèm", "ïssètz", "ïsson", // 97-102
    "ïsca", "ïscas", "ïsca", "ïscam", "ïscatz", "ïscan", // 103-108
    "ïssiái", "ïssiás", "ïssiá", "ïssiam", "ïssiatz", "ïssián", // 109-114
    "ïguèri", "ïguères", "ïguèt", "ïguèrem", "ïguèretz", "ïguèron", // 115-120
};

} // namespace Suf
