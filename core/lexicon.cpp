#include "core/lexicon.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "core/engine_state.h"
#include "core/language_info.h"
#include "core/languages.h"
#include "core/prefix.h"
#include "core/text_rules.h"
#include "core/verb_db_format.h"
#include "platform/positioned_file.h"

namespace VerbLexicon {
namespace {

namespace F = VerbDbFormat;
constexpr int kLanguages = F::Languages;

// One record as read from the file. Data points at its bytes: in the block cache where the
// cache holds them (nothing is copied), in Own otherwise; so a record is never copied.
struct Record {
    const unsigned char* Data = nullptr;
    std::array<unsigned char, F::MaxRecord> Own;
    std::size_t TextLength = 0;
    int16_t ClassNumber = 0;
    int16_t CountOrMore = 0;
    int32_t Link = 0;

    Record() = default;
    Record(const Record&) = delete;
    Record& operator=(const Record&) = delete;

    std::string_view Text() const { return {reinterpret_cast<const char*>(Data) + 1, TextLength}; }
};

// The file's first bytes (at most kMaxCached) in one buffer, each block read on its first use
// and kept while the file is open: every lookup probes about log2(count) records, the same ones
// request after request, and reads them in place. Opening still reads only the header and the
// index; the buffer's pages are taken only as blocks are read.
class BlockCache {
public:
    void Reset(int64_t fileSize) {
        Cached = fileSize < kMaxCached ? fileSize : kMaxCached;
        Data.reset(Cached > 0 ? new unsigned char[static_cast<std::size_t>(Cached)] : nullptr);
        Loaded.assign(static_cast<std::size_t>((Cached + kBlock - 1) / kBlock), 0);
    }

    // The bytes [offset, offset + size) in the cache, or null where the cache cannot hold them
    // (past its part of the file, or a block the file no longer holds: it shrank since opening).
    const unsigned char* View(const Platform::PositionedFile& file, int64_t offset,
                              std::size_t size) {
        if (offset < 0 || offset + static_cast<int64_t>(size) > Cached) return nullptr;
        const int64_t last = (offset + static_cast<int64_t>(size) - 1) / kBlock;
        for (int64_t number = offset / kBlock; number <= last; ++number)
            if (Loaded[static_cast<std::size_t>(number)] == 0 && !Load(file, number, last))
                return nullptr;
        return Data.get() + offset;
    }

private:
    static constexpr int64_t kBlock = 4096;
    static constexpr int64_t kMaxCached = int64_t{16} << 20;

    // Block `number` and the blocks not yet read after it up to `last`, in one read; a short
    // read keeps the blocks it brought whole. False when block `number` is not among them.
    bool Load(const Platform::PositionedFile& file, int64_t number, int64_t last) {
        int64_t end = number + 1;
        while (end <= last && Loaded[static_cast<std::size_t>(end)] == 0) ++end;
        const int64_t start = number * kBlock;
        const auto want = static_cast<std::size_t>(std::min<int64_t>(end * kBlock, Cached) - start);
        const std::size_t got = file.ReadAt(start, Data.get() + start, want);
        const int64_t whole = got == want ? end : number + static_cast<int64_t>(got) / kBlock;
        for (int64_t b = number; b < whole; ++b) Loaded[static_cast<std::size_t>(b)] = 1;
        return whole > number;
    }

    std::unique_ptr<unsigned char[]> Data;
    std::vector<uint8_t> Loaded; // 1: the block is in Data
    int64_t Cached = 0; // the bytes the buffer holds room for
};

// The last few class lookups: a paradigm asks for the same verb and its auxiliary once per
// tense. A lookup depends only on its arguments and the open file.
struct LookupMemo {
    struct Entry {
        bool Valid = false;
        int Language = 0;
        std::string Word, Particle, Rules;
        int32_t Class = 0;
        bool Listed = false;
    };
    std::array<Entry, 4> Entries;
    std::size_t Next = 0;

