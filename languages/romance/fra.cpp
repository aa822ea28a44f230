// French: preparation, helpers and the tense generators.
#include <algorithm>
#include <array>

#include "core/engine_state.h"
#include "core/languages.h"
#include "core/lexicon.h"
#include "core/module_helpers.h"
#include "core/module_skeleton.h"
#include "core/text_rules.h"
#include "core/kept_values.h"
#include "languages/romance/ending_table.h"
#include "languages/romance/fra.h"
#include "languages/romance/rule_letters.h"

namespace {

using ModuleHelpers::HasCode;

using TextRules::ReplaceLast;
using TextRules::StripFormMarks;

// Each person text of the present is held to this length.
constexpr std::size_t kPresentText = 36;
constexpr std::size_t kEndingText = 10;
// Room for a list of six usual forms, so that it is allocated once.
constexpr std::size_t kListRoom = 128;

// The braces code a generator read last ("{old>new}" of a code that starts a field of the
// rules), held by that generator.
using Code = RuleCodes::TCode;

std::string Concat(std::string_view a, std::string_view b) {
    std::string out;
    out.reserve(a.size() + b.size());
    out += a;
    out += b;
    return out;
}

bool IsOirClass(int verbClass) {
    return (verbClass >= 52 && verbClass <= 72) || verbClass == 116 || verbClass == 125 ||
           verbClass == 126;
}

// The infinitive without "er"/"ir"/"re", or without "oir" for the -oir classes.
std::string_view ShortStem(const TVerbRecord& rec) {
    const std::size_t n = IsOirClass(rec.VerbClass) ? 3 : 2;
    const std::string_view stem = rec.Stem;
    return stem.size() < n ? stem : stem.substr(0, stem.size() - n);
}

// The last two letters without the marks are "gu".
bool EndsInGu(std::string_view text) {
    auto mark = [](char c) { return c == '*' || c == '+' || c == '_' || c == "½"[0]; };
    // Most texts end in another letter: no marks to skip.
    if (text.empty() || (text.back() != 'u' && !mark(text.back()))) return false;
    std::size_t i = text.size();
    char last[2] = {};
    for (int k = 1; k >= 0; --k) {
        while (i > 0 && mark(text[i - 1])) --i;
        if (i == 0) return false;
        last[k] = text[--i];
    }
    return last[0] == 'g' && last[1] == 'u';
}

using Conj_Fra::Ending;
using Endings = EndingTable::TTable;

// The bytes a French infinitive may hold.
constexpr std::array<bool, 256> kFrenchLetters = [] {
    std::array<bool, 256> letters{};
    for (char c : std::string_view("abcdefghijklmnopqrstuvwxyzàâæçéèêëîïôœùûüÿ"
                                   "ABCDEFGHIJKLMNOPQRSTUVWXYZÀÂÆÇÉÈÊËÎÏÔŒÙÛÜŸ"
                                   "-' "))
        letters[static_cast<unsigned char>(c)] = true;
    return letters;
}();

bool IsFrenchWord(std::string_view word) {
    if (word.size() < 3) return false;
    for (char c : word)
        if (!kFrenchLetters[static_cast<unsigned char>(c)]) return false;
    return true;
}

void CircumflexNextToLast(std::string& text) {
    if (text.size() >= 2) text[text.size() - 2] = Conj_Fra::Circumflex(text[text.size() - 2]);
}

// The letter at `pos` (0-based) becomes "ï".
void Diaeresis(std::string& text, std::size_t pos) {
    if (pos < text.size()) text[pos] = "ï"[0];
}

// Passé-simple ending series by class: 1 "ai", 2 "us", 3 "is"; 0 for no class. 117, 118
// and 123 (participle in é) take 1, 119 and 122 (in i) 3, 120 (in u) 2.
constexpr std::array<uint8_t, 127> kPreteriteSeries = [] {
    std::array<uint8_t, 127> s{};
    auto set = [&s](int first, int last, uint8_t series) {
        for (int c = first; c <= last; ++c) s[c] = series;
    };
    set(3, 31, 1);
    for (int c : {1, 2, 42, 45, 64, 85, 87, 88, 90, 91, 93, 94, 96, 110, 111, 113, 116, 125, 126})
        s[c] = 2;
    set(52, 61, 2);
    set(68, 72, 2);
    set(106, 108, 2);
    for (int c : {43, 44, 62, 63, 86, 89, 92, 95, 109, 112, 114, 115, 121, 124}) s[c] = 3;
    set(32, 41, 3);
    set(46, 51, 3);
    set(65, 67, 3);
    set(73, 84, 3);
    set(97, 105, 3);
    for (int c : {117, 118, 123}) s[c] = 1;
    for (int c : {119, 122}) s[c] = 3;
    s[120] = 2;
    return s;
}();

int PreteriteSeries(int verbClass) {
    return verbClass >= 0 && verbClass < static_cast<int>(kPreteriteSeries.size())
               ? kPreteriteSeries[verbClass]
               : 0;
}

// Writes the six items of persons 1-6 into `forms`.
template <typename Texts>
void EmitSix(const Texts& texts, std::string& forms) {
    std::size_t size = 6;
    for (int n = 1; n <= 6; ++n) size += texts[n].size();
    // One allocation and one copy per person.
    forms.resize(size);
    char* out = forms.data();
    for (int n = 1; n <= 6; ++n) {
        out = std::copy(texts[n].begin(), texts[n].end(), out);
        *out++ = '/';
    }
}

// The item of a list being built that starts at `start`.
std::string_view ItemFrom(const std::string& forms, std::size_t start) {
    return std::string_view(forms).substr(start);
}

// The item that starts at `start` of `forms` cut to `capacity`.
void CutItem(std::string& forms, std::size_t start, std::size_t capacity) {
    if (forms.size() - start > capacity)
        forms.resize(start + TextRules::CutView(ItemFrom(forms, start), capacity).size());
}

// Persons that a present stem code changes, as bits (person n is bit n - 1).
struct PresentCode {
    std::string_view key;
    uint8_t indicative;
    uint8_t subjunctive;
};
constexpr uint8_t kP1236 = 0x27, kP123 = 0x07, kP45 = 0x18, kP4 = 0x08, kP6 = 0x20, kAll = 0x3F;
constexpr PresentCode kPresentCodes[] = {
    {"1a", kP1236, kP1236}, {"1b", kP4, 0},   {"1d", 0, kP1236},
    {"1e", kP45, kP45},     {"1f", kP123, 0}, {"1g", 0, kP123},
    {"1h", kP6, kP6},       {"1j", kP6, 0},   {"1k", 0, kAll},
};

using PersonTexts = std::array<std::string, 7>; // persons 1-6

void SetPresent(std::string& text, std::string_view value) {
    text.assign(value);
    TextRules::CutInPlace(text, kPresentText);
}

// The last `from` of the text replaced by `to` in place; an empty `from` appends `to`.
void ReplaceLastIn(std::string& text, std::string_view from, std::string_view to) {
    if (from.empty()) {
        text += to;
        return;
    }
    const std::size_t p = text.rfind(from);
    if (p != std::string::npos) text.replace(p, from.size(), to);
}

// "1s"/"1t": the new part lists the six forms, each ended by ",".
void WholeParadigm(std::string_view key, std::string_view rules, PersonTexts& texts) {
    Code code;
    if (!code.Read(key, rules)) return;
    const std::string forms = TextRules::CharToSlash(',', code.New);
    for (int n = 1; n <= 6; ++n)
        SetPresent(texts[n], ReplaceLast(texts[n], code.Old, TextRules::NthField(forms, n)) + "*");
}

// Ending numbers of the present by group: indicative, subjunctive (0: none).
int IndicativeEnding(int group, int n) {
    switch (group) {
    case 1: return n;
    case 2: return 12 + n;
    case 3: return 24 + n;
    case 4: return 30 + n;
    default: return 0;
    }
}
int SubjunctiveEnding(int group, int n) {
    switch (group) {
    case 1: case 3: case 4: return 6 + n;
    case 2: return 18 + n;
    default: return 0;
    }
}

// Class changes of the present of one mood (`sub`: the subjunctive).
void FinishPresent(int verbClass, std::string_view stem, bool sub, PersonTexts& t) {
    constexpr int kSingularAnd6[] = {1, 2, 3, 6};
    auto append = [](std::string& text, std::string_view a, std::string_view b = {},
                     std::string_view c = {}) {
        text += a;
        text += b;
        text += c;
        TextRules::CutInPlace(text, kPresentText);
    };
    auto prepend = [](std::string& text, std::string_view front) {
        text.insert(0, front);
        TextRules::CutInPlace(text, kPresentText);
    };
    switch (verbClass) {
    case 8:
        if (!sub) SetPresent(t[5], StripFormMarks(ReplaceLast(t[5], "ë", "e")));
        [[fallthrough]];
    case 11:
        for (int n : kSingularAnd6)
            prepend(t[n], Concat(Concat(stem, Ending(sub ? 6 + n : n)), ";"));
        break;
    case 33: {
        // The singular drops the ï after "a" only (je hais, but j'amuïs).
        const bool singular = !stem.ends_with('a');
        for (int n = 1; n <= 6; ++n) {
            if (!sub && n < 4 && !singular) continue;
            Diaeresis(t[n], stem.size());
            prepend(t[n], "+");
        }
        break;
    }
    case 46:
        for (int n = 1; n <= 6; ++n) {
            if (!sub && n <= 3)
                append(t[n], ";*", ReplaceLast(stem, "ill", "u"), Ending(30 + n));
            else
                append(t[n], ";*", ReplaceLast(t[n], "iss", ""));
        }
        break;
    case 49: case 91: case 92: case 94: case 110:
        if (!sub) CircumflexNextToLast(t[3]);
        break;
    case 51:
        for (int n = 1; n <= 6; ++n) {
            Diaeresis(t[n], stem.size());
            const bool plural45 = n == 4 || n == 5;
            const std::string alt = ReplaceLast(stem, "u", plural45 ? "y" : "i");
            append(t[n], ";*", alt, Ending(sub ? 6 + n : 24 + n));
            prepend(t[n], "+");
        }
        break;
    case 58:
        if (!sub) append(t[1], ";", ReplaceLast(t[1], "eu*x", "*uis"));
        break;
    case 65:
        for (int n = 1; n <= 6; ++n) {
            if (n == 4 || n == 5)
                append(t[n], ";*", ReplaceLast(t[n], "ey", "oy"));
            else if (!sub && n <= 3) // il *assied* already carries its mark: *assoit
                append(t[n], ";", RuleCodes::MarkedIrregular(ReplaceLast(t[n], "ied", "oi")));
            else
                append(t[n], ";*", ReplaceLast(t[n], "ey", "oi"));
        }
        if (!sub) append(t[3], "t");
        break;
    case 68:
        if (!sub)
            for (int n = 1; n <= 3; ++n) SetPresent(t[n], ReplaceLast(t[n], "v", ""));
        break;
    case 70: case 71:
        if (!sub) {
            append(t[3], ";", ReplaceLast(StripFormMarks(t[3]), "oi", "e*"));
            append(t[6], ";", ReplaceLast(StripFormMarks(t[6]), "oi", "é*"));
        }
        break;
    case 82:
        if (!sub) append(t[3], "t");
        break;
    case 93:
        if (!sub)
            for (int n = 1; n <= 3; ++n) CircumflexNextToLast(t[n]);
        break;
    case 95:
        if (sub)
            for (int n = 4; n <= 5; ++n) SetPresent(t[n], ReplaceLast(t[n], "y", "ii"));
        break;
    case 102:
        if (!sub) SetPresent(t[5], Concat(Concat("*", t[3]), "es"));
        break;
    case 109:
        if (!sub) {
            SetPresent(t[4], Concat("*", ReplaceLast(t[4], "ss", "is")));
            SetPresent(t[5], Concat("*", ReplaceLast(t[5], "ss*ez", "*ites")));
            SetPresent(t[6], Concat("*", ReplaceLast(t[6], "e", "o")));
        }
        break;
    case 113:
        if (!sub && stem != "déclo" && stem != "éclo" && stem != "enclo")
            CircumflexNextToLast(t[3]);
        break;
    case 116:
        if (stem == "par") {
            if (sub)
                append(t[1], ";_*paire");
            else
                SetPresent(t[1], ReplaceLast(t[1], "s", "") + ";_*pair");
        }
        break;
    case 117: case 118: {
        const std::string_view from = verbClass == 117 ? "ell*" : "ett*";
        const std::string_view to = verbClass == 117 ? "èl" : "èt";
        for (int n : kSingularAnd6) append(t[n], ";+", ReplaceLast(t[n], from, to));
        break;
    }
    case 122:
        for (int n = 1; n <= 6; ++n) append(t[n], ";", stem, Ending(sub ? 18 + n : 12 + n));
        break;
    case 124:
        if (!sub) SetPresent(t[3], ReplaceLast(t[3], "i", "ît"));
        break;
    default:
        break;
    }
}

} // namespace

