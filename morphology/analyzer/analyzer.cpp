#include "morphology/analyzer/analyzer.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <tuple>
#include <vector>

#include "morphology/analyzer/form_index.h"
#include "platform/positioned_file.h"

namespace Morphology {
namespace {

namespace F = FormIndexFormat;

constexpr int kLexiconConfidence = 90; // the word is a form of a lexicon verb
constexpr int kGuessConfidence = 50;   // an infinitive guessed from the word's ending
constexpr std::size_t kMaxGuesses = 16;

// The little-endian number of `n` bytes at `at`; 0 when they lie outside.
uint32_t Number(std::string_view bytes, std::size_t at, std::size_t n) {
    if (at > bytes.size() || bytes.size() - at < n) return 0;
    uint32_t value = 0;
    for (std::size_t i = 0; i < n; ++i)
        value |= static_cast<uint32_t>(static_cast<unsigned char>(bytes[at + i])) << (8 * i);
    return value;
}
uint32_t U32(std::string_view bytes, std::size_t at) { return Number(bytes, at, 4); }
uint16_t U16(std::string_view bytes, std::size_t at) { return static_cast<uint16_t>(Number(bytes, at, 2)); }
uint8_t U8(std::string_view bytes, std::size_t at) { return static_cast<uint8_t>(Number(bytes, at, 1)); }

// An item names its infinitive up to its "{" and ends with "/": an infinitive holding either
// cannot be named, and is left out rather than spoiling the whole answer.
bool Nameable(std::string_view infinitive) {
    return !infinitive.empty() && infinitive.find_first_of("/{") == std::string_view::npos;
}

// One language's part of the index, checked whole when it is read, so that an answer only
// follows references that lead inside it.
class Section {
public:
    // False when the bytes are no well-formed section.
    bool Assign(std::string bytes) {
        bytes_ = std::move(bytes);
        const std::string_view b = bytes_;
        if (b.size() < F::SectionHeader) return false;
        for (uint32_t f = 0; f < F::SectionFields; ++f) field_[f] = U32(b, f * 4);
        uint64_t at = F::SectionHeader;
        const std::pair<uint32_t, std::size_t> tables[] = {
            {field_[F::VerbCount], F::VerbEntry},     {field_[F::FormCount], F::FormEntry},
            {field_[F::HitCount], F::HitEntry},       {field_[F::EndingCount], F::EndingEntry},
            {field_[F::RuleCount], F::RuleEntry}};
        for (std::size_t t = 0; t < std::size(tables); ++t) {
            start_[t] = at;
            at += uint64_t{tables[t].first} * tables[t].second;
        }
        pool_ = at;
        if (at + field_[F::PoolSize] != b.size()) return false;

        for (uint32_t v = 0; v < field_[F::VerbCount]; ++v)
            if (!StringFits(start_[Verbs] + uint64_t{v} * F::VerbEntry)) return false;
        for (uint32_t i = 0; i < field_[F::FormCount]; ++i) {
            const uint64_t e = start_[Forms] + uint64_t{i} * F::FormEntry;
            if (!StringFits(e) || !RangeFits(e + 8, field_[F::HitCount])) return false;
        }
        for (uint32_t h = 0; h < field_[F::HitCount]; ++h)
            if (U32(b, start_[Hits] + uint64_t{h} * F::HitEntry) >= field_[F::VerbCount]) return false;
        for (uint32_t i = 0; i < field_[F::EndingCount]; ++i) {
            const uint64_t e = start_[Endings] + uint64_t{i} * F::EndingEntry;
            if (!StringFits(e) || !RangeFits(e + 8, field_[F::RuleCount])) return false;
        }
        for (uint32_t r = 0; r < field_[F::RuleCount]; ++r)
            if (!StringFits(start_[Rules] + uint64_t{r} * F::RuleEntry)) return false;
        return true;
    }

    uint32_t LongestEnding() const { return field_[F::LongestEnding]; }
    std::string_view Verb(uint32_t v) const { return StringAt(start_[Verbs] + uint64_t{v} * F::VerbEntry); }

