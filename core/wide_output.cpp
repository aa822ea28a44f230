#include "core/wide_output.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <memory>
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

// A language's pairs end in at most kMaxPairEnds bytes, and there are at most kMaxPairs.
constexpr std::size_t kMaxPairEnds = 4, kMaxPairs = 8;
constexpr bool PairsFitTheirTables() {
    for (const TLanguageMapping& m : kMappings) {
        if (m.Pairs.size() > kMaxPairs) return false;
        std::size_t ends = 0;
        for (std::size_t i = 0; i < m.Pairs.size(); ++i) {
            bool first = true;
            for (std::size_t j = 0; j < i; ++j) first = first && m.Pairs[j].Next != m.Pairs[i].Next;
            ends += first ? 1 : 0;
        }
        if (ends > kMaxPairEnds) return false;
    }
    return true;
}
static_assert(PairsFitTheirTables());

// The byte 0 is itself in every language: the ASCII ranges of MapByTable start at 1.
constexpr bool NoEntryForNul() {
    for (const TLanguageMapping& m : kMappings) {
        for (const TByteMap& e : m.Bytes)
            if (e.Byte == '\0') return false;
        for (const TPairMap& p : m.Pairs)
            if (p.Current == '\0') return false;
    }
    return true;
}
static_assert(NoEntryForNul());

// The walk that moves the quotes maps byte by byte: no pairs, no neighbours, no rules.
constexpr bool QuotesMoveAlone() {
    for (const TLanguageMapping& m : kMappings)
        if (m.MoveQuotes && (!m.Pairs.empty() || !m.Blockers.empty() || m.LastKeepsOwn ||
                             !m.Substitutions.empty()))
            return false;
    return true;
}
static_assert(QuotesMoveAlone());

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

// A byte's UTF-8 text, a piece of at most two code points (six bytes), with its length in the
// last byte: a letter is written as one eight-byte copy.
struct TUtf8Letter {
    std::array<char, 7> Bytes{};
    uint8_t Size = 0;
};
static_assert(sizeof(TUtf8Letter) == 8);
using TUtf8Table = std::array<TUtf8Letter, 256>;
// The same for writing from the end: the letter ends the eight bytes, its length is the first.
struct TUtf8BackLetter {
    std::array<char, 8> Bytes{};
};

// Each byte as UTF-8, and the most bytes a byte of engine text can give. Back holds each
// letter at the end of its eight bytes (its length in the first), for writing from the end.
struct TUtf8Letters {
    TUtf8Table Of{};
    std::array<TUtf8BackLetter, 256> Back{};
    std::size_t MostPerByte = 0;
};

constexpr uint64_t kEveryByte = 0x0101010101010101u;

// Eight bytes read as one little-endian word: the first byte is the lowest.
static_assert(std::endian::native == std::endian::little);

constexpr uint64_t kHighBits = kEveryByte * 0x80, kLowBits = kEveryByte * 0x7F;

// A set of bytes read eight at a time (see FlaggedBytes): the ASCII ones in [Lo, Hi], as the
// numbers that, added to a byte's low seven bits, set its high bit when they are at least Lo
// and when they are above Hi (0 and 0 for none), and every non-ASCII byte unless NonAscii
// is 0.
struct TWordTest {
    uint64_t AddLo = 0, AddHi = 0;
    uint64_t NonAscii = kHighBits;
    bool Wide = false; // the range holds more than three lowercase letters
};

// A rule set that one read from the end applies and maps whole (see MapFromTheEnd): per byte,
// 1 + the index of the rule whose text ends with it, 0 for none.
struct TRuleEnds {
    bool OnePass = false;
    std::array<uint8_t, 256> Ends{};
    // Every rule folds two bytes into one: per byte that ends a rule, the byte before it and
    // the byte it gives (0 for a rule that keeps its last byte).
    bool TwoIntoOne = false;
    std::array<char, 256> First{}, Into{};
};

