// German: helpers, verb preparation and the tense generators.
#include "languages/germanic/ger.h"

#include <algorithm>

#include "core/compound_lookup.h"
#include "core/engine_state.h"
#include "core/lexicon.h"
#include "core/module_helpers.h"
#include "core/text_rules.h"
#include "core/kept_values.h"
#include "languages/germanic/rule_views.h"

using std::string;
using std::string_view;

namespace {

using ModuleHelpers::DropLast;
using ModuleHelpers::HasCode;
using RuleCodes::Cut;
using RuleCodes::ReplaceLast;
using RuleViews::AppendReplaced;
using RuleViews::Field;
using RuleViews::Fill;
using RuleViews::Join;
using RuleViews::ReplaceIn;
using RuleViews::Slots;
using RuleViews::TCodeIndex;
using RuleViews::TCodeView;

// The auxiliaries of the future and the conditional, persons 1..6.
constexpr std::array<string_view, 7> kFuture{"", "werde", "wirst", "wird", "werden", "werdet", "werden"};
constexpr std::array<string_view, 7> kConditional{"", "würde", "würdest", "würde", "würden", "würdet", "würden"};

// The letters of a separable prefix of several words ("wieder auf") as it stands joined in
// front of the stem.
std::size_t JoinedSize(string_view prefix) {
    return prefix.size() - static_cast<std::size_t>(std::count(prefix.begin(), prefix.end(), ' '));
}
string Joined(string_view prefix) {
    string out;
    for (char c : prefix)
        if (c != ' ') out += c;
    return out;
}

void Apply(string& text, string_view key, const TCodeIndex& rules, std::size_t capacity) {
    TCodeView code;
    if (rules.Read(key, code)) ReplaceIn(text, code.Old, code.New, capacity);
}
void ApplyTo(Slots& s, std::initializer_list<int> persons, string_view key, const TCodeIndex& rules) {
    TCodeView code;
    if (!rules.Read(key, code)) return;
    for (int p : persons) ReplaceIn(s[p], code.Old, code.New, Capacity::Form);
}
// A code of the class's rules through their index, or of the verb's own rules, which are
// read for a code or two and not worth an index.
bool ReadCode(string_view key, const TCodeIndex& rules, TCodeView& code) { return rules.Read(key, code); }
bool ReadCode(string_view key, string_view rules, TCodeView& code) { return code.Read(key, rules); }
// The alternative made from the finished form of each listed person.
template <class Rules>
void AddAlternative(Slots& s, std::initializer_list<int> persons, string_view key, const Rules& rules) {
    TCodeView code;
    if (!ReadCode(key, rules, code)) return;
    for (int p : persons) AppendReplaced(s[p], s[p], code.Old, code.New);
}
// A per-person list code ("1s", "3t"): item i of its new text serves person i.
bool PerPersonList(Slots& s, string_view key, const TCodeIndex& rules) {
    TCodeView code;
    if (!rules.Read(key, code)) return false;
    for (int p = 1; p <= 6; ++p) ReplaceIn(s[p], code.Old, Field(code.New, p), Capacity::Form);
    return true;
}
void EndingBlock(Slots& s, string_view key, const TCodeIndex& rules) {
    int n = rules.Number(key);
    if (n < 1) n = 1;
    for (int p = 1; p <= 6; ++p) {
        s[p] += Conj_ger::Ending(6 * (n - 1) + p);
        TextRules::CutInPlace(s[p], Capacity::Form);
    }
}

// A reflexive verb's finite forms carry the person's pronoun after the verb and before a
// separable prefix: "wasche mich", "ziehe mich an".
void AddReflexivePronouns(Slots& s, const TVerbRecord& rec, std::initializer_list<int> persons) {
    if (rec.Reflexive == 0) return;
    for (int p : persons) {
        const string_view pronoun = VerbLexicon::Pronoun(rec.Language, 1, static_cast<uint8_t>(p));
        s[p] = Cut(ModuleHelpers::EachAlternative(s[p], [&](string_view alt) {
                       return string(alt) + " " + string(pronoun);
                   }),
                   Capacity::Form);
    }
}

// Each alternative of the item appended to `out` without the prefix in front and with it
// behind. Alternatives are read as TextRules::NthAlternative reads them ("/" ends one too),
// as many as the item has ";".
void AppendDetached(string& out, string_view item, string_view prefix) {
    const std::size_t drop = JoinedSize(prefix);
    const int n = TextRules::CountAlternatives(item);
    std::size_t start = 0;
    bool more = true;
    for (int k = 1; k <= n; ++k) {
        if (k > 1) out += ';';
        string_view alt;
        if (more) {
            std::size_t end = start;
            while (end < item.size() && item[end] != ';' && item[end] != '/') ++end;
            alt = item.substr(start, end - start);
            more = end < item.size();
            start = end + 1;
        }
        out += alt.substr(drop < alt.size() ? drop : alt.size());
        out += ' ';
        out += prefix;
    }
}

// The prefix behind the form (`both`: the form, ";" and the prefix behind it), cut to a form;
// `scratch` is a buffer of the caller's, reused from person to person.
void DetachIn(string& form, string_view prefix, bool both, string& scratch) {
    // A form of one alternative, the common case, moves its prefix in place.
    if (!both && form.find(';') == string::npos && form.find('/') == string::npos) {
        form.erase(0, std::min(JoinedSize(prefix), form.size()));
        form += ' ';
        form += prefix;
        TextRules::CutInPlace(form, Capacity::Form);
        return;
    }
    scratch.clear();
    if (both) {
        scratch += form;
        scratch += ';';
    }
    AppendDetached(scratch, form, prefix);
    TextRules::CutInPlace(scratch, Capacity::Form);
    form.swap(scratch);
}

// The separable prefix goes behind every finite form; a prefix read both ways ("0e") adds
// the separated form as the alternative. Then the persons are joined into `out`: a verb with
// only a separable prefix writes each form of one alternative straight into it, its prefix
// behind.
void JoinPlaced(Slots& s, string_view verbRules, string& out) {
    TCodeView separable, both;
    const bool hasSeparable = separable.Read("0c", verbRules);
    const bool hasBoth = both.Read("0e", verbRules);
    if (!hasSeparable || hasBoth) {
        string scratch;
        if (hasSeparable)
            for (int p = 1; p <= 6; ++p) DetachIn(s[p], separable.New, false, scratch);
        if (hasBoth)
            for (int p = 1; p <= 6; ++p) DetachIn(s[p], both.New, true, scratch);
        Join(s, out);
        return;
    }
    const string_view prefix = separable.New;
    const std::size_t drop = JoinedSize(prefix);
    // The usual forms, each of one alternative and short enough for the prefix behind: one
    // sized write.
    std::array<string_view, 7> rests;
    std::size_t size = 0;
    bool plain = true;
    for (std::size_t p = 1; p <= 6 && plain; ++p) {
        const string_view form = s[p];
        rests[p] = form.substr(std::min(drop, form.size()));
        plain = form.find(';') == string::npos && form.find('/') == string::npos &&
                rests[p].size() + 1 + prefix.size() <= Capacity::Form;
        size += rests[p].size() + prefix.size() + 2;
    }
    if (plain) {
        out.resize(size);
        char* w = out.data();
        for (std::size_t p = 1; p <= 6; ++p) {
            w = InPlace::CopyPart(rests[p], w);
            *w++ = ' ';
            w = InPlace::CopyPart(prefix, w);
            *w++ = '/';
        }
        return;
    }
    string scratch;
    out.clear();
    for (int p = 1; p <= 6; ++p) {
        string& form = s[p];
        if (form.find(';') != string::npos || form.find('/') != string::npos) {
            DetachIn(form, prefix, false, scratch);
            out += TextRules::CutView(form, Capacity::Form);
        } else {
            const string_view rest = string_view(form).substr(std::min(drop, form.size()));
            if (rest.size() + 1 + prefix.size() > Capacity::Form) {
                DetachIn(form, prefix, false, scratch);
                out += form;
            } else {
                out += rest;
                out += ' ';
                out += prefix;
            }
        }
        out += '/';
    }
}

// The present with its prefixes still in front.
void BuildPresent(const TVerbRecord& rec, Slots& s) {
    TCodeView code;
    const TCodeIndex& cls = KeptValues::IndexOf(Conj_ger::ClassRule(rec.VerbClass));
    string stem = Cut(rec.Stem, Capacity::Stem);
    Apply(stem, "1a", cls, Capacity::Stem);
    Fill(s, stem);
    if (rec.SecondSeries == 0) {
        if (cls.Read("1b", code)) {
            ReplaceIn(s[3], code.Old, code.New, Capacity::Form);
            ReplaceIn(s[2], code.Old, code.New, Capacity::Form);
        }
        ApplyTo(s, {1, 2, 3}, "1g", cls);
        ApplyTo(s, {1}, "1c", cls);
        ApplyTo(s, {5}, "1d", cls);
        if (!PerPersonList(s, "1s", cls)) EndingBlock(s, "1p", cls);
        AddAlternative(s, {2}, "1e", cls);
        if (cls.Read("1f", code))
            for (int p = 2; p <= 3; ++p) AppendReplaced(s[p], s[p], code.Old, Field(code.New, p - 1));
        AddAlternative(s, {1}, "1h", cls);
    } else {
        ApplyTo(s, {1, 2, 3, 4, 5, 6}, "1c", cls);
        if (!PerPersonList(s, "1t", cls)) {
            EndingBlock(s, "1q", cls);
            // A verb in -eln or -ern keeps its bare "n" in the first and third plural:
            // wir sammeln, wir wandern, not "sammlen", "wanderen". Tun is not one of them:
            // its subjunctive is "wir tuen".
            if (cls.Read("0d", code) && code.Old == "n" && (stem.ends_with("el") || stem.ends_with("er")))
                for (int p : {4, 6}) s[p] = Cut(stem + "+" + string(code.Old), Capacity::Form);
        }
        AddAlternative(s, {1, 2, 3}, "1h", cls);
    }
}

// The indicative present of the verb in hand, prefixes in front: its tense and the imperative
// read it. It reads no option. The reference holds until the next call.
const Slots& IndicativePresent(const TVerbRecord& rec) {
    static KeptValues::TKept<Slots> kept;
    return kept.Get(rec, 0, [](const TVerbRecord& r, Slots& built) { BuildPresent(r, built); });
}

// Deletes the last character of every alternative.
string DropLastOfEach(string_view item) {
    string out;
    const int n = TextRules::CountAlternatives(item);
    for (int k = 1; k <= n; ++k) {
        if (k > 1) out += ';';
        out += DropLast(TextRules::NthAlternative(item, k), 1);
    }
    return out;
}

} // namespace