namespace Conj_Fra {

int LookupVerb(uint8_t language, std::string_view verb, std::string& verbRules) {
    const int32_t verbClass = VerbLexicon::LookupVerb(
        language, TextRules::CutView(verb, Capacity::JoinedRules), "se ", verbRules);
    TextRules::CutInPlace(verbRules, Capacity::Rules);
    return verbClass;
}

uint8_t TypeByClass(int c) {
    if ((c >= 3 && c <= 31) || c == 34 || c == 41 || c == 47 || c == 50 || c == 117 ||
        c == 118 || c == 123)
        return 1;
    if (c == 32 || c == 33 || c == 46 || c == 51 || (c >= 91 && c <= 94) || c == 119) return 2;
    if (c == 57 || c == 58 || c == 60 || c == 61 || c == 69) return 4;
    if (c >= 1 && c <= 126) return 3;
    return 0;
}



char Circumflex(char c) {
    constexpr std::string_view plain = "aeiou";
    constexpr std::string_view hat = "âêîôû";
    const std::size_t i = plain.find(c);
    return i == std::string_view::npos ? c : hat[i];
}

// Letter kinds by byte: 1 a vowel, 2 a front vowel as well.
constexpr std::array<uint8_t, 256> kVowelKinds = [] {
    std::array<uint8_t, 256> kinds{};
    for (char c : VowelTable) kinds[static_cast<unsigned char>(c)] = 1;
    for (char c : std::string_view("eéèêëiíìîï")) kinds[static_cast<unsigned char>(c)] = 3;
    return kinds;
}();

void JoinAtSeam(std::string& text, std::string_view ending, std::size_t start) {
    const uint8_t kind = ending.empty() ? 0 : kVowelKinds[static_cast<unsigned char>(ending[0])];
    if (text.size() <= start || kind == 0) {
        text += ending;
        return;
    }
    const char last = text.back();
    const char first = ending[0];
    const bool front = kind == 3;
    if (last == 'c' && !front) {
        text.back() = "ç"[0];
        text.insert(start, 1, '+');
    } else if (last == 'g' && !front) {
        text.insert(start, 1, '+');
        text += 'e';
    } else if (last == 'u' && text.size() - start >= 2 && text[text.size() - 2] == 'g' &&
               first == 'e') {
        text.insert(start, 1, '+');
        text += "ë";
        ending.remove_prefix(1);
    }
    text += ending;
}

std::string JoinStemEnding(std::string_view stem, std::string_view ending) {
    std::string out;
    out.reserve(stem.size() + ending.size() + 2);
    out += stem;
    JoinInPlace(out, ending);
    return out;
}

} // namespace Conj_Fra

