// The lookup of a compound verb that the lexicon lacks: its prefixes, peeled one by one by
// the language's prefix detector, leave a listed verb whose class and rules it takes.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace VerbLexicon {

struct CompoundLookup {
    int32_t Class = 0;
    std::string Rules;       // the verb's rules, prefix codes included, cut to 240
    bool Listed = false;     // the lexicon holds the verb itself
    std::string Base;        // the listed verb the compound conjugates as; empty when none
    std::string Inseparable; // the inseparable prefix peeled in front of the base, if any
};

// As LookupVerb for a listed verb and for a verb without a listed base. A compound of a
// listed base gets the base's class and rules, the base's own prefix codes and "N" replaced
// by the compound's: one separable code for all separable prefixes in a row, each a word of
// its own ("0c{>wieder auf}", the base's own separable prefix last), then the inseparable one. An inseparable prefix is peeled only
// before a listed verb without a prefix of its own (be + auftragen is no compound of tragen).
// The base's participle taken whole ("4b{>...}") is dropped: it is the base's, not the
// compound's.
CompoundLookup LookupCompound(int language, std::string_view verb, std::string_view particle);

// The codes of a rule text, each whole with its braces (a "/" inside braces stays).
template <class F> void EachRuleCode(std::string_view rules, F f) {
    int depth = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= rules.size(); ++i) {
        if (i == rules.size() || (rules[i] == '/' && depth == 0)) {
            if (i > start) f(rules.substr(start, i - start));
            start = i + 1;
        } else if (rules[i] == '{') {
            ++depth;
        } else if (rules[i] == '}' && depth > 0) {
            --depth;
        }
    }
}

} // namespace VerbLexicon
