// Sets of language or tense ids written as text, "1, 5, 13-18, 245-" (a range without an
// end goes up to 65535), turned into ranges at compile time.
#pragma once
#include <array>
#include <cstdint>
#include <string_view>

struct IdSet {
    struct Range {
        int First = 0;
        int Last = -1;
    };
    std::array<Range, 32> Ranges{};
    int Count = 0;

    constexpr bool Has(int id) const {
        for (int i = 0; i < Count; ++i)
            if (id >= Ranges[i].First && id <= Ranges[i].Last) return true;
        return false;
    }
    constexpr bool Empty() const { return Count == 0; }
    constexpr IdSet operator|(const IdSet& other) const {
        IdSet out = *this;
        for (int i = 0; i < other.Count; ++i) {
            if (out.Count == static_cast<int>(out.Ranges.size())) throw "IdSet: too many ranges";
            out.Ranges[out.Count++] = other.Ranges[i];
        }
        return out;
    }
};

namespace IdSetText {
constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }
constexpr int Number(std::string_view text, std::size_t& i) {
    if (i >= text.size() || !IsDigit(text[i])) throw "IdSet: number expected";
    int n = 0;
    while (i < text.size() && IsDigit(text[i])) n = n * 10 + (text[i++] - '0');
    return n;
}
} // namespace IdSetText

consteval IdSet Ids(std::string_view text) {
    IdSet set;
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] == ' ' || text[i] == ',') {
            ++i;
            continue;
        }
        IdSet::Range r;
        r.First = IdSetText::Number(text, i);
        r.Last = r.First;
        if (i < text.size() && text[i] == '-') {
            ++i;
            r.Last = (i < text.size() && IdSetText::IsDigit(text[i])) ? IdSetText::Number(text, i)
                                                                       : 65535;
        }
        if (r.Last < r.First) throw "IdSet: empty range";
        if (set.Count == static_cast<int>(set.Ranges.size())) throw "IdSet: too many ranges";
        set.Ranges[set.Count++] = r;
    }
    return set;
}
