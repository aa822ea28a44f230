// Old Norse: the class rule table and the ending list.
#include "languages/germanic/west_nordic.h"

namespace {

// Each row is named by verbs it serves.
constexpr WestNordic::TClassRow kRows[] = {
    {10, "0a{a>}/1p4/1q7/3b{í>*ei}/3E{tt/ðt/>+zt/+tt/}/3c{í>*i}/3h{í>*i}/3p8/3q7/4a{í>*i}/4p{>inn}"}, // bíta, líta, ríða
    {11, "0a{a>}/1p4/1q7/3b{í>*ei}/3E{tt/ðt/>+zt/+tt/}/3c{í>*i}/3h{í>*i}/3p8/3q7/4a{í>*e}/4p{>inn}"}, // bíða
    {20, "0a{a>}/1b{jú>*ý}/1p4/1q7/3b{jú>*au}/3E{tt>+zt}/3c{jú>*u}/3h{jú>*y}/3p8/3q7/4a{jú>*o}/4p{>inn}"}, // fljúga
    {21, "0a{a>}/1b{jó>*ý}/1p4/1q7/3b{jó>*au}/3E{tt/ðt/>+zt/+tt/}/3c{jó>*u}/3h{jó>*y}/3p8/3q7/4a{jó>*o}/4p{>inn}"}, // brjóta, skjóta, bjóða
    {22, "0a{a>}/1b{ú>*ý}/1p4/1q7/3b{ú>*au}/3E{tt>+zt}/3c{ú>*u}/3h{ú>*y}/3p8/3q7/4a{ú>*o}/4p{>inn}"}, // lúka, súpa
    {30, "0a{a>}/1p4/1q7/3b{e>*a}/3E{stt/tt/>+zt/+zt/}/3c{e>*u}/3h{e>*y}/3p8/3q7/4a{e>*o}/4p{>inn}"}, // bresta, sleppa
    {31, "0a{a>}/1b{ja>*e}/1p4/1q7/3b{ja>*a}/3E{stt/tt/>+zt/+zt/}/3c{ja>*u}/3h{ja>*y}/3p8/3q7/4a{ja>*o}/4p{>inn}"}, // hjalpa
    {32, "0a{a>}/1p4/1q7/3b{i>*a}/3E{stt/tt/>+zt/+zt/}/3c{i>*u}/3h{i>*y}/3p8/3q7/4a{i>*u}/4p{>inn}"}, // spinna, rinna
    {33, "0a{va>}/1a{>v}/1b{v>*}/1p4/1q7/3b{y>*O}/3E{stt/tt/>+zt/+zt/}/3c{y>*u}/3h{y>y}/3p8/3q7/4a{y>*u}/4p{>inn}"}, // syngva
    {34, "0a{va>}/1a{>v}/1b{v>*}/1p4/1q7/3b{ø>*O}/3E{stt/tt/>+zt/+zt/}/3c{ø>*u}/3h{ø>*y}/3p8/3q7/4a{ø>*o}/4p{>inn}"}, // søkkva
    {40, "0a{a>}/1p4/1q7/3b{e>*a}/3E{stt/tt/>+zt/+zt/}/3c{e>*á}/3h{e>*æ}/3p8/3q7/4a{e>*o}/4p{>inn}"}, // bera, stela
    {50, "0a{a>}/1p4/1q7/3b{e>*a}/3E{stt/tt/ðt/>+zt/+zt/+tt/}/3c{e>*á}/3h{e>*æ}/3p8/3q7/4a{e>*e}/4p{>inn}"}, // gefa, drepa, kveða
    {60, "0a{a>}/1b{a>*e}/1e{a>+O}/1p4/1q7/3b{a>*ó}/3E{stt/tt/ðt/>+zt/+zt/+tt/}/3c{a>*ó}/3h{a>*œ}/3p8/3q7/4a{a>*a}/4p{>inn}"}, // fara, grafa, hlaða
    {70, "0a{a>}/1p4/1q7/3b{ei>*é}/3E{tt>+zt}/3c{ei>*é}/3h{ei>*é}/3p8/3q7/4a{>*}/4p{>inn}"}, // heita, leika
    {71, "0a{a>}/1b{á>*æ}/1p4/1q7/3b{á>*é}/3E{ðt>+tt}/3c{á>*é}/3h{á>*é}/3p8/3q7/4p{>inn}"}, // ráða
    {100, "0a{ja>}/1a{>j}/1b{j>+}/1d{j>+}/1i{j>+}/1p4/1q7/3b{e>*a}/3F{ggð/ðð/tð/>+gð/+dd/+tt/}/3c{e>*O}/3p9/3q12/4a{e>a*}/4p{>ðr}"}, // telja, kveðja
    {101, "0a{ja>}/1a{>j}/1b{j>+}/1d{j>+}/1i{j>+}/1p4/1q7/3b{y>*u}/3F{ggð/ðð/tð/>+gð/+dd/+tt/}/3c{y>*u}/3p9/3q12/4a{y>u*}/4p{>ðr}"}, // hyggja, spyrja
    {110, "0a{a>}/1p5/1q7/3F{llð/ggð/ðð/tð/>+lð/+gð/+dd/+tt/}/3p9/3q12/4p{>ðr}"}, // heyra, leiða
    {111, "0a{a>}/1p5/1q7/3F{nnd/lld/ggd/>+nd/+ld/+gd/}/3p15/3q16/4p{>dr}"}, // kenna, dœma
    {112, "0a{ja>}/1a{>j}/1b{j>}/1d{j>}/1i{j>}/1p5/1q7/3F{llð/ggð/ðð/tð/>+lð/+gð/+dd/+tt/}/3p9/3q12/4p{>ðr}"}, // fylgja, byggja
    {113, "0a{ja>}/1a{>j}/1b{j>}/1d{j>}/1i{j>}/1p5/1q7/3F{lld/ggd/>+ld/+gd/}/3p15/3q16/4p{>dr}"}, // hengja
    {114, "0a{a>}/1p5/1q7/3F{nnt/llt/>+nt/+lt/}/3p11/3q14/4p{>tr}"}, // mæla, leysa
    {115, "0a{ja>}/1a{>j}/1b{j>}/1d{j>}/1i{j>}/1p5/1q7/3F{nnt/llt/>+nt/+lt/}/3p11/3q14/4p{>tr}"}, // þekkja
    {120, "0a{a>}/1e{a>+O}/1p6/1q7/3c{a>+O}/3p17/3q13/4p{>aðr}"}, // kalla
    {121, "0a{a>}/1p6/1q7/3p10/3q13/4p{>aðr}"}, // elska
    {130, "0a{a>}/1e{a>+O}/1p5/1q7/3c{a>+O}/3p11/3q14/4p{>at}"}, // vaka
    {131, "0a{a>}/1p5/1q7/3p9/3q12/4p{>at}"}, // lifa
    {132, "0a{a>}/1e{a>+O}/1p5/1q7/3c{a>+O}/3p9/3q12/4p{>at}"}, // vara
    {133, "0a{a>}/1p5/1q7/3p9/3q12/4p{>t}"}, // horfa, gera
    {134, "0a{já>é}/1p4/1q7/3p9/3q12/4p{>ðr}"}, // ljá
    {140, "0a{a>}/1b{a>*e}/1e{a>+O}/1p5/1q7/3c{a>+O}/3p9/3q12/4p{>t}"}, // hafa
    {141, "0a{a>}/1p5/1q7/3a{au>*ey}/3p11/3q14/4a{au>*ey}/4p{>tr}"}, // kaupa
    {142, "0a{ja>}/1a{>j}/1b{j>}/1c{j>}/1i{j>}/1p19/1q7/3b{e>*a}/3c{e>*O}/3p9/3q12/4a{e>*a}/4p{>t}"}, // segja
    {150, "0a{a>}/1b{i>*ei}/1p8/1E{tt>+zt}/1q7/3a{t>*ss}/3p18/3q7/4p{>at}"}, // vita
    {151, "0a{a>}/1b{eig>*á}/1p8/1E{át>+átt}/1q7/3a{eig>*átt}/3p18/3q7/4p{eig>*átt}"}, // eiga
    {152, "0a{a>}/1b{u>*a}/1p8/1q7/3h{u>*y}/3p18/3q7/4p{>at}"}, // kunna
    {153, "0a{a>}/1b{u>*a}/1p8/1q7/3h{u>*y}/3p11/3q14/4p{>t}"}, // þurfa
    {154, "0a{a>}/1b{u>*a}/1p8/1h{u>*y}/1q7/3p15/3q16/4p{>at}"}, // muna
    {155, "0a{u>}/1b{u>*a}/1p8/1q7/3p15/3q16/4p{>*_at}"}, // munu
    {156, "0a{u>}/1b{u>*a}/1p8/1q7/3a{u>*y}/3p15/3q16/4p{>*_at}"}, // skulu
    {157, "0a{a>}/1b{eg>*á}/1p8/1E{át>+átt}/1q7/3a{eg>*átt}/3p18/3q7/4p{>at}"}, // mega
    {158, "0a{u>}/1a{átt>*ég}/1b{ég>á}/1p8/1E{át>+átt}/1q7/3p18/3q7/4p{>at}"}, // knáttu
    {160, "0a{a>}/1s{>*em/*ert;*est/*er;*es/*erum/*eruð/*eru/}/1t{>*sjá/*sér/*sé/*sém/*séð/*sé/}/3b{e>*a}/3c{e>*á}/3h{e>*æ}/3p8/3q7/4p{>*it}"}, // vera
};

constexpr auto kClassRules = WestNordic::ClassTable<C_ono::ClassCount + 1>(kRows);

} // namespace

