// The named language ids: LanguageId::Spanish and its sisters, one per line of
// core/language_ids.def, and the list of the 72 ids with their codes and names.
#pragma once
#include <array>
#include <cstdint>
#include <string_view>

namespace LanguageId {

#define PARADIGMER_LANGUAGE(id, constant, code, unit, folder, name) \
    inline constexpr uint8_t constant = id;
#include "core/language_ids.def"
#undef PARADIGMER_LANGUAGE

struct TLanguage {
    uint8_t Id;
    std::string_view Constant; // "Spanish"
    std::string_view Code;     // "esp"
    std::string_view Unit;     // "esp", "Por": the suffix of Taiv_ and Conj_
    std::string_view Folder;   // "ibero"
    std::string_view Name;     // as data/lexicon/languages.txt gives it (Windows-1252)
};

inline constexpr TLanguage All[] = {
#define PARADIGMER_LANGUAGE(id, constant, code, unit, folder, name) \
    {id, #constant, #code, #unit, #folder, name},
#include "core/language_ids.def"
#undef PARADIGMER_LANGUAGE
};
static_assert(std::size(All) == 72);

// The list entry of an id, or nullptr for an id without a module.
constexpr const TLanguage* Find(int id) {
    for (const TLanguage& l : All)
        if (l.Id == id) return &l;
    return nullptr;
}

} // namespace LanguageId
