// Mongolian: preparation, the dictionary form and the tense engine.
#include "languages/other/mon.h"

#include "languages/germanic/rule_views.h"
#include "languages/other/code_key.h"

using std::string;
using std::string_view;

namespace Taiv_mon {
namespace {

struct TPlaceholder {
    string_view Key, Back, Front;
};
constexpr TPlaceholder kPlaceholders[] = {{"<a>", "a", "ë"}, {"<A>", "a", "e"}, {"<g>", "g", "ch"}};

// Sub-tenses 1 to 7: one form for every person.
constexpr string_view kFiniteSuffixes[] = {"n<a>", "ss baina", "ss baila", "b<a>", "l<a>", "<g><A>", "sen"};
constexpr string_view kParticiples[] = {"<a>ss", "sen", "t<A>k"};
constexpr string_view kGerunds[] = {"|<A>t", "ss", "t<A>l", "h<A>", "b<A>ss", "l<A>r", "s<A>r", "m<A>r"};

// The letters an unlisted verb may be written with.
constexpr string_view kLetters = "abcdefghijklmnopqrstuvwxyzëöü'";

struct TEnding {
    string_view Ending;
    uint8_t Class;
};
constexpr TEnding kGuesses[] = {{"h'u", 1}, {"hü", 2}};

} // namespace

namespace {

// The placeholder that begins at `at`, or null.
const TPlaceholder* PlaceholderAt(string_view text, std::size_t at) {
    for (const TPlaceholder& p : kPlaceholders)
        if (text.substr(at, p.Key.size()) == p.Key) return &p;
    return nullptr;
}

void ResolveHarmonyInPlace(string& text, uint8_t flag) {
    std::size_t at = text.find('<');
    if (at == string::npos) return;
    // A "<" that begins no placeholder may join with a resolved one into a new placeholder:
    // such text takes the slow road, one placeholder kind after the other.
    for (std::size_t k = at; k != string::npos; k = text.find('<', k + 1))
        if (PlaceholderAt(text, k) == nullptr) {
            text = ResolveHarmony(text, flag);
            return;
        }
    // Every value is shorter than its placeholder, so the text is rewritten over itself.
    std::size_t out = at;
    while (at < text.size()) {
        const TPlaceholder* p = text[at] == '<' ? PlaceholderAt(text, at) : nullptr;
        if (p == nullptr) {
            text[out++] = text[at++];
            continue;
        }
        const string_view value = flag == 0 ? p->Back : p->Front;
        value.copy(text.data() + out, value.size());
        out += value.size();
        at += p->Key.size();
    }
    text.resize(out);
}

} // namespace

string ResolveHarmony(string_view text, uint8_t flag) {
    string out(text);
    for (const TPlaceholder& p : kPlaceholders)
        for (std::size_t at; (at = out.find(p.Key)) != string::npos;)
            out.replace(at, p.Key.size(), flag == 0 ? p.Back : p.Front);
    return out;
}

void PrepareVerb(uint8_t language, const string& verb, TVerbRecord& rec) {
    rec.Stem = RuleCodes::Cut(verb, Capacity::Stem);
    int32_t verbClass = Conj_mon::LookupVerb(language, rec.Stem, rec.VerbRules);
    if (verbClass < 0 || verbClass > 255) verbClass = 0;
    if (verbClass == 0 && ModuleHelpers::SpelledWith(rec.Stem, kLetters))
        for (const TEnding& g : kGuesses)
            if (rec.Stem.size() > g.Ending.size() && rec.Stem.ends_with(g.Ending)) {
                verbClass = g.Class;
                break;
            }
    rec.VerbClass = static_cast<uint8_t>(verbClass);
    if (verbClass == 0) return;
    RuleCodes::Apply(rec.Stem, "0x", rec.VerbRules, Capacity::Stem);
    const string_view rules = Conj_mon::ClassRule(verbClass);
    // The infinitive ending comes off: the class's "0a" read backwards.
    if (const auto ending = RuleCodes::Replacement("0a", rules))
        rec.Stem = RuleCodes::Cut(RuleCodes::ReplaceLast(rec.Stem, ending->New, ending->Old), Capacity::Stem);
    rec.LanguageFlag = RuleCodes::Number("0s", rules) == 0 ? 0 : 1;
    if (rec.Stem.empty()) rec.VerbClass = 0;
}

void Infinitive(TVerbRecord rec, string& forms) {
    string all;
    TenseEngine(rec, 0, all);
    forms = all.empty() ? string() : all.substr(0, all.find('/') + 1);
}

void TenseEngine(TVerbRecord rec, int32_t n, string& forms) {
    forms.clear();
    if (rec.VerbClass == 0 || n < 0 || n > 10) return;
    RuleCodes::Apply(rec.Stem, TCodeKey(n, 'a'), Conj_mon::ClassRule(rec.VerbClass), Capacity::Stem);
    // Placeholders are resolved before a form is cut to the stem's 30 letters, so a cut
    // never leaves half a placeholder.
    string form;
    const auto stemWith = [&](string_view suffix) -> const string& {
        form.assign(rec.Stem);
        form += suffix;
        ResolveHarmonyInPlace(form, rec.LanguageFlag);
        return form;
    };
    // Each item cut to a form and ended by "/", as JoinPersons writes it.
    const auto item = [&](string_view text) {
        forms += TextRules::CutView(text, Capacity::Form);
        forms += '/';
    };
    if (n >= 1 && n <= 7) {
        RuleViews::AppendSixTimes(forms, TextRules::CutView(stemWith(kFiniteSuffixes[n - 1]), Capacity::Stem));
    } else if (n == 8) {
        for (const string_view suffix : kParticiples) item(stemWith(suffix));
    } else if (n == 10) {
        for (const string_view suffix : kGerunds) item(stemWith(suffix));
    } else {
        const string& whole = stemWith({});
        for (int p = 1; p <= (n == 0 ? 1 : 6); ++p) item(whole);
    }
}

void Register(TLanguageModule& m) {
    Conj_mon::Module::Register(m, &PrepareVerb, {
        {Role::Infinitive, &Infinitive},
    });
    m.TenseEngine = &TenseEngine;
}

} // namespace Taiv_mon
