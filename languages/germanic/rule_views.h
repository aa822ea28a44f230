// Rule codes read as views into the rules, and the in-place text edits that go with them,
// for the Germanic generators: a generator asks for a dozen codes, most of them absent, and
// should copy none of them, nor make a new string for each replacement and cut.
#pragma once
#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/engine_state.h"
#include "core/text_rules.h"

namespace RuleViews {

// A braces code ("1b{a>ä}": Old "a", New "ä"), read as TextRules::TryRuleCodeReplacement
// reads it; a part longer than a form is cut, and counted as a cut, as it cuts. The rules
// must outlive the views.
struct TCodeView {
    std::string_view Old, New;

    bool Read(std::string_view key, std::string_view rules) {
        Old = New = {};
        std::size_t p = rules.find(key);
        while (p != std::string_view::npos && p != 0 && rules[p - 1] != '/') p = rules.find(key, p + 1);
        if (p == std::string_view::npos) return false;
        const std::size_t from = p + key.size() + 1;
        const std::string_view rest = from < rules.size() ? rules.substr(from) : std::string_view();
        const std::size_t gt = rest.find('>');
        std::size_t newStart = 0;
        if (gt != std::string_view::npos) {
            Old = rest.substr(0, gt);
            newStart = gt + 1;
        }
        const std::size_t close = rest.find('}', newStart);
        if (close != std::string_view::npos) New = rest.substr(newStart, close - newStart);
        CutToForm(Old);
        CutToForm(New);
        return true;
    }

private:
    static void CutToForm(std::string_view& part) {
        if (part.size() <= Capacity::Form) return;
        (void)TextRules::CutTo(part, Capacity::Form); // counts the cut
        part = part.substr(0, Capacity::Form);
    }
};

// The codes of one rule text found by their first two characters, for a generator that asks
// one text for many codes, most of them absent: the text is run through once, and a code
// that begins with a digit and a small letter, as nearly all do, is then found at once. The
// answers are those of TCodeView::Read and TextRules::RuleCodeNumber on the whole text.
class TCodeIndex {
public:
    explicit TCodeIndex(std::string_view rules) : Rules(rules), Long(rules.size() >= 0xFF) {
        for (std::size_t p = 0; !Long;) {
            if (p + 1 < rules.size())
                if (const int slot = Slot(rules[p], rules[p + 1]); slot >= 0 && Start[slot] == 0)
                    Start[slot] = static_cast<uint8_t>(p + 1);
            p = rules.find('/', p);
            if (p == std::string_view::npos) break;
            ++p;
        }
    }

    bool Read(std::string_view key, TCodeView& code) const {
        const std::optional<std::string_view> text = From(key);
        if (!text) {
            code.Old = code.New = {};
            return false;
        }
        return code.Read(key, *text);
    }
    // The code's number as TextRules::RuleCodeNumber gives it: -1 where the code is absent.
    int Number(std::string_view key) const {
        const std::optional<std::string_view> text = From(key);
        return text ? TextRules::RuleCodeNumber(key, *text) : -1;
    }
    std::string_view Text() const { return Rules; }

private:
    static int Slot(char a, char b) {
        return a >= '0' && a <= '9' && b >= 'a' && b <= 'z' ? (a - '0') * 26 + (b - 'a') : -1;
    }
    // The text from the code on; the whole text for a key the index does not cover; nothing
    // where the code is absent.
    std::optional<std::string_view> From(std::string_view key) const {
        if (key.size() != 2 || Long) return Rules;
        const int slot = Slot(key[0], key[1]);
        if (slot < 0) return Rules;
        if (Start[slot] == 0) return std::nullopt;
        return Rules.substr(Start[slot] - 1u);
    }

    std::string_view Rules;
    bool Long;                         // too long for the positions: searched as a whole
    std::array<uint8_t, 260> Start{};  // first code of digit and letter, from 1; 0: none
};

// The code of the rules, or nothing where they lack it.
inline std::optional<TCodeView> Find(std::string_view key, std::string_view rules) {
    TCodeView code;
    if (!code.Read(key, rules)) return std::nullopt;
    return code;
}

// Field n (from 1) of a "/"-ended list, as TextRules::NthField gives it.
inline std::string_view Field(std::string_view list, int n) {
    if (n < 1) n = 1;
    std::size_t start = 0;
    for (int k = 1;; ++k) {
        const std::size_t end = list.find('/', start);
        if (end == std::string_view::npos) return {};
        if (k == n) return list.substr(start, end - start);
        start = end + 1;
    }
}

// The last `from` of the text replaced by `to` in place (an empty `from` appends `to`), then
// the text cut to the capacity: TextRules::ReplaceLast and a cut without the copies. Both
// parts come from a code, so they are no longer than a form.
inline void ReplaceIn(std::string& text, std::string_view from, std::string_view to,
                      std::size_t capacity = std::string::npos) {
    if (from.empty()) text.append(to);
    else if (const std::size_t at = text.rfind(from); at != std::string::npos) text.replace(at, from.size(), to);
    TextRules::CutInPlace(text, capacity);
}

// The text gets ";" and `base` with the replacement, then is cut to the capacity.
inline void AppendReplaced(std::string& text, std::string_view base, std::string_view from,
                           std::string_view to, std::size_t capacity = Capacity::Form) {
    std::string alt(base);
    ReplaceIn(alt, from, to);
    text += ';';
    text += alt;
    TextRules::CutInPlace(text, capacity);
}

// Persons 1..6 of a periphrastic form appended to `out`: `mark`, field p of the "/"-ended
// list of auxiliaries (as TextRules::NthField reads it), a blank and the word, each cut to a
// form and ended by "/".
inline void AppendPeriphrastic(std::string& out, std::string_view auxiliaries, std::string_view word,
                               std::string_view mark = {}) {
    std::string item;
    item.reserve(mark.size() + word.size() + 16);
    out.reserve(out.size() + 6 * (mark.size() + word.size() + 10));
    std::size_t start = 0;
    for (int p = 1; p <= 6; ++p) {
        std::string_view auxiliary;
        if (start != std::string_view::npos) {
            const std::size_t end = auxiliaries.find('/', start);
            if (end != std::string_view::npos) auxiliary = auxiliaries.substr(start, end - start);
            start = end == std::string_view::npos ? end : end + 1;
        }
        item.assign(mark);
        item += auxiliary;
        item += ' ';
        item += word;
        TextRules::CutInPlace(item, Capacity::Form);
        out += item;
        out += '/';
    }
}

// The same item for persons 1..6 appended to `out`, each cut to a form and ended by "/".
inline void AppendSixTimes(std::string& out, std::string_view item) {
    for (int p = 1; p <= 6; ++p) {
        if (item.size() > Capacity::Form) out += TextRules::CutTo(item, Capacity::Form);
        else out += item;
        out += '/';
    }
}

// Persons 1..6 of a generator, built in place ([0] unused).
using Slots = std::array<std::string, 7>;

// Every person set to one text, cut to a form.
inline void Fill(Slots& s, std::string_view text) {
    for (int p = 1; p <= 6; ++p) {
        s[p].assign(text);
        TextRules::CutInPlace(s[p], Capacity::Form);
    }
}

// The persons joined into `out` as a form list, each cut to a form.
inline void Join(const Slots& s, std::string& out) {
    std::size_t size = 6;
    for (int p = 1; p <= 6; ++p) size += s[p].size();
    out.clear();
    out.reserve(size);
    for (int p = 1; p <= 6; ++p) {
        out += TextRules::CutView(s[p], Capacity::Form);
        out += '/';
    }
}

} // namespace RuleViews
