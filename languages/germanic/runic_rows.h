// What the Runic Swedish and early North Germanic modules share: the second row (the same
// forms, each item behind the two-backslash mark that tells the client to write it in runes),
// the optional letters of every finite item and the participle built from the stem.
#pragma once
#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "core/kept_values.h"
#include "core/module_skeleton.h"
#include "core/optional_letters.h"
#include "languages/germanic/old_germanic.h"
#include "languages/germanic/rule_views.h"

namespace RunicRows {

inline constexpr std::string_view Mark = "\\\\";

// The persons 1..count as a list into `out`, each with its optional letters expanded, behind
// the mark on the second row (an empty person too).
inline void Persons(const ModuleSkeleton::TPersons& s, int count, bool secondRow, std::string& out) {
    out.clear();
    OldGermanic::AppendPersons(s, count, OldGermanic::TOptionalOrder::LongFirst, out,
                               secondRow ? Mark : std::string_view{});
}

// The second row written from the first: each "/"-ended item behind the mark. False, and
// `out` left empty, when the row does not hold `count` items (a person with a "/" of its
// own). The items are counted as they are written, not in a pass of their own.
inline bool MarkItems(std::string_view first, int count, std::string& out) {
    out.clear();
    if (first.empty() || first.back() != '/' || count < 1) return false;
    out.resize(first.size() + static_cast<std::size_t>(count) * Mark.size());
    char* w = out.data();
    int items = 0;
    for (std::size_t start = 0; start < first.size(); ++items) {
        if (items == count) {
            out.clear();
            return false;
        }
        const std::size_t end = first.find('/', start) + 1;
        w = std::copy(Mark.begin(), Mark.end(), w);
        w = std::copy(first.begin() + static_cast<std::ptrdiff_t>(start), first.begin() + static_cast<std::ptrdiff_t>(end), w);
        start = end;
    }
    if (items == count) return true;
    out.clear();
    return false;
}

// A generator of both rows (the second where Compound is set) whose first row is built once
// per series while the verb is in hand: the second row is the same items behind the mark.
// The generator must read none of the fields the keeper leaves out but Compound.
template <void (*Generator)(TVerbRecord, std::string&), int Count>
void KeptRows(TVerbRecord rec, std::string& forms) {
    static KeptValues::TKept<std::string> kept[2];
    const uint8_t series = rec.SecondSeries == 0 ? 0 : 1;
    const std::string& first =
        kept[series].Get(rec, series, [](const TVerbRecord& r, std::string& built) { Generator(r, built); });
    if (rec.Compound == 0) forms = first;
    else if (!MarkItems(first, Count, forms)) Generator(std::move(rec), forms);
}

// A one-item form into `forms`, behind the mark on the second row.
inline void Single(std::string_view text, bool secondRow, std::string& forms) {
    forms.clear();
    if (secondRow) forms += Mark;
    forms += TextRules::CutView(text, Capacity::Form);
    forms += '/';
}

// The infinitive with the verb's own second infinitive ("0b") into `forms`.
inline void Infinitive(std::string& text, std::string_view verbRules, bool secondRow, std::string& forms) {
    if (RuleViews::TCodeView c; c.Read("0b", verbRules)) text.append(";").append(c.New);
    Single(text, secondRow, forms);
}

// The past participle into `forms`: the class's "4c" changes the stem, its "4a" builds the
// form from it (else `regularEnding` follows the stem), the verb's "4a" builds it instead and
// its "4b" adds a second one. The class rules are a rule text or its index.
template <class Rules>
void PastParticiple(std::string stem, const Rules& classRules, std::string_view verbRules,
                    std::string_view regularEnding, bool secondRow, std::string& forms) {
    OldGermanic::Apply(stem, "4c", classRules, Capacity::Stem);
    RuleViews::TCodeView c;
    // The verb's "4a" goes before the class's.
    if (c.Read("4a", verbRules) || OldGermanic::Read("4a", classRules, c)) RuleViews::ReplaceLastIn(stem, c.Old, c.New);
    else stem += regularEnding;
    if (c.Read("4b", verbRules)) stem.append(";").append(c.New);
    OldGermanic::SetItem(stem, OldGermanic::TOptionalOrder::LongFirst, forms, secondRow ? Mark : std::string_view{});
}

// Persons from..to of the slots with a code applied, when the rules (a text or its index)
// hold it.
template <class Rules>
void ApplyTo(ModuleSkeleton::TPersons& s, int from, int to, std::string_view key, const Rules& rules) {
    RuleViews::TCodeView c;
    if (!OldGermanic::Read(key, rules, c)) return;
    for (int p = from; p <= to; ++p)
        RuleViews::ReplaceLastIn(s[static_cast<std::size_t>(p)], c.Old, c.New);
}

// "1s": every person rebuilt from the stem with its own item of the code's list.
template <class Rules>
void RebuildFromStem(ModuleSkeleton::TPersons& s, int count, const std::string& stem, const Rules& rules) {
    RuleViews::TCodeView c;
    if (!OldGermanic::Read("1s", rules, c)) return;
    for (int p = 1; p <= count; ++p) {
        std::string& form = s[static_cast<std::size_t>(p)];
        form.assign(stem);
        RuleViews::ReplaceLastIn(form, c.Old, RuleViews::Field(c.New, p));
    }
}

// The present: every person the stem, the optative series with block "1q"; the indicative
// with the module's own stem changes (made on persons that all hold the stem), block "1p"
// and "1s".
template <class Rules, class AddBlock, class StemChanges>
ModuleSkeleton::TPersons PresentSlots(const TVerbRecord& rec, const Rules& rules, int count,
                                      AddBlock addBlock, StemChanges stemChanges) {
    ModuleSkeleton::TPersons s;
    RuleViews::FillIn(s, rec.Stem, count);
    if (rec.SecondSeries != 0) {
        addBlock(s, OldGermanic::Number("1q", rules));
        return s;
    }
    stemChanges(s);
    addBlock(s, OldGermanic::Number("1p", rules));
    RebuildFromStem(s, count, rec.Stem, rules);
    return s;
}

// The past: "3c" changes the singular and "3b" the rest of the indicative with block "3p";
// the optative series has "3b" in every person and block "3q".
template <class Rules, class AddBlock>
ModuleSkeleton::TPersons PastSlots(const TVerbRecord& rec, const Rules& rules, int count, AddBlock addBlock) {
    ModuleSkeleton::TPersons s;
    if (rec.SecondSeries != 0) {
        OldGermanic::FillChanged(s, rec.Stem, "3b", rules, 1, count);
        addBlock(s, OldGermanic::Number("3q", rules));
    } else {
        OldGermanic::FillChanged(s, rec.Stem, "3c", rules, 1, std::min(3, count));
        OldGermanic::FillChanged(s, rec.Stem, "3b", rules, 4, count);
        addBlock(s, OldGermanic::Number("3p", rules));
    }
    return s;
}

} // namespace RunicRows