namespace Taiv_Fra {

void PrepareVerb(uint8_t language, const std::string& verb, TVerbRecord& rec) {
    // `verb` may be the record's own stem: read it fully before writing the record.
    std::string stem = TextRules::CutTo(verb, Capacity::Stem);
    rec.VerbClass = 0;
    rec.Reflexive = 0;
    if (stem.starts_with("se ")) {
        stem.erase(0, 3);
        rec.Reflexive = 1;
    } else if (stem.starts_with("s'")) {
        stem.erase(0, 2);
        rec.Reflexive = 1;
    }
    std::string rules;
    // No French infinitive is shorter than three letters or holds other characters; the
    // ending guess would class such input all the same.
    const int verbClass =
        IsFrenchWord(stem) ? Conj_Fra::LookupVerb(language, stem, rules) : 0;
    rec.Stem = std::move(stem);
    rec.VerbRules = std::move(rules);
    rec.VerbClass = verbClass >= 1 && verbClass <= 255 ? static_cast<uint8_t>(verbClass) : 0;
    rec.ConjugationType = Conj_Fra::TypeByClass(rec.VerbClass);
    rec.Auxiliary = 1;
    if (rec.VerbClass == 0) return;
    if (HasCode("E", Conj_Fra::ClassRule(rec.VerbClass))) rec.Auxiliary = 2;
    if (HasCode("E", rec.VerbRules))
        rec.Auxiliary = 2;
    else if (HasCode("A", rec.VerbRules))
        rec.Auxiliary = 1;
    else if (HasCode("I", rec.VerbRules))
        rec.Auxiliary = 3;
    if (rec.Reflexive) rec.Auxiliary = 2;
}

} // namespace Taiv_Fra

