// Icelandic: the class rule table and the ending list.
#include "languages/germanic/west_nordic.h"

namespace {

// Each row is named by verbs it serves.
constexpr WestNordic::TClassRow kRows[] = {
    {1, "0x{ja>}/1p21/1q12/3a{>t}/3b{e>*a}/3c{a>+ö}/3p11/3q11/4a{e>*a}/4p{>ið}"}, // vekja: no j before i after k (vekið, veki)
    {2, "0x{ja>}/1p5/1q12/3b{ý>*úð}/3f{ý>*ýð}/3p11/3q11/4a{ý>*ú}/4p{>ið}"}, // flýja, knýja
    {4, "0x{ja>}/1p4/1f{>j}/1q10/3a{>d}/3b{e>*a}/3c{a>+ö}/3p11/3q11/4a{e>*a}/4p{>ið}"}, // telja
    {6, "0x{ja>}/1p4/1f{>j}/1q10/3a{>ð}/3b{e>*a}/3c{a>+ö}/3p11/3q11/4a{e>*a}/4p{>ið}"}, // krefja
    {9, "0x{ja>}/1p4/1f{>j}/1q10/3a{>d}/3b{y>*u}/3p11/3q11/4a{y>*u}/4p{>ið}"}, // hylja, dynja
    {14, "0x{ja>}/1p4/1f{>j}/1q10/3a{ð>dd}/3b{e>*a}/3c{a>+ö}/3p11/3q11/4a{e>*a}/4p{ð>tt}"}, // gleðja
    {15, "0x{ja>}/1p4/1f{>j}/1q10/3a{ð>dd}/3b{y>*u}/3p11/3q11/4a{y>*u}/4p{ð>tt}"}, // ryðja
    {21, "0x{ja>}/1p4/1f{>j}/1q10/3a{t>tt}/3p11/3q11/4p{t>tt}"}, // setja
    {22, "1s{s>*é/*érð/*ér/jáum/jáið/já/}/1q10/3b{já>*á}/3f{já>*æ}/3p17/3q20/4a{já>*é}/4p{>ð}/5a{>a}"}, // sjá
    {27, "0x{a>}/1p7/1q10/3a{>d}/3p11/3q11/4p{>t}"}, // dæma, kenna
    {28, "0x{a>}/1p7/1q10/3a{>ð}/3p11/3q11/4p{>t}"}, // heyra, læra, gera
    {29, "0x{a>}/1p7/1q10/3a{>t}/3p11/3q11/4p{>t}"}, // leysa, mæta, breyta
    {30, "0x{ja>}/1p8/1q12/3a{>d}/3p11/3q11/4p{>t}"}, // hengja, fylgja
    {31, "0x{a>}/1p7/1q10/3a{ð>dd}/3p11/3q11/4p{ð>tt}"}, // eyða, ræða
    {32, "0x{ja>}/1p8/1q12/3a{>ð}/3p11/3q11/4p{>t}"}, // byggja, beygja
    {33, "0x{ja>}/1p8/1q12/3a{>t}/3p11/3q11/4p{>t}"}, // þekkja, merkja
    {34, "0x{a>}/1p7/1q10/3p11/3q11/4p{d>t}"}, // senda
    {35, "0x{a>}/1p7/1q10/3p11/3q11"}, // hitta, lyfta, gista
    {36, "0x{a>}/1p14/1q10/3d{e>*a}/3c{ve>*u}/3p17/3f{ve>*y}/3q11/4a{ve>*o}/4p{>ið}"}, // verða
    {37, "0x{a>}/1p14/1q10/3d{e>*a}/3c{e>*á}/3j{>/st/////}/3p17/3f{e>*æ}/3q11/4p{>að}"}, // geta
    {38, "0x{a>}/1p14/1q10/3d{e>*a}/3c{e>*á}/3p17/3f{e>*æ}/3q11/4p{>ið}"}, // gefa, drepa
    {39, "0x{a>}/1p14/1q10/3d{e>*a}/3c{e>*á}/3j{>/st/////}/3p17/3f{e>*æ}/3q11/4p{>ið}"}, // lesa
    {40, "0x{u>}/1p24/1q10/3a{>d}/3f{u>*y}/3p11/3q11"}, // munu
    {41, "0x{u>}/1e{u>*a}/1p24/1q10/3a{ul>*yld}/3p11/3q11"}, // skulu
    {42, "0x{ja>}/1f{>j}/1s{vil>/t/l/jum/jið/ja/}/1q10/3a{>d}/3p11/3q11/4p{>jað}"}, // vilja
    {43, "0x{a>}/1d{nn>nnt}/1e{u>*a}/1p23/1q10/3f{u>*y}/3p11/3q11/4p{>að}"}, // kunna, unna
    {44, "0x{a>}/1s{m>*á/*átt/*á/egum/egið/ega/}/1q10/3a{eg>*átt}/3f{á>æ}/3p11/3q11/4a{eg>*átt}"}, // mega
    {45, "0x{a>}/1s{>*á/*átt/*á/eigum/eigið/eiga/}/1q10/3a{eig>*átt}/3f{á>æ}/3p11/3q11/4a{eig>*átt}"}, // eiga
    {46, "0x{a>}/1d{t>st}/1e{i>*ei}/1p23/1q10/3a{t>*ss}/3p11/3q11/4p{>að}"}, // vita
    {47, "1s{g>ái/áir/áir/áum/áið/á/}/1q10/3a{>ð}/3p11/3q11/4p{>ð}/5a{>a}"}, // gá
    {48, "0x{a>}/1d{f>ft}/1e{u>*a}/1p23/1q10/3a{>t}/3f{u>*y}/3p11/3q11/4p{>t}"}, // þurfa
    {49, "0x{a>}/1d{n>nst}/1e{u>*a}/1p23/1q10/3a{>d}/3f{u>*y}/3p11/3q11/4p{>að}"}, // muna
    {50, "0x{a>}/1b{a>+ö}/1e{a>*e}/1p22/1q10/3b{a>*ó}/3f{a>*æ}/3p17/3q11/4p{>ið}"}, // fara
    {51, "0x{a>}/1b{a>+ö}/1e{a>*e}/1p14/1q10/3b{a>*ó}/3f{a>*æ}/3p17/3q11/4p{>ið}"}, // grafa, ala, hlaða
    {52, "0x{a>}/1b{a>+ö}/1e{a>*e}/1p14/1q10/3b{a>*ó}/3f{a>*æ}/3p17/3q20/4a{a>*e}/4p{>ið}"}, // taka, aka
    {53, "1s{tj>ái/áir/áir/áum/áið/á/}/1q10/3a{>ð}/3p11/3q11/4p{>ð}/5a{>a}"}, // tjá
    {54, "0x{a>}/1b{a>+ö}/1e{a>*e}/1p14/1q10/3d{ag>*ó}/3c{a>*ó}/3p17/3f{a>*æ}/3q20/4a{a>*e}/4p{>ið}"}, // draga
    {55, "0x{a>}/1b{a>+ö}/1e{a>*e}/1p14/1q10/3b{and>*óð}/3f{and>*æð}/3p17/3q11/4a{nd>*ð}/4p{>ið}"}, // standa
    {56, "0x{a>}/1e{o>*e}/1p14/1q10/3f{o>*æ}/3p17/3q11/4p{>ið}"}, // koma
    {57, "0x{a>}/1p7/1q10/3a{>ð}/3p11/3q11/4p{>að}"}, // trúa
    {61, "1s{f>*æ/*ærð/*ær/áum/áið/á/}/1q10/3d{á>*ékk}/3c{á>*eng}/3p17/3f{á>*eng}/3q20/4a{á>*eng}/4p{>ið}/5a{>a}"}, // fá
    {62, "1s{n>*æ/*ærð/*ær/áum/áið/á/}/1q10/3a{>ð}/3f{á>*æ}/3p11/3q11/4p{>ð}/5a{>a}"}, // ná
    {63, "1s{sl>*æ/*ærð/*ær/áum/áið/á/}/1q10/3d{á>*ó}/3c{á>*óg}/3p17/3f{á>*æg}/3q20/4a{á>*eg}/4p{>ið}/5a{>a}"}, // slá
    {64, "1s{sp>ái/áir/áir/áum/áið/á/}/1q10/3a{>ð}/3p11/3q11/4p{>ð}/5a{>a}"}, // spá
    {65, "0x{a>}/1b{a>+ö}/1p9/1q10/3k{>að}/3l{a>+ö}/3c{>uð}/3g{>uð}/3p11/3q11/4p{>að}/6a{>/a/////}"}, // kalla
    // The plural past of the -aði verbs ends in -uðum, -uðuð, -uðu (borguðum).
    {66, "0x{a>}/1p9/1q10/3k{>að}/3l{>uð}/3p11/3q11/4p{>að}/6a{>/a/////}"}, // borga, nota
    {67, "0x{ja>}/1p8/1q12/3a{>ð}/3b{e>*a}/3c{a>+ö}/3p11/3q11/4a{e>*a}/4p{>t}"}, // segja
    {68, "0x{ja>}/1p8/1q12/3a{>ð}/3b{e>*a}/3c{a>+ö}/3p11/3q11/4a{e>*a}/4p{>að}"}, // þegja
    {69, "0x{a>}/1b{a>+ö}/1e{a>*e}/1p14/1q10/3d{ald>*élt}/3c{ald>*éld}/3j{>/st/////}/3p17/3f{ald>*éld}/3q11/4p{>ið}"}, // halda
    {70, "0x{a>}/1p14/1q10/3d{í>*ei}/3c{í>*i}/3j{>/st/////}/3p17/3f{í>+i}/3q11/4a{í>+i}/4p{>ið}"}, // líta, bíta
    {71, "0x{a>}/1b{a>+ö}/1e{a>*e}/1p14/1q10/3b{a>*é}/3p17/3f{a>*é}/3q11/4p{>ið}"}, // falla
    {72, "0x{a>}/1b{a>+ö}/1e{a>*e}/1p14/1q10/3d{ang>*ekk}/3c{a>*e}/3p17/3f{a>*e}/3q20/4a{a>*e}/4p{>ið}"}, // ganga
    {73, "0x{a>}/1b{a>+ö}/1p7/1q10/3d{ang>*ékk}/3c{a>*é}/3p17/3f{a>*é}/3q20/4p{>ið}"}, // hanga
    {74, "0x{a>}/1p7/1q10/3b{ei>*é}/3j{>/st/////}/3p17/3f{ei>*é}/3q11/4p{>ið}"}, // heita
    {75, "0x{a>}/1e{á>*æ}/1p14/1q10/3b{á>*é}/3j{>/st/////}/3p17/3f{á>*é}/3q11/4p{>ið}"}, // láta, gráta
    {76, "0x{a>}/1e{á>*æ}/1p14/1q10/3b{á>*é}/3p17/3f{á>*é}/3q11/4p{>ið}"}, // ráða
    {77, "0x{a>}/1p14/1q10/3d{í>*ei}/3c{í>*i}/3p17/3f{í>+i}/3q11/4a{í>*e}/4p{>ið}"}, // bíða
    {78, "0x{a>}/1e{jó>*ý}/1p14/1q10/3d{jó>*au}/3c{jó>*u}/3j{>/st/////}/3p17/3f{jó>*y}/3q11/4a{jó>*o}/4p{>ið}"}, // brjóta, skjóta
    {79, "0x{a>}/1p14/1q10/3d{í>*ei}/3c{í>*i}/3p17/3f{í>+i}/3q11/4a{í>+i}/4p{>ið}"}, // ríða, grípa
    {80, "0x{a>}/1p14/1q10/3d{i>*a}/3c{inn>*und}/3p17/3f{inn>*ynd}/3q11/4a{inn>*und}/4p{>ið}"}, // finna
    {81, "0x{a>}/1d{s>st}/1e{jó>*ý}/1p23/1q10/3d{jó>*au}/3c{jó>*u}/3j{>/st/////}/3p17/3f{jó>*y}/3q11/4a{jó>*o}/4p{>ið}"}, // kjósa
    {82, "0x{a>}/1p14/1q10/3d{i>*a}/3c{vi>*u}/3p17/3f{vi>*y}/3q11/4a{vi>*u}/4p{>ið}"}, // vinna
    {83, "0x{a>}/1p14/1q10/3d{i>*a}/3c{i>*u}/3p17/3f{i>*y}/3q11/4a{i>*u}/4p{>ið}"}, // spinna
    {84, "0x{a>}/1p14/1q10/3d{e>*a}/3c{e>*u}/3p17/3f{e>*y}/3q20/4a{e>*u}/4p{>ið}"}, // drekka
    {85, "0x{a>}/1p14/1q10/3d{e>*a}/3c{e>*u}/3j{>/st/////}/3p17/3f{e>*y}/3q11/4a{e>*o}/4p{>ið}"}, // detta, sleppa
    {86, "0x{a>}/1e{jó>*ý}/1p14/1q10/3d{jó>*au}/3c{jó>*u}/3p17/3f{jó>*y}/3q11/4a{jó>*o}/4p{>ið}"}, // bjóða, sjóða
    {87, "0x{a>}/1e{jú>*ý}/1p14/1q10/3d{jú>*au}/3c{jú>*u}/3j{>/st/////}/3p17/3f{jú>*y}/3q20/4a{jú>*o}/4p{>ið}"}, // fljúga
    {88, "0x{a>}/1e{ú>*ý}/1p14/1q10/3d{ú>*au}/3c{ú>*u}/3j{>/st/////}/3p17/3f{ú>*y}/3q11/4a{ú>*o}/4p{>ið}"}, // súpa
    {89, "0x{ja>}/1p4/1f{>j}/1q10/3d{i>*a}/3c{i>*á}/3j{>/st/////}/3p17/3f{i>*æ}/3q11/4a{i>*e}/4p{>ið}"}, // sitja
    {90, "0x{ja>}/1p4/1f{>j}/1q10/3d{i>*a}/3c{i>*á}/3p17/3f{i>*æ}/3q11/4a{i>*e}/4p{>ið}"}, // biðja
    {91, "0x{ja>}/1p21/1q12/3d{igg>*á}/3c{igg>*ág}/3p17/3f{igg>*æg}/3q20/4a{igg>*eg}/4p{>ið}"}, // liggja
    {92, "0x{ja>}/1p21/1q12/3a{gg>gð}/3b{e>*a}/3c{a>+ö}/3p11/3q11/4a{egg>*ag}/4p{>t}"}, // leggja
    {93, "0x{ja>}/1p6/1f{>j}/1q10/3a{>ð}/3b{y>*u}/3p11/3q11/4a{y>*u}/4p{>t}"}, // spyrja
    {94, "0x{a>}/1p14/1q10/3d{i>*a}/3i{nd>tt}/3j{>/st/////}/3c{i>*u}/3p17/3f{i>*y}/3q11/4a{i>*u}/4p{>ið}"}, // binda
    {95, "0x{ja>}/1p6/1f{>j}/1q10/3a{>ð}/3b{e>*a}/3c{a>+ö}/3p11/3q11/4a{e>*a}/4p{>ið}"}, // berja, verja
    {96, "0x{ja>}/1p8/1q12/3a{>t}/3b{ækt>*ótt}/3p11/3q11/4a{æk>*ótt}"}, // sækja
    {97, "0x{ja>}/1p8/1q12/3a{>t}/3b{ykt>*ótt}/3f{ykt>*ætt}/3p11/3q11/4a{yk>*ótt}"}, // þykja
    {98, "0x{a>}/1p7/1q10/3a{aup>*eypt}/3p11/3q11/4a{aup>*eypt}"}, // kaupa
    {99, "0x{a>}/1d{ú>úrð}/1j{ú>úr}/1e{ú>*ý}/1p23/1q10/3d{ú>*jó}/3c{ú>*jugg}/3p17/3f{ú>*ygg}/3q20/4p{>ið}"}, // búa
    {100, "0x{a>}/1d{ú>úrð}/1j{ú>úr}/1e{ú>*ý}/1p23/1q10/3a{ú>*er}/3p11/3q11/4p{>ið}"}, // snúa
    {101, "0x{ja>}/1p5/1q12/3b{ey>*ó}/3f{ey>*æ}/3p17/3q20/4a{ey>*á}/4p{>ið}"}, // deyja
    {102, "0x{ja>}/1p5/1q12/3d{æ>*ó}/3c{æ>*óg}/3p17/3f{æ>*æg}/3q20/4a{æ>*eg}/4p{>ið}"}, // hlæja
    {103, "0x{a>}/1e{o>*e}/1p14/1q10/3d{o>*va}/3c{o>*vá}/3p17/3f{o>*væ}/3q11/4p{>ið}"}, // sofa
    {104, "0x{ja>}/1p4/1f{>j}/1q10/3b{e>*ó}/3f{e>*æ}/3p17/3q11/4a{e>*a}/4p{>ið}"}, // hefja
    {105, "0x{ja>}/1p6/1f{>j}/1q10/3b{ve>*ó}/3f{ve>*æ}/3p17/3q11/4a{e>*a}/4p{>ið}"}, // sverja
    {106, "0x{a>}/1e{au>*ey}/1p14/1q10/3d{au>*jó}/3c{au>*u}/3p17/3f{au>*y}/3q11/4p{>ið}"}, // hlaupa
    {107, "0x{a>}/1p7/1q10/3a{>ð}/3p11/3q11/4p{>að}"}, // lifa, duga, þora
    {108, "0x{a>}/1p7/1q10/3a{>d}/3p11/3q11/4p{>að}"}, // þola, una
    {109, "0x{a>}/1p7/1q10/3a{>t}/3p11/3q11/4p{>að}"}, // brosa
    {110, "0x{ja>}/1p4/1f{>j}/1q10/3a{>d}/3p11/3q11/4p{>t}"}, // selja
    {111, "0x{ja>}/1p4/1f{>j}/1q10/3a{>d}/3p11/3q11/4p{>ið}"}, // skilja
    {112, "0x{ja>}/1p4/1f{>j}/1q10/3a{t>tt}/3b{e>*a}/3c{a>+ö}/3p11/3q11/4a{e>*a}/4p{t>tt}"}, // hvetja
    {113, "1s{fl>*æ/*ærð/*ær/áum/áið/á/}/1q10/3d{á>*ó}/3c{á>*óg}/3p17/3f{á>*æg}/3q20/4a{á>*eg}/4p{>ið}/5a{>a}"}, // flá
    {115, "0x{ja>}/1p4/1f{>j}/1q10/3a{t>tt}/3b{y>*u}/3p11/3q11/4a{y>*u}/4p{t>tt}"}, // flytja
    {116, "0x{ja>}/1p21/1q12/3a{gg>gð}/3b{y>*u}/3p11/3q11/4a{ygg>*ug}/4p{>að}"}, // hyggja
    {117, "0x{ja>}/1p21/1q12/3b{igg>*áð}/3f{igg>*æg}/3p11/3q20/4a{igg>*eg}/4p{>ið}"}, // þiggja
    {118, "0x{ja>}/1p21/1q12/3d{y>*ö}/3c{y>*u}/3p17/3q20/4a{y>*u}/4p{>ið}"}, // syngja
    {119, "0x{a>}/1p14/1q10/3d{ing>*akk}/3c{i>*u}/3p17/3f{i>*y}/3q20/4a{i>*u}/4p{>ið}"}, // springa, stinga
    {120, "0x{a>}/1p14/1q10/3d{e>*a}/3c{e>*á}/3p17/3f{e>*æ}/3q11/4a{e>*u}/4p{>ið}"}, // nema
    {121, "0x{a>}/1p22/1q10/3d{e>*a}/3c{e>*á}/3p17/3f{e>*æ}/3q11/4a{e>*o}/4p{>ið}"}, // bera, skera
    {122, "0x{a>}/1p14/1q10/3d{e>*a}/3c{e>*á}/3p17/3f{e>*æ}/3q11/4a{e>*o}/4p{>ið}"}, // stela
    {123, "0x{a>}/1p23/1q10/3d{í>*ei}/3c{í>*i}/3p17/3f{í>+i}/3q11/4a{í>+i}/4p{>ið}"}, // skína
    {124, "0x{a>}/1e{au>*ey}/1p14/1q10/3d{au>*jó}/3c{au>*ju}/3p17/3f{au>*y}/3q20/4p{>ið}"}, // auka
    {125, "0x{a>}/1d{s>st}/1p23/1q10/3d{e>*a}/3c{e>*á}/3j{>/st/////}/3p17/3f{e>*æ}/3q11/4p{>ið}"}, // lesa
    {126, "0x{a>}/1p7/1q10/3a{d>t}/3p11/3q11/4a{d>t}"}, // henda, lenda
    {129, "0x{a>}/1p14/1q10/3b{é>*á}/3j{>/st/////}/3f{é>*æ}/3p17/3q11/4p{>ið}"}, // éta
    {130, "0x{a>}/1p14/1q10/3b{ei>*é}/3f{ei>*é}/3p17/3q20/4p{>ið}"}, // leika
    {132, "0x{a>}/1p14/1q10/3a{>d}/3b{e>*a}/3c{a>+ö}/3p11/3q11/4a{e>*a}/4p{>ið}"}, // fela
    {133, "0x{a>}/1p14/1q10/3d{e>*a}/3c{e>*á}/3p17/3f{e>*æ}/3q20/4p{>ið}"}, // reka: j after k before u (rækjum)
    {146, "0x{ja>}/1p5/1q12/3a{j>*}/3d{ý>*jó}/3c{ý>*úð}/3p17/3m{ý>*úði/*úðir/*úði/jó*um/jó*uð/jó*u/}/3f{>ð}/3q11/4a{ý>*ú}/4p{>ið}"}, // spýja: spjó or spúði
    {158, "0x{a>}/1s{er*>/t//um/uð/u/}/1t{sé*>/rt//um/uð/u/}/3d{e>*a}/3c{e>*o}/3p17/3f{e>*æ}/3q11/4p{>*ið}/6a{>///um/ið//}"}, // vera
    {159, "0x{a>}/1e{a>*e}/1b{a>+ö}/1p14/1q10/3a{>ð}/3f{a>*e}/3c{a>+ö}/3p11/3q11/3q11/4p{>t}"}, // hafa
};

constexpr auto kClassRules = WestNordic::ClassTable<C_ice::ClassCount + 1>(kRows);

} // namespace