    struct Hit {
        uint32_t Verb;
        uint16_t Tense;
        uint8_t Person;
    };
    struct Rule {
        std::string_view InfinitiveEnding;
        uint32_t Count;
        uint16_t Tense;
        uint8_t Person;
    };
    Hit HitAt(uint32_t h) const {
        const std::size_t e = start_[Hits] + std::size_t{h} * F::HitEntry;
        return {U32(bytes_, e), U16(bytes_, e + 4), U8(bytes_, e + 6)};
    }
    Rule RuleAt(uint32_t r) const {
        const std::size_t e = start_[Rules] + std::size_t{r} * F::RuleEntry;
        return {StringAt(e), U32(bytes_, e + 8), U16(bytes_, e + 12), U8(bytes_, e + 14)};
    }

    // The hits of a form, or the rules of a form ending: (first, count), or nothing.
    std::optional<std::pair<uint32_t, uint32_t>> FindForm(std::string_view form) const {
        return Find(Forms, F::FormEntry, field_[F::FormCount], form);
    }
    std::optional<std::pair<uint32_t, uint32_t>> FindEnding(std::string_view ending) const {
        return Find(Endings, F::EndingEntry, field_[F::EndingCount], ending);
    }

private:
    enum Table { Verbs, Forms, Hits, Endings, Rules, Tables };

    bool StringFits(uint64_t entry) const {
        const uint64_t offset = U32(bytes_, entry), length = U32(bytes_, entry + 4);
        return offset + length <= field_[F::PoolSize];
    }
    bool RangeFits(uint64_t entry, uint32_t count) const {
        return uint64_t{U32(bytes_, entry)} + U32(bytes_, entry + 4) <= count;
    }
    std::string_view StringAt(std::size_t entry) const {
        const uint32_t offset = U32(bytes_, entry), length = U32(bytes_, entry + 4);
        return std::string_view(bytes_).substr(pool_).substr(offset, length);
    }

    std::optional<std::pair<uint32_t, uint32_t>> Find(Table table, std::size_t size, uint32_t count,
                                                      std::string_view key) const {
        uint32_t lo = 0, hi = count;
        while (lo < hi) {
            const uint32_t mid = lo + (hi - lo) / 2;
            const std::size_t e = start_[table] + std::size_t{mid} * size;
            const int order = StringAt(e).compare(key);
            if (order == 0) return std::pair{U32(bytes_, e + 8), U32(bytes_, e + 12)};
            if (order < 0)
                lo = mid + 1;
            else
                hi = mid;
        }
        return std::nullopt;
    }

    std::string bytes_;
    uint32_t field_[F::SectionFields] = {};
    std::size_t start_[Tables] = {};
    std::size_t pool_ = 0;
};

void AppendItem(std::string& out, std::string_view infinitive, uint16_t tense, uint8_t person,
                int confidence) {
    if (!Nameable(infinitive)) return;
    out += infinitive;
    out += '{';
    out += std::to_string(tense);
    out += '.';
    out += std::to_string(person);
    out += '}';
    out += std::to_string(confidence);
    out += '/';
}

} // namespace

std::string IndexFileOf(const std::string& lexiconFile) {
    const std::size_t slash = lexiconFile.find_last_of("/\\");
    const std::size_t dot = lexiconFile.rfind('.');
    const bool hasExtension = dot != std::string::npos && (slash == std::string::npos || dot > slash);
    return (hasExtension ? lexiconFile.substr(0, dot) : lexiconFile) + ".idx";
}

struct Analyzer::State {
    std::string File;
    bool DirectoryRead = false;
    std::map<uint32_t, std::pair<uint32_t, uint32_t>> Directory; // language: offset, size
    std::map<int32_t, std::unique_ptr<Section>> Loaded;
    const Section* Current = nullptr;
    std::string Word;

    [[noreturn]] void Fail(const char* what) const {
        throw std::runtime_error("the form index " + File + " " + what);
    }

