// The codes of one tense group that a rule string holds, found in one pass over it, so that a
// generator reads only the codes that are there.
#pragma once
#include <cstdint>
#include <string_view>

#include "core/module_skeleton.h"

namespace RuleLetters {

// Bit (letter - 'a') is set when a code of the rules (at the start or after a "/") begins
// with the digit and that letter: "1a{e>è}/1i" gives the bits of a and i for '1'.
inline uint32_t After(char digit, std::string_view rules) {
    uint32_t letters = 0;
    for (std::size_t p = 0; p < rules.size();) {
        if (rules[p] == digit && p + 1 < rules.size() && rules[p + 1] >= 'a' && rules[p + 1] <= 'z')
            letters |= uint32_t{1} << (rules[p + 1] - 'a');
        const std::size_t slash = rules.find('/', p);
        if (slash == std::string_view::npos) break;
        p = slash + 1;
    }
    return letters;
}

// The rules hold the two-character code `key` (a digit and a letter) whose letters are these.
inline bool Holds(uint32_t letters, std::string_view key) {
    return key.size() == 2 && key[1] >= 'a' && key[1] <= 'z' && (letters >> (key[1] - 'a') & 1) != 0;
}

// The codes of one group of a rule string: HasCode and TCode::Read for keys such as "2a",
// answered from the letters where the rules lack the code.
class TGroup {
public:
    TGroup(char digit, std::string_view rules) : letters_(After(digit, rules)), rules_(rules) {}
    bool Has(std::string_view key) const { return Holds(letters_, key); }
    // The rules hold some code of the group's digit and a letter.
    bool Any() const { return letters_ != 0; }
    bool Read(RuleCodes::TCode& code, std::string_view key) const {
        if (Has(key)) return code.Read(key, rules_);
        code.Old.clear();
        code.New.clear();
        return false;
    }
    // The same with views into the rules, which must outlive them.
    bool Read(TextRules::TCodeView& code, std::string_view key) const {
        if (Has(key)) return code.Read(key, rules_);
        code.Old = code.New = {};
        return false;
    }

private:
    uint32_t letters_;
    std::string_view rules_;
};

} // namespace RuleLetters
