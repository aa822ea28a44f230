// A test-only language module: every role, engine and helper records how it was called and
// returns the list a test gave it. Installed over real ids with Languages::MutableModule.
#pragma once
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "core/engine_state.h"
#include "core/language_ids.h"
#include "core/languages.h"
#include "core/options.h"
#include "core/verb_record.h"

namespace Spy {

enum class Kind { Generator, Participles, Engine, Turkish, Prepare };

struct TCall {
    Kind What = Kind::Generator;
    Role Called = Role::Count;
    TVerbRecord Rec;
    int Variant = -1;   // participle variant
    int32_t Index = 0;  // engine index
    int Group = 0, Member = 0, Tense = 0;
    std::string Verb;   // the verb given to the preparation
    TEngineOptions Options{};
};

struct TEntry {
    TEntry(std::string stem = {}, uint8_t verbClass = 1, std::string rules = {},
           uint8_t auxiliary = 0, uint8_t languageFlag = 0, uint8_t reflexive = 0)
        : Stem(std::move(stem)), Class(verbClass), Rules(std::move(rules)), Auxiliary(auxiliary),
          LanguageFlag(languageFlag), Reflexive(reflexive) {}
    std::string Stem;
    uint8_t Class;
    std::string Rules;
    uint8_t Auxiliary;
    uint8_t LanguageFlag;
    uint8_t Reflexive;
};

inline std::vector<TCall> Calls;
// Lists by (language, role, stem); an empty stem stands for every stem.
inline std::map<std::tuple<int, Role, std::string>, std::string> Outputs;
// When set, it decides the list instead of Outputs.
inline std::function<std::string(Role, const TVerbRecord&)> Produce;
inline std::optional<Role> ThrowOn;
inline std::map<std::pair<int, std::string>, TEntry> Lexicon;
inline std::map<int, std::string> ClassRuleTable;

inline void Reset() {
    Calls.clear();
    Outputs.clear();
    Produce = nullptr;
    ThrowOn.reset();
    Lexicon.clear();
    ClassRuleTable.clear();
}

inline std::string ListFor(Role role, const TVerbRecord& rec) {
    if (Produce) return Produce(role, rec);
    auto it = Outputs.find({rec.Language, role, rec.Stem});
    if (it == Outputs.end()) it = Outputs.find({rec.Language, role, ""});
    return it == Outputs.end() ? std::string() : it->second;
}

inline TCall Call(Kind what, Role called, const TVerbRecord& rec) {
    TCall c;
    c.What = what;
    c.Called = called;
    c.Rec = rec;
    return c;
}

inline void Record(TCall call) {
    call.Options = EngineOptions;
    Calls.push_back(std::move(call));
}

template <Role R>
void Generator(TVerbRecord rec, std::string& forms) {
    Record(Call(Kind::Generator, R, rec));
    if (ThrowOn == R) throw std::runtime_error("spy generator failed");
    forms = ListFor(R, rec);
}

inline void Participles(TVerbRecord rec, int variant, std::string& forms) {
    TCall c = Call(Kind::Participles, Role::Participles, rec);
    c.Variant = variant;
    Record(c);
    if (ThrowOn == Role::Participles) throw std::runtime_error("spy participles failed");
    forms = ListFor(Role::Participles, rec);
}

inline void Engine(TVerbRecord rec, int32_t index, std::string& forms) {
    TCall c = Call(Kind::Engine, Role::Count, rec);
    c.Index = index;
    Record(c);
    forms = Outputs.count({rec.Language, Role::Count, ""}) != 0
                ? Outputs[{rec.Language, Role::Count, ""}]
                : "engine" + std::to_string(index) + "/";
}

inline void Turkish(TVerbRecord rec, int group, int member, int tense, std::string& forms) {
    TCall c = Call(Kind::Turkish, Role::Count, rec);
    c.Group = group;
    c.Member = member;
    c.Tense = tense;
    Record(c);
    forms = "t" + std::to_string(group) + "." + std::to_string(member) + "/";
}

inline std::string Script(std::string_view pronoun) { return "\\\\" + std::string(pronoun); }

// Preparation from the Lexicon map. It writes the stem before it reads the verb, as a real
// preparation may, so a caller that passes the record's own stem as the verb is caught.
inline void Prepare(uint8_t language, const std::string& verb, TVerbRecord& rec) {
    TCall c = Call(Kind::Prepare, Role::Count, rec);
    c.Verb = verb;
    Record(c);
    rec.Stem = "?";
    const auto it = Lexicon.find({language, verb});
    if (it == Lexicon.end()) {
        rec.Stem = verb;
        return;
    }
    const TEntry& e = it->second;
    rec.Stem = e.Stem.empty() ? verb : e.Stem;
    rec.VerbClass = e.Class;
    rec.VerbRules = e.Rules;
    rec.Auxiliary = e.Auxiliary;
    rec.LanguageFlag = e.LanguageFlag;
    rec.Reflexive = e.Reflexive;
    rec.ConjugationType = 7;
}

inline std::string_view ClassRules(int16_t verbClass) {
    const auto it = ClassRuleTable.find(verbClass);
    return it == ClassRuleTable.end() ? std::string_view() : std::string_view(it->second);
}

// Entry n of the ending list is "e<n>", so a pronoun shows which entry it came from.
inline std::span<const std::string_view> Endings() {
    static const std::vector<std::string> texts = [] {
        std::vector<std::string> t;
        for (int n = 1; n <= 300; ++n) t.push_back("e" + std::to_string(n));
        return t;
    }();
    static const std::vector<std::string_view> views(texts.begin(), texts.end());
    return views;
}

template <std::size_t... I>
constexpr std::array<GeneratorFn, sizeof...(I)> MakeGenerators(std::index_sequence<I...>) {
    return {&Generator<static_cast<Role>(I)>...};
}
inline constexpr auto kGenerators =
    MakeGenerators(std::make_index_sequence<static_cast<std::size_t>(Role::Count)>());

inline void Install(int language) {
    TLanguageModule& m = Languages::MutableModule(static_cast<uint8_t>(language));
    m = TLanguageModule{};
    m.Prepare = &Prepare;
    m.ClassRules = &ClassRules;
    m.Endings = Endings();
    for (std::size_t r = 0; r < kGenerators.size(); ++r) m.Generators[r] = kGenerators[r];
    m.ParticiplesWithVariant = &Participles;
    // Turkish reads its tense ids as a grid, through the adapter its module registers.
    m.TenseEngine = language == LanguageId::Turkish ? &GridEngine<&Turkish, 31> : &Engine;
    m.NativeScript = &Script;
}

inline void InstallEverywhere() {
    for (int id = 0; id <= 255; ++id) Install(id);
}

inline std::vector<TCall> CallsOf(Kind kind) {
    std::vector<TCall> out;
    for (const auto& c : Calls)
        if (c.What == kind) out.push_back(c);
    return out;
}

inline TVerbRecord Verb(int language, std::string stem = "v", uint8_t verbClass = 1,
                        std::string rules = "") {
    TVerbRecord rec;
    rec.Language = static_cast<uint8_t>(language);
    rec.Stem = std::move(stem);
    rec.VerbClass = verbClass;
    rec.VerbRules = std::move(rules);
    return rec;
}

} // namespace Spy

// Every test starts from the built-in modules, the load options and an empty spy.
class SpyTest : public ::testing::Test {
protected:
    void SetUp() override {
        Spy::Reset();
        Options::ResetAll();
        CurrentLanguage = 0;
    }
    void TearDown() override {
        Languages::ResetToBuiltIn();
        Options::ResetAll();
        Spy::Reset();
    }
};
