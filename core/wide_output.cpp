#include "core/wide_output.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <span>
#include <utility>
#include <vector>

#include "core/code_pages.h"
#include "core/language_ids.h"

namespace {

// A byte of the engine's spelling and the wide text it stands for.
struct TByteMap {
    char Byte;
    std::u16string_view Out;
};
// A byte followed by another that together stand for one letter; both are consumed.
struct TPairMap {
    char Current;
    char Next;
    std::u16string_view Out;
};
// A digraph folded into one byte before the mapping: while From occurs, its last occurrence
// is replaced by To (each replacement shortens the text, so this ends).
struct TSubstitution {
    constexpr TSubstitution(std::string_view from, std::string_view to)
        : From(from), To(to), Once(ReplacesOnce(from, to)) {}
    std::string_view From;
    std::string_view To;
    bool Once; // every occurrence a replacement leaves was there before it

private:
    // The replacement is no longer than what it replaces and shares no byte with it.
    static constexpr bool ReplacesOnce(std::string_view from, std::string_view to) {
        if (from.empty() || to.size() > from.size()) return false;
        for (const char t : to)
            for (const char f : from)
                if (t == f) return false;
        return true;
    }
};

struct TLanguageMapping {
    int Language;
    bool MoveQuotes = false;                     // stress quotes move behind their vowel
    std::span<const TSubstitution> Substitutions;
    std::span<const TByteMap> Bytes;
    std::span<const TPairMap> Pairs;
    std::string_view Blockers;                   // a byte before one of these keeps its own code point
    bool LastKeepsOwn = false;                   // the byte in the last position keeps its own code point
};

// Today's letters with the comma below; clients still type the older cedilla forms and capitals.
constexpr TByteMap kRomanian[] = {{'S', u"\u0219"}, {'T', u"\u021B"}, {'\xE5', u"\u0103"}};
constexpr TByteMap kRomanianInput[] = {{'S', u"\u015F"}, {'T', u"\u0163"}, {'S', u"\u0218"},
                                       {'T', u"\u021A"}, {'S', u"\u015E"}, {'T', u"\u0162"},
                                       {'\xE5', u"\u0102"}};
constexpr TByteMap kSeto[] = {{'?', u"\u0294"}, {'\xEA', u"\u011B"}, {'\xEF', u"\u01D0"},
                              {'\xFB', u"\u01D4"}, {'\xFF', u"\u01DA"}};
constexpr TByteMap kOldNorse[] = {{'O', u"\u01EB"}, {'\xD3', u"\u01EB\u0301"}, {'\x9C', u"\u0153"}};
constexpr TByteMap kTurkish[] = {{'G', u"\u011F"}, {'I', u"\u0131"}, {'S', u"\u015F"}};
constexpr TByteMap kLongVowels[] = {{'\xE4', u"\u0101"}, {'\xEB', u"\u0113"}, {'\xEF', u"\u012B"},
                                    {'\xF6', u"\u014D"}, {'\xFC', u"\u016B"}, {'\xFF', u"\u0233"}};
constexpr TByteMap kLingala[] = {{'E', u"\u025B"}, {'O', u"\u0254"}, {'\xD6', u"\u0254\u030C"}};
constexpr TByteMap kLatin[] = {{'\xE4', u"\u0101"}, {'\xEB', u"\u0113"}, {'\xEF', u"\u012B"},
                               {'\xF6', u"\u014D"}, {'\xFC', u"\u016B"}, {'\xC6', u"\u01E3"},
                               {'"', u"\u0301"}};

constexpr TSubstitution kHindiRules[] = {{"aa", "A"}, {"ee", "E"}, {"ii", "I"}, {"uu", "U"}};
constexpr TByteMap kHindi[] = {{'A', u"\u0101"}, {'E', u"\u0113"}, {'I', u"\u012B"},
                               {'U', u"\u016B"}, {'N', u"\u0303"}, {'w', u"\u0323"}};

constexpr TSubstitution kTamilRules[] = {{"aa", "A"}, {"ee", "E"}, {"ii", "I"}, {"oo", "O"},
                                         {"uu", "U"}, {"ng", "G"}, {"nj", "\xF1"}, {"n2", "2"}};
constexpr TByteMap kTamil[] = {{'A', u"\u0101"},  {'E', u"\u0113"},       {'I', u"\u012B"},
                               {'O', u"\u014D"},  {'U', u"\u016B"},       {'G', u"\u1E45"},
                               {'2', u"N"},       {'c', u"\u00E7"},       {'\xF1', u"\u00F1"},
                               {'d', u"d\u0323"}, {'L', u"l\u0323"},      {'N', u"n\u0323"},
                               {'z', u"z\u0323"}};

constexpr TSubstitution kYiddishRules[] = {{"\xB4\xB4", "s"}, {"\xB4", "z"}};
constexpr TByteMap kYiddish[] = {{'\xB4', u""}};

constexpr TSubstitution kHausaRules[] = {
    {"\xE0\xE0", "\xC0"}, {"\xE8\xE8", "\xC8"}, {"\xEC\xEC", "\xCC"}, {"\xF2\xF2", "\xD2"},
    {"\xF9\xF9", "\xD9"}, {"aa", "A"}, {"ee", "E"}, {"ii", "I"}, {"oo", "O"}, {"uu", "U"}};
constexpr TByteMap kHausa[] = {
    {'A', u"\u0101"}, {'E', u"\u0113"}, {'I', u"\u012B"}, {'O', u"\u014D"}, {'U', u"\u016B"},
    {'\xC0', u"\u0101\u0300"}, {'\xC8', u"\u0113\u0300"}, {'\xCC', u"\u012B\u0300"},
    {'\xD2', u"\u014D\u0300"}, {'\xD9', u"\u016B\u0300"},
    {'B', u"\u0253"}, {'D', u"\u0257"}, {'K', u"\u0199"}};

constexpr TPairMap kEsperanto[] = {{'c', 'x', u"\u0109"}, {'g', 'x', u"\u011D"},
                                   {'h', 'x', u"\u0125"}, {'j', 'x', u"\u0135"},
                                   {'s', 'x', u"\u015D"}, {'u', 'x', u"\u016D"}};
constexpr TPairMap kGothic[] = {{'h', 'v', u"\u0195"}};
constexpr TPairMap kWelsh[] = {{'w', '^', u"\u0175"}, {'y', '^', u"\u0177"}};

constexpr TPairMap kRomaniPairs[] = {
    {'a', '~', u"\u0103"}, {'e', '~', u"\u0115"}, {'o', '~', u"\u014F"},
    {'c', '\xB4', u"\u0107"}, {'s', '\xB4', u"\u015B"}, {'z', '\xB4', u"\u017A"},
    {'Z', '\xB4', u"\u0225"}};
constexpr TByteMap kRomani[] = {{'D', u"\u0398"}};

constexpr TPairMap kOscanPairs[] = {{'a', '~', u"\u0103\u0304"}, {'i', '~', u"\u012D\u0304"}};
constexpr TByteMap kOscan[] = {{'\xE2', u"\u0101"}, {'\xEA', u"\u0113"}, {'\xEE', u"\u012B"},
                               {'\xF4', u"\u014D"}, {'\xFB', u"\u016B"}};

// "h1" to "h3": the laryngeal index is written after its "h".
constexpr TPairMap kProtoIndoEuropeanPairs[] = {
    {'h', '1', u"h\u2081"}, {'h', '2', u"h\u2082"}, {'h', '3', u"h\u2083"}};
// A capital vowel is the long vowel the preparation wrote for a doubled one.
constexpr TByteMap kProtoIndoEuropean[] = {
    {':', u"-"},              {'D', u"d\u02B0"},          {'E', u"\u0113"},
    {'w', u"\u02B7"},         {'A', u"\u0101"},           {'I', u"\u012B"},
    {'O', u"\u014D"},         {'U', u"\u016B"},           {'\xC0', u"\u0101\u0300"},
    {'\xC8', u"\u0113\u0300"}, {'\xCC', u"\u012B\u0300"}, {'\xD2', u"\u014D\u0300"},
    {'\xD9', u"\u016B\u0300"}};

constexpr TPairMap kHittitePairs[] = {{'u', '(', u"u\u032F"}, {'h', ')', u"h\u032E"}};
constexpr TByteMap kHittite[] = {{'S', u"\u0161"},  {'\xE4', u"\u0101"}, {'\xEB', u"\u0113"},
                                 {'\xEF', u"\u012B"}, {'\xF6', u"\u014D"}, {'\xFC', u"\u016B"}};

// language, quotes moved, substitutions, bytes, pairs, blockers, last byte kept as it is
constexpr TLanguageMapping kMappings[] = {
    {5, false, {}, kRomanian, {}, "", false},
    {9, true, {}, kLatin, {}, "", false},
    {11, false, {}, kSeto, {}, "", false},
    {14, false, {}, {}, kEsperanto, "", false},
    {15, false, {}, {}, kGothic, "", false},
    {17, false, {}, kOldNorse, {}, "", false},
    {18, true, {}, kLatin, {}, "", false},
    {23, true, {}, kLatin, {}, "", false},
    {29, false, {}, {}, kWelsh, "", false},
    {31, false, {}, kTurkish, {}, "", false},
    {47, false, kHindiRules, kHindi, {}, "", false},
    {49, false, kHindiRules, kHindi, {}, "", false},
    {50, false, kTamilRules, kTamil, {}, "", false},
    {65, false, {}, kRomani, kRomaniPairs, "~\xB4", true},
    {83, false, {}, kOscan, kOscanPairs, "~", false},
    {87, false, {}, kLongVowels, {}, "", false},
    {96, false, kYiddishRules, kYiddish, {}, "", false},
    {97, false, {}, kProtoIndoEuropean, kProtoIndoEuropeanPairs, "", false},
    {99, false, kHausaRules, kHausa, {}, "", false},
    {108, false, {}, kLingala, {}, "", false},
    {110, false, {}, kHittite, kHittitePairs, "()", false},
};
constexpr std::size_t kMappingCount = std::size(kMappings);

// The UTF-8 output keeps a byte's or a pair's text in a fixed letter of two code points.
constexpr bool PiecesFitTwoCodePoints() {
    for (const TLanguageMapping& m : kMappings) {
        for (const TByteMap& e : m.Bytes)
            if (e.Out.size() > 2) return false;
        for (const TPairMap& p : m.Pairs)
            if (p.Out.size() > 2) return false;
    }
    return true;
}
static_assert(PiecesFitTwoCodePoints());

// Further client spellings of a language's letters, read on input only.
struct TInputAliases {
    int Language;
    std::span<const TByteMap> Letters;
};
constexpr TInputAliases kInputAliases[] = {{5, kRomanianInput}};

// Each byte as its own code point, for the views of the byte tables.
constexpr std::array<char16_t, 256> kOwnCodePoints = [] {
    std::array<char16_t, 256> t{};
    for (unsigned b = 0; b < 256; ++b) t[b] = static_cast<char16_t>(b);
    return t;
}();

using TByteTable = std::array<std::u16string_view, 256>;

// A code point of client text that only the language's output produces and that the ANSI
// conversion would lose, and the engine's spelling it stands for.
struct TInputLetter {
    char16_t CodePoint;
    std::u16string Spelling;
};

// Per byte: whether a pair starts with it, and whether it is a blocker.
struct TByteKinds {
    std::array<bool, 256> PairStart{};
    std::array<bool, 256> Blocker{};
};

struct TTables {
    std::array<int8_t, 256> MappingOfLanguage{};  // index into kMappings, -1 for none
    std::array<TByteTable, kMappingCount> Bytes{};
    std::array<TByteKinds, kMappingCount> Kinds{};
    std::array<std::vector<TInputLetter>, kMappingCount> Input{};
};

// The input letters of a mapping: its bytes, then the language's aliases, then its pairs, a
// later entry for the same code point taking the place of an earlier one.
std::vector<TInputLetter> InputLetters(const TLanguageMapping& m) {
    const std::u16string windows1252 = [] {
        std::string all(256, '\0');
        for (unsigned b = 0; b < 256; ++b) all[b] = static_cast<char>(b);
        return CodePages::ConvertByIndex(CodePages::Windows1252Index, all);
    }();
    auto lost = [&](std::u16string_view letter) {
        return letter.size() == 1 && letter[0] >= 0x100 &&
               windows1252.find(letter[0]) == std::u16string::npos;
    };
    auto spelling = [](char c) { return std::u16string(1, kOwnCodePoints[static_cast<unsigned char>(c)]); };
    std::vector<TInputLetter> letters;
    auto add = [&](std::u16string_view out, std::u16string text) {
        if (!lost(out)) return;
        for (TInputLetter& l : letters)
            if (l.CodePoint == out[0]) {
                l.Spelling = std::move(text);
                return;
            }
        letters.push_back({out[0], std::move(text)});
    };
    for (const TByteMap& e : m.Bytes) add(e.Out, spelling(e.Byte));
    for (const TInputAliases& a : kInputAliases)
        if (a.Language == m.Language)
            for (const TByteMap& e : a.Letters) add(e.Out, spelling(e.Byte));
    for (const TPairMap& p : m.Pairs) add(p.Out, spelling(p.Current) + spelling(p.Next));
    return letters;
}

const TTables& Tables() {
    static const TTables tables = [] {
        TTables t;
        t.MappingOfLanguage.fill(-1);
        for (std::size_t m = 0; m < kMappingCount; ++m) {
            t.MappingOfLanguage[static_cast<std::size_t>(kMappings[m].Language)] =
                static_cast<int8_t>(m);
            for (unsigned b = 0; b < 256; ++b) t.Bytes[m][b] = {&kOwnCodePoints[b], 1};
            for (const TByteMap& e : kMappings[m].Bytes)
                t.Bytes[m][static_cast<unsigned char>(e.Byte)] = e.Out;
            t.Input[m] = InputLetters(kMappings[m]);
            for (const TPairMap& p : kMappings[m].Pairs)
                t.Kinds[m].PairStart[static_cast<unsigned char>(p.Current)] = true;
            for (const char b : kMappings[m].Blockers) t.Kinds[m].Blocker[static_cast<unsigned char>(b)] = true;
        }
        return t;
    }();
    return tables;
}

// Each stress quote trades places with the byte after it, so that it follows its vowel; the
// scan goes on behind the moved quote, so every quote moves exactly one place. A ":" before
// "æ" becomes the single byte "Æ". The scan jumps from one quote or colon to the next.
void MoveQuotes(std::string& text) {
    std::size_t quote = text.find('"'), colon = text.find(':');
    for (;;) {
        const std::size_t i = std::min(quote, colon);
        if (i == std::string::npos || i + 1 >= text.size()) return;
        if (i == quote) {
            std::swap(text[i], text[i + 1]);
            // A colon that the swap put in the quote's place is not read again.
            quote = text.find('"', i + 2);
            if (colon < i + 2) colon = text.find(':', i + 2);
            continue;
        }
        if (text[i + 1] == '\xE6') {
            text[i] = '\xC6';
            text.erase(i + 1, 1);
            if (quote != std::string::npos) --quote;
        }
        colon = text.find(':', i + 1);
    }
}

// The last occurrence of `from` (not empty) that starts at or before `last`, comparing the
// first byte before the rest.
std::size_t LastAtOrBefore(std::string_view text, std::string_view from, std::size_t last) {
    if (from.size() > text.size()) return std::string::npos;
    std::size_t i = std::min(last, text.size() - from.size()) + 1;
    while (i-- > 0)
        if (text[i] == from[0] && std::equal(from.begin() + 1, from.end(), text.begin() + i + 1))
            return i;
    return std::string::npos;
}

// Such a rule replaces the occurrences that the search from the end finds one after the
// other, each left of the last, down to the first one (at `first`): one read from the end
// does it, moving the text between two occurrences once, towards the end; the gap left
// before them is closed at the end.
void ReplaceFromTheEnd(std::string& text, const TSubstitution& rule, std::size_t first) {
    const std::string_view from = rule.From, to = rule.To;
    char* const t = text.data();
    const char last = from.back();
    // [0, end) is as it was; the result's tail starts at w.
    std::size_t end = text.size(), w = end;
    for (std::size_t r = end; r >= first + from.size();) {
        if (t[r - 1] != last) {
            --r;
            continue;
        }
        // The rules are a letter or two: a loop, not a library call.
        std::size_t k = from.size() - 1;
        while (k > 0 && t[r - from.size() + k - 1] == from[k - 1]) --k;
        if (k > 0) {
            --r;
            continue;
        }
        w -= end - r;
        std::memmove(t + w, t + r, end - r);
        r -= from.size();
        w -= to.size();
        std::copy(to.begin(), to.end(), t + w);
        end = r;
    }
    text.erase(end, w - end);
}

// Right of a replaced occurrence none can start beyond the replacement's end: each search
// goes on from there instead of from the end again. Most rules find nothing, which the
// forward search tells fastest.
void Substitute(std::string& text, std::span<const TSubstitution> rules) {
    for (const TSubstitution& rule : rules) {
        const std::size_t first = text.find(rule.From);
        if (first == std::string::npos) continue;
        if (rule.Once) {
            ReplaceFromTheEnd(text, rule, first);
            continue;
        }
        for (auto at = LastAtOrBefore(text, rule.From, text.size()); at != std::string::npos;
             at = LastAtOrBefore(text, rule.From, at + rule.To.size())) {
            text.replace(at, rule.From.size(), rule.To);
        }
    }
}

const TPairMap* FindPair(const TLanguageMapping& m, char current, char next) {
    for (const TPairMap& p : m.Pairs)
        if (p.Current == current && p.Next == next) return &p;
    return nullptr;
}

const TLanguageMapping* MappingOf(int32_t language) {
    if (language < 0 || language > 255) return nullptr;
    const int8_t m = Tables().MappingOfLanguage[static_cast<std::size_t>(language)];
    return m < 0 ? nullptr : &kMappings[m];
}

// The mapping of one language's engine text, written piece by piece through `put` (a byte's or
// a pair's wide text, and the byte whose table entry it is, or -1), so that the wide and the
// UTF-8 output share one walk of the tables.
template <class Put>
void MapForLanguage(const TLanguageMapping& m, std::string_view text, Put&& put) {
    // The text is copied only to be rewritten in place.
    std::string work;
    if (m.MoveQuotes || !m.Substitutions.empty()) {
        work.assign(text);
        if (m.MoveQuotes) MoveQuotes(work);
        Substitute(work, m.Substitutions);
        text = work;
    }

    const TByteTable& bytes = Tables().Bytes[static_cast<std::size_t>(&m - kMappings)];
    if (m.Pairs.empty() && m.Blockers.empty() && !m.LastKeepsOwn) {
        // Byte by byte through the table: no byte looks at its neighbour.
        for (const char c : text) put(bytes[static_cast<unsigned char>(c)], static_cast<unsigned char>(c));
        return;
    }
    // A byte that starts no pair and stands before no blocker goes through the table, which
    // most do: the pair list is searched only for a byte that starts one.
    const TByteKinds& kinds = Tables().Kinds[static_cast<std::size_t>(&m - kMappings)];
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const std::u16string_view own{&kOwnCodePoints[static_cast<unsigned char>(c)], 1};
        if (i + 1 < text.size()) {
            const char next = text[i + 1];
            if (kinds.PairStart[static_cast<unsigned char>(c)])
                if (const TPairMap* p = FindPair(m, c, next)) {
                    put(p->Out, -1);
                    ++i;
                    continue;
                }
            if (kinds.Blocker[static_cast<unsigned char>(next)]) {
                put(own, -1);
                continue;
            }
        } else if (m.LastKeepsOwn) {
            put(own, -1);
            continue;
        }
        put(bytes[static_cast<unsigned char>(c)], static_cast<unsigned char>(c));
    }
}

