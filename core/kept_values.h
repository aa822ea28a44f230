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
        TEntry* oldest = &Entries_[0];
        for (TEntry& e : Entries_) {
            if (e.Valid && e.Epoch == PreparationEpoch && SameVerb(e.Record, rec)) {
                e.Used = Clock_;
                return e.Value;
            }
            if (e.Used < oldest->Used) oldest = &e;
        }
        TEntry& e = *oldest;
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

// The index of a class's rules, kept for the rules in hand: every generator of a verb, and
// the verbs of a class, read the same rules. It is reused only for the same text at the same
// place, so its view of the rules stays valid. Guarded by the engine lock, like every
// engine-wide state.
inline const TextRules::TCodeIndex& IndexOf(std::string_view rules) {
    static std::string seen;
    static TextRules::TCodeIndex index{std::string_view{}};
    if (index.Text().data() != rules.data() || index.Text().size() != rules.size() || seen != rules) {
        index = TextRules::TCodeIndex(rules);
        seen.assign(rules);
    }
    return index;
}

} // namespace KeptValues
