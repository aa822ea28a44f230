// Shared helpers of the Spanish tests: records built by hand and the generators by name.
#pragma once
#include <string>

#include "core/options.h"
#include "core/verb_record.h"
#include "languages/ibero/esp.h"

namespace SpanishTest {

// A prepared record as the preparation leaves it (stem without its infinitive ending).
inline TVerbRecord Rec(std::string stem, int verbClass, int type, int accented = 0,
                       int reflexive = 0, std::string rules = "") {
    TVerbRecord r;
    r.Stem = std::move(stem);
    r.VerbClass = static_cast<uint8_t>(verbClass);
    r.ConjugationType = static_cast<uint8_t>(type);
    r.LanguageFlag = static_cast<uint8_t>(accented);
    r.Reflexive = static_cast<uint8_t>(reflexive);
    r.Language = 1;
    r.VerbRules = std::move(rules);
    return r;
}

using Generator = void (*)(TVerbRecord, std::string&);

inline std::string Gen(Generator g, TVerbRecord r, int second = 0, int variant = 0,
                       int compound = 0) {
    r.SecondSeries = static_cast<uint8_t>(second);
    r.Variant = static_cast<uint8_t>(variant);
    r.Compound = static_cast<uint8_t>(compound);
    std::string forms = "untouched";
    g(r, forms);
    return forms;
}

} // namespace SpanishTest
