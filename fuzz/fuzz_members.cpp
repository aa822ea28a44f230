// Arbitrary bytes as a sequence of member calls on one automation object over the bundled
// lexicon (verb.db beside the binary). Besides the sanitizers it checks the member frame:
// every member succeeds, ids outside 0..255 give the empty result, a person's item holds
// no "/", and every candidate infinitive is a line ending in its confidence.
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <string>

#include "automation/tverb.h"
#include "core/options.h"

namespace {

void Check(bool ok) {
    if (!ok) std::abort();
}

// Reads the input front to back; past its end every value is 0.
struct Reader {
    const uint8_t* Data;
    size_t Size;
    size_t At = 0;

    bool More() const { return At < Size; }
    uint8_t Byte() { return At < Size ? Data[At++] : 0; }
    int32_t Number() {
        // Mostly small ids and persons, then ids whose low byte is a language, then any value.
        const uint8_t b = Byte();
        if (b < 0xB0) return static_cast<int32_t>(b) - 8;
        if (b < 0xF0) return static_cast<int32_t>((b - 0xB0) << 8 | Byte()) - 8;
        uint32_t v = 0;
        for (int i = 0; i < 4; ++i) v |= static_cast<uint32_t>(Byte()) << (8 * i);
        return static_cast<int32_t>(v);
    }
    std::u16string Text() {
        // Bytes below C0 are letters of the first page, C0 to DF pieces of real verbs, and
        // E0 and up start a code unit of any page.
        static const char16_t* const kPieces[] = {u"hablar", u"ar", u"er", u"ir", u"se", u" ",
                                                  u"\u00F1", u"\u0103", u"tener", u"ser"};
        std::u16string text;
        for (uint8_t n = Byte() % 40; n > 0 && More(); --n) {
            const uint8_t lo = Byte();
            if (lo < 0xC0)
                text += static_cast<char16_t>(lo);
            else if (lo < 0xE0)
                text += kPieces[lo % std::size(kPieces)];
            else
                text += static_cast<char16_t>(lo << 8 | Byte());
        }
        return text;
    }
};

bool IsLanguage(int32_t id) { return id >= 0 && id <= 255; }

} // namespace

extern "C" void ParadigmerFuzzSeeds(void (*add)(const uint8_t*, size_t)) {
    // GetInflectionW("hablar", 1, 0, 2), GetPronoun("hablar", 1, 10, 0), GetTenseNames(1).
    static const uint8_t seed[] = {0, 6, 'h', 'a', 'b', 'l', 'a', 'r', 9, 8, 10,
                                   1, 6, 'h', 'a', 'b', 'l', 'a', 'r', 9, 18, 8,
                                   13, 9};
    add(seed, sizeof seed);
    // GetInfinitive("hablamos", 1), GetInfinitive("ha/blo", 1), GetInfinitive("sprichst", 22).
    static const uint8_t infinitives[] = {15, 8, 'h', 'a', 'b', 'l', 'a', 'm', 'o', 's', 9,
                                          15, 6, 'h', 'a', '/', 'b', 'l', 'o', 9,
                                          15, 8, 's', 'p', 'r', 'i', 'c', 'h', 's', 't', 30};
    add(infinitives, sizeof infinitives);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Tverb verb;
    Reader in{data, size};
    std::u16string text;
    for (int calls = 0; in.More() && calls < 16; ++calls) {
        const uint8_t op = in.Byte() % 16;
        text = u"junk";
        if (op <= 2) {
            const std::u16string v = in.Text();
            const int32_t lang = in.Number(), tense = in.Number(), person = in.Number();
            auto member = op == 0 ? &Tverb::GetInflectionW
                          : op == 1 ? &Tverb::GetPronoun
                                    : &Tverb::GetInflection;
            Check((verb.*member)(v, lang, tense, person, text).Ok);
            Check(IsLanguage(lang) || text.empty());
            if (person > 0) Check(text.find(u'/') == std::u16string::npos);
        } else if (op == 3) {
            const std::u16string v = in.Text();
            const int32_t lang = in.Number();
            bool exists = !IsLanguage(lang);
            Check(verb.VerbExists(v, lang, exists).Ok);
            Check(IsLanguage(lang) || !exists);
        } else if (op == 4 || op == 5) {
            const std::u16string v = in.Text();
            const int32_t lang = in.Number();
            int32_t n = 77;
            Check((op == 4 ? verb.GetVerbType(v, lang, n) : verb.GetFootnote(v, lang, n)).Ok);
            Check(IsLanguage(lang) || n == 0);
            if (op == 4) Check(n >= 0 && n <= 255);
        } else if (op == 6) {
            const int32_t lang = in.Number(), cls = in.Number(), count = in.Number();
            Check(verb.GetVerbsofsametype(lang, cls, count, text).Ok);
            Check(text.empty() || text.back() != u';');
        } else if (op == 7) {
            const auto members = Options::Members();
            const uint8_t pick = in.Byte();
            const int32_t value = in.Number();
            Check(verb.SetOption(members[pick % members.size()].Name, value).Ok);
        } else if (op == 8) {
            const int32_t lang = in.Number();
            int32_t n = -1;
            Check(verb.GetVerbCount(lang, n).Ok);
            Check(n >= 0 && n <= 32767);
        } else if (op == 9 || op == 10) {
            const int32_t lang = in.Number(), id = in.Number();
            Check((op == 9 ? verb.GetTenseNames(lang, text) : verb.GetVerb(lang, id, text)).Ok);
            Check(IsLanguage(lang) || text.empty());
        } else if (op == 11) {
            Check(verb.GetLanguageName(in.Number(), text).Ok);
        } else if (op == 12) {
            const int32_t from = in.Number(), to = in.Number();
            Check(verb.GetTranslation(from, to, in.Text(), text).Ok);
        } else if (op == 15) {
            const std::u16string word = in.Text();
            const int32_t lang = in.Number();
            Check(verb.GetInfinitive(word, lang, text).Ok);
            Check(IsLanguage(lang) || text.empty());
            for (std::size_t start = 0; start < text.size();) {
                const std::size_t end = text.find(u"\r\n", start);
                Check(end != std::u16string::npos && end > start && text[end - 1] == u']');
                start = end + 2;
            }
        } else {
            bool flag = false;
            Check((op == 13 ? verb.DataBaseisopen(flag) : verb.MorphologyExists(flag)).Ok);
            Check(flag);
        }
    }
    // Every input starts from the options at load.
    Options::ResetAll();
    return 0;
}