namespace Conj_ger {


namespace {

// An inseparable prefix that makes its verb transitive, so that the compound of a verb with
// "sein" takes "haben": gehen, begehen; steigen, übersteigen.
bool TakesHaben(string_view prefix) {
    for (string_view p : {"be", "über", "unter", "durch", "um", "hinter", "wider"})
        if (prefix == p) return true;
    return false;
}

string WithoutCodes(string_view rules, std::initializer_list<string_view> drop) {
    string out;
    VerbLexicon::EachRuleCode(rules, [&](string_view code) {
        for (string_view d : drop)
            if (code == d || (d.size() > 1 && code.starts_with(d))) return;
        out += '/';
        out += code;
    });
    return out;
}

} // namespace

int32_t LookupVerb(uint8_t language, std::string_view verb, std::string& verbRules) {
    // A compound the lexicon lacks conjugates as its listed base verb.
    VerbLexicon::CompoundLookup found = VerbLexicon::LookupCompound(language, verb, "");
    string rules = std::move(found.Rules);
    if (TakesHaben(found.Inseparable)) rules = WithoutCodes(rules, {"E"});
    // A loanword in -ieren is split only before a listed verb (ausprobieren); abonnieren
    // and analysieren merely begin with a prefix's letters.
    if (!found.Listed && found.Base.empty() && found.Class == 108 && HasCode("0c", rules))
        rules = WithoutCodes(rules, {"0c", "0d"});
    verbRules = Cut(rules, Capacity::Rules);
    return found.Class;
}

bool IsKnown(uint8_t language, std::string_view verb) {
    const VerbLexicon::CompoundLookup found = VerbLexicon::LookupCompound(language, verb, "");
    return found.Listed || !found.Base.empty();
}

std::string TodaysSpelling(std::string_view verb) {
    string v;
    v.reserve(verb.size() + 2);
    // "ß" after a short vowel became "ss": it stands before a consonant or at the end, or
    // ends the prefix "miß" (mißlingen, mißachten); before a vowel it is kept (grüßen).
    if (verb.find('\xDF') == string_view::npos) v.assign(verb);
    else for (std::size_t i = 0; i < verb.size(); ++i) {
        const bool sharpS = verb[i] == '\xDF';
        const bool beforeVowel =
            i + 1 < verb.size() && string_view("aeiouyäöü").find(verb[i + 1]) != string_view::npos;
        const bool miss = i >= 2 && verb.substr(i - 2, 2) == "mi";
        if (sharpS && (!beforeVowel || miss)) v += "ss";
        else v += verb[i];
    }
    // Single words respelled by the reform.
    static constexpr struct { string_view Old, New; } kRespelled[] = {
        {"plazier", "platzier"}, {"numerier", "nummerier"}, {"schneuz", "schnäuz"},
        {"fritier", "frittier"}, {"bleuen", "bläuen"}, {"rauhen", "rauen"},
    };
    for (const auto& r : kRespelled) {
        const std::size_t at = v.find(r.Old);
        if (at != string::npos) v.replace(at, r.Old.size(), r.New);
    }
    return v;
}

std::string DetachPrefix(std::string_view item, std::string_view prefix) {
    string out;
    AppendDetached(out, item, prefix);
    return out;
}

} // namespace Conj_ger

