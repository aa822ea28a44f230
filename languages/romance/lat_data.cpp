// Latin: the class rule table and the ending list.
#include "languages/romance/lat.h"

namespace {

// Index: class number; [0] is class 0 (no verb). Classes 1, 2, 4, 9, 10, 27, 29, 31 and 50 are
// the regular patterns and have no codes.
constexpr std::array<std::string_view, 85> kClassRules = {
    "",
    "", // 1
    "", // 2
    "4a{tt>*ss}/3a{itt>*ïs}", // 3
    "", // 4
    "4a{tit>*ss}", // 5
    "4a{itit>*ess}", // 6
    "4a{audit>*ävïs}", // 7
    "4a{dit>*s}", // 8
    "", // 9
    "", // 10
    "4a{dit>*s}", // 11
    "4a{rtit>*rs}", // 12
    "4a{\"ï>*}/3a{ac>*ëc}", // 13
    "0x{e>}/1q{iö/i//i/it/iu/>*eö/+ï//+ï/+ït/*eu/}/1b{i>*e}/2a{ë>*ï}/2b{er>*ïr}/3a{>*i}/3q{/i\"i//ii/i\"i//>/ï//\"ii/ï//}/5a{ë>*ï}/5b{i\"i/ii/>ï/ï/}", // 14
    "0x{sum>es}/1q{esö/is/i/\"esi/it/e/>*sum/*/*/*su/*t/*/}/1t{es>*sim/*sïs/*sit/*sïmus/*sïtis/*sint/}/2c{s\"ëb/sëb/>*r}/2b{er>*s}/3a{es>*fu}/5a{s\"ëb>*r}", // 15
    "1s{ier>*ïö/*ïs/*it/*ïmus/*ïtis/*ïunt/}/1t{ier>*ïam/*ïäs/*ïat/*ï\"ämus/*ï\"ätis/*ïant/}/4a{ier>*act}/2b{ier>*i}/2a{ier>*ï}/3a{ier>*i}/5a{ier>*ï}", // 16
    "4a{d>*dit}/3a{d>*did}", // 17
    "4a{el\"ï>*ul}", // 18
    "4a{r\"ï>*r}", // 19
    "4a{r\"ï>*r}", // 20
    "4a{l\"ï>*l}", // 21
    "4a{\"ï>*}", // 22
    "4a{\"ï>*}", // 23
    "3a{>*}", // 24
    "3a{iu>+iü}/4a{iu>+iü}", // 25
    "3z{äv>ë*v}/4a{i>*e}", // 26
    "", // 27
    "4a{dit>*s}", // 28
    "", // 29
    "F9009", // 30
    "", // 31
    "4a{v>*üt}", // 32
    "4a{uu>*ütu}", // 33
    "4a{end>*ëns}", // 34
    "3a{qu>*x}/4a{qu>*ct}", // 35
    "3a{c>*x}/4a{c>*ct}", // 36
    "3a{g>*x}/4a{g>*ct}", // 37
    "3a{gu>*x}/4a{gu>*ct}", // 38
    "3a{u>*üx}/4a{u>*ctu}", // 39
    "3a{h>*x}/4a{h>*ct}", // 40
    "3a{ïv>*ïx}/4a{ïv>*ïct}", // 41: vīvō, vīxī, vīctum
    "3a{p>*ps}/4a{p>*pt}", // 42
    "3a{b>*ps}/4a{b>*pt}", // 43
    "3a{r>*ss}/4a{r>*st}", // 44
    "3a{n>*ps}/4a{n>*pt}", // 45
    "3a{m>*mps}/4a{m>*mpt}", // 46
    "3a{ëd>*ess}/4a{ëd>*ess}/0x{ce>cë}", // 47
    "3a{d>*s}/4a{d>*s}", // 48
    "3a{m>*ss}/4a{m>*ss}", // 49
    "", // 50
    "4a{u>*tu}", // 51
    "3a{ön>*os}/4a{önu>*ositu}/0x{po>pö}", // 52
    "3a{ern>*rëv}/4a{ern>*rët}", // 53
    "3a{ern>*räv}/4a{ern>*rät}", // 54
    "3a{in>*ïv}/4a{n>*t}", // 55
    "3a{er>*rïv}/4a{er>*rït}", // 56
    "3a{s>*sïv}/4a{ss>*ssït}", // 57
    "3a{sc>*v}/4a{sc>*t}", // 58
    "3a{t>*tïv}/4a{t>*tït}", // 59
    "3a{t>*tit}", // 60
    "3a{fer>*tul}/4a{fer>*lät}", // 61
    "4a{>_}", // 62
    "4a{or\"ï>\"or}", // 63
    "3a{la>+lä}/4a{av>+*aut}/4b{>\"ätus}", // 64
    "4a{ini>*en}", // 65
    "4a{it>*s}/3a{an>*äns}", // 66
    "3a{g>*x}/4a{gi>*c}", // 67
    "3a{d>*s}/4a{dit>*s}", // 68
    "3a{g>*s}/4a{git>*s}", // 69
    "3a{ësc>*u}/4a{ësc>*it}/0x{es>ës}", // 70
    "3a{ct>*x}/4a{ct>*x}", // 71
    "3a{ed>+ëd}/4a{ed>*ës}", // 72
    "4a{ïd>*is}/0x{ci>cï}/0b{ïd>\"idere}", // 73
    "free", // 74
    "0x{es>ës}", // 75
    "3a{ct>*xu}/4a{ct>*x}", // 76
    "3a{t>*x}/4a{t>*x}", // 77
    "3a{>*u}/4a{c>c*it}", // 78
    "3a{t>*ss}/4a{t>*ss}", // 79
    "3a{v>*b}", // 80
    "3a{ïsc>*u}/4a{ïsc>*it}/0x{is>ïs}", // 81
    "3a{u>+}", // 82
    "0x{id>ïd}/4a{d>*s}/F9007", // 83
    "3q{\"ïv/ïv\"i/vi/vi/ïv\"i/vï/>+/\"ï+/+/+/\"ï+/+/}/3r{ïve/ïve/ïve/ïv\"e/ïv\"e/ïve/>ï+/ï+/ï+/\"ï+/\"ï+/ï+/}/5a{ïve>+ë/+ë/}/5b{ïv\"i/ïvi/>\"ï+/ï+/}", // 84
};

} // namespace

