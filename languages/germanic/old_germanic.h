// Helpers of the older Germanic modules (Old English, Gothic, Middle High German): optional
// letters written in parentheses, per-person code lists and deletes that are safe on short
// texts. The modules differ in which reading of an optional group comes first; that is a
// fact of each module's data, passed in here.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/module_skeleton.h"
#include "languages/germanic/rule_views.h"

namespace OldGermanic {

// Which reading of "fremms(t)" comes first: "fremms;fremmst" or "fremmst;fremms".
enum class TOptionalOrder : bool { ShortFirst, LongFirst };

// The text without its first "(" and then without its first ")".
std::string DropParentheses(std::string_view text);
// Both readings of the first optional group, in the given order; the text unchanged when it
// lacks a "(" or a ")". A ")" before the "(" leaves the short reading whole.
std::string SplitOptional(std::string_view text, TOptionalOrder order);
// SplitOptional on every alternative of every "/"-ended item of a form list.
std::string ExpandOptionalLetters(std::string_view list, TOptionalOrder order);

// The optional-letter functions of a module, with its order.
template <TOptionalOrder Order> struct TOptionalLetters {
    static std::string Drop(std::string_view text) { return DropParentheses(text); }
    static std::string Split(std::string_view text) { return SplitOptional(text, Order); }
    static std::string Expand(std::string_view list) { return ExpandOptionalLetters(list, Order); }
    // The persons joined as a list with their optional letters expanded; most persons have
    // none, and their list is the join as it is.
    static std::string Join(const ModuleSkeleton::TPersons& s, int count = 6) {
        std::string list = ModuleSkeleton::JoinPersons(s, count);
        if (list.find('(') != std::string::npos) list = Expand(list);
        return list;
    }
};

// The preparation's start: the verb cut to a stem and looked up, its class 0 when it is
// shorter than `shortest` or spelled with letters outside the language.
using TLookup = int32_t (*)(uint8_t language, std::string_view verb, std::string& verbRules);
inline void LookUp(TVerbRecord& rec, uint8_t language, const std::string& verb, std::string_view letters,
                   TLookup lookup, std::size_t shortest = 1) {
    rec.Stem = RuleCodes::Cut(verb, Capacity::Stem);
    rec.VerbRules.clear();
    int32_t verbClass = rec.Stem.size() >= shortest && ModuleHelpers::SpelledWith(rec.Stem, letters)
                            ? lookup(language, rec.Stem, rec.VerbRules)
                            : 0;
    if (verbClass < 0 || verbClass > 255) verbClass = 0;
    rec.VerbClass = static_cast<uint8_t>(verbClass);
    rec.Reflexive = 0;
    rec.ConjugationType = 0;
}

// The text without its last n characters; a shorter text stays as it is.
inline void DropLast(std::string& s, std::size_t n) {
    if (n <= s.size()) s.erase(s.size() - n);
}
// The text without its first n characters; a shorter text stays as it is.
inline void DropFirst(std::string& s, std::size_t n) {
    if (n <= s.size()) s.erase(0, n);
}

// Item p (from 1) of a "/"-ended list inside a code ("1g{/tt/////>/+st/////}").
inline std::string_view ListItem(std::string_view list, int p) { return RuleViews::Field(list, p); }
// The number of items of such a list, at most `persons`: a longer list from a data file
// must not reach past the persons of a tense.
inline int ListCount(std::string_view list, int persons) {
    const int n = TextRules::CountFields(list);
    return n < persons ? n : persons;
}

// The ending appended to the stem; a "+" that ends the stem and begins the ending is written once.
inline void AppendEnding(std::string& stem, std::string_view ending) {
    if (!stem.empty() && stem.back() == '+' && !ending.empty() && ending.front() == '+')
        ending.remove_prefix(1);
    stem += ending;
}

// A code of a rule text, or of a class's rule text through its index: a generator that asks
// the class for many codes indexes it once.
inline bool Read(std::string_view key, std::string_view rules, RuleViews::TCodeView& c) { return c.Read(key, rules); }
inline bool Read(std::string_view key, const RuleViews::TCodeIndex& rules, RuleViews::TCodeView& c) {
    return rules.Read(key, c);
}
// The number of a code as RuleCodes::Number gives it.
inline int Number(std::string_view key, std::string_view rules) { return TextRules::RuleCodeNumber(key, rules); }
inline int Number(std::string_view key, const RuleViews::TCodeIndex& rules) { return rules.Number(key); }

// The code applied to the text in place, cut to the capacity, as RuleCodes::Apply does;
// false when the rules lack it.
template <class Rules>
bool Apply(std::string& text, std::string_view key, const Rules& rules, std::size_t capacity = Capacity::Form) {
    RuleViews::TCodeView c;
    if (!Read(key, rules, c)) return false;
    RuleViews::ReplaceLastIn(text, c.Old, c.New);
    TextRules::CutInPlace(text, capacity);
    return true;
}

// The code of the rules applied to persons first..last; nothing when the rules lack it.
template <class Rules>
void ApplyCode(ModuleSkeleton::TPersons& s, std::string_view key, const Rules& rules, int first, int last) {
    RuleViews::TCodeView c;
    if (!Read(key, rules, c)) return;
    for (int p = first; p <= last; ++p) RuleViews::ReplaceLastIn(s[p], c.Old, c.New);
}
// Persons first..last each get the alternative the code builds from them (the form once more
// where its old text is missing); nothing when the rules lack the code.
template <class Rules>
void AddAlternative(ModuleSkeleton::TPersons& s, std::string_view key, const Rules& rules, int first, int last) {
    RuleViews::TCodeView c;
    if (!Read(key, rules, c)) return;
    for (int p = first; p <= last; ++p) {
        const std::string alternative = RuleCodes::ReplaceLast(s[p], c.Old, c.New);
        s[p] += ';';
        s[p] += alternative;
    }
}
// A code of two lists: person p's item of the old list replaced by its item of the new list,
// for as many persons as the old list has items, at most `persons`.
template <class Rules>
void ApplyLists(ModuleSkeleton::TPersons& s, std::string_view key, const Rules& rules, int persons) {
    RuleViews::TCodeView c;
    if (!Read(key, rules, c)) return;
    const int n = ListCount(c.Old, persons);
    for (int p = 1; p <= n; ++p)
        RuleViews::ReplaceLastIn(s[p], ListItem(c.Old, p), ListItem(c.New, p));
}

} // namespace OldGermanic
