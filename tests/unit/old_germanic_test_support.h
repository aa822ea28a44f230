// Shared set-up of the Gothic, Old English and Middle High German tests: a prepared record
// and a call of one generator on it.
#pragma once
#include <cstdint>
#include <string>

#include "core/verb_record.h"

namespace OldGermanicTest {

inline TVerbRecord Record(uint8_t language, const std::string& stem, uint8_t verbClass,
                          uint8_t type, const std::string& verbRules) {
    TVerbRecord rec;
    rec.Stem = stem;
    rec.VerbClass = verbClass;
    rec.ConjugationType = type;
    rec.Language = language;
    rec.VerbRules = verbRules;
    return rec;
}

// The output starts as junk, so a generator that leaves it unset shows.
inline std::string Call(void (*g)(TVerbRecord, std::string&), TVerbRecord rec,
                        uint8_t series = 0, uint8_t compound = 0) {
    rec.SecondSeries = series;
    rec.Compound = compound;
    std::string forms = "junk";
    g(rec, forms);
    return forms;
}

} // namespace OldGermanicTest
