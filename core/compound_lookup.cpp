#include "core/compound_lookup.h"

#include "core/language_info.h"
#include "core/lexicon.h"
#include "core/text_rules.h"
#include "core/engine_state.h"

namespace VerbLexicon {
namespace {

struct PrefixCode {
    bool Found = false;
    bool Separable = false;
    std::string Prefix;
};

// The first code of a detector's result ("/0c{>auf}/0d{>be}" gives the separable "auf").
PrefixCode FirstPrefix(std::string_view codes) {
    PrefixCode c;
    EachRuleCode(codes, [&](std::string_view code) {
        if (c.Found || code.size() < 6 || !code.starts_with("0") || code.substr(2, 2) != "{>" ||
            !code.ends_with('}'))
            return;
        if (code[1] != 'c' && code[1] != 'd') return;
        c.Found = true;
        c.Separable = code[1] == 'c';
        c.Prefix = std::string(code.substr(4, code.size() - 5));
    });
    return c;
}

// The prefix of a code such as "0c{>auf}", or empty.
std::string_view PrefixOf(std::string_view code, std::string_view key) {
    if (!code.starts_with(key) || code.size() < key.size() + 3 || code.substr(key.size(), 2) != "{>" ||
        !code.ends_with('}'))
        return {};
    return code.substr(key.size() + 2, code.size() - key.size() - 3);
}

} // namespace

CompoundLookup LookupCompound(int language, std::string_view verb, std::string_view particle) {
    CompoundLookup r;
    const std::string word = TextRules::CutTo(verb, Capacity::Stem);
    r.Class = LookupVerb(language, word, particle, r.Rules, &r.Listed);
    const LanguageInfo::PrefixDetector detect = LanguageInfo::PrefixCodes(language);
    if (r.Listed || !detect) return r;
    std::string separable, base, inseparable;
    for (std::string rest = word;;) {
        const PrefixCode c = FirstPrefix(detect(rest));
        if (!c.Found || c.Prefix.empty() || c.Prefix.size() >= rest.size()) break;
        const std::string next = rest.substr(c.Prefix.size());
        if (!c.Separable) {
            if (VerbExists(language, next)) {
                base = next;
                inseparable = c.Prefix;
            }
            break;
        }
        // Separable prefixes in a row stay words of their own: "nimmt wieder auf".
        separable += (separable.empty() ? "" : " ") + c.Prefix;
        rest = next;
        if (VerbExists(language, rest)) {
            base = rest;
            break;
        }
    }
    if (base.empty()) return r;

    std::string baseRules;
    const int32_t baseClass = LookupVerb(language, base, particle, baseRules);
    std::string ownSeparable, ownInseparable, ownBoth, others;
    EachRuleCode(baseRules, [&](std::string_view code) {
        if (code == "N") return;
        if (code.starts_with("0c")) ownSeparable = PrefixOf(code, "0c");
        else if (code.starts_with("0d")) ownInseparable = PrefixOf(code, "0d");
        else if (code.starts_with("0e")) ownBoth = PrefixOf(code, "0e");
        else if (!code.starts_with("4b{>")) others += "/" + std::string(code);
    });
    if (!inseparable.empty() && !(ownSeparable.empty() && ownInseparable.empty() && ownBoth.empty()))
        return r;
    std::string rules;
    if (!ownSeparable.empty()) separable += (separable.empty() ? "" : " ") + std::string(ownSeparable);
    if (!separable.empty()) rules += "/0c{>" + separable + "}";
    if (!inseparable.empty()) rules += "/0d{>" + inseparable + "}";
    else if (!ownInseparable.empty()) rules += "/0d{>" + ownInseparable + "}";
    else if (!ownBoth.empty() && separable.empty()) rules += "/0e{>" + ownBoth + "}";
    rules += others;
    r.Class = baseClass;
    r.Rules = TextRules::CutTo(rules, Capacity::Rules);
    r.Base = base;
    r.Inseparable = inseparable;
    return r;
}

} // namespace VerbLexicon
