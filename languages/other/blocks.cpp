// Albanian and Hittite: preparation, the block engine and each member's last step.
#include "languages/other/blocks.h"

#include <array>
#include <initializer_list>

#include "languages/germanic/rule_views.h"
#include "languages/other/code_key.h"
#include "core/in_place.h"

using std::string;
using std::string_view;

namespace Family_blk {
namespace {

using RuleViews::TCodeView;

// The letters an unlisted Albanian verb may be written with.
constexpr string_view kAlbanianLetters = "abcçdeëfghijklmnopqrstuvxyz";

const TRow& RowFor(int language) {
    const TRow* row = FamilyEngine::RowOf(Rows, language);
    return row != nullptr ? *row : Rows[0];
}

string_view ClassRules(const TVerbRecord& rec) {
    return VerbLexicon::ClassRules(rec.Language, rec.VerbClass);
}

// A verb's own code holds over its class's code of the same key: the verb's own rules
// carry what sets it apart from its class (another stem for a tense, another block, the
// whole forms of a tense as "nw{>form1,...,form6}"). The code's parts are views into the
// record's rules or the class table.
bool CodeOf(string_view key, const TVerbRecord& rec, TCodeView& code) {
    return code.Read(key, rec.VerbRules) || code.Read(key, ClassRules(rec));
}

// The sub-tense whose own codes serve sub-tense n too: the Albanian future is "do të" and
// the subjunctive, the subjunctive imperfect and the conditional the imperfect's forms.
int32_t OwnSource(const TVerbRecord& rec, int32_t n) {
    if (RowFor(rec.Language).Final != TFinal::Albanian) return n;
    return n == 4 ? 5 : n == 6 || n == 7 ? 2 : n;
}

// A sub-tense asks for five codes, most of them absent: the verb's own rules and its class's
// come through an index each, kept while the text is the same.
struct TIndexes {
    const TNumberedCodes& Own;
    const TNumberedCodes& Class;
};
TIndexes IndexesOf(const TVerbRecord& rec) {
    static TKeptCodes own, ofClass;
    return {own.For(rec.VerbRules), ofClass.For(ClassRules(rec))};
}

bool CodeOf(int32_t n, char letter, const TVerbRecord& rec, const TIndexes& codes, TCodeView& code) {
    if (codes.Own.Read(n, letter, code)) return true;
    if (const int32_t source = OwnSource(rec, n); source != n)
        if (codes.Own.Read(source, letter, code)) return true;
    return codes.Class.Read(n, letter, code);
}

int NumberOf(int32_t n, char letter, const TVerbRecord& rec, const TIndexes& codes) {
    int own = codes.Own.Number(n, letter);
    if (const int32_t source = OwnSource(rec, n); own < 0 && source != n)
        own = codes.Own.Number(source, letter);
    return own >= 0 ? own : codes.Class.Number(n, letter);
}


// One sub-tense of a verb: its codes read once, the stem changed by them ("a" stem
// change, "h" particle before it), then each person built straight into the list.
struct TSubTense {
    TSubTense(TVerbRecord& rec, int32_t n, bool stemCode) : Rec(rec), Codes(IndexesOf(rec)) {
        TCodeView code;
        if (stemCode && CodeOf(n, 'a', rec, Codes, code))
            rec.Stem = RuleCodes::Cut(RuleCodes::ReplaceLast(rec.Stem, code.Old, code.New), Capacity::Stem);
        if (CodeOf(n, 'h', rec, Codes, code)) {
            Particle = code.New;
            Particle += ' ';
            rec.Stem.insert(0, Particle);
        }
        TextRules::CutInPlace(rec.Stem, Capacity::Stem);
        N = n;
    }

