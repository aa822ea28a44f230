// Portuguese: helpers, verb preparation and the tense generators.
#include "languages/ibero/por.h"
#include "languages/ibero/front_vowels.h"

#include <algorithm>
#include <vector>

#include "core/compound_lookup.h"
#include "core/engine_state.h"
#include "core/kept_values.h"
#include "core/lexicon.h"
#include "core/module_helpers.h"
#include "core/text_rules.h"

using std::string;
using std::string_view;

namespace {

using ModuleHelpers::DropLast;
using ModuleHelpers::EachAlternative;
using ModuleHelpers::HasCode;

using Persons = std::array<string, 7>; // index 1..6

// Wide enough for a reflexive form with its other-norm alternative and label.
constexpr std::size_t kPresentForm = Capacity::Form;
constexpr std::size_t kPastForm = 30;
constexpr std::size_t kEndingPart = 10;
constexpr int kPersons1236[] = {1, 2, 3, 6};
constexpr string_view kBrazilLabel = " (B)";
constexpr string_view kPortugalLabel = " (P)";
// Every byte a Portuguese infinitive may hold; anything else (marks, digits, "/") is no verb.
constexpr string_view kPortugueseLetters =
    "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"
    "áàâãéêíóôõúüçÁÀÂÃÉÊÍÓÔÕÚÜÇ-";

string Replace(string_view text, string_view oldPart, string_view newPart) {
    return TextRules::ReplaceLast(text, oldPart, newPart);
}
bool ReadCode(string_view key, string_view rules, string& oldPart, string& newPart) {
    return TextRules::TryRuleCodeReplacement(key, rules, oldPart, newPart);
}
// Item k of a list argument {o>f1,f2,...,}.
string ListItem(string_view newPart, int k) {
    return TextRules::NthField(TextRules::CharToSlash(',', newPart), k);
}
// A form that already carries the mark in front keeps a single one.
string Marked(string_view mark, string_view form) {
    if (form.substr(0, mark.size()) == mark) return string(form);
    return string(mark) + string(form);
}
// The mark of a respelling: "+" when it only writes the accent of the old vowel.
string_view MarkOf(string_view oldPart, string_view newPart) {
    return newPart == TextRules::AccentVowel(oldPart) ? "+" : "*";
}
bool EndsWith(string_view s, string_view tail) { return s.ends_with(tail); }
bool IsOneOf(int value, std::initializer_list<int> set) {
    return std::find(set.begin(), set.end(), value) != set.end();
}

// Applies f to every ";"-separated alternative of an item.
// The spelling-norm label at the end of an alternative, or "".
string_view LabelOf(string_view alt) {
    if (EndsWith(alt, kBrazilLabel) || EndsWith(alt, kPortugalLabel))
        return alt.substr(alt.size() - kBrazilLabel.size());
    return {};
}
// Applies f to the alternatives' text before their label.
template <class F> string EachLabelledAlternative(string_view item, F f) {
    return EachAlternative(item, [&f](string_view alt) {
        const string_view label = LabelOf(alt);
        return f(alt.substr(0, alt.size() - label.size())) + string(label);
    });
}

// The main form followed by the other norm's form, as the norm value asks.
string ByNorm(uint8_t norm, string_view european, string_view brazilian) {
    switch (norm) {
    case 1: return string(european) + ";" + string(brazilian) + string(kBrazilLabel);
    case 2: return string(brazilian) + ";" + string(european) + string(kPortugalLabel);
    case 3: return string(brazilian);
    default: return string(european);
    }
}

// Written once into `out`, in the room it has, at the list's final length.
void FormList(const Persons& slots, string& out, std::size_t capacity = Capacity::Form) {
    std::array<string_view, 7> cut;
    std::size_t size = 6;
    for (int p = 1; p <= 6; ++p) size += (cut[p] = TextRules::CutView(slots[p], capacity)).size();
    out.assign(size, '/');
    char* w = out.data();
    for (int p = 1; p <= 6; ++p) w = std::copy(cut[p].begin(), cut[p].end(), w) + 1;
}

void CutAll(Persons& p, std::size_t capacity) {
    for (int k = 1; k <= 6; ++k) TextRules::CutInPlace(p[k], capacity);
}

using Conj_Por::Ending;

// An ending of a block chosen by conjugation type; a verb of type 0 takes none.
string_view TypeBlockEnding(uint8_t type, int blockOffset, int k) {
    if (type < 1 || type > 3) return {};
    return Ending((type + blockOffset) * 6 + k);
}

} // namespace

