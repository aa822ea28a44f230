// German: helpers, verb preparation and the tense generators.
#include "languages/germanic/ger.h"

#include "core/compound_lookup.h"
#include "core/engine_state.h"
#include "core/lexicon.h"
#include "core/module_helpers.h"
#include "core/text_rules.h"

using std::string;
using std::string_view;

namespace {

using ModuleHelpers::DropLast;
using ModuleHelpers::HasCode;
using RuleCodes::Cut;
using RuleCodes::ReplaceLast;

using Slots = std::array<string, 7>; // persons 1..6

constexpr string_view kFuture = "werde/wirst/wird/werden/werdet/werden/";
constexpr string_view kConditional = "würde/würdest/würde/würden/würdet/würden/";

string DropFirst(string_view s, std::size_t k) { return string(s.substr(k < s.size() ? k : s.size())); }
// A separable prefix of several words ("wieder auf") stands joined in front of the stem.
string Joined(string_view prefix) {
    string out;
    for (char c : prefix)
        if (c != ' ') out += c;
    return out;
}
// The prefix of a prefix code ("0c{>auf}" gives "auf").
bool PrefixCode(string_view key, string_view verbRules, string& prefix) {
    RuleCodes::TCode code;
    if (!code.Read(key, verbRules)) return false;
    prefix = code.New;
    return true;
}

void Apply(string& text, string_view key, string_view rules, std::size_t capacity) {
    RuleCodes::TCode code;
    if (code.Read(key, rules)) text = Cut(ReplaceLast(text, code.Old, code.New), capacity);
}
void ApplyTo(Slots& s, std::initializer_list<int> persons, string_view key, string_view rules) {
    RuleCodes::TCode code;
    if (!code.Read(key, rules)) return;
    for (int p : persons) s[p] = Cut(ReplaceLast(s[p], code.Old, code.New), Capacity::Form);
}
// The alternative made from the finished form of each listed person.
void AddAlternative(Slots& s, std::initializer_list<int> persons, string_view key,
                    string_view rules) {
    RuleCodes::TCode code;
    if (!code.Read(key, rules)) return;
    for (int p : persons) s[p] = Cut(s[p] + ";" + ReplaceLast(s[p], code.Old, code.New), Capacity::Form);
}
// A per-person list code ("1s", "3t"): item i of its new text serves person i.
bool PerPersonList(Slots& s, string_view key, string_view rules) {
    RuleCodes::TCode code;
    if (!code.Read(key, rules)) return false;
    const string from = code.Old, list = code.New;
    for (int p = 1; p <= 6; ++p) s[p] = Cut(ReplaceLast(s[p], from, TextRules::NthField(list, p)), Capacity::Form);
    return true;
}
void EndingBlock(Slots& s, string_view key, string_view rules) {
    int n = TextRules::RuleCodeNumber(key, rules);
    if (n < 1) n = 1;
    for (int p = 1; p <= 6; ++p) s[p] = Cut(s[p] + string(Conj_ger::Ending(6 * (n - 1) + p)), Capacity::Form);
}
void Fill(Slots& s, string_view text) {
    for (int p = 1; p <= 6; ++p) s[p] = Cut(text, Capacity::Form);
}
string Join(const Slots& s) {
    string out;
    for (int p = 1; p <= 6; ++p) {
        out += s[p];
        out += '/';
    }
    return out;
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

// The separable prefix goes behind every finite form; a prefix read both ways ("0e") adds
// the separated form as the alternative.
void PlacePrefixes(Slots& s, string_view verbRules) {
    string prefix;
    if (PrefixCode("0c", verbRules, prefix))
        for (int p = 1; p <= 6; ++p) s[p] = Cut(Conj_ger::DetachPrefix(s[p], prefix), Capacity::Form);
    if (PrefixCode("0e", verbRules, prefix))
        for (int p = 1; p <= 6; ++p)
            s[p] = Cut(s[p] + ";" + Conj_ger::DetachPrefix(s[p], prefix), Capacity::Form);
}

// The present with its prefixes still in front.
Slots BuildPresent(const TVerbRecord& rec) {
    RuleCodes::TCode code;
    const string_view cls = Conj_ger::ClassRule(rec.VerbClass);
    string stem = Cut(rec.Stem, Capacity::Stem);
    Apply(stem, "1a", cls, Capacity::Stem);
    Slots s;
    Fill(s, stem);
    if (rec.SecondSeries == 0) {
        if (code.Read("1b", cls)) {
            s[3] = Cut(ReplaceLast(s[3], code.Old, code.New), Capacity::Form);
            s[2] = Cut(ReplaceLast(s[2], code.Old, code.New), Capacity::Form);
        }
        ApplyTo(s, {1, 2, 3}, "1g", cls);
        ApplyTo(s, {1}, "1c", cls);
        ApplyTo(s, {5}, "1d", cls);
        if (!PerPersonList(s, "1s", cls)) EndingBlock(s, "1p", cls);
        AddAlternative(s, {2}, "1e", cls);
        if (code.Read("1f", cls)) {
            const string from = code.Old, list = code.New;
            for (int p = 2; p <= 3; ++p)
                s[p] = Cut(s[p] + ";" + ReplaceLast(s[p], from, TextRules::NthField(list, p - 1)), Capacity::Form);
        }
        AddAlternative(s, {1}, "1h", cls);
    } else {
        ApplyTo(s, {1, 2, 3, 4, 5, 6}, "1c", cls);
        if (!PerPersonList(s, "1t", cls)) {
            EndingBlock(s, "1q", cls);
            // A verb in -eln or -ern keeps its bare "n" in the first and third plural:
            // wir sammeln, wir wandern, not "sammlen", "wanderen". Tun is not one of them:
            // its subjunctive is "wir tuen".
            if (code.Read("0d", cls) && code.Old == "n" && (stem.ends_with("el") || stem.ends_with("er")))
                for (int p : {4, 6}) s[p] = Cut(stem + "+" + code.Old, Capacity::Form);
        }
        AddAlternative(s, {1, 2, 3}, "1h", cls);
    }
    return s;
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
    // "ß" after a short vowel became "ss": it stands before a consonant or at the end, or
    // ends the prefix "miß" (mißlingen, mißachten); before a vowel it is kept (grüßen).
    for (std::size_t i = 0; i < verb.size(); ++i) {
        const bool sharpS = verb[i] == '\xDF';
        const bool beforeVowel =
            i + 1 < verb.size() && string_view("aeiouyäöü").find(verb[i + 1]) != string_view::npos;
        const bool miss = i >= 2 && verb.substr(i - 2, 2) == "mi";
        v += sharpS && (!beforeVowel || miss) ? string("ss") : string(1, verb[i]);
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
    const int n = TextRules::CountAlternatives(item);
    for (int k = 1; k <= n; ++k) {
        if (k > 1) out += ';';
        out += DropFirst(TextRules::NthAlternative(item, k), Joined(prefix).size());
        out += ' ';
        out += prefix;
    }
    return out;
}

} // namespace Conj_ger

namespace Taiv_ger {

namespace {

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
    static constexpr string_view kLetters = "abcdefghijklmnopqrstuvwxyzäöüß";
    return !word.empty() && word.find_first_not_of(kLetters) == string_view::npos;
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
    RuleCodes::TCode code;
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
        if (code.Read(key, rec.VerbRules)) prefixes += Joined(code.New).size();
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
    RuleCodes::TCode code;
    forms.clear();
    if (rec.VerbClass == 0) return;
    string stem = rec.Stem;
    if (code.Read("0a", rec.VerbRules)) stem = Cut(ReplaceLast(stem, code.Old, code.New), Capacity::Stem);
    const string_view cls = Conj_ger::ClassRule(rec.VerbClass);
    string form = stem + (code.Read("0d", cls) ? code.Old : string("en"));
    if (rec.Reflexive == 1) form = "sich " + form;
    forms = Cut(form, Capacity::Form) + "/";
}

void Present(TVerbRecord rec, std::string& forms) {
    forms.clear();
    if (rec.VerbClass == 0) return;
    Slots s = BuildPresent(rec);
    AddReflexivePronouns(s, rec, {1, 2, 3, 4, 5, 6});
    PlacePrefixes(s, rec.VerbRules);
    forms = Join(s);
}

void Past(TVerbRecord rec, std::string& forms) {
    RuleCodes::TCode code;
    forms.clear();
    if (rec.VerbClass == 0) return;
    const string_view cls = Conj_ger::ClassRule(rec.VerbClass);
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
        const struct { string_view Key, Rules; } lists[] = {
            {"3f", rec.VerbRules}, {"3f", cls}, {"3h", cls}};
        for (const auto& l : lists) {
            if (!code.Read(l.Key, l.Rules)) continue;
            const string from = code.Old, list = code.New;
            const int k = std::min(TextRules::CountFields(list), 6);
            for (int p = 1; p <= k; ++p)
                s[p] = Cut(s[p] + ";" + ReplaceLast(present, from, TextRules::NthField(list, p)), Capacity::Form);
        }
    } else {
        ApplyTo(s, {1, 2, 3, 4, 5, 6}, "3c", cls);
        if (!PerPersonList(s, "3t", cls)) {
            EndingBlock(s, "3q", cls);
            AddAlternative(s, {1, 2, 3, 4, 5, 6}, "3d", cls);
            AddAlternative(s, {1, 2, 3, 4, 5, 6}, "3d", rec.VerbRules);
        }
    }
    AddReflexivePronouns(s, rec, {1, 2, 3, 4, 5, 6});
    PlacePrefixes(s, rec.VerbRules);
    forms = Join(s);
}

void FutureConditional(TVerbRecord rec, std::string& forms) {
    forms.clear();
    if (rec.VerbClass == 0) return;
    string inf;
    Infinitive(rec, inf);
    inf = TextRules::NthField(inf, 1);
    const string_view list = rec.Variant == 1 ? kFuture : kConditional;
    // A reflexive infinitive after the auxiliary takes the person's own pronoun:
    // "werde mich waschen", not "werde sich waschen".
    constexpr string_view kSich = "sich ";
    const bool reflexive = rec.Reflexive != 0 && inf.starts_with(kSich);
    Slots s;
    for (int p = 1; p <= 6; ++p) {
        const string body = reflexive
            ? string(VerbLexicon::Pronoun(rec.Language, 1, static_cast<uint8_t>(p))) + " " +
                  inf.substr(kSich.size())
            : inf;
        s[p] = Cut(TextRules::NthField(list, p) + " " + body, Capacity::Form);
    }
    forms = Join(s);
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

void PastParticiple(TVerbRecord rec, std::string& forms) {
    RuleCodes::TCode code;
    forms.clear();
    if (rec.VerbClass == 0) return;
    const string_view cls = Conj_ger::ClassRule(rec.VerbClass);
    string separable, inseparable, both;
    const bool hasSeparable = PrefixCode("0c", rec.VerbRules, separable);
    const bool hasInseparable = PrefixCode("0d", rec.VerbRules, inseparable);
    const bool hasBoth = PrefixCode("0e", rec.VerbRules, both);
    string stem = rec.Stem;
    string form;
    separable = Joined(separable);
    if (hasSeparable) stem = DropFirst(stem, separable.size());
    if (!hasBoth) {
        if (hasInseparable) {
            form = inseparable;
            stem = DropFirst(stem, inseparable.size());
        } else {
            form = "ge";
        }
    }
    // Verbs in -ieren take no "ge", but an inseparable prefix stays: verkalkuliert.
    if (rec.VerbClass == 108 && !hasInseparable) form.clear();
    form += stem;
    if (hasSeparable) form = separable + form;
    Apply(form, "4c", cls, Capacity::Form);
    Apply(form, "4a", rec.VerbRules, Capacity::Form);
    Apply(form, "4a", cls, Capacity::Form);
    if (hasBoth && !hasInseparable) {
        string withGe = Cut(form, Capacity::Stem);
        withGe.insert(std::min(both.size(), withGe.size()), "ge");
        form = Cut(form + ";" + withGe, Capacity::Form);
    }
    if (code.Read("4b", rec.VerbRules)) form = Cut(form + ";" + code.New, Capacity::Form);
    else if (code.Read("4b", cls)) form = Cut(form + ";" + ReplaceLast(form, code.Old, code.New), Capacity::Form);
    forms = form + "/";
}

void Imperative(TVerbRecord rec, std::string& forms) {
    RuleCodes::TCode code;
    forms.clear();
    if (rec.VerbClass == 0) return;
    rec.SecondSeries = 0;
    const string_view cls = Conj_ger::ClassRule(rec.VerbClass);
    // Built with the prefixes still in front and moved behind at the end, so that neither
    // the letter deleted here nor the "5c" alternative can touch a prefix.
    const Slots present = BuildPresent(rec);
    string w = present[1];
    const int n = TextRules::RuleCodeNumber("5p", cls);
    if (n > 0) w = DropLastOfEach(n <= 6 ? string_view(present[n]) : string_view());
    Slots s;
    s[2] = w;
    if (code.Read("5b", cls)) s[2] = Cut(ReplaceLast(rec.Stem, code.Old, code.New), Capacity::Form);
    AddAlternative(s, {2}, "5c", cls);
    // The ihr-form is the present's: macht, lest, gebt.
    s[5] = present[5];
    AddReflexivePronouns(s, rec, {2, 5});
    string prefix;
    for (int p : {2, 5}) {
        if (PrefixCode("0c", rec.VerbRules, prefix))
            s[p] = Cut(Conj_ger::DetachPrefix(s[p], prefix), Capacity::Form);
        else if (PrefixCode("0e", rec.VerbRules, prefix))
            s[p] = Cut(s[p] + ";" + Conj_ger::DetachPrefix(s[p], prefix), Capacity::Form);
    }
    forms = Join(s);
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
}

} // namespace Taiv_ger
