// What the Catalan and Occitan modules share: their vowel classes, the accent that a "0p"
// class drops from its stem, whole forms from a braces code, and the reading of the
// infinitive's own codes; the Old Occitan, Sardinian and Romansh participle codes and the
// Sardinian and Romansh auxiliary choice. Each module keeps its own types, endings and joins.
#pragma once
#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "core/kept_values.h"
#include "core/module_skeleton.h"
#include "languages/ibero/front_vowels.h"

namespace OccitanoRomance {

inline constexpr std::string_view kVowels = "aáàâåäoóòôöuúùûüyÿeéèêëiíìîï";
inline constexpr std::string_view kAccented = "áéíóúàèìòù";
// The vowels as a byte table: one lookup instead of a search of the list.
inline constexpr std::array<bool, 256> kVowelBytes = [] {
    std::array<bool, 256> t{};
    for (const char c : kVowels) t[static_cast<unsigned char>(c)] = true;
    return t;
}();

inline bool IsVowel(char c) { return kVowelBytes[static_cast<unsigned char>(c)]; }
inline bool IsFront(char c) { return IberoLetters::IsFrontVowel(c); }

inline bool IsOneOf(int value, std::initializer_list<int> set) {
    return std::find(set.begin(), set.end(), value) != set.end();
}

// The last accented vowel of a stem, "" for none.
inline std::string LastAccentedVowel(std::string_view stem) {
    for (std::size_t i = stem.size(); i-- > 0;)
        if (kAccented.find(stem[i]) != std::string_view::npos) return std::string(1, stem[i]);
    return {};
}

// The form with the last occurrence of an accented vowel written plain; any other accent
// text leaves it unchanged.
inline std::string UnaccentVowel(std::string_view form, std::string_view accent) {
    if (accent.size() != 1 || kAccented.find(accent.front()) == std::string_view::npos)
        return std::string(form);
    const char plain =
        static_cast<char>(TextRules::StripAccent(static_cast<unsigned char>(accent.front())));
    return RuleCodes::ReplaceLast(form, accent, std::string_view(&plain, 1));
}

// The accent that the forms of a "0p" class drop: the last accented vowel of the prepared
// stem ("" for any other class).
inline std::string StemAccent(const TVerbRecord& rec, std::string_view classRules) {
    if (rec.VerbClass == 0 || !RuleCodes::Has("0p", classRules)) return {};
    return LastAccentedVowel(rec.Stem);
}

// The stem the generators work on: without the accent that a "0p" class drops.
inline std::string WorkingStem(const TVerbRecord& rec, std::string_view classRules) {
    if (!RuleCodes::Has("0p", classRules)) return rec.Stem;
    return RuleCodes::Cut(UnaccentVowel(rec.Stem, StemAccent(rec, classRules)), Capacity::Stem);
}

// The class of a verb spelled with the language's letters (0 for any other text, and for an
// unlisted verb of two letters or fewer: it has no stem before its ending); the own rules
// come back in `rules`, emptied for class 0.
template <class Lookup>
int32_t VerbClassOf(uint8_t language, const std::string& stem, std::string_view letters,
                    Lookup lookup, std::string& rules) {
    rules.clear();
    int32_t verbClass = 0;
    if (!stem.empty() && ModuleHelpers::SpelledWith(stem, letters))
        verbClass = lookup(language, stem, rules);
    if (verbClass > 0 && stem.size() <= 2 && !VerbLexicon::VerbExists(language, stem)) verbClass = 0;
    if (verbClass <= 0 || verbClass > 255) {
        verbClass = 0;
        rules.clear();
    }
    return verbClass;
}

// Whole forms: item p of the new list, each of its alternatives put in place of old in the
// stem (a person past the list's items gets an empty form), for persons first to last.
inline void WholeForms(ModuleSkeleton::TPersons& f, std::string_view stem, std::string_view oldPart,
                       std::string_view newList, int first = 1, int last = 6) {
    std::size_t start = 0;
    for (int p = 1; p <= last; ++p) {
        const std::size_t end = start == std::string_view::npos ? start : newList.find('/', start);
        const std::string_view item = end == std::string_view::npos ? std::string_view()
                                                                    : newList.substr(start, end - start);
        start = end == std::string_view::npos ? end : end + 1;
        if (p < first) continue;
        f[p] = ModuleHelpers::EachAlternative(item, [&](std::string_view alt) {
            return RuleCodes::ReplaceLast(stem, oldPart, alt);
        });
    }
}
inline void WholeForms(ModuleSkeleton::TPersons& f, std::string_view stem,
                       const RuleCodes::TCodeView& r) {
    WholeForms(f, stem, r.Old, r.New);
}

// The field at `at` of a "/"-ended list, `at` moved past it; "" once the list has ended. A
// walk over a list's persons in order, without a search from its start for each.
inline std::string_view NextField(std::string_view list, std::size_t& at) {
    const std::size_t end = at < list.size() ? list.find('/', at) : std::string_view::npos;
    if (end == std::string_view::npos) {
        at = list.size();
        return {};
    }
    const std::string_view field = list.substr(at, end - at);
    at = end + 1;
    return field;
}

// A person written straight into the answer: its text appended to `forms` from `start` on,
// then cut to a form's capacity and ended by "/", as JoinPersons writes it.
inline void EndPerson(std::string& forms, std::size_t start) {
    if (forms.size() - start > Capacity::Form)
        forms.resize(start + TextRules::CutView(std::string_view(forms).substr(start), Capacity::Form).size());
    forms.push_back('/');
}

// Both moods of a present, built side by side.
struct PresentForms {
    ModuleSkeleton::TPersons Indicative, Subjunctive;
};

// The present of the record's mood.
inline std::string MoodOf(const PresentForms& f, const TVerbRecord& rec) {
    return ModuleSkeleton::JoinPersons(rec.SecondSeries != 0 ? f.Subjunctive : f.Indicative);
}

// Both moods of the present of the verb in hand, built once while it is in hand: the present
// of either mood and the imperative read them. Build must read no option and none of the
// fields the keeper leaves out of its match (series, compound, variant, auxiliary, reflexive).
template <void (*Build)(const TVerbRecord&, PresentForms&)>
const PresentForms& KeptPresent(const TVerbRecord& rec) {
    static KeptValues::TKept<PresentForms> kept;
    return kept.Get(rec, 0, Build);
}

// The Occitan imperative: 2nd singular and plural from the indicative ("7a": from the
// subjunctive; "7b": the stem changed), 1st plural from the subjunctive.
inline void Imperative(const PresentForms& present, std::string_view classRules,
                       std::string_view stem, std::string& out) {
    ModuleSkeleton::TPersons f;
    f[2] = present.Indicative[3];
    f[5] = present.Indicative[5];
    f[4] = present.Subjunctive[4];
    if (RuleCodes::Has("7a", classRules)) {
        f[2] = present.Subjunctive[3];
        f[5] = present.Subjunctive[5];
    }
    if (const auto c = RuleCodes::Find("7b", classRules)) f[2] = RuleCodes::ReplaceLast(stem, c->Old, c->New);
    ModuleSkeleton::JoinPersons(f, out);
}

// The verb's own infinitive codes: "0a" changes the form, "0b" adds a second one. Both are
// found where they start and read wherever their braces are.
inline std::string OwnInfinitive(std::string form, std::string_view ownRules) {
    std::string oldPart, newPart;
    if (RuleCodes::Has("0a", ownRules)) {
        TextRules::RuleCodeReplacement("0a", ownRules, oldPart, newPart);
        form = RuleCodes::ReplaceLast(form, oldPart, newPart);
    }
    if (RuleCodes::Has("0b", ownRules)) {
        TextRules::RuleCodeReplacement("0b", ownRules, oldPart, newPart);
        form += ";" + newPart;
    }
    return form;
}

// The auxiliary selector of the Sardinian and Romansh preparations: 2 (be) for "E", 1 (have)
// for "A", the class's code before the verb's own; 3 (either) for an own "I"; else 1.
inline uint8_t AuxiliarySelector(std::string_view classRules, std::string_view ownRules) {
    if (RuleCodes::Has("E", classRules)) return 2;
    if (RuleCodes::Has("A", classRules)) return 1;
    if (RuleCodes::Has("E", ownRules)) return 2;
    if (RuleCodes::Has("A", ownRules)) return 1;
    if (RuleCodes::Has("I", ownRules)) return 3;
    return 1;
}

// The past participle from the codes: the class's "4a" replaces in the stem, then the verb's
// own "4a" (which wins); without either the regular form. "4b" of the class adds the stem
// with its replacement, the verb's own "4b" its text.
inline std::string ParticipleFromCodes(std::string_view stem, std::string_view classRules,
                                       std::string_view ownRules, std::string_view regular) {
    RuleCodes::TCodeView c;
    std::string p;
    if (c.Read("4a", ownRules)) p = RuleCodes::ReplaceLast(stem, c.Old, c.New);
    else if (c.Read("4a", classRules)) p = RuleCodes::ReplaceLast(stem, c.Old, c.New);
    else p = regular;
    if (c.Read("4b", classRules)) {
        p += ';';
        p += RuleCodes::ReplaceLast(stem, c.Old, c.New);
    }
    if (c.Read("4b", ownRules)) {
        p += ';';
        p += c.New;
    }
    return p;
}

} // namespace OccitanoRomance
