// The constructed-language engine: preparation by the member's class rules, and the recipe
// interpreter that every member's generators share.
#include "languages/other/conlang.h"

#include <algorithm>
#include <utility>

#include "core/engine_state.h"
#include "core/lexicon.h"
#include "core/module_helpers.h"
#include "core/module_skeleton.h"
#include "core/text_rules.h"
#include "languages/germanic/rule_views.h"
#include "core/in_place.h"
#include "languages/romance/ending_table.h"

using std::string;
using std::string_view;

namespace Conlang {
namespace {

using ModuleHelpers::LastChars;

const TClassBy* Match(const TMember& m, string_view stem) {
    for (const TClassBy& c : m.ClassBy) {
        if (c.Whole ? stem == c.Text : LastChars(stem, c.Text.size()) == c.Text &&
                                           stem.size() >= c.Text.size())
            return &c;
    }
    return nullptr;
}

// A "/"-ended suffix list picks its item by the conjugation type.
string_view SuffixOf(const TStep& step, const TVerbRecord& rec) {
    if (step.Suffix.empty() || step.Suffix.back() != '/') return step.Suffix;
    return TextRules::FieldView(step.Suffix, rec.ConjugationType);
}

struct TSlots {
    ModuleSkeleton::TPersons Text;
    std::array<bool, 7> Active{}; // persons 1..6
};

// Prefix + stem + suffix, built once for every slot it goes to.
string Formed(const TStep& step, const TVerbRecord& rec) {
    const string_view suffix = SuffixOf(step, rec);
    string form;
    form.reserve(step.Prefix.size() + rec.Stem.size() + suffix.size());
    form += step.Prefix;
    form += rec.Stem;
    form += suffix;
    return form;
}

void Run(const TStep& step, const TVerbRecord& rec, string_view rules, TSlots& s) {
    const string& stem = rec.Stem;
    // The code's parts are views into the class rules.
    RuleViews::TCodeView replacement;
    // Only the kinds that replace read a replacement code; a block names a number.
    const bool replaces = step.Kind == Op::Replace || step.Kind == Op::CodeAlt ||
                          step.Kind == Op::FormAlt || step.Kind == Op::PersonAlts;
    const bool code = replaces && !step.Key.empty() && replacement.Read(step.Key, rules);
    const string_view from = replacement.Old, to = replacement.New;
    switch (step.Kind) {
    case Op::None: break;
    case Op::Base:
    case Op::Person4: {
        // Built in the first slot it goes to, then copied to the others.
        string* built = nullptr;
        for (int p = 1; p <= 6; ++p) {
            if (step.Kind == Op::Person4 ? p != 4 : !s.Active[p]) continue;
            string& slot = s.Text[p];
            if (built != nullptr) {
                slot = *built;
                continue;
            }
            const string_view suffix = SuffixOf(step, rec);
            slot.assign(step.Prefix).append(rec.Stem).append(suffix);
            built = &slot;
        }
        break;
    }
    case Op::Alternative: {
        const string form = Formed(step, rec);
        for (int p = 1; p <= 6; ++p)
            if (s.Active[p]) s.Text[p].append(";").append(form);
        break;
    }
    case Op::Block: {
        const int b = RuleCodes::Number(step.Key, rules);
        if (b <= 0) break;
        const EndingTable::TTable endings(rec.Language);
        for (int p = 1; p <= 6; ++p)
            if (s.Active[p]) s.Text[p] += endings(6 * b - 6 + p);
        break;
    }
    case Op::Replace: {
        if (!code) break;
        const string form = RuleCodes::ReplaceLast(stem, from, to);
        for (int p = 1; p <= 6; ++p)
            if (s.Active[p]) s.Text[p] = form;
        break;
    }
    case Op::CodeAlt: {
        if (!code) break;
        const string form = RuleCodes::ReplaceLast(stem, from, to);
        for (int p = 1; p <= 6; ++p)
            if (s.Active[p]) s.Text[p].append(";").append(form);
        break;
    }
    case Op::FormAlt:
        if (!code) break;
        for (int p = 1; p <= 6; ++p)
            if (s.Active[p]) s.Text[p] += ";" + RuleCodes::ReplaceLast(s.Text[p], from, to);
        break;
    case Op::PersonAlts:
        if (!code) break;
        for (int p = 1; p <= 6; ++p) {
            const string_view item = RuleViews::Field(to, p);
            if (!item.empty()) s.Text[p] += ";" + RuleCodes::ReplaceLast(stem, from, item);
        }
        break;
    case Op::Keep:
        for (int p = 1; p <= 6; ++p) {
            s.Active[p] = std::find(step.Key.begin(), step.Key.end(), static_cast<char>('0' + p)) != step.Key.end();
            if (!s.Active[p]) s.Text[p].clear();
        }
        break;
    }
}

// The steps of a recipe that hold for the record, when they are at most one Keep and one
// Base, Block or Replace, as most are: each item is then the stem with the base's affixes,
// the block's ending or the code's replacement (empty outside the Keep), and goes straight
// into the list.
struct TPlain {
    const TStep* Keep = nullptr;
    const TStep* Form = nullptr;
};

bool PlainSteps(const TRecipe& recipe, const TVerbRecord& rec, TPlain& plain) {
    for (const TStep& step : recipe.Steps) {
        if (step.Kind == Op::None || !step.When.Holds(rec)) continue;
        const TStep** kept = step.Kind == Op::Keep                              ? &plain.Keep
                             : step.Kind == Op::Base || step.Kind == Op::Block ||
                                       step.Kind == Op::Replace
                                 ? &plain.Form
                                 : nullptr;
        if (kept == nullptr || *kept != nullptr) return false;
        *kept = &step;
    }
    return true;
}

void WritePlain(const TPlain& plain, const TRecipe& recipe, const TVerbRecord& rec,
                string_view rules, string& forms) {
    string scratch;
    string_view prefix, stem = rec.Stem, suffix;
    int block = 0;
    const Op kind = plain.Form != nullptr ? plain.Form->Kind : Op::None;
    if (kind == Op::Base) {
        prefix = plain.Form->Prefix;
        suffix = SuffixOf(*plain.Form, rec);
    } else if (kind == Op::Block) {
        block = RuleCodes::Number(plain.Form->Key, rules);
    } else if (RuleViews::TCodeView code; kind == Op::Replace && !plain.Form->Key.empty() &&
                                          code.Read(plain.Form->Key, rules)) {
        scratch = RuleCodes::ReplaceLast(rec.Stem, code.Old, code.New);
        stem = scratch;
    }
    const EndingTable::TTable endings(rec.Language);
    const auto active = [&](char c) {
        return c >= '1' && c <= '6' && (plain.Keep == nullptr || plain.Keep->Key.find(c) != string_view::npos);
    };
    const auto ending = [&](char c) { return block > 0 ? endings(6 * block - 6 + (c - '0')) : string_view(); };
    const std::size_t common = prefix.size() + stem.size() + suffix.size();
    std::size_t size = 0;
    bool fits = true;
    for (const char c : recipe.Items) {
        if (!active(c)) {
            ++size;
            continue;
        }
        const std::size_t item = common + ending(c).size();
        fits = fits && item <= Capacity::Form;
        size += item + 1;
    }
    if (fits) {
        // One sized write when no item is cut, as nearly always.
        const std::size_t start = forms.size();
        forms.resize(start + size);
        char* w = forms.data() + start;
        for (const char c : recipe.Items) {
            if (active(c))
                for (const string_view part : {prefix, stem, suffix, ending(c)}) w = std::copy(part.begin(), part.end(), w);
            *w++ = '/';
        }
        return;
    }
    for (const char c : recipe.Items) {
        const std::size_t start = forms.size();
        if (active(c)) forms.append(prefix).append(stem).append(suffix).append(ending(c));
        InPlace::EndPerson(forms, start);
    }
}

} // namespace

const TMember* MemberOf(int language) {
    // The rows are fixed: the last one asked for is kept. Guarded by the engine lock, like
    // every engine-wide state.
    static int lastLanguage = -1;
    static const TMember* last = nullptr;
    if (language != lastLanguage || last == nullptr) {
        last = FamilyEngine::RowOf(Members, language);
        lastLanguage = language;
    }
    return last;
}

std::string_view ClassRule(int language, int16_t verbClass) {
    const TMember* m = MemberOf(language);
    if (m == nullptr || verbClass < 1 || static_cast<std::size_t>(verbClass) >= m->Classes.size())
        return {};
    return m->Classes[static_cast<std::size_t>(verbClass)];
}

void PrepareVerb(uint8_t language, const string& verb, TVerbRecord& rec) {
    string stem = TextRules::CutTo(verb, Capacity::Stem);
    rec.Language = language;
    rec.VerbClass = 0;
    rec.ConjugationType = 0;
    rec.Reflexive = 0;
    const TMember* m = MemberOf(language);
    if (m == nullptr) {
        rec.Stem = stem;
        return;
    }
    if (!m->Reflexive.empty() && stem.size() >= m->Reflexive.size() &&
        LastChars(stem, m->Reflexive.size()) == m->Reflexive) {
        rec.Reflexive = 1;
        stem.resize(stem.size() - m->Reflexive.size());
    }
    const TClassBy* c = Match(*m, stem);
    if (c == nullptr) {
        rec.Stem = std::move(stem);
        return;
    }
    uint8_t verbClass = c->Class;
    if (c->Lookup) {
        string rules;
        const int32_t found = VerbLexicon::LookupVerb(language, stem, m->Facts.Particle, rules);
        rec.VerbRules = RuleCodes::Cut(rules, Capacity::Rules);
        if (found > 0 && found < 256) verbClass = static_cast<uint8_t>(found);
    }
    // Odd input gets no class: too short a word (unless listed), an empty stem, a letter
    // the language does not write.
    const bool longEnough =
        stem.size() >= ShortestVerb || VerbLexicon::VerbExists(language, stem);
    stem = ModuleHelpers::DropLast(stem, c->Cut);
    if (longEnough && !stem.empty() && ModuleHelpers::SpelledWith(stem, m->Letters)) {
        rec.VerbClass = verbClass;
        rec.ConjugationType = c->Type;
    }
    rec.Stem = std::move(stem);
}

void Generate(Role generator, const TVerbRecord& rec, string& forms) {
    forms.clear();
    const TMember* m = MemberOf(rec.Language);
    if (m == nullptr) return;
    const TRecipe* recipe = nullptr;
    for (const TRecipe& r : m->Recipes)
        if (r.Generator == generator) recipe = &r;
    if (recipe == nullptr) return;
    const string_view rules = VerbLexicon::ClassRules(rec.Language, rec.VerbClass);
    if (TPlain plain; PlainSteps(*recipe, rec, plain)) return WritePlain(plain, *recipe, rec, rules, forms);
    TSlots s;
    s.Active.fill(true);
    // A recipe that opens with a base writes every slot itself: the stem is not copied first.
    bool filled = false;
    for (const TStep& step : recipe->Steps) {
        if (step.Kind == Op::None || !step.When.Holds(rec)) continue;
        if (!filled && step.Kind != Op::Base)
            for (int p = 1; p <= 6; ++p) s.Text[p] = rec.Stem;
        filled = true;
        Run(step, rec, rules, s);
    }
    if (!filled)
        for (int p = 1; p <= 6; ++p) s.Text[p] = rec.Stem;
    for (char c : recipe->Items) {
        if (c >= '1' && c <= '6') forms += TextRules::CutView(s.Text[c - '0'], Capacity::Form);
        forms += '/';
    }
}

void Register(uint8_t language, TLanguageModule& m) {
    const TMember* member = MemberOf(language);
    if (member == nullptr) return;
    FamilyEngine::Register(m, *member, &PrepareVerb, {});
    m.TenseEngine = member->Engine;
    constexpr std::pair<Role, GeneratorFn> kRoles[] = {
        {Role::Present, Present},
        {Role::Past, Past},
        {Role::FutureConditional, FutureConditional},
        {Role::Future, Future},
        {Role::Imperative, Imperative},
        {Role::Infinitive, Infinitive},
        {Role::PastParticiple, PastParticiple},
        {Role::PresentParticiple, PresentParticiple},
        {Role::Participles, Participles},
    };
    for (const TRecipe& r : member->Recipes)
        for (const auto& [role, fn] : kRoles)
            if (r.Generator == role) m[role] = fn;
}

} // namespace Conlang
