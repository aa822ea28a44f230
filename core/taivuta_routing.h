// The slot routing of every language as data: which generator role a tense slot calls, under
// which flags it gives nothing, and whether the common compound path builds its compound forms.
#pragma once
#include <array>
#include <cstdint>
#include <string_view>

#include "core/engine_state.h"
#include "core/id_set.h"
#include "core/languages.h"

namespace Taivuta {

enum class Slot : uint8_t {
    Present, Past, Preterite, Future, Conditional, Pluperfect, Imperative, Infinitive, Gerund,
    PastParticiple, PresentParticiple, InflectedInfinitive,
    Count
};
inline constexpr std::size_t SlotCount = static_cast<std::size_t>(Slot::Count);
inline constexpr Role NoRole = Role::Count;

// When a routed cell gives the empty text instead of calling its generator
// (r: the copy's Compound, s: its SecondSeries).
enum class EmptyWhen : uint8_t {
    Never,
    R,         // r-
    S,         // s-
    RAndS,     // rs-
    ROrS,      // r-s-
    NotR,      // r+
    SAndNotR,  // s-r0: empty when s is 1 and r is 0
};

enum class CompoundForm : uint8_t {
    None,
    Plain,
    SimpleAuxiliary,     // the auxiliary's simple forms (its AuxiliaryRole, compound flag off)
    MaskedAuxiliary,     // impersonal mask on the joined persons; the slot's own is skipped
};

// Which auxiliary selector reaches TextRules::BuildCompoundTense.
enum class SelectorFrom : uint8_t { None, MainVerb, Auxiliary };

struct TCompound {
    CompoundForm Form = CompoundForm::None;
    uint8_t ParticipleVariant = 0;
    uint8_t Language = 0;          // passed instead of the copy's Language when not 0
    SelectorFrom Selector = SelectorFrom::None;
    std::string_view Extra;
    Role AuxiliaryRole = NoRole;   // the auxiliary's generator when not the cell's
};

enum class VariantPreset : uint8_t { Keep, Zero, One, OneSecondSeries };
enum class ArchaicMarking : uint8_t { None, WholeList, SixItems };

struct TCell {
    Role Generator = NoRole;           // NoRole: the slot gives the empty text
    Role SecondSeriesGenerator = NoRole; // called instead when s is 1
    EmptyWhen Empty = EmptyWhen::Never;
    TCompound Compound;                // the compound path when r is 1
    VariantPreset Variant = VariantPreset::Keep;
    uint8_t Item = 0;                  // only this item of the generator's list, plus "/"
    bool Keep = false;                 // "=": the caller's result is left as it was
    bool NoMasks = false;              // archaic filter only
    bool WithVariant = false;          // the participle generator that takes a variant
    uint8_t CodeR0 = 0, CodeR1 = 0;    // tense codes instead of the slot's, when not 0
    ArchaicMarking Archaic = ArchaicMarking::None; // after the compound forms of r1 s1
    uint8_t TEngineOptions::*ArchaicOption = nullptr; // marking only when this option is set
};

struct TRoute {
    bool Listed = false; // one of the 72 language ids
    std::array<TCell, SlotCount> Cells{};
    const TCell& operator[](Slot s) const { return Cells[static_cast<std::size_t>(s)]; }
};

// The routing row of a language id; ids without a row get an unlisted route whose slots are
// all empty, apart from the inflected infinitive, which keeps the caller's result.
const TRoute& RouteOf(int language);

// The compound prelude and step of the Future, Conditional, Gerund and PresentParticiple
// slots: which languages skip them and what the step is given.
struct TPrelude {
    IdSet PreludeSkipped;
    IdSet StepSkipped;
    bool StepOnlyFirstSeries = false; // the step runs only when s is 0 ...
    IdSet StepAnySeries;              // ... except for these languages
    TCompound Arguments;
    IdSet ExtraX;                     // languages that pass the extra text "x"
};
const TPrelude* PreludeOf(Slot slot);

} // namespace Taivuta
