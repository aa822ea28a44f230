#include "core/options.h"

#include <array>

namespace Options {
namespace {

using S = Storage;
using O = TEngineOptions;

// Interface order; the dispatch ids run from 9 without a gap.
constexpr std::array<TOptionMember, 29> kMembers{{
    {"optLEsp_voseo", 9, &O::optLEsp_voseo, S::LowByte},
    {"optLEsp_archaic", 10, &O::optLEsp_archaic, S::ZeroOne},
    {"optLEsp_pronoun", 11, &O::optLEsp_pronoun, S::ZeroOne},
    {"optLPor_brazil", 12, &O::optLPor_brazil, S::LowByte},
    {"optLPor_archaic", 13, &O::optLPor_archaic, S::ZeroOne},
    {"optLPor_ter", 14, &O::optLPor_ter, S::ZeroOne},
    {"optLPor_pronoun", 15, &O::optLPor_pronoun, S::ZeroOne},
    {"OptLLat_pronoun", 16, &O::OptLLat_pronoun, S::ZeroOne},
    {"OptLSuo_2inf", 17, &O::OptLSuo_2inf, S::LowByte},
    {"OptLSuo_3inf", 18, &O::OptLSuo_3inf, S::LowByte},
    {"OptLSuo_4inf", 19, &O::OptLSuo_4inf, S::LowByte},
    {"OptLSuo_imperative", 20, &O::OptLSuo_imperative, S::LowByte},
    {"OptLSuo_optative", 21, &O::OptLSuo_optative, S::ZeroOne},
    {"OptLSuo_pronoun", 22, &O::OptLSuo_pronoun, S::ZeroOne},
    {"OptLEng_norm", 23, &O::OptLEng_norm, S::LowByte},
    {"OptLSve_archaism", 24, &O::OptLSve_archaism, S::LowByte},
    {"OptLSve_conjunctive", 25, &O::OptLSve_conjunctive, S::ZeroOne},
    {"OptLGal_2sg1", 26, &O::OptLGal_2sg1, S::ZeroOne},
    {"OptLGal_2sg2", 27, &O::OptLGal_2sg2, S::ZeroOne},
    {"OptLGal_2sg3", 28, &O::OptLGal_2sg3, S::ZeroOne},
    {"OptLGal_2sg4", 29, &O::OptLGal_2sg4, S::ZeroOne},
    {"OptLGal_3sg1", 30, &O::OptLGal_3sg1, S::ZeroOne},
    {"OptLGal_2pl1", 31, &O::OptLGal_2pl1, S::ZeroOne},
    {"OptLGal_2pl2", 32, &O::OptLGal_2pl2, S::ZeroOne},
    {"OptLJiw_suffix", 33, &O::OptLJiw_suffix, S::LowByte},
    {"OptLJiw_hyphen", 34, &O::OptLJiw_hyphen, S::ZeroOne},
    {"OptLAll_archaism", 35, &O::OptLAll_archaism, S::ZeroOne},
    {"OptLAll_ArchaicParticiples", 36, &O::OptLAll_ArchaicParticiples, S::ZeroOne},
    {"OptLOcc_dialects", 37, &O::OptLOcc_dialects, S::ZeroOne},
}};

char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (Lower(a[i]) != Lower(b[i])) return false;
    return true;
}

} // namespace

std::span<const TOptionMember> Members() { return kMembers; }

const TOptionMember* Find(std::string_view name) {
    for (const TOptionMember& m : kMembers)
        if (m.Name == name) return &m;
    for (const TOptionMember& m : kMembers)
        if (SameIgnoringCase(m.Name, name)) return &m;
    return nullptr;
}

void Set(const TOptionMember& member, int32_t value) {
    const uint8_t stored = member.Form == Storage::ZeroOne
                               ? static_cast<uint8_t>(value != 0)
                               : static_cast<uint8_t>(static_cast<uint32_t>(value) & 0xFFu);
    EngineOptions.*member.Field = stored;
}

void ResetAll() { EngineOptions = TEngineOptions{}; }

} // namespace Options
