// Turkish: preparation, the class guess, the infinitive and the tense engine.
#include "languages/finnic_celtic_turkish/tur.h"

#include <algorithm>
#include <vector>

#include "core/engine_state.h"
#include "core/lexicon.h"
#include "core/text_rules.h"

using std::string;
using std::string_view;

namespace {

// The letters of a Turkish verb in the module's spelling ("G" ğ, "I" ı, "S" ş).
constexpr string_view kLetters = "abcçdefgGhIijklmnoöprsStuüvyzâîû";
constexpr string_view kVoiceless = "çfhkpsSt";

// The module's vowels; "I" stands for dotless ı (TextRules::IsVowel does not know it).
bool IsVowel(char c) {
    switch (c) {
    case 'a': case 'I': case 'o': case 'u': case 'e': case 'i': case 'ö': case 'ü': return true;
    }
    return false;
}
bool EndsInVowel(string_view s) { return !s.empty() && IsVowel(s.back()); }
using ModuleHelpers::DropLast;
using RuleCodes::Cut;

// Letters separated by single blanks, as in "yardIm etmek".
bool IsTurkishWord(string_view verb) {
    if (verb.empty() || verb.front() == ' ' || verb.back() == ' ') return false;
    for (std::size_t i = 0; i < verb.size(); ++i) {
        if (verb[i] == ' ') {
            if (verb[i - 1] == ' ') return false;
        } else if (kLetters.find(verb[i]) == string_view::npos) {
            return false;
        }
    }
    return true;
}

// The high vowel that follows a vowel in four-way harmony: ı after a and ı, i after e and i,
// u after o and u, ü after ö and ü.
char HighVowel(char v) {
    switch (v) {
    case 'a': case 'I': return 'I';
    case 'e': case 'i': return 'i';
    case 'o': case 'u': return 'u';
    case 'ö': case 'ü': return 'ü';
    }
    return v;
}

// A code of the verb's own rules wins over the class's: own rules carry the stem changes of
// single verbs (tatmak, yemek) whose class gives only their harmony.
bool Code(string_view key, string_view own, string_view cls, TextRules::TCodeView& code) {
    return code.Read(key, own) || code.Read(key, cls);
}

// The same for the class's "0v" (harmony vowels) and "0a" (stem change) codes, which every
// tense of every verb of the class asks for: read once per class rule text and module table.
// Guarded by the engine lock, like every engine-wide state.
enum class TClassKey : uint8_t { Vowels, StemChange };
bool Code(TClassKey key, string_view own, string_view cls, TextRules::TCodeView& code) {
    static struct {
        bool Valid = false;
        uint32_t Epoch = 0;
        const char* Data = nullptr;
        std::size_t Size = 0;
        std::array<bool, 2> Found{};
        std::array<TextRules::TCodeView, 2> Codes{};
    } kept;
    constexpr std::array<string_view, 2> kKeys = {"0v", "0a"};
    const auto k = static_cast<std::size_t>(key);
    if (code.Read(kKeys[k], own)) return true;
    if (!kept.Valid || kept.Epoch != PreparationEpoch || kept.Data != cls.data() || kept.Size != cls.size()) {
        for (std::size_t i = 0; i < kKeys.size(); ++i) kept.Found[i] = kept.Codes[i].Read(kKeys[i], cls);
        kept.Data = cls.data();
        kept.Size = cls.size();
        kept.Epoch = PreparationEpoch;
        kept.Valid = true;
    }
    code = kept.Codes[k];
    return kept.Found[k];
}

// The harmony placeholder of each key letter ("a" of "{a}"), or none.
const std::array<const Taiv_tur::THarmonyPlaceholder*, 256>& HarmonyByKey() {
    static const auto table = [] {
        std::array<const Taiv_tur::THarmonyPlaceholder*, 256> t{};
        // The last entry of a key wins, as a search of the whole list finds it.
        for (const Taiv_tur::THarmonyPlaceholder& h : Taiv_tur::HarmonyPlaceholders)
            if (h.Key.size() >= 2) t[static_cast<unsigned char>(h.Key[1])] = &h;
        return t;
    }();
    return table;
}

// The placeholders of a tense's endings resolved in place, in one pass: "{d}" (d, or +t after
// a voiceless stem), the harmony placeholders, and the digits 1 to 4 (the harmony vowels; a
// digit without its vowel goes). No replacement is longer than its placeholder, nor makes a
// placeholder of the text around it. Built once per tense: a byte table says what becomes
// of each byte, so that a letter, a digit and a sign each cost one look-up.
class TPlaceholders {
public:
    // What a resolved text holds, for the tests that follow: a brace left as it stands (a
    // buffer marker) and a ";" (alternatives to expand).
    static constexpr unsigned kBraceLeft = 1, kSemicolon = 2;