    void ReadDirectory(const Platform::PositionedFile& file) {
        char head[F::DirectoryStart];
        if (file.ReadAt(0, head, sizeof head) != sizeof head ||
            !std::equal(std::begin(F::Magic), std::end(F::Magic), head))
            Fail("is not a form index");
        const uint32_t count = U32(std::string_view(head, sizeof head), sizeof F::Magic);
        if (count > F::MaxSections) Fail("is damaged");
        std::string entries(count * F::DirectoryEntry, '\0');
        if (file.ReadAt(F::DirectoryStart, entries.data(), entries.size()) != entries.size())
            Fail("is damaged");
        for (uint32_t i = 0; i < count; ++i)
            Directory[U32(entries, i * F::DirectoryEntry)] = {U32(entries, i * F::DirectoryEntry + 4),
                                                              U32(entries, i * F::DirectoryEntry + 8)};
        DirectoryRead = true;
    }

    std::unique_ptr<Section> Load(int32_t language) {
        auto section = std::make_unique<Section>();
        Platform::PositionedFile file;
        if (!file.Open(File)) Fail("cannot be opened");
        if (!DirectoryRead) ReadDirectory(file);
        const auto entry = Directory.find(static_cast<uint32_t>(language));
        if (entry == Directory.end()) return section;
        const auto [offset, size] = entry->second;
        if (int64_t{offset} + size > file.Size()) Fail("is damaged");
        std::string bytes(size, '\0');
        if (file.ReadAt(offset, bytes.data(), size) != size || !section->Assign(std::move(bytes)))
            Fail("is damaged");
        return section;
    }
};

Analyzer::Analyzer(std::string indexFile) : state_(new State) { state_->File = std::move(indexFile); }
Analyzer::~Analyzer() { delete state_; }

void Analyzer::SetLanguage(int32_t language) {
    state_->Current = nullptr;
    auto& slot = state_->Loaded[language];
    if (!slot) slot = state_->Load(language);
    state_->Current = slot.get();
}

void Analyzer::PutInflectedForm(const std::string& word) { state_->Word = word; }

std::string Analyzer::Analysis() {
    std::string out;
    const Section* index = state_->Current;
    const std::string& word = state_->Word;
    if (index == nullptr || word.empty()) return out;

    if (const auto hits = index->FindForm(word)) {
        for (uint32_t h = hits->first; h < hits->first + hits->second; ++h) {
            const Section::Hit a = index->HitAt(h);
            AppendItem(out, index->Verb(a.Verb), a.Tense, a.Person, kLexiconConfidence);
        }
        return out;
    }
    // No lexicon verb has the form: guess from the endings the most verbs show, a longer
    // ending first among equals.
    struct TGuess {
        std::size_t Ending;
        Section::Rule Rule;
    };
    std::vector<TGuess> matches;
    const std::size_t longest = std::min<std::size_t>(index->LongestEnding(), word.size() - 1);
    for (std::size_t k = 0; k <= longest; ++k) {
        const auto rules = index->FindEnding(std::string_view(word).substr(word.size() - k));
        if (!rules) continue;
        // Each list is sorted by count: only its head can reach the top.
        for (uint32_t r = 0; r < rules->second && r < kMaxGuesses; ++r)
            matches.push_back({k, index->RuleAt(rules->first + r)});
    }
    std::stable_sort(matches.begin(), matches.end(), [](const TGuess& a, const TGuess& b) {
        return a.Rule.Count != b.Rule.Count ? a.Rule.Count > b.Rule.Count : a.Ending > b.Ending;
    });
    std::vector<std::tuple<std::string, uint16_t, uint8_t>> guesses;
    for (const TGuess& m : matches) {
        std::tuple<std::string, uint16_t, uint8_t> guess{
            word.substr(0, word.size() - m.Ending) + std::string(m.Rule.InfinitiveEnding),
            m.Rule.Tense, m.Rule.Person};
        // A word holding an item separator gives no guess.
        if (!Nameable(std::get<0>(guess))) continue;
        if (std::find(guesses.begin(), guesses.end(), guess) != guesses.end()) continue;
        guesses.push_back(std::move(guess));
        if (guesses.size() == kMaxGuesses) break;
    }
    for (const auto& [infinitive, tense, person] : guesses)
        AppendItem(out, infinitive, tense, person, kGuessConfidence);
    return out;
}

} // namespace Morphology