namespace Taiv_ger {

namespace {

// The infinitive without its "/", into `out`.
void BuildInfinitive(const TVerbRecord& rec, string& out) {
    TCodeView code;
    string stem = rec.Stem;
    if (code.Read("0a", rec.VerbRules)) ReplaceIn(stem, code.Old, code.New, Capacity::Stem);
    out.clear();
    if (rec.Reflexive == 1) out = "sich ";
    out += stem;
    if (code.Read("0d", Conj_ger::ClassRule(rec.VerbClass))) out += code.Old;
    else out += "en";
    TextRules::CutInPlace(out, Capacity::Form);
}

// Windows-1252 lower case, independent of the host's locale.
unsigned char Lower(unsigned char c) {
    if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7)) return c + 0x20;
    switch (c) {
    case 0x8A: return 0x9A;
    case 0x8C: return 0x9C;
    case 0x8E: return 0x9E;
    case 0x9F: return 0xFF;
    default: return c;
    }
}

// Only the letters of German words make a verb; anything else (digits, marks, "/", ";",
// braces) could never be inflected and would corrupt the form lists.
bool IsGermanWord(string_view word) {
    static constexpr RuleViews::TLetters kLetters{"abcdefghijklmnopqrstuvwxyzäöüß"};
    return !word.empty() && kLetters.Spell(word);
}

} // namespace

