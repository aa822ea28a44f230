// Italian: helpers, verb preparation and the tense generators.
#include "languages/romance/ita.h"

#include <algorithm>

#include "core/engine_state.h"
#include "core/lexicon.h"
#include "core/module_helpers.h"
#include "core/text_rules.h"
#include "core/kept_values.h"
#include "languages/romance/ending_table.h"
#include "languages/romance/rule_letters.h"

using std::string;
using std::string_view;

namespace {

using ModuleHelpers::DropLast;
using ModuleHelpers::HasCode;
using RuleCodes::ReplaceLast;
using RuleCodes::Unmarked;
using Conj_ita::Ending;
using Endings = EndingTable::TTable;
using Conj_ita::JoinStemEnding;

using Texts = std::array<string, 7>; // index 1..6

constexpr int kPersons1236[] = {1, 2, 3, 6};
constexpr int kPersons136[] = {1, 3, 6};
constexpr int kPersons245[] = {2, 4, 5};
constexpr string_view kFrontVowels = "eéèêëiíìîï";
constexpr std::array<bool, 256> kFront = [] {
    std::array<bool, 256> front{};
    for (char c : kFrontVowels) front[static_cast<unsigned char>(c)] = true;
    return front;
}();
// Every byte an Italian infinitive may hold; anything else ("/", ";", marks, digits) is no verb.
constexpr std::array<bool, 256> kItalianLetters = [] {
    std::array<bool, 256> letters{};
    for (char c : string_view("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZàáèéìíîòóùúÀÈÉÌÒÙ-"))
        letters[static_cast<unsigned char>(c)] = true;
    return letters;
}();
bool ItalianLetters(string_view text) {
    for (char c : text)
        if (!kItalianLetters[static_cast<unsigned char>(c)]) return false;
    return true;
}
// Work texts of one person: the longest real alternatives (three of a long compound of
// trarre) must come back whole.
constexpr std::size_t kWorkText = Capacity::Form;
constexpr std::size_t kEnding = 10;
// Room for a list of six usual forms, so that it is allocated once.
constexpr std::size_t kListRoom = 128;

// Item n (from 1) of a ","-separated list of a code; empty past its end.
string_view Item(string_view list, int n) { return TextRules::CommaItemView(list, n); }

// A text longer than its capacity loses whole trailing alternatives, never a part of one.
string_view CutAlternatives(string_view text, std::size_t capacity) {
    while (text.size() > capacity) {
        const std::size_t semi = text.rfind(';');
        if (semi == string_view::npos) return TextRules::CutView(text, capacity);
        text = text.substr(0, semi);
    }
    return text;
}

// The text as a list item holds it.
inline string_view ItemText(string_view text, std::size_t capacity) {
    return text.size() > capacity ? CutAlternatives(text, capacity) : text;
}

// Appends the text, cut as CutAlternatives cuts it, and "/".
inline void AppendItem(string& out, string_view text, std::size_t capacity) {
    out += ItemText(text, capacity);
    out += '/';
}

// The item of a list being built that starts at `start`.
string_view ItemFrom(const string& out, std::size_t start) { return string_view(out).substr(start); }

// Ends the item that starts at `start` of `out`: cut as AppendItem cuts it, then "/".
void EndItem(string& out, std::size_t start, std::size_t capacity) {
    if (out.size() - start > capacity)
        out.resize(start + CutAlternatives(ItemFrom(out, start), capacity).size());
    out += '/';
}

// The six persons as a list, each cut as AppendItem cuts it: one allocation, one copy each.
void WriteFormList(const Texts& slots, std::size_t capacity, string& out) {
    string_view items[7];
    std::size_t size = 6;
    for (int p = 1; p <= 6; ++p) size += (items[p] = ItemText(slots[p], capacity)).size();
    out.resize(size);
    char* to = out.data();
    for (int p = 1; p <= 6; ++p) {
        to = std::copy(items[p].begin(), items[p].end(), to);
        *to++ = '/';
    }
}

// The last `from` of the text replaced by `to` in place; an empty `from` appends `to`.
void ReplaceLastIn(string& text, string_view from, string_view to) {
    if (from.empty()) {
        text += to;
        return;
    }
    const std::size_t p = text.rfind(from);
    if (p != string::npos) text.replace(p, from.size(), to);
}

bool Buildable(const TVerbRecord& rec) {
    return rec.VerbClass != 0 && rec.ConjugationType >= 1 && rec.ConjugationType <= 3;
}

int Cls(const TVerbRecord& rec) { return rec.VerbClass; }

// riempire keeps the present stem of the old riempiere: riempio, riempie, riempiendo.
bool EmpStem(const TVerbRecord& rec) { return rec.VerbClass == 14 && rec.Stem.ends_with("emp"); }

bool OneOf(int c, std::initializer_list<int> list) {
    for (int x : list)
        if (x == c) return true;
    return false;
}

} // namespace

