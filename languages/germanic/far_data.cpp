// Faroese: the class rule table and the ending list.
#include "languages/germanic/west_nordic.h"

namespace {

// Each row is named by verbs it serves.
constexpr WestNordic::TClassRow kRows[] = {
    {10, "0x{a>}/1p4/3d{e>*a}/3E{CC>C}/3c{e>*u}/3p8/4a{e>*u}/4p{>in}"}, // drekka
    {11, "0x{a>}/1p4/3d{i>*a}/3E{CC>C}/3c{i>*u}/3p8/4a{i>*u}/4p{>in}"}, // finna, vinna
    {12, "0x{a>}/1d{ja>*e}/1j{ja>*e}/1p4/3d{ja>*a}/3D{d>+t}/3e{+t>}/3c{ja>*u}/3p8/4a{ja>*o}/4p{>in}"}, // gjalda
    {14, "0x{a>}/1p4/3d{í>*ei}/3c{í>*i}/3p8/4a{í>*i}/4p{>in}"}, // ríða (reiðst)
    {20, "0x{a>}/1p4/3d{í>*ei}/3c{í>*i}/3p8/4a{í>*i}/4p{>in}"}, // skína, grípa, stíga
    {21, "0x{a>}/1p4/3d{í>*ei}/3c{í>*i}/3p8/4a{í>*i}/4p{>in}"}, // bíta, líta: the t stays before -st (beitst)
    {22, "0x{a>}/1d{a>*e}/1j{a>*e}/1p5/3d{a>*ó}/3c{a>*ó}/3p8/4p{>in}"}, // fara
    {23, "0x{a>}/1d{a>*e}/1j{a>*e}/1p4/3d{a>*ó}/3c{a>*ó}/3p8/4a{a>*i}/4p{>in}"}, // taka
    {24, "0x{a>}/1d{a>*e}/1j{a>*e}/1p4/3d{ag>*ó}/3c{ag>*óg}/3p8/4a{a>*i}/4p{>in}"}, // draga
    {25, "0x{a>}/1d{a>*e}/1j{a>*e}/1p4/3d{and>*óð}/3c{and>*óð}/3p8/4a{nd>*ð}/4p{>ið}"}, // standa
    {26, "0x{a>}/1d{o>*e}/1j{o>*e}/1p4/3p8/4p{>in}"}, // koma
    {27, "0x{a>}/1p4/3d{e>*a}/3c{e>*ó}/3p8/4a{e>*i}/4p{>in}"}, // geva, lesa
    {28, "0x{a>}/1p5/3d{e>*a}/3c{e>*ó}/3p8/4a{e>*o}/4p{>in}"}, // bera, skera
    {29, "0x{a>}/1p4/3d{i>*a}/3c{i>*ó}/3p8/4p{>ið}"}, // sita
    {30, "0x{ja>}/1g{>j}/1p4/3d{i>*a}/3c{i>*ó}/3p8/4p{>ið}"}, // biðja
    {31, "0x{a>}/1d{a>*o}/1j{a>*o}/1p4/3d{ang>*ekk}/3E{CC>C}/3c{a>*i}/3p8/4a{a>*i}/4p{>in}"}, // ganga
    {32, "0x{a>}/1d{á>*ær}/1j{á>*ær}/1p5/3d{á>*ekk}/3E{CC>C}/3c{á>*ing}/3p8/4a{á>*ing}/4p{>in}"}, // fáa
    {33, "0x{ja>}/1d{ígg>*ær}/1j{ígg>*ær}/1g{>j}/1p5/3d{ígg>*á}/3c{ígg>*ó}/3p8/4a{ígg>*æ}/4p{>ddur}"}, // síggja
    {34, "0x{a>}/1p4/3d{e>*a}/3c{e>*ó}/3p8/4a{e>*o}/4p{>in}"}, // verða
    {35, "0x{a>}/1d{a>*e}/1j{a>*e}/1p4/3d{av>*evði}/3c{av>*øvdu}/3p1/4p{>t}"}, // hava
    {36, "0x{a>}/1p4/3d{ig>*egði}/3c{ig>*øgdu}/3p1/4a{ig>*ag}/4p{>t}"}, // siga
    {37, "0x{a>}/1p5/3a{e>*jø}/3p10/4a{e>*jø}/4p{>t}"}, // gera
    {38, "0x{a>}/1s{v>*eit/*eitst/*eit/ita/ita/ita/}/3a{t>*s}/3p13/4p{>að}"}, // vita
    {40, "0x{a>}/1s{k>*ann/*anst/*ann/unnu/unnu/unnu/}/3a{nn>*n}/3p10/4p{>að}"}, // kunna
    {41, "0x{a>}/1s{sk>*al/*alt/*al/ulu/ulu/ulu/}/3p10/4p{>að}"}, // skula
    {50, "0x{ja>}/1s{vil>/t//ja/ja/ja/}/3p10/4p{>jað}"}, // vilja
    {51, "0x{a>}/1p4/3a{eig>*át}/3p13/4a{eig>*át}/4p{>t}"}, // eiga
    {52, "0x{a>}/1p6/3a{d>}/3p10/4a{d>}/4p{>dur}"}, // senda
    {53, "0x{a>}/1p6/3p13/4p{>tur}"}, // keypa
    {54, "0x{a>}/1p4/3p13/4p{>tur}"}, // seta
    {55, "0x{a>}/1p4/3d{e>*a}/3e{s>}/3c{e>*ó}/3p8/4a{e>*i}/4p{>in}"}, // lesa (last)
    {82, "0x{a>}/1s{>*eri/*ert/*er/*eru/*eru/*eru/}/3d{e>*a}/3c{e>*ó}/3p9/4p{>ið}/6a{>///um/ið//}"}, // vera: past var, vart
    {90, "0x{a>}/1s{m*>á/ást/á/ega;*mugu/ega;*mugu/ega;*mugu/}/3a{eg>*át}/3p13/4a{eg>*át}/4p{>t}/6a{>///um/ið//}"}, // mega: imperative megið, not the present mugu
    {94, "0x{a>}/1s{t*>arv/arvt/arv;tørvar½*/urva/urva/urva/}/3a{ø>*u}/3p13/4a{ø>*u}/4p{>t}"}, // tørva: turvti, turvt
    {100, "0x{a>}/1p6/3a{CC>C}/3p10/4a{CC>C}/4p{>dur}"}, // kenna, døma
    {103, "0x{ja>}/1a{>j}/1d{j>}/1j{j>}/1p4/3a{e>*a}/3p10/4a{e>*a}/4p{>dur}"}, // telja, velja: telji, telur, taldi
    {105, "0x{ja>}/1a{>j}/1d{j>}/1j{j>}/1p4/3p10/4p{>dur}"}, // selja: selji, selur, seldi
    {108, "0x{ja>}/1g{>j}/1p6/3a{CC>C}/3p13/4a{CC>C}/4p{>tur}"}, // the guess for -kja, -pja, -sja, -yja, -lja
    {140, "0x{a>}/1p7/3p11/4p{>aður}/6a{>/a/////}"}, // kasta
    {150, "0x{ja>}/1a{>j}/1d{ggj>*r}/1j{ggj>*r}/1p5/3a{gg>*}/3p14/4a{gg>*}/4p{>ð}"},
};

constexpr auto kClassRules = WestNordic::ClassTable<C_far::ClassCount + 1>(kRows);

} // namespace

