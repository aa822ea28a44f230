// Romanian data: the class rule table and the ending list, in the engine's spelling ("å" for
// ă, capital "S" and "T" for ș and ț).
#include "languages/romance/rom.h"

namespace C_rom {

namespace {
// Rule string of every class 1..151; the empty ones conjugate by their ending type alone.
constexpr std::array<std::string_view, 152> kClassRules = {
    "", // 0
    "", // 1
    "1a{o>*oa}/1b{å>+a}/1c{i>*}/1q{å>*e}/5a{i>*}", // 2
    "1f{>*i}/1q{å>*e}", // 3
    "1b{å>+a}/1c{i>*}/1q{å>*e}/5a{i>*}", // 4
    "1f{>*u}", // 5
    "1z", // 6
    "1z", // 7
    "1z/1q{eazå>+azå}/1v{å>*e}", // 8
    "1z", // 9
    "1z/1j{e>+}/5b{eâ>+i}", // 10
    "1z/1q{eazå>+azå}/1v{å>*e}", // 11
    "1b{å>+a}/1c{d>*z}/4a{d>*zut}/5a{d>*z}", // 12
    "1b{å>+a}", // 13
    "4a{at>+åtut}/5a{at>+åt}/3d{at>+åt}", // 14
    "4c{>is}/1e{>*u}/1h{>*e}/3d{e>*}", // 15
    "", // 16
    "1f{e>*å}/1h{>*e}", // 17
    "1h{>*e}", // 18
    "1z/1x", // 19
    "1z/1r{>+iesc,+ieSti,+ieSte,,,+iesc,}/1h{>+iascå}/3d{e>+i}", // 20
    "1a{o>*oa}", // 21
    "", // 22
    "1e{ed>*åd}/1c{d>*z}/4a{ed>*åzut}/5a{ed>*åz}/1h{ed>*adå}", // 23
    "", // 24
    "1s{f>sunt,eSti,este;*e,suntem,sunteTi,sunt,}/1t{f>fiu,fii,fie,fim,fiTi,fie,}/3d{fe>*er}/4a{>*ost}/2c{ost>*us}/2h{se>*}/5a{>*i}", // 25
    "1r{v>*m,*i,*re,,,*u,}/1h{v>*ibå}/7a{v>*i}", // 26
    "1r{r>*reau,*rei,*rea,,,*or,}/1h{>*ea}/7a{>_*ei}/2c{u>*use}", // 27
    "1r{b>*beau,*bei,*bea,,,*beau,}/1h{>*ea}/4a{>*åut}/1k{>*eie}", // 28
    "1r{d>*dau,*dai,*då,,,*dau,}/1h{>*ea}/2c{at>*ådut}/2h{u>*e}/3c{>*åde}/1k{>*eie}", // 29
    "1r{lu>*iau,*iei,*ia,,,*iau,}/1h{lu>*ia}/1k{lu>*ieie}", // 30
    "1b{â>*ånâ}/1x", // 31
    "1r{t>*tau,*tai,*tå,,,*tau,}/1h{>*ea}/2c{at>*åtut}/3c{>*åte}/7a{>*ai}/1k{>*eie}", // 32
    "1x/1r{c>*uc,*uci,*ucå,,,*ucå,}/1h{c>*uce}", // 33
    "4c{>s}/5a{t>+T}", // 34
    "1e{oa>*o}/1c{oa>o*}/3d{oa>*o}/4c{>s}/4a{oa>*o}/5a{oa>*o}/5b{ot>o+T}", // 35
    "2c{t>s}/2h{p>*pse}/4a{>*t}", // 36
    "2c{t>s}/4c{>t}/3d{ar>+år}/5a{ar>+år}/2d{a>å}", // 37
    "2c{t>s}/1e{oa>*o}/1c{oa>o*}/3d{oa>*o}/4c{>pt}/4a{oa>*o}/5a{oa>*o}", // 38
    "2c{t>s}/4c{>pt}", // 39
    "4a{ac>+åcut}/3d{fa>+få}/5a{ac>+åc}", // 40
    "1d{ed>*ad}/1c{d>*z}/4a{d>*zut}/5a{d>*z}", // 41
    "1b{u>*o}/1d{o>oa}", // 42
    "1a{å>+a}", // 43
    "1b{å>+a}/1x", // 44
    "1c{å>*e}/1h{år>*ere}", // 45
    "1c{ås>*eS}/1a{å>+a}", // 46
    "1b{åp>+ap}/1c{å>*e}", // 47
    "1a{e>*ea}/1x", // 48
    "1b{e>*i}", // 49
    "1a{e>*ea}/1c{å>*e}/1h{ån>*ene}/1x", // 50
    "1a{e>*a}/1h{>e}", // 51
    "1a{ie>*ia}/1c{å>*e}/1h{ån>*ene}", // 52
    "", // 53
    "1a{u>*oa}/1f{u>*o}/1c{u>*o}/1x", // 54
    "1f{>*i}/1q{å>*e}/1g{p>*}", // 55
    "1e{aSt>*sc}/1c{a>*}/1h{St>*scå}/1x/5a{aSt>*sc}/4a{aSt>*scut}/3d{oa>*o}", // 56
    "1e{i>+â}/1c{d>*z}/1h{ind>+ândå}/4a{ind>+ândut}/5a{ind>*ânz}", // 57
    "4c{>s}/1c{n>*}", // 58
    "1b{årT>+art}", // 59
    "1d{o>*oa}", // 60
    "1b{u>*o}/1d{o>*oa}", // 61
    "1b{e>*i}/1c{n>*}/7a{en>*ino}", // 62
    "1r{t>*tiu,*tii,*tie,,,*tiu,}/1h{>*ie}/3d{e>+i}/4a{>*iut}/5a{>*i}/1x", // 63
    "1h{>*e}", // 64
    "1c{n>+}", // 65
    "1x", // 66
    "1e{oa>*o}/1c{oas>oS*}/3d{oa>*o}/4a{oas>*usut}/5a{oa>*o}", // 67
    "1c{s>+S}/1x", // 68
    "4c{>s}/7a{c>*}", // 69
    "1e{>*ie}/1d{>*i}/1f{e>}/3d{e>+i}/1h{>*ie}", // 70
    "1c{d>*z}/4c{>s}/5a{d>*z}", // 71
    "1e{St>*sc}/1h{St>*ascå}/1x/5a{St>*sc}/4a{St>*scut}", // 72
    "1e{St>*sc}/1h{St>*scå}/1x/5a{aSt>*åsc}/4a{aSt>*åscut}/3d{aS>*åS}", // 73
    "4c{>s}/1h{rg>*argå}", // 74
    "1a{e>*ea}/1h{>e}", // 75
    "1a{o>*oa}/1c{d>*z}", // 76
    "1c{å>*e}/1a{å>+a}/1i{a>*e}", // 77
    "4c{>*s}/1h{g>*agå}", // 78
    "4c{>*s}/3d{ra>+rå}/5a{a>+å}/2d{a>å}", // 79
    "4c{>s}/7a{c>*}", // 80
    "1e{oa>*o}/1c{oad>oz*}/3d{oa>*o}/4c{>s}/4a{oa>*o}/5a{oad>*oz}", // 81
    "1c{d>*z}/3d{ad>+åd}/4c{>*s}/5a{ad>*åz}/2d{a>å}", // 82
    "1c{d>*z}/4a{d>*zut}/5a{d>*z}/1h{d>*adå}", // 83
    "1c{d>*z}/4c{>*s}/5a{d>*g}", // 84
    "1c{d>*z}/4c{>s}/5a{d>*z}/7b{d>*zi}", // 85
    "1c{d>*z}/5a{d>*z}/1h{erd>*ardå}", // 86
    "1r{d>*dau,*dai,*då,,,*dau,}/1h{>*ea}", // 87
    "1a{o>*oa}/1x", // 88
    "2c{t>s}/1i{e>*a}/4c{>*t}", // 89
    "1i{e>*ea}", // 90
    "1z/1a{>+h}/1f{>+h}/1c{>+h}", // 91
    "1z/1q{eazå>+azå}/1v{å>*e}/5a{i>+}", // 92
    "1c{i>+}/1q{å>*e}/5a{i>+}", // 93
    "1b{å>+a}/1c{d>*z}", // 94
    "1b{T>+t}", // 95
    "1b{å>+a}", // 96
    "1a{å>+a}/1c{års>*erS}/1h{års>*erse}", // 97
    "1b{å>+a}/1w2", // 98
    "1b{å>+a}", // 99
    "1a{e>*ea}/1h{>e}", // 100
    "1a{u>*oa}/1f{u>*o}/1c{u>*o}", // 101
    "1e{>*u}/1h{>*e}", // 102
    "1z/1h{>+ascå}/3d{e>}", // 103
    "1h{er>*arå}/7a{r>*i}", // 104
    "1h{>*e}", // 105
    "1b{S>+s}/1c{+s>S}/1h{eS>*aså}/7a{>*i}", // 106
    "1b{u>*o}/1d{o>*oa}/1c{s>+S}", // 107
    "1e{z>*d}/1d{z>*d}/1h{z>*då}", // 108
    "1e{z>*d}/1d{z>*ad}/1h{z>*adå}", // 109
    "1z/1j{e>+}/5b{e>+}/4a{e>+at}", // 110
    "1b{e>*ea}/1c{apåd>*pez}/1f{*ea>e}/1h{åd>*ede}", // 111
    "1m1", // 112
    "1m1/1c{s>+S}/1x", // 113
    "1r{>*i,i,*aie,,,*aie,}/1h{>*aie}/1m2/3d{e>+i}", // 114
    "1x/1m3", // 115
    "1r{>*i,i,*ie,,,*ie,}/1h{>*ie}/1m2/3d{e>+i}", // 116
    "1m1/1c{d>*z}/1x", // 117
    "1c{d>*z}", // 118
    "1a{le>*lea}/1c{å>*e}/1h{ån>*ene}/1m4", // 119
    "1h{t>*atå}/4c{>s}/5a{t>+T}", // 120
    "1r{l>*lau,*lai,*lå,,,*lau,}/1h{>*ea}/2c{at>*åut}/1k{>*eie;*laie}", // 121
    "1m1/1c{t>+T}/1x", // 122
    "1x/1c{sc>*St}/1h{sc>*Ste}", // 123
    "1x/1c{c>*t}/1h{c>*te}", // 124
    "1b{e>*a}/1x", // 125
    "1b{e>*ea}/1x", // 126
    "1b{å>+a}/1c{å>*e}/1i{å>*e}/1x/1w2", // 127
    "1a{e>*ea}/1f{e>*ea}/1c{å>*e}/1h{ån>*ene}/1x", // 128
    "1c{d>*z}/1a{e>*a}/1h{>e}", // 129
    "1c{å>*e}/1a{å>*e}/1h{åt>ete}", // 130
    "1b{å>+a}/1c{åd>*ez}/1i{å>*e}/1x/1w2", // 131
    "1a{e>*ea}/1c{å>*e}/1h{åt>ete}/1f{e>*ea}", // 132
    "1a{e>*ea}/1c{s>+S}", // 133
    "1a{å>*a}/1c{s>+S}/1h{>e}", // 134
    "1a{å>+a}/1h{>e}", // 135
    "1b{o>*oa}/1x", // 136
    "1a{o>oa}/1x/1c{c>*t}/1h{oSc>*oaSte}", // 137
    "1a{u>*oa}/1b{å>+a}/1f{u>*o}/1c{ui>o*}/1q{å>*e}/5a{i>*}", // 138
    "1z/1b{å>*e}", // 139
    "1z/1q{eazå>+azå}", // 140
    "1a{åS>*ese}/1f{S>+s}/1c{å>*e}/1h{åS>*ese}/7a{åS>*ese}", // 141
    "1c{å>*e}/1h{åT>*eTe}", // 142
    "1a{o>*oa}/1h{ol>*oale}", // 143
    "1b{å>+a}/1w2", // 144
    "1e{>*e}/1f{e>i}/3d{e>+i}/1h{>*e}", // 145
    "1c{s>+S}/1i{e>*ea}", // 146
    "1c{d>*z}/1h{d>*adå}/4c{>*s}/5a{d>*g}", // 147
    "1b{å>+a}/1c{s>+S}", // 148 lăsa
    "1h{>*å}", // 149 ploua
    "1r{>*i,i,*ie,,,*ie,}/1h{>*ie}/3d{e>+i}", // 150 sui
    "1r{>+iesc,+ieSti,*ie,,,*ie,}/1h{>+iascå}/3d{e>+i}", // 151 trebui
};
} // namespace

std::string_view RuleOfClass(int16_t verbClass) {
    if (verbClass < 1 || verbClass >= static_cast<int16_t>(kClassRules.size())) return {};
    return kClassRules[static_cast<std::size_t>(verbClass)];
}

} // namespace C_rom