// ---------------------------------------------------------------------------------------
namespace Conj_ita {

int32_t LookupVerb(uint8_t language, string_view verb, string& verbRules) {
    verbRules.clear();
    if (verb.empty()) return 0;
    const int32_t verbClass =
        VerbLexicon::LookupVerb(language, TextRules::CutView(verb, Capacity::JoinedRules), "si",
                                verbRules);
    TextRules::CutInPlace(verbRules, Capacity::Rules);
    return verbClass;
}

uint8_t TypeByEnding(string_view text) {
    uint8_t type = 0;
    if (text.size() < 3) return 0;
    const string_view last = text.substr(text.size() - 3);
    constexpr uint8_t kTypes[] = {1, 2, 3, 2};
    for (std::size_t i = 0; i < Taiv_Ita::ItaInfinitiveEndings.size(); ++i)
        if (last == Taiv_Ita::ItaInfinitiveEndings[i]) type = kTypes[i];
    return type;
}


string_view Pronoun(uint8_t reflexive, uint8_t person) {
    if (person < 1 || person > 6) return {};
    return Module::Pronoun(reflexive, person);
}

void JoinAtSeam(string& text, string_view ending, uint8_t type, std::size_t start) {
    const bool front = !ending.empty() && kFront[static_cast<unsigned char>(ending.front())];
    const std::size_t size = text.size();
    const std::size_t n = size > start ? size - start : 0; // the stem's length
    if (type == 1 && front && n > 0) {
        const char last = text[size - 1];
        const char before = n >= 2 ? text[size - 2] : '\0';
        if (last == 'c' || last == 'g') {
            text.insert(start, 1, '+');
            text += 'h';
        } else if (last == 'i' && (before == 'c' || before == 'g' ||
                                   (before == 'l' && n >= 3 && text[size - 3] == 'g'))) {
            // ci, gi, gli
            text.pop_back();
            text.insert(start, 1, '+');
        }
    } else if ((type == 2 || type == 3) && !front && n > 0 && text.back() == 'c') {
        text.insert(start, 1, '+');
        text += 'i';
    }
    text += ending;
}

string JoinStemEnding(string_view stem, string_view ending, uint8_t type) {
    string s;
    s.reserve(stem.size() + ending.size() + 2);
    s += stem;
    JoinInPlace(s, ending, type);
    return s;
}

} // namespace Conj_ita