    const Entry* Find(int language, std::string_view word, std::string_view particle) const {
        for (const Entry& e : Entries)
            if (e.Valid && e.Language == language && e.Word == word && e.Particle == particle)
                return &e;
        return nullptr;
    }
    // Into the oldest entry's own strings: their buffers serve lookup after lookup.
    void Add(int language, std::string_view word, std::string_view particle,
             const std::string& rules, int32_t verbClass, bool listed) {
        Entry& e = Entries[Next];
        Next = (Next + 1) % Entries.size();
        e.Valid = true;
        e.Language = language;
        e.Word.assign(word);
        e.Particle.assign(particle);
        e.Rules.assign(rules);
        e.Class = verbClass;
        e.Listed = listed;
    }
    void Clear() {
        for (Entry& e : Entries) e.Valid = false;
    }
};

struct Lexicon {
    Platform::PositionedFile File;
    BlockCache Cache;
    LookupMemo Lookups;
    int Width = 0;          // L
    int64_t RecordSize = 0; // R = L + 13
    int64_t Records = 0;    // whole records in the file when it was opened
    int64_t DataStart = 0;  // first record after the index
    std::array<std::string, kLanguages + 1> Names;
    std::array<int32_t, kLanguages + 1> Counts{};
    std::array<int64_t, kLanguages + 1> First{};
    // Each language's verb texts in file order (sorted), as views into the cache, made once the
    // language has been searched a few times (a client that asks one question reads only the
    // records it probes): a probe is then a comparison in memory. Not made where a record is
    // not in the cache; such a language is searched record by record.
    struct TTexts {
        static constexpr uint32_t kSearchesBefore = 16;
        uint32_t Searches = 0;
        bool Made = false;
        bool Usable = false;
        std::vector<std::string_view> Of;
        // Where the texts stand in strictly ascending order, so that a binary search finds a
        // listed text wherever it stands: each text's position + 1 at the hash of the text
        // (0: a free slot), and a text is found in a step or two. Empty for texts out of order.
        std::vector<uint32_t> Index;
    };
    std::array<TTexts, kLanguages + 1> Texts;