namespace {

// The persons 1-6 of the present of one mood (`sub`: the subjunctive) of a verb with a class.
void BuildPresent(const TVerbRecord& rec, bool sub, PersonTexts& t) {
    const int verbClass = rec.VerbClass;
    const int group = rec.ConjugationType;
    const std::string_view rules = Conj_Fra::ClassRule(verbClass);
    const std::string_view stem = ShortStem(rec);
    const Endings endings(Conj_Fra::Facts.Language);
    for (int n = 1; n <= 6; ++n) SetPresent(t[n], stem);
    const std::string_view wholeKey = sub ? "1t" : "1s";
    const RuleLetters::TGroup codes('1', rules);
    const bool whole = codes.Has(wholeKey);
    if (codes.Any()) {
        Code code;
        for (const PresentCode& pc : kPresentCodes) {
            const uint8_t persons = sub ? pc.subjunctive : pc.indicative;
            if (persons == 0 || !codes.Read(code, pc.key)) continue;
            for (int n = 1; n <= 6; ++n) {
                if ((persons >> (n - 1) & 1) == 0) continue;
                ReplaceLastIn(t[n], code.Old, code.New);
                TextRules::CutInPlace(t[n], kPresentText);
            }
        }
        if (whole) WholeParadigm(wholeKey, rules, t);
    }
    if (!whole) {
        for (int n = 1; n <= 6; ++n) {
            const int ending = sub ? SubjunctiveEnding(group, n) : IndicativeEnding(group, n);
            if (ending == 0) continue;
            // Class 3 takes its endings without the spelling join, and so does a stem in "gu"
            // outside class 8: only arguer writes "guë" (délègue, not délèguë).
            if (verbClass == 3 || (verbClass != 8 && EndsInGu(t[n])))
                t[n] += endings(ending);
            else
                Conj_Fra::JoinInPlace(t[n], endings(ending));
            TextRules::CutInPlace(t[n], kPresentText);
        }
    }
    if (!sub && codes.Has("1i")) {
        if (!t[3].empty()) t[3].pop_back();
        t[3].insert(0, 1, '*');
        TextRules::CutInPlace(t[3], kPresentText);
    }
    FinishPresent(verbClass, stem, sub, t);
}

// Both moods of the present of the verb in hand: the present of either mood and the imperative
// read them. They read no option. The reference holds until the next call.
const PersonTexts& PresentOfVerb(const TVerbRecord& rec, bool sub) {
    struct TMoods {
        PersonTexts Indicative, Subjunctive;
    };
    static KeptValues::TKept<TMoods> kept;
    const TMoods& moods = kept.Get(rec, 0, [](const TVerbRecord& r, TMoods& built) {
        BuildPresent(r, false, built.Indicative);
        BuildPresent(r, true, built.Subjunctive);
    });
    return sub ? moods.Subjunctive : moods.Indicative;
}

} // namespace

