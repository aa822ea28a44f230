#include "core/taivuta.h"

#include <array>
#include <cstring>

#include "core/engine_state.h"
#include "core/id_set.h"
#include "core/languages.h"
#include "core/taivuta_routing.h"
#include "core/text_rules.h"

namespace Taivuta {
namespace {

constexpr std::array<std::string_view, 120> kAuxiliaryVerbs = [] {
    std::array<std::string_view, 120> a{};
    a[1] = "haber";         a[2] = "ter";            a[3] = "avoir/être/";
    a[4] = "avere/essere/"; a[5] = "avea";           a[6] = "haber";
    a[7] = "haver";         a[8] = "aver/èsser/";    a[9] = "essere";
    a[10] = "olla";         a[11] = "olõma";         a[12] = "aere/essere/";
    a[13] = "haber";        a[14] = "esti";          a[15] = "wisan";
    a[16] = "tener";        a[20] = "have";          a[21] = "ha";
    a[22] = "haben/sein/";  a[23] = "haban";         a[24] = "hebben/zijn/";
    a[25] = "ha/være/";     a[26] = "have/være/";    a[27] = "haben";
    a[28] = "hafa";         a[67] = "hê/wees/";      a[119] = "hav";
    return a;
}();

// How a language turns a record into its auxiliary verb.
enum class AuxiliaryMode : uint8_t {
    None,              // the record stays the main verb
    Entry,             // the entry as it is
    EntryNotReflexive, // the entry as it is, prepared as a plain verb
    Item,              // item `Auxiliary` of the entry
    ItemKeepFlag,      // the same, keeping the main verb's LanguageFlag
    PortugueseOption,  // "ter" or "haver" by option
};

struct TAuxiliaryRule {
    IdSet Languages;
    AuxiliaryMode Mode;
};

constexpr TAuxiliaryRule kAuxiliaryRules[] = {
    {Ids("2"), AuxiliaryMode::PortugueseOption},
    {Ids("3, 8, 12, 22, 24, 25, 26, 67"), AuxiliaryMode::ItemKeepFlag},
    {Ids("4, 56"), AuxiliaryMode::Item},
    {Ids("21"), AuxiliaryMode::EntryNotReflexive},
    {Ids("1, 5, 6, 7, 10, 11, 13-18, 20, 23, 27, 28, 30, 31, 44, 55, 69, 70, 99, 119"),
     AuxiliaryMode::Entry},
};

constexpr AuxiliaryMode RuleModeOf(int language) {
    for (const auto& rule : kAuxiliaryRules)
        if (rule.Languages.Has(language)) return rule.Mode;
    return AuxiliaryMode::None;
}

// Asked on every compound request: the rules read once per id.
constexpr auto kAuxiliaryModes = [] {
    std::array<AuxiliaryMode, 256> modes{};
    for (int id = 0; id < 256; ++id) modes[static_cast<std::size_t>(id)] = RuleModeOf(id);
    return modes;
}();

AuxiliaryMode AuxiliaryModeOf(int language) {
    if (language >= 0 && language < static_cast<int>(kAuxiliaryModes.size()))
        return kAuxiliaryModes[static_cast<std::size_t>(language)];
    return RuleModeOf(language);
}

// The record is the auxiliary from now on, whether or not the language can prepare it: it
// keeps none of the main verb's own text.
void PrepareAs(std::string_view infinitive, TVerbRecord& rec) {
    rec.Stem = TextRules::CutTo(infinitive, Capacity::Stem);
    rec.VerbRules.clear();
    rec.ConjugationType = 0;
    PrepareVerb(rec.Stem, rec); // which copies the stem before the module rewrites it
}

void StartRecord(uint8_t language, std::string_view verb, TVerbRecord& rec) {
    rec.Stem.assign(TextRules::CutView(verb, Capacity::Stem));
    rec.Language = language;
    CurrentLanguage = language;
}

int32_t StartAndPrepare(uint8_t language, std::string_view verb, TVerbRecord& rec) {
    StartRecord(language, verb, rec);
    return PrepareVerb(rec.Stem, rec); // which copies the stem before the module rewrites it
}

// The language's preparation of `verb` into `rec`, which starts as a fresh record; its two
// texts keep their buffers for the next verb.
void PrepareInto(uint8_t language, std::string_view verb, TVerbRecord& rec) {
    std::string stem = std::move(rec.Stem), rules = std::move(rec.VerbRules);
    rec = TVerbRecord{};
    stem.clear();
    rules.clear();
    rec.Stem = std::move(stem);
    rec.VerbRules = std::move(rules);
    StartRecord(language, verb, rec);
    PrepareOnly(rec.Stem, rec);
}

} // namespace

bool IsLanguage(int language) { return RouteOf(language).Listed; }

std::string_view AuxiliaryVerbs(int language) {
    if (language < 0 || language >= static_cast<int>(kAuxiliaryVerbs.size())) return {};
    return kAuxiliaryVerbs[static_cast<std::size_t>(language)];
}

std::string Inflect(uint8_t language, uint16_t tense, std::string_view verb, uint8_t pronouns) {
    return PrepareAndInflect(language, tense, verb, pronouns);
}

namespace {

// The verb of the last request as its preparation left it: a run of requests for one verb
// (a table, a batch verb by verb) prepares it once. The options, the lexicon and the module
// table are part of the key. Guarded by the engine lock, like every engine-wide state.
struct TPreparedVerb {
    bool Valid = false;
    uint8_t Language = 0;
    std::string Verb;
    TEngineOptions Options{};
    uint32_t Epoch = 0;
    TVerbRecord Record;

