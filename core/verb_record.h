#pragma once
#include <cstdint>
#include <string>

// The prepared verb that the dispatcher and every language module share, passed by value.
struct TVerbRecord {
    std::string Stem;           // at most 30 characters
    uint8_t VerbClass = 0;      // 0: unknown verb, empty result
    uint8_t ConjugationType = 0;
    uint8_t LanguageFlag = 0;
    uint8_t Reflexive = 0;
    uint8_t SecondSeries = 0;
    uint8_t Variant = 0;
    uint8_t Compound = 0;
    uint8_t Language = 0;
    uint8_t Auxiliary = 0;
    std::string VerbRules;      // the verb's own rules plus any appended prefix codes

    bool operator==(const TVerbRecord&) const = default;
};