// Table pieces are BMP code points (no surrogates), at most three UTF-8 bytes each.
char* WriteUtf8(std::u16string_view piece, char* at) {
    for (const char16_t cp : piece) {
        if (cp < 0x80) {
            *at++ = static_cast<char>(cp);
        } else if (cp < 0x800) {
            *at++ = static_cast<char>(0xC0 | (cp >> 6));
            *at++ = static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            *at++ = static_cast<char>(0xE0 | (cp >> 12));
            *at++ = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            *at++ = static_cast<char>(0x80 | (cp & 0x3F));
        }
    }
    return at;
}

// A byte's UTF-8 text: a piece of at most two code points.
struct TUtf8Letter {
    std::array<char, 8> Bytes{};
    uint8_t Size = 0;
};
using TUtf8Table = std::array<TUtf8Letter, 256>;
constexpr std::size_t kMostUtf8PerByte = 6; // a pair's two code points, or one byte's

TUtf8Letter Utf8Letter(std::u16string_view piece) {
    TUtf8Letter l;
    if (piece.size() <= 2) l.Size = static_cast<uint8_t>(WriteUtf8(piece, l.Bytes.data()) - l.Bytes.data());
    return l;
}

// UTF-8 appended to a string through a pointer: room for the most a text can give is made
// first, and what is left over is cut at the end.
class TUtf8Out {
public:
    TUtf8Out(std::string& out, std::size_t inputBytes) : Out(out), Kept(out.size()) {
        Out.resize(Kept + inputBytes * kMostUtf8PerByte + sizeof(TUtf8Letter::Bytes));
        At = Out.data() + Kept;
    }
    ~TUtf8Out() { Out.resize(static_cast<std::size_t>(At - Out.data())); }
    TUtf8Out(const TUtf8Out&) = delete;
    TUtf8Out& operator=(const TUtf8Out&) = delete;
    void Put(const TUtf8Letter& l) {
        std::memcpy(At, l.Bytes.data(), sizeof l.Bytes);
        At += l.Size;
    }
    void Put(std::u16string_view piece) { At = WriteUtf8(piece, At); }
    void Put(const char* from, std::size_t n) {
        std::memcpy(At, from, n);
        At += n;
    }

private:
    std::string& Out;
    std::size_t Kept;
    char* At;
};