std::string NormalizeVerb(std::string_view verb) {
    string v(verb);
    for (std::size_t p = v.rfind("  "); p != string::npos; p = v.rfind("  ")) v.erase(p, 1);
    const std::size_t first = v.find_first_not_of(' ');
    if (first == string::npos) return {};
    v = v.substr(first, v.find_last_not_of(' ') - first + 1);
    for (char& c : v) c = static_cast<char>(Lower(static_cast<unsigned char>(c)));
    return v;
}

void PrepareVerb(uint8_t language, const std::string& verb, TVerbRecord& rec) {
    TCodeView code;
    string v = NormalizeVerb(verb);
    rec.Reflexive = v.starts_with("sich ") ? 1 : 0;
    if (rec.Reflexive) v.erase(0, 5);
    rec.Stem = Cut(v, Capacity::Stem);
    rec.VerbClass = 0;
    rec.ConjugationType = 0;
    if (!IsGermanWord(rec.Stem)) return;
    // A verb typed in the old spelling is conjugated in today's (mißlingen as misslingen).
    if (const string today = Conj_ger::TodaysSpelling(rec.Stem);
        today != rec.Stem && !Conj_ger::IsKnown(language, rec.Stem) && Conj_ger::IsKnown(language, today))
        rec.Stem = Cut(today, Capacity::Stem);
    rec.VerbClass = static_cast<uint8_t>(Conj_ger::LookupVerb(language, rec.Stem, rec.VerbRules));
    if (rec.VerbClass == 0) return;
    const string_view cls = Conj_ger::ClassRule(rec.VerbClass);
    const std::size_t ending = code.Read("0d", cls) ? code.Old.size() : 2;
    string stem = DropLast(rec.Stem, ending);
    if (code.Read("0x", rec.VerbRules)) stem = Cut(ReplaceLast(stem, code.Old, code.New), Capacity::Stem);
    // A verb that is all ending ("en", "sich en"), or all prefix and ending ("aufen",
    // "geen"), has nothing to inflect.
    std::size_t prefixes = 0;
    for (string_view key : {"0c", "0d", "0e"})
        if (code.Read(key, rec.VerbRules)) prefixes += JoinedSize(code.New);
    if (stem.size() <= prefixes) {
        rec.VerbClass = 0;
        return;
    }
    rec.Stem = stem;
    rec.ConjugationType = 1;
    if (HasCode("E", cls)) rec.Auxiliary = 2;
    else if (HasCode("A", cls)) rec.Auxiliary = 1;
    else if (HasCode("E", rec.VerbRules)) rec.Auxiliary = 2;
    else if (HasCode("A", rec.VerbRules)) rec.Auxiliary = 1;
    else if (HasCode("2", rec.VerbRules)) rec.Auxiliary = 3;
    else rec.Auxiliary = 1;
}