    bool Matches(uint8_t language, std::string_view verb) const {
        return Valid && Language == language && Epoch == PreparationEpoch && Verb == verb &&
               SameOptions(Options, EngineOptions);
    }
};
TPreparedVerb LastPrepared;

} // namespace

std::string PrepareAndInflect(uint8_t language, uint16_t tense, std::string_view verb,
                              uint8_t pronouns) {
    std::string forms;
    InflectInto(language, tense, verb, pronouns, forms);
    return forms;
}

void InflectInto(uint8_t language, uint16_t tense, std::string_view verb, uint8_t pronouns,
                 std::string& forms) {
    TPreparedVerb& last = LastPrepared;
    if (last.Matches(language, verb)) {
        CurrentLanguage = language;
    } else {
        // Moved on before and after: nothing held of the record while it is prepared holds after.
        ++VerbInHand.Generation;
        last.Valid = false;
        PrepareInto(language, verb, last.Record);
        last.Language = language;
        last.Verb.assign(verb);
        last.Options = EngineOptions;
        last.Epoch = PreparationEpoch;
        last.Valid = true;
        VerbInHand = {&last.Record, VerbInHand.Generation + 1};
    }
    const TVerbRecord& rec = last.Record;
    forms.clear();
    if (rec.VerbClass == 0) return;
    DispatchTense(rec, tense, forms);
    if (pronouns != 0) forms = BuildPronouns(rec, tense, forms);
}

uint8_t VerbClassOf(uint8_t language, std::string_view verb) {
    TVerbRecord rec;
    if (!IsLanguage(language)) {
        StartRecord(language, verb, rec);
        return 0;
    }
    StartAndPrepare(language, verb, rec);
    return rec.VerbClass;
}

int32_t VerbFootnote(uint8_t language, std::string_view verb) {
    TVerbRecord rec;
    return StartAndPrepare(language, verb, rec);
}

int32_t PrepareVerb(const std::string& verb, TVerbRecord& rec) {
    PrepareOnly(verb, rec);
    if (rec.VerbClass == 0) return 0;
    return TextRules::RuleCodeNumber("F", rec.VerbRules);
}

void PrepareOnly(const std::string& verb, TVerbRecord& rec) {
    rec.VerbClass = 0;
    if (verb.empty()) return;
    const PrepareFn prepare = Languages::Module(rec.Language).Prepare;
    if (prepare == nullptr) return;
    // The module rewrites rec.Stem, which the caller may have passed as `verb`.
    const std::string word = verb;
    prepare(rec.Language, word, rec);
}

namespace {

void PrepareAuxiliaryAs(AuxiliaryMode mode, TVerbRecord& rec) {
    const uint8_t reflexive = rec.Reflexive;
    const std::string_view entry = AuxiliaryVerbs(rec.Language);
    switch (mode) {
    case AuxiliaryMode::PortugueseOption:
        PrepareAs(EngineOptions.optLPor_ter != 0 ? "ter" : "haver", rec);
        break;
    case AuxiliaryMode::Item:
    case AuxiliaryMode::ItemKeepFlag: {
        const uint8_t flag = rec.LanguageFlag;
        const int item = rec.Auxiliary > 2 ? 1 : rec.Auxiliary;
        PrepareAs(TextRules::CutTo(TextRules::NthField(entry, item), Capacity::Form), rec);
        if (mode == AuxiliaryMode::ItemKeepFlag) rec.LanguageFlag = flag;
        break;
    }
    case AuxiliaryMode::EntryNotReflexive:
        rec.Reflexive = 0;
        PrepareAs(entry, rec);
        break;
    case AuxiliaryMode::Entry:
        PrepareAs(entry, rec);
        break;
    case AuxiliaryMode::None:
        break;
    }
    rec.Reflexive = reflexive;
}

// The auxiliary as its preparation left it, per state of the record that reaches it: a run of
// compound requests prepares each auxiliary once and builds each of its tenses once. The
// preparation replaces the main verb's own text, so the key is the record's other fields. An
// entry holds for the options it was made under, so that a tense that sets an option for its
// call does not empty the cache for the others; the lexicon and the module table hold for the
// whole cache, as for the prepared verb. Guarded by the engine lock, like every engine-wide state.
struct TPreparedAuxiliaries {
    struct TEntry {
        uint64_t Key = 0; // 0: made for a record that reached AuxiliaryForms unprepared
        TEngineOptions Options{};
        TVerbRecord Record;
        std::array<std::string, static_cast<std::size_t>(Role::Count)> Forms;
        uint64_t Built = 0; // bit n: Forms[n] is built
    };
    static constexpr std::size_t kEntries = 16; // auxiliaries times slot and option states