// The length of the ASCII run at the start of [p, end), eight bytes at a time.
std::size_t AsciiRun(const char* p, const char* const end) {
    const char* const start = p;
    for (uint64_t word; end - p >= 8; p += 8) {
        std::memcpy(&word, p, sizeof word);
        if ((word & 0x8080808080808080u) != 0) break;
    }
    while (p != end && static_cast<unsigned char>(*p) < 0x80) ++p;
    return static_cast<std::size_t>(p - start);
}

// Each byte of the engine's code page as UTF-8, from the platform's own conversion.
const TUtf8Table& CodePageUtf8() {
    static const TUtf8Table table = [] {
        std::string all(256, '\0');
        for (unsigned b = 0; b < 256; ++b) all[b] = static_cast<char>(b);
        const std::u16string wide = CodePages::ConvertByIndex(CodePages::Windows1252Index, all);
        TUtf8Table t;
        if (wide.size() == 256)
            for (unsigned b = 0; b < 256; ++b) t[b] = Utf8Letter({&wide[b], 1});
        return t;
    }();
    return table;
}

// Each byte of each mapping's table as UTF-8.
const std::array<TUtf8Table, kMappingCount>& Utf8Tables() {
    static const auto tables = [] {
        std::array<TUtf8Table, kMappingCount> t;
        for (std::size_t m = 0; m < kMappingCount; ++m)
            for (unsigned b = 0; b < 256; ++b) t[m][b] = Utf8Letter(Tables().Bytes[m][b]);
        return t;
    }();
    return tables;
}

} // namespace