    TPlaceholders(bool voiceless, bool front, string_view vowels)
        : Map_(Identity()), Voiceless_(voiceless), Front_(front) {
        for (char digit = '1'; digit <= '4'; ++digit) {
            const std::size_t v = static_cast<std::size_t>(digit - '1');
            Map_[static_cast<unsigned char>(digit)] =
                v < vowels.size() ? static_cast<unsigned char>(vowels[v]) : kDrop;
        }
    }
    // The text from `from` on; what it holds afterwards (kBraceLeft, kSemicolon).
    unsigned Resolve(string& text, std::size_t from) const {
        char* const t = text.data();
        const std::size_t n = text.size();
        const auto& harmony = HarmonyByKey();
        std::size_t w = from;
        unsigned holds = 0;
        for (std::size_t r = from; r < n;) {
            const int16_t m = Map_[static_cast<unsigned char>(t[r])];
            if (m >= 0) {
                t[w++] = static_cast<char>(m);
                ++r;
                continue;
            }
            if (m == kBrace) {
                if (r + 2 < n && t[r + 2] == '}') {
                    const char key = t[r + 1];
                    if (key == 'd') {
                        if (Voiceless_) t[w++] = '+', t[w++] = 't';
                        else t[w++] = 'd';
                        r += 3;
                        continue;
                    }
                    if (const Taiv_tur::THarmonyPlaceholder* h = harmony[static_cast<unsigned char>(key)]) {
                        const string_view letters = Front_ ? h->Front : h->Back;
                        if (letters.size() == 1) t[w++] = letters[0]; // as every vowel is
                        else for (const char l : letters) t[w++] = l;
                        r += 3;
                        continue;
                    }
                }
                t[w++] = '{';
                holds |= kBraceLeft;
            } else if (m == kSemicolon_) {
                t[w++] = ';';
                holds |= kSemicolon;
            }
            ++r;
        }
        text.resize(w);
        return holds;
    }

private:
    static constexpr int16_t kDrop = -1, kBrace = -2, kSemicolon_ = -3;
    using TMap = std::array<int16_t, 256>;
    // Every byte itself, "{" and ";" to be looked at.
    static const TMap& Identity() {
        static const TMap map = [] {
            TMap m{};
            for (int b = 0; b < 256; ++b) m[static_cast<std::size_t>(b)] = static_cast<int16_t>(b);
            m[static_cast<unsigned char>('{')] = kBrace;
            m[static_cast<unsigned char>(';')] = kSemicolon_;
            return m;
        }();
        return map;
    }
    TMap Map_;
    bool Voiceless_, Front_;
};

// The buffer marker "{v-}" / "{vy}" of an ending: after a vowel stem "-" drops the stem's
// vowel and any other letter is added to the stem, which then ends in "+". The marker leaves
// the ending either way (EraseBuffer, which needs no stem). Returns whether the stem lost its
// vowel.
bool BufferOnStem(string& stem, string_view ending) {
    const std::size_t p = ending.find("{v");
    if (p == string_view::npos || !EndsInVowel(stem)) return false;
    const char letter = p + 2 < ending.size() ? ending[p + 2] : '}';
    bool dropped = false;
    if (letter == '-') {
        stem = DropLast(stem, 1);
        dropped = true;
    } else if (letter != '}') {
        stem += letter;
    }
    stem = Cut(stem + "+", Capacity::Stem);
    return dropped;
}
void EraseBuffer(string& ending) {
    const std::size_t p = ending.find("{v");
    if (p == string::npos) return;
    const std::size_t close = ending.find('}', p);
    const std::size_t end = close == string::npos ? std::min(p + 3, ending.size()) : close + 1;
    ending.erase(p, end - p);
}
bool ApplyBuffer(string& stem, string& ending) {
    const bool dropped = BufferOnStem(stem, ending);
    EraseBuffer(ending);
    return dropped;
}

// "0a{v:old>new}": the stem change before an ending that starts with a vowel (git > gi*d).
// A vowel in place of "v" limits it to endings that start with that vowel: de- narrows
// before e only (diyecek, but deyin), where ye- narrows before any vowel (yiyecek, yiyin).
void ApplyStemChange(string& stem, string_view ending, string_view own, string_view cls) {
    if (ending.empty() || !IsVowel(ending.front())) return;
    TextRules::TCodeView code;
    if (!Code(TClassKey::StemChange, own, cls, code)) return;
    string_view from = code.Old;
    string unmarked;
    const std::size_t v = from.find("v:");
    if (v != string_view::npos) {
        unmarked.assign(from).erase(v, 2);
        from = unmarked;
    } else if (from.size() >= 2 && from[1] == ':' && IsVowel(from[0])) {
        if (ending.front() != from[0]) return;
        from.remove_prefix(2);
    } else {
        return;
    }
    stem = Cut(TextRules::ReplaceLast(stem, from, code.New), Capacity::Stem);
}

// The six endings of a tense resolved for one context of the stem (a voiceless end, the
// harmony, the harmony vowels): every verb of that context shares them, so each tense is
// resolved once per context and module table rather than once per verb. The first person's
// ending has lost its buffer marker. Guarded by the engine lock, like every engine-wide state.
struct TResolvedTense {
    uint64_t Key = 0;
    uint32_t Epoch = 0;
    bool Valid = false;
    string Text;                       // the six endings one after the other
    std::array<uint16_t, 7> End{};     // ending j is Text[End[j - 1], End[j])
    std::array<uint8_t, 7> Holds{};    // TPlaceholders::Resolve's answer per ending
    bool Plain = false;                // no ending holds a marker or an alternative
    std::size_t Longest = 0;           // the longest ending's size
    string_view Item(int j) const {
        const auto i = static_cast<std::size_t>(j);
        return string_view(Text).substr(End[i - 1], End[i] - End[i - 1]);
    }
};

const TResolvedTense& ResolvedTense(int tense, bool voiceless, bool front, string_view vowels) {
    // A slot per key hash; a key that meets another in its slot resolves again.
    constexpr unsigned kBits = 12;
    static std::vector<TResolvedTense> slots(std::size_t{1} << kBits);
    uint64_t key = static_cast<uint64_t>(tense) | uint64_t{voiceless} << 8 | uint64_t{front} << 9 |
                   static_cast<uint64_t>(vowels.size()) << 10;
    for (std::size_t i = 0; i < vowels.size() && i < 4; ++i)
        key |= static_cast<uint64_t>(static_cast<unsigned char>(vowels[i])) << (16 + 8 * i);
    TResolvedTense& e = slots[(key * 0x9E3779B97F4A7C15ull) >> (64 - kBits)];
    if (e.Valid && e.Key == key && e.Epoch == PreparationEpoch) return e;
    e.Valid = false;
    e.Key = key;
    e.Text.clear();
    const TPlaceholders placeholders(voiceless, front, vowels);
    for (int j = 1; j <= 6; ++j) {
        const std::size_t at = e.Text.size();
        e.Text += Taiv_tur::Ending((tense - 1) * 6 + j);
        if (j == 1) EraseBuffer(e.Text); // the text holds the first ending alone
        e.Holds[static_cast<std::size_t>(j)] = static_cast<uint8_t>(placeholders.Resolve(e.Text, at));
        e.End[static_cast<std::size_t>(j)] = static_cast<uint16_t>(e.Text.size());
    }
    e.Plain = true;
    e.Longest = 0;
    for (int j = 1; j <= 6; ++j) {
        e.Plain = e.Plain && e.Holds[static_cast<std::size_t>(j)] == 0;
        e.Longest = std::max(e.Longest, e.Item(j).size());
    }
    e.Epoch = PreparationEpoch;
    e.Valid = true;
    return e;
}

} // namespace