struct TMappingTables {
    TByteTable Bytes{};
    TUtf8Letters Utf8;
    std::array<bool, 256> PairStart{};
    std::array<bool, 256> PairEnd{};
    // Per byte that ends a pair, 1 + the index of that end; per end and first byte, 1 + the
    // index of the pair in the language's list (0 for none); each pair's UTF-8 text.
    std::array<uint8_t, 256> PairEndIndex{};
    std::array<std::array<uint8_t, 256>, kMaxPairEnds> PairOf{};
    std::array<TUtf8Letter, kMaxPairs> Utf8Pairs{};
    std::array<bool, 256> Blocker{}; // a byte before one of these keeps its own code point
    // The byte is itself wherever it stands: ASCII, no table entry of its own, no pair.
    std::array<bool, 256> Plain{};
    // The byte is its table's letter wherever it stands: plain, or no pair begins with it and
    // nothing after it or its place makes it keep its own code point.
    std::array<bool, 256> Alone{};
    bool Contextual = false;         // some byte looks at its neighbour or its place
    // The bytes that are not their own code point (a pair's first byte is found from the
    // byte after it), and the ASCII bytes that a byte before them looks at.
    TWordTest Own;
    TWordTest Looked;
    // Neither range is wide: a text is read eight bytes at a time.
    bool ByWords = false;
    TRuleEnds Rules;
};

// Per language id, the index of its mapping in kMappings, -1 for none.
constexpr std::array<int8_t, 256> kMappingOfLanguage = [] {
    std::array<int8_t, 256> of{};
    of.fill(-1);
    for (std::size_t i = 0; i < kMappingCount; ++i)
        of[static_cast<std::size_t>(kMappings[i].Language)] = static_cast<int8_t>(i);
    return of;
}();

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

std::size_t Utf8Size(std::u16string_view piece) {
    std::size_t n = 0;
    for (const char16_t cp : piece) n += cp < 0x80 ? 1 : cp < 0x800 ? 2 : 3;
    return n;
}

TUtf8Letter Utf8Letter(std::u16string_view piece) {
    TUtf8Letter l;
    if (piece.size() <= 2) l.Size = static_cast<uint8_t>(WriteUtf8(piece, l.Bytes.data()) - l.Bytes.data());
    return l;
}

void SetLetter(TUtf8Letters& t, unsigned char b, std::u16string_view piece) {
    const TUtf8Letter l = t.Of[b] = Utf8Letter(piece);
    t.Back[b] = {};
    std::copy(l.Bytes.begin(), l.Bytes.begin() + l.Size, t.Back[b].Bytes.end() - l.Size);
    t.Back[b].Bytes[0] = static_cast<char>(l.Size); // a letter is at most six bytes
    t.MostPerByte = std::max<std::size_t>(t.MostPerByte, l.Size);
}

TUtf8Letters Utf8Letters(const TByteTable& bytes) {
    TUtf8Letters t;
    for (unsigned b = 0; b < 256; ++b) SetLetter(t, static_cast<unsigned char>(b), bytes[b]);
    return t;
}

// Whether b, laid over a at some shift where they share at least one byte, agrees with it on
// every shared byte (b inside a, a inside b, or the end of one the start of the other).
bool CanOverlap(std::string_view a, std::string_view b) {
    const auto na = static_cast<std::ptrdiff_t>(a.size()), nb = static_cast<std::ptrdiff_t>(b.size());
    for (std::ptrdiff_t shift = 1 - nb; shift < na; ++shift) {
        bool agree = true;
        for (std::ptrdiff_t k = std::max<std::ptrdiff_t>(0, -shift); agree && k < nb && shift + k < na; ++k)
            agree = a[static_cast<std::size_t>(shift + k)] == b[static_cast<std::size_t>(k)];
        if (agree) return true;
    }
    return false;
}