namespace C_far {

std::string_view RuleOfClass(int16_t verbClass) { return WestNordic::RuleIn(kClassRules, verbClass); }

} // namespace C_far

namespace Suf {

// Blocks of six, one entry per person; block k is entries 6(k-1)+1 to 6k.
const std::array<std::string_view, 90> EndingsFar = {
    "", "", "", "", "", "", // 1
    "eg", "tú", "hann", "vit", "tit", "teir", // 2
    "eg", "tú", "hann", "vit", "tit", "teir", // 3
    "i", "ur", "ur", "a", "a", "a", // 4
    "i", "t", "", "a", "a", "a", // 5
    "i", "ir", "ir", "a", "a", "a", // 6
    "i", "ar", "ar", "a", "a", "a", // 7
    "", "st", "", "u", "u", "u", // 8
    "", "t", "", "u", "u", "u", // 9
    "di", "di", "di", "du", "du", "du", // 10
    "aði", "aði", "aði", "aðu", "aðu", "aðu", // 11
    "i", "i", "i", "i", "i", "i", // 12
    "ti", "ti", "ti", "tu", "tu", "tu", // 13
    "ði", "ði", "ði", "ðu", "ðu", "ðu", // 14
    "i", "", "", "a", "a", "a", // 15
};

} // namespace Suf
