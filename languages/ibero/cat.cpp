// Catalan: helpers, verb preparation and the tense generators.
#include "languages/ibero/cat.h"

#include <algorithm>
#include <array>
#include <initializer_list>

#include "languages/germanic/rule_views.h"

using std::string;
using std::string_view;

namespace {

using ModuleHelpers::DropLast;

using ModuleSkeleton::TPersons;
using OccitanoRomance::IsFront;
using OccitanoRomance::IsOneOf;
using OccitanoRomance::IsVowel;
using RuleCodes::ReplaceLast;

// Each person text of the present is held to this length.
constexpr std::size_t kPresentText = 36;
// Every byte a Catalan infinitive may hold; anything else (marks, digits, "/") is no verb.
constexpr string_view kCatalanLetters =
    "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"
    "àèéíïòóúüçÀÈÉÍÏÒÓÚÜÇ·";
// Classes whose -ir present has no inchoative infix.
constexpr int kPureIrClasses[] = {18, 28, 32, 33, 35, 38, 40, 42, 50, 61, 63, 64,
                                  66, 68, 73, 74, 75, 77, 81, 87, 89, 90, 97};
constexpr int kPersons1236[] = {1, 2, 3, 6};

// The reflexive pronoun after an imperative person (2 to 6): its reduced form after a vowel
// other than u (renta't, renti's), its full form after a consonant or u (rentem-nos,
// renteu-vos, rentin-se, asseu-te).
struct TEnclitic {
    string_view AfterVowel, AfterConsonant;
};
constexpr TEnclitic kEnclitics[] = {
    {}, {}, {"'t", "-te"}, {"'s", "-se"}, {"'ns", "-nos"}, {"'us", "-vos"}, {"'s", "-se"}};

string WithEnclitic(string_view form, int person) {
    const string plain = TextRules::StripFormMarks(form);
    if (plain.empty()) return string(form);
    const char last = plain.back();
    const TEnclitic& e = kEnclitics[person];
    return string(form) + string(IsVowel(last) && last != 'u' ? e.AfterVowel : e.AfterConsonant);
}

string Join(string_view stem, string_view ending, uint8_t type, const TVerbRecord& rec) {
    return Conj_Cat::JoinStemEnding(stem, ending, type, rec.VerbRules);
}

// Ending block `first` (entry of person 1) joined onto every person in place.
void JoinBlock(TPersons& f, int first, uint8_t type) {
    for (int p = 1; p <= 6; ++p) Conj_Cat::AppendEnding(f[p], Conj_Cat::Ending(first + p - 1), type);
}

// The class's codes, found once per generator call: most keys a generator asks for are absent.
using TCodes = TextRules::TCodeIndex;
using RuleCodes::TCodeView;

using OccitanoRomance::WorkingStem;

void WholeForms(TPersons& f, string_view stem, string_view oldPart, string_view newPart) {
    OccitanoRomance::WholeForms(f, stem, {string(oldPart), string(newPart)});
}

// Second alternative: every person gets itself with old replaced by new after a ";".
void SecondAlternative(TPersons& f, string_view oldPart, string_view newPart) {
    for (int p = 1; p <= 6; ++p) f[p] += ";" + ReplaceLast(f[p], oldPart, newPart);
}

// Person alternative: every person gets the stem with old replaced by item p of new.
void PersonAlternative(TPersons& f, string_view stem, string_view oldPart, string_view newPart) {
    for (int p = 1; p <= 6; ++p)
        f[p] += ";" + ReplaceLast(stem, oldPart, TextRules::NthField(newPart, p));
}

// The ending block of the present by mood and type; 0 for a type that takes no endings.
int PresentBlock(bool subjunctive, uint8_t type) {
    switch (type) {
    case 1: return subjunctive ? 25 : 1;
    case 2: case 4: case 6: return subjunctive ? 25 : 7;
    case 3: return subjunctive ? 43 : 19;
    case 5: return subjunctive ? 31 : 13;
    default: return 0;
    }
}

// "ar", "er", "ir", "re" or "ur" by type; "" for type 0.
string_view InfinitiveEnding(uint8_t type) {
    switch (type) {
    case 1: return "ar";
    case 2: return "er";
    case 3: return "ir";
    case 4: return "re";
    case 6: return "ur";
    default: return {};
    }
}

using OccitanoRomance::PresentForms;

// The indicative, and the subjunctive when asked for.
PresentForms BuildPresent(const TVerbRecord& rec, bool subjunctive = true) {
    const TCodes& codes = KeptValues::IndexOf(Conj_Cat::ClassRule(rec.VerbClass));
    const string stem = WorkingStem(rec, codes.Text());
    PresentForms out;
    TPersons& ind = out.Indicative;
    TPersons& sub = out.Subjunctive;
    if (rec.Compound != 0) {
        for (int p = 1; p <= 6; ++p) {
            ind[p] = TextRules::NthField("he/has/ha/hem/heu/han/", p);
            sub[p] = TextRules::NthField("hagi/hagis/hagi/hàgim/hàgiu/hagin/", p);
        }
        return out;
    }
    ind = ModuleSkeleton::FillPersons(stem);
    if (subjunctive) sub = ind;
    TCodeView c;
    auto change = [&c, &codes](TPersons& f, string_view key, std::initializer_list<int> persons) {
        if (codes.Read(key, c))
            for (int p : persons) RuleViews::ReplaceLastIn(f[p], c.Old, c.New);
    };
    change(ind, "1a", {1, 2, 3, 4, 5, 6});
    change(ind, "1h", {1, 4, 5});
    if (subjunctive) change(sub, "1f", {1, 2, 3, 4, 5, 6});
    uint8_t type = rec.ConjugationType;
    if (std::ranges::find(kPureIrClasses, rec.VerbClass) != std::end(kPureIrClasses)) type = 5;
    change(ind, "1e", {1, 2, 3, 6});
    if (subjunctive) change(sub, "1g", {1, 2, 3, 6});

    const int indBlock = PresentBlock(false, type);
    const int subBlock = PresentBlock(true, type);
    if (codes.Read("1s", c)) WholeForms(ind, stem, c.Old, c.New);
    else if (indBlock != 0) JoinBlock(ind, indBlock, type);
    if (!subjunctive) {
    } else if (codes.Read("1t", c)) {
        WholeForms(sub, stem, c.Old, c.New);
    } else {
        if (subBlock != 0) JoinBlock(sub, subBlock, type);
        // Without a subjunctive stem of its own the 1st and 2nd plural are the indicative's.
        if (codes.Number("1f") < 0) {
            sub[4] = ind[4];
            sub[5] = ind[5];
        }
    }
    if (codes.Number("1i") >= 0) {
        for (int p : kPersons1236) {
            ind[p] += ";" + Join(stem, Conj_Cat::Ending(p + 12), type, rec);
            if (subjunctive) sub[p] += ";" + Join(stem, Conj_Cat::Ending(p + 30), type, rec);
        }
    }
    if (codes.Read("1c", c)) ind[1] = TextRules::CutTo(ReplaceLast(ind[1], c.Old, c.New), kPresentText);
    if (codes.Read("1b", c)) ind[2] = TextRules::CutTo(ReplaceLast(ind[2], c.Old, c.New), kPresentText);
    if (codes.Read("1d", c)) ind[3] = TextRules::CutTo(ReplaceLast(ind[3], c.Old, c.New), kPresentText);
    for (int p = 1; p <= 6; ++p) {
        TextRules::CutInPlace(ind[p], kPresentText);
        TextRules::CutInPlace(sub[p], kPresentText);
    }
    return out;
}

// Both moods of the simple present, for the keeper of the verb in hand.
void BuildBothMoods(const TVerbRecord& rec, PresentForms& out) { out = BuildPresent(rec); }

// The glide i of a stem such as "esglai" merges with the preterite's "í": esglaí, remeí (but
// canvií, guií, where the i is a vowel of its own).
void MergeGlide(string& form) {
    if (!form.ends_with("ií") || form.size() < 4) return;
    const string_view before = string_view(form).substr(0, form.size() - 2);
    if (!IsVowel(before.back()) || before.ends_with("gu") || before.ends_with("qu")) return;
    form = string(before) + "+í";
}

} // namespace