namespace C_lat {

std::string_view RuleOfClass(int16_t verbClass) {
    if (verbClass < 1 || static_cast<std::size_t>(verbClass) >= kClassRules.size()) return {};
    return kClassRules[static_cast<std::size_t>(verbClass)];
}

} // namespace C_lat

namespace Suf {

// Per conjugation ten blocks of six persons: present, present subjunctive, imperfect,
// imperfect subjunctive, perfect, perfect subjunctive, pluperfect, pluperfect subjunctive,
// future, future perfect; then subject, reflexive-set subject and object pronouns.
const std::array<std::string_view, 258> EndingsLat = {
    "ö", "äs", "at", "\"ämus", "\"ätis", "ant", // 1
    "em", "ës", "et", "\"ëmus", "\"ëtis", "ent", // 7
    "\"äbam", "\"äbäs", "\"äbat", "äb\"ämus", "äb\"ätis", "\"äbant", // 13
    "\"ärem", "\"ärës", "\"äret", "är\"ëmus", "är\"ëtis", "\"ärent", // 19
    "\"ävï", "äv\"istï", "\"ävit", "\"ävimus", "äv\"istis", "äv\"ërunt", // 25
    "\"äverim", "\"äverïs", "\"äverit", "äver\"ïmus", "äver\"ïtis", "\"äverint", // 31
    "\"äveram", "\"äveräs", "\"äverat", "äver\"ämus", "äver\"ätis", "\"äverant", // 37
    "äv\"issem", "äv\"issës", "äv\"isset", "äviss\"ëmus", "äviss\"ëtis", "äv\"issent", // 43
    "\"äbö", "\"äbis", "\"äbit", "\"äbimus", "\"äbitis", "\"äbunt", // 49
    "\"äverö", "\"äveris", "\"äverit", "äv\"erimus", "äv\"eritis", "\"äverint", // 55
    "eö", "ës", "et", "\"ëmus", "\"ëtis", "ent", // 61
    "eam", "eäs", "eat", "e\"ämus", "e\"ätis", "eant", // 67
    "\"ëbam", "\"ëbäs", "\"ëbat", "ëb\"ämus", "ëb\"ätis", "\"ëbant", // 73
    "\"ërem", "\"ërës", "\"ëret", "ër\"ëmus", "ër\"ëtis", "\"ërent", // 79
    "uï", "u\"istï", "\"uit", "\"uimus", "u\"istis", "u\"ërunt", // 85
    "\"uerim", "\"uerïs", "\"uerit", "uer\"ïmus", "uer\"ïtis", "\"uerint", // 91
    "\"ueram", "\"ueräs", "\"uerat", "uer\"ämus", "uer\"ätis", "\"uerant", // 97
    "u\"issem", "u\"issës", "u\"isset", "uiss\"ëmus", "uiss\"ëtis", "u\"issent", // 103
    "\"ëbö", "\"ëbis", "\"ëbit", "\"ëbimus", "\"ëbitis", "\"ëbunt", // 109
    "\"uerö", "\"ueris", "\"uerit", "u\"erimus", "u\"eritis", "\"uerint", // 115
    "ö", "is", "it", "imus", "itis", "unt", // 121
    "am", "äs", "at", "\"ämus", "\"ätis", "ant", // 127
    "\"ëbam", "\"ëbäs", "\"ëbat", "ëb\"ämus", "ëb\"ätis", "\"ëbant", // 133
    "erem", "erës", "eret", "er\"ëmus", "er\"ëtis", "erent", // 139
    "ï", "\"istï", "it", "imus", "\"istis", "\"ërunt", // 145
    "erim", "erïs", "erit", "er\"ïmus", "er\"ïtis", "erint", // 151
    "eram", "eräs", "erat", "er\"ämus", "er\"ätis", "erant", // 157
    "\"issem", "\"issës", "\"isset", "iss\"ëmus", "iss\"ëtis", "\"issent", // 163
    "am", "ës", "et", "\"ëmus", "\"ëtis", "ent", // 169
    "erö", "eris", "erit", "\"erimus", "\"eritis", "erint", // 175
    "iö", "ïs", "it", "\"ïmus", "\"ïtis", "iunt", // 181
    "iam", "iäs", "iat", "i\"ämus", "i\"ätis", "iant", // 187
    "i\"ëbam", "i\"ëbäs", "i\"ëbat", "iëb\"ämus", "iëb\"ätis", "i\"ëbant", // 193
    "\"ïrem", "\"ïrës", "\"ïret", "ïr\"ëmus", "ïr\"ëtis", "\"ïrent", // 199
    "\"ïvï", "ïv\"istï", "\"ïvit", "\"ïvimus", "ïv\"istis", "ïv\"ërunt", // 205
    "\"ïverim", "\"ïverïs", "\"ïverit", "ïver\"ïmus", "ïver\"ïtis", "\"ïverint", // 211
    "\"ïveram", "\"ïveräs", "\"ïverat", "ïver\"ämus", "ïver\"ätis", "\"ïverant", // 217
    "ïv\"issem", "ïv\"issës", "ïv\"isset", "ïviss\"ëmus", "ïviss\"ëtis", "ïv\"issent", // 223
    "iam", "iës", "iet", "i\"ëmus", "i\"ëtis", "ient", // 229
    "\"ïverö", "\"ïveris", "\"ïverit", "ïv\"erimus", "ïv\"eritis", "\"ïverint", // 235
    "ego", "tü", "is", "nös", "vös", "iï", // 241
    "ego", "tü", "is", "nös", "vös", "iï", // 247
    "më", "të", "eum", "nös", "vös", "eös", // 253
};

} // namespace Suf