void Infinitive(TVerbRecord rec, std::string& forms) {
    forms.clear();
    if (rec.VerbClass == 0) return;
    BuildInfinitive(rec, forms);
    forms += '/';
}

void Present(TVerbRecord rec, std::string& forms) {
    forms.clear();
    if (rec.VerbClass == 0) return;
    if (TCodeView c; rec.SecondSeries == 0 && rec.Reflexive == 0 && !c.Read("0c", rec.VerbRules) &&
                     !c.Read("0e", rec.VerbRules)) {
        // No pronoun and no prefix to place: the kept persons joined as they stand.
        Join(IndicativePresent(rec), forms);
        return;
    }
    Slots s;
    if (rec.SecondSeries == 0) s = IndicativePresent(rec);
    else BuildPresent(rec, s);
    AddReflexivePronouns(s, rec, {1, 2, 3, 4, 5, 6});
    JoinPlaced(s, rec.VerbRules, forms);
}

void Past(TVerbRecord rec, std::string& forms) {
    TCodeView code;
    forms.clear();
    if (rec.VerbClass == 0) return;
    const TCodeIndex& cls = KeptValues::IndexOf(Conj_ger::ClassRule(rec.VerbClass));
    const string_view own = rec.VerbRules;
    // The whole present stem: the alternatives built from it must not lose a long prefix.
    const string present = Cut(rec.Stem, Capacity::Stem);
    string stem = present;
    Apply(stem, "3a", cls, Capacity::Stem);
    Slots s;
    Fill(s, stem);
    if (rec.SecondSeries == 0) {
        ApplyTo(s, {1, 2, 3, 4, 5, 6}, "3b", cls);
        ApplyTo(s, {1, 3}, "3e", cls);
        ApplyTo(s, {1, 3, 5}, "3g", cls);
        if (!PerPersonList(s, "3s", cls)) EndingBlock(s, "3p", cls);
        for (int list = 0; list < 3; ++list) {
            if (!(list == 0 ? code.Read("3f", own) : cls.Read(list == 1 ? "3f" : "3h", code))) continue;
            const int k = std::min(TextRules::CountFields(code.New), 6);
            for (int p = 1; p <= k; ++p) AppendReplaced(s[p], present, code.Old, Field(code.New, p));
        }
    } else {
        ApplyTo(s, {1, 2, 3, 4, 5, 6}, "3c", cls);
        if (!PerPersonList(s, "3t", cls)) {
            EndingBlock(s, "3q", cls);
            AddAlternative(s, {1, 2, 3, 4, 5, 6}, "3d", cls);
            AddAlternative(s, {1, 2, 3, 4, 5, 6}, "3d", own);
        }
    }
    AddReflexivePronouns(s, rec, {1, 2, 3, 4, 5, 6});
    JoinPlaced(s, rec.VerbRules, forms);
}