// ---------------------------------------------------------------------------------------
namespace Conj_Cat {

uint8_t TypeByEnding(string_view infinitive) {
    if (infinitive.size() < 2) return 0;
    const string_view tail = infinitive.substr(infinitive.size() - 2);
    if (tail == "ar") return 1;
    if (tail == "er") return 2;
    if (tail == "ur") return 6;
    if (tail == "ir") return 3;
    if (tail == "re") return 4;
    return 0;
}

void AppendEnding(string& s, string_view ending, uint8_t type) {
    const char last = s.empty() ? '\0' : s.back();
    const char first = ending.empty() ? '\0' : ending.front();
    bool endingDiaeresis = false; // the ending's first letter is written "ï"
    const bool vowelF = first != '\0' && IsVowel(first);
    const bool frontF = first != '\0' && IsFront(first);
    // The ending's "i" after a vowel is written "ï", and the stem gets the mark.
    auto diaeresis = [&]() {
        if (s.empty() || !IsVowel(s.back()) || last == 'y' || first != 'i') return;
        // A stem that marks its i already (1g of the -iar verbs: anunci+i) keeps that mark.
        if (last == 'i') s.pop_back();
        if (!s.ends_with('+')) s += '+';
        endingDiaeresis = true;
    };
    if (type == 1) {
        if (vowelF && frontF) {
            if (last == 'c') {
                s.back() = 'q';
                s += "u+";
            } else if (last == "ç"[0] || last == 'j') {
                s.back() = last == 'j' ? 'g' : 'c';
                s += '+';
            } else if (last == 'g') {
                s += "u+";
            }
        }
        if (frontF && (s.ends_with("gu") || s.ends_with("qu"))) {
            s.back() = "ü"[0];
            s += '+';
        }
        diaeresis();
    } else if (type >= 2 && type <= 5) {
        if (vowelF && !frontF && last == 'g') {
            s.back() = 'j';
            s.insert(0, "+");
        }
        if (last == "ü"[0] && first == 'i') {
            // The diaeresis moves to the i: arguïm, arguïa, arguït.
            s.back() = 'u';
            s += '+';
            endingDiaeresis = true;
        } else if (last != "ü"[0] && !s.ends_with("gu") && !s.ends_with("qu")) {
            // The u of "gu" and "qu" is no vowel: seguim, seguia, not seguïm.
            diaeresis();
        }
    }
    if (endingDiaeresis) {
        s += "ï"[0];
        ending.remove_prefix(1);
    }
    s += ending;
}

string JoinStemEnding(string_view stem, string_view ending, uint8_t type, string_view /*rules*/) {
    string s(stem);
    AppendEnding(s, ending, type);
    return s;
}

} // namespace Conj_Cat

