// English data: the class rule table and the ending list.
#include "languages/germanic/eng.h"

#include <array>

namespace C_eng {

namespace {
// Rows 1 to 102 are rule strings, each named by a verb it serves; 103, 107, 113 and 119 are
// empty; 104 to 122 are notes on the codes, never given to a listed verb.
constexpr std::array<std::string_view, ClassCount + 1> kClassRules = {
    "", // 0: unknown verb
    "2e{>d}/3v{>d}", // 1 make (regular in -e)
    "2e{>ed}/3v{>ed}", // 2 walk (regular)
    "1a{y>+ie}/2e{y>+ied}/3v{y>+ied}", // 3 cry
    "2v{d>*t}/3v{d>*t}", // 4 bend, build, send
    "2v{i>*o}/3e{>*n}", // 5 drive, ride, rise
    "2g{ake>aked/*oke/}/3g{ake>aked/*oken/*oke/}", // 6 wake
    "1k{be>*am/*are/*i/*are/*are/*are/}/2k{be>*was/*were/*was/*were/*were/*were/}/3e{>*en}", // 7 be
    "1a{ve>*}/2v{ve>*d}/3v{ve>*d}", // 8 have
    "4v{ie>+y}/2e{>d}/3v{>d}", // 9 die, tie
    "2f/3f/4f/2e{>ed}/3v{>ed}", // 10 stop
    "2v{>*}/3e{>*en}", // 11 beat
    "2v{ing>*ought}/3v{ing>*ought}", // 12 bring
    "2v{uy>*ought}/3v{uy>*ought}", // 13 buy
    "1a{>+e}/2v{atch>*aught}/3v{atch>*aught}", // 14 catch
    "2v{i>*a}/3v{i>*u}", // 15 begin, sing, swim
    "2v{oose>*ose}/3v{oose>*osen}", // 16 choose
    "2v{o>*a}/3v{>*}", // 17 come
    "2v{>*t}/3v{>*t}", // 18 deal, mean
    "1a{>+e}/2v{o>*id}/3e{>*ne}", // 19 do
    "2v{aw>*ew}/3e{>*n}", // 20 draw
    "2v{eat>*ate}/3e{>*en}", // 21 eat
    "2v{a>*e}/3e{>*en}", // 22 fall
    "2v{e>*}/3v{e>*}", // 23 feed, meet
    "2v{eel>*elt}/3v{eel>*elt}", // 24 feel
    "2v{i>*u}/3v{i>*u}", // 25 cling, dig, spin
    "2v{ight>*ought}/3v{ight>*ought}", // 26 fight
    "2v{>*}/3v{>*}", // 27 cut, put, set
    "2v{ind>*ound}/3v{ind>*ound}", // 28 find
    "2v{ee>*ed}/3v{ee>*ed}", // 29 flee
    "1a{y>+ie}/2v{y>*ew}/3v{y>*own}", // 30 fly
    "2v{e>*o}/3v{et>*otten}/4f", // 31 forget
    "2g{id>*ade/*ad/}/3e{>*den}/4f", // 32 forbid
    "2g{id>id*/*ade/}/3g{id>id*/id*den/}/4f", // 33 bid
    "2v{eeze>*oze}/3v{eeze>*ozen}", // 34 freeze
    "2v{i>*a}/3e{>*n}", // 35 give
    "1a{>+e}/2v{go>*went}/3e{>*ne}", // 36 go
    "2v{ow>*ew}/3e{>*n}", // 37 know, grow
    "2g{ang>*ung/anged/}/3g{ang>*ung/anged/}", // 38 hang
    "2v{>*d}/3v{>*d}", // 39 hear
    "2v{de>*d}/3v{de>*dden}", // 40 hide
    "2v{de>*d}/3v{de>*d}", // 41 slide
    "2v{old>*eld}/3v{old>*eld}", // 42 hold
    "2v{eep>*ept}/3v{eep>*ept}", // 43 keep
    "2g{eel>*elt/eeled(U)/}/3g{eel>*elt/eeled(U)/}", // 44 kneel
    "2v{y>*id}/3v{y>*id}", // 45 lay, pay, say
    "2v{e>*o}/3g{et>*ot/*otten(U)/}/4f", // 46 get
    "2v{ead>*ed}/3v{ead>*ed}", // 47 lead
    "2v{eave>*eft}/3v{eave>*eft}", // 48 leave
    "2g{ie>*ay/ied/}/3g{ie>*ain/ied/}/4v{ie>+y}", // 49 lie
    "2g{ight>*it/ighted/}/3g{ight>*it/ighted/}", // 50 light
    "2v{se>*st}/3v{se>*st}", // 51 lose
    "2v{ke>*de}/3v{ke>*de}", // 52 make
    "2g{>ed/*t(E)/}/3g{>ed/*t(E)/}", // 53 burn, dream, learn
    "2g{l>led/*t(E)/}/3g{l>led/*t(E)/}", // 54 spell, smell
    "2v{u>*a}/3v{>*}/4f", // 55 run
    "2v{ee>*aw}/3e{>*n}", // 56 see
    "2v{eek>*ought}/3v{eek>*ought}", // 57 seek
    "2e{>ed}/3g{>ed(U)/*n(E)/}", // 58 mow, sew
    "2v{ell>*old}/3v{ell>*old}", // 59 sell, tell
    "2v{ake>*ook}/3e{>*n}", // 60 take, shake
    "2g{ine>*one/ined/}/3g{ine>*one/ined/}", // 61 shine
    "2v{oot>*ot}/3v{oot>*ot}", // 62 shoot
    "2e{>ed}/3v{>*n}", // 63 show
    "2g{ink>*ank/*unk(U)/}/3v{i>*u}", // 64 shrink, sink, stink
    "2v{i>*a}/3v{i>*a}/4f", // 65 sit
    "2v{ea>*o}/2e{>e}/3v{ea>*o}/3e{>en}", // 66 speak, break, steal
    "2g{it>*at/it*(U)/}/3g{it>*at/it*(U)/}/4f", // 67 spit
    "2v{and>*ood}/3v{and>*ood}", // 68 stand
    "2v{ike>*uck}/3g{ike>*uck/*icken/}", // 69 strike
    "1b{>*}/2v{an>*ould}/3v{an>*ould}/4f", // 70 can
    "2v{ear>*ore}/3v{ear>*orn}", // 71 swear, tear, wear
    "2v{ear>*ore}/3g{ear>*orne/*orn/}", // 72 bear
    "1a{>+e}/2v{each>*aught}/3v{each>*aught}", // 73 teach
    "2v{ink>*ought}/3v{ink>*ought}", // 74 think
    "2g{ive>ived(U)/*ove(E)/}/3g{ive>ived(U)/*iven(E)/}", // 75 strive
    "2v{ea>*o}/3g{ead>*odden/*od/}", // 76 tread
    "2g{eave>*ove/eaved/}/3g{eave>*oven/eaved/}", // 77 weave
    "2v{i>*o}/3v{i>*o}/4f", // 78 win
    "2v{i>*o}/3v{te>*tten}", // 79 write
    "2v{te>*t}/3v{te>*tten}", // 80 bite
    "2v{i>*o}/3v{de>*dden}", // 81 stride
    "2g{ay>*ew/ayed/}/3g{ay>*ain/ayed/}", // 82 slay
    "2g{eed>*ed/eeded/}/3g{eed>*ed/eeded/}", // 83 speed
    "2g{ive>ived/*ove(U)/}/3v{>d}", // 84 dive
    "2g{eak>eaked/*uck(U)/}/3g{eak>eaked/*uck(U)/}", // 85 sneak
    "2g{ead>eaded/*ed(U)/}/3g{ead>eaded/*ed(U)/}", // 86 plead
    "2e{>d}/3g{>d/*n/}", // 87 prove, shave
    "2e{>ed}/3g{ell>*ollen/elled/}", // 88 swell
    "2g{eave>eaved/*ove/*eft/}/3g{eave>eaved/*oven/*eft/}", // 89 cleave
    "2g{>*/+ted/}/3g{>*/+ted/}/4f", // 90 fit, knit, quit, wet
    "2g{>ed/*/}/3g{>ed/*/}", // 91 bust, sweat
    "2g{>+ded/*/}/3g{>+ded/*/}/4f", // 92 wed
    "2g{d>ded/*t/}/3g{d>ded/*t/}", // 93 gild, gird
    "1b{>*}/2v{ill>*ould}/3v{ill>*ould}", // 94 will
    "1b{>*}/2v{all>*ould}/3v{all>*ould}", // 95 shall
    "1b{>*}/2v{ay>*ight}/3v{ay>*ight}", // 96 may
    "1b{>*}/2v{>*}/3v{>*}", // 97 must
    "1a{>+e}/2e{>ed}/3v{>ed}", // 98 fix, wash
    "2h/3h/4h/F20005", // 99 travel
    "2g{oe>*od/oed/}/3g{oe>*od/oed/}", // 100 shoe
    "1a{>+e}/1f/2f/3f/4f/2e{>ed}/3v{>ed}", // 101 quiz
    "2e{>+ked}/3v{>+ked}/4v{>+k}", // 102 panic
    "", // 103
    "1v vartalon muutos kaikissa persoonissa", // 104
    "1f kahdenna loppukonsonantti yksikön 3. persoonassa", // 105
    "1a yksikön 3. persoonan muutos", // 106
    "", // 107
    "1b yksikön 3. persoona ilman s-päätettä", // 108
    "1k koko muoto", // 109
    "2v imperfektin vartalo", // 110
    "2f kahdenna loppukonsonantti", // 111
    "2k imperfekti persoonittain", // 112
    "", // 113
    "2e imperfektin pääte", // 114
    "2g kaksi imperfektin muotoa", // 115
    "2h ed-pääte ja kahdennettu muoto", // 116
    "3v partisiipin vartalo", // 117
    "3e partisiipin pääte", // 118
    "", // 119
    "3g partisiipin muodot", // 120
    "4f gerundi kahdennettu", // 121
    "4v gerundi vartalo", // 122
};
} // namespace

std::string_view RuleOfClass(int16_t verbClass) {
    if (verbClass < 1 || verbClass > ClassCount) return {};
    return kClassRules[static_cast<std::size_t>(verbClass)];
}

} // namespace C_eng

namespace Suf {

const std::array<std::string_view, 18> EndingsEng = {
    "", "", "s", "", "", "",
    "I", "you", "he", "we", "you", "they",
    "myself", "yourself", "himself", "ourselves", "yourselves", "themselves",
};


} // namespace Suf
