// Hindi and Urdu: the class rule table (one for both) and the two ending lists.
#include "languages/other/hindustani.h"

namespace {

// Index: class number; [0] is class 0 (no verb); classes 2 to 9 hold no rules.
constexpr std::array<std::string_view, 15> kClassRules = {
    "",
    "0a{>naa}",
    "", "", "", "", "", "", "", "",
    "0a{>naa}/5a{o>u}/12a{o>uuj}",
    "0a{>naa}/5a{ar>i}/12a{ar>iij}",
    "0a{>naa}/5a{jaa>ga}",
    "0a{>naa}/5a{e>i}/8a{e>}/11a{e>o}/12a{e>iij}",
    "0a{>naa}/12a{>j}",
};

} // namespace

namespace C_hin {

std::string_view RuleOfClass(int16_t verbClass) {
    if (verbClass < 1 || static_cast<std::size_t>(verbClass) >= kClassRules.size()) return {};
    return kClassRules[static_cast<std::size_t>(verbClass)];
}

} // namespace C_hin

namespace Suf {

const std::array<std::string_view, 20> EndingsHin = {
    "", "", "", "", "", "",
    "maiN", "tuu", "vah;yah", "ham", "tum", "ve;ye;aap",
    "maiN", "tuu", "vah;yah", "ham", "tum", "ve;ye;aap",
    "", "",
};

const std::array<std::string_view, 20> EndingsUrd = {
    "", "", "", "", "", "",
    "maiN", "tuu", "vah;yah", "ham", "tum", "vah;yah",
    "maiN", "tuu", "vah;yah", "ham", "tum", "vah;yah",
    "", "",
};

} // namespace Suf