    // Person p appended to `out`: the verb's own form of the tense ("nw", behind the
    // particle), else the stem, the ending block ("p") and the third person's change ("j").
    void AppendPerson(int p, string& out) {
        if (!ReadRest) ReadCodes();
        if (HasWhole) {
            const string_view form = TextRules::CommaItemView(Whole.New, p);
            if (!form.empty()) out.append(Particle).append(form);
            return;
        }
        const std::size_t start = out.size();
        out += Rec.Stem;
        if (Block >= 2) out += VerbLexicon::Ending(Rec.Language, (Block - 1) * 6 + p);
        if (p == 3 && HasThird) {
            const string third = RuleCodes::ReplaceLast(string_view(out).substr(start), Third.Old, Third.New);
            out.resize(start);
            out += third;
        }
    }

    // The list of persons 1..last, each behind `lead`; the persons named in `empty` ("25")
    // left empty.
    void Join(string_view lead, string_view empty, string& forms, int last = 6) {
        forms.clear();
        if (!ReadRest) ReadCodes();
        if (!HasWhole && !HasThird && JoinPlain(lead, empty, forms, last)) return;
        for (int p = 1; p <= last; ++p) {
            const std::size_t start = forms.size();
            if (empty.find(static_cast<char>('0' + p)) == string_view::npos) {
                forms += lead;
                AppendPerson(p, forms);
            }
            InPlace::EndPerson(forms, start);
        }
    }

    TVerbRecord& Rec;
    string Particle; // with its blank; empty without an "h" code

private:
    // The persons of a tense without whole forms or a third person's change, each the lead,
    // the stem and its ending, in one sized write; false (and nothing written) where one
    // would be cut.
    bool JoinPlain(string_view lead, string_view empty, string& forms, int last) {
        std::array<string_view, 7> endings{};
        std::array<bool, 7> filled{};
        std::size_t total = 0;
        for (int p = 1; p <= last; ++p) {
            filled[p] = empty.find(static_cast<char>('0' + p)) == string_view::npos;
            if (filled[p] && Block >= 2) endings[p] = VerbLexicon::Ending(Rec.Language, (Block - 1) * 6 + p);
            const std::size_t size = filled[p] ? lead.size() + Rec.Stem.size() + endings[p].size() : 0;
            if (size > Capacity::Form) return false;
            total += size + 1;
        }
        forms.assign(total, '/');
        char* w = forms.data();
        for (int p = 1; p <= last; ++p) {
            if (filled[p])
                for (const string_view part : {lead, string_view(Rec.Stem), endings[p]})
                    w = InPlace::CopyPart(part, w);
            *w++ = '/';
        }
        return true;
    }

    void ReadCodes() {
        ReadRest = true;
        HasWhole = CodeOf(N, 'w', Rec, Codes, Whole);
        if (HasWhole) return;
        Block = NumberOf(N, 'p', Rec, Codes);
        HasThird = CodeOf(N, 'j', Rec, Codes, Third);
    }