// ---------------------------------------------------------------------------------------
namespace Conj_Por {

void ClassRule(int verbClass, string_view& rules) { rules = Module::ClassRule(verbClass); }

uint8_t TypeByEnding(string_view verb) {
    uint8_t type = 0;
    if (verb.size() < 2) return type;
    for (const TTypeEnding& row : PorTypeEndings)
        if (verb.substr(verb.size() - 2) == row.Ending) type = row.Type;
    return type;
}

string_view TypeRow(uint8_t type) {
    if (type < 1 || type > 3) return {};
    return PorTypeEndings[type - 1u].Ending;
}

bool AccentedIClass(int verbClass) { return IsOneOf(verbClass, {17, 25, 44, 56, 66, 70}); }

uint8_t Norm() {
    const uint8_t v = EngineOptions.optLPor_brazil;
    return v <= 3 ? v : 0;
}

void AppendEnding(string& s, string_view ending, uint8_t type, string_view verbRules) {
    const string_view rules = TextRules::CutView(verbRules, Capacity::Rules);
    if (type < 1 || type > 3) {
        s += ending;
        return;
    }
    const char last1 = s.empty() ? '\0' : s.back();
    const char two[2] = {s.size() >= 2 ? s[s.size() - 2] : '\0', last1};
    const string_view last2 = s.size() >= 2 ? string_view(two, 2) : string_view{};
    const bool trema = (last2 == "qu" || last2 == "gu") && [&] {
        RuleCodes::TCodeView code;
        return code.Read("P", rules) && code.New == "ü";
    }();
    const bool front = !ending.empty() && IberoLetters::IsFrontVowel(ending.front());

    string_view oldPart, newPart;
    if (type == 1 && front) {
        if (last1 == 'ç') oldPart = "ç", newPart = "c";
        else if (last1 == 'g') oldPart = "g", newPart = "gu";
        else if (last1 == 'c') oldPart = "c", newPart = "qu";
    } else if (type != 1 && !front) {
        if (last1 == 'c') oldPart = "c", newPart = "ç";
        else if (last1 == 'g') oldPart = "g", newPart = "j";
        else if (last2 == "gu" && !trema) oldPart = "gu", newPart = "g";
        else if (last2 == "qu" && !trema) oldPart = "qu", newPart = "c";
        else if (last2 == "qü") oldPart = "qü", newPart = "qu";
        else if (last2 == "gü") oldPart = "gü", newPart = "gu";
    }
    // The respelt letters end the stem: they are replaced where they stand.
    if (!oldPart.empty()) {
        s.replace(s.size() - oldPart.size(), oldPart.size(), newPart);
        if (!s.starts_with('+')) s.insert(s.begin(), '+');
    }
    s += ending;
}

string JoinStemEnding(string_view stem, string_view ending, uint8_t type, string_view verbRules) {
    string s(stem);
    AppendEnding(s, ending, type, verbRules);
    return s;
}

string AppendEnclitic(string_view form, uint8_t flag, uint8_t person) {
    if (flag == 0) return string(form);
    const string_view pronoun = Pronoun(flag, person);
    return EachLabelledAlternative(form, [&](string_view alt) {
        if (alt.empty()) return string();
        // -mos + -nos gives -mo-nos.
        string out = person == 4 ? DropLast(alt, 1) : string(alt);
        return out + string(pronoun);
    });
}

void ExpandPersonPlaceholder(string& list, uint8_t first) {
    Persons slots;
    for (int p = std::max<int>(first, 1); p <= 6; ++p)
        slots[p] = "*" + Replace(TextRules::NthField(list, p), "nsi",
                                 PorPersonPhrases[static_cast<std::size_t>(p - 1)]);
    FormList(slots, list);
}

} // namespace Conj_Por

