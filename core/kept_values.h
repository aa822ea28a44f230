// Values a module builds from a prepared verb and keeps while the verb is in hand.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/engine_state.h"
#include "core/text_rules.h"
#include "core/verb_record.h"

namespace KeptValues {

// The last values built for a record and module table: the verb in hand, the auxiliary whose
// forms its compound tenses ask for in between, and the verb before (so that the auxiliary,
// used once per verb, is never the one dropped). A keeper holds one voice; the fields that the
// dispatch sets per tense and that none of the kept values reads are left out of the match.
// Guarded by the engine lock, like every engine-wide state.
template <typename T>
class TKept {
public:
    template <typename Build>
    const T& Get(const TVerbRecord& rec, uint8_t series, Build build) {
        ++Clock_;
        // The entry found or built last first: the usual match.
        if (TEntry& last = Entries_[Last_]; Holds(last, rec)) {
            last.Used = Clock_;
            return last.Value;
        }
        TEntry* oldest = &Entries_[0];
        for (TEntry& e : Entries_) {
            if (Holds(e, rec)) {
                e.Used = Clock_;
                Last_ = static_cast<std::size_t>(&e - Entries_.data());
                return e.Value;
            }
            if (e.Used < oldest->Used) oldest = &e;
        }
        TEntry& e = *oldest;
        Last_ = static_cast<std::size_t>(&e - Entries_.data());
        e.Valid = false;
        e.Record = rec;
        e.Record.SecondSeries = series;
        e.Record.Compound = e.Record.Variant = e.Record.Auxiliary = e.Record.Reflexive = 0;
        build(e.Record, e.Value);
        e.Epoch = PreparationEpoch;
        e.Used = Clock_;
        e.Valid = true;
        return e.Value;
    }

private:
    struct TEntry;
    static bool Holds(const TEntry& e, const TVerbRecord& rec) {
        return e.Valid && e.Epoch == PreparationEpoch && SameVerb(e.Record, rec);
    }
    static bool SameVerb(const TVerbRecord& a, const TVerbRecord& b) {
        return a.VerbClass == b.VerbClass && a.ConjugationType == b.ConjugationType &&
               a.LanguageFlag == b.LanguageFlag && a.Language == b.Language && a.Stem == b.Stem &&
               a.VerbRules == b.VerbRules;
    }
    struct TEntry {
        bool Valid = false;
        uint32_t Epoch = 0;
        uint64_t Used = 0;
        TVerbRecord Record;
        T Value;
    };
    std::array<TEntry, 3> Entries_;
    std::size_t Last_ = 0;
    uint64_t Clock_ = 0;
};

// The forms a generator gives the verb in hand, built once while it is in hand: for a tense
// that other tenses of the same verb read. One keeper per generator.
template <void (*Generator)(TVerbRecord, std::string&)>
const std::string& Forms(const TVerbRecord& rec) {
    static TKept<std::string> kept;
    return kept.Get(rec, 0, [](const TVerbRecord& r, std::string& built) { Generator(r, built); });
}
// The same as a generator of the routing.
template <void (*Generator)(TVerbRecord, std::string&)>
void KeptGenerator(TVerbRecord rec, std::string& forms) {
    forms = Forms<Generator>(rec);
}

// The indexes of the class rules asked for last: every generator of a verb, and the verbs of a
// class, read the same rules, and a run of verbs comes back to a few classes again and again.
// For rules that stay put while the epoch does (a class's rules in its module table, like
// VerbLexicon::ClassRules): an index is found by the place and size of its text under the same
// epoch, so no text is compared, and its view of the rules stays valid. Guarded by the engine
// lock, like every engine-wide state.
class TIndexes {
public:
    const TextRules::TCodeIndex& Of(std::string_view rules) {
        const TEntry& e = Entries_[Last_];
        if (e.Data == rules.data() && e.Size == rules.size() && e.Epoch == PreparationEpoch) return e.Index;
        return Other(rules);
    }

private:
    struct TEntry {
        const char* Data = nullptr;
        std::size_t Size = 0;
        uint32_t Epoch = 0;
        TextRules::TCodeIndex Index{std::string_view{}};
    };
    // Out of line, so that the usual call, the rules asked for last, needs no frame.
    [[gnu::noinline]] const TextRules::TCodeIndex& Other(std::string_view rules) {
        for (std::size_t at = 0; at < Entries_.size(); ++at) {
            const TEntry& e = Entries_[at];
            if (e.Data == rules.data() && e.Size == rules.size() && e.Epoch == PreparationEpoch) {
                Last_ = at;
                return e.Index;
            }
        }
        // Built in turn: the entry built longest ago gives way.
        TEntry& e = Entries_[Next_];
        Last_ = Next_;
        Next_ = (Next_ + 1) % Entries_.size();
        e.Data = rules.data();
        e.Size = rules.size();
        e.Epoch = PreparationEpoch;
        e.Index = TextRules::TCodeIndex(rules);
        return e.Index;
    }
    std::array<TEntry, 8> Entries_;
    std::size_t Last_ = 0; // the entry found or built last: the usual next match
    std::size_t Next_ = 0;
};
inline TIndexes Indexes;

inline const TextRules::TCodeIndex& IndexOf(std::string_view rules) { return Indexes.Of(rules); }

} // namespace KeptValues