// Rules that do not touch one another: no replacement is empty, no two rules' texts can
// overlap, and no replacement holds a byte of another rule's text. Applying such rules one
// after the other, each from the end, comes to the same as one read from the end that at each
// place replaces the rule whose text ends there: no rule makes or breaks an occurrence of
// another, and each rule's own occurrences are still found last one first. A rule that does
// not replace once must keep only its last byte ("n2" to "2"): it takes away what stands
// before that byte, again while the bytes before match.
TRuleEnds RuleEnds(std::span<const TSubstitution> rules) {
    TRuleEnds t;
    if (rules.empty() || rules.size() > 0xFF) return t;
    for (std::size_t i = 0; i < rules.size(); ++i) {
        const TSubstitution& rule = rules[i];
        if (rule.From.empty() || rule.To.empty()) return t;
        if (!rule.Once && !(rule.From.size() > 1 && rule.To.size() == 1 &&
                            rule.From.find(rule.To[0]) == rule.From.size() - 1))
            return t;
        for (std::size_t j = 0; j < rules.size(); ++j) {
            if (i == j) continue;
            if (CanOverlap(rules[i].From, rules[j].From)) return t;
            if (rules[i].To.find_first_of(rules[j].From) != std::string_view::npos) return t;
        }
    }
    // Texts that cannot overlap end in different bytes.
    t.TwoIntoOne = true;
    for (std::size_t i = 0; i < rules.size(); ++i) {
        const auto end = static_cast<unsigned char>(rules[i].From.back());
        t.Ends[end] = static_cast<uint8_t>(i + 1);
        t.TwoIntoOne = t.TwoIntoOne && rules[i].From.size() == 2 && rules[i].To.size() == 1 && rules[i].To[0] != '\0';
        t.First[end] = rules[i].From[0];
        t.Into[end] = rules[i].Once ? rules[i].To[0] : '\0';
    }
    t.OnePass = true;
    return t;
}

// The ASCII bytes of `set` (0 is never in it) as a word test.
TWordTest WordTest(const std::array<bool, 256>& set) {
    unsigned lo = 0x80, hi = 0x7F;
    for (unsigned b = 1; b < 0x80; ++b) {
        if (!set[b]) continue;
        lo = std::min(lo, b);
        hi = b;
    }
    TWordTest t;
    t.AddLo = kEveryByte * (0x80 - lo);
    t.AddHi = kEveryByte * (0x7F - hi);
    t.Wide = std::min(hi, unsigned{'z'}) + 1 > std::max(lo, unsigned{'a'}) + 3;
    return t;
}