// ---------------------------------------------------------------------------------------
namespace Taiv_Ita {

void PrepareVerb(uint8_t language, const std::string& verb, TVerbRecord& rec) {
    TextRules::TCodeView code;
    string text = TextRules::CutTo(verb, Capacity::Stem);
    rec.Stem = text;
    rec.VerbClass = 0;
    rec.ConjugationType = 0;
    rec.Reflexive = 0;
    rec.VerbRules.clear();
    rec.LanguageFlag = text.ends_with("rre") ? 1 : 0;
    if (!ItalianLetters(text)) return;
    // A hyphen only joins two words.
    if (text.starts_with('-') || text.ends_with('-') || text.find("--") != string::npos) return;

    if (text.ends_with("si")) {
        // A reflexive -rsi verb may come from an -rre infinitive (porsi, trarsi, condursi);
        // the lexicon tells which, the rest turn "si" into "e" (lavarsi: lavare).
        const string rre = DropLast(text, 2) + "re";
        if (text.ends_with("rsi") && (VerbLexicon::VerbExists(language, rre) ||
                                      !VerbLexicon::ListedLastWord(language, rre, '-').empty())) {
            text = rre;
            rec.LanguageFlag = 1;
        } else {
            text = DropLast(text, 2) + "e";
        }
        rec.Reflexive = 1;
    }

    string rules;
    // An unlisted hyphenated verb takes the class of its last word (auto-eleggere as
    // eleggere); the first word stays in the stem. A verb of one word needs no search for it.
    int32_t verbClass = 0;
    {
        const string_view last = text.find('-') == string::npos ||
                                         VerbLexicon::VerbExists(language, text)
                                     ? string_view{}
                                     : VerbLexicon::ListedLastWord(language, text, '-');
        verbClass = Conj_ita::LookupVerb(language, last.empty() ? string_view(text) : last, rules);
    }
    rec.VerbRules = rules;
    for (string_view key : {"0a", "0x"})
        if (code.Read(key, rec.VerbRules))
            text = TextRules::CutTo(ReplaceLast(text, code.Old, code.New), Capacity::Stem);

    rec.ConjugationType = Conj_ita::TypeByEnding(text);
    if (verbClass == 0 && rec.ConjugationType != 0) verbClass = rec.ConjugationType + 2;
    // Nothing is left of a text of three letters or fewer once its ending goes.
    if (text.size() <= 3 || verbClass < 0 || verbClass > 255) verbClass = 0;
    rec.VerbClass = static_cast<uint8_t>(verbClass);
    if (OneOf(verbClass, {22, 99, 122, 125, 139})) rec.ConjugationType = 2;
    rec.Stem = DropLast(text, 3);

    rec.Auxiliary = rec.Reflexive ? 2 : 1;
    if (rec.VerbClass != 0) {
        if (HasCode("E", rec.VerbRules))
            rec.Auxiliary = 2;
        else if (HasCode("A", rec.VerbRules))
            rec.Auxiliary = 1;
        else if (HasCode("2", rec.VerbRules))
            rec.Auxiliary = 3;
    }
}

// ---------------------------------------------------------------------------------------
namespace {

// Persons as bits: person n is bit n - 1.
constexpr uint8_t kAllPersons = 0x3F;
constexpr uint8_t PersonBit(int n) { return static_cast<uint8_t>(1u << (n - 1)); }

// Stem changes of the present in fixed sets of persons: indicative, subjunctive.
struct StemChange {
    string_view Key;
    uint8_t Persons[2];
};
constexpr uint8_t kP1236 = 0x27, kP16 = 0x21;
constexpr StemChange kStemChanges[] = {
    {"1a", {kP1236, kP1236}}, {"1e", {0x08, 0x18}}, {"1f", {kP16, 0}}, {"1g", {0, kP1236}},
    {"1j", {0x29, 0x3F}},     {"1i", {0x18, 0x18}}, {"1k", {kP16, kP1236}}, {"1m", {0x06, 0}},
    {"1n", {0x0A, 0x3F}},
};

// The persons of the present indicative (I) and subjunctive (S) of a buildable verb, of the
// persons asked: only they take the stem, its changes and their endings; the texts of the
// others start empty, and what the class changes make of them is thrown away (no class
// change reads one person's text into another's).
void PresentMoods(const TVerbRecord& rec, uint8_t indicative, uint8_t subjunctive, Texts& I,
                  Texts& S) {
    TextRules::TCodeView code;
    const Endings endings(Conj_ita::Facts.Language);
    const string_view rules = Conj_ita::ClassRule(rec.VerbClass);
    const uint8_t type = rec.ConjugationType;
    const int c = Cls(rec);
    const uint8_t persons[2] = {indicative, subjunctive}; // by mood: 0 indicative, 1 subjunctive
    const bool asked[2] = {indicative != 0, subjunctive != 0};
    Texts* const moods[2] = {&I, &S};
    const RuleLetters::TGroup codes('1', rules);
    auto holds = [&codes](string_view key) { return codes.Has(key); };
    auto read = [&](string_view key) { return codes.Read(code, key); };

    string stem = rec.Stem;
    if (read("1h")) stem = TextRules::CutTo(ReplaceLast(stem, code.Old, code.New), Capacity::Stem);
    for (int m = 0; m < 2; ++m)
        for (int n = 1; n <= 6; ++n)
            if (persons[m] & PersonBit(n)) (*moods[m])[n] = stem;

    auto text = [&](int t) -> string& { return t > 10 ? S[t - 10] : I[t]; };
    auto inMood = [&asked](int t) { return asked[t > 10 ? 1 : 0]; };
    // The mood's own six forms replace its endings: "1s" for the indicative, "1t" the subjunctive.
    auto ownKey = [](int m) { return m == 1 ? string_view("1t") : string_view("1s"); };
    if (codes.Any()) {
        for (const StemChange& ch : kStemChanges) {
            if (!read(ch.Key)) continue;
            for (int m = 0; m < 2; ++m)
                for (int n = 1; n <= 6; ++n)
                    if (ch.Persons[m] & persons[m] & PersonBit(n)) ReplaceLastIn((*moods[m])[n], code.Old, code.New);
        }
        for (int m = 0; m < 2; ++m) {
            if (!asked[m] || !read(ownKey(m))) continue;
            Texts& mood = *moods[m];
            for (int n = 1; n <= 6; ++n) mood[n] = "*" + ReplaceLast(mood[n], code.Old, Item(code.New, n));
        }
    }

    const bool plain = holds("1d");
    auto add = [&](string& x, string_view ending) {
        if (plain)
            x += ending;
        else
            Conj_ita::JoinInPlace(x, ending, type);
    };
    auto ending = [&](int m, int n) { return endings(m == 1 ? (type == 1 ? 18 : 24) + n : 6 * (type - 1) + n); };
    for (int m = 0; m < 2; ++m)
        if (asked[m] && !holds(ownKey(m)))
            for (int n = 1; n <= 6; ++n)
                if (persons[m] & PersonBit(n)) add((*moods[m])[n], ending(m, n));
    if (read("1b")) {
        const string extended = ReplaceLast(stem, code.Old, code.New);
        for (int m = 0; m < 2; ++m) {
            if (!asked[m]) continue;
            Texts& mood = *moods[m];
            for (int n : kPersons1236) {
                mood[n] += ';';
                mood[n] += extended;
                add(mood[n], ending(m, n));
            }
        }
    }

    auto each = [&](std::initializer_list<int> ts, auto f) {
        for (int t : ts)
            if (inMood(t)) text(t) = f(text(t));
    };
    const std::initializer_list<int> sub1236 = {11, 12, 13, 16};
    switch (c) {
    case 2:
        if (stem == "riav") {
            I[1] = ReplaceLast(I[1], "ho", "ò");
            for (int n = 2; n <= 6; ++n) I[n] = ReplaceLast(I[n], "ha", "à");
        }
        break;
    case 14:
        if (EmpStem(rec))
            each({1, 3, 6, 11, 12, 13, 16}, [](const string& x) { return ReplaceLast(x, "emp", "emp*i"); });
        break;
    case 19:
        each({4, 14, 15}, [](const string& x) { return "+" + ReplaceLast(x, "ii", "i"); });
        break;
    case 20:
        if (indicative) I[1] = "*" + stem + "èo";
        if (subjunctive)
            for (int n = 1; n <= 3; ++n) S[n] = "*" + stem + "èa";
        break;
    case 22:
    case 99:
        if (c == 22) I[1] = stem + string(endings(1)) + ";" + I[1];
        I[2] = "*" + ReplaceLast(I[2], "i", "ai");
        I[3] = Unmarked(ReplaceLast(I[3], "e", "a"));
        // The compounds stress the ending and write it: rifà, disfà.
        if (stem != "f") I[3] = ReplaceLast(I[3], "a", "à");
        I[5] = Unmarked(ReplaceLast(I[5], "et", "at"));
        I[6] = "*" + ReplaceLast(I[6], "ccio", "n");
        break;
    case 23:
        each({1, 6, 11, 12, 13, 16}, [](const string& x) { return x + ";" + ReplaceLast(x, "l", "g*"); });
        break;
    case 24:
        each({2, 4, 11, 12, 13, 14, 15, 16}, [](const string& x) { return "+" + ReplaceLast(x, "ii", "i"); });
        break;
    case 29:
        I[3] += ";" + stem + string(endings(15));
        break;
    case 62:
        each(sub1236, [](const string& x) { return ReplaceLast(x, "i", "a"); });
        I[1] += ";" + ReplaceLast(Unmarked(I[1]), "ad", "*");
        I[2] = ReplaceLast(I[2], "d", "");
        I[3] = ReplaceLast(I[3], "da", "");
        I[6] = ReplaceLast(I[6], "da", "n");
        break;
    case 65:
        if (stem.ends_with("copr")) I[1] += ";" + ReplaceLast(I[1], "co", "*cuo");
        break;
    case 71:
    case 85:
    case 104:
        I[5] = ReplaceLast(Unmarked(I[5]), "ic", "");
        break;
    case 72:
        if (stem != "b*ev")
            for (int n = 1; n <= 6; ++n) {
                I[n] = ReplaceLast(Unmarked(I[n]), "ve", "");
                S[n] = ReplaceLast(Unmarked(S[n]), "ve", "");
            }
        break;
    case 77:
        each({1, 2, 3, 6, 11, 12, 13, 16}, [](const string& x) { return x + ";*" + ReplaceLast(x, "pi", "pisc"); });
        // The subjunctive plurals lose the doubled i as well: compiamo, compiate.
        each({2, 4, 14, 15}, [](const string& x) { return ReplaceLast(x, "ii", "i"); });
        // voi compite, adempite: the -ire ending.
        I[5] = ReplaceLast(I[5], "iete", "*ite");
        break;
    case 84:
        I[2] = ReplaceLast(I[2], "i", "*ai");
        I[3] = ReplaceLast(I[3], "a", "*à");
        I[6] = ReplaceLast(I[6], "a", "*àn");
        each(sub1236, [](const string& x) { return ReplaceLast(x, "i", "*ia"); });
        break;
    case 89:
        each({4, 14, 15}, [](const string& x) { return x + ";*" + ReplaceLast(x, "l", "gl"); });
        break;
    case 90:
        I[1] = "*devo;" + I[1];
        I[6] = "*devono;" + I[6];
        break;
    case 109:
        each({1, 11, 12, 13, 16}, [](const string& x) { return x + ";+" + ReplaceLast(x, "c", "ci"); });
        break;
    case 115:
        I[1] = I[1] + ";" + ReplaceLast(I[1], "oc", "uoc") + ";" + stem + string(endings(1));
        each({6, 11, 16}, [](const string& x) { return x + ";" + ReplaceLast(x, "oc", "uoc"); });
        for (int n : kPersons1236) S[n] += ";" + stem + string(endings(24 + n));
        break;
    case 116:
        each({4, 14, 15}, [](const string& x) { return "+" + ReplaceLast(x, "ii", "i"); });
        each({1, 4, 6, 11, 12, 13, 16}, [](const string& x) { return x + ";" + ReplaceLast(x, "i", "j"); });
        each({14, 15}, [](const string& x) { return x + ";" + Unmarked(ReplaceLast(x, "i", "ri")); });
        break;
    case 117:
        I[4] = stem + string(endings(10)) + ";" + I[4];
        I[5] = stem + string(endings(11)) + ";" + I[5];
        S[4] = stem + string(endings(28)) + ";" + S[4];
        S[5] = stem + string(endings(29)) + ";" + S[5];
        I[1] += ";*" + ReplaceLast(I[1], "uo", "o");
        break;
    case 123:
        I[3] = ReplaceLast(I[3], "oe", "ò");
        break;
    case 133:
        if (stem == "assal")
            for (int n : kPersons1236) {
                I[n] += ";*" + stem + "isc" + string(endings(12 + n));
                S[n] += ";*" + stem + "isc" + string(endings(24 + n));
            }
        break;
    case 134:
        each({4, 14, 15}, [](const string& x) { return ReplaceLast(x, "ii", "i"); });
        I[1] = "*" + ReplaceLast(stem, "ap", "") + string(endings(7));
        I[2] = "*" + ReplaceLast(I[2], "p", "");
        I[3] = "*" + ReplaceLast(I[3], "pe", "");
        // The third plural is sanno, not the sappiono the 1j stem would give.
        I[6] = "*" + ReplaceLast(stem, "p", "nno");
        // The compounds write the stressed ending: risò, risà.
        if (stem != "sap") {
            I[1] = ReplaceLast(I[1], "o", "ò");
            I[3] = ReplaceLast(I[3], "a", "à");
        }
        break;
    case 135:
    case 146:
    case 159:
        I[2] = ReplaceLast(I[2], "ii", "+i");
        break;
    case 138: {
        const string gg = "*" + ReplaceLast(stem, "d", "gg");
        for (int n : {1, 6}) I[n] += ";" + gg + string(endings(6 + n));
        for (int n : kPersons1236) S[n] += ";" + gg + string(endings(24 + n));
        if (stem == "possed")
            for (int n : kPersons1236) {
                S[n] = stem + string(endings(24 + n)) + ";" + S[n];
                I[n] = stem + string(endings(6 + n)) + ";" + I[n];
            }
        break;
    }
    case 139:
        I[1] = stem + string(endings(1)) + ";" + I[1];
        I[2] = stem + string(endings(2)) + ";*" + ReplaceLast(I[2], "i", "ai");
        I[3] = stem + string(endings(3));
        I[4] = stem + string(endings(4)) + ";" + I[4];
        I[5] = Unmarked(ReplaceLast(I[5], "et", "at"));
        I[6] = stem + string(endings(6)) + ";*" + ReplaceLast(I[6], "ccio", "n");
        for (int n = 1; n <= 6; ++n) S[n] = stem + string(endings(18 + n)) + ";" + S[n];
        break;
    case 142:
        each(sub1236, [](const string& x) { return ReplaceLast(x, "i", "*ia"); });
        I[2] = ReplaceLast(I[2], "i", "*ai");
        I[6] = ReplaceLast(I[6], "n", "*nn");
        // The compounds stress the ending and write it: ristò, ristà.
        if (stem != "st" && !stem.ends_with("-st")) {
            I[1] = ReplaceLast(I[1], "o", "ò");
            I[3] = ReplaceLast(I[3], "a", "à");
        }
        break;
    case 148:
        // Both alternatives are made from the text as it was before the rule.
        // The forms in -ragg- are old: only the archaic option shows them.
        each({2, 3}, [](const string& x) { return x + ";½" + ReplaceLast(x, "ra", "*ragg"); });
        each({4, 14, 15}, [](const string& x) {
            return x + ";½" + ReplaceLast(x, "ra", "*ragg") + ";½" + ReplaceLast(x, "ra", "*raggh");
        });
        break;
    case 151:
        if (stem.ends_with("val")) {
            each({4, 14, 15}, [](const string& x) {
                return x + ";" + ReplaceLast(x, "i", "ghi*") + ";" + ReplaceLast(x, "l", "*gl");
            });
            each({6, 11, 12, 13, 16}, [](const string& x) { return x + ";" + ReplaceLast(x, "lg", "gli*"); });
        }
        break;
    case 152:
        each({1, 6, 11, 12, 13, 16}, [](const string& x) { return x + ";" + ReplaceLast(x, "d", "*gg"); });
        break;
    case 156:
        I[1] = I[1] + ";" + ReplaceLast(I[1], "o*glio", "*ò") + ";" + ReplaceLast(I[1], "o*glio", "½uò");
        I[3] = ReplaceLast(I[3], "o", "ol");
        break;
    case 162:
        for (int n : {1, 4, 6}) I[n] += ";" + JoinStemEnding(stem, endings(6 + n), 2);
        for (int n = 1; n <= 6; ++n) S[n] += ";" + JoinStemEnding(stem, endings(24 + n), 2);
        break;
    default:
        break;
    }
}

// Person n of the mood as its list holds it.
string_view PersonOf(const Texts& mood, int n) { return ItemText(mood[n], kWorkText); }

// Both moods of the present, every person, of the verb in hand: the present of either mood
// and the imperative read them. They read no option. The reference holds until the next call.
struct TPresentMoods {
    Texts Indicative, Subjunctive;
};
const TPresentMoods& PresentOfVerb(const TVerbRecord& rec) {
    static KeptValues::TKept<TPresentMoods> kept;
    return kept.Get(rec, 0, [](const TVerbRecord& r, TPresentMoods& built) {
        PresentMoods(r, kAllPersons, kAllPersons, built.Indicative, built.Subjunctive);
    });
}

} // namespace

void Present(TVerbRecord rec, std::string& forms) {
    forms.clear();
    if (!Buildable(rec)) return;
    const TPresentMoods& moods = PresentOfVerb(rec);
    WriteFormList(rec.SecondSeries != 0 ? moods.Subjunctive : moods.Indicative, kWorkText, forms);
}

// ---------------------------------------------------------------------------------------
void Imperative(TVerbRecord rec, std::string& forms) {
    TextRules::TCodeView code;
    forms.clear();
    if (!Buildable(rec)) return;
    const string_view rules = Conj_ita::ClassRule(rec.VerbClass);
    const int c = Cls(rec);
    const RuleLetters::TGroup codes('7', rules);
    const bool seven = codes.Has("7c");
    const int second = rec.ConjugationType == 1 && !seven ? 3 : 2;
    const bool ownSecond = codes.Has("7a"), ownPlural = codes.Has("7b");
    const TPresentMoods& moods = PresentOfVerb(rec);
    auto ind = [&](int n) { return PersonOf(moods.Indicative, n); };
    auto sub = [&](int n) { return PersonOf(moods.Subjunctive, n); };

    Texts slot;
    slot[2] = ind(second);
    slot[4] = ind(4);
    slot[5] = ind(5);
    slot[3] = sub(3);
    slot[6] = sub(6);
    // abbi, abbiate: the subjunctive's own mark is the one the imperative keeps.
    if (ownSecond) slot[2] = RuleCodes::MarkedIrregular(DropLast(sub(2), 1));
    if (ownPlural) slot[5] = RuleCodes::MarkedIrregular(sub(5));

    const string& stem = rec.Stem;
    if (c == 1) slot[2] = "*" + ReplaceLast(stem, "ess", "sii");
    // dovere has no imperative in use, like potere and parere.
    if (c == 90 || c == 116 || c == 123)
        for (int n = 1; n <= 6; ++n) slot[n] = "_" + slot[n];
    if (c == 139) slot[2] = ReplaceLast(slot[2], "fi", "*fa");
    if (c == 159 && stem.ends_with("togli")) slot[2] += ";*" + ReplaceLast(stem, "gli", "'");
    if (codes.Read(code, "7c")) slot[2] = ReplaceLast(stem, code.Old, code.New) + ";" + slot[2];
    if (codes.Read(code, "7d")) slot[2] = ReplaceLast(stem, code.Old, code.New);

    if (rec.Reflexive)
        for (int n : kPersons245) {
            const string pronoun(Conj_ita::Pronoun(1, static_cast<uint8_t>(n)));
            // A clipped form doubles the pronoun's consonant: fa' + ti gives fatti.
            auto attach = [&](string alt) {
                const size_t q = alt.find_last_not_of("*+");
                if (q != string::npos && alt[q] == '\'' && !pronoun.empty()) {
                    alt.erase(q, 1);
                    alt += pronoun[0];
                }
                return alt + pronoun;
            };
            string out, alt;
            for (char ch : slot[n]) {
                if (ch == ';') {
                    out += attach(alt) + ";";
                    alt.clear();
                } else {
                    alt += ch;
                }
            }
            slot[n] = out + attach(alt);
        }
    WriteFormList(slot, Capacity::Form, forms);
}

// ---------------------------------------------------------------------------------------
// Imperfect indicative.
void Past(TVerbRecord rec, std::string& forms) {
    forms.clear();
    if (!Buildable(rec)) return;
    const Endings endings(Conj_ita::Facts.Language);
    const int c = Cls(rec);
    string stem = rec.Stem;
    uint8_t type = rec.ConjugationType;
    if (OneOf(c, {22, 99, 139})) {
        stem += "*ac";
        type = 2;
    } else if (c == 72 && stem == "b") {
        stem += "*ev";
    } else if (c == 77) {
        stem = "*" + ReplaceLast(stem, "i", "");
        type = 3;
    } else if (OneOf(c, {83, 113, 115, 117})) {
        stem = ReplaceLast(stem, "uo", "*o");
    } else if (c == 85 || c == 104) {
        stem += "*ic";
        type = 2;
    } else if (c == 93) {
        stem = ReplaceLast(stem, "g", "*ig");
    } else if (c == 122) {
        stem += "*n";
    } else if (c == 125) {
        stem += "*c";
    }
    TextRules::CutInPlace(stem, Capacity::Stem);

    forms.reserve(kListRoom);
    for (int n = 1; n <= 6; ++n) {
        const std::size_t start = forms.size();
        if (c == 1) {
            forms += '*';
            forms += ReplaceLast(stem, "ess", TextRules::NthField("ero/eri/era/eravamo/eravate/erano/", n));
        } else {
            forms += stem;
            forms += endings(6 * type + 24 + n);
        }
        if (c == 71) {
            forms += ";*";
            forms += ReplaceLast(stem, "d", "dic");
            forms += endings(36 + n);
        }
        if (c == 77) {
            const string item(ItemFrom(forms, start));
            forms += ';';
            forms += ReplaceLast(item, "pi", "pie");
        }
        EndItem(forms, start, Capacity::Form);
    }
}

// ---------------------------------------------------------------------------------------
// Passato remoto (SecondSeries 0) and imperfect subjunctive (1).
void PreteriteStemTenses(TVerbRecord rec, std::string& forms) {
    TextRules::TCodeView code;
    forms.clear();
    if (!Buildable(rec)) return;
    const Endings endings(Conj_ita::Facts.Language);
    const string_view rules = Conj_ita::ClassRule(rec.VerbClass);
    const int c = Cls(rec);
    uint8_t type = rec.ConjugationType;
    string stem = rec.Stem;
    const RuleLetters::TGroup codes('2', rules);
    if (codes.Read(code, "2b")) stem = TextRules::CutTo(ReplaceLast(stem, code.Old, code.New), Capacity::Stem);
    // The imperfect subjunctive is built on the 2nd plural alone: the persons 1, 3 and 6 and
    // the others are left out for it.
    const bool second = rec.SecondSeries == 1;
    const int first = second ? 5 : 1, last = second ? 5 : 6;
    Texts slot;
    for (int n = first; n <= last; ++n) slot[n] = stem;

    if (c == 77) {
        for (int n = first; n <= last; ++n) slot[n] = ReplaceLast(stem, "i", "*");
        type = 3;
    }
    if (OneOf(c, {84, 85, 104, 142})) type = 2;
    if (!second && c == 141 && stem.ends_with("ng"))
        for (int n : kPersons136) slot[n] = ReplaceLast(slot[n], "ng", "gn");

    auto regular = [&](int n) { return JoinStemEnding(stem, endings(6 * type + 42 + n), type); };
    const bool whole = codes.Read(code, "2s");
    if (whole)
        for (int n = first; n <= last; ++n) slot[n] = "*" + ReplaceLast(slot[n], code.Old, Item(code.New, n));
    const bool strong = !whole && codes.Read(code, "2t");
    if (strong) {
        if (!second)
            for (int n : kPersons136) slot[n] = ReplaceLast(slot[n], code.Old, Item(code.New, n));
        for (int n : kPersons245)
            if (n >= first && n <= last) slot[n] = regular(n);
    }
    if (!whole && !strong)
        for (int n = first; n <= last; ++n) Conj_ita::JoinInPlace(slot[n], endings(6 * type + 42 + n), type);
    if (!second && codes.Has("2u"))
        for (int n : kPersons136) slot[n] += ";" + regular(n);
    if (!second && codes.Has("2a"))
        for (int n : kPersons136) slot[n] += ";" + JoinStemEnding(stem, endings(120 + n), type);

    for (int n : kPersons136) {
        if (second) continue;
        string& s = slot[n];
        // The strong ending marked irregular, for the classes that add it.
        auto sig = [&] { return "*" + string(endings(114 + n)); };
        switch (c) {
        case 25: case 116: s += ";" + stem + sig(); break;
        case 27: s += ";" + ReplaceLast(stem, "v", "") + sig(); break;
        case 64: s += ";" + stem + "*" + string(endings(108 + n)) + ";" + stem + sig(); break;
        case 65: s += ";" + ReplaceLast(stem, "r", "er") + sig(); break;
        case 71: s += ";" + stem + "is" + sig(); break;
        case 74: case 78: s = ReplaceLast(stem, "d", "s") + sig() + ";" + s; break;
        case 93: case 127: case 136: s += ";" + stem + string(endings(54 + n)); break;
        case 118: case 161: s = ReplaceLast(stem, "d", "") + sig() + ";" + s; break;
        case 124:
            if (stem == "propend") s = stem + string(endings(54 + n)) + ";" + s;
            break;
        case 156: s += ";" + ReplaceLast(s, "l", "s"); break;
        case 157: s = ReplaceLast(stem, "ig", "") + "*" + string(endings(72 + n)) + ";" + s; break;
        case 158: s = ReplaceLast(stem, "g", "") + sig() + ";" + s; break;
        case 160: s += ";" + ReplaceLast(s, "is", "ess"); break;
        default: break;
        }
    }
    if (c == 72) {
        if (stem != "b*ev") {
            for (int n = first; n <= last; ++n) slot[n] = ReplaceLast(Unmarked(slot[n]), "ev", "");
            if (!second)
                for (int n : kPersons136) slot[n] = "*" + slot[n];
            stem = DropLast(stem, 2);
        }
        if (!second)
            for (int n : kPersons136) slot[n] += ";" + stem + string(endings(120 + n));
    }
    if (!second && c == 84) slot[3] += ";" + stem + "*ètte";
    if (c == 142)
        for (int n = first; n <= last; ++n) slot[n].insert(0, 1, '*');

    if (second) {
        const string_view fifth = slot[5];
        const string_view base =
            TextRules::CutView(fifth.substr(0, fifth.size() > 3 ? fifth.size() - 3 : 0), Capacity::Stem);
        forms.reserve(kListRoom);
        for (int n = 1; n <= 6; ++n) {
            const string_view ending = endings(6 * type + 60 + n);
            const std::size_t start = forms.size();
            forms += base;
            if (!ending.empty()) forms += ending.substr(1);
            // benedire: the popular benedissi, then the standard benedicessi.
            if (c == 71) {
                forms += ";*";
                forms += ReplaceLast(stem, "d", "dic");
                forms += endings(72 + n);
            }
            EndItem(forms, start, Capacity::Form);
        }
        return;
    }
    if (c == 23) {
        for (int n : kPersons245) slot[n] += ";*" + ReplaceLast(slot[n], "l", "g");
    }
    WriteFormList(slot, Capacity::Form, forms);
}

// ---------------------------------------------------------------------------------------
// Future (Variant not 0) and conditional (Variant 0).
void FutureConditional(TVerbRecord rec, std::string& forms) {
    TextRules::TCodeView code;
    forms.clear();
    if (!Buildable(rec)) return;
    const Endings endings(Conj_ita::Facts.Language);
    const string_view rules = Conj_ita::ClassRule(rec.VerbClass);
    const int c = Cls(rec);
    uint8_t type = rec.ConjugationType;
    const string& plain = rec.Stem;
    string stem = plain;
    if (c == 72)
        stem = stem == "b" ? stem + "*er" : ReplaceLast(stem, "ev", "*er");
    else if (c == 77) {
        stem = ReplaceLast(stem, "i", "*");
        type = 3;
    } else if (c == 93)
        stem = ReplaceLast(stem, "g", "*ig");
    const RuleLetters::TGroup codes('3', rules);
    if (codes.Read(code, "3b")) stem = ReplaceLast(stem, code.Old, code.New);
    TextRules::CutInPlace(stem, Capacity::Stem);

    const bool future = rec.Variant != 0;
    const int block = future ? (type == 3 ? 90 : 84) : (type == 3 ? 102 : 96);
    const bool shortened = codes.Has("3a"), plainJoin = codes.Has("3d");
    string marked; // the ending of a shortened future
    forms.reserve(kListRoom);
    for (int n = 1; n <= 6; ++n) {
        string_view ending = endings(block + n);
        if (shortened && !ending.empty()) {
            marked.assign(ending);
            marked[0] = '*';
            ending = marked;
        }
        ending = TextRules::CutView(ending, kEnding);
        const std::size_t start = forms.size();
        forms += stem;
        if (plainJoin)
            forms += ending;
        else
            Conj_ita::JoinInPlace(forms, ending, type, start);
        // Another alternative made from the form so far.
        auto add = [&](string_view separator, string_view from, string_view to) {
            const string other = ReplaceLast(ItemFrom(forms, start), from, to);
            forms += separator;
            forms += other;
        };
        // Alternatives in front of the form so far.
        auto prepend = [&](string_view base, string_view tail) {
            string front(base);
            front += tail;
            front += ';';
            forms.insert(start, front);
        };
        switch (c) {
        case 23: add(";*", "l", "g"); break;
        case 64:
            if (stem.ends_with("spar") || stem.ends_with("appar")) add(";½", "ri", "r");
            break;
        case 72:
            // A changed stem other than b*er keeps the regular forms in front.
            if (stem != "b*er") prepend(plain, endings((future ? 84 : 96) + n));
            break;
        case 103:
            if (!future) prepend(stem, endings(96 + n));
            break;
        case 112: case 149: add(";*", "ir", "r"); break;
        case 135: case 159: add(";*", "glie", "r"); break;
        case 138: add(";*", "ed", "ied"); break;
        default: break;
        }
        EndItem(forms, start, Capacity::Form);
    }
}

// ---------------------------------------------------------------------------------------
void Infinitive(TVerbRecord rec, std::string& forms) {
    forms.clear();
    if (!Buildable(rec)) return;
    string ending;
    if (rec.LanguageFlag == 1)
        ending = rec.Reflexive ? "rr" : "rre";
    else if (OneOf(rec.VerbClass, {22, 99, 139}))
        ending = "are";
    else
        ending = ItaInfinitiveEndings[rec.ConjugationType - 1];
    if (rec.Reflexive) ending = DropLast(ending, 1) + "si";
    string& form = forms;
    form = rec.Stem;
    form += ending;
    TextRules::TCodeView code;
    const RuleLetters::TGroup own('0', rec.VerbRules);
    if (own.Read(code, "0a")) form = ReplaceLast(Unmarked(form), code.New, code.Old);
    if (own.Read(code, "0b")) {
        form += ';';
        form += code.New;
    }
    TextRules::CutInPlace(form, Capacity::Form);
    form += '/';
}

namespace {
string GerundForm(const TVerbRecord& rec) {
    const int c = Cls(rec);
    string stem = rec.Stem;
    uint8_t type = rec.ConjugationType;
    if (c == 20)
        stem += "i";
    else if (OneOf(c, {22, 99, 139})) {
        stem += "*ac";
        type = 2;
    } else if (OneOf(c, {71, 85, 104}))
        stem += "*ic";
    else if (c == 72 && stem == "b")
        stem += "*ev";
    else if (OneOf(c, {83, 113, 115, 117}))
        stem = ReplaceLast(stem, "uo", "*o");
    else if (c == 122)
        stem += "*n";
    else if (c == 125)
        stem += "*c";
    else if (EmpStem(rec))
        stem += "*i";
    TextRules::CutInPlace(stem, Capacity::Stem);
    string form = type == 1 ? JoinStemEnding(stem, "ando", 1) : JoinStemEnding(stem, "endo", type);
    if (rec.Reflexive) form += "si";
    if (c == 138) form = form + ";*" + ReplaceLast(form, "de", "gge");
    return form;
}
} // namespace

void Gerund(TVerbRecord rec, std::string& forms) {
    forms.clear();
    if (!Buildable(rec)) return;
    forms = GerundForm(rec);
    forms += '/';
}

void PresentParticiple(TVerbRecord rec, std::string& forms) {
    forms.clear();
    if (!Buildable(rec)) return;
    string gerund = GerundForm(rec);
    gerund.resize(std::min(gerund.find_first_of(";/"), gerund.size())); // its first alternative
    string form = ReplaceLast(gerund, "do", "te");
    TextRules::TCodeView code;
    const RuleLetters::TGroup own('5', rec.VerbRules);
    if (own.Read(code, "5a")) {
        form = ReplaceLast(form, code.Old, code.New);
    } else if (own.Read(code, "5b")) {
        form += ';';
        form += code.New;
    }
    switch (Cls(rec)) {
    case 26: form = ReplaceLast(form, "s", "*r"); break;
    case 103: form = form + ";½" + ReplaceLast(form, "o", "au"); break;
    case 116: form = ReplaceLast(form, "en", "*ven"); break;
    case 133: form += ";" + ReplaceLast(form, "en", "*ien"); break;
    case 134: case 153: form = ReplaceLast(form, "en", "*ien"); break;
    default: break;
    }
    TextRules::CutInPlace(form, Capacity::Form);
    forms = std::move(form);
    forms += '/';
}

void PastParticiple(TVerbRecord rec, std::string& forms) {
    TextRules::TCodeView code;
    forms.clear();
    if (!Buildable(rec)) return;
    const string_view rules = Conj_ita::ClassRule(rec.VerbClass);
    const int c = Cls(rec);
    const string& stem = rec.Stem;
    string& participle = forms; // the stem first, changed for a few classes
    if (c == 27) {
        participle = ReplaceLast(stem, "v", "*");
    } else if (c == 72 && stem == "b") {
        participle = stem;
        participle += "*ev"; // bevuto, as the imperfect and the gerund
    } else if (c == 83) {
        participle = ReplaceLast(stem, "uo", "*o");
    } else if (c == 141 && stem.ends_with("ng")) {
        participle = ReplaceLast(stem, "ng", "gn");
    } else {
        participle = stem;
    }

    TextRules::TCodeView mine; // a code of the verb's own rules
    const RuleLetters::TGroup codes('4', rules), own('4', rec.VerbRules);
    const bool classCode = codes.Has("4a"), ownCode = own.Has("4a");
    if (classCode || ownCode) {
        if (classCode && codes.Read(code, "4a")) ReplaceLastIn(participle, code.Old, code.New);
        if (own.Read(mine, "4a")) participle = mine.New;
    } else if (rec.ConjugationType == 1) {
        participle += "ato";
    } else if (rec.ConjugationType == 2) {
        Conj_ita::JoinInPlace(participle, "uto", 2);
    } else {
        participle += "ito";
    }
    if (codes.Read(code, "4b")) participle = participle + ";" + ReplaceLast(participle, code.Old, code.New);
    if (own.Read(mine, "4b")) {
        participle += ";*";
        participle += mine.New;
    }
    if (rec.Reflexive) participle.insert(0, 1, '_');
    TextRules::CutInPlace(participle, Capacity::Form);
    participle += '/';
}

void Register(TLanguageModule& m) {
    Conj_ita::Module::Register(m, &PrepareVerb, {
        {Role::Present, &Present},
        {Role::Past, &Past},
        {Role::PreteriteStemTenses, &PreteriteStemTenses},
        {Role::FutureConditional, &FutureConditional},
        {Role::Imperative, &Imperative},
        {Role::Infinitive, &Infinitive},
        {Role::Gerund, &Gerund},
        {Role::PastParticiple, &PastParticiple},
        {Role::PresentParticiple, &PresentParticiple},
    });
    m.FlagFreeParticiple = &PastParticiple;
}

} // namespace Taiv_Ita
