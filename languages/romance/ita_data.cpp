// Italian data: the class rule table and the ending list.
#include "languages/romance/ita.h"

namespace C_ita {

namespace {
// Rule string of every class 1..162; the empty ones conjugate by their ending type alone.
constexpr std::array<std::string_view, 163> kClassRules = {
    "", // 0
    "1s{ess>sono,sei,è,siamo,siete,sono,}/1t{ess>sia,sia,sia,siamo,siate,siano,}/2s{ess>fui,fosti,fu,fummo,foste,furono,}/3a/3b{ess>*sa}/7b/4a{ess>*stato}", // 1
    "1s{av>ho,hai,ha,abbiamo,avete,hanno,}/1t{av>abbia,abbia,abbia,abbiamo,abbiate,abbiano,}/2t{av>*ebbi,,*ebbe,,,*ebbero,}/3a/7a/7b", // 2
    "", // 3
    "2a", // 4
    "1d", // 5
    "1a{>*isc}/1d", // 6
    "1b{>*isc}/1d", // 7
    "", // 8
    "", // 9
    "", // 10
    "", // 11
    "3d/1n{i>+}", // 12
    "1d/1e{i>}/3d", // 13
    "", // 14
    "", // 15
    "", // 16
    "", // 17
    "", // 18
    "", // 19
    "1a{>*i}", // 20
    "1j{l>*gli}/1m{o>*uo}/1i{i>+}/2t{>*li,,*le,,,*lero,}/3a/3b{l>*r}/7a/7b", // 21
    "1j{>*acc}/2b{>*ac}/2t{*ac>*eci,,*ece,,,*ecero,}/3a/3b{>*a}/4a{>*atto}/7c{f>fa'*}", // 22
    "2t{l>*si,,*se,,,*sero,}/4a{l>*to}", // 23
    "", // 24
    "1a{>*isc}/1d", // 25
    "1a{>*isc}/1d", // 26
    "2a/4b{*uto>*to}", // 27
    "1a{>*isc}/1d/2t{>*ssi,,*sse,,,*ssero,}/2u", // 28
    "1a{>*isc}/1d", // 29
    "", // 30
    "", // 31
    "", // 32
    "", // 33
    "", // 34
    "", // 35
    "", // 36
    "", // 37
    "", // 38
    "", // 39
    "", // 40
    "", // 41
    "", // 42
    "", // 43
    "", // 44
    "", // 45
    "", // 46
    "", // 47
    "", // 48
    "", // 49
    "", // 50
    "", // 51
    "", // 52
    "", // 53
    "", // 54
    "", // 55
    "", // 56
    "", // 57
    "", // 58
    "", // 59
    "2t{gg>*ssi,,*sse,,,*ssero,}/4a{gg>*sso}", // 60
    "2t{gg>*ssi,,*sse,,,*ssero,}/4a{gg>*tto}", // 61
    "1a{and>*vad}/3a/7c{and>va'*}", // 62
    "2t{tt>*ssi,,*sse,,,*ssero,}/2u/4a{tt>*sso}", // 63
    "1b{>*isc}/1f{r>*i}/1g{r>*i}/1d/4b{ito>*so}", // 64
    "4a{r>*erto}", // 65
    "2t{d>*si,,*se,,,*sero,}/4a{d>*so}", // 66
    "2a/4a{>*ito}", // 67
    "2t{v>*si,,*se,,,*sero,}/4a{v>*to}", // 68
    "2t{m>*nsi,,*nse,,,*nsero,}/4a{m>*nto}", // 69
    "2t{g>*si,,*se,,,*sero,}/4a{g>*to}", // 70
    "1d/1h{>*ic}/4a{>*etto}", // 71
    "1h{>*ev}/2b{>*ev}/2t{v>*vvi,,*vve,,,*vvero,}/3a", // 72
    "2t{d>*ddi,,*dde,,,*ddero,}/3a", // 73
    "2a/4b{duto>*sso}", // 74
    "2t{d>*si,,*se,,,*sero,}/4a{d>*sto}", // 75
    "2t{d>*si,,*se,,,*sero,}/4a{d>*so}", // 76
    "4b{u>*}", // 77
    "2a/4b{duto>*sso}", // 78
    "1d/2t{sc>*bbi,,*bbe,,,*bbero,}", // 79
    "2t{r>*si,,*se,,,*sero,}/4a{r>*so}", // 80
    "1d/2t{sc>*bbi,,*bbe,,,*bbero,}", // 81
    "", // 82
    "2b{uo>*o}/2t{*oc>*ossi,,*osse,,,*ossero,}/3b{uo>*o}/4a{*oc>*otto}", // 83
    "2t{*d>*diedi,,*diede,,,*diedero,}/2a/2b{d>*d}/3a/3b{>*a}/7c{d>da'*}", // 84
    "1h{>*ic}/1d/2b{>*ic}/2t{*ic>*issi,,*isse,,,*issero,}/4a{>*etto}/7d{d>di'*}", // 85
    "1d/2t{ig>*essi,,*esse,,,*essero,}/4a{ig>*etto}", // 86
    "2t{t>*ssi,,*sse,,,*ssero,}/2u/4a{t>*sso}", // 87
    "2t{gu>*si,,*se,,,*sero,}/4a{gu>*to}", // 88
    "1k{>*g}/1d/1m{o>*uo}/2t{>*si,,*se,,,*sero,}/3a/3b{l>*r}", // 89
    "1k{ov>*ebb}/1e{ov>*obb}/1m{ov>*ev}/2a/3a", // 90
    "2t{l>*si,,*se,,,*sero,}/4a{l>*so}", // 91
    "1d/2t{g>*si,,*se,,,*sero,}/4a{g>*so}", // 92
    "1d/2t{g>*si,,*se,,,*sero,}/4a{g>*to}", // 93
    "1d/2a/4a{ig>*atto}", // 94
    "2t{ell>*ulsi,,*ulse,,,*ulsero,}/4a{ell>*ulso}", // 95
    "2t{d>*si,,*se,,,*sero,}/4a{d>*so}", // 96
    "2t{im>*essi,,*esse,,,*essero,}/4a{im>*esso}", // 97
    "2t{d>*si,,*se,,,*sero,}/4a{d>*so}", // 98
    "1j{>*acc}/2b{>*ac}/2t{*ac>*eci,,*ece,,,*ecero,}/3a/3b{>*a}/4a{>*atto}/7c{f>fa'*}", // 99
    "1d/2t{g>*si,,*se,,,*sero,}/4a{g>*to}", // 100
    "2t{ond>*usi,,*use,,,*usero,}/4a{ond>*uso}", // 101
    "1d/2t{g>*si,,*se,,,*sero,}/4a{g>*to}", // 102
    "2a/3a", // 103
    "1h{>*ic}/1d/2b{>*ic}/2t{c>*ssi,,*sse,,,*ssero,}/4a{>*etto}", // 104
    "1a{>*isc}/1d/2t{>*si,,*se,,,*sero,}/2u/4b{i>*}", // 105
    "", // 106
    "2t{d>*si,,*se,,,*sero,}/4a{d>*so}", // 107
    "1d/2t{gg>*ssi,,*sse,,,*ssero,}/4a{gg>*tto}", // 108
    "1d", // 109
    "2t{ett>*isi,,*ise,,,*isero,}/4a{tt>*sso}", // 110
    "2t{d>*si,,*se,,,*sero,}/4a{d>*so}", // 111
    "1m{o>*uo}/1k{or>*uoi}/4a{>*to}", // 112
    "1i{uo>*o}/2b{uo>*o}/2t{v>*ssi,,*sse,,,*ssero,}/3b{uo>*o}/4a{uov>*osso}", // 113
    "1d/2t{sc>*cqui,,*cque,,,*cquero,}/4a{sc>*to}", // 114
    "1k{uo>*oc}/2b{uo>*o}/2t{c>*cqui,,*cque,,,*cquero,}/3b{uo>*o}/4a{uoc>*ociuto}", // 115
    "1j{r>*i}/2t{>*vi,,*ve,,,*vero,}/3a/4a{>*so}", // 116
    "1i{uo>*o}/2b{uo>*o}/2t{t>*ssi,,*sse,,,*ssero,}/3b{uo>*o}/4a{uot>*osso}", // 117
    "2a/4b{duto>*so}", // 118
    "1j{c>*cc}/2t{c>*cqui,,*cque,,,*cquero,}", // 119
    "1d/2t{g>*si,,*se,,,*sero,}/4a{g>*to}", // 120
    "1d/2t{g>*si,,*se,,,*sero,}/4a{g>*to}", // 121
    "1k{>*ng}/1d/1i{>*n}/1m{>*n}/2b{>*n}/2t{*n>*si,,*se,,,*sero,}/3a/3b{>*r}/4a{>*sto}", // 122
    "1j{t>*ss}/1m{ot>*uo}/2a/3a", // 123
    "2t{nd>*si,,*se,,,*sero,}/4a{nd>*so}", // 124
    "1h{>*c}/1d/2b{>*c}/2t{*c>*ssi,,*sse,,,*ssero,}/3a/3b{>*r}/4a{u>*otto}", // 125
    "1d/2t{ig>*assi,,*asse,,,*assero,}/2u/4a{ig>*atto}", // 126
    "2t{im>*ensi,,*ense,,,*ensero,}/4a{im>*ento}", // 127
    "2t{d>*si,,*se,,,*sero,}/4a{d>*so}", // 128
    "1d/2t{g>*si,,*se,,,*sero,}/4a{g>*so}", // 129
    "1d/1k{>*g}/2t{n>*si,,*se,,,*sero,}/3a/3b{n>*r}/4a{n>*sto}", // 130
    "2t{nd>*si,,*se,,,*sero,}/4a{nd>*sto}", // 131
    "2t{omp>*uppi,,*uppe,,,*uppero,}/4a{mp>*tto}", // 132
    "1d/1k{>*g}", // 133
    "1j{p>*ppi}/2t{ap>*eppi,,*eppe,,,*eppero,}/3a/7a/7b", // 134
    "1d/1k{gli>*lg}/1e{i>+}/2t{gli>*lsi,,*lse,,,*lsero,}/4a{gli>*lto}", // 135
    "2t{nd>*ssi,,*sse,,,*ssero,}/4a{nd>*sso}", // 136
    "2t{v>*ssi,,*sse,,,*ssero,}/4a{v>*tto}", // 137
    "1a{e>*ie}/2a", // 138
    "1j{>*acc}/2b{>*ac}/2t{*ac>*eci,,*ece,,,*ecero,}/4a{>atto}", // 139
    "1d/2t{g>*si,,*se,,,*sero,}/4a{g>*so}", // 140
    "1d/1k{gn>*ng}/2t{gn>*nsi,,*nse,,,*nsero,}/4a{gn>*nto}", // 141
    "2t{>etti,,ette,,,ettero,}/3a/3b{>*a}/7c{t>ta'*}", // 142
    "1d/2t{g>*si,,*se,,,*sero,}/4a{ing>*etto}", // 143
    "1d/2t{gg>*ssi,,*sse,,,*ssero,}/4a{gg>*tto}", // 144
    "1d/1k{n>*ng}/1m{e>*ie}/2t{>*ni,,*ne,,,*nero,}/3a/3b{n>*r}", // 145
    "1d/1k{gli>*lg}/1e{i>+}/2t{gli>*lsi,,*lse,,,*lsero,}/4a{gli>*lto}", // 146
    "1d/2t{c>*si,,*se,,,*sero,}/4a{c>*to}", // 147
    "1d/1k{>*gg}/2t{>*ssi,,*sse,,,*ssero,}/3a/3b{>*r}/4a{>*tto}", // 148
    "1a{u>*o}", // 149
    "1d/1a{u>*e}", // 150
    "1d/1k{l>*lg}/2t{>*si,,*se,,,*sero,}/3a/3b{l>*r}/4a{>*so}", // 151
    "2t{ed>*idi,,*ide,,,*idero,}/3a/4b{eduto>*isto}", // 152
    "1d/1k{n>*ng}/1m{e>*ie}/2t{>*ni,,*ne,,,*nero,}/3a/3b{n>*r}/4a{>*uto}", // 153
    "1d/2t{c>*si,,*se,,,*sero,}/4a{c>*to}", // 154
    "2t{v>*ssi,,*sse,,,*ssero,}/3a/4a{v>*ssuto}", // 155
    "1j{l>*gli}/1m{ol>*uo}/1i{i>+}/2t{>*li,,*le,,,*lero,}/3a/3b{l>*r}/7a/7b", // 156
    "2a/4a{ig>*etto}", // 157
    "2a/4a{g>*to}", // 158
    "1d/1k{gli>*lg}/1e{i>+}/2t{gli>*lsi,,*lse,,,*lsero,}/4a{gli>*lto}", // 159
    "2t{ett>*isi,,*ise,,,*isero,}/4a{tt>*sso}", // 160
    "2a/4a{d>*to}", // 161
    "1j{c>*cc}/2t{c>*cqui,,*cque,,,*cquero,}", // 162
};
} // namespace

std::string_view RuleOfClass(int16_t verbClass) {
    if (verbClass < 0 || static_cast<std::size_t>(verbClass) >= kClassRules.size()) return {};
    return kClassRules[static_cast<std::size_t>(verbClass)];
}

} // namespace C_ita

