// Small text helpers that every language module's generators use.
#pragma once
#include <string>
#include <string_view>

#include "core/engine_state.h"
#include "core/text_rules.h"
#include "core/verb_record.h"

namespace ModuleHelpers {

// The rules hold a code that begins with the key (at the start or after a "/").
inline bool HasCode(std::string_view key, std::string_view rules) {
    return TextRules::RuleCodeNumber(key, rules) >= 0;
}

// The text without its last k characters; a shorter text gives the empty text.
inline std::string DropLast(std::string_view s, std::size_t k) {
    return std::string(s.substr(0, s.size() > k ? s.size() - k : 0));
}

// The last k characters; a shorter text is returned whole.
inline std::string_view LastChars(std::string_view s, std::size_t k) {
    return s.size() <= k ? s : s.substr(s.size() - k);
}

// Every byte of the word is one of the language's letters.
inline bool SpelledWith(std::string_view word, std::string_view letters) {
    return word.find_first_not_of(letters) == std::string_view::npos;
}

// Applies f to every ";"-separated alternative of an item and joins the results again.
template <class F> std::string EachAlternative(std::string_view item, F f) {
    std::string out;
    for (std::size_t start = 0;;) {
        const std::size_t end = item.find(';', start);
        out += f(item.substr(start, end == std::string_view::npos ? end : end - start));
        if (end == std::string_view::npos) return out;
        out += ';';
        start = end + 1;
    }
}

// Fixed words (a word and what follows it) before every alternative of an item, not only
// before its first one, appended to out.
inline void AppendBefore(std::string_view word, std::string_view after, std::string_view item, std::string& out) {
    for (std::size_t start = 0;;) {
        const std::size_t end = item.find(';', start);
        out += word;
        out += after;
        out += item.substr(start, end == std::string_view::npos ? end : end - start);
        if (end == std::string_view::npos) return;
        out += ';';
        start = end + 1;
    }
}

// The past participle of the Portuguese and Galician modules: the class's "4a" replaces in
// the stem, else the verb's own "4a" gives the whole form, else the regular form that
// `regular` builds from the stem and the ending; "4b" of the class adds the form with its
// replacement, the verb's own "4b" its text; a reflexive verb's participle is not in use.
template <class Regular>
std::string IberoPastParticiple(const TVerbRecord& rec, std::string_view classRules, Regular regular) {
    if (rec.VerbClass == 0) return {};
    std::string o, n, pp;
    if (TextRules::TryRuleCodeReplacement("4a", classRules, o, n))
        pp = "*" + TextRules::ReplaceLast(rec.Stem, o, n);
    else if (TextRules::TryRuleCodeReplacement("4a", rec.VerbRules, o, n))
        pp = "*" + n;
    else
        pp = regular(rec.Stem + (rec.ConjugationType == 1 ? "ado" : "ido"));
    if (TextRules::TryRuleCodeReplacement("4b", classRules, o, n))
        pp += ";" + TextRules::ReplaceLast(pp, o, n);
    if (TextRules::TryRuleCodeReplacement("4b", rec.VerbRules, o, n)) pp += ";*" + n;
    if (rec.Reflexive) pp = "_" + pp;
    return TextRules::CutTo(pp, Capacity::Form) + "/";
}

} // namespace ModuleHelpers
