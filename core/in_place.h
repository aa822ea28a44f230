// A form list written in place: each person appended straight to the list, then cut and
// ended as ModuleSkeleton::JoinPersons cuts and ends it.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "core/engine_state.h"
#include "core/text_rules.h"

namespace InPlace {

// Ends the person that begins at `start` of the list: cut to a form, then "/".
inline void EndPerson(std::string& forms, std::size_t start) {
    forms.resize(start + TextRules::CutView(std::string_view(forms).substr(start), Capacity::Form).size());
    forms += '/';
}

// `part` copied to `to`, giving the end: the parts of a form are a few bytes each, copied in
// two overlapping moves instead of a library call each.
inline char* CopyPart(std::string_view part, char* to) {
    const char* from = part.data();
    const std::size_t n = part.size();
    if (n >= 8 && n <= 16) {
        uint64_t head, tail;
        std::memcpy(&head, from, 8);
        std::memcpy(&tail, from + n - 8, 8);
        std::memcpy(to, &head, 8);
        std::memcpy(to + n - 8, &tail, 8);
    } else if (n >= 4 && n < 8) {
        uint32_t head, tail;
        std::memcpy(&head, from, 4);
        std::memcpy(&tail, from + n - 4, 4);
        std::memcpy(to, &head, 4);
        std::memcpy(to + n - 4, &tail, 4);
    } else if (n > 0 && n < 4) {
        to[0] = from[0];
        to[n / 2] = from[n / 2];
        to[n - 1] = from[n - 1];
    } else if (n > 16) {
        std::memcpy(to, from, n);
    }
    return to + n;
}

// The parts appended to `out` in one step: one resize, then one copy each.
template <class... Parts> void Append(std::string& out, const Parts&... parts) {
    const std::array<std::string_view, sizeof...(Parts)> views{std::string_view(parts)...};
    const std::size_t at = out.size();
    std::size_t size = at;
    for (const std::string_view v : views) size += v.size();
    out.resize(size);
    char* w = out.data() + at;
    for (const std::string_view v : views) w = CopyPart(v, w);
}

} // namespace InPlace
