// Rule-code and person-slot helpers shared by the Scandinavian modules.
#pragma once
#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/engine_state.h"
#include "core/lexicon.h"
#include "core/module_helpers.h"
#include "core/module_skeleton.h"
#include "core/text_rules.h"
#include "core/verb_record.h"
#include "languages/germanic/rule_views.h"
#include "languages/romance/ending_table.h"

namespace Nordic {

// A braces code of the rules, read once: later lookups cannot overwrite it.
using TCode = std::optional<RuleCodes::TReplacement>;
// The same as views into the rules, which must outlive it.
using TView = std::optional<RuleViews::TCodeView>;

// The code applied to the text: the last occurrence of its old text becomes the new one.
template <class C> std::string Applied(std::string_view text, const std::optional<C>& c) {
    return c ? RuleCodes::ReplaceLast(text, c->Old, c->New) : std::string(text);
}
// In place: the code's halves never view into the text.
template <class C> void Apply(std::string& text, const std::optional<C>& c) {
    if (c) RuleViews::ReplaceLastIn(text, c->Old, c->New);
}
// The code undone: the last occurrence of its new text becomes the old one.
template <class C> void Reverse(std::string& text, const std::optional<C>& c) {
    if (c) RuleViews::ReplaceLastIn(text, c->New, c->Old);
}

using ModuleSkeleton::TPersons;

// Every alternative of the item after the words: "vil " over "kaste;kasta" gives
// "vil kaste;vil kasta".
inline std::string Before(std::string_view words, std::string_view item) {
    // Sized exactly: a short phrase stays in the string's own room.
    const auto alternatives = static_cast<std::size_t>(std::count(item.begin(), item.end(), ';')) + 1;
    std::string out;
    out.reserve(alternatives * words.size() + item.size());
    for (std::size_t start = 0;;) {
        const std::size_t end = item.find(';', start);
        out += words;
        out += item.substr(start, end == std::string_view::npos ? end : end - start);
        if (end == std::string_view::npos) return out;
        out += ';';
        start = end + 1;
    }
}

// The number of a block code; a missing code, or one below 1, means block 1.
inline int Block(std::string_view key, std::string_view rules) {
    const int k = TextRules::RuleCodeNumber(key, rules);
    return k < 1 ? 1 : k;
}

// Persons from the stem: a list code ("1s", "3s") replaces per person, else the ending block
// of the block code ("1p", "3p") is appended.
inline void Persons(TPersons& s, const std::string& stem, uint8_t language, std::string_view list,
                    std::string_view block, std::string_view rules) {
    // Written in place: persons 1..6 the stem, the others empty.
    for (std::size_t p = 0; p < s.size(); ++p) {
        if (p >= 1 && p <= 6) s[p].assign(stem);
        else s[p].clear();
    }
    if (const TView l = RuleViews::Find(list, rules)) {
        for (int p = 1; p <= 6; ++p) RuleViews::ReplaceLastIn(s[p], l->Old, RuleViews::Field(l->New, p));
        return;
    }
    const int k = Block(block, rules);
    const EndingTable::TTable endings(language);
    for (int p = 1; p <= 6; ++p) s[p] += endings(6 * (k - 1) + p);
}

// Another alternative for every person: the saved stem with the code applied.
template <class C> void AddAlternative(TPersons& s, const std::string& saved, const std::optional<C>& c) {
    if (!c) return;
    const std::string alt = Applied(saved, c);
    for (int p = 1; p <= 6; ++p) {
        s[p] += ';';
        s[p] += alt;
    }
}

// The lexicon lookup without a particle, the rule text cut to its stored capacity.
inline int32_t LookupVerb(uint8_t language, std::string_view verb, std::string& verbRules) {
    std::string rules;
    const int32_t verbClass = VerbLexicon::LookupVerb(language, verb, "", rules);
    verbRules = TextRules::CutTo(rules, Capacity::Rules);
    return verbClass;
}

// The auxiliary's item from the codes "E" and "A" (class first, then the verb's) and "2".
inline uint8_t AuxiliaryChoice(std::string_view classRules, std::string_view verbRules) {
    auto key = [](std::string_view k, std::string_view r) { return TextRules::RuleCodeNumber(k, r) >= 0; };
    if (key("E", classRules)) return 2;
    if (key("A", classRules)) return 1;
    if (key("E", verbRules)) return 2;
    if (key("A", verbRules)) return 1;
    if (key("2", verbRules)) return 3;
    return 1;
}

// The s-verb's ending taken off the stem (LanguageFlag 1); a verb not found yet is looked up
// once more without it.
inline void TakeOffSEnding(TVerbRecord& rec, uint8_t language, std::string_view ending) {
    if (!rec.Stem.ends_with(ending)) return;
    rec.Stem.erase(rec.Stem.size() - ending.size());
    rec.LanguageFlag = 1;
    if (rec.VerbClass == 0)
        rec.VerbClass = static_cast<uint8_t>(LookupVerb(language, rec.Stem, rec.VerbRules));
}

// The end of the preparation of a found verb: the stem fixes 0x (the verb's) and 0a (the
// class's), the auxiliary. A verb of one or two letters must be listed (with or without its
// s-ending): the ending guess would class any short word.
inline void FinishPreparation(TVerbRecord& rec, uint8_t language, std::string_view classRules,
                              std::string_view ending) {
    if (rec.Stem.size() < 3 && !VerbLexicon::VerbExists(language, rec.Stem) &&
        !VerbLexicon::VerbExists(language, rec.Stem + std::string(ending)))
        rec.VerbClass = 0;
    if (rec.VerbClass == 0) return;
    rec.ConjugationType = 1;
    Apply(rec.Stem, RuleViews::Find("0x", rec.VerbRules));
    rec.Stem = TextRules::CutTo(rec.Stem, Capacity::Stem);
    Apply(rec.Stem, RuleViews::Find("0a", classRules));
    rec.Stem = TextRules::CutTo(rec.Stem, Capacity::Stem);
    rec.Auxiliary = AuxiliaryChoice(classRules, rec.VerbRules);
}

// Each letter of the word is one of the language's letters.
inline bool Spelled(std::string_view word, const RuleViews::TLetters& letters) {
    return !word.empty() && letters.Spell(word);
}

} // namespace Nordic