    TIndexes Codes; // kept for the texts in hand
    int32_t N = 0;
    bool ReadRest = false, HasWhole = false, HasThird = false;
    int Block = -1;
    TCodeView Whole, Third;
};

// The Albanian sub-tense n, persons 1..last; `rec` is the caller's own copy, changed.
void Albanian(TVerbRecord& rec, int32_t n, string& forms, int last = 6) {
    if (n < 0 || n > 12) return;
    // The glossary starts from the stem as prepared: its "0a" has already cut the ending.
    TSubTense t(rec, n, n != 0);
    if (n == 0) {
        forms = GlossaryForms(rec);
        return;
    }
    if (n == 12) {
        forms.clear();
        t.AppendPerson(3, forms);
        forms = ModuleSkeleton::Item(forms);
        return;
    }
    const string_view particle = n == 4 || n == 7 ? "do të " : n == 5 || n == 6 ? "të " : "";
    t.Join(particle, n == 11 ? "1346" : "", forms, last);
}

void Hittite(TVerbRecord& rec, int32_t n, string& forms) {
    if (n < 0 || n > 11) return;
    TSubTense t(rec, n, true);
    constexpr string_view kNominal[] = {"u(ar", "anna", "u(anzi", "u(an", "ant-"};
    if (n == 0) {
        forms = ModuleSkeleton::Item(rec.Stem);
    } else if (n >= 7) {
        forms = ModuleSkeleton::Item(rec.Stem + string(kNominal[n - 7]));
    } else {
        t.Join({}, n == 3 || n == 6 ? "4" : "", forms);
    }
}

} // namespace

const TGuess AlbanianGuesses[6] = {
    {"ohem", 15}, {"hem", 16}, {"em", 25}, {"oj", 10}, {"j", 11}, {"", 20},
};

void PrepareVerb(uint8_t language, const string& verb, TVerbRecord& rec) {
    const TRow& row = RowFor(language);
    rec.Stem = RuleCodes::Cut(verb, Capacity::Stem);
    int32_t verbClass = VerbLexicon::LookupVerb(language, rec.Stem, row.Facts.Particle, rec.VerbRules);
    TextRules::CutInPlace(rec.VerbRules, Capacity::Rules);
    if (verbClass < 0 || verbClass > 255) verbClass = 0;
    // An unlisted verb of three letters or more, in the language's letters, gets the class
    // of its ending.
    if (verbClass == 0 && !row.Guesses.empty() && rec.Stem.size() >= 3 &&
        ModuleHelpers::SpelledWith(rec.Stem, kAlbanianLetters)) {
        rec.VerbRules.clear();
        for (const TGuess& g : row.Guesses)
            if (rec.Stem.ends_with(g.Ending)) {
                verbClass = g.Class;
                break;
            }
    }
    rec.VerbClass = static_cast<uint8_t>(verbClass);
    if (verbClass == 0) return;
    RuleCodes::Apply(rec.Stem, "0x", rec.VerbRules, Capacity::Stem);
    if (TCodeView a; CodeOf("0a", rec, a))
        rec.Stem = RuleCodes::Cut(RuleCodes::ReplaceLast(rec.Stem, a.Old, a.New), Capacity::Stem);
    if (rec.Stem.empty()) rec.VerbClass = 0;
}

void TenseEngine(TVerbRecord rec, int32_t n, string& forms) {
    forms.clear();
    if (rec.VerbClass == 0) return;
    if (RowFor(rec.Language).Final == TFinal::Albanian) Albanian(rec, n, forms);
    else Hittite(rec, n, forms);
}

void Infinitive(TVerbRecord rec, string& forms) {
    forms.clear();
    if (rec.VerbClass == 0) return;
    // Albanian: the first person alone, built without the rest of the present.
    if (RowFor(rec.Language).Final == TFinal::Albanian) return Albanian(rec, 1, forms, 1);
    string present;
    TenseEngine(rec, 1, present);
    forms = present.empty() ? string() : present.substr(0, present.find('/') + 1);
}

string GlossaryForms(const TVerbRecord& rec) {
    string first;
    Infinitive(rec, first);
    if (first.empty()) return {};
    const string active = first.substr(0, first.size() - 1);
    if (RuleCodes::Has("0n", rec.VerbRules)) return active + "//";
    TCodeView code;
    if (CodeOf("0R", rec, code))
        return active + "/_" + RuleCodes::ReplaceLast(active, code.Old, code.New) + "/";
    if (CodeOf("0r", rec, code))
        return "_" + RuleCodes::ReplaceLast(active, code.Old, code.New) + "/" + active + "/";
    // A class without either code, or a verb without a mediopassive ("0n"): the active form
    // alone.
    return active + "//";
}

} // namespace Family_blk

namespace Taiv_alb {
void Register(TLanguageModule& m) {
    FamilyEngine::Register(m, Family_blk::Rows[0], &Family_blk::PrepareVerb, {
        {Role::Infinitive, &Family_blk::Infinitive},
    });
    m.TenseEngine = &Family_blk::TenseEngine;
}
} // namespace Taiv_alb

namespace Taiv_hit {
void Register(TLanguageModule& m) {
    FamilyEngine::Register(m, Family_blk::Rows[1], &Family_blk::PrepareVerb, {});
    m.TenseEngine = &Family_blk::TenseEngine;
}
} // namespace Taiv_hit
