// A form list written in place: each person appended straight to the list, then cut and
// ended as ModuleSkeleton::JoinPersons cuts and ends it.
#pragma once
#include <cstddef>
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

} // namespace InPlace
