// The pronoun list that goes with a tense's forms, item for item.
#include "core/engine_state.h"
#include "core/id_set.h"
#include "core/languages.h"
#include "core/lexicon.h"
#include "core/optional_letters.h"
#include "core/taivuta.h"
#include "core/text_rules.h"

namespace Taivuta {
namespace {

enum class Op : uint8_t {
    Load,          // slot p := the pronoun of person p from set From
    Clear,
    Put,           // slot p := Text
    Append,        // slot p := slot p + Text
    Parenthesize,
    Prefix,        // slot p := Text + slot p
    Labels,        // slot p := item p of Text
    LoadWhereForm, // Load, but empty where item p of the forms is empty
    NativeScript,  // Load, in the language's second script, empty where the form is the mark
    Elide,         // slot p := item p of Text where item p of the forms elides (French)
    Expand,        // the optional letters of slot p read both ways ("vī(r)": "vīr;vī")
};

enum class PronounSet : uint8_t {
    Plain,             // set 0
    Second,            // set 1
    Reflexive,         // the verb's own set
    PlainBeforeVowel,  // set 0 when the forms begin with a vowel, else set 1
    SecondBeforeVowel, // set 1 when the forms begin with a vowel, else set 0
};

enum class When : uint8_t {
    Always,
    OptionOff,
    OptionOnPlainVerb, // the option set and the verb not reflexive
    OptionIsTwo,
    RulesHoldI,        // the verb's own rules hold the letter "I" anywhere
    PlainVerb,
    ReflexiveVerb,
};

struct TPronounRule {
    IdSet Languages;
    IdSet Tenses;
    Op Do;
    uint8_t Slots; // bit p - 1 for slot p
    PronounSet From = PronounSet::Plain;
    std::string_view Text = {};
    When If = When::Always;
    uint8_t TEngineOptions::*Option = nullptr;
};

consteval uint8_t SlotMask(std::string_view text) {
    const IdSet set = Ids(text);
    uint8_t mask = 0;
    for (int p = 1; p <= 8; ++p)
        if (set.Has(p)) mask = static_cast<uint8_t>(mask | (1u << (p - 1)));
    return mask;
}

consteval TPronounRule Load(std::string_view languages, std::string_view tenses,
                            std::string_view slots, PronounSet from) {
    return {Ids(languages), Ids(tenses), Op::Load, SlotMask(slots), from};
}
consteval TPronounRule With(Op op, std::string_view languages, std::string_view tenses,
                            std::string_view slots, std::string_view text = {}) {
    return {Ids(languages), Ids(tenses), op, SlotMask(slots), PronounSet::Plain, text};
}
consteval TPronounRule Only(TPronounRule rule, When when,
                            uint8_t TEngineOptions::*option = nullptr) {
    rule.If = when;
    rule.Option = option;
    return rule;
}

constexpr std::string_view kEveryTense = "0-";
constexpr std::string_view kScriptMark = "\\\\";

// Applied in order after the pronouns of the verb's own set were loaded (and emptied for
// tense ids of 20 and above).
constexpr TPronounRule kPronounRules[] = {
    // Spanish
    Only(With(Op::Put, "1", "0-19", "2", "vos"), When::OptionOnPlainVerb,
         &TEngineOptions::optLEsp_voseo),
    Load("1", "25-28", "1-6", PronounSet::Reflexive),
    Only(With(Op::Put, "1", "25-28", "2", "vos"), When::OptionOnPlainVerb,
         &TEngineOptions::optLEsp_voseo),
    Only(With(Op::Clear, "1", kEveryTense, "1-6"), When::OptionOff, &TEngineOptions::optLEsp_pronoun),
    // Portuguese: a reflexive verb's forms carry their enclitic; its list gives the subject
    Only(Load("2", "0-19", "1-6", PronounSet::Plain), When::ReflexiveVerb),
    Only(With(Op::Clear, "2", kEveryTense, "1-6"), When::OptionOff, &TEngineOptions::optLPor_pronoun),
    // French: person by person, so that compound and reflexive forms elide too
    Only(With(Op::Elide, "3", "0-19", "1", "j'/"), When::PlainVerb),
    Only(With(Op::Elide, "3", "0-19", "1-3, 6", "m'/t'/s'///s'/"), When::ReflexiveVerb),
    // Catalan: em, et, es elide before a vowel or an h
    Only(With(Op::Elide, "7", "0-19", "1-3, 6", "m'/t'/s'///s'/"), When::ReflexiveVerb),
    // Catalan and Romanian: the imperative carries its reflexive pronoun after it
    Only(With(Op::Clear, "5, 7", "8", "1-6"), When::ReflexiveVerb),
    // Romanian: the reflexive pronoun joins the auxiliary of the perfect and the conditional
    // with a hyphen (m-am, te-ai, s-a, ne-am, v-ați, s-au; m-aș)
    Only(With(Op::Elide, "5", "7, 10, 17", "1-6", "m-/te-/s-/ne-/v-/s-/"), When::ReflexiveVerb),
    // Latin
    Only(With(Op::Clear, "9", kEveryTense, "1-6"), When::OptionOff, &TEngineOptions::OptLLat_pronoun),
    // Finnish
    With(Op::Clear, "10", "1, 3, 4, 6, 9, 11, 13, 14, 16", "1-6"),
    With(Op::Clear, "10", "8", "1"),
    With(Op::Parenthesize, "10", "8", "2-6"),
    // Tense 24 is past 20, so its third persons are loaded again before they are bracketed.
    Load("10", "24", "3, 6", PronounSet::Reflexive),
    With(Op::Parenthesize, "10", "24", "3, 6"),
    With(Op::Clear, "10", "24", "1, 2, 4, 5"),
    Only(With(Op::Clear, "10", "0, 2, 5, 7, 10, 12, 15, 17-23, 25-", "1-6"), When::OptionOff,
         &TEngineOptions::OptLSuo_pronoun),
    With(Op::Clear, "10", "20-23, 25-", "1-6"),
    // Seto
    With(Op::Put, "11", "28", "1", "nud-part."),
    With(Op::Put, "11", "29", "1", "tud-part."),
    // English: "Let's" already holds the subject of the first person plural imperative.
    With(Op::Clear, "20", "8", "4"),
    // Esperanto, Gothic, Old Swedish
    Load("14", "22", "1-6", PronounSet::Second),
    Load("15", "0-19", "1-8", PronounSet::Plain),
    With(Op::Clear, "18", "9", "1-6"),
    With(Op::Expand, "18", kEveryTense, "1-6"),
    // Swedish
    Only(With(Op::Put, "21", kEveryTense, "5", "I"), When::OptionIsTwo,
         &TEngineOptions::OptLSve_archaism),
    // German, Danish
    Load("22, 26", "0-19", "1-6", PronounSet::Plain),
    // Dutch
    Only(With(Op::Clear, "24", kEveryTense, "1-6"), When::RulesHoldI),
    Only(With(Op::Put, "24", kEveryTense, "3", "het"), When::RulesHoldI),
    // Welsh, Irish
    Load("29, 30", "0-19", "1-7", PronounSet::Plain),
    With(Op::Clear, "29, 30", "20-", "1-7"),
    // Turkish
    Load("31", "0-19, 21-", "1-6", PronounSet::Reflexive),
    // Haitian Creole
    Load("33", "0, 2, 4", "1-6", PronounSet::PlainBeforeVowel),
    Load("33", "7, 10, 15", "1-6", PronounSet::Second),
    With(Op::Put, "33", "7", "1", "mwen"),
    Load("33", "1, 3, 5, 6, 9, 11-14, 16-19, 21-", "1-6", PronounSet::Plain),
    // Saint Lucian and Martinican Creole, Papiamentu
    With(Op::Clear, "34, 35, 36", "8", "1-6"),
    With(Op::Put, "34", "8", "5", "ou"),
    With(Op::Append, "36", "2", "3", "l"),
    // fcj
    Load("40", "0-7, 9-19", "1-6", PronounSet::SecondBeforeVowel),
    Load("40", "21-", "1-6", PronounSet::Plain),
    // Jiwarli
    With(Op::Labels, "46", "0", "1-6", "Usitative/Past/Present/Future/Imperative/Irrealis/"),
    With(Op::Labels, "46", "1", "1-8",
         "ImperfSS/ImperfDS/PerfSS/PerfDS/PurpSS/PurpDS/Intentive/Might/"),
    // Hindi, Urdu, Tamil, Romansh
    With(Op::Clear, "47, 49, 50", "0-40", "1-6"),
    With(Op::LoadWhereForm, "47, 49, 50, 56", "41-99", "1-6"),
    With(Op::NativeScript, "47, 49, 50", "100-200", "1-6"),
    // Wolof
    With(Op::Clear, "69", kEveryTense, "1-6"),
    // 83
    Load("83", "0-19", "1-8", PronounSet::Plain),
    // Runic Swedish
    With(Op::Prefix, "87", "10-19", "1-6", kScriptMark),
    // Etruscan
    Load("91", "0", "1-6", PronounSet::Plain),
    With(Op::Put, "91", "1", "1", "Preterite"),
    Load("91", "2", "1-6", PronounSet::Second),
    With(Op::Put, "91", "8", "1", "Imperative I"),
    With(Op::Put, "91", "8", "2", "Imperative II"),
    With(Op::Clear, "91", "3-7, 9-", "1"),
    // Yiddish
    Load("96", "0-19", "1-6", PronounSet::Plain),
    With(Op::Prefix, "96", "10-19", "1-6", kScriptMark),
    // Proto-Indo-European, Hausa
    Load("97", "100-200", "1-6", PronounSet::Plain),
    Load("99", "0-19", "1-7", PronounSet::Plain),
    // Mongolian
    Load("120", "101-107", "1-6", PronounSet::Plain),
    With(Op::Labels, "120", "108", "1-3", "1./2./3./"),
    With(Op::Labels, "120", "110", "1-8", "1./2./3./4./5./6./7./8./"),
};

bool BeginsWithVowel(std::string_view text) { return TextRules::IsVowel(text.substr(0, 1)); }

bool Holds(const TPronounRule& rule, const TVerbRecord& rec, std::string_view forms) {
    const uint8_t option = rule.Option != nullptr ? EngineOptions.*rule.Option : 0;
    switch (rule.If) {
    case When::Always: return true;
    case When::OptionOff: return option == 0;
    case When::OptionOnPlainVerb: return option != 0 && rec.Reflexive == 0;
    case When::OptionIsTwo: return option == 2;
    case When::RulesHoldI: return rec.VerbRules.find('I') != std::string::npos;
    case When::PlainVerb: return rec.Reflexive == 0;
    case When::ReflexiveVerb: return rec.Reflexive != 0;
    }
    return false;
}

uint8_t SetNumber(PronounSet from, const TVerbRecord& rec, std::string_view forms) {
    switch (from) {
    case PronounSet::Plain: return 0;
    case PronounSet::Second: return 1;
    case PronounSet::Reflexive: return rec.Reflexive;
    case PronounSet::PlainBeforeVowel: return BeginsWithVowel(forms) ? 0 : 1;
    case PronounSet::SecondBeforeVowel: return BeginsWithVowel(forms) ? 1 : 0;
    }
    return 0;
}

// A French form that begins with a vowel, or with an "h" outside class 33 (the aspirated h).
bool FrenchElides(const TVerbRecord& rec, std::string_view item) {
    const std::string form = TextRules::StripFormMarks(item);
    return BeginsWithVowel(form) || (form.starts_with('h') && rec.VerbClass != 33);
}

std::string PronounOf(const TVerbRecord& rec, uint8_t set, int person) {
    return TextRules::CutTo(VerbLexicon::Pronoun(rec.Language, set, static_cast<uint8_t>(person)),
                            Capacity::Form);
}

void Apply(const TPronounRule& rule, const TVerbRecord& rec, std::string_view forms) {
    const uint8_t set = SetNumber(rule.From, rec, forms);
    for (int p = 1; p <= 8; ++p) {
        if ((rule.Slots & (1u << (p - 1))) == 0) continue;
        std::string& slot = PersonSlots[static_cast<std::size_t>(p)];
        switch (rule.Do) {
        case Op::Load: slot = PronounOf(rec, set, p); break;
        case Op::Clear: slot.clear(); break;
        case Op::Put: slot = rule.Text; break;
        case Op::Append: slot = TextRules::CutTo(slot + std::string(rule.Text), Capacity::Form); break;
        case Op::Parenthesize: slot = TextRules::CutTo("(" + slot + ")", Capacity::Form); break;
        case Op::Prefix: slot = TextRules::CutTo(std::string(rule.Text) + slot, Capacity::Form); break;
        case Op::Labels: slot = TextRules::NthField(rule.Text, p); break;
        case Op::Expand:
            slot = TextRules::CutTo(TextRules::NthField(OptionalLetters::ExpandOptionalLetters(slot + "/"), 1),
                                    Capacity::Form);
            break;
        case Op::LoadWhereForm:
            slot = TextRules::NthField(forms, p).empty() ? std::string()
                                                          : PronounOf(rec, rec.Reflexive, p);
            break;
        case Op::Elide:
            if (FrenchElides(rec, TextRules::NthField(forms, p)))
                slot = TextRules::NthField(rule.Text, p);
            break;
        case Op::NativeScript: {
            const NativeScriptFn script = Languages::Module(rec.Language).NativeScript;
            if (TextRules::NthField(forms, p) == kScriptMark || script == nullptr) slot.clear();
            else slot = TextRules::CutTo(script(PronounOf(rec, rec.Reflexive, p)), Capacity::Form);
            break;
        }
        }
    }
}

} // namespace

std::string BuildPronouns(const TVerbRecord& rec, uint16_t tense, std::string_view forms) {
    for (int p = 1; p <= 8; ++p) PersonSlots[static_cast<std::size_t>(p)].clear();
    if (tense < 20)
        for (int p = 1; p <= 6; ++p)
            PersonSlots[static_cast<std::size_t>(p)] = PronounOf(rec, rec.Reflexive, p);
    for (const TPronounRule& rule : kPronounRules)
        if (rule.Languages.Has(rec.Language) && rule.Tenses.Has(tense) && Holds(rule, rec, forms))
            Apply(rule, rec, forms);

    // One pronoun per form item, however many there are; items past the eighth get none.
    const int items = TextRules::CountFields(forms);
    std::string out;
    for (int i = 1; i <= items; ++i) {
        if (i <= 8) out += PersonSlots[static_cast<std::size_t>(i)];
        out += '/';
    }
    WorkText = out;
    return out;
}

} // namespace Taivuta