void FutureConditional(TVerbRecord rec, std::string& forms) {
    forms.clear();
    if (rec.VerbClass == 0) return;
    string inf;
    BuildInfinitive(rec, inf);
    inf.erase(std::min(inf.find('/'), inf.size())); // the first field, as the list is read
    const auto& auxiliary = rec.Variant == 1 ? kFuture : kConditional;
    // A reflexive infinitive after the auxiliary takes the person's own pronoun:
    // "werde mich waschen", not "werde sich waschen".
    constexpr string_view kSich = "sich ";
    const bool reflexive = rec.Reflexive != 0 && inf.starts_with(kSich);
    const string_view rest = reflexive ? string_view(inf).substr(kSich.size()) : string_view(inf);
    forms.reserve(6 * (inf.size() + 12));
    for (int p = 1; p <= 6; ++p) {
        const std::size_t start = forms.size();
        forms += auxiliary[p];
        forms += ' ';
        if (reflexive) {
            forms += VerbLexicon::Pronoun(rec.Language, 1, static_cast<uint8_t>(p));
            forms += ' ';
        }
        forms += rest;
        if (forms.size() - start > Capacity::Form) { // cut (and counted) as every form is
            string item = forms.substr(start);
            TextRules::CutInPlace(item, Capacity::Form);
            forms.replace(start, string::npos, item);
        }
        forms += '/';
    }
}

void Gerund(TVerbRecord rec, std::string& forms) {
    RuleCodes::TCode code;
    forms.clear();
    if (rec.VerbClass == 0) return;
    string form = rec.Stem;
    if (code.Read("6a", Conj_ger::ClassRule(rec.VerbClass))) form = ReplaceLast(form, code.Old, code.New);
    else form += "end";
    forms = Cut(form, Capacity::Form) + "/";
}