namespace Suf {

const std::array<std::string_view, 102> EndingsRom = {
    "", "i", "å", "åm", "aTi", "å", // 1: present, type 1
    "ez", "ezi", "eazå", "åm", "aTi", "eazå", // 7: present, type 1 with 1z
    "", "i", "e", "em", "eTi", "", // 13: present, types 2 and 3
    "", "i", "e", "im", "iTi", "", // 19: present, type 4
    "esc", "eSti", "eSte", "im", "iTi", "esc", // 25: present, type 4 with 1z
    "", "i", "å", "âm", "âTi", "å", // 31: present, type 5
    "åsc", "åSti", "åSte", "âm", "âTi", "åsc", // 37: present, type 5, class 22
    "am", "ai", "a", "am", "aTi", "au", // 43: imperfect, types 1 and 5
    "eam", "eai", "ea", "eam", "eaTi", "eau", // 49: imperfect, types 2 to 4
    "i", "Si", "å", "råm", "råTi", "rå", // 55: simple perfect
    "sem", "seSi", "se", "seråm", "seråTi", "serå", // 61: pluperfect
    "re", "ri", "re", "rem", "ret", "re", // 67: archaic past subjunctive
    "am", "ai", "a", "am", "aTi", "au", // 73: auxiliary of the perfect
    "voi", "vei", "va", "vom", "veTi", "vor", // 79: auxiliary of the future
    "aS", "ai", "ar", "am", "aTi", "ar", // 85: auxiliary of the conditional
    "eu", "tu", "el", "noi", "voi", "ei", // 91: subject pronouns
    "må", "te", "se", "ne", "vå", "se", // 97: reflexive pronouns
};

} // namespace Suf