    void Clear() {
        for (TTexts& t : Texts) t = {};
        File.Close();
        Cache.Reset(0);
        Lookups.Clear();
        Width = 0;
        RecordSize = Records = DataStart = 0;
        for (auto& n : Names) n.clear();
        Counts.fill(0);
        First.fill(0);
    }
};

Lexicon& State() {
    static Lexicon lexicon;
    return lexicon;
}

int16_t ReadInt16(const unsigned char* p) {
    return static_cast<int16_t>(static_cast<uint16_t>(p[0] | (p[1] << 8)));
}

int32_t ReadInt32(const unsigned char* p) {
    return static_cast<int32_t>(static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
                                (static_cast<uint32_t>(p[2]) << 16) |
                                (static_cast<uint32_t>(p[3]) << 24));
}

// A record past the end, or one that cannot be read in full, does not exist.
bool ReadRecord(Lexicon& s, int64_t number, Record& rec) {
    if (number < 0 || number >= s.Records) return false;
    const auto size = static_cast<std::size_t>(s.RecordSize);
    const int64_t offset = number * s.RecordSize;
    const unsigned char* bytes = s.Cache.View(s.File, offset, size);
    if (bytes == nullptr) {
        if (s.File.ReadAt(offset, rec.Own.data(), size) != size) return false;
        bytes = rec.Own.data();
    }
    rec.Data = bytes;
    const unsigned char* fields = bytes + 1 + s.Width;
    rec.TextLength = bytes[0] < s.Width ? bytes[0] : static_cast<std::size_t>(s.Width);
    rec.ClassNumber = ReadInt16(fields + F::ClassNumber);
    rec.CountOrMore = ReadInt16(fields + F::CountOrMore);
    rec.Link = ReadInt32(fields + F::Link);
    return true;
}

bool ReadRecord(int64_t number, Record& rec) { return ReadRecord(State(), number, rec); }

bool Listed(int language) { return language >= 1 && language <= kLanguages; }

bool ReadVerbRecord(int language, int32_t index, Record& rec) {
    if (!Listed(language) || index < 1 || index > State().Counts[language]) return false;
    return ReadRecord(State().First[language] + index - 1, rec);
}

// The verb's own rule text: none, a footnote reference, or a chain of rule-text records.
std::string RulesOf(const Record& verb) {
    const Lexicon& s = State();
    const int32_t link = verb.Link;
    if (link >= F::FootnoteLink) {
        std::string footnote = "F";
        footnote += std::to_string(link - F::FootnoteLink);
        return footnote;
    }
    // A chain never starts in the header or the index.
    if (link <= 0 || link - 1 < s.DataStart || link - 1 >= s.Records) return {};
    // Each piece counts for the Width bytes it could hold, so that a chain of short or empty
    // pieces ends as soon as full ones would have.
    std::string text;
    Record piece;
    for (int64_t r = link - 1, room = 0; room < static_cast<int64_t>(Capacity::JoinedRules) &&
                                         ReadRecord(r, piece);
         ++r, room += s.Width) {
        text += piece.Text();
        if (piece.CountOrMore == 0) break;
    }
    return TextRules::CutTo(text, Capacity::Rules);
}

struct SearchResult {
    bool Found = false;
    int32_t Lo = 0; // lower bound of the last interval
};

// A hash of the text's size and of its first and last eight bytes (the whole of a text of up
// to sixteen; a shorter one read in overlapping pieces): a few steps for any verb. Texts that
// share both ends fall on one chain, where the comparison tells them apart.
uint32_t HashOf(std::string_view text) {
    const std::size_t n = text.size();
    const char* const p = text.data();
    uint64_t head = 0, tail = 0;
    if (n >= 8) {
        std::memcpy(&head, p, 8);
        std::memcpy(&tail, p + n - 8, 8);
    } else if (n >= 4) { // two reads that overlap cover the text
        uint32_t first, last;
        std::memcpy(&first, p, 4);
        std::memcpy(&last, p + n - 4, 4);
        head = first | uint64_t{last} << 32;
    } else if (n > 0) { // bytes 0, n / 2 and n - 1 are the whole text
        const auto byte = [p](std::size_t i) { return uint64_t{static_cast<unsigned char>(p[i])}; };
        head = byte(0) | byte(n / 2) << 8 | byte(n - 1) << 16;
    }
    uint64_t h = (head ^ n * 0x9E3779B97F4A7C15u) * 0xBF58476D1CE4E5B9u;
    h = (h ^ h >> 31 ^ tail) * 0x94D049BB133111EBu;
    return static_cast<uint32_t>(h >> 32);
}

void BuildIndex(Lexicon::TTexts& t) {
    for (std::size_t i = 1; i < t.Of.size(); ++i)
        if (!(t.Of[i - 1] < t.Of[i])) return;
    std::size_t size = 2; // at least twice the texts: the probes stay short, a slot stays free
    while (size < 2 * t.Of.size()) size *= 2;
    t.Index.assign(size, 0);
    for (std::size_t i = 0; i < t.Of.size(); ++i) {
        std::size_t slot = HashOf(t.Of[i]) & (size - 1);
        while (t.Index[slot] != 0) slot = (slot + 1) & (size - 1);
        t.Index[slot] = static_cast<uint32_t>(i + 1);
    }
}

// The position of `word` among the texts, -1 where it is not listed.
int32_t IndexedPosition(const Lexicon::TTexts& t, std::string_view word) {
    const std::size_t mask = t.Index.size() - 1;
    for (std::size_t slot = HashOf(word) & mask;; slot = (slot + 1) & mask) {
        const uint32_t entry = t.Index[slot];
        if (entry == 0) return -1;
        if (t.Of[entry - 1] == word) return static_cast<int32_t>(entry - 1);
    }
}

// The verb texts of a listed language for a search, or null where they are not all in the cache.
const Lexicon::TTexts* TextsOf(Lexicon& s, int language) {
    Lexicon::TTexts& t = s.Texts[static_cast<std::size_t>(language)];
    if (!t.Made) {
        if (++t.Searches <= Lexicon::TTexts::kSearchesBefore) return nullptr;
        t.Made = true;
        const int32_t count = s.Counts[language];
        t.Of.reserve(static_cast<std::size_t>(count));
        // The language's records are one run of the file: read it in one go, and where the
        // cache holds it whole, take each text from its bytes.
        const unsigned char* const run =
            count > 0 ? s.Cache.View(s.File, s.First[language] * s.RecordSize,
                                     static_cast<std::size_t>(count * s.RecordSize))
                      : nullptr;
        if (run != nullptr) {
            const auto size = static_cast<std::size_t>(s.RecordSize);
            const auto width = static_cast<std::size_t>(s.Width);
            for (const unsigned char* r = run; r != run + count * size; r += size)
                t.Of.emplace_back(reinterpret_cast<const char*>(r) + 1, std::min<std::size_t>(r[0], width));
            t.Usable = true;
            BuildIndex(t);
            return &t;
        }
        Record rec;
        for (int32_t i = 0; i < count; ++i) {
            if (!ReadRecord(s, s.First[language] + i, rec) || rec.Data == rec.Own.data()) {
                t.Of = {};
                return nullptr;
            }
            t.Of.push_back(rec.Text());
        }
        t.Usable = true;
        BuildIndex(t);
    }
    return t.Usable ? &t : nullptr;
}

// The texts of the language with their index, for a search of `word`, or null where a
// search must probe.
const Lexicon::TTexts* IndexFor(Lexicon& s, int language, std::string_view word) {
    if (word.empty() || !Listed(language)) return nullptr;
    const Lexicon::TTexts* t = TextsOf(s, language);
    return t != nullptr && !t->Index.empty() ? t : nullptr;
}

// The record at a position that the index gave.
bool ReadIndexed(Lexicon& s, int language, int32_t position, Record& rec) {
    return position >= 0 && ReadRecord(s, s.First[language] + position, rec);
}

// word < probe as std::string_view orders them, the first bytes compared inline: most probes
// of a search differ there.
inline bool Before(std::string_view word, std::string_view probe) {
    if (!word.empty() && !probe.empty() && word[0] != probe[0])
        return static_cast<unsigned char>(word[0]) < static_cast<unsigned char>(probe[0]);
    return word < probe;
}

// Binary search over the language's verbs, steered by `word`; a probe found by `matches`
// ends it and is left in `rec`. A probe that cannot be read compares as the empty text.
// The empty word is never listed.
template <typename Matches>
SearchResult Search(int language, std::string_view word, Matches matches, Record& rec) {
    SearchResult result;
    if (word.empty() || !Listed(language)) return result;
    Lexicon& s = State();
    const int64_t first = s.First[language];
    const Lexicon::TTexts* t = TextsOf(s, language);
    const std::vector<std::string_view>* texts = t != nullptr ? &t->Of : nullptr;
    int32_t lo = 0;
    int32_t hi = s.Counts[language] + 1;
    while (hi - lo > 1) {
        const int32_t mid = lo + (hi - lo) / 2;
        bool read = true;
        std::string_view probe;
        if (texts != nullptr) {
            probe = (*texts)[static_cast<std::size_t>(mid - 1)];
        } else {
            read = ReadRecord(s, first + mid - 1, rec);
            if (read) probe = rec.Text();
        }
        if (read && matches(probe)) {
            // A record of the texts is in the cache, which keeps what it has read.
            if (texts != nullptr && !ReadRecord(s, first + mid - 1, rec)) break;
            result.Found = true;
            result.Lo = lo;
            return result;
        }
        if (Before(word, probe))
            hi = mid;
        else
            lo = mid;
    }
    result.Lo = lo;
    return result;
}

SearchResult SearchExact(int language, std::string_view word, Record& rec) {
    return Search(language, word, [word](std::string_view probe) { return probe == word; }, rec);
}

// Whether the language lists `word`, its record left in `rec`: the index answers as the
// binary search would.
bool FindExact(int language, std::string_view word, Record& rec) {
    Lexicon& s = State();
    if (const Lexicon::TTexts* t = IndexFor(s, language, word))
        return ReadIndexed(s, language, IndexedPosition(*t, word), rec);
    return SearchExact(language, word, rec).Found;
}

// The spellings besides the verb itself under which a reflexive verb may be listed, each as
// the pieces it joins (views of the caller's verb and particle): a probe is tested against
// the pieces, and only a spelling that gets a search of its own is written out.
struct Alternatives {
    struct TSpelling {
        std::string_view A, B, C; // A + B + C
        std::size_t Size = 0;
        bool Is(std::string_view text) const {
            return text.size() == Size && text.starts_with(A) && text.substr(A.size()).starts_with(B) &&
                   text.ends_with(C);
        }
        std::string Text() const { return std::string(A).append(B).append(C); }
        // The text written into `room`, which holds it (Size at most its size).
        std::string_view Into(char* room) const {
            std::copy(C.begin(), C.end(), std::copy(B.begin(), B.end(), std::copy(A.begin(), A.end(), room)));
            return {room, Size};
        }
    };
    std::array<TSpelling, 2> Spelling;
    int Count = 0;