namespace WideOutput {

std::u16string ToWideForLanguage(int32_t language, std::string_view text) {
    if (text.empty()) return {};
    const TLanguageMapping* m = MappingOf(language);
    if (m == nullptr) return CodePages::ConvertByIndex(CodePages::Windows1252Index, text);
    std::u16string out;
    out.reserve(text.size() + 8);
    MapForLanguage(*m, text, [&](std::u16string_view piece, int) { out += piece; });
    return out;
}

// The languages whose pronoun entries are person labels ("1.Sg.", "Indef."): a label is no
// engine spelling, so the letter mapping would corrupt it.
constexpr int32_t kLabelPronouns[] = {LanguageId::Welsh, LanguageId::Romani,
                                      LanguageId::EarlyNorthGermanic,
                                      LanguageId::ProtoIndoEuropean, LanguageId::Hausa};

std::u16string PronounsToWide(int32_t language, std::string_view text) {
    for (const int32_t id : kLabelPronouns)
        if (id == language) return CodePages::ConvertByIndex(CodePages::Windows1252Index, text);
    return ToWideForLanguage(language, text);
}

void AppendUtf8ForLanguage(int32_t language, std::string_view text, std::string& out) {
    if (text.empty()) return;
    const TLanguageMapping* m = MappingOf(language);
    if (m != nullptr) {
        TUtf8Out utf8(out, text.size());
        const TUtf8Table& letters = Utf8Tables()[static_cast<std::size_t>(m - kMappings)];
        MapForLanguage(*m, text, [&](std::u16string_view piece, int byte) {
            if (byte >= 0) utf8.Put(letters[static_cast<std::size_t>(byte)]);
            else utf8.Put(piece);
        });
        return;
    }
    // ASCII runs in one copy each: most forms have no other letters, and a text of ASCII
    // alone is appended as it is.
    const char* p = text.data();
    const char* const end = p + text.size();
    std::size_t run = AsciiRun(p, end);
    if (run == text.size()) {
        out.append(text);
        return;
    }
    const TUtf8Table& table = CodePageUtf8();
    TUtf8Out utf8(out, text.size());
    for (;;) {
        utf8.Put(p, run);
        p += run;
        if (p == end) break;
        utf8.Put(table[static_cast<unsigned char>(*p++)]);
        run = AsciiRun(p, end);
    }
}

std::u16string FromWideForLanguage(int32_t language, std::u16string_view text) {
    const TLanguageMapping* m = MappingOf(language);
    // Languages whose spelling comes from rules or a pre-pass are not mapped back: their
    // output letters do not name one engine spelling.
    if (m == nullptr || m->MoveQuotes || !m->Substitutions.empty() || text.empty())
        return std::u16string(text);

    const std::vector<TInputLetter>& letters = Tables().Input[static_cast<std::size_t>(m - kMappings)];
    std::u16string mapped;
    mapped.reserve(text.size());
    for (char16_t cp : text) {
        const TInputLetter* letter = nullptr;
        if (cp >= 0x100)
            for (const TInputLetter& l : letters)
                if (l.CodePoint == cp) letter = &l;
        if (letter != nullptr)
            mapped += letter->Spelling;
        else
            mapped += cp;
    }
    return mapped;
}

} // namespace WideOutput
