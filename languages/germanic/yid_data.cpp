// Yiddish: the class rule table and the ending list.
#include "languages/germanic/yid.h"

namespace {

// Index: class number; [0] is class 0 (no verb). 1..3 weak, 10..29 strong by the participle's
// vowel, 30..34 modal and preterite-present verbs, 35 sein, 36 hobn; 8 and 9 are the verbs of
// the kind word + sein and word + wern, which have no rules of their own. The infinitives in
// -en (17, 19) take the ending block of -en: mir trinken, not "trinkn".
constexpr std::array<std::string_view, 37> kClassRules = {
    "",
    "1p3/0a{n>}/4a{>t}",
    "1p4/0a{en>}/4a{>et}",
    "1b{t>+}/1p5/0a{n>}/4a{>+}",
    "",
    "",
    "",
    "",
    "",
    "",
    "1p3/0a{n>}/4c{a>*o}/4a{>n}",
    "1p3/0a{n>}/4c{e>*o}/4a{>n}",
    "1p3/0a{n>}/4c{i>*o}/4a{>n}",
    "1p3/0a{n>}/4c{i>*oi}/4a{>n}",
    "1p3/0a{n>}/4c{ei>*oi}/4a{>n}",
    "1p3/0a{n>}/4c{ie>*oig}/4a{>n}",
    "1p3/0a{n>}/4c{i>*u}/4a{>n}",
    "1p4/0a{en>}/4c{i>*u}/4a{>en}",
    "1p3/0a{n>}/4c{ei>*i}/4a{>n}",
    "1p4/0a{en>}/4c{ei>*ig}/4a{>n}",
    "1p3/0a{n>}/4c{eid>*it}/4a{>n}",
    "1p3/0a{n>}/4c{ei>*ang}/4a{>en}",
    "1p3/0a{n>}/4c{ei>*and}/4a{>en}",
    "1p3/0a{n>}/4a{>*n}",
    "1p3/0a{n>}/4c{i>*e}/4a{>n}",
    "1p3/0a{n>}/4c{oi>*o}/4a{>n}",
    "1p3/0a{n>}/4c{ei>*o}/4a{>n}",
    "1p3/0a{n>}/1a{>e}/4a{>*en}",
    "1p3/0a{n>}/4c{es>*ges}/4a{>n}",
    "1p3/0a{n>}/4c{ang>*ach}/4a{>t}",
    "1p6/0a{n>}/4a{>t}",
    "1p6/0a{n>}/4c{e>*o}/4a{>n}",
    "1p6/4c{i>*o}/4a{>t}",
    "1s{l>*l/*st/*t/*ln/*t/*ln/}/4a{>t}",
    "1p6/4a{>t}",
    "0a{n>}/1s{sei>*bin/*bist/*is/*´´enen/*´´ent/*´´enen/}/4c{sei>we*}/4a{>n}",
    "0a{n>}/1s{b>b/*st/*t/bn/*t/bn/}/4c{ob>*a}/4a{>t}",
};

} // namespace

namespace C_yid {

std::string_view RuleOfClass(int16_t verbClass) {
    if (verbClass < 1 || static_cast<std::size_t>(verbClass) >= kClassRules.size()) return {};
    return kClassRules[static_cast<std::size_t>(verbClass)];
}

} // namespace C_yid

namespace Suf {

const std::array<std::string_view, 36> EndingsYid = {
    "ich",  "du",   "er",   "mir",  "ir",   "sei",  // subject pronouns
    "mich", "dich", "sich", "sich", "eich", "sich", // reflexive pronouns
    "",     "st",   "t",    "n",    "t",    "n",
    "",     "st",   "t",    "en",   "t",    "en",
    "",     "st",   "+",    "n",    "+",    "n",
    "",     "st",   "*",    "n",    "t",    "n",
};

} // namespace Suf