namespace Suf {

const std::array<std::string_view, 138> EndingsIta = {
    "o", "i", "a", "iamo", "ate", "ano", // 1: present indicative, type 1
    "o", "i", "e", "iamo", "ete", "ono", // 7: type 2
    "o", "i", "e", "iamo", "ite", "ono", // 13: type 3
    "i", "i", "i", "iamo", "iate", "ino", // 19: present subjunctive, type 1
    "a", "a", "a", "iamo", "iate", "ano", // 25: types 2 and 3
    "avo", "avi", "ava", "avamo", "avate", "avano", // 31: imperfect, type 1
    "evo", "evi", "eva", "evamo", "evate", "evano", // 37: type 2
    "ivo", "ivi", "iva", "ivamo", "ivate", "ivano", // 43: type 3
    "ai", "asti", "ò", "ammo", "aste", "arono", // 49: passato remoto, type 1
    "ei", "esti", "é", "emmo", "este", "erono", // 55: type 2
    "ii", "isti", "ì", "immo", "iste", "irono", // 61: type 3
    "assi", "assi", "asse", "assimo", "aste", "assero", // 67: imperfect subjunctive, type 1
    "essi", "essi", "esse", "essimo", "este", "essero", // 73: type 2
    "issi", "issi", "isse", "issimo", "iste", "issero", // 79: type 3
    "erò", "erai", "erà", "eremo", "erete", "eranno", // 85: future, types 1 and 2
    "irò", "irai", "irà", "iremo", "irete", "iranno", // 91: type 3
    "erei", "eresti", "erebbe", "eremmo", "ereste", "erebbero", // 97: conditional, types 1 and 2
    "irei", "iresti", "irebbe", "iremmo", "ireste", "irebbero", // 103: type 3
    "vi", "", "ve", "", "", "vero", // 109: passato remoto in -v- (persons 1, 3, 6)
    "si", "", "se", "", "", "sero", // 115: in -s-
    "etti", "", "ette", "", "", "ettero", // 121: in -etti
    "io", "tu", "lui", "noi", "voi", "loro", // 127: subject pronouns
    "mi", "ti", "si", "ci", "vi", "si", // 133: reflexive pronouns
};


} // namespace Suf

namespace Taiv_Ita {
const std::array<std::string_view, 4> ItaInfinitiveEndings = {"are", "ere", "ire", "rre"};
}