namespace Taiv_tur {


string LastVowels(string_view text) {
    string out;
    for (std::size_t i = text.size(); i-- > 0;) {
        if (!IsVowel(text[i])) continue;
        out += text[i];
        if (out.size() == 2) return out;
    }
    if (out.size() == 1) out += ' ';
    return out;
}

uint8_t ClassByEnding(const TVerbRecord& rec) {
    const string s = DropLast(rec.Stem, 3);
    if (s.size() < 2) return 0;
    // A compound with etmek (tarif etmek) alternates t/d like etmek itself.
    if (s.ends_with(" et")) return 2;
    const string vowels = LastVowels(s);
    if (vowels.empty()) return 0;
    const bool oneVowel = vowels[1] == ' ';
    const char before = vowels[1];
    const char c = s.back();
    auto in = [c](string_view set) { return set.find(c) != string_view::npos; };
    switch (c) {
    // A vowel stem whose vowel before is rounded narrows to u/ü before -yor (oynuyor,
    // söylüyor) and keeps a/e everywhere else.
    case 'a': return before == 'o' || before == 'u' ? 32 : 20;
    case 'I': return 21;
    case 'o': return 22;
    case 'u': return 23;
    case 'e': return before == 'ö' || before == 'ü' ? 33 : 25;
    case 'i': return 26;
    case 'ö': return 27;
    case 'ü': return 28;
    }
    // A stem of more than one vowel takes the high aorist vowel (sıkılır, kaybolur); a
    // one-vowel stem mostly the wide one, but for the consonants named.
    switch (vowels[0]) {
    case 'I': return oneVowel ? 10 : 11;
    case 'a': return oneVowel ? 10 : 11;
    case 'o': return oneVowel && c != 'l' ? 30 : 13;
    // One-vowel u-stems with a wide aorist (tutar, susar) keep u after the stem: tutuyor.
    case 'u': return oneVowel && in("mnstçyr") ? 30 : 13;
    case 'e': return oneVowel ? (in("lr") ? 16 : 15) : 16;
    case 'i': return oneVowel ? (in("çnrtyz") ? 15 : c == 'l' ? 16 : 15) : 16;
    case 'ö': return oneVowel && !in("lr") ? 31 : 18;
    case 'ü': return oneVowel ? 31 : 18;
    }
    return 0;
}

string ExpandAlternatives(string_view text) {
    const std::size_t p = text.find('('), q = text.find(";-"), r = text.find(')');
    if (p == string_view::npos || q == string_view::npos || r == string_view::npos ||
        !(p < q && q < r))
        return string(text);
    const string_view x = text.substr(0, p), y = text.substr(p + 1, q - p - 1),
                      z = text.substr(q + 2, r - q - 2), tail = text.substr(r + 1);
    string out;
    out.append(x).append(y).append(tail).append(";").append(x).append(z).append(tail);
    return out;
}

// An unlisted verb of several words conjugates as its last word (hata yapmak as yapmak,
// altını çizmek as çizmek), an etmek compound written as one word as etmek (keşfetmek,
// kaybetmek: a noun that ends in two consonants before it); 0 when that word is not listed.
int32_t LookupLastWord(uint8_t language, string_view verb, string& rules) {
    string_view last = VerbLexicon::ListedLastWord(language, verb, ' ');
    constexpr string_view kEtmek = "etmek";
    if (verb.find(' ') == string_view::npos && verb.size() >= kEtmek.size() + 2 &&
        verb.ends_with(kEtmek)) {
        const std::size_t n = verb.size() - kEtmek.size();
        if (!IsVowel(verb[n - 1]) && !IsVowel(verb[n - 2]) &&
            VerbLexicon::VerbExists(language, kEtmek))
            last = kEtmek;
    }
    return last.empty() ? 0 : LookupVerb(language, last, rules);
}

void PrepareVerb(uint8_t language, const string& verb, TVerbRecord& rec) {
    rec.Stem = Cut(verb, Capacity::Stem);
    rec.ConjugationType = 0;
    rec.VerbClass = 0;
    rec.Reflexive = 0;
    // A longer verb would lose its ending to the cut.
    if (verb.size() > Capacity::Stem || !IsTurkishWord(verb)) return;
    const bool front = verb.ends_with("mek");
    if (!front && !verb.ends_with("mak")) return;
    rec.LanguageFlag = front ? 1 : 0;
    int32_t cls = LookupVerb(language, verb, rec.VerbRules);
    if (cls == 0) cls = LookupLastWord(language, verb, rec.VerbRules);
    if (cls < 0 || cls > 255) cls = 0;
    if (cls == 0 && (verb.ends_with("armak") || verb.ends_with("anmak") || verb.ends_with("almak")))
        cls = 11;
    if (cls == 0 && verb.size() > 3) cls = ClassByEnding(rec);
    rec.VerbClass = static_cast<uint8_t>(cls);
    if (rec.VerbClass != 0) rec.Stem = DropLast(rec.Stem, 3);
}

void Infinitive(TVerbRecord rec, string& forms) {
    forms.clear();
    if (rec.VerbClass == 0) return;
    forms = rec.Stem + (rec.LanguageFlag != 0 ? "mek/" : "mak/");
}

void TenseEngine(TVerbRecord rec, int row, int variant, int tense, string& forms) {
    (void)variant; // the block of the tense id already encodes its place in the row
    forms.clear();
    if (rec.VerbClass == 0 || tense < kFirstTense || tense > kLastTense ||
        row != (tense - kFirstTense) / 4 + 1)
        return;
    const string_view cls = ClassRule(rec.VerbClass);
    const string_view own = rec.VerbRules;
    TextRules::TCodeView code;
    string vowels;
    if (Code(TClassKey::Vowels, own, cls, code) && code.New.size() == 3) vowels = code.New;

    const string_view rawFirst = Ending((tense - 1) * 6 + 1);
    string stem = Cut(rec.Stem, Capacity::Stem);
    // The row's stem code ("1a" to "29a"), without a string of its own.
    char rowKey[3];
    std::size_t keySize = 0;
    if (row >= 10) rowKey[keySize++] = static_cast<char>('0' + row / 10);
    rowKey[keySize++] = static_cast<char>('0' + row % 10);
    rowKey[keySize++] = 'a';
    if (Code(string_view(rowKey, keySize), own, cls, code))
        stem = Cut(TextRules::ReplaceLast(stem, code.Old, code.New), Capacity::Stem);

    // A vowel stem that keeps its vowel takes the high vowel of that vowel (oynadı, söyledi);
    // the class's third vowel is the one that replaces a dropped stem vowel (oynuyor).
    const char last = stem.empty() ? ' ' : stem.back();
    const bool dropped = BufferOnStem(stem, rawFirst);
    if (vowels.size() == 3 && IsVowel(last) && !dropped) vowels[2] = HighVowel(last);
    if (vowels.size() == 3) vowels += HighVowel(vowels[1]);

    const bool voiceless = !stem.empty() && kVoiceless.find(stem.back()) != string_view::npos;
    const bool front = rec.LanguageFlag != 0;
    const TResolvedTense& endings = ResolvedTense(tense, voiceless, front, vowels);
    const string_view first = endings.Item(1);
    const unsigned firstHolds = endings.Holds[1];

    const string plainStem = stem;
    ApplyStemChange(stem, first, own, cls);
    const bool stemSemicolon = stem.find(';') != string::npos;
    // The persons that tenses 51 to 54 lack stay empty.
    const bool noFirst = tense >= 51 && tense <= 54;
    const bool noSecond = tense == 52 || tense == 54;
    auto lacks = [noFirst, noSecond](int j) {
        return (noFirst && (j == 1 || j == 4)) || (noSecond && (j == 2 || j == 5));
    };
    if (endings.Plain && !stemSemicolon && stem.size() + endings.Longest <= Capacity::Form) {
        // No marker, no alternative and no cut: the six persons in one sized write.
        std::size_t size = 0;
        for (int j = 1; j <= 6; ++j) size += (lacks(j) ? 0 : stem.size() + endings.Item(j).size()) + 1;
        forms.resize(size);
        char* w = forms.data();
        for (int j = 1; j <= 6; ++j) {
            if (!lacks(j)) {
                const string_view e = endings.Item(j);
                w = std::copy(stem.begin(), stem.end(), w);
                w = std::copy(e.begin(), e.end(), w);
            }
            *w++ = '/';
        }
        return;
    }
    // Each person is built at the end of the list: the stem, then its resolved ending.
    forms.reserve(6 * (stem.size() + 2 * first.size() + 8));
    string ending, personStem;
    for (int j = 1; j <= 6; ++j) {
        const std::size_t start = forms.size();
        forms += stem;
        // Whether the person may hold ";": searched for ";-" only then.
        bool semicolon = stemSemicolon;
        if (j == 1) {
            forms += first;
            semicolon |= (firstHolds & TPlaceholders::kSemicolon) != 0;
        } else {
            const std::size_t endingAt = forms.size();
            forms += endings.Item(j);
            const unsigned holds = endings.Holds[static_cast<std::size_t>(j)];
            semicolon |= (holds & TPlaceholders::kSemicolon) != 0;
            // A later person with a marker of its own (the imperative's second plural, whose
            // first person is empty) takes the buffer letter and the stem change by itself.
            if ((holds & TPlaceholders::kBraceLeft) != 0 && forms.find("{v", endingAt) != string::npos) {
                semicolon = true;
                ending.assign(forms, endingAt);
                forms.resize(start);
                personStem = plainStem;
                ApplyBuffer(personStem, ending);
                ApplyStemChange(personStem, ending, own, cls);
                forms += personStem;
                forms += ending;
            }
        }
        forms.resize(start + TextRules::CutView(string_view(forms).substr(start), Capacity::Form).size());
        if (lacks(j)) {
            forms.resize(start);
        } else if (semicolon && forms.find(";-", start) != string::npos) {
            string expanded = ExpandAlternatives(string_view(forms).substr(start));
            TextRules::CutInPlace(expanded, Capacity::Form);
            forms.resize(start);
            forms += expanded;
        }
        forms += '/';
    }
}

void Register(TLanguageModule& m) {
    Module::Register(m, &PrepareVerb, {
        {Role::Infinitive, &Infinitive},
    });
    // Tense id 31 is group 1, member 1 of the engine's grid.
    m.TenseEngine = &GridEngine<&TenseEngine, 31>;
}

} // namespace Taiv_tur
