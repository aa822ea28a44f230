// The index of a rule text's numbered codes answers as the plain search over the whole text
// does, for every key: two-digit sub-tenses, leading zeros, the first of two codes, a code
// that a longer one begins with, slashes inside braces, keys outside the index.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "core/text_rules.h"
#include "languages/other/code_key.h"

namespace {

void ExpectSameAnswers(const TNumberedCodes& index, std::string_view rules) {
    for (int32_t n = -1; n <= 101; ++n) {
        for (const char letter : {'a', 'b', 'h', 'j', 'm', 'p', 'q', 'w', 'z', 'A', '{'}) {
            const TCodeKey key(n, letter);
            SCOPED_TRACE(testing::Message() << "rules \"" << rules << "\", key " << std::string_view(key));
            TextRules::TCodeView indexed, searched;
            EXPECT_EQ(index.Read(n, letter, indexed), searched.Read(key, rules));
            EXPECT_EQ(indexed.Old, searched.Old);
            EXPECT_EQ(indexed.New, searched.New);
            EXPECT_EQ(index.Number(n, letter), TextRules::RuleCodeNumber(key, rules));
        }
    }
}

TEST(NumberedCodes, AnswerAsTheSearchOverTheWholeText) {
    constexpr std::string_view kRules[] = {
        "",
        "0R{j>hem}/0a{oj>}/1p3/2p4/3h{>u}/3p5/10h{>u}/10p10/11p11/12j{>uar}",
        "01a{x>y}/1a{p>q}/010p7",               // a leading zero is no key of the index
        "2a{a>b}/2a{c>d}/2p5/2p6",              // the first of two codes holds
        "1ab{x>y}/1a{p>q}",                     // "1a" begins the longer code
        "1m{ess>///son*/son*/}/2g{ssev>*r}/6m{ess>/*sia//}",
        "15a{>x}/16a{>y}/99p3/100p4/160a{>z}",  // numbers past the index
        "3p 12/4p/5p99999999999/0A{>mag}/21a{ma>pag%}",
        "7a{unclosed/8a{>x}",
        "/9a{>lead}//9b{>twice}/",
    };
    for (const std::string_view rules : kRules) {
        TNumberedCodes index;
        index.Assign(rules);
        ExpectSameAnswers(index, rules);
    }
}

TEST(NumberedCodes, TheKeptIndexFollowsTheTextNotItsPlace) {
    TKeptCodes kept;
    std::string rules = "1a{x>y}/10p3";
    ExpectSameAnswers(kept.For(rules), rules);
    // The same text in another string, then a changed text in the same string.
    const std::string copy = rules;
    ExpectSameAnswers(kept.For(copy), copy);
    rules = "10p4/1a{u>v}/2b{>w}";
    ExpectSameAnswers(kept.For(rules), rules);
    ExpectSameAnswers(kept.For(""), "");
}

} // namespace