namespace Taiv_Fra {

// The present of one mood: the subjunctive for the second series.
void Present(TVerbRecord rec, std::string& forms) {
    forms.clear();
    if (rec.VerbClass == 0) return;
    EmitSix(PresentOfVerb(rec, rec.SecondSeries != 0), forms);
}

} // namespace Taiv_Fra

namespace {

// The stem of the imperfect: avoir's "av", the class's "3a" applied.
void PastBase(const TVerbRecord& rec, std::string& base) {
    Code code;
    const int verbClass = rec.VerbClass;
    const std::string_view stem = ShortStem(rec);
    if (verbClass == 1)
        base.assign(rec.Stem, 0, rec.Stem.size() < 3 ? rec.Stem.size() : rec.Stem.size() - 3);
    else
        base.assign(stem);
    if (RuleLetters::TGroup('3', Conj_Fra::ClassRule(verbClass)).Read(code, "3a"))
        ReplaceLastIn(base, code.Old, code.New);
}

// Person n of the imperfect, from the stem PastBase gives, appended to `out`.
void PastPerson(const TVerbRecord& rec, const Endings& endings, std::string_view base, int n,
                std::string& out) {
    const std::size_t start = out.size();
    out += base;
    Conj_Fra::JoinInPlace(out, endings(36 + n), start);
    CutItem(out, start, Capacity::Form);
    auto add = [&](std::string_view a, const std::string& b, std::string_view c = {}) {
        out += a;
        out += b;
        out += c;
        CutItem(out, start, Capacity::Form);
    };
    switch (rec.VerbClass) {
    case 46: add(";*", ReplaceLast(ItemFrom(out, start), "iss", "")); break;
    case 51: add(";*", ReplaceLast(ItemFrom(out, start), "uïss", "y")); break;
    case 65: add(";+", ReplaceLast(ShortStem(rec), "e", "oy"), endings(36 + n)); break;
    case 95:
        if (n == 4 || n == 5) {
            const std::string changed = ReplaceLast(StripFormMarks(ItemFrom(out, start)), "y", "*ii");
            out.resize(start);
            out += changed;
            CutItem(out, start, Capacity::Form);
        }
        break;
    default:
        break;
    }
}

// Person n of the passé simple appended to `out`: the stem `base`, the ending of the class's
// series.
void PreteritePerson(const Endings& endings, int verbClass, int series, std::string_view base,
                     int n, std::string& out) {
    std::string_view ending = series ? endings(36 + 6 * series + n) : std::string_view();
    std::string changed; // the ending of the classes that change it
    if (ending.size() > kEndingText) ending = TextRules::CutView(ending, kEndingText);
    const std::size_t start = out.size();
    if (verbClass == 49) {
        const std::string form = Concat("*", TextRules::NthField("jui/jeüs/jut/jeümes/jeüstes/jurent/", n));
        out += TextRules::CutView(form, Capacity::Form);
        return;
    }
    out += base;
    if (!ending.empty()) {
        if (verbClass == 33 || verbClass == 51 || verbClass == 93) {
            changed.assign(ending).replace(0, 1, verbClass == 93 ? "û" : "ï");
            ending = changed;
            out.insert(start, 1, '+');
        } else if (verbClass == 40) {
            changed.assign(ending).insert(1, "n");
            ending = changed;
        }
    }
    Conj_Fra::JoinInPlace(out, ending, start);
    CutItem(out, start, Capacity::Form);
}

} // namespace

