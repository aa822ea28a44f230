#include "morphology/analyzer/analyzer.h"

#include <algorithm>
#include <map>
#include <memory>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "core/engine_state.h"
#include "core/lexicon.h"
#include "core/taivuta.h"
#include "core/tense_names.h"
#include "core/text_rules.h"

namespace Morphology {
namespace {

constexpr int kLexiconConfidence = 90; // the word is a form of a lexicon verb
constexpr int kGuessConfidence = 50;   // an infinitive guessed from the word's ending
constexpr std::size_t kMaxGuesses = 16;
constexpr int kMinRuleCount = 2;       // an ending seen on one verb alone is no rule

struct TAnalysis {
    uint32_t Verb; // index into TLanguageIndex::Verbs
    uint16_t Tense;
    uint8_t Person;
    bool operator==(const TAnalysis&) const = default;
};

// How a form ending turns back into an infinitive ending, learnt from the lexicon's forms.
struct TEndingRule {
    std::string InfinitiveEnding;
    uint16_t Tense;
    uint8_t Person;
    uint32_t Count;
};

struct TLanguageIndex {
    std::vector<std::string> Verbs;
    std::unordered_map<std::string, std::vector<TAnalysis>> Forms;
    std::unordered_map<std::string, std::vector<TEndingRule>> Endings; // by form ending
    std::size_t LongestEnding = 0;
};

// The analyzer may run in the same process as the engine: building an index inflects with the
// default options and leaves every engine-wide buffer as it found it.
class TEngineStateGuard {
public:
    TEngineStateGuard()
        : options_(EngineOptions), slots_(PersonSlots), work_(WorkText), from_(RuleFrom),
          to_(RuleTo), language_(CurrentLanguage) {
        EngineOptions = TEngineOptions{};
    }
    ~TEngineStateGuard() {
        EngineOptions = options_;
        PersonSlots = std::move(slots_);
        WorkText = std::move(work_);
        RuleFrom = std::move(from_);
        RuleTo = std::move(to_);
        CurrentLanguage = language_;
    }
    TEngineStateGuard(const TEngineStateGuard&) = delete;
    TEngineStateGuard& operator=(const TEngineStateGuard&) = delete;

private:
    TEngineOptions options_;
    std::array<std::string, 9> slots_;
    std::string work_, from_, to_;
    uint8_t language_;
};

// The tense ids a language offers, in tree order, each once.
std::vector<uint16_t> TenseIds(int32_t language) {
    std::vector<uint16_t> ids;
    if (language < 1 || language > 255) return ids;
    const std::string_view tree = TTenseNames::TreeOfLanguage(static_cast<uint16_t>(language));
    uint32_t value = 0;
    bool inList = false, inNumber = false;
    for (char c : tree) {
        if (c == '(') {
            inList = true;
        } else if (inList && c >= '0' && c <= '9') {
            value = value * 10 + static_cast<uint32_t>(c - '0');
            inNumber = true;
        } else if (inList && (c == '|' || c == ')')) {
            if (inNumber && std::find(ids.begin(), ids.end(), value) == ids.end())
                ids.push_back(static_cast<uint16_t>(value));
            value = 0;
            inNumber = false;
            inList = c == '|';
        }
    }
    return ids;
}

std::unique_ptr<TLanguageIndex> BuildIndex(int32_t language) {
    auto index = std::make_unique<TLanguageIndex>();
    const std::vector<uint16_t> tenses = TenseIds(language);
    if (tenses.empty()) return index;

    TEngineStateGuard guard;
    std::map<std::tuple<std::string, std::string, uint16_t, uint8_t>, uint32_t> rules;
    const int32_t count = VerbLexicon::VerbCount(language);
    for (int32_t i = 1; i <= count; ++i) {
        std::string verb = VerbLexicon::VerbAt(language, i);
        if (verb.empty()) continue;
        const auto verbIndex = static_cast<uint32_t>(index->Verbs.size());
        for (uint16_t tense : tenses) {
            const std::string forms = TextRules::StripFormMarks(
                Taivuta::Inflect(static_cast<uint8_t>(language), tense, verb, 0));
            uint8_t person = 0;
            std::size_t start = 0;
            while (start < forms.size() && person < 255) {
                std::size_t end = forms.find('/', start);
                if (end == std::string::npos) end = forms.size();
                ++person;
                std::size_t a = start;
                while (a <= end) {
                    std::size_t b = forms.find(';', a);
                    if (b == std::string::npos || b > end) b = end;
                    if (b > a) {
                        std::string form = forms.substr(a, b - a);
                        auto& hits = index->Forms[form];
                        const TAnalysis hit{verbIndex, tense, person};
                        if (std::find(hits.begin(), hits.end(), hit) == hits.end()) hits.push_back(hit);
                        std::size_t common = 0;
                        while (common < form.size() && common < verb.size() &&
                               form[common] == verb[common])
                            ++common;
                        if (common > 0 && form.find(' ') == std::string::npos)
                            ++rules[{form.substr(common), verb.substr(common), tense, person}];
                    }
                    a = b + 1;
                }
                start = end + 1;
            }
        }
        index->Verbs.push_back(std::move(verb));
    }
    for (const auto& [key, n] : rules) {
        if (n < kMinRuleCount) continue;
        const auto& [formEnding, infinitiveEnding, tense, person] = key;
        index->Endings[formEnding].push_back({infinitiveEnding, tense, person, n});
        index->LongestEnding = std::max(index->LongestEnding, formEnding.size());
    }
    for (auto& [ending, list] : index->Endings)
        std::stable_sort(list.begin(), list.end(),
                         [](const TEndingRule& a, const TEndingRule& b) { return a.Count > b.Count; });
    return index;
}

void AppendItem(std::string& out, std::string_view infinitive, uint16_t tense, uint8_t person,
                int confidence) {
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

struct Analyzer::State {
    std::map<int32_t, std::unique_ptr<TLanguageIndex>> Loaded;
    const TLanguageIndex* Current = nullptr;
    std::string Word;
};

Analyzer::Analyzer() : state_(new State) {}
Analyzer::~Analyzer() { delete state_; }

void Analyzer::SetLanguage(int32_t language) {
    auto& slot = state_->Loaded[language];
    if (!slot) slot = BuildIndex(language);
    state_->Current = slot.get();
}

void Analyzer::PutInflectedForm(const std::string& word) { state_->Word = word; }

std::string Analyzer::Analysis() {
    std::string out;
    const TLanguageIndex* index = state_->Current;
    const std::string& word = state_->Word;
    if (index == nullptr || word.empty()) return out;

    if (auto it = index->Forms.find(word); it != index->Forms.end()) {
        for (const TAnalysis& a : it->second)
            AppendItem(out, index->Verbs[a.Verb], a.Tense, a.Person, kLexiconConfidence);
        return out;
    }
    // No lexicon verb has the form: guess from the endings the most verbs show, a longer
    // ending first among equals.
    struct TGuess {
        std::size_t Ending;
        const TEndingRule* Rule;
    };
    std::vector<TGuess> matches;
    for (std::size_t k = 0; k <= std::min(index->LongestEnding, word.size() - 1); ++k) {
        const auto it = index->Endings.find(word.substr(word.size() - k));
        if (it == index->Endings.end()) continue;
        // Each list is sorted by count: only its head can reach the top.
        for (std::size_t r = 0; r < it->second.size() && r < kMaxGuesses; ++r)
            matches.push_back({k, &it->second[r]});
    }
    std::stable_sort(matches.begin(), matches.end(), [](const TGuess& a, const TGuess& b) {
        return a.Rule->Count != b.Rule->Count ? a.Rule->Count > b.Rule->Count : a.Ending > b.Ending;
    });
    std::vector<std::tuple<std::string, uint16_t, uint8_t>> guesses;
    for (const TGuess& m : matches) {
        std::tuple<std::string, uint16_t, uint8_t> guess{
            word.substr(0, word.size() - m.Ending) + m.Rule->InfinitiveEnding, m.Rule->Tense,
            m.Rule->Person};
        if (std::find(guesses.begin(), guesses.end(), guess) != guesses.end()) continue;
        guesses.push_back(std::move(guess));
        if (guesses.size() == kMaxGuesses) break;
    }
    for (const auto& [infinitive, tense, person] : guesses)
        AppendItem(out, infinitive, tense, person, kGuessConfidence);
    return out;
}

} // namespace Morphology
