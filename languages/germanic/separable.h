// Separable and inseparable prefixes in the forms of Dutch, Afrikaans and Yiddish verbs.
#pragma once
#include <algorithm>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/module_skeleton.h"
#include "languages/germanic/rule_views.h"

namespace Separable {

// The prefix of a prefix code ("0c{>op}" gives "op"), read into a local so that the codes
// read after it cannot overwrite it; empty when the rules lack the code.
inline std::string Prefix(std::string_view key, std::string_view verbRules) {
    RuleViews::TCodeView code;
    return code.Read(key, verbRules) ? std::string(code.New) : std::string();
}

// The prefix as it stands joined in front of the stem ("terug op" gives "terugop").
inline std::string Joined(std::string_view prefix) {
    std::string out;
    for (char c : prefix)
        if (c != ' ') out += c;
    return out;
}

// Each ";"-separated alternative of the item appended to `out` without its first n letters
// and with the prefix behind.
inline void AppendDetached(std::string& out, std::string_view item, std::string_view prefix, std::size_t n) {
    for (std::size_t start = 0;;) {
        const std::size_t end = item.find(';', start);
        const std::string_view alt = item.substr(start, end == std::string_view::npos ? end : end - start);
        out += alt.substr(n < alt.size() ? n : alt.size());
        out += ' ';
        out += prefix;
        if (end == std::string_view::npos) return;
        out += ';';
        start = end + 1;
    }
}

// Each alternative of the form loses the prefix in front and gets it behind: "opsta" with
// "op" gives "sta op".
inline std::string Detach(std::string_view item, std::string_view prefix) {
    const std::string p = RuleCodes::Cut(prefix, Capacity::Stem);
    std::string out;
    AppendDetached(out, item, p, Joined(p).size());
    return out;
}

// The rest of the stem after its prefix; the empty text when the stem is no longer.
inline std::string DropFront(std::string_view stem, std::size_t n) {
    return std::string(stem.substr(n < stem.size() ? n : stem.size()));
}

// "ge" at `at` before a stem in e or i takes the diaeresis: geëerd, geïnformeerd, geëet.
inline void MarkGe(std::string& form, std::size_t at) {
    if (form.size() <= at + 2 || form.compare(at, 2, "ge") != 0) return;
    char& next = form[at + 2];
    if (next == 'e') next = '\xEB';
    else if (next == 'i') next = '\xEF';
}

// A braces code of the rules, read once, as views into the rules.
using TCode = std::optional<RuleViews::TCodeView>;
inline TCode Read(std::string_view key, std::string_view rules) { return RuleViews::Find(key, rules); }
// The same through the index of a rule text that a generator asks for many codes.
inline TCode Read(std::string_view key, const RuleViews::TCodeIndex& rules) {
    RuleViews::TCodeView code;
    if (!rules.Read(key, code)) return std::nullopt;
    return code;
}

// The text with the code applied (unchanged without the code), cut to a form's capacity.
inline std::string Applied(std::string_view text, const TCode& c) {
    return c ? RuleCodes::Cut(RuleCodes::ReplaceLast(text, c->Old, c->New), Capacity::Form)
             : std::string(text);
}

// Applied in place.
inline void Apply(std::string& text, const TCode& c) {
    if (!c) return;
    RuleViews::ReplaceLastIn(text, c->Old, c->New);
    TextRules::CutInPlace(text, Capacity::Form);
}

// The separable prefix goes behind each finite form; a prefix of both readings ("0e")
// adds the separated form as the alternative.
inline void PlaceBehind(std::span<std::string> forms, std::string_view verbRules) {
    RuleViews::TCodeView code;
    std::string scratch;
    for (const bool both : {false, true}) {
        if (!code.Read(both ? "0e" : "0c", verbRules) || code.New.empty()) continue;
        const std::string p = RuleCodes::Cut(code.New, Capacity::Stem);
        const std::size_t n = Joined(p).size();
        for (std::string& form : forms) {
            scratch.clear();
            if (both) {
                scratch += form;
                scratch += ';';
            }
            AppendDetached(scratch, form, p, n);
            TextRules::CutInPlace(scratch, Capacity::Form);
            form.swap(scratch);
        }
    }
}
// Persons 1..last.
inline void PlaceBehind(ModuleSkeleton::TPersons& s, std::string_view verbRules, int last = 6) {
    PlaceBehind(std::span<std::string>(s.data() + 1, static_cast<std::size_t>(std::clamp(last, 0, 8))), verbRules);
}

// The imperative made from the stem by the class's "5b", its separable prefix behind as in
// the finite forms ("wees terug").
inline std::string ImperativeFromStem(std::string_view stem, const TCode& code, std::string_view verbRules) {
    std::string form = Applied(stem, code);
    if (const std::string p = Prefix("0c", verbRules); !p.empty()) form = RuleCodes::Cut(Detach(form, p), Capacity::Form);
    return form;
}

// The letters of all prefix codes together: a stem no longer than them has nothing to inflect.
inline std::size_t PrefixLength(std::string_view verbRules) {
    RuleViews::TCodeView code;
    std::size_t n = 0;
    for (std::string_view key : {"0c", "0d", "0e"})
        if (code.Read(key, verbRules))
            n += code.New.size() - static_cast<std::size_t>(std::count(code.New.begin(), code.New.end(), ' '));
    return n;
}

// The auxiliary: "E" (class) 2, "A" (class) 1, "E" (verb) 2, "A" (verb) 1, "2" (verb) both.
inline uint8_t Auxiliary(std::string_view classRules, std::string_view verbRules) {
    if (RuleCodes::Has("E", classRules)) return 2;
    if (RuleCodes::Has("A", classRules)) return 1;
    if (RuleCodes::Has("E", verbRules)) return 2;
    if (RuleCodes::Has("A", verbRules)) return 1;
    if (RuleCodes::Has("2", verbRules)) return 3;
    return 1;
}

// Only the letters of words (Latin letters, Windows-1252 accented ones, a blank, an
// apostrophe or a hyphen) make a verb; digits and the marks of the form lists never do.
inline bool IsWord(std::string_view verb) {
    for (unsigned char c : verb) {
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                            (c >= 0xC0 && c != 0xD7 && c != 0xF7);
        if (!letter && c != ' ' && c != '\'' && c != '-') return false;
    }
    return !verb.empty();
}

// The prefix codes of a verb's rules, each read once.
struct TPrefixes {
    std::string Separable;   // "0c", joined
    std::string Inseparable; // "0d"
    std::string Both;        // "0e", joined
    bool HasInseparable = false;
    bool HasBoth = false;