namespace C_ice {

std::string_view RuleOfClass(int16_t verbClass) { return WestNordic::RuleIn(kClassRules, verbClass); }

} // namespace C_ice

namespace Suf {

// Blocks of six, one entry per person; block k is entries 6(k-1)+1 to 6k.
const std::array<std::string_view, 144> EndingsIce = {
    "", "", "", "", "", "", // 1
    "ég", "þú", "hann", "við", "þið", "þeir", // 2
    "ég", "þú", "hann", "við", "þið", "þeir", // 3
    "", "ur", "ur", "jum", "jið", "ja", // 4
    "", "rð", "r", "jum", "ið", "ja", // 5
    "", "ð", "", "jum", "jið", "ja", // 6
    "i", "ir", "ir", "um", "ið", "a", // 7
    "i", "ir", "ir", "jum", "ið", "ja", // 8
    "a", "ar", "ar", "um", "ið", "a", // 9
    "i", "ir", "i", "um", "ið", "i", // 10
    "i", "ir", "i", "um", "uð", "u", // 11
    "i", "ir", "i", "jum", "ið", "i", // 12
    "", "ur", "ur", "jum", "jið", "ja", // 13
    "", "ur", "ur", "um", "ið", "a", // 14
    "i", "ir", "ir", "um", "ið", "+", // 15
    "", "rð", "r", "um", "ið", "+", // 16
    "", "st", "", "um", "uð", "u", // 17
    "", "", "", "um", "uð", "u", // 18
    "", "", "", "um", "uð", "a", // 19
    "i", "ir", "i", "jum", "juð", "ju", // 20
    "", "ur", "ur", "jum", "ið", "ja", // 21
    "", "ð", "", "um", "ið", "a", // 22
    "", "", "", "um", "ið", "a", // 23
    "", "t", "", "um", "uð", "u", // 24
};

} // namespace Suf