namespace Taiv_Fra {

void Past(TVerbRecord rec, std::string& forms) {
    forms.clear();
    if (rec.VerbClass == 0) return;
    std::string base;
    PastBase(rec, base);
    const Endings endings(Conj_Fra::Facts.Language);
    forms.reserve(kListRoom);
    for (int n = 1; n <= 6; ++n) {
        PastPerson(rec, endings, base, n, forms);
        forms += '/';
    }
}

void PreteriteStemTenses(TVerbRecord rec, std::string& forms) {
    Code code;
    forms.clear();
    if (rec.VerbClass == 0) return;
    const int verbClass = rec.VerbClass;
    if (rec.SecondSeries && rec.Variant) {
        forms = "//////";
        return;
    }
    const std::string_view rules = Conj_Fra::ClassRule(verbClass);
    const std::string_view stem = ShortStem(rec);
    std::string base(stem);
    if (RuleLetters::TGroup('2', rules).Read(code, "2a")) {
        ReplaceLastIn(base, code.Old, code.New);
        base = RuleCodes::MarkedIrregular(base);
    }
    const int series = PreteriteSeries(verbClass);
    const Endings endings(Conj_Fra::Facts.Language);
    forms.reserve(kListRoom);
    if (rec.SecondSeries) {
        // The imperfect subjunctive is built on the passé-simple 3rd plural: the five
        // letters from the linking vowel on are cut off.
        std::string third;
        PreteritePerson(endings, verbClass, series, base, 6, third);
        if (third.size() < 5) {
            forms = "//////";
            return;
        }
        const std::size_t at = third.size() - 5;
        char vowel = third[at];
        if (vowel == "è"[0]) vowel = 'a';
        third.resize(at);
        std::string ending;
        for (int n = 1; n <= 6; ++n) {
            ending.assign(1, n == 3 ? Conj_Fra::Circumflex(vowel) : vowel);
            ending += endings(60 + n);
            const std::size_t start = forms.size();
            forms += third;
            Conj_Fra::JoinInPlace(forms, ending, start);
            CutItem(forms, start, Capacity::Form);
            if (verbClass == 40 && n == 3) {
                const std::string changed = ReplaceLast(ItemFrom(forms, start), "i", "î");
                forms.resize(start);
                forms += changed;
                forms += '+';
                CutItem(forms, start, Capacity::Form);
            } else if (verbClass == 93 && n != 3) {
                const std::string plain = ReplaceLast(StripFormMarks(ItemFrom(forms, start)), "û", "u");
                forms += ";*";
                forms += plain;
                CutItem(forms, start, Capacity::Form);
            }
            forms += '/';
        }
        return;
    }
    const bool read = verbClass == 97 && (stem == "lui" || stem == "relui" || stem == "entre-lui");
    for (int n = 1; n <= 6; ++n) {
        const std::size_t start = forms.size();
        PreteritePerson(endings, verbClass, series, base, n, forms);
        // luisis beside the luis of today: the is of the stem goes (il luit).
        if (read) {
            const std::string today = ReplaceLast(ItemFrom(forms, start), "is*", "*");
            forms += ';';
            forms += today;
            CutItem(forms, start, Capacity::Form);
        } else if (n == 1 && verbClass == 116 && stem == "par") {
            forms.insert(start, "_*parui;_");
            CutItem(forms, start, Capacity::Form);
        }
        forms += '/';
    }
}

void FutureConditional(TVerbRecord rec, std::string& forms) {
    Code code;
    forms.clear();
    if (rec.VerbClass == 0) return;
    const int verbClass = rec.VerbClass;
    const std::string_view rules = Conj_Fra::ClassRule(verbClass);
    const std::string& infinitive = rec.Stem;
    std::string base;
    if ((verbClass >= 52 && verbClass <= 62) || verbClass == 116)
        base = Concat("*", ReplaceLast(infinitive, "oir", "r"));
    else if ((verbClass >= 73 && verbClass <= 115) || verbClass == 121 || verbClass == 124)
        base = ReplaceLast(infinitive, "e", "");
    else if (verbClass == 125 || verbClass == 126)
        base = Concat("*", ReplaceLast(infinitive, "oir", ""));
    else
        base = infinitive;
    // lever, mener: the è of the present holds in the future (lèverai).
    if (verbClass == 19 && code.Read("1a", rules) && infinitive.size() >= 2)
        base = code.Apply(ShortStem(rec)) + infinitive.substr(infinitive.size() - 2);
    const RuleLetters::TGroup codes('5', rules);
    if (codes.Read(code, "5a")) {
        ReplaceLastIn(base, code.Old, code.New);
        base = RuleCodes::MarkedIrregular(base);
    }
    const int first = rec.Variant ? 66 : 36;
    const Endings endings(Conj_Fra::Facts.Language);
    const bool alternative = codes.Read(code, "5x");
    forms.reserve(kListRoom);
    for (int n = 1; n <= 6; ++n) {
        const std::size_t start = forms.size();
        forms += base;
        forms += endings(first + n);
        CutItem(forms, start, Capacity::Form);
        if (alternative) {
            const std::string other = code.Apply(StripFormMarks(ItemFrom(forms, start)));
            forms += ';';
            forms += other;
            CutItem(forms, start, Capacity::Form);
        }
        if (verbClass == 51) {
            const std::string item(ItemFrom(forms, start));
            forms += ';';
            forms += ReplaceLast(item, "uï", "r*");
            forms += ';';
            forms += ReplaceLast(item, "uï", "i*");
            CutItem(forms, start, Capacity::Form);
        }
        forms += '/';
    }
}

void Imperative(TVerbRecord rec, std::string& forms) {
    forms.clear();
    if (rec.VerbClass == 0) return;
    const int verbClass = rec.VerbClass;
    const PersonTexts& t = PresentOfVerb(rec, verbClass == 1 || verbClass == 2 || verbClass == 59);
    // The persons as the present's list holds them: a text holding "/" would split there.
    std::string present;
    if (std::any_of(t.begin() + 1, t.end(),
                    [](const std::string& x) { return x.find('/') != std::string::npos; }))
        EmitSix(t, present);
    auto item = [&](int n) {
        return present.empty() ? std::string_view(t[n]) : TextRules::FieldView(present, n);
    };
    // aller and s'en aller say "va", their 3rd singular, not "vais".
    const bool goes = verbClass == 31 || verbClass == 123;
    const std::string_view second = item(goes ? 3 : 1);
    const std::string_view first = item(4);
    const std::string_view plural = item(5);
    if (verbClass != 57 && verbClass != 58 && verbClass != 59) {
        // The persons as the present has them: "/2//4/5//".
        forms.reserve(second.size() + first.size() + plural.size() + 6);
        forms += '/';
        forms += second;
        forms += "//";
        forms += first;
        forms += '/';
        forms += plural;
        forms += "//";
        return;
    }
    std::array<std::string, 7> items;
    items[2] = verbClass == 58 ? TextRules::NthAlternative(second, 1) : std::string(second);
    items[4] = first;
    items[5] = plural;
    if (verbClass == 57) {
        TVerbRecord copy = rec;
        copy.SecondSeries = 1;
        std::string subjunctive;
        Present(copy, subjunctive);
        items[2] += ";*" + TextRules::NthField(subjunctive, 3);
        items[4] += ";*" + ReplaceLast(TextRules::NthField(subjunctive, 4), "ouli", "euill");
        items[5] += ";*" + ReplaceLast(TextRules::NthField(subjunctive, 5), "ouli", "euill");
    } else if (verbClass == 59) {
        items[4] = ReplaceLast(items[4], "i", "");
        items[5] = ReplaceLast(items[5], "i", "");
    }
    EmitSix(items, forms);
}

// A reflexive verb's infinitive and participle in -ant carry its particle ("se laver",
// "s'amuser"); the auxiliary of a reflexive verb keeps the flag, so its forms give
// "s'être lavé" and "s'étant lavé" too. "se" elides as the pronoun does (haïr's h is aspirated).
std::string WithParticle(const TVerbRecord& rec, const std::string& form) {
    if (!rec.Reflexive) return form;
    return ModuleHelpers::EachAlternative(form, [&](std::string_view alt) {
        const std::string bare = StripFormMarks(alt);
        const bool elides = TextRules::IsVowel(std::string_view(bare).substr(0, 1)) ||
                            (bare.starts_with('h') && rec.VerbClass != 33);
        return Concat(elides ? "s'" : "se ", alt);
    });
}

void Infinitive(TVerbRecord rec, std::string& forms) {
    Code code;
    forms.clear();
    if (rec.VerbClass == 0) return;
    std::string form = rec.Stem;
    if (code.Read("0a", rec.VerbRules)) form = code.Apply(form);
    if (code.Read("0b", rec.VerbRules)) form += ";" + code.New;
    forms = WithParticle(rec, form) + "/";
}

void PastParticiple(TVerbRecord rec, std::string& forms) {
    Code code;
    forms.clear();
    if (rec.VerbClass == 0) return;
    const int c = rec.VerbClass;
    forms.assign(ShortStem(rec));
    if (code.Read("4a", Conj_Fra::ClassRule(c))) {
        ReplaceLastIn(forms, code.Old, code.New);
    } else if ((c >= 1 && c <= 31) || c == 117 || c == 118 || c == 123 || c == 132) {
        forms += "é";
    } else if ((c >= 32 && c <= 51) || c == 119 || c == 122) {
        forms += 'i';
    } else if ((c >= 52 && c <= 116) || c == 120 || c == 121 || (c >= 124 && c <= 126)) {
        forms += 'u';
    }
    if (!rec.VerbRules.empty()) {
        if (code.Read("4a", rec.VerbRules)) forms = code.New;
        if (code.Read("4b", rec.VerbRules)) {
            forms += ';';
            forms += code.New;
        }
    }
    if (rec.Reflexive) forms.insert(0, 1, '_');
    TextRules::CutInPlace(forms, Capacity::Form);
    forms += '/';
}

void PresentParticiple(TVerbRecord rec, std::string& forms) {
    Code code;
    forms.clear();
    if (rec.VerbClass == 0) return;
    const int c = rec.VerbClass;
    // The first form of the imperfect's 3rd plural, "aient" turned into "ant".
    std::string base, form;
    PastBase(rec, base);
    PastPerson(rec, Endings(Conj_Fra::Facts.Language), base, 6, form);
    const std::size_t semi = form.find(';');
    if (semi != std::string::npos) form.resize(semi);
    ReplaceLastIn(form, "aient", "ant");
    switch (c) {
    case 1: form = Concat("*", ReplaceLast(form, "v", "y")); break;
    case 46: form = form + ";*" + ReplaceLast(form, "iss", "*"); break;
    case 51: form = ReplaceLast(form, "uïss", "y"); break;
    case 59: form = ReplaceLast(form, "v", "*ch"); break;
    case 65: form = form + ";" + ReplaceLast(form, "e", "o"); break;
    case 70: case 71: case 72: form = Concat("*", ReplaceLast(form, "oy", "é")); break;
    default: break;
    }
    if (code.Read("6a", rec.VerbRules)) form = code.New;
    forms = TextRules::CutTo(WithParticle(rec, form), Capacity::Form) + "/";
}

void Register(TLanguageModule& m) {
    Conj_Fra::Module::Register(m, &PrepareVerb, {
        {Role::Present, &Present},
        {Role::Past, &Past},
        {Role::PreteriteStemTenses, &PreteriteStemTenses},
        {Role::FutureConditional, &FutureConditional},
        {Role::Imperative, &Imperative},
        {Role::Infinitive, &Infinitive},
        {Role::PastParticiple, &PastParticiple},
        {Role::PresentParticiple, &PresentParticiple},
    });
    m.FlagFreeParticiple = &PastParticiple;
}

} // namespace Taiv_Fra
