// The key of a numbered rule code ("12a": sub-tense 12, letter a), written into a small
// buffer of its own instead of a new string for every lookup.
#pragma once
#include <array>
#include <charconv>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/text_rules.h"

class TCodeKey {
public:
    TCodeKey(int32_t n, char letter) {
        char* end = std::to_chars(Text.data(), Text.data() + Text.size() - 1, n).ptr;
        *end = letter;
        Size = static_cast<std::size_t>(end - Text.data()) + 1;
    }
    operator std::string_view() const { return {Text.data(), Size}; }

private:
    std::array<char, 13> Text{}; // an int32 and the letter
    std::size_t Size = 0;
};

// The numbered codes of one rule text ("10p33": sub-tense 10, letter p) found in one walk,
// for a generator that asks a text for many of them, most absent: the core's index covers
// single-digit keys, and the two-digit sub-tenses would each search the whole text. The
// answers are those of TCodeView::Read and RuleCodeNumber on the whole text; a key outside
// the index (a number past MaxNumber, a letter not small) is searched as they search it.
class TNumberedCodes {
public:
    static constexpr int32_t MaxNumber = 15;

    // The index of `rules`, which must outlive it.
    void Assign(std::string_view rules) {
        Rules = rules;
        Start.fill(0);
        Long = rules.size() >= 0xFFFF;
        for (std::size_t s = 0; !Long;) {
            std::size_t j = s;
            while (j < rules.size() && rules[j] >= '0' && rules[j] <= '9') ++j;
            // TCodeKey writes no leading zero, nor more than two digits here.
            if (const std::size_t digits = j - s; digits == 1 || (digits == 2 && rules[s] != '0')) {
                const int32_t n = digits == 1 ? rules[s] - '0' : (rules[s] - '0') * 10 + rules[s + 1] - '0';
                if (n <= MaxNumber && j < rules.size() && rules[j] >= 'a' && rules[j] <= 'z') {
                    uint16_t& first = Start[Slot(n, rules[j])];
                    if (first == 0) first = static_cast<uint16_t>(s + 1);
                }
            }
            s = rules.find('/', s);
            if (s == std::string_view::npos) break;
            ++s;
        }
    }
    bool Read(int32_t n, char letter, TextRules::TCodeView& code) const {
        const std::size_t from = From(n, letter);
        if (from == std::string_view::npos) {
            code.Old = code.New = {};
            return false;
        }
        return code.Read(TCodeKey(n, letter), Rules.substr(from));
    }
    // -1 where the code is absent.
    int Number(int32_t n, char letter) const {
        const std::size_t from = From(n, letter);
        return from == std::string_view::npos ? -1 : TextRules::RuleCodeNumber(TCodeKey(n, letter), Rules.substr(from));
    }

private:
    static std::size_t Slot(int32_t n, char letter) { return static_cast<std::size_t>(n * 26 + (letter - 'a')); }
    // Where the search starts: 0 for a key the index does not cover; npos where it is absent.
    std::size_t From(int32_t n, char letter) const {
        if (Long || n < 0 || n > MaxNumber || letter < 'a' || letter > 'z') return 0;
        const uint16_t first = Start[Slot(n, letter)];
        return first == 0 ? std::string_view::npos : first - 1u;
    }

    std::string_view Rules;
    bool Long = false;
    std::array<uint16_t, (MaxNumber + 1) * 26> Start{};
};

// The index of the last text asked for, over a copy of its own: a record passed by value
// brings its rules in a new string each call, so the text, not its place, is the key.
// Guarded by the engine lock, like every engine-wide state.
class TKeptCodes {
public:
    const TNumberedCodes& For(std::string_view rules) {
        if (!Valid || Text != rules) {
            Text.assign(rules);
            Codes.Assign(Text);
            Valid = true;
        }
        return Codes;
    }

private:
    bool Valid = false;
    std::string Text;
    TNumberedCodes Codes;
};
