#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "core/text_rules.h"

using namespace TextRules;

namespace {

struct FieldCase {
    const char* list;
    int n;
    const char* expected;
};

TEST(TextRulesLists, NthFieldTakesOnlySlashEndedItems) {
    const FieldCase cases[] = {
        {"a/b/", 3, ""},  {"a/b", 2, ""},   {"a/b/", 0, "a"},       {"a/b/", -7, "a"},
        {"a/b/", 2, "b"}, {"", 1, ""},      {"a", 1, ""},           {"/x/", 1, ""},
        {"/x/", 2, "x"},  {"a/b/", INT_MAX, ""}, {"a;b/c/", 1, "a;b"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.list) + " n=" + std::to_string(c.n));
        EXPECT_EQ(NthField(c.list, c.n), c.expected);
    }
    EXPECT_EQ(CountFields("a/b/"), 2);
    EXPECT_EQ(CountFields("a/b"), 1);
    EXPECT_EQ(CountFields(""), 0);
}

TEST(TextRulesLists, NthSeparatedFieldCountsFromZero) {
    struct Case {
        int k;
        const char* sep;
        const char* text;
        const char* expected;
    } cases[] = {
        {0, "[", "ama[100%]", "ama"}, {1, "[", "ama[100%]", "100%]"}, {2, "[", "ama[100%]", ""},
        {1, "ab", "xabyabz", "y"},    {2, "ab", "xabyabz", "z"},      {-1, "[", "ama[1", "ama"},
        {0, "", "abc", ""},           {INT_MAX, "[", "a[b", ""},      {1, "[", "a[", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " k=" + std::to_string(c.k) + " sep=" + c.sep);
        EXPECT_EQ(NthSeparatedField(c.k, c.sep, c.text), c.expected);
    }
}

TEST(TextRulesLists, AlternativesOfAnItem) {
    EXPECT_EQ(CountAlternatives(""), 1);
    EXPECT_EQ(CountAlternatives("a;b"), 2);
    EXPECT_EQ(CountAlternatives(";"), 2);
    const FieldCase cases[] = {
        {"", 1, ""}, {"a;b", 2, "b"}, {"a;b", 3, ""}, {"a;b", 0, "a"}, {"a;", 2, ""},
        {"a/b;c", 2, "b"}, // read as fields: a "/" separates as well
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.list) + " n=" + std::to_string(c.n));
        EXPECT_EQ(NthAlternative(c.list, c.n), c.expected);
    }
    EXPECT_EQ(CharToSlash(';', "a;b;c"), "a/b/c");
}

struct NumberCase {
    const char* key;
    std::string rules;
    int expected;
};

TEST(TextRulesRuleCodes, RuleCodeNumberFindsCodesAtCodeStarts) {
    const std::string longRules = std::string(258, 'a') + "/9x7/1c";
    const NumberCase cases[] = {
        {"1p", "1p12/3q4", 12},
        {"3q", "1p12/3q4", 4},
        {"p", "1p12/3q4", -1},  // not at a code start
        {"2p", "1p12/3q4", -1},
        {"1", "1p12/3q4", 0},   // prefix match; "p12" does not begin with a digit
        {"1c", "1c{a>b}", 0},
        {"1p", "1p 12", 12},    // leading blanks skipped
        {"2b", "1p3/2b", 0},    // key at the very end
        {"U", "", -1},
        {"U", "a/U", 0},
        {"4a", "[4a]/1p2", -1}, // inside a label, no code
        {"1s", "1s{>o/2b5/}", 0},
        {"2b", "1s{>o/2b5/}", 5}, // a "/" inside braces starts a code as well
        {"F", "F99999999999", INT_MAX},
        {"F", "F2147483647", INT_MAX},
        {"F", "F2147483648", INT_MAX},
        {"F", "F1000042", 1000042},
        {"9x", longRules, 7},   // a code after the 255th character
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " in " + c.rules.substr(0, 40));
        EXPECT_EQ(RuleCodeNumber(c.key, c.rules), c.expected);
    }
}

struct BraceCase {
    const char* key;
    std::string rules;
    const char* oldPart;
    const char* newPart;
};

TEST(TextRulesRuleCodes, RuleCodeReplacementReadsBracesAfterFirstOccurrence) {
    const BraceCase cases[] = {
        {"2b", "1p3/2b{s>fui}", "s", "fui"},
        {"1s", "1s{>o/as/a/}", "", "o/as/a/"},
        {"2b", "1p3/2b", "", ""},       // key at the end
        {"2b", "1p3/2b{", "", ""},      // "{" at the end
        {"2b", "2b{abc", "", ""},       // neither ">" nor "}"
        {"2b", "2b{abc}", "", "abc"},   // no ">": new starts right after the "{"
        {"2b", "2b{a>bc", "a", ""},     // no "}"
        {"1c", "1c5/2b{s>fui}", "/2b{s", "fui"}, // a code without braces reads on
        {"4a", "[4a]/4a{>iu}", "/4a{", "iu"},    // first occurrence anywhere
        {"zz", "1p3", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " in " + c.rules);
        std::string o = "stale", n = "stale";
        RuleCodeReplacement(c.key, c.rules, o, n);
        EXPECT_EQ(o, c.oldPart);
        EXPECT_EQ(n, c.newPart);
    }
}

