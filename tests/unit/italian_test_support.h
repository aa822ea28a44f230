// Shared helpers of the Italian tests: records built by hand and the generators by name.
#pragma once
#include <string>

#include "core/verb_record.h"
#include "languages/romance/ita.h"

namespace ItalianTest {

// A prepared record as the preparation leaves it (stem without its infinitive ending).
inline TVerbRecord Rec(std::string stem, int verbClass, int type, int reflexive = 0,
                       std::string rules = "") {
    TVerbRecord r;
    r.Stem = std::move(stem);
    r.VerbClass = static_cast<uint8_t>(verbClass);
    r.ConjugationType = static_cast<uint8_t>(type);
    r.Reflexive = static_cast<uint8_t>(reflexive);
    r.Language = 4;
    r.VerbRules = std::move(rules);
    return r;
}

using Generator = void (*)(TVerbRecord, std::string&);

inline std::string Gen(Generator g, TVerbRecord r, int second = 0, int variant = 0) {
    r.SecondSeries = static_cast<uint8_t>(second);
    r.Variant = static_cast<uint8_t>(variant);
    std::string forms = "untouched";
    g(r, forms);
    return forms;
}

} // namespace ItalianTest
