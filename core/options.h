// The option members: one row per member, in interface order, with its storage form.
#pragma once
#include <cstdint>
#include <span>
#include <string_view>

#include "core/engine_state.h"

namespace Options {

enum class Storage : uint8_t { ZeroOne, LowByte };

struct TOptionMember {
    std::string_view Name;   // the member name, exact case
    int32_t DispId;
    uint8_t TEngineOptions::*Field;
    Storage Form;
};

// The 29 members, dispatch ids 9 to 37.
std::span<const TOptionMember> Members();
const TOptionMember* Find(std::string_view name); // exact name, then case-insensitive
void Set(const TOptionMember& member, int32_t value);
void ResetAll(); // back to the load state (tests, and the CLI start)

} // namespace Options