    void Add(std::string_view a, std::string_view b, std::string_view c, std::string_view verb) {
        const TSpelling spelling{a, b, c, a.size() + b.size() + c.size()};
        if (spelling.Size != 0 && !spelling.Is(verb)) Spelling[Count++] = spelling;
    }
    bool Has(std::string_view probe) const {
        for (int i = 0; i < Count; ++i)
            if (Spelling[i].Is(probe)) return true;
        return false;
    }
};

Alternatives AlternativeSpellings(int language, std::string_view verb, std::string_view particle) {
    using LanguageInfo::ReflexiveSpelling;
    Alternatives alt;
    switch (LanguageInfo::Spelling(language)) {
    case ReflexiveSpelling::None: break;
    case ReflexiveSpelling::VerbParticle: alt.Add(verb, particle, {}, verb); break;
    case ReflexiveSpelling::ParticleVerb: alt.Add(particle, verb, {}, verb); break;
    case ReflexiveSpelling::ParticleVerbOrElided:
        alt.Add(particle, verb, {}, verb);
        alt.Add("s'", verb, {}, verb);
        break;
    case ReflexiveSpelling::StemParticle:
        if (!verb.empty()) alt.Add(verb.substr(0, verb.size() - 1), particle, {}, verb);
        break;
    case ReflexiveSpelling::ParticleBlankVerb: alt.Add(particle, " ", verb, verb); break;
    case ReflexiveSpelling::Hashes: alt.Add(verb, "###", {}, verb); break;
    }
    return alt;
}

bool HasPrefixCode(std::string_view rules) {
    for (std::string_view code : {"N", "0c", "0d", "0e"})
        if (rules.find(code) != std::string_view::npos) return true;
    return false;
}

} // namespace

int32_t OpenDatabase(const std::string& fileName) {
    ++PreparationEpoch;
    Lexicon& s = State();
    s.Clear();
    if (!s.File.Open(fileName)) return -1;
    unsigned char code = 0;
    if (s.File.ReadAt(F::WidthCodeOffset, &code, 1) != 1 || code < F::WidthBias + F::MinWidth ||
        code > F::WidthBias + F::MaxWidth) {
        s.Clear();
        return -1;
    }
    s.Width = code - F::WidthBias;
    s.RecordSize = s.Width + F::FixedFields;
    const int64_t fileSize = s.File.Size();
    s.Records = fileSize / s.RecordSize;
    s.Cache.Reset(fileSize);

    // The index runs up to its empty terminator record; verbs never lie inside it, so it
    // also ends at the lowest first record that an index record has named.
    int64_t limit = s.Records;
    int64_t n = 1;
    bool terminated = false;
    Record rec;
    for (; n < limit && ReadRecord(n, rec); ++n) {
        if (rec.TextLength == 0) {
            terminated = true;
            break;
        }
        const std::string_view text = rec.Text();
        const int id = static_cast<unsigned char>(text[0]);
        if (!Listed(id)) continue;
        s.Names[id] = TextRules::CutTo(text.substr(1), Capacity::Name);
        s.Counts[id] = rec.CountOrMore;
        s.First[id] = rec.Link;
        if (rec.Link > n && rec.Link < limit) limit = rec.Link;
    }
    s.DataStart = terminated ? n + 1 : n;
    for (int id = 1; id <= kLanguages; ++id) {
        const int64_t room = s.First[id] >= s.DataStart ? s.Records - s.First[id] : 0;
        if (s.Counts[id] < 0 || room <= 0)
            s.Counts[id] = 0;
        else if (s.Counts[id] > room)
            s.Counts[id] = static_cast<int32_t>(room);
    }
    return 0;
}

void CloseDatabase() {
    ++PreparationEpoch;
    State().Clear();
}

bool IsOpen() { return State().File.IsOpen(); }

std::string LanguageName(int language) {
    return Listed(language) ? State().Names[language] : std::string();
}

int32_t VerbCount(int language) { return Listed(language) ? State().Counts[language] : 0; }

std::string ReadVerb(int language, int index, std::string& rules, int32_t& verbClass) {
    Record rec;
    if (!ReadVerbRecord(language, index, rec)) {
        rules.clear();
        verbClass = 0;
        return {};
    }
    rules = RulesOf(rec);
    verbClass = rec.ClassNumber;
    return std::string(rec.Text());
}

std::string VerbAt(int language, int index) {
    Record rec;
    return ReadVerbRecord(language, index, rec) ? std::string(rec.Text()) : std::string();
}

int32_t VerbClassAt(int language, int index) {
    Record rec;
    return ReadVerbRecord(language, index, rec) ? rec.ClassNumber : 0;
}

bool VerbExists(int language, std::string_view verb) {
    Record rec;
    return FindExact(language, verb, rec);
}

std::string_view ListedLastWord(int language, std::string_view verb, char separator) {
    const std::size_t at = verb.rfind(separator);
    if (at == std::string_view::npos || at == 0) return {};
    const std::string_view last = verb.substr(at + 1);
    return !last.empty() && VerbExists(language, last) ? last : std::string_view{};
}

std::string NearestVerb(int language, std::string_view word) {
    Record rec;
    const SearchResult r = SearchExact(language, word, rec);
    if (r.Found) return std::string(word);
    // Every probe at lo sorted before the word (verb 0 counts as the empty text, which
    // sorts before every word), so the nearest verb is the one after lo.
    return VerbAt(language, r.Lo + 1);
}

int32_t LookupVerb(int language, std::string_view verb, std::string_view particle,
                   std::string& verbRules, bool* listed) {
    const std::string_view word = TextRules::CutView(verb, Capacity::Stem);
    const std::string_view part = TextRules::CutView(particle, Capacity::Stem);
    CurrentLanguage = static_cast<uint8_t>(language);
    LookupMemo& memo = State().Lookups;
    if (const LookupMemo::Entry* e = memo.Find(language, word, part)) {
        verbRules = e->Rules;
        if (listed) *listed = e->Listed;
        return e->Class;
    }

    const Alternatives alt = AlternativeSpellings(language, word, part);
    Record rec;
    bool found = false;
    const Lexicon::TTexts* indexed = IndexFor(State(), language, word);
    bool alternativeListed = indexed == nullptr;
    for (int i = 0; !alternativeListed && i < alt.Count; ++i) {
        char room[96]; // the verb and the particle are cut to 30 bytes each
        const Alternatives::TSpelling& spelling = alt.Spelling[i];
        alternativeListed = spelling.Size > sizeof room ||
                            IndexedPosition(*indexed, spelling.Into(room)) >= 0;
    }
    if (!alternativeListed) {
        // No other spelling is listed: the search steered by the verb ends at the verb.
        found = ReadIndexed(State(), language, IndexedPosition(*indexed, word), rec);
    } else {
        found = Search(
            language, word,
            [&](std::string_view probe) { return probe == word || alt.Has(probe); }, rec).Found;
        // The search above is steered by the verb alone; give each alternative spelling a
        // search of its own so that a listed reflexive verb does not depend on where the
        // probes fall.
        for (int i = 0; !found && i < alt.Count; ++i)
            found = FindExact(language, alt.Spelling[i].Text(), rec);
    }

    int32_t verbClass = 0;
    std::string rules;
    // A class that no class table can hold counts as a verb not found.
    const bool isListed = found && std::abs(static_cast<int32_t>(rec.ClassNumber)) <= 255;
    if (isListed) {
        verbClass = std::abs(static_cast<int32_t>(rec.ClassNumber));
        rules = RulesOf(rec);
    }
    if (verbClass == 0) verbClass = Prefix::GuessClassByEnding(language, word);
    if (LanguageInfo::PrefixDetector detect = LanguageInfo::PrefixCodes(language);
        detect && !HasPrefixCode(rules))
        rules += detect(word);
    memo.Add(language, word, part, rules, verbClass, isListed);
    if (listed) *listed = isListed;
    verbRules = std::move(rules);
    return verbClass;
}

namespace {

// The class rules asked for last: the slots of one verb ask for its class again and again; the
// table is fixed while the module table is (the epoch). Guarded by the engine lock, like every
// engine-wide state.
struct {
    uint32_t Epoch = 0;
    int Language = -1;
    int Class = 0;
    std::string_view Rules;
} LastClassRules;

// Out of line, so that the usual call, the class asked for last, needs no frame.
[[gnu::noinline]] std::string_view ClassRulesFromTable(int language, int verbClass) {
    const ClassTableFn table = Languages::Module(language).ClassRules;
    const std::string_view rules = table ? table(static_cast<int16_t>(verbClass)) : std::string_view{};
    LastClassRules = {PreparationEpoch, language, verbClass, rules};
    return rules;
}

} // namespace

std::string_view ClassRules(int language, int verbClass) {
    const auto& last = LastClassRules;
    if (last.Epoch == PreparationEpoch && last.Language == language && last.Class == verbClass)
        return last.Rules;
    return ClassRulesFromTable(language, verbClass);
}

std::string_view Pronoun(int language, uint8_t reflexive, uint8_t person) {
    int n = LanguageInfo::PronounBase(language) + person;
    if (reflexive != 0) n += LanguageInfo::ReflexiveStep(language);
    return Ending(language, n);
}

} // namespace VerbLexicon