TMappingTables BuildMappingTables(const TLanguageMapping& m) {
    TMappingTables mt;
    for (unsigned b = 0; b < 256; ++b) mt.Bytes[b] = {&kOwnCodePoints[b], 1};
    for (const TByteMap& e : m.Bytes) mt.Bytes[static_cast<unsigned char>(e.Byte)] = e.Out;
    // Each language's letters are the bytes' own but for its table entries.
    mt.Utf8 = Utf8Letters(mt.Bytes);
    // A byte of a pair, or one kept as its own code point, gives at most two bytes each.
    mt.Utf8.MostPerByte = std::max<std::size_t>(mt.Utf8.MostPerByte, 2);
    uint8_t pairEnds = 0;
    for (std::size_t i = 0; i < m.Pairs.size(); ++i) {
        const TPairMap& p = m.Pairs[i];
        const auto current = static_cast<unsigned char>(p.Current), next = static_cast<unsigned char>(p.Next);
        mt.PairStart[current] = true;
        mt.PairEnd[next] = true;
        if (mt.PairEndIndex[next] == 0) mt.PairEndIndex[next] = ++pairEnds;
        // The first of two equal pairs is the one found.
        uint8_t& of = mt.PairOf[mt.PairEndIndex[next] - 1u][current];
        if (of == 0) of = static_cast<uint8_t>(i + 1);
        mt.Utf8Pairs[i] = Utf8Letter(p.Out);
        mt.Utf8.MostPerByte = std::max(mt.Utf8.MostPerByte, (Utf8Size(p.Out) + 1) / 2);
    }
    for (const char b : m.Blockers) mt.Blocker[static_cast<unsigned char>(b)] = true;
    for (unsigned b = 0; b < 0x80; ++b)
        mt.Plain[b] = !mt.PairStart[b] && mt.Bytes[b].size() == 1 && mt.Bytes[b][0] == b;
    // A moving quote is read in the byte range (Latin's table has it too).
    if (m.MoveQuotes) mt.Plain['"'] = false;
    for (unsigned b = 0; b < 256; ++b)
        mt.Alone[b] = mt.Plain[b] || (!mt.PairStart[b] && m.Blockers.empty() && !m.LastKeepsOwn);
    mt.Contextual = !m.Pairs.empty() || !m.Blockers.empty() || m.LastKeepsOwn;
    std::array<bool, 256> notOwn{}, looked{};
    for (unsigned b = 0; b < 0x80; ++b)
        notOwn[b] = !mt.Plain[b] && !(mt.PairStart[b] && mt.Bytes[b].size() == 1 && mt.Bytes[b][0] == b);
    for (unsigned b = 0; b < 0x80; ++b) looked[b] = mt.PairEnd[b] || mt.Blocker[b];
    mt.Own = WordTest(notOwn);
    mt.Looked = WordTest(looked);
    auto high = [](char b) { return (static_cast<unsigned char>(b) & 0x80) != 0; };
    if (std::none_of(m.Pairs.begin(), m.Pairs.end(), [&](const TPairMap& p) { return high(p.Next); }) &&
        std::none_of(m.Blockers.begin(), m.Blockers.end(), high))
        mt.Looked.NonAscii = 0;
    // A range over most letters would send nearly every word to the byte walk.
    mt.ByWords = !mt.Own.Wide && !mt.Looked.Wide;
    // The read from the end maps byte by byte: no neighbours, no quotes to move first.
    if (!mt.Contextual && !m.MoveQuotes) mt.Rules = RuleEnds(m.Substitutions);
    return mt;
}

// Each language's tables are built when the language is first asked for: a process that
// serves one language builds one. The statics make the first use safe from any thread.
template <std::size_t I>
const TMappingTables& MappingTablesAt() {
    static const TMappingTables tables = BuildMappingTables(kMappings[I]);
    return tables;
}
template <std::size_t... I>
constexpr auto MappingTableGetters(std::index_sequence<I...>) {
    return std::array<const TMappingTables& (*)(), sizeof...(I)>{&MappingTablesAt<I>...};
}
constexpr auto kMappingTablesOf = MappingTableGetters(std::make_index_sequence<kMappingCount>{});

