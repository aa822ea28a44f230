// The stand-in morphology server: proposes infinitives with tense and person for an inflected
// form, from the lexicon and the engine's own forms. The native build reaches it in-process;
// on Windows it is wrapped in a COM server DLL of its own.
// It reads the verbs of the lexicon that VerbLexicon has open. SetLanguage indexes every form of
// the language's verbs by inflecting them (once per language, with the default options, leaving
// the engine-wide state as it was); answering a word only reads that index.
#pragma once
#include <cstdint>
#include <string>

namespace Morphology {

class Analyzer {
public:
    Analyzer();
    ~Analyzer();
    Analyzer(const Analyzer&) = delete;
    Analyzer& operator=(const Analyzer&) = delete;

    // Same contract as the outside server: set the language, put the inflected form,
    // read the analysis text ("infinitive{tense.person}confidence/" items).
    void SetLanguage(int32_t language);
    void PutInflectedForm(const std::string& word);
    std::string Analysis();

private:
    struct State;
    State* state_;
};

} // namespace Morphology
