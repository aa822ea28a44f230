// Deconjugation: the candidate infinitives of an inflected form. The morphology server
// proposes analyses; only those whose form the engine regenerates are kept.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/platform.h"

// Entries kept sorted without regard to letter case (Windows-1252 folding); an entry equal
// to one already listed, ignoring case, is not added.
class TCandidateList {
public:
    void Add(const std::string& entry);
    // Puts an entry before all others, outside the sorted order.
    void PutFirst(const std::string& entry);
    // Removes every entry whose text after its first "[" does not begin with `prefix`.
    void KeepConfidence(std::string_view prefix);
    bool Empty() const { return Entries.empty(); }
    // Each entry followed by CR LF.
    std::string Text() const;

    std::vector<std::string> Entries;

private:
    bool HasFirst = false; // Entries[0] was put first and stays out of the sorted order
};

namespace deparadigmer_unit {

// The engine-wide morphology client: created (without connecting) by the automation object,
// freed with its last instance. Empty when no client could be created.
extern std::unique_ptr<Platform::MorphologyClient> MorphologyClient;

// The server's analysis of `word`: items "infinitive{tense.person}confidence/".
// Throws std::runtime_error when there is no client or the server fails.
std::string AnalyseWithServer(int32_t language, const std::string& word);
// True when the engine regenerates `word` from the item (without its "/").
// Throws std::runtime_error on an item that is not in the item format.
bool VerifyCandidate(int32_t language, std::string_view word, std::string_view item);
// Fills `list` (created empty by the caller) with the candidates of `word`; true when the list
// is not empty. The two flags are always passed off. Throws std::runtime_error on a server
// failure or a malformed analysis, so that the request fails without a partial list.
bool Deconjugate(int32_t language, const std::string& word, TCandidateList& list,
                 bool showCodes = false, bool exactOnly = false);

} // namespace deparadigmer_unit