// Each byte of the engine's code page as UTF-8, built on first use.
const TUtf8Letters& CodePageLetters() {
    static const TUtf8Letters letters = [] {
        std::string all(256, '\0');
        for (unsigned b = 0; b < 256; ++b) all[b] = static_cast<char>(b);
        const std::u16string wide = CodePages::ConvertByIndex(CodePages::Windows1252Index, all);
        TByteTable codePage{};
        if (wide.size() == 256)
            for (unsigned b = 0; b < 256; ++b) codePage[b] = {&wide[b], 1};
        return Utf8Letters(codePage);
    }();
    return letters;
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

// The text in the language's spelling before the letters are mapped: the digraphs folded, in
// `work` when there are rules.
std::string_view Respelled(const TLanguageMapping& m, std::string_view text, std::string& work) {
    if (m.Substitutions.empty()) return text;
    work.assign(text);
    Substitute(work, m.Substitutions);
    return work;
}

// The high bit of each of eight bytes that is `b`, exact up to the first such byte.
uint64_t BytesEqualTo(uint64_t word, char b) {
    const uint64_t zeroWhereEqual = word ^ (kEveryByte * static_cast<unsigned char>(b));
    return (zeroWhereEqual - kEveryByte) & ~zeroWhereEqual & kHighBits;
}

// The high bit of each of eight bytes that is not ASCII or in the test's range, exact up to the
// first such byte: only a non-ASCII byte's sums carry into the next byte.
uint64_t OtherBytes(uint64_t word, const TWordTest& test) {
    return (word | ((word + test.AddLo) & ~(word + test.AddHi))) & kHighBits;
}

// The same, exact for every byte, with the non-ASCII bytes flagged only where the test says so:
// no sum of a byte's low seven bits and a number below 0x80 carries into the next byte.
uint64_t FlaggedBytes(uint64_t word, const TWordTest& test) {
    const uint64_t low = word & kLowBits;
    return ((word & test.NonAscii) | ((low + test.AddLo) & ~(low + test.AddHi))) & kHighBits;
}

// A one-pass rule set applied and mapped in one read from the end: each kept or replacing byte
// goes to `sink` as its letter, last byte first.
template <class BackSink>
BackSink MapFromTheEnd(std::string_view text, const TRuleEnds& ends,
                       std::span<const TSubstitution> rules, BackSink sink) {
    const char* const t = text.data();
    if (ends.TwoIntoOne) {
        // Most bytes end no rule: they take the straight way through the loop.
        for (const char* p = t + text.size(); p != t;) {
            const auto c = static_cast<unsigned char>(*--p);
            if (ends.Ends[c] != 0 && p != t && p[-1] == ends.First[c]) [[unlikely]] {
                --p;
                if (const char into = ends.Into[c]; into != '\0') {
                    sink.Letter(static_cast<unsigned char>(into));
                    continue;
                }
                // The rule keeps its last byte, which the bytes before it may match again.
                while (p != t && p[-1] == ends.First[c]) --p;
            }
            sink.Letter(c);
        }
        return sink;
    }
    for (std::size_t r = text.size(); r > 0;) {
        if (const uint8_t e = ends.Ends[static_cast<unsigned char>(t[r - 1])]; e != 0) {
            const TSubstitution& rule = rules[e - 1u];
            const std::string_view from = rule.From;
            // The rules are a letter or two: a loop, not a library call.
            bool match = r >= from.size();
            for (std::size_t k = from.size() - 1; match && k > 0; --k)
                match = t[r - from.size() + k - 1] == from[k - 1];
            if (match && rule.Once) {
                for (std::size_t k = rule.To.size(); k-- > 0;)
                    sink.Letter(static_cast<unsigned char>(rule.To[k]));
                r -= from.size();
                continue;
            }
            if (match) {
                // The rule keeps its last byte, which the bytes before it may match again.
                const std::string_view before = from.substr(0, from.size() - 1);
                r -= from.size();
                while (r >= before.size() && std::string_view(t + r - before.size(), before.size()) == before)
                    r -= before.size();
                sink.Letter(static_cast<unsigned char>(from.back()));
                continue;
            }
        }
        sink.Letter(static_cast<unsigned char>(t[--r]));
    }
    return sink;
}

// A text read eight bytes at a time: most of a form is ASCII that stays as it is, written as
// it stands up to the first byte that `others(word, at)` flags (see OtherBytes); `others` may
// read `Ahead` bytes past the word. `special` writes what starts at such a byte, and at every
// byte of a short tail, and gives the place after it.
template <std::size_t Ahead, class Sink, class Others, class Special>
Sink MapByWords(std::string_view text, Sink sink, Others others, Special special) {
    const char* p = text.data();
    const char* const end = p + text.size();
    for (uint64_t word; static_cast<std::size_t>(end - p) >= 8 + Ahead;) {
        std::memcpy(&word, p, sizeof word);
        const uint64_t other = others(word, p);
        if (other == 0) {
            sink.Plain8(p, 8);
            p += 8;
            continue;
        }
        const int plain = std::countr_zero(other) / 8;
        sink.Plain8(p, plain);
        p = special(p + plain, end, sink);
    }
    while (p != end) p = special(p, end, sink);
    return sink;
}

// Each byte through the table.
template <class Sink>
Sink MapByTable(std::string_view text, const TWordTest& own, Sink sink) {
    return MapByWords<0>(
        text, sink, [own](uint64_t word, const char*) { return OtherBytes(word, own); },
        [](const char* p, const char*, Sink& s) {
            s.Letter(static_cast<unsigned char>(*p));
            return p + 1;
        });
}

// Latin and its kin: each stress quote trades places with the byte after it, so that it
// follows its vowel (a quote in the last place stays), and the pair is not read again; ":"
// before "æ" is the single byte "Æ".
template <class Sink>
Sink MapMovingQuotes(std::string_view text, const TWordTest& own, Sink sink) {
    return MapByWords<0>(
        text, sink,
        [own](uint64_t word, const char*) {
            return OtherBytes(word, own) | BytesEqualTo(word, ':');
        },
        [](const char* p, const char* end, Sink& s) {
            if (end - p >= 2) {
                if (p[0] == '"') {
                    s.Letter(static_cast<unsigned char>(p[1]));
                    s.Letter(static_cast<unsigned char>('"'));
                    return p + 2;
                }
                if (p[0] == ':' && p[1] == '\xE6') {
                    s.Letter(0xC6);
                    return p + 2;
                }
            }
            s.Letter(static_cast<unsigned char>(*p));
            return p + 1;
        });
}

// One byte of a language whose bytes look at their neighbours, or the pair it starts, written
// into `s`; gives the place after it. Inlined, so that the sink stays in registers.
template <class Sink>
[[gnu::always_inline]] inline const char* MapNeighbourByte(const TLanguageMapping& m,
                                                           const TMappingTables& tables,
                                                           const char* p, const char* end, Sink& s) {
    const auto c = static_cast<unsigned char>(*p);
    if (tables.Plain[c]) {
        // Most bytes: no look at the neighbours.
        s.Plain(static_cast<char>(c));
        return p + 1;
    }
    if (tables.Alone[c]) {
        s.Letter(c);
        return p + 1;
    }
    if (end - p > 1) {
        const auto next = static_cast<unsigned char>(p[1]);
        if (const uint8_t pairEnd = tables.PairEndIndex[next]; pairEnd != 0)
            if (const uint8_t pair = tables.PairOf[pairEnd - 1u][c]; pair != 0) {
                s.Pair(pair - 1u);
                return p + 2;
            }
        if (!tables.Blocker[next]) {
            s.Letter(c);
            return p + 1;
        }
    } else if (!m.LastKeepsOwn) {
        s.Letter(c);
        return p + 1;
    }
    s.Piece({&kOwnCodePoints[c], 1});
    return p + 1;
}

// One language's engine text, already respelled, written byte by byte into `sink`: a plain
// byte as itself, a byte as its table entry, or a piece (a pair's text, a byte's own code
// point).
template <class Sink>
Sink MapBytes(const TLanguageMapping& m, const TMappingTables& tables, std::string_view text,
              Sink sink) {
    if (m.MoveQuotes) return MapMovingQuotes(text, tables.Own, sink);
    // No byte looks at its neighbour.
    if (!tables.Contextual) return MapByTable(text, tables.Own, sink);
    auto byte = [&](const char* p, const char* end, Sink& s) {
        return MapNeighbourByte(m, tables, p, end, s);
    };
    if (tables.ByWords)
        // A byte is its own code point unless its table says otherwise or the byte after it is
        // one that a byte before looks at (the last byte is read alone, in the tail).
        return MapByWords<1>(
            text, sink,
            [own = tables.Own, looked = tables.Looked](uint64_t word, const char* at) {
                uint64_t next;
                std::memcpy(&next, at + 1, sizeof next);
                return OtherBytes(word, own) | FlaggedBytes(next, looked);
            },
            byte);
    const char* const end = text.data() + text.size();
    for (const char* p = text.data(); p != end;) p = byte(p, end, sink);
    return sink;
}

// The sinks are small values, passed to the walks and given back: their pointers stay in
// registers, which no byte written through them can change.
struct TWideSink {
    std::u16string* Out;
    const TByteTable* Bytes;
    std::span<const TPairMap> Pairs;
    void Plain(char c) { *Out += static_cast<char16_t>(c); }
    void Letter(unsigned char b) { *Out += (*Bytes)[b]; }
    void Piece(std::u16string_view piece) { *Out += piece; }
    void Pair(std::size_t i) { *Out += Pairs[i].Out; }
    // The first n of eight plain bytes.
    void Plain8(const char* p, int n) {
        for (int k = 0; k < n; ++k) *Out += static_cast<char16_t>(p[k]);
    }
};

// UTF-8 written through a pointer into room made beforehand (at least eight bytes more than
// the text can need: a letter is written as one eight-byte copy).
struct TUtf8Sink {
    char* At;
    const TUtf8Table* Letters;
    const TUtf8Letter* Pairs;
    void Plain(char c) { *At++ = c; }
    void Letter(unsigned char b) {
        std::memcpy(At, &(*Letters)[b], sizeof(TUtf8Letter));
        At += (*Letters)[b].Size;
    }
    void Piece(std::u16string_view piece) { At = WriteUtf8(piece, At); }
    void Pair(std::size_t i) {
        std::memcpy(At, &Pairs[i], sizeof(TUtf8Letter));
        At += Pairs[i].Size;
    }
    // The first n of eight plain bytes: all eight are copied, the rest written over later.
    void Plain8(const char* p, int n) {
        std::memcpy(At, p, 8);
        At += n;
    }
};

// Sinks written from the end, down from At; the room below At is made beforehand.
struct TWideBackSink {
    char16_t* At;
    const TByteTable* Bytes;
    void Letter(unsigned char b) {
        const std::u16string_view piece = (*Bytes)[b];
        At -= piece.size();
        std::copy(piece.begin(), piece.end(), At);
    }
};

// Each letter is written as one eight-byte copy that ends where the letter ends: room for
// eight bytes more than the text can need, below it.
struct TUtf8BackSink {
    char* At;
    const std::array<TUtf8BackLetter, 256>* Letters;
    void Letter(unsigned char b) {
        const TUtf8BackLetter& l = (*Letters)[b];
        std::memcpy(At - sizeof(TUtf8BackLetter), l.Bytes.data(), sizeof(TUtf8BackLetter));
        At -= static_cast<unsigned char>(l.Bytes[0]);
    }
};

// Appends what `write(room, roomEnd)` builds in a room of `most` bytes (and the eight more that
// a letter's copy can reach past them) and gives back as a view inside it. Most texts are
// short and built on the stack: a room made in `out` would first be cleared, only to be
// written over.
template <class Write>
void AppendBuilt(std::string& out, std::size_t most, Write write) {
    constexpr std::size_t kStackRoom = 512;
    if (most <= kStackRoom - sizeof(TUtf8Letter)) {
        char room[kStackRoom];
        out.append(write(room, room + most + sizeof(TUtf8Letter)));
        return;
    }
    const std::size_t kept = out.size();
    out.resize(kept + most + sizeof(TUtf8Letter));
    char* const room = out.data() + kept;
    const std::string_view built = write(room, room + most + sizeof(TUtf8Letter));
    std::memmove(room, built.data(), built.size());
    out.resize(kept + built.size());
}

// The view from `begin` to `end`.
std::string_view Between(const char* begin, const char* end) {
    return {begin, static_cast<std::size_t>(end - begin)};
}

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

// The mapping of a language and its tables, or null for the code page 1252 path.
const TLanguageMapping* MappingOf(int32_t language) {
    if (language < 0 || language > 255) return nullptr;
    const int8_t m = kMappingOfLanguage[static_cast<std::size_t>(language)];
    return m < 0 ? nullptr : &kMappings[m];
}

const TMappingTables& TablesOf(const TLanguageMapping& m) {
    return kMappingTablesOf[static_cast<std::size_t>(&m - kMappings)]();
}

} // namespace

