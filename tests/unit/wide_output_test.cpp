#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/code_pages.h"
#include "core/wide_output.h"

namespace {

struct WideCase {
    int32_t Language;
    std::string Bytes;
    std::u16string Expected;
};

// Byte sequences of the engine's spelling and the code points the client receives.
const WideCase kCases[] = {
    // Plain byte mappings.
    {5, "f\xE5" "cuT", u"f\u0103cu\u021B"},     // ș and ț with the comma below
    {5, "S", u"\u0219"},
    {5, "\x80", u"\u0080"},                      // mapped languages give bytes as code points
    {11, "?\xEA\xEF\xFB\xFF", u"\u0294\u011B\u01D0\u01D4\u01DA"},
    {17, "O\xD3", u"\u01EB\u01EB\u0301"},
    {31, "GIS", u"\u011F\u0131\u015F"},
    {87, "\xE4\xEB\xEF\xF6\xFC", u"\u0101\u0113\u012B\u014D\u016B"},
    {108, "EO\xD6", u"\u025B\u0254\u0254\u030C"},
    // Latin and its kin: the stress quote moves behind its vowel, ":æ" is one letter.
    {9, "\"o", u"o\u0301"},
    {9, ":\xE6", u"\u01E3"},
    {9, "am\xE4re", u"am\u0101re"},
    {18, "\"a", u"a\u0301"},
    {23, "x:\xE6", u"x\u01E3"},
    {9, "a\"", u"a\u0301"},                      // a quote in the last place stays there
    {9, "ab\"c", u"abc\u0301"},                  // second-to-last: moves once, no read past the end
    {9, "\"a\"e", u"a\u0301e\u0301"},            // each quote moves exactly one place
    {9, "\"\"a", u"\u0301\u0301a"},
    {9, "\"o:\xE6", u"o\u0301\u01E3"},
    {9, "a:", u"a:"},
    {9, "\":\xE6", u":\u0301\u00E6"},              // a colon the quote passes is not read again
    {9, ":\xE6\"a:\xE6", u"\u01E3a\u0301\u01E3"},   // a quote after the merged letter moves on
    // The same in texts read eight bytes at a time.
    {9, "amab\"amus/:\xE6tas\"", u"amaba\u0301mus/\u01E3tas\u0301"},
    {9, "abcdefg\"hijk", u"abcdefgh\u0301ijk"},
    {9, "abc:defgh:\xE6", u"abc:defgh\u01E3"},
    {23, "\"\"abcdefgh", u"\u0301\u0301abcdefgh"},
    // Substitution rules first.
    {47, "aaN", u"\u0101\u0303"},
    {49, "kuuw", u"k\u016B\u0323"},
    {50, "nj", u"\u00F1"},
    {50, "n2", u"N"},
    {50, "nn2", u"N"},                           // the rule is applied again after each replacement
    {50, "nnn2nn2", u"NN"},
    {99, "aaa", u"a\u0101"},                       // the last pair of a run is the one replaced
    {47, "aaaaa", u"a\u0101\u0101"},
    {99, "xaaayaa", u"xa\u0101y\u0101"},            // each run on its own, text between kept
    {47, "baakiikaa", u"b\u0101k\u012Bk\u0101"},
    {96, "\xB4\xB4\xB4", u"zs"},
    {50, "ngdcL", u"\u1E45d\u0323\u00E7l\u0323"},
    {96, "\xB4\xB4" "a\xB4", u"saz"},
    {99, "\xE0\xE0" "aaB", u"\u0101\u0300\u0101\u0253"},
    {99, "DK", u"\u0257\u0199"},
    {50, "nanjaan2", u"na\u00F1\u0101N"},           // the rules side by side in one text
    {50, "ngn2aa", u"\u1E45N\u0101"},
    {50, "2n2", u"NN"},                           // a rule's last byte alone, at the start
    {99, "aaaa", u"\u0101\u0101"},
    {99, "a\xE0\xE0" "a", u"a\u0101\u0300a"},
    // A look at the neighbouring byte.
    {14, "cxu", u"\u0109u"},
    {14, "ax", u"ax"},
    {14, "c", u"c"},
    {14, "gxhxjxsxux", u"\u011D\u0125\u0135\u015D\u016D"},
    {15, "hvh", u"\u0195h"},
    {15, "hvahv\xFEh", u"\u0195a\u0195\u00FEh"},
    {29, "w^y^^", u"\u0175\u0177^"},
    {65, "D", u"D"},                             // a final D is itself
    {65, "Da", u"\u0398a"},
    {65, "a~e~o~", u"\u0103\u0115\u014F"},
    {65, "c\xB4s\xB4z\xB4Z\xB4", u"\u0107\u015B\u017A\u0225"},
    {65, "D~", u"D~"},
    {65, "aDa~D", u"a\u0398\u0103D"},
    {65, "x~", u"x~"},
    {65, "~a~s\xB4", u"~\u0103\u015B"},             // a pair's second byte alone, then pairs
    {83, "e~", u"e~"},
    {83, "a~i~", u"\u0103\u0304\u012D\u0304"},
    {83, "\xE2\xEA\xEE\xF4\xFB", u"\u0101\u0113\u012B\u014D\u016B"},
    {83, "\xE2~", u"\u00E2~"},
    {97, "h1h2h3", u"h\u2081h\u2082h\u2083"},
    {97, "1:DEw", u"1-d\u02B0\u0113\u02B7"},
    {97, "hh1", u"hh\u2081"},
    {97, "\xE9" "1h1\xE9", u"\u00E9" "1h\u2081\u00E9"}, // a letter before a pair's second byte stays alone
    {15, "\xFEvhv", u"\u00FEv\u0195"},
    {97, "AIOU", u"\u0101\u012B\u014D\u016B"},    // the long vowels of doubled ones
    {97, "\xC0\xC8", u"\u0101\u0300\u0113\u0300"},
    {110, "u(", u"u\u032F"},
    {110, "h)", u"h\u032E"},
    {110, "a)", u"a)"},
    {110, ")", u")"},
    {110, "S(S", u"S(\u0161"},
    {110, "\xE4", u"\u0101"},
    // Every other language: code page 1252.
    {1, "\xF1", u"\u00F1"},
    {1, "\x80", u"\u20AC"},
    {261, "\xE5S", u"\u00E5S"},                  // 5 + 256 is not Romanian
    {-251, "S", u"S"},
    {0, "ab", u"ab"},
};

TEST(WideOutput, MapsEachLanguagesSpelling) {
    for (const WideCase& c : kCases) {
        EXPECT_EQ(WideOutput::ToWideForLanguage(c.Language, c.Bytes), c.Expected)
            << "language " << c.Language << ", bytes \"" << c.Bytes << "\"";
    }
}

TEST(WideOutput, EmptyInputGivesEmptyOutputForEveryLanguage) {
    for (int32_t language = -2; language < 300; ++language)
        EXPECT_TRUE(WideOutput::ToWideForLanguage(language, "").empty()) << language;
}

TEST(WideOutput, EveryByteOfEveryLanguageGivesOutput) {
    // No mapping may read past the end or lose a plain byte: each single byte comes out
    // as at least one code point, except the Yiddish accent, which the rules fold away.
    for (int32_t language = 0; language < 256; ++language) {
        for (unsigned b = 1; b < 256; ++b) {
            const std::string one(1, static_cast<char>(b));
            const auto wide = WideOutput::ToWideForLanguage(language, one);
            if (language == 96 && b == 0xB4) {
                EXPECT_EQ(wide, u"z");
                continue;
            }
            EXPECT_FALSE(wide.empty()) << language << " " << b;
        }
    }
}

// A letter with a table entry of its own, or a plain byte next to those, at each place of a text
// long enough to be read eight bytes at a time.
TEST(WideOutput, LettersAtEveryPlaceOfALongText) {
    struct Case {
        int32_t Language;
        char Byte;
        char16_t Expected;
    };
    const Case cases[] = {{31, 'S', u'\u015F'}, {31, 'G', u'\u011F'}, {31, 'H', u'H'},
                          {31, 'F', u'F'},       {31, 'T', u'T'},       {5, 'T', u'\u021B'},
                          {108, 'O', u'\u0254'}, {11, '?', u'\u0294'},  {96, '\xB4', u'z'},
                          {1, '\xE9', u'\u00E9'}, {1, '\x80', u'\u20AC'}};
    for (const Case& c : cases) {
        for (std::size_t at = 0; at < 19; ++at) {
            std::string text(19, 'a');
            text[at] = c.Byte;
            std::u16string expected(19, u'a');
            expected[at] = c.Expected;
            EXPECT_EQ(WideOutput::ToWideForLanguage(c.Language, text), expected)
                << "language " << c.Language << ", byte " << at;
        }
    }
}

// A pair, or a byte before a byte that it looks at, at each place of a text long enough to be
// read eight bytes at a time.
struct PieceCase {
    int32_t Language;
    std::string Bytes;
    std::u16string Expected;
};
const PieceCase kPieces[] = {
    {65, "a~", u"\u0103"},  {65, "s\xB4", u"\u015B"}, {65, "D~", u"D~"},   {65, "x~", u"x~"},
    {65, "Da", u"\u0398a"}, {14, "cx", u"\u0109"},     {14, "bx", u"bx"},   {15, "hv", u"\u0195"},
    {29, "w^", u"\u0175"},  {110, "u(", u"u\u032F"},   {110, "S(", u"S("}, {110, "S", u"\u0161"},
    {83, "a~", u"\u0103\u0304"}, {83, "\xE2~", u"\u00E2~"}, {97, "h2", u"h\u2082"},
    {97, ":w", u"-\u02B7"}};

TEST(WideOutput, PairsAtEveryPlaceOfALongText) {
    constexpr std::size_t kLength = 19;
    for (const PieceCase& c : kPieces) {
        for (std::size_t at = 0; at + c.Bytes.size() <= kLength; ++at) {
            const std::size_t after = kLength - at - c.Bytes.size();
            const std::string text = std::string(at, 'b') + c.Bytes + std::string(after, 'b');
            const std::u16string expected = std::u16string(at, u'b') + c.Expected + std::u16string(after, u'b');
            EXPECT_EQ(WideOutput::ToWideForLanguage(c.Language, text), expected)
                << "language " << c.Language << ", \"" << c.Bytes << "\" at " << at;
        }
    }
}

// The UTF-8 output is the wide output, encoded: every case, every byte alone and all bytes in
// one text, for every language id and ids outside the byte range, appended after earlier text.
TEST(WideOutput, Utf8OutputIsTheWideOutputEncoded) {
    auto encoded = [](std::u16string_view wide) {
        std::string out;
        for (const char16_t cp : wide) {
            if (cp < 0x80) {
                out += static_cast<char>(cp);
            } else if (cp < 0x800) {
                out += static_cast<char>(0xC0 | (cp >> 6));
                out += static_cast<char>(0x80 | (cp & 0x3F));
            } else {
                out += static_cast<char>(0xE0 | (cp >> 12));
                out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
                out += static_cast<char>(0x80 | (cp & 0x3F));
            }
        }
        return out;
    };
    std::vector<std::string> texts;
    for (const WideCase& c : kCases) texts.push_back(c.Bytes);
    std::string all;
    for (unsigned b = 1; b < 256; ++b) {
        texts.emplace_back(1, static_cast<char>(b));
        all += static_cast<char>(b);
    }
    texts.push_back(all);
    texts.push_back("");
    // One other letter at each place of a longer ASCII text: the ASCII runs are read
    // eight bytes at a time.
    for (std::size_t at = 0; at < 19; ++at) {
        for (const char other : {'\xE9', 'S', 'G', 'H', 'T', 'O', '?', '"', '\xB4'}) {
            std::string text(19, 'a');
            text[at] = other;
            texts.push_back(text);
        }
    }
    for (const PieceCase& c : kPieces)
        for (std::size_t at = 0; at < 12; ++at) texts.push_back(std::string(at, 'b') + c.Bytes + std::string(11 - at, 'b'));
    for (int32_t language = -2; language < 300; ++language) {
        for (const std::string& text : texts) {
            std::string out = "x";
            WideOutput::AppendUtf8ForLanguage(language, text, out);
            EXPECT_EQ(out, "x" + encoded(WideOutput::ToWideForLanguage(language, text)))
                << "language " << language << ", " << text.size() << " bytes";
        }
    }
}

TEST(CodePages, Windows1252ByteForByte) {
    std::string all(256, '\0');
    for (unsigned b = 0; b < 256; ++b) all[b] = static_cast<char>(b);
    const std::u16string wide = CodePages::ConvertByIndex(CodePages::Windows1252Index, all);
    ASSERT_EQ(wide.size(), 256u);
    for (unsigned b = 0; b < 0x80; ++b) EXPECT_EQ(wide[b], b);
    for (unsigned b = 0xA0; b < 0x100; ++b) EXPECT_EQ(wide[b], b);
    const std::pair<unsigned, char16_t> high[] = {
        {0x80, 0x20AC}, {0x81, 0x0081}, {0x8A, 0x0160}, {0x8D, 0x008D}, {0x8F, 0x008F},
        {0x90, 0x0090}, {0x92, 0x2019}, {0x9D, 0x009D}, {0x9F, 0x0178}};
    for (auto [b, cp] : high) EXPECT_EQ(wide[b], cp) << b;
}

TEST(CodePages, TableAndIndexBounds) {
    EXPECT_EQ(CodePages::CodePageTable[8], 1252u);
    EXPECT_EQ(CodePages::CodePageTable.front(), 874u);
    EXPECT_EQ(CodePages::CodePageTable.back(), 1361u);
    EXPECT_TRUE(CodePages::ConvertByIndex(-1, "a").empty());
    EXPECT_TRUE(CodePages::ConvertByIndex(15, "a").empty());
}

TEST(WideOutput, InputMapsBackOnlyLettersTheAnsiPageLoses) {
    struct Case {
        int32_t Language;
        std::u16string In, Expected;
    } cases[] = {
        {5, u"sp\u0103la", u"sp\u00E5la"},          // Romanian ă is written å
        {5, u"\u0219\u021B\u015F\u0163ST", u"STSTST"}, // comma and cedilla forms alike
        {5, u"\u0218\u021A\u015E\u0162\u0102", u"STST\u00E5"},
        {14, u"\u0109e\u0135", u"cxejx"},           // Esperanto letters back to their digraphs
        {31, u"\u0131", u"I"},
        {110, u"\u0161", u"\u0161"},                // š is in code page 1252: left alone
        {47, u"\u0101", u"\u0101"},                 // rule-built spellings are not inverted
        {9, u"\u0101", u"\u0101"},
        {1, u"\u0103", u"\u0103"},
        {261, u"\u0103", u"\u0103"},
        {5, u"", u""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WideOutput::FromWideForLanguage(c.Language, c.In), c.Expected) << c.Language;
}

} // namespace
