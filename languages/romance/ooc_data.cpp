// Old Occitan data: the class rule table and the ending list.
#include "languages/romance/ooc.h"

#include <algorithm>

namespace {

struct TClassRule {
    int16_t Class;
    std::string_view Rules;
};

// The 32 classes with rules, by number; a leading infinitive names the class's model and is
// read by no generator. Mended against the grammars: aver's imperfect is avia (its "ur" is the
// future's alone), saber's plural keeps its b (sabem), dever's participle is degut and creire's
// future creirai.
constexpr TClassRule kClassRules[] = {
    {1, "0a{es>és}/1s{es>*soi/*est/*es/*em/*etz/*son/}/1t{es>*sía/*sías/*sía/*siám/*siátz/*sían;*síon/}/2s{es>*fui/*fust/*fon/*fom/*fotz/*fóron/}/2h{o>ó}/2i{o>ó}/4a{>*tát}/5a{es>*ser}"},
    {2, "aver/0a{e>é}/1s{v>*i/*s/*/vém/vétz/*n/}/1t{av>*ája/*ájas/*ája/*ajám/*ajátz/*ájan;*ájon/}/2s{v>*ic;*guí/*guíst/*c/*guem/*guetz/*gron/}/2g{e>é}/4a{v>*gut}/5a{v>*ur}"},
    {3, "0a{a>á}/2f{é>e}"},
    {5, "0a{a>á}/1h{>+e}/2f{é>e}"},
    {21, "anar/1s{an>*vau(c)/ves*/*va(i);*vay/anám;+annam/anátz/*van/}/5a{an>*ir}"},
    {22, "dar/0a{a>á}/2f{é>e}"},
    {23, "auzir/1c{s>*g}/0a{i>í}/2f{í>i}"},
    {24, "0a{i>í}/2f{í>i}"},
    {25, "0a{i>í}/2f{í>i}/1g{a>+e}"},
    {28, "0a{i>í}/1b{o>uei*}/1c{h>l}/1h{h>}/2f{í>i}"},
    {31, "0A{e>é}/2f{é>e}/5a{>r}"},
    {40, "1s{b>*i/*pz/*p/bém/bétz/ben/}/1d{b>*ch}/2s{b>*up/*upíst/*up/*ubém/*ubétz/*ubron/}/2f{é>e}/5a{>*r}"},
    {43, "dever/5a{v>*ur}/2s{v>*guí/*guíst/*c/*guem/*guetz/*gron/}/2j{ue>}/4a{v>*gut}"},
    {47, "plazer/1d{z>s*}/3a{z>*s}/2s{z>*c/*guíst/*c/*guem/*guetz/*guéron/}/2f{gu>}/2g{gu>}"},
    {49, "coire/2s{i>*c/*guíst/*c/*guem/*guetz/*guéron/}/2f{s>ss}/2g{se>ssé}/5a{>r}"},
    {50, "vezer/2s{ez>*i/*ist/*i/*im/*itz/*iron/}/2h{i>í}/5a{z>*ir}"},
    {51, "traire/1c{i>*c}/1d{i>ig*}/2s{>*s/*síst/*s/*sem/*setz/*séron/}/2f{s>ss}/2g{se>ssé}/5a{>r}"},
    {52, "faire/1c{i>*uc}/1d{i>*s}/2s{ai>*i(s)/*ezíst/*e(i);*etz/*e(ze)m/*ezetz/*eiron/}/3a{i>*z}/5a{i>*r}"},
    {53, "cazer/1d{z>s*}/3a{z>*s}/2s{z>*zec/*zeguíst/*zec/*zeguem/*zeguetz/*zeguéron/}/2f{gu>}/2g{gu>}"},
    {55, "dire/1c{>*c}/1d{i>ig*}/2s{>*s/*síst/*s/*sem/*setz/*séron;*ron/}/2f{s>ss}/2g{se>ssé}/5a{>r}"},
    {57, "aduire/1c{i>*c}/1d{i>ig*}/2s{i>*s/*síst/*s/*sem/*setz/*séron/}/2f{s>ss}/2g{se>ssé}/5a{>r}"},
    {59, "aucire/1c{i>*izo}/1d{i>iz*}/2s{>*s/*síst/*s/*sem/*setz/*séron/}/2f{s>z}/2g{se>zé}/5a{>r}"},
    {62, "conoiser/1h{sz>*s}/1c{is>*sc}/1d{is>*sc}/2s{ois>*uguí/*uguíst/*uc/*uguem/*uguetz/*ugron/}/2g{e>é}"},
    {63, "creiser/1h{sz>*s}/1c{is>*sc}/1d{is>*sc}/2s{is>*guí/*guíst/*c/*guem/*guetz/*gron/}/2g{e>é}"},
    {64, "venir/1h{nz>*s}/1d{n>*nh}/1D{nh>ng}/2s{>*guí/*guíst/*c;*g/*guem/*guetz/*gron/}/2g{e>é}/5a{>*r}"},
    {65, "1c{>c*}/1C{nc*>*ing}/1d{n>*i(n)gn}/1D{i(n)gn>nh}/1E{>*g}/5a{>*r}"},
    {66, "1d{nd>*ign}/1D{ign>nh}/5a{>*r}"},
    {71, "valer/1d{l>*lh}/5a{>*r}"},
    {75, "conquerer/1h{sz>*s}/1d{is>*sc}/2s{e>*is/*isíst/*is/*isem/*isetz/*iséron/}/2f{s>ss}/2g{se>ssé}/5a{>r}"},
    {76, "a"},
    {144, "beure/1i{u>*v}/2s{u>*guí/*guíst/*c/*guem/*guetz/*gron/}/2j{ue>}/3a{u>*v}/4a{u>*gut}/5a{>r}"},
    {148, "creire/1d{i>z*}/1i{i>z*}/3a{i>*s}/2a{i>*d}/5a{>r}"},
};

} // namespace

