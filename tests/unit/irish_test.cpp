// Irish module: its tables, lenition, the slender test and the generators on records built
// by hand (the bundled lexicon's forms are in tests/unit/languages/ire/forms.txt).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/language_info.h"
#include "core/languages.h"
#include "core/lexicon.h"
#include "languages/finnic_celtic_turkish/ire.h"

namespace {

TVerbRecord Rec(std::string stem, int verbClass, std::string rules = "") {
    TVerbRecord r;
    r.Stem = std::move(stem);
    r.VerbClass = static_cast<uint8_t>(verbClass);
    r.Language = 30;
    r.VerbRules = std::move(rules);
    return r;
}

std::string Gen(void (*g)(TVerbRecord, std::string&), TVerbRecord r, int variant = 0) {
    r.Variant = static_cast<uint8_t>(variant);
    std::string forms = "untouched";
    g(r, forms);
    return forms;
}

TEST(IrishModule, DataTables) {
    int withRules = 0;
    for (int c = -1; c <= 50; ++c) withRules += !C_ire::RuleOfClass(static_cast<int16_t>(c)).empty();
    EXPECT_EQ(withRules, 20);
    EXPECT_EQ(C_ire::RuleOfClass(1), "1p4/2l/2p9/3l/3p13/4p17/5l/5p21/6a{>////aigí//}/7p{>adh}");
    EXPECT_EQ(C_ire::RuleOfClass(20).size(), 255u);
    EXPECT_TRUE(C_ire::RuleOfClass(20).ends_with("/7p{téi"));
    EXPECT_EQ(C_ire::RuleOfClass(43), "");
    EXPECT_EQ(Suf::EndingsIre.size(), 200u);
    EXPECT_EQ(Conj_ire::Ending(14), "Pass.");
    EXPECT_EQ(Conj_ire::Ending(196), "tí");
    EXPECT_EQ(Conj_ire::Ending(201), "");
    EXPECT_EQ(Conj_ire::Module::Pronoun(1, 4), "muid");
    EXPECT_EQ(VerbLexicon::Pronoun(30, 0, 7), "Pass.");
}

TEST(IrishModule, Lenite) {
    const struct { const char* in; const char* out; } cases[] = {
        {"mol", "mhol"}, {"ól", "d'ól"}, {"éist", "d'éist"}, {"fág", "d'fhág"}, {"f", "d'fh"},
        {"lean", "lean"}, {"rith", "rith"}, {"seas", "sheas"}, {"sroich", "shroich"},
        {"scuab", "scuab"}, {"stad", "stad"}, {"s", "sh"}, {"Mol", "Mol"}, {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(Taiv_ire::Lenite(c.in), c.out) << c.in;
}

TEST(IrishModule, IsSlender) {
    const struct { const char* word; bool slender; } cases[] = {
        {"bris", true}, {"cuir", true}, {"mol", false}, {"ceannaigh", false}, {"éirigh", true},
        {"scríobh", false}, {"ím", true}, {"", false}, {"x", false},
    };
    for (const auto& c : cases) EXPECT_EQ(Taiv_ire::IsSlender(c.word), c.slender) << c.word;
}

// The class-20 row ends inside its "7p" code: no old or new part, the verbal noun is the stem.
TEST(IrishModule, UnfinishedCodeGivesNothing) {
    EXPECT_EQ(Gen(&Taiv_ire::Gerund, Rec("téigh", 20)), "téigh/");
    EXPECT_EQ(Gen(&Taiv_ire::Gerund, Rec("téigh", 20, "7a{>dul}")), "dul/");
}

// Every alternative gets the pronoun; an empty class row gives the bare stem and pronouns.
TEST(IrishModule, PronounsAndEmptyRows) {
    EXPECT_EQ(Gen(&Taiv_ire::Preterite, Rec("mol", 1, "2m{>//x////}")),
              "mhol+ mé/mhol+ tú/mhol+ sé;x sé/mhol+amar/mhol+ sibh/mhol+ siad/moladh/");
    EXPECT_EQ(Gen(&Taiv_ire::Present, Rec("mol", 7)),
              "mol/mol tú/mol sé/mol/mol sibh/mol siad/mol/");
    EXPECT_EQ(Gen(&Taiv_ire::FutureConditional, Rec("mol", 1), 1),
              "molfaidh mé/molfaidh tú/molfaidh sé/molfaimid/molfaidh sibh/molfaidh siad/molfar/");
}

// The pronouns come from the module's ending list, also one plugged in after the tenses used it.
TEST(IrishModule, PronounsFollowThePluggedList) {
    EXPECT_EQ(Gen(&Taiv_ire::Present, Rec("mol", 7)), "mol/mol tú/mol sé/mol/mol sibh/mol siad/mol/");
    std::vector<std::string_view> plugged(Suf::EndingsIre.begin(), Suf::EndingsIre.end());
    const int second = LanguageInfo::PronounBase(30) + LanguageInfo::ReflexiveStep(30) + 2;
    ASSERT_EQ(plugged.at(static_cast<std::size_t>(second - 1)), "tú");
    plugged[static_cast<std::size_t>(second - 1)] = "thusa";
    struct TRestore {
        ~TRestore() { Languages::MutableModule(30).Endings = Suf::EndingsIre; }
    } restore;
    Languages::MutableModule(30).Endings = plugged;
    EXPECT_EQ(Gen(&Taiv_ire::Present, Rec("mol", 7)), "mol/mol thusa/mol sé/mol/mol sibh/mol siad/mol/");
}

// The imperative is kept for the verb in hand, whose verbal noun is its second person when
// the verb names none: asked in turns for stems, classes and own rules, both follow the verb.
TEST(IrishModule, KeptImperativeFollowsTheVerb) {
    const GeneratorFn imperative = Languages::Module(30)[Role::Imperative];
    ASSERT_NE(imperative, nullptr);
    const TVerbRecord calls[] = {Rec("mol", 1), Rec("mol", 7), Rec("mol", 1, "6b{>//x////}"),
                                 Rec("bris", 2), Rec("mol", 1)};
    for (const TVerbRecord& r : calls) {
        std::string fresh;
        Taiv_ire::Imperative(r, fresh);
        EXPECT_EQ(Gen(imperative, r), fresh) << r.Stem << ' ' << int(r.VerbClass) << ' ' << r.VerbRules;
        EXPECT_EQ(Gen(&Taiv_ire::Infinitive, r), std::string(TextRules::FieldView(fresh, 2)) + "/")
            << r.Stem;
    }
    EXPECT_EQ(Gen(&Taiv_ire::Infinitive, Rec("mol", 1, "0a{>moladh}")), "moladh/");
}

} // namespace