namespace WideOutput {

std::u16string ToWideForLanguage(int32_t language, std::string_view text) {
    if (text.empty()) return {};
    const TLanguageMapping* m = MappingOf(language);
    if (m == nullptr) return CodePages::ConvertByIndex(CodePages::Windows1252Index, text);
    const TMappingTables& mt = TablesOf(*m);
    std::u16string out;
    if (mt.Rules.OnePass) {
        // Every byte gives at most two code points.
        out.resize(2 * text.size());
        const TWideBackSink sink =
            MapFromTheEnd(text, mt.Rules, m->Substitutions, TWideBackSink{out.data() + out.size(), &mt.Bytes});
        out.erase(0, static_cast<std::size_t>(sink.At - out.data()));
        return out;
    }
    std::string work;
    text = Respelled(*m, text, work);
    out.reserve(text.size() + 8);
    MapBytes(*m, mt, text, TWideSink{&out, &mt.Bytes, m->Pairs});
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
    if (const TLanguageMapping* m = MappingOf(language)) {
        const TMappingTables& mt = TablesOf(*m);
        if (mt.Rules.OnePass) {
            // The letters are written from the end of the room down.
            AppendBuilt(out, text.size() * mt.Utf8.MostPerByte, [&](char*, char* end) {
                return Between(MapFromTheEnd(text, mt.Rules, m->Substitutions, TUtf8BackSink{end, &mt.Utf8.Back}).At,
                               end);
            });
            return;
        }
        std::string work;
        text = Respelled(*m, text, work);
        AppendBuilt(out, text.size() * mt.Utf8.MostPerByte, [&](char* room, char*) {
            return Between(room, MapBytes(*m, mt, text, TUtf8Sink{room, &mt.Utf8.Of, mt.Utf8Pairs.data()}).At);
        });
        return;
    }
    // A text of ASCII alone, as many forms are, is appended as it is.
    const std::size_t run = AsciiRun(text.data(), text.data() + text.size());
    if (run == text.size()) {
        out.append(text);
        return;
    }
    const TUtf8Letters& codePage = CodePageLetters();
    AppendBuilt(out, text.size() * codePage.MostPerByte, [&](char* room, char*) {
        std::memcpy(room, text.data(), run);
        return Between(room, MapByTable(text.substr(run), TWordTest{}, TUtf8Sink{room + run, &codePage.Of, nullptr}).At);
    });
}

std::u16string FromWideForLanguage(int32_t language, std::u16string_view text) {
    const TLanguageMapping* m = MappingOf(language);
    // Languages whose spelling comes from rules or a pre-pass are not mapped back: their
    // output letters do not name one engine spelling.
    if (m == nullptr || m->MoveQuotes || !m->Substitutions.empty() || text.empty())
        return std::u16string(text);

    // Built on first use: only client input reads them.
    static const std::array<std::vector<TInputLetter>, kMappingCount> inputs = [] {
        std::array<std::vector<TInputLetter>, kMappingCount> all;
        for (std::size_t i = 0; i < kMappingCount; ++i) all[i] = InputLetters(kMappings[i]);
        return all;
    }();
    const std::vector<TInputLetter>& letters = inputs[static_cast<std::size_t>(m - kMappings)];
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