namespace C_ooc {

std::string_view RuleOfClass(int16_t verbClass) {
    const auto* it = std::lower_bound(std::begin(kClassRules), std::end(kClassRules), verbClass,
                                      [](const TClassRule& r, int16_t c) { return r.Class < c; });
    return it != std::end(kClassRules) && it->Class == verbClass ? it->Rules : std::string_view{};
}

} // namespace C_ooc

namespace Suf {

// Six entries to a row: present, imperfect, future, conditional and preterite blocks by type,
// the person labels (base 84), the past subjunctive and the second conditional.
const std::array<std::string_view, 108> EndingsOoc = {
    "", "as", "a", "ám", "átz", "an", // 1-6
    "", "z", "", "ém", "étz", "on", // 7-12
    "", "z", "", "ém", "étz", "on", // 13-18
    "a", "as", "a", "ám", "átz", "an", // 19-24
    "áva", "ávas", "áva", "avám", "avátz", "ávan", // 25-30
    "ía", "ías", "ía", "iám", "iátz", "ían", // 31-36
    "arái", "arás", "ará", "arém", "arétz", "arán", // 37-42
    "(i)rái", "(i)rás", "(i)rá", "(i)rém", "(i)rétz", "(i)rán", // 43-48
    "ái", "ás", "á", "ém", "étz", "án", // 49-54
    "aría", "arías", "aría", "aríam", "aríatz", "arían", // 55-60
    "(i)ría", "(i)rías", "(i)ría", "(i)ríam", "(i)ríatz", "(i)rían", // 61-66
    "éi", "ést", "ét", "ém", "étz", "éron", // 67-72
    "í", "íst", "í(t)", "ím", "ítz", "íron", // 73-78
    "", "", "", "", "", "", // 79-84
    "1sg", "2sg", "3sg", "1pl", "2pl", "3pl", // 85-90
    "1sg", "2sg", "3sg", "1pl", "2pl", "3pl", // 91-96
    "s", "sses", "s", "ssém", "ssétz", "sson", // 97-102
    "ra", "ras", "ra", "rám", "rátz", "ran", // 103-108
};

} // namespace Suf