TEST(TextRulesRuleCodes, TryRuleCodeReplacementUsesCodeStarts) {
    const BraceCase cases[] = {
        {"4a", "[4a]/1p2/1q5/7a{>end}/4a{>iu}", "", "iu"},
        {"2b", "1p3/2b{s>fui}", "s", "fui"},
        {"2b", "1p3/2b", "", ""},
        {"9y", std::string(260, 'a') + "/9y{a>b}/", "a", "b"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " in " + c.rules.substr(0, 40));
        std::string o = "stale", n = "stale";
        EXPECT_TRUE(TryRuleCodeReplacement(c.key, c.rules, o, n));
        EXPECT_EQ(o, c.oldPart);
        EXPECT_EQ(n, c.newPart);
    }
    std::string o = "held", n = "held";
    EXPECT_FALSE(TryRuleCodeReplacement("3q", "1p3/x3q{a>b}", o, n));
    EXPECT_EQ(o, "");
    EXPECT_EQ(n, "");
}

TEST(TextRulesRuleCodes, BracesMayBeReadFromTheBuffersTheyAreWrittenTo) {
    RuleTo = "k{ab>cd}/";
    EXPECT_TRUE(TryRuleCodeReplacement("k", RuleTo, RuleFrom, RuleTo));
    EXPECT_EQ(RuleFrom, "ab");
    EXPECT_EQ(RuleTo, "cd");
    RuleFrom = "k{x>y}";
    RuleCodeReplacement("k", RuleFrom, RuleFrom, RuleTo);
    EXPECT_EQ(RuleFrom, "x");
    EXPECT_EQ(RuleTo, "y");
}

TEST(TextRulesRuleCodes, BracePartsAreCutTo115AndTheCutCounted) {
    ResetCutCount();
    std::string o, n;
    RuleCodeReplacement("k", "k{" + std::string(200, 'x') + ">" + std::string(116, 'y') + "}", o, n);
    EXPECT_EQ(o, std::string(115, 'x'));
    EXPECT_EQ(n, std::string(115, 'y'));
    EXPECT_EQ(CutCount(), 2u);
    RuleCodeReplacement("k", "k{a>b}", o, n);
    EXPECT_EQ(CutCount(), 2u);
}

TEST(TextRulesCuts, CutToCountsOnlyRealCuts) {
    ResetCutCount();
    EXPECT_EQ(CutTo("abc", 2), "ab");
    EXPECT_EQ(CutTo("ab", 2), "ab");
    EXPECT_EQ(CutTo("", 0), "");
    std::string s = "abcdef";
    CutInPlace(s, 3);
    EXPECT_EQ(s, "abc");
    CutInPlace(s, 3);
    EXPECT_EQ(CutCount(), 2u);
    ResetCutCount();
    EXPECT_EQ(CutCount(), 0u);
}

struct SubstCase {
    const char* text;
    const char* rules;
    const char* expected;
};

TEST(TextRulesSubstitution, ApplySubstitutionRulesAlwaysEnds) {
    const SubstCase cases[] = {
        {"aab", "v{aa>A}/", "Ab"},
        {"abab", "v{ab>b}/", "bb"},     // shorter: rescans after each replacement
        {"nn2", "v{n2>2}/", "2"},
        {"abc", "1p2/", "abc"},         // no "v" code
        {"aa", "v{a>b}", "aa"},         // a last code without "/" is not read
        {"abc", "v{>x}/", "abc"},       // empty old
        {"aab", "v{ab>bbaa}/", "abbaa"}, // grows: each original occurrence once
        {"aaa", "v{a>aa}/", "aaaaaa"},
        {"a´´b´", "v{´´>s}/v{´>z}/", "asbz"},
        {"aaiiuuee", "v{aa>A}/v{ee>E}/v{ii>I}/v{uu>U}/", "AIUE"},
        {"", "v{a>b}/", ""},
        {"abc", "v/v{/", "abc"},
        {"xabc", "1p3/v{ab>ba}/", "xbac"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " with " + c.rules);
        EXPECT_EQ(ApplySubstitutionRules(c.text, c.rules), c.expected);
    }
}

struct ReplaceCase {
    const char* text;
    const char* oldPart;
    const char* newPart;
    const char* expected;
};