    uint32_t Epoch = 0;
    std::size_t Used = 0, Next = 0;
    std::array<TEntry, kEntries> Entries;
    TEntry* Last = nullptr; // the entry of the last preparation

    static uint64_t KeyOf(const TVerbRecord& r) {
        return uint64_t{r.Language} | uint64_t{r.LanguageFlag} << 8 | uint64_t{r.Reflexive} << 16 |
               uint64_t{r.SecondSeries} << 24 | uint64_t{r.Variant} << 32 |
               uint64_t{r.Compound} << 40 | uint64_t{r.Auxiliary} << 48 | uint64_t{1} << 56;
    }

    static bool UnderCurrentOptions(const TEntry& e) { return SameOptions(e.Options, EngineOptions); }

    void Refresh() {
        if (Epoch == PreparationEpoch) return;
        Used = Next = 0;
        Last = nullptr;
        Epoch = PreparationEpoch;
    }

    // A free entry, or the oldest one, emptied for `key` under the current options.
    TEntry& Take(uint64_t key, const TVerbRecord& rec) {
        TEntry& e = Entries[Next];
        Next = (Next + 1) % kEntries;
        if (Used < kEntries) ++Used;
        e.Key = key;
        e.Options = EngineOptions;
        e.Record = rec;
        e.Built = 0;
        return e;
    }

    TEntry& Find(const TVerbRecord& rec, AuxiliaryMode mode) {
        Refresh();
        const uint64_t key = KeyOf(rec);
        // A run of compound requests asks for the auxiliary of the last one.
        if (Last != nullptr && Last->Key == key && UnderCurrentOptions(*Last)) return *Last;
        for (std::size_t i = 0; i < Used; ++i)
            if (Entries[i].Key == key && UnderCurrentOptions(Entries[i])) return Entries[i];
        TEntry& e = Take(key, rec);
        PrepareAuxiliaryAs(mode, e.Record);
        return e;
    }