// ---------------------------------------------------------------------------------------
namespace Taiv_Por {

using Conj_Por::AppendEnclitic;
using Conj_Por::JoinStemEnding;
using Conj_Por::Norm;
using Conj_Por::TypeRow;

namespace {

constexpr auto& ClassRules = Conj_Por::Module::ClassRule;

bool BrazilianMain() { return Norm() == 2 || Norm() == 3; }

// The stem in the other norm's spelling; the prepared stem carries the selected norm's.
string OtherNormStem(const TVerbRecord& rec) {
    string o, n;
    if (ReadCode("P", rec.VerbRules, o, n))
        return BrazilianMain() ? Replace(rec.Stem, n, o) : Replace(rec.Stem, o, n);
    if (ReadCode("B", rec.VerbRules, o, n))
        return BrazilianMain() ? Replace(rec.Stem, o, n) : Replace(rec.Stem, n, o);
    return rec.Stem;
}

void Finish(const Persons& slots, int verbClass, uint8_t firstPerson, string& forms,
            std::size_t capacity = Capacity::Form) {
    FormList(slots, forms, capacity);
    if (verbClass == 92) Conj_Por::ExpandPersonPlaceholder(forms, firstPerson);
}

// The adjustments of the present by class (both moods at once).
void PresentByClass(const TVerbRecord& rec, Persons& ind, Persons& sub) {
    const uint8_t r = rec.Reflexive;
    const uint8_t norm = Norm();
    const string& s = rec.Stem;
    auto enc = [r](string_view f, int k) { return AppendEnclitic(f, r, static_cast<uint8_t>(k)); };
    auto plain = [](string_view f) { return TextRules::StripFormMarks(f); };

    switch (rec.VerbClass) {
    case 10: {
        // Brazil stresses the vowel before the gu: aguar, desaguar, enxaguar (águo, deságua,
        // enxágue), averiguar, apaziguar (averíguo, apazígue).
        const bool a = EndsWith(s, "agu");
        if (norm == 0 || (!a && !EndsWith(s, "igu"))) break;
        const string_view unstressed = a ? "agu" : "igu", stressed = a ? "águ" : "ígu";
        for (Persons* mood : {&ind, &sub})
            for (int k : kPersons1236) {
                string& f = (*mood)[k];
                f = ByNorm(norm, f, Marked("+", Replace(f, unstressed, stressed)));
            }
        break;
    }
    case 17:
        if (r)
            for (int k = 1; k <= 6; ++k) ind[k] = enc(ind[k], k);
        for (int k : {2, 3}) ind[k] = Replace(plain(ind[k]), "ó", "u") + ";" + ind[k];
        ind[6] += ";" + Marked("*", Replace(ind[6], "u", "o"));
        break;
    case 20: sub[4] += ";" + Replace(sub[4], "ê", "e"); break;
    case 21:
        // delinquo;delínquo: the stressed u unmarked, or the stress on the i before it.
        for (Persons* mood : {&ind, &sub})
            for (int k : kPersons1236)
                (*mood)[k] += ";" + Marked("+", Replace((*mood)[k], "i", "í"));
        break;
    case 36:
        // The contracted hemos and heis are haver's own: reaver has only the forms with v,
        // regular as haver's havemos and haveis.
        if (s != "hav") {
            ind[4] = plain(ind[4]);
            ind[5] = plain(ind[5]);
            break;
        }
        ind[4] = Replace(ind[4], "av", "") + ";" + plain(ind[4]);
        ind[5] = Replace(ind[5], "av", "") + ";½" + plain(ind[5]);
        break;
    case 37:
        ind[4] += ";" + Replace(plain(ind[4]), "va", "i");
        ind[5] += ";½" + Replace(ind[5], "de", "");
        break;
    case 47:
        // Both alternatives get their enclitic with the other forms, after the adjustments.
        ind[1] += ";" + Marked("*", Replace(ind[1], "ou", "oi"));
        for (int k = 1; k <= 6; ++k)
            sub[k] += ";" + string(k == 5 ? "½" : "") + Marked("*", Replace(sub[k], "ou", "oi"));
        break;
    case 48: {
        if (r)
            for (Persons* mood : {&ind, &sub})
                for (int k = 1; k <= 6; ++k)
                    (*mood)[k] += Conj_Por::Pronoun(r, static_cast<uint8_t>(k));
        const string v = "*" + Replace(s, "a", "ai");
        if (norm != 0) {
            ind[1] = ByNorm(norm, ind[1], enc(v + string(Ending(1)), 1));
            for (int k = 1; k <= 6; ++k)
                sub[k] = ByNorm(norm, sub[k], enc(v + string(Ending(k)), k));
        }
        break;
    }
    case 60:
    case 78: ind[1] = Replace(ind[1], "io", "jo"); break;
    case 65: ind[1] = Replace(ind[1], "io", "i"); break;
    case 66:
        ind[4] = Replace(ind[4], "i", "í");
        ind[5] = Replace(ind[5], "ide", "í");
        ind[6] = Replace(ind[6], "i", "");
        break;
    case 69:
        if (s == "sobress")
            for (int k : {2, 3}) ind[k] = Replace(ind[k], "es", "e");
        break;
    case 72:
    case 79:
        if (s.size() > 1)
            for (int k : {2, 3}) ind[k] = Replace(ind[k], "e", "é");
        break;
    case 81:
        for (int k : {2, 3, 6}) ind[k] = Marked("*", Replace(ind[k], "er", "ir")) + ";" + ind[k];
        sub[4] += ";" + Replace(plain(sub[4]), "ir", "er");
        sub[5] += ";½" + Replace(plain(sub[5]), "ir", "er");
        break;
    case 82:
    case 83:
    case 84:
    case 87:
        for (int k : {2, 3, 4, 6}) ind[k] += ";_" + ind[k];
        break;
    case 93:
        for (Persons* mood : {&ind, &sub})
            for (int k : kPersons1236)
                (*mood)[k] += ";" + Marked("*", Replace((*mood)[k], "i", "ei"));
        break;
    case 95:
        for (int k : {2, 3, 6}) ind[k] += ";" + Marked("*", Replace(ind[k], "u", "o"));
        break;
    case 96:
        for (int k : {2, 3, 6}) ind[k] += ";" + Marked("*", Replace(ind[k], "i", "e"));
        break;
    default: break;
    }
}

// The u after g or q is sounded and stays before a and o (arguo, delinqua).
bool SoundedU(int verbClass) { return IsOneOf(verbClass, {8, 21}); }

// Which forms still need their enclitic after the class adjustments.
bool NeedsEnclitic(int verbClass, bool subjunctive) {
    switch (verbClass) {
    case 17: return subjunctive;
    case 48: return false;
    default: return true;
    }
}

// As Conj_Por::LookupVerb, telling whether the lexicon holds the verb.
int32_t LookupListed(uint8_t language, string_view verb, string& rules, bool& listed) {
    const int32_t verbClass =
        VerbLexicon::LookupVerb(language, verb, Conj_Por::Facts.Particle, rules, &listed);
    TextRules::CutInPlace(rules, Capacity::Rules);
    return verbClass;
}

// Letters, with single hyphens between words (bem-querer, contra-atacar); the last word needs
// a stem in front of its ending.
bool IsVerbWord(string_view verb) {
    const std::size_t dash = verb.rfind('-');
    return verb.find_first_not_of(kPortugueseLetters) == string_view::npos &&
           verb.front() != '-' && verb.find("--") == string_view::npos &&
           (dash == string_view::npos || verb.size() - dash > 3);
}

// A spelling from before the 1990 agreement finds the verb under today's spelling: without the
// trema (agüentar) and without a mute c or p before c, ç or t (actualizar, adoptar, accionar).
// The first listed candidate wins: the trema dropped, then one mute letter, then all of them.
bool LookupTodaysSpelling(uint8_t language, string& stem, string& rules, int32_t& verbClass) {
    string plain = stem;
    std::replace(plain.begin(), plain.end(), 'ü', 'u');
    std::vector<string> candidates;
    if (plain != stem) candidates.push_back(plain);
    string all;
    std::size_t mute = 0;
    for (std::size_t i = 0; i < plain.size(); ++i) {
        if (i > 0 && i + 1 < plain.size() && (plain[i] == 'c' || plain[i] == 'p') &&
            string_view("cçt").find(plain[i + 1]) != string_view::npos) {
            candidates.push_back(plain.substr(0, i) + plain.substr(i + 1));
            ++mute;
        } else {
            all += plain[i];
        }
    }
    if (mute > 1) candidates.push_back(all);
    for (const string& c : candidates) {
        bool listed = false;
        string r;
        const int32_t cls = LookupListed(language, c, r, listed);
        if (!listed) continue;
        stem = c;
        rules = std::move(r);
        verbClass = cls;
        return true;
    }
    return false;
}

// An unlisted verb of several words conjugates as its last word (bem-querer as querer), which
// keeps the words before it; a participle the last word's rules give whole gets them too.
void LookupLastWord(uint8_t language, const string& stem, string& rules, int32_t& verbClass) {
    const std::size_t dash = stem.rfind('-');
    if (dash == string::npos) return;
    const string front = stem.substr(0, dash + 1);
    bool listed = false;
    string r;
    const int32_t cls = LookupListed(language, stem.substr(dash + 1), r, listed);
    if (!listed) return;
    string out;
    VerbLexicon::EachRuleCode(r, [&](string_view code) {
        if (!out.empty()) out += '/';
        const std::size_t arrow = code.find('>');
        if ((code.starts_with("4a{") || code.starts_with("4b{")) && arrow != string_view::npos)
            out.append(code.substr(0, arrow + 1)).append(front).append(code.substr(arrow + 1));
        else
            out += code;
    });
    rules = TextRules::CutTo(out, Capacity::Rules);
    verbClass = cls;
}

} // namespace

void PrepareVerb(uint8_t language, const string& verb, TVerbRecord& rec) {
    rec.VerbClass = 0;
    rec.ConjugationType = 0;
    rec.LanguageFlag = 0;
    rec.Reflexive = 0;
    rec.VerbRules.clear();
    string stem = TextRules::CutTo(verb, Capacity::Stem);
    rec.Stem = stem;
    if (EndsWith(stem, "-se")) {
        stem.erase(stem.size() - 3);
        rec.Reflexive = 1;
    }
    // A verb needs at least its two-letter ending; other bytes than letters are no verb.
    if (stem.size() < 2 || !IsVerbWord(stem)) return;

    bool listed = false;
    int32_t verbClass = LookupListed(language, stem, rec.VerbRules, listed);
    if (!listed && !LookupTodaysSpelling(language, stem, rec.VerbRules, verbClass))
        LookupLastWord(language, stem, rec.VerbRules, verbClass);
    const uint8_t type = Conj_Por::TypeByEnding(stem);
    // An unlisted verb needs a stem in front of its ending ("ar" alone is no verb).
    if (verbClass == 0 && stem.size() > 2) verbClass = type == 1 ? 14 : type == 2 ? 77 : type == 3 ? 49 : 0;
    if (verbClass <= 0 || verbClass > 255) {
        rec.VerbRules.clear();
        return;
    }
    string from, to;
    const uint8_t norm = Norm();
    if (ReadCode("P", rec.VerbRules, from, to) && norm >= 2)
        stem = TextRules::CutTo(Replace(stem, from, to), Capacity::Stem);
    else if (ReadCode("B", rec.VerbRules, from, to) && norm <= 1)
        stem = TextRules::CutTo(Replace(stem, from, to), Capacity::Stem);

    rec.Stem = DropLast(stem, 2);
    rec.VerbClass = static_cast<uint8_t>(verbClass);
    rec.ConjugationType = type;
    rec.LanguageFlag = Conj_Por::AccentedIClass(verbClass) ? 1 : 0;
}

namespace {

// Both moods of the present (of a verb of a class).
void PresentMoods(const TVerbRecord& rec, Persons& ind, Persons& sub) {
    const int cls = rec.VerbClass;
    const string_view r = ClassRules(cls);
    const string& v = rec.VerbRules;
    const string& s = rec.Stem;
    uint8_t t = rec.ConjugationType;
    auto cut = [&] {
        CutAll(ind, kPresentForm);
        CutAll(sub, kPresentForm);
    };
    // The ending joined onto the form in place.
    auto join = [&](string& f, string_view e) { Conj_Por::AppendEnding(f, e, t, v); };

    // 1. Stems; the classes without a first person mark it not in use.
    for (int k = 1; k <= 6; ++k) ind[k] = s;
    if (IsOneOf(cls, {1, 57, 70})) ind[1] = "_" + s;
    if (cls == 75)
        for (int k : {1, 2, 4, 5}) ind[k] = "_" + s;
    for (int k = 1; k <= 6; ++k) sub[k] = ind[1];

    // 2. The present codes of the class.
    string o, n;
    const bool hasList = HasCode("1s", r);
    const bool hasSubjList = HasCode("1t", r);
    if (HasCode("1", r)) {
        if (ReadCode("1a", r, o, n)) {
            ind[1] = Marked("*", Replace(ind[1], o, n));
            for (int k = 1; k <= 6; ++k) sub[k] = Marked("*", Replace(sub[k], o, n));
        }
        if (ReadCode("1b", r, o, n)) {
            for (int k : kPersons1236) ind[k] = Marked("*", Replace(ind[k], o, n));
            for (int k = 1; k <= 6; ++k) sub[k] = Marked("*", Replace(sub[k], o, n));
        }
        if (ReadCode("1c", r, o, n))
            for (int k : kPersons1236) {
                ind[k] = Marked(MarkOf(o, n), Replace(ind[k], o, n));
                sub[k] = Marked(MarkOf(o, n), Replace(sub[k], o, n));
            }
        if (ReadCode("1e", r, o, n))
            for (int k : {2, 3}) ind[k] = Marked("*", Replace(ind[k], o, n));
        if (ReadCode("1f", r, o, n))
            for (int k = 1; k <= 6; ++k) sub[k] = Marked(MarkOf(o, n), Replace(sub[k], o, n));
        if (ReadCode("1j", r, o, n))
            for (int k : {2, 3, 6}) ind[k] = Marked(MarkOf(o, n), Replace(ind[k], o, n));
        if (ReadCode("1s", r, o, n))
            for (int k = 1; k <= 6; ++k) ind[k] = Marked("*", Replace(ind[k], o, ListItem(n, k)));
        if (ReadCode("1t", r, o, n))
            for (int k = 1; k <= 6; ++k) sub[k] = Marked("*", Replace(sub[k], o, ListItem(n, k)));
        cut();
    }

    // 3. Indicative endings.
    if (!hasList) {
        for (int k = 1; k <= 6; ++k) {
            string& f = ind[k];
            if (t == 1) {
                join(f, Ending(k));
            } else if (t == 2) {
                if (IsOneOf(cls, {24, 52, 74})) f += Ending(6 + k);
                else if (IsOneOf(cls, {25, 44, 70}) && (k == 2 || k == 3)) join(f, Ending(24 + k));
                else if (IsOneOf(cls, {25, 44, 70})) join(f, Ending(6 + k));
                else if (HasCode("1h", r)) {
                    join(f, Ending(18 + k));
                    f = Marked("*", f);
                } else join(f, Ending(6 + k));
            } else if (t == 3) {
                auto accented = [&] { return Replace(Ending(12 + k), "i", "í"); };
                if (HasCode("1i", r)) f = Marked("*", f + string(Ending(24 + k)));
                else if (cls == 8 && (k == 2 || k == 3)) f += Ending(24 + k);
                else if (IsOneOf(cls, {17, 56}) && (k == 2 || k == 3)) f += Ending(24 + k);
                else if (cls == 17 && (k == 4 || k == 5)) join(f, accented());
                else if (cls == 17) f += Ending(12 + k);
                else if (cls != 8 && rec.LanguageFlag && (k == 4 || k == 5)) join(f, accented());
                else if (SoundedU(cls)) f += Ending(12 + k);
                else join(f, Ending(12 + k));
            }
        }
        cut();
    }

    // 4. estar takes the -er subjunctive.
    if (cls == 31) t = 2;

    // 5. Subjunctive endings.
    if (!hasSubjList) {
        for (int k = 1; k <= 6; ++k) {
            string& f = sub[k];
            if (t == 1) {
                if (cls == 10 || cls == 45) f += Ending(6 + k);
                else join(f, Ending(6 + k));
            } else if (t == 2) {
                if (IsOneOf(cls, {24, 52, 74})) f += Ending(k);
                else join(f, Ending(k));
            } else if (t == 3) {
                if (SoundedU(cls)) f += Ending(k);
                else join(f, Ending(k));
            }
        }
        cut();
    }

    // 6.-8. The class adjustments; the 1sg subjunctive is the 3sg (with its own enclitic).
    PresentByClass(rec, ind, sub);
    cut();
    if (HasCode("1g", r)) ind[3] = "*" + s;
    sub[1] = rec.Reflexive ? TextRules::ReplaceLastInAlternatives(
                                 sub[3], Conj_Por::Pronoun(1, 3), Conj_Por::Pronoun(1, 1))
                           : sub[3];
    cut();

    // 9. The archaic 2pl.
    if (EngineOptions.optLPor_archaic) {
        ind[5] = Marked("½", ind[5]);
        sub[5] = Marked("½", sub[5]);
        cut();
    }

    // 10. Enclitics on every alternative that has none yet.
    if (rec.Reflexive) {
        for (int k = 1; k <= 6; ++k) {
            if (NeedsEnclitic(cls, false)) ind[k] = AppendEnclitic(ind[k], 1, static_cast<uint8_t>(k));
            if (NeedsEnclitic(cls, true)) sub[k] = AppendEnclitic(sub[k], 1, static_cast<uint8_t>(k));
        }
        cut();
    }
}

// Both moods of the present of the verb in hand, built once while it is in hand: the present
// of either mood and the imperative read them. They read the reflexive flag and the norm and
// archaic options, which a keeper does not match: one keeper for each of their values.
struct TPresentMoods {
    Persons Indicative, Subjunctive;
};
const TPresentMoods& PresentOfVerb(const TVerbRecord& rec, TPresentMoods& own) {
    if (rec.Reflexive > 1) { // no preparation gives one; built apart
        PresentMoods(rec, own.Indicative, own.Subjunctive);
        return own;
    }
    static std::array<KeptValues::TKept<TPresentMoods>, 16> kept;
    const uint8_t reflexive = rec.Reflexive;
    const std::size_t at = reflexive * 8u + Conj_Por::Norm() * 2u + (EngineOptions.optLPor_archaic != 0);
    return kept[at].Get(rec, 0, [reflexive](TVerbRecord r, TPresentMoods& built) {
        r.Reflexive = reflexive;
        PresentMoods(r, built.Indicative, built.Subjunctive);
    });
}

} // namespace

void Present(TVerbRecord rec, string& forms) {
    forms.clear();
    if (rec.VerbClass == 0) return;
    TPresentMoods own;
    const TPresentMoods& moods = PresentOfVerb(rec, own);
    Finish(rec.SecondSeries ? moods.Subjunctive : moods.Indicative, rec.VerbClass, 1, forms);
}

void Imperative(TVerbRecord rec, string& forms) {
    forms.clear();
    if (rec.VerbClass == 0) return;
    const int cls = rec.VerbClass;
    Persons slots;
    {
        TPresentMoods own;
        const TPresentMoods& moods = PresentOfVerb(rec, own);
        const Persons& indMood = moods.Indicative;
        const Persons& subMood = moods.Subjunctive;
        if (cls == 92) {
            // The placeholders are filled in on the moods' lists.
            string subj, ind;
            Finish(subMood, cls, 1, subj);
            Finish(indMood, cls, 1, ind);
            for (int k : {3, 4, 6}) slots[k] = TextRules::NthField(subj, k);
            slots[2] = TextRules::NthField(ind, 3);
            slots[5] = TextRules::NthField(ind, 5);
        } else {
            // Each person as the mood's list holds it: the 2sg is the indicative 3sg.
            for (int k : {3, 4, 6}) slots[k] = TextRules::CutTo(subMood[k], Capacity::Form);
            slots[2] = TextRules::CutTo(indMood[3], Capacity::Form);
            slots[5] = TextRules::CutTo(indMood[5], Capacity::Form);
        }
    }
    rec.SecondSeries = 0;
    const string ind3 = slots[2];

    // ir: ide; haver: havei (the contracted present heis has no imperative). The present marks
    // haveis as the rarer 2pl, but havei is the only imperative: archaic only as every 2pl is.
    if (cls == 37) slots[5] = TextRules::NthAlternative(slots[5], 1);
    if (cls == 36) {
        slots[5] = Replace(TextRules::NthAlternative(slots[5], TextRules::CountAlternatives(slots[5])), "½", "");
        if (EngineOptions.optLPor_archaic) slots[5] = "½" + slots[5];
    }

    if (rec.Reflexive) {
        slots[5] = EachAlternative(slots[5], [](string_view alt) {
            string a(alt);
            const std::size_t dash = a.find('-');
            if (dash != string::npos && dash > 0) a.erase(dash - 1, 1);
            return a;
        });
        slots[2] = EachAlternative(slots[2], [](string_view alt) { return Replace(alt, "-s", "-t"); });
    } else {
        slots[5] = EachLabelledAlternative(slots[5], [](string_view alt) { return DropLast(alt, 1); });
    }

    const uint8_t t = rec.ConjugationType;
    if ((t == 2 && EndsWith(rec.Stem, "z")) || (t == 3 && EndsWith(rec.Stem, "uz"))) {
        const string a = rec.Reflexive ? Replace(Replace(ind3, "-", "e-"), "-s", "-t") : ind3 + "e";
        slots[2] += ";" + a;
    }
    if (cls == 69) {
        slots[2] = AppendEnclitic("*sê", rec.Reflexive, 2);
        slots[5] = AppendEnclitic(EngineOptions.optLPor_archaic ? "*½sede" : "*sede", rec.Reflexive, 5);
    }
    slots[1].clear();
    Finish(slots, cls, 2, forms);
}

void Past(TVerbRecord rec, string& forms) {
    forms.clear();
    if (rec.VerbClass == 0) return;
    const int cls = rec.VerbClass;
    string s = rec.Stem;
    Persons f;
    if (cls == 69 && s == "sobress") s = "sobres";
    for (int k = 1; k <= 6; ++k) {
        const bool plural45 = k == 4 || k == 5;
        switch (cls) {
        case 55: f[k] = Replace(s, "p", plural45 ? "púnh" : "punh"); break;
        case 69: f[k] = Replace(s, "s", plural45 ? "ér" : "er"); break;
        case 72: f[k] = Replace(s, "t", plural45 ? "tính" : "tinh"); break;
        case 79: f[k] = Replace(s, "v", plural45 ? "vính" : "vinh"); break;
        case 75: f[k] = k == 3 || k == 6 ? s : "_" + s; break;
        default: f[k] = s; break;
        }
        if (IsOneOf(cls, {55, 69, 72, 79})) f[k] = Marked("*", f[k] + string(Ending(48 + k)));
        else if (rec.LanguageFlag) f[k] = Marked("+", f[k] + string(Ending(42 + k)));
        else if (rec.ConjugationType == 1) f[k] += Ending(30 + k);
        else f[k] += Ending(36 + k);
        TextRules::CutInPlace(f[k], kPastForm);
        if (rec.Reflexive) f[k] = TextRules::CutTo(AppendEnclitic(f[k], 1, static_cast<uint8_t>(k)), kPastForm);
    }
    if (EngineOptions.optLPor_archaic) f[5] = TextRules::CutTo("½" + f[5], kPastForm);
    Finish(f, cls, 1, forms);
}

namespace {

// The preterite persons before their enclitics and the cut of the past forms. They read only
// the verb, so the tenses built on the preterite 3pl find them kept.
void BuildPreterite(const TVerbRecord& rec, Persons& p) {
    const int cls = rec.VerbClass;
    const string_view r = ClassRules(cls);
    const string& v = rec.VerbRules;
    string s = rec.Stem;
    uint8_t t = rec.ConjugationType;
    if (cls == 69 && s == "sobress") s = "sobres";
    if (cls == 78) t = 3;
    auto join = [&](string_view f, string_view e) { return JoinStemEnding(f, e, t, v); };
    string o, n;
    if (HasCode("2", r)) {
        for (int k = 1; k <= 6; ++k) p[k] = s;
        if (ReadCode("2a", r, o, n))
            for (int k = 1; k <= 6; ++k) p[k] = Replace(s, o, n);
        if (ReadCode("2b", r, o, n))
            for (int k = 1; k <= 6; ++k) p[k] = Replace(s, o, ListItem(n, k == 3 ? 2 : 1));
        if (ReadCode("2s", r, o, n)) {
            for (int k = 1; k <= 6; ++k) p[k] = "*" + Replace(s, o, ListItem(n, k));
        } else {
            const bool noEnding = HasCode("2g", r);
            for (int k = 1; k <= 6; ++k)
                p[k] = "*" + p[k] + (noEnding && (k == 1 || k == 3) ? "" : string(Ending(78 + k)));
        }
    } else {
        for (int k = 1; k <= 6; ++k) {
            if (rec.LanguageFlag && t == 2 && k == 1) p[k] = Marked("+", join(s, Ending(73)));
            else if (rec.LanguageFlag && t == 3)
                p[k] = k == 3 ? join(s, Ending(72 + k)) : Marked("+", join(s, Ending(72 + k)));
            else if (rec.LanguageFlag) p[k] = join(s, Ending(60 + k));
            else p[k] = join(s, TypeBlockEnding(t, 8, k));
        }
    }
    if (cls == 20) {
        p[1] += "i";
        p[3] += "u";
    }
    if (cls == 75)
        for (int k : {1, 2, 4, 5}) p[k] = "_" + p[k];
    if (cls == 79) {
        p[1] = Replace(p[1], "e", "m");
        p[3] = Replace(p[3], "e", "io");
    }
    CutAll(p, Capacity::Form);
}

const Persons& PreteriteOfVerb(const TVerbRecord& rec) {
    static KeptValues::TKept<Persons> kept;
    return kept.Get(rec, 0, &BuildPreterite);
}

} // namespace

void PreteriteStemTenses(TVerbRecord rec, string& forms) {
    forms.clear();
    if (rec.VerbClass == 0) return;
    const int cls = rec.VerbClass;
    const string_view r = ClassRules(cls);
    string s = rec.Stem;
    uint8_t t = rec.ConjugationType;
    if (cls == 69 && s == "sobress") s = "sobres";
    if (cls == 78) t = 3;

    // 1. The preterite; the other tenses need only its 3rd plural.
    const bool preterite = rec.SecondSeries == 0 && rec.Variant == 1;
    const Persons& kept = PreteriteOfVerb(rec);
    Persons p;
    if (preterite) p = kept;
    const bool has2a = HasCode("2a", r), has2b = HasCode("2b", r), has2s = HasCode("2s", r);

    if (preterite) {
        auto enc = [&](string_view f, int k) {
            return TextRules::CutTo(AppendEnclitic(f, rec.Reflexive, static_cast<uint8_t>(k)), kPastForm);
        };
        // Without a pronoun the step is the cut alone, done where the form stands.
        auto encInPlace = [&](string& f, int k) {
            if (rec.Reflexive) f = enc(f, k);
            else TextRules::CutInPlace(f, kPastForm);
        };
        // falámos in Portugal, falamos in Brazil (each with the stem of its own norm).
        if (t == 1 && p[4] == s + "ámos") {
            const string other = OtherNormStem(rec);
            const bool brazilMain = BrazilianMain();
            p[4] = ByNorm(Norm(), enc(brazilMain ? other + "ámos" : p[4], 4),
                          enc(brazilMain ? s + "amos" : other + "amos", 4));
        } else {
            encInPlace(p[4], 4);
        }
        for (int k : {1, 2, 3, 5, 6}) encInPlace(p[k], k);
    } else {
        // 2. The tenses built on the stem of the preterite 3pl.
        const string& third = kept[6];
        const bool strong = has2a || has2b; // vir and the strong preterites: quiser, der, estiver
        const bool future = rec.Variant == 1;
        // The 3pl without its last three letters, or four (the 1st and 2nd plural, the future;
        // the future's without its marks): built once, each person's stem is one of them.
        const string shorter = DropLast(third, 3);
        string longer = DropLast(third, 4);
        if (future) std::erase(longer, '+');
        string e;
        for (int k = 1; k <= 6; ++k) {
            const bool plural45 = k == 4 || k == 5;
            const string& sp = plural45 || future ? longer : shorter;
            bool marked = false;
            if (future) {
                if (t == 3 && (k == 2 || k == 6) && rec.LanguageFlag) {
                    e = "ír";
                    marked = true;
                } else if (strong) {
                    e = "er";
                } else {
                    e = TypeRow(t);
                }
                e += Ending(132 + k);
            } else {
                e = TypeBlockEnding(t, rec.SecondSeries == 1 ? 14 : 17, k);
            }
            if (has2s && !e.empty()) e[0] = 'o';
            if (rec.Variant == 0 && !plural45 && !e.empty()) e.erase(0, 1);
            // The 1st and 2nd plural of the other tenses stress the vowel before the ending.
            if (rec.Variant == 0 && plural45 && !e.empty()) {
                if (strong) e.replace(0, 1, "é");
                else if (has2s) e.replace(0, 1, "ô");
            }
            if (rec.Reflexive)
                e = TextRules::CutTo(AppendEnclitic(e, rec.Reflexive, static_cast<uint8_t>(k)), kEndingPart);
            else TextRules::CutInPlace(e, kEndingPart);
            if (marked) p[k].assign(1, '+').append(sp);
            else p[k].assign(sp);
            TextRules::CutInPlace(p[k], kPastForm);
            p[k] += e;
        }
    }

    if (EngineOptions.optLPor_archaic) p[5] = "½" + p[5];

    // comprazer: the regular forms come first.
    if (cls == 6) {
        for (int k = 1; k <= 6; ++k) {
            string a = TextRules::CutTo(Replace(TextRules::StripFormMarks(p[k]), "ouv", "az"), kPastForm);
            // The respellings below are of the verb, not of its enclitic (comprazi-me, comprazeu-se).
            const std::size_t dash = rec.Reflexive ? a.find('-') : string::npos;
            const string pronoun = dash == string::npos ? string() : a.substr(dash);
            if (dash != string::npos) a.erase(dash);
            if (k == 5) a = "½" + a;
            if (preterite && k == 1) a = Replace(a, "e", "i");
            if (preterite && k == 3) a = Replace(a, "e", "eu");
            if (rec.Variant == 0 && (k == 4 || k == 5)) a = Replace(a, "é", "ê");
            p[k] = a + pronoun + ";" + p[k];
        }
    }
    Finish(p, cls, 1, forms);
}

void FutureConditional(TVerbRecord rec, string& forms) {
    forms.clear();
    if (rec.VerbClass == 0) return;
    const int cls = rec.VerbClass;
    string base;
    if (IsOneOf(cls, {24, 33, 74})) base = "*" + DropLast(rec.Stem, 1) + "r";
    // The split future keeps the accent of the infinitive pôr: pôr-se-á (but porá, compor-se-á).
    else if (cls == 55) base = rec.Reflexive && rec.Stem == "p" ? "+pôr" : rec.Stem + "or";
    else base = rec.Stem + string(TypeRow(rec.ConjugationType));
    Persons f;
    for (int k = 1; k <= 6; ++k) {
        f[k] = base;
        // The pronoun stands between the future stem and the ending: far-se-á, dir-se-ia.
        if (rec.Reflexive) f[k] += string(Conj_Por::Pronoun(rec.Reflexive, static_cast<uint8_t>(k))) + "-";
        if (k == 5 && EngineOptions.optLPor_archaic) f[k] = "½" + f[k];
        f[k] += Ending((rec.Variant == 1 ? 126 : 36) + k);
    }
    Finish(f, cls, 1, forms);
}

void InflectedInfinitive(TVerbRecord rec, string& forms) {
    forms.clear();
    if (rec.VerbClass == 0) return;
    const int cls = rec.VerbClass;
    Persons f;
    for (int k = 1; k <= 6; ++k) {
        if (cls == 55) f[k] = rec.Stem == "p" && (k == 1 || k == 3) ? "+" + rec.Stem + "ôr" : rec.Stem + "or";
        // The i after a vowel keeps its accent where the ending follows it alone: saíres, saírem.
        else if (rec.LanguageFlag && rec.ConjugationType == 3 && (k == 2 || k == 6)) f[k] = "+" + rec.Stem + "ír";
        else f[k] = rec.Stem + string(TypeRow(rec.ConjugationType));
        f[k] += Ending(132 + k);
        if (rec.Reflexive) {
            if (k == 4) f[k] = DropLast(f[k], 1);
            f[k] += Conj_Por::Pronoun(rec.Reflexive, static_cast<uint8_t>(k));
        }
    }
    if (EngineOptions.optLPor_archaic) f[5] = "½" + f[5];
    Finish(f, cls, 1, forms);
}

void Infinitive(TVerbRecord rec, string& forms) {
    forms.clear();
    if (rec.VerbClass == 0) return;
    const string& s = rec.Stem;
    string ending(TypeRow(rec.ConjugationType));
    if (rec.VerbClass == 55) ending = s == "p" ? "ôr" : "or";
    if (rec.Reflexive) ending += "-se";
    const string main = s + ending;
    const uint8_t norm = Norm();
    string o, n, out = main;
    const bool hasP = HasCode("P", rec.VerbRules);
    if ((hasP && norm != 0) || (!hasP && HasCode("B", rec.VerbRules) && norm < 3)) {
        // The prepared stem already carries the spelling of the selected norm.
        const string other = OtherNormStem(rec) + ending;
        if (norm == 1) out = ByNorm(1, main, other);
        else if (norm == 2) out = ByNorm(2, other, main);
    } else if (ReadCode("T", rec.VerbRules, o, n)) {
        out = main + ";" + Replace(s, o, n) + ending;
    }
    forms = TextRules::CutTo(out, Capacity::Form) + "/";
}

void Gerund(TVerbRecord rec, string& forms) {
    forms.clear();
    if (rec.VerbClass == 0) return;
    const string& s = rec.Stem;
    string g;
    if (rec.VerbClass == 55) g = "*" + s + "ondo";
    else if (rec.ConjugationType == 1) g = s + "ando";
    else if (rec.ConjugationType == 2) g = JoinStemEnding(s, "endo", 2, rec.VerbRules);
    else if (rec.ConjugationType == 3) g = JoinStemEnding(s, "indo", 3, rec.VerbRules);
    else g = s;
    if (rec.Reflexive) g += "-se";
    forms = TextRules::CutTo(g, Capacity::Form) + "/";
}

void PastParticiple(TVerbRecord rec, string& forms) {
    forms = ModuleHelpers::IberoPastParticiple(rec, ClassRules(rec.VerbClass), [&rec](string pp) {
        return rec.LanguageFlag ? "+" + Replace(pp, "i", "í") : pp;
    });
}

void Register(TLanguageModule& m) {
    Conj_Por::Module::Register(m, &PrepareVerb, {
        {Role::Present, &Present},
        {Role::Past, &Past},
        {Role::PreteriteStemTenses, &PreteriteStemTenses},
        {Role::FutureConditional, &FutureConditional},
        {Role::Imperative, &Imperative},
        {Role::Infinitive, &Infinitive},
        {Role::Gerund, &Gerund},
        {Role::PastParticiple, &PastParticiple},
        {Role::InflectedInfinitive, &InflectedInfinitive},
    });
    m.FlagFreeParticiple = &PastParticiple;
}

} // namespace Taiv_Por
