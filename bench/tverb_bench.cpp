// Requests through the automation object (no COM): one tense of one verb, and whole paradigms
// of the Spanish lexicon verbs by the Spanish tense tree. Run from the build's bin folder
// (verb.db beside the executable).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "automation/tverb.h"
#include "platform/platform.h"

namespace {

constexpr int32_t kSpanish = 1;

std::u16string Wide(std::string_view ascii) { return std::u16string(ascii.begin(), ascii.end()); }

// The tense ids of a language's tree, in tree order (empty positions skipped).
std::vector<int32_t> TreeIds(Tverb& verb, int32_t language) {
    std::u16string tree;
    verb.GetTenseNames(language, tree);
    std::vector<int32_t> ids;
    bool inList = false;
    int32_t id = -1;
    for (char16_t c : tree) {
        if (c == u'(') {
            inList = true;
            id = -1;
        } else if (inList && c >= u'0' && c <= u'9') {
            id = (id < 0 ? 0 : id * 10) + (c - u'0');
        } else if (inList && (c == u'|' || c == u')')) {
            if (id >= 0) ids.push_back(id);
            id = -1;
            inList = c == u'|';
        }
    }
    return ids;
}

std::vector<std::u16string> LexiconVerbs(Tverb& verb, int32_t language) {
    int32_t count = 0;
    verb.GetVerbCount(language, count);
    std::vector<std::u16string> verbs;
    std::u16string text;
    for (int32_t i = 1; i <= count; ++i) {
        verb.GetVerb(language, i, text);
        verbs.push_back(text);
    }
    return verbs;
}

std::size_t CountItems(const std::u16string& forms) {
    std::size_t n = 0;
    for (char16_t c : forms) n += c == u'/';
    return n;
}

void SetCounters(benchmark::State& state, int64_t requests, int64_t forms) {
    using C = benchmark::Counter;
    state.counters["requests"] = C(static_cast<double>(requests), C::kIsRate);
    state.counters["per_request"] = C(static_cast<double>(requests), C::kIsRate | C::kInvert);
    state.counters["forms"] = C(static_cast<double>(forms), C::kIsRate);
    state.counters["per_form"] = C(static_cast<double>(forms), C::kIsRate | C::kInvert);
}

// One GetInflectionW request: the present of a regular lexicon verb, all persons.
void OneTenseOfOneVerb(benchmark::State& state) {
    Tverb verb;
    const std::u16string infinitive = Wide("hablar");
    std::u16string forms;
    int64_t requests = 0, items = 0;
    for (auto _ : state) {
        verb.GetInflectionW(infinitive, kSpanish, 0, 0, forms);
        benchmark::DoNotOptimize(forms.data());
        ++requests;
        items += static_cast<int64_t>(CountItems(forms));
    }
    SetCounters(state, requests, items);
}
BENCHMARK(OneTenseOfOneVerb);

// Every id of the Spanish tense tree for each Spanish lexicon verb in turn; one iteration is
// one whole paradigm.
void WholeParadigm(benchmark::State& state) {
    Tverb verb;
    const std::vector<int32_t> ids = TreeIds(verb, kSpanish);
    std::vector<std::u16string> verbs = LexiconVerbs(verb, kSpanish);
    if (verbs.empty()) verbs.push_back(Wide("hablar"));
    std::u16string forms;
    std::size_t next = 0;
    int64_t requests = 0, items = 0;
    for (auto _ : state) {
        const std::u16string& infinitive = verbs[next];
        next = (next + 1) % verbs.size();
        for (int32_t id : ids) {
            verb.GetInflectionW(infinitive, kSpanish, id, 0, forms);
            benchmark::DoNotOptimize(forms.data());
            items += static_cast<int64_t>(CountItems(forms));
        }
        requests += static_cast<int64_t>(ids.size());
    }
    SetCounters(state, requests, items);
    state.SetLabel(std::to_string(verbs.size()) + " verbs, " + std::to_string(ids.size()) +
                   " tense ids");
}
BENCHMARK(WholeParadigm);

} // namespace

BENCHMARK_MAIN();