    // The entry whose auxiliary is `rec` under the current options, the last prepared first.
    TEntry* Holding(const TVerbRecord& rec);
};
TPreparedAuxiliaries Auxiliaries;

// Every field: the key's and the rest.
bool SameRecord(const TVerbRecord& a, const TVerbRecord& b) { return a == b; }

TPreparedAuxiliaries::TEntry* TPreparedAuxiliaries::Holding(const TVerbRecord& rec) {
    if (Epoch != PreparationEpoch) return nullptr;
    auto holds = [&](const TEntry& e) { return UnderCurrentOptions(e) && SameRecord(e.Record, rec); };
    if (Last != nullptr && holds(*Last)) return Last;
    for (std::size_t i = 0; i < Used; ++i)
        if (holds(Entries[i])) return &Entries[i];
    return nullptr;
}

} // namespace

bool PreparesAuxiliary(int language) { return AuxiliaryModeOf(language) != AuxiliaryMode::None; }

void PrepareAuxiliary(TVerbRecord& rec) {
    if (const TVerbRecord* prepared = PreparedAuxiliary(rec)) rec = *prepared;
}

const TVerbRecord* PreparedAuxiliary(const TVerbRecord& rec) {
    const AuxiliaryMode mode = AuxiliaryModeOf(rec.Language);
    if (mode == AuxiliaryMode::None) return nullptr;
    TPreparedAuxiliaries::TEntry& e = Auxiliaries.Find(rec, mode);
    Auxiliaries.Last = &e;
    return &e.Record;
}

const std::string* BuiltAuxiliaryForms(Role role, const TVerbRecord& prepared) {
    const auto n = static_cast<std::size_t>(role);
    TPreparedAuxiliaries& cache = Auxiliaries;
    if (n >= static_cast<std::size_t>(Role::Count) || cache.Epoch != PreparationEpoch) return nullptr;
    TPreparedAuxiliaries::TEntry* e = cache.Last;
    if (e == nullptr || &e->Record != &prepared) {
        e = nullptr;
        for (std::size_t i = 0; i < cache.Used; ++i)
            if (&cache.Entries[i].Record == &prepared) e = &cache.Entries[i];
    }
    if (e == nullptr || !TPreparedAuxiliaries::UnderCurrentOptions(*e) || (e->Built >> n & 1) == 0)
        return nullptr;
    return &e->Forms[n];
}

std::string_view AuxiliaryForms(Role role, const TVerbRecord& rec, std::string& scratch) {
    static_assert(static_cast<std::size_t>(Role::Count) <= 64);
    const auto n = static_cast<std::size_t>(role);
    scratch.clear();
    if (n >= static_cast<std::size_t>(Role::Count)) return scratch;
    TPreparedAuxiliaries& cache = Auxiliaries;
    // A record that changed after its preparation (a slot that sets the variant) gets an
    // entry of its own.
    TPreparedAuxiliaries::TEntry* e = cache.Holding(rec);
    if (e != nullptr && (e->Built >> n & 1) != 0) return e->Forms[n];
    if (e == nullptr) {
        cache.Refresh();
        e = &cache.Take(0, rec);
    }
    if (const GeneratorFn fn = Languages::Module(rec.Language)[role]) fn(rec, scratch);
    TextRules::StripFormMarksInPlace(scratch);
    // The generator may have prepared another auxiliary meanwhile, over this entry.
    if (cache.Epoch == PreparationEpoch && TPreparedAuxiliaries::UnderCurrentOptions(*e) &&
        SameRecord(e->Record, rec)) {
        e->Forms[n] = scratch;
        e->Built |= uint64_t{1} << n;
    }
    return scratch;
}

} // namespace Taivuta