namespace {
// The participle. It reads the verb's class, stem and rules alone, and no option.
void BuildParticiple(TVerbRecord rec, std::string& forms) {
    TCodeView code, separable, inseparable, both;
    forms.clear();
    if (rec.VerbClass == 0) return;
    const string_view cls = Conj_ger::ClassRule(rec.VerbClass);
    const bool hasSeparable = separable.Read("0c", rec.VerbRules);
    const bool hasInseparable = inseparable.Read("0d", rec.VerbRules);
    const bool hasBoth = both.Read("0e", rec.VerbRules);
    string stem = rec.Stem;
    // Built in `forms`, which gets its "/" at the end.
    string& form = forms;
    const string joined = hasSeparable ? Joined(separable.New) : string();
    if (hasSeparable) stem.erase(0, std::min(joined.size(), stem.size()));
    if (!hasBoth) {
        if (hasInseparable) {
            form = inseparable.New;
            stem.erase(0, std::min(inseparable.New.size(), stem.size()));
        } else {
            form = "ge";
        }
    }
    // Verbs in -ieren take no "ge", but an inseparable prefix stays: verkalkuliert.
    if (rec.VerbClass == 108 && !hasInseparable) form.clear();
    form += stem;
    if (hasSeparable) form.insert(0, joined);
    if (code.Read("4c", cls)) ReplaceIn(form, code.Old, code.New, Capacity::Form);
    if (code.Read("4a", rec.VerbRules)) ReplaceIn(form, code.Old, code.New, Capacity::Form);
    if (code.Read("4a", cls)) ReplaceIn(form, code.Old, code.New, Capacity::Form);
    if (hasBoth && !hasInseparable) {
        string withGe = Cut(form, Capacity::Stem);
        withGe.insert(std::min(both.New.size(), withGe.size()), "ge");
        form += ';';
        form += withGe;
        TextRules::CutInPlace(form, Capacity::Form);
    }
    if (code.Read("4b", rec.VerbRules)) {
        form += ';';
        form += code.New;
        TextRules::CutInPlace(form, Capacity::Form);
    } else if (code.Read("4b", cls)) {
        AppendReplaced(form, form, code.Old, code.New);
    }
    form += '/';
}
} // namespace

// Built once for the verb in hand: the compound tenses ask for it with other flags.
void PastParticiple(TVerbRecord rec, std::string& forms) { forms = KeptValues::Forms<&BuildParticiple>(rec); }

void Imperative(TVerbRecord rec, std::string& forms) {
    TCodeView code;
    forms.clear();
    if (rec.VerbClass == 0) return;
    rec.SecondSeries = 0;
    // Built with the prefixes still in front and moved behind at the end, so that neither
    // the letter deleted here nor the "5c" alternative can touch a prefix.
    Slots s = IndicativePresent(rec);
    const TCodeIndex& cls = KeptValues::IndexOf(Conj_ger::ClassRule(rec.VerbClass));
    const int n = cls.Number("5p");
    if (n > 0) s[2] = DropLastOfEach(n <= 6 ? string_view(s[n]) : string_view());
    else s[2] = s[1];
    if (cls.Read("5b", code)) {
        s[2] = rec.Stem;
        ReplaceIn(s[2], code.Old, code.New, Capacity::Form);
    }
    AddAlternative(s, {2}, "5c", cls);
    // The ihr-form is the present's: macht, lest, gebt.
    for (int p : {1, 3, 4, 6}) s[p].clear();
    AddReflexivePronouns(s, rec, {2, 5});
    string scratch;
    const bool separable = code.Read("0c", rec.VerbRules);
    if (separable || code.Read("0e", rec.VerbRules))
        for (int p : {2, 5}) DetachIn(s[p], code.New, !separable, scratch);
    Join(s, forms);
}

void Register(TLanguageModule& m) {
    Conj_ger::Module::Register(m, &PrepareVerb, {
        {Role::Present, &Present},
        {Role::Past, &Past},
        {Role::FutureConditional, &FutureConditional},
        {Role::Imperative, &Imperative},
        {Role::Infinitive, &Infinitive},
        {Role::Gerund, &Gerund},
        {Role::PastParticiple, &PastParticiple},
    });
    // The participle reads the verb's class, stem and rules alone: its compound tenses share it.
    m.FlagFreeParticiple = &PastParticiple;
}

} // namespace Taiv_ger