// ---------------------------------------------------------------------------------------
namespace Taiv_Cat {

string StemAccent(const TVerbRecord& rec) {
    return OccitanoRomance::StemAccent(rec, Conj_Cat::ClassRule(rec.VerbClass));
}

void PrepareVerb(uint8_t language, const string& verb, TVerbRecord& rec) {
    rec.VerbClass = 0;
    rec.ConjugationType = 0;
    rec.Reflexive = 0;
    rec.VerbRules.clear();
    string stem = TextRules::CutTo(verb, Capacity::Stem);
    if (stem.ends_with("-se")) {
        stem = DropLast(stem, 3);
        rec.Reflexive = 1;
    } else if (stem.ends_with("'s")) {
        stem = DropLast(stem, 2);
        rec.Reflexive = 1;
    }
    rec.Stem = stem;
    const int32_t verbClass =
        OccitanoRomance::VerbClassOf(language, stem, kCatalanLetters, Conj_Cat::LookupVerb, rec.VerbRules);
    if (const auto c = RuleCodes::Find("0x", rec.VerbRules); verbClass != 0 && c)
        stem = TextRules::CutTo(ReplaceLast(stem, c->Old, c->New), Capacity::Stem);
    rec.ConjugationType = Conj_Cat::TypeByEnding(stem);
    // A verb of fewer than two characters keeps them.
    rec.Stem = stem.size() < 2 ? stem : DropLast(stem, 2);
    rec.VerbClass = static_cast<uint8_t>(verbClass);
}

void Infinitive(TVerbRecord rec, string& forms) {
    forms.clear();
    if (rec.VerbClass == 0) return;
    string form =
        OccitanoRomance::OwnInfinitive(rec.Stem + string(InfinitiveEnding(rec.ConjugationType)), rec.VerbRules);
    if (RuleCodes::Has("0p", Conj_Cat::ClassRule(rec.VerbClass))) form += "+";
    forms = ModuleSkeleton::Item(form);
}

void Present(TVerbRecord rec, string& forms) {
    forms.clear();
    if (rec.VerbClass == 0) return;
    const bool sub = rec.SecondSeries != 0;
    if (rec.Compound != 0) {
        const PresentForms f = BuildPresent(rec, sub);
        ModuleSkeleton::JoinPersons(sub ? f.Subjunctive : f.Indicative, forms);
        return;
    }
    const PresentForms& f = OccitanoRomance::KeptPresent<&BuildBothMoods>(rec);
    ModuleSkeleton::JoinPersons(sub ? f.Subjunctive : f.Indicative, forms);
}

void Past(TVerbRecord rec, string& forms) {
    forms.clear();
    if (rec.VerbClass == 0) return;
    const TCodes& codes = KeptValues::IndexOf(Conj_Cat::ClassRule(rec.VerbClass));
    const string stem = WorkingStem(rec, codes.Text());
    const uint8_t type = rec.ConjugationType;
    TPersons f = ModuleSkeleton::FillPersons(stem);
    TCodeView c;
    if (codes.Read("5a", c))
        for (int p = 1; p <= 6; ++p) RuleViews::ReplaceLastIn(f[p], c.Old, c.New);
    const int block = type == 1 ? 49 : IsOneOf(type, {2, 3, 4, 6}) ? 55 : 0;
    if (block != 0) JoinBlock(f, block, type);
    if (codes.Read("5b", c))
        for (int p : {4, 5}) RuleViews::ReplaceLastIn(f[p], c.Old, c.New);
    if (codes.Read("5s", c)) WholeForms(f, stem, c.Old, c.New);
    if (codes.Read("5d", c)) SecondAlternative(f, c.Old, c.New);
    ModuleSkeleton::JoinPersons(f, forms);
}

void PreteriteStemTenses(TVerbRecord rec, string& forms) {
    forms.clear();
    if (rec.VerbClass == 0) return;
    const TCodes& codes = KeptValues::IndexOf(Conj_Cat::ClassRule(rec.VerbClass));
    const string_view rules = codes.Text();
    const string stem = WorkingStem(rec, rules);
    const uint8_t type = rec.ConjugationType;
    TPersons f = ModuleSkeleton::FillPersons(stem);
    if (TCodeView c; codes.Read("2a", c))
        for (int p = 1; p <= 6; ++p) RuleViews::ReplaceLastIn(f[p], c.Old, c.New);
    const int block = type == 1 ? 73 : IsOneOf(type, {2, 4, 6}) ? 79 : type == 3 ? 85 : 0;
    const bool subjunctive = rec.SecondSeries != 0 && rec.Variant == 0;
    // The subjunctive rebuilds every person from the 1st singular preterite where it has a block.
    if (block != 0 && subjunctive) Conj_Cat::AppendEnding(f[1], Conj_Cat::Ending(block), type);
    else if (block != 0) JoinBlock(f, block, type);
    if (subjunctive) {
        // The imperfect subjunctive is built on the regular 1st singular preterite.
        const string base = DropLast(f[1], 1);
        if (IsOneOf(type, {1, 2, 4, 6}))
            for (int p = 1; p <= 6; ++p) f[p] = base + string(Conj_Cat::Ending(60 + p));
        else if (type == 3)
            for (int p = 1; p <= 6; ++p) f[p] = Join(base, Conj_Cat::Ending(66 + p), 3, rec);
        if (const auto c = RuleCodes::Find("2c", rules))
            for (int p : {1, 3}) RuleViews::ReplaceLastIn(f[p], c->Old, c->New);
        if (const auto c = RuleCodes::Find("2t", rules))
            WholeForms(f, stem, c->Old, c->New);
        if (const auto c = RuleCodes::Find("2v", rules))
            PersonAlternative(f, stem, c->Old, c->New);
    } else {
        if (type == 1) MergeGlide(f[1]);
        if (const auto c = RuleCodes::Find("2s", rules))
            WholeForms(f, stem, c->Old, c->New);
        if (const auto c = RuleCodes::Find("2u", rules))
            PersonAlternative(f, stem, c->Old, c->New);
    }
    if (const auto c = RuleCodes::Find("2d", rules)) SecondAlternative(f, c->Old, c->New);
    ModuleSkeleton::JoinPersons(f, forms);
}

void FutureConditional(TVerbRecord rec, string& forms) {
    forms.clear();
    if (rec.VerbClass == 0) return;
    const string_view rules = Conj_Cat::ClassRule(rec.VerbClass);
    const string stem = WorkingStem(rec, rules);
    const uint8_t type = rec.ConjugationType;
    string future;
    if (const auto c = RuleCodes::Find("3a", rules))
        future = ReplaceLast(stem, c->Old, c->New);
    else future = stem + string(type == 4 ? "r" : InfinitiveEnding(type));
    const bool conditional = rec.Variant == 0;
    const auto second = RuleCodes::Find("3b", rules);
    const bool older = conditional && (rec.VerbClass == 45 || rec.VerbClass == 51);
    if (!second && !older) {
        // Nearly every verb: the future stem and the endings, straight into the list.
        for (int p = 1; p <= 6; ++p) {
            const std::size_t start = forms.size();
            forms += future;
            forms += Conj_Cat::Ending((conditional ? 96 : 90) + p);
            OccitanoRomance::EndPerson(forms, start);
        }
        return;
    }
    TPersons f;
    for (int p = 1; p <= 6; ++p) f[p] = future + string(Conj_Cat::Ending((conditional ? 96 : 90) + p));
    if (second) {
        SecondAlternative(f, second->Old, second->New);
    } else {
        const string_view old = rec.VerbClass == 45
                                    ? "*fora/*fores/*fora/*fórem/*fóreu/*foren/"
                                    : "*haguera/*hagueres/*haguera/*haguérem/*haguéreu/*hagueren/";
        for (int p = 1; p <= 6; ++p) f[p] += ";" + TextRules::NthField(old, p);
    }
    ModuleSkeleton::JoinPersons(f, forms);
}

void PresentParticiple(TVerbRecord rec, string& forms) {
    forms.clear();
    if (rec.VerbClass == 0) return;
    const string_view rules = Conj_Cat::ClassRule(rec.VerbClass);
    const string stem = WorkingStem(rec, rules);
    const uint8_t type = rec.ConjugationType;
    string form;
    if (const auto c = RuleCodes::Find("6a", rules)) form = ReplaceLast(stem, c->Old, c->New);
    else form = stem + string(type == 1 ? "ant" : IsOneOf(type, {2, 4, 6}) ? "ent" : type == 3 ? "int" : "");
    if (rec.VerbClass == 45) form = ReplaceLast(form, "s", "ess") + ";" + form;
    forms = ModuleSkeleton::Item(form);
}

void PastParticiple(TVerbRecord rec, string& forms) {
    forms.clear();
    if (rec.VerbClass == 0) return;
    const string_view rules = Conj_Cat::ClassRule(rec.VerbClass);
    const string base = WorkingStem(rec, rules);
    const uint8_t type = rec.ConjugationType;
    string form;
    if (const auto c = RuleCodes::Find("4a", rules)) form = ReplaceLast(base, c->Old, c->New);
    else if (type == 1) form = base + "at";
    else if (IsOneOf(type, {2, 4, 6})) form = base + "ut";
    else if (type == 3) form = Join(base, "it", 3, rec);
    else form = base;
    if (const auto c = RuleCodes::Find("4b", rules))
        form += ";" + ReplaceLast(rec.Stem, c->Old, c->New);
    if (rec.Reflexive != 0) form.insert(0, "_");
    forms = ModuleSkeleton::Item(form);
}

void Imperative(TVerbRecord rec, string& forms) {
    forms.clear();
    if (rec.VerbClass == 0) return;
    rec.Compound = 0;
    const PresentForms& present = OccitanoRomance::KeptPresent<&BuildBothMoods>(rec);
    const TPersons& ind = present.Indicative;
    const TPersons& sub = present.Subjunctive;
    TPersons f;
    f[2] = ind[3];
    f[3] = sub[3];
    f[4] = sub[4];
    f[5] = ind[5];
    f[6] = sub[6];
    const string& stem = rec.Stem;
    // Verbs whose 2nd singular comes from the subjunctive take its 2nd plural too (sigueu,
    // digueu, estigueu, pugueu, sapigueu).
    if (IsOneOf(rec.VerbClass, {35, 45, 47, 71, 84})) f[5] = sub[5];
    switch (rec.VerbClass) {
    case 5: f[2] = ReplaceLast(f[2], "a", "es"); break;
    case 34: f[2] = ReplaceLast(f[2], "à", "*és"); break;
    case 35: f[2] = ReplaceLast(f[2], "u", "*gues"); break;
    case 45: f[2] = ReplaceLast(f[2], "é", "*sigue"); break;
    case 47: f[2] = ReplaceLast(f[2], "à", "*igues"); break;
    case 48: f[2] = ReplaceLast(f[2], "a", "*es"); break;
    case 51:
        for (int p = 2; p <= 6; ++p)
            f[p] = TextRules::NthField("/*hages/*hagi/*hàgim/*hàgiu/*hagin/", p);
        break;
    case 64:
        f[2] += "*n;" + ReplaceLast(stem, "en", "*ingues");
        f[5] += ";" + ReplaceLast(stem, "en", "*ingueu");
        break;
    case 71: f[2] = ReplaceLast(stem, "od", "*ugues"); break;
    case 73:
    case 81: f[2] += "*n"; break;
    case 89:
        f[2] += ";" + ReplaceLast(f[2], "é", "*en") + ";" + ReplaceLast(stem, "en", "*ingues");
        f[5] += ";" + ReplaceLast(stem, "en", "*ingueu");
        break;
    case 84: f[2] = ReplaceLast(stem, "ab", "*àpigues"); break;
    case 97: f[2] = ReplaceLast(stem, "en", "*ine"); break;
    case 98:
        f[2] = ReplaceLast(stem, "u", "*ges") + ";" + ReplaceLast(stem, "u", "*s");
        f[5] = ReplaceLast(stem, "u", "*geu") + ";" + f[5];
        break;
    case 100:
        f[2] = ReplaceLast(stem, "ol", "*ulgues");
        f[5] = ReplaceLast(stem, "ol", "*ulgueu");
        break;
    default: break;
    }
    if (rec.Reflexive != 0)
        for (int p = 2; p <= 6; ++p)
            f[p] = ModuleHelpers::EachAlternative(
                f[p], [p](string_view a) { return WithEnclitic(a, p); });
    ModuleSkeleton::JoinPersons(f, forms);
}

void Register(TLanguageModule& m) {
    Conj_Cat::Module::Register(m, &PrepareVerb, {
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

} // namespace Taiv_Cat
