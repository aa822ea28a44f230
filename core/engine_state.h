// Engine-wide state shared by every verb object, the core and the language modules.
// All text here is Windows-1252 bytes (the engine is compiled with -fexec-charset=CP1252).
#pragma once
#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

using TFormList = std::string;   // items ended by "/", alternatives separated by ";"
using TRuleString = std::string; // codes separated by "/"

// The 30 option bytes, in their fixed order; all 0 at load.
struct TEngineOptions {
    uint8_t optLEsp_archaic;
    uint8_t optLEsp_voseo;
    uint8_t EspPastSubjunctiveForms;
    uint8_t optLPor_brazil;
    uint8_t optLPor_archaic;
    uint8_t optLPor_ter;
    uint8_t OptLAll_ArchaicParticiples;
    uint8_t OptLAll_archaism;
    uint8_t OptLSuo_2inf;
    uint8_t OptLSuo_3inf;
    uint8_t OptLSuo_4inf;
    uint8_t OptLSuo_imperative;
    uint8_t OptLSuo_optative;
    uint8_t OptLSve_archaism;
    uint8_t OptLSve_conjunctive;
    uint8_t OptLEng_norm;
    uint8_t OptLOcc_dialects;
    uint8_t OptLLat_pronoun;
    uint8_t optLEsp_pronoun;
    uint8_t optLPor_pronoun;
    uint8_t OptLSuo_pronoun;
    uint8_t OptLGal_2sg1;
    uint8_t OptLGal_2sg2;
    uint8_t OptLGal_2sg3;
    uint8_t OptLGal_2sg4;
    uint8_t OptLGal_3sg1;
    uint8_t OptLGal_2pl1;
    uint8_t OptLGal_2pl2;
    uint8_t OptLJiw_hyphen;
    uint8_t OptLJiw_suffix;
};
static_assert(sizeof(TEngineOptions) == 30);

extern TEngineOptions EngineOptions;

// Whether two option sets are equal, in four overlapping eight-byte words: a kept result is
// checked against the options on every request.
inline bool SameOptions(const TEngineOptions& a, const TEngineOptions& b) {
    constexpr std::size_t n = sizeof(TEngineOptions);
    static_assert(n >= 24 && n <= 32);
    const auto* x = reinterpret_cast<const unsigned char*>(&a);
    const auto* y = reinterpret_cast<const unsigned char*>(&b);
    uint64_t differ = 0;
    for (const std::size_t at : {std::size_t{0}, std::size_t{8}, std::size_t{16}, n - 8}) {
        uint64_t u, v;
        std::memcpy(&u, x + at, 8);
        std::memcpy(&v, y + at, 8);
        differ |= u ^ v;
    }
    return differ == 0;
}

// Work buffers in which a tense is built. PersonSlots[1..8] are used; [0] is unused.
extern std::array<std::string, 9> PersonSlots;
extern std::string WorkText;
extern std::string RuleFrom;
extern std::string RuleTo;
extern uint8_t CurrentLanguage;
// Moves on whenever what a verb's preparation reads changes other than through the options:
// the lexicon is opened or closed, a module entry is handed out for change. A prepared verb
// kept for reuse is only valid under the count it was prepared at.
extern uint32_t PreparationEpoch;

struct TVerbRecord;
// The prepared verb of the request in hand, and a count that moves on whenever it is prepared
// again (another verb, another option set, another epoch): while the count stays, the record
// at that address holds the same verb, so what was kept for it needs no text compare.
struct TVerbInHand {
    const TVerbRecord* Record = nullptr;
    uint64_t Generation = 0;
};
extern TVerbInHand VerbInHand;

// "@", then the a-, o-, u-groups, "y", "ÿ", the e- and i-groups.
inline constexpr std::string_view VowelTable = "@aáàâåäoóòôöuúùûüyÿeéèêëiíìîï";

// Fixed capacities of the record format; cuts go through TextRules::CutTo.
namespace Capacity {
inline constexpr std::size_t Stem = 30;
inline constexpr std::size_t Form = 115;      // a person slot, RuleFrom/RuleTo, replacement parts
inline constexpr std::size_t Rules = 240;     // a verb's own rule text as stored
// TVerbRecord.VerbRules: the own rules plus the prefix codes the lookup appends (two codes
// of at most 20 characters each), so a long rule text never loses its prefix.
inline constexpr std::size_t VerbRules = Rules + 40;
inline constexpr std::size_t JoinedRules = 255;
inline constexpr std::size_t AccentText = 60;
inline constexpr std::size_t Name = 20;
inline constexpr std::size_t Mark = 8;
}