namespace C_ono {

std::string_view RuleOfClass(int16_t verbClass) { return WestNordic::RuleIn(kClassRules, verbClass); }

} // namespace C_ono

namespace Suf {

// Blocks of six, one entry per person; block k is entries 6(k-1)+1 to 6k.
const std::array<std::string_view, 114> EndingsOno = {
    "", "", "", "", "", "", // 1
    "ek", "þú", "hann", "vér", "þér", "þeir", // 2
    "ek", "þú", "hann", "vér", "þér", "þeir", // 3
    "", "r", "r", "um", "ið", "a", // 4
    "i", "ir", "ir", "um", "ið", "a", // 5
    "a", "ar", "ar", "um", "ið", "a", // 6
    "a", "ir", "i", "im", "ið", "i", // 7
    "", "t", "", "um", "uð", "u", // 8
    "ða", "ðir", "ði", "ðum", "ðuð", "ðu", // 9
    "aða", "aðir", "aði", "aðum", "aðuð", "aðu", // 10
    "ta", "tir", "ti", "tum", "tuð", "tu", // 11
    "ða", "ðir", "ði", "ðim", "ðið", "ði", // 12
    "aða", "aðir", "aði", "aðim", "aðið", "aði", // 13
    "ta", "tir", "ti", "tim", "tið", "ti", // 14
    "da", "dir", "di", "dum", "duð", "du", // 15
    "da", "dir", "di", "dim", "dið", "di", // 16
    "aða", "aðir", "aði", "uðum", "uðuð", "uðu", // 17
    "a", "ir", "i", "um", "uð", "u", // 18
    "i", "ir", "ir", "+jum", "ið", "+ja", // 19
};

} // namespace Suf