    static TPrefixes Of(std::string_view verbRules) {
        TPrefixes p;
        RuleViews::TCodeView code;
        if (code.Read("0c", verbRules)) p.Separable = Joined(code.New);
        p.HasInseparable = code.Read("0d", verbRules);
        p.Inseparable = code.New;
        p.HasBoth = code.Read("0e", verbRules);
        p.Both = Joined(code.New);
        return p;
    }

    // The participle's front before its stem: the inseparable prefix, else `ge`; nothing
    // for a prefix of both readings. The stem loses its separable and inseparable prefixes.
    std::string Front(std::string& stem, std::string_view ge) const {
        stem = DropFront(stem, Separable.size());
        if (HasBoth) return {};
        if (!HasInseparable) return std::string(ge);
        stem = DropFront(stem, Inseparable.size());
        return Inseparable;
    }

    // A prefix of both readings adds the participle with `ge` behind the prefix: omwerk;omgewerk.
    std::string WithBothReadings(std::string_view form, std::string_view ge) const {
        if (!HasBoth || HasInseparable) return std::string(form);
        std::string withGe = RuleCodes::Cut(form, Capacity::Stem);
        withGe.insert(std::min(Both.size(), withGe.size()), ge);
        return RuleCodes::Cut(std::string(form) + ";" + withGe, Capacity::Form);
    }
};

} // namespace Separable
