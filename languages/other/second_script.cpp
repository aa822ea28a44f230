// The second-script rows: the mark alone for Hindi and Tamil, Urdu glyph codes for Urdu.
#include "languages/other/second_script.h"

#include <algorithm>
#include <array>
#include <cstdint>

using std::string;
using std::string_view;

namespace SecondScript {
namespace {

using Code = unsigned char;

// A consonant letter, its codes, and its digraph with "h" or "w" where the letter has one.
struct TConsonant {
    char Letter;
    string_view Codes;
    char Second;             // '\0': no digraph
    string_view DigraphCodes;
};

constexpr TConsonant kConsonants[] = {
    {'b', "\x4A", 0, ""},         {'B', "\x4A\xC7", 0, ""},
    {'c', "\x87", 0, ""},         {'C', "\x87\xC7", 0, ""},
    {'d', "\x66", 'w', "\x94"},   {'D', "\x66\xC7", 'w', "\x94\xC7"},
    {'f', "\xB0", 0, ""},
    {'g', "\x8D", 'h', "\xAC"},   {'G', "\x8D\xC7", 0, ""},
    {'h', "\xC8", 0, ""},
    {'j', "\x56", 0, ""},         {'J', "\x56\xC7", 0, ""},
    {'k', "\xB8", 'h', "\x62"},   {'K', "\xB8\xC7", 0, ""},
    {'l', "\xBC", 0, ""},         {'L', "\xBC\xC8", 0, ""},
    {'m', "\xC0", 0, ""},         {'M', "\xC0\xC8", 0, ""},
    {'n', "\xC4", 0, ""},         {'N', "\xC4\xC8", 0, ""},
    {'p', "\x83", 0, ""},         {'P', "\x83\xC7", 0, ""},
    {'q', "\xB4", 0, ""},
    {'r', "\x6A", 'w', "\x95"},   {'R', "", 'w', "\x95\xC7"},
    {'s', "\x6E", 'h', "\x72"},
    {'t', "\x4E", 'w', "\x91"},   {'T', "\x4E\xC7", 'w', "\x91\xC7"},
    {'v', "\xCC", 0, ""},
    {'x', "\x62", 0, ""},
    {'y', "\xCE", 0, ""},
    {'z', "\x68", 'h', "\x8B"},
};

// A vowel sequence: its codes after a consonant, and as an independent vowel at the very
// start of the text and elsewhere. Tried in this order: doubled, "ai" and "au", single.
struct TVowel {
    string_view Sequence;
    string_view AfterConsonant, Initial, Elsewhere;
};

constexpr TVowel kVowels[] = {
    {"aa", "\x42", "\x46", "\x42"},
    {"ii", "\xCE", "\x46\xCE", "\xCE"},
    {"uu", "\xCC\xF3", "\x46\xCC", "\xCC\xF3"},
    {"ee", "", "", ""},
    {"oo", "", "", ""},
    {"ai", "\xCE", "\x46\xCE", "\xCE"},
    {"au", "\xCC\xF3", "\x46\xCC", "\xCC\xF3"},
    {"a", "\xF2", "\x42", "\xF2"},
    {"i", "\xF8", "\x42\xF8", "\xF8"},
    {"u", "\xF3", "\x42\xF3", "\xF3"},
    {"e", "\xCE", "\x46\xCE", "\xCE"},
    {"o", "\xCC", "\x46\xCC", "\xCC"},
};

bool IsVowel(char c) { return c == 'a' || c == 'e' || c == 'i' || c == 'o' || c == 'u'; }

const TConsonant* ConsonantOf(char c) {
    for (const TConsonant& k : kConsonants)
        if (k.Letter == c) return &k;
    return nullptr;
}

// The vowel sequence that begins at position i (the text ends in a space, so none runs out).
const TVowel& VowelAt(string_view text, std::size_t i) {
    for (const TVowel& v : kVowels)
        if (text.substr(i, v.Sequence.size()) == v.Sequence) return v;
    return kVowels[std::size(kVowels) - 1]; // not reached: text[i] is a vowel
}

// Stage 1: letters to glyph codes, words still left to right.
string Glyphs(string_view romanized) {
    const string text = string(romanized) + " ";
    string out;
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (c == ' ' || c == '*' || c == '+' || c == ';') {
            out += c;
            ++i;
        } else if (const TConsonant* k = ConsonantOf(c)) {
            if (k->Second != 0 && i + 1 < text.size() && text[i + 1] == k->Second) {
                out += k->DigraphCodes;
                i += 2;
            } else {
                out += k->Codes;
                ++i;
            }
            if (i < text.size() && IsVowel(text[i])) {
                const TVowel& v = VowelAt(text, i);
                out += v.AfterConsonant;
                i += v.Sequence.size();
                if (i < text.size() && text[i] == 'N') {
                    out += '\xE7';
                    ++i;
                }
            }
        } else if (IsVowel(c)) {
            const TVowel& v = VowelAt(text, i);
            out += i == 0 ? v.Initial : v.Elsewhere;
            i += v.Sequence.size();
        } else {
            out += '?';
            ++i;
        }
    }
    return out;
}

bool OneOf(Code c, std::initializer_list<Code> set) {
    return std::find(set.begin(), set.end(), c) != set.end();
}

void Lower(char& c) { c = static_cast<char>(static_cast<Code>(c) - 1); }
void Raise(char& c) { c = static_cast<char>(static_cast<Code>(c) + 1); }

// Stage 2: the contextual forms of one word.
void ShapeWord(string& w) {
    // A word of marks alone is left as it is.
    const std::size_t first = w.find_first_not_of("+*");
    if (first == string::npos) return;
    Lower(w[first]);
    if (w.size() > 1) {
        const Code last = static_cast<Code>(w.back());
        if (OneOf(last, {0x42, 0xCC, 0xE7})) {
        } else if (last == 0xC4) {
            w.back() = '\xE7';
        } else if (last == 0xC8) {
            if (static_cast<Code>(w[w.size() - 2]) == 0xC4) {
                w.pop_back();
                w.back() = '\xE7';
            } else {
                w.back() = '\xC9';
            }
        } else if (last == 0xCE) {
            w.back() = '\x9A';
        } else {
            Raise(w.back());
        }
    }
    // The walk follows the word as it shortens.
    for (std::size_t i = 0; i + 1 < w.size(); ++i) {
        if (!OneOf(static_cast<Code>(w[i]), {0x42, 0x6A, 0xCB, 0xCC, 0xE7})) continue;
        const Code next = static_cast<Code>(w[i + 1]);
        if (OneOf(next, {0x42, 0x46, 0xCC, 0xCE, 0xE7, 0xF3, 0xF8})) continue;
        if (next == 0xF2) {
            if (i + 2 < w.size() && static_cast<Code>(w[i + 2]) == 0xC8) {
                const std::size_t pair = w.rfind("\xF2\xC8");
                w.replace(pair, 2, "\xCA");
            }
            continue;
        }
        Lower(w[i + 1]);
    }
}

} // namespace

string Marked(string_view text) { return string(Mark) + string(text); }

string Urdu(string_view text) {
    const string glyphs = Glyphs(text);
    string result;
    std::size_t start = 0;
    while (start < glyphs.size()) {
        std::size_t end = glyphs.find(' ', start);
        if (end == string::npos) end = glyphs.size();
        string word = glyphs.substr(start, end - start);
        if (!word.empty()) {
            ShapeWord(word);
            result += word;
            result += ' ';
        }
        start = end + 1;
    }
    if (!result.empty()) result.pop_back();
    std::reverse(result.begin(), result.end());
    return string(Mark) + result;
}

} // namespace SecondScript
