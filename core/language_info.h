// Static facts of each language id that the core needs beside the module table: where its
// pronouns stand in its ending list, and how a reflexive verb may be spelled in the lexicon.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace LanguageInfo {

// Under which spellings a reflexive verb may be listed, besides the verb itself.
enum class ReflexiveSpelling : uint8_t {
    None,
    VerbParticle,         // verb + particle ("lavarse")
    ParticleVerb,         // particle + verb ("se laver")
    ParticleVerbOrElided, // particle + verb, or "s'" + verb
    StemParticle,         // verb less its last character + particle ("lavarsi")
    ParticleBlankVerb,    // particle + " " + verb
    Hashes,               // verb + "###"
};

// Entry number of the subject pronoun of person 0 in the language's ending list.
int PronounBase(int language);
// What a reflexive request adds to the pronoun's entry number.
int ReflexiveStep(int language);
ReflexiveSpelling Spelling(int language);
// The particle the language's preparation passes to the lexicon lookup.
std::string_view ReflexiveParticle(int language);

// The separable-prefix detector the lexicon lookup runs for the language, or nullptr.
using PrefixDetector = std::string (*)(std::string_view verb);
PrefixDetector PrefixCodes(int language);

} // namespace LanguageInfo