TEST(TextRulesEditing, ReplaceLastAndFirst) {
    const ReplaceCase last[] = {
        {"cantas", "s", "", "canta"}, {"x", "", "y", "xy"},   {"abc", "z", "y", "abc"},
        {"ab", "abc", "x", "ab"},     {"abab", "ab", "X", "abX"}, {"", "", "y", "y"},
        {"", "a", "b", ""},
        // A mark the replacement writes next to the same mark of the text is kept once; two
        // different marks stay.
        {"vei*o", "o", "*g", "vei*g"}, {"f*a", "a", "*es", "f*es"}, {"ab*c", "ab", "x*", "x*c"},
        {"anunci+", "", "+i", "anunci+i"}, {"_a", "a", "_b", "_b"}, {"*a", "a", "+b", "*+b"},
        {"a*b", "a", "*", "*b"},
    };
    for (const auto& c : last) {
        SCOPED_TRACE(std::string(c.text) + " " + c.oldPart + ">" + c.newPart);
        EXPECT_EQ(ReplaceLast(c.text, c.oldPart, c.newPart), c.expected);
    }
    const ReplaceCase first[] = {
        {"abab", "ab", "X", "Xab"}, {"x", "", "y", "xy"}, {"ab", "abc", "x", "ab"},
    };
    for (const auto& c : first) {
        SCOPED_TRACE(std::string(c.text) + " " + c.oldPart + ">" + c.newPart);
        EXPECT_EQ(ReplaceFirst(c.text, c.oldPart, c.newPart), c.expected);
    }
    const ReplaceCase alts[] = {
        {"cantas;cantás", "s", "", "canta;cantá"}, {"", "a", "b", ""}, {"a;", "", "x", "ax;x"},
    };
    for (const auto& c : alts) {
        SCOPED_TRACE(std::string(c.text) + " " + c.oldPart + ">" + c.newPart);
        EXPECT_EQ(ReplaceLastInAlternatives(c.text, c.oldPart, c.newPart), c.expected);
    }
    ResetCutCount();
    EXPECT_EQ(ReplaceLast("a", "", std::string(120, 'b')), "a" + std::string(115, 'b'));
    EXPECT_EQ(CutCount(), 1u);
}

TEST(TextRulesEditing, PositionsAndCountsStayInRange) {
    EXPECT_EQ(LastPos("b", "abab"), 4);
    EXPECT_EQ(LastPos("z", "abc"), 0);
    EXPECT_EQ(LastPos("abcd", "ab"), 0);
    EXPECT_EQ(LastPos("", "abc"), 0);

    struct RightCase {
        int n;
        const char* expected;
    } rights[] = {{2, "bc"}, {-1, "abc"}, {257, "c"}, {256, ""}, {0, ""}, {INT_MIN, ""}, {-255, "c"}};
    for (const auto& c : rights) {
        SCOPED_TRACE(c.n);
        EXPECT_EQ(RightStr("abc", c.n), c.expected);
    }

    struct DigitsCase {
        int n;
        const char* expected;
    } digits[] = {{5, "05"}, {261, "05"}, {23, "23"}, {123, "123"}, {0, "00"},
                  {-1, "255"}, {-5, "251"}, {INT_MIN, "00"}, {INT_MAX, "255"}};
    for (const auto& c : digits) {
        SCOPED_TRACE(c.n);
        EXPECT_EQ(TwoDigits(c.n), c.expected);
    }
}

TEST(TextRulesVowels, AccentVowelTakesTheTableSuccessor) {
    struct Case {
        std::string text;
        const char* expected;
    } cases[] = {
        {"a", "á"}, {"o", "ó"}, {"u", "ú"}, {"y", "ÿ"}, {"e", "é"}, {"i", "í"}, {"á", "à"},
        {"b", "@"}, {"ï", ""},  {"", "@"},
        // The successor crosses the letter groups.
        {"ä", "o"}, {"ü", "y"}, {"ÿ", "e"}, {"ë", "i"}, {"â", "å"},
        {"@", "a"}, {"aá", "à"}, {"ae", "@"}, {std::string(61, 'a'), "@"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(AccentVowel(c.text), c.expected);
    }
    EXPECT_TRUE(IsVowel("@"));
    EXPECT_TRUE(IsVowel("a"));
    EXPECT_TRUE(IsVowel("ï"));
    EXPECT_FALSE(IsVowel(""));
    EXPECT_FALSE(IsVowel("b"));
    EXPECT_FALSE(IsVowel("A"));
}

TEST(TextRulesVowels, StripAccentMapsTheAccentedRows) {
    const std::string from = "õåàäèëìïòöùüýÿéóúæçñøÉx÷þ";
    const std::string to = "oåaaeeiioouuyyeouæçñøÉx÷þ";
    ASSERT_EQ(from.size(), to.size());
    for (std::size_t i = 0; i < from.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(StripAccent(static_cast<unsigned char>(from[i])),
                  static_cast<unsigned char>(to[i]));
    }
}

} // namespace
