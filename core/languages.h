// The per-language routing table: one entry per language id, filled by each module's
// registration. An id whose module is missing keeps an empty entry and gives empty results.
#pragma once
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "core/verb_record.h"

// Generator roles, by the names the modules give them. The slots pick a role per language
// from the routing table; a module registers the functions of the roles it has.
enum class Role : uint8_t {
    Present, Past, PreteriteStemTenses, Preterite, FutureConditional, Future, Conditional,
    Potential, Pluperfect, Imperative, Infinitive, Gerund, PastParticiple, PresentParticiple,
    InflectedInfinitive, Participles, NominalForms, Mediopassive, GerundiveSupine, FuturePerfect,
    ClauseInflections, Root, Active, Passive, InfinitiveImperative, Completive, Continuative,
    Habitual, FutureSubjunctive, VerbalNoun, DictionaryForm,
    Count
};

using PrepareFn = void (*)(uint8_t language, const std::string& verb, TVerbRecord& rec);
using GeneratorFn = void (*)(TVerbRecord rec, std::string& forms);
// Participle generators that take a variant (Finnish: 1 to 3; 0 for plain requests).
using ParticipleFn = void (*)(TVerbRecord rec, int variant, std::string& forms);
using TenseEngineFn = void (*)(TVerbRecord rec, int32_t index, std::string& forms);
using ClassTableFn = std::string_view (*)(int16_t verbClass);
using NativeScriptFn = std::string (*)(std::string_view pronoun);

// A tense engine that reads a tense id as a place in a grid of groups of four: the
// registration adapter GridEngine<F, first> serves it as the language's TenseEngine (the
// dispatcher passes the tense id as the index), tense id `first` being group 1, member 1.
using GridEngineFn = void (*)(TVerbRecord rec, int group, int member, int tense,
                              std::string& forms);
template <GridEngineFn F, int First>
void GridEngine(TVerbRecord rec, int32_t tense, std::string& forms) {
    forms.clear();
    if (tense < First) return;
    F(std::move(rec), (tense - First) / 4 + 1, (tense - First) % 4 + 1, tense, forms);
}

struct TLanguageModule {
    PrepareFn Prepare = nullptr;
    ClassTableFn ClassRules = nullptr;
    // The language's TEndingList: entry n (from 1) is Endings[n - 1].
    std::span<const std::string_view> Endings;
    std::array<GeneratorFn, static_cast<std::size_t>(Role::Count)> Generators{};
    ParticipleFn ParticiplesWithVariant = nullptr;
    // The PastParticiple generator again, set by a module whose participle reads none of
    // SecondSeries, Variant and Compound: a verb's compound tenses then share one participle.
    // A generator plugged in later in its place does not inherit the fact.
    GeneratorFn FlagFreeParticiple = nullptr;
    TenseEngineFn TenseEngine = nullptr;
    NativeScriptFn NativeScript = nullptr;

    GeneratorFn& operator[](Role r) { return Generators[static_cast<std::size_t>(r)]; }
    GeneratorFn operator[](Role r) const { return Generators[static_cast<std::size_t>(r)]; }
};

namespace Languages {
namespace Detail {
// The table behind Module, written only through MutableModule and ResetToBuiltIn.
extern std::array<TLanguageModule, 256> Table;
extern const TLanguageModule NoModule;
} // namespace Detail
// The entry of a language id; ids outside 0..255 share one empty entry. Inline: a request
// asks for it many times (each ending a generator reads goes through it).
inline const TLanguageModule& Module(int language) {
    return static_cast<unsigned>(language) <= 255 ? Detail::Table[static_cast<std::size_t>(language)]
                                                  : Detail::NoModule;
}
// For module registration and for tests that plug in a module of their own.
TLanguageModule& MutableModule(uint8_t language);
// The core knows no module: the languages layer hands it the function that registers the
// built-in ones (languages/register_all.h) and runs it.
using RegistrationFn = void (*)();
void InstallBuiltIn(RegistrationFn registerAll);
// Restores every entry to what the built-in registrations give (empty before InstallBuiltIn).
void ResetToBuiltIn();
}

// A language's ending function: chunk k (from 0) of its list, up to four ","-ended entries.
namespace Suf {
std::string Chunk(std::span<const std::string_view> entries, int k);
}
