// Asturian module: data, preparation and the generators on records built by hand, then the
// bundled lexicon through Taivuta::Inflect.
#include <gtest/gtest.h>

#include <string>

#include "tests/unit/bundled_lexicon.h"
#include "core/lexicon.h"
#include "core/options.h"
#include "core/taivuta.h"
#include "core/text_rules.h"
#include "languages/ibero/ast.h"

namespace {

TVerbRecord Rec(std::string stem, int verbClass, int type, std::string rules = "") {
    TVerbRecord r;
    r.Stem = std::move(stem);
    r.VerbClass = static_cast<uint8_t>(verbClass);
    r.ConjugationType = static_cast<uint8_t>(type);
    r.Language = 16;
    r.VerbRules = std::move(rules);
    return r;
}

using Generator = void (*)(TVerbRecord, std::string&);

std::string Gen(Generator g, TVerbRecord r, int second = 0, int variant = 0) {
    r.SecondSeries = static_cast<uint8_t>(second);
    r.Variant = static_cast<uint8_t>(variant);
    std::string forms = "untouched";
    g(r, forms);
    return forms;
}

TEST(AsturianModule, DataTables) {
    int withRules = 0;
    for (int c = -1; c <= 20; ++c) withRules += !C_ast::RuleOfClass(static_cast<int16_t>(c)).empty();
    EXPECT_EQ(withRules, 4);
    EXPECT_EQ(C_ast::RuleOfClass(1), "6m{a>e}/7c{s>}");
    EXPECT_EQ(C_ast::RuleOfClass(3), "7b{e>i}/7c{s>i}");
    EXPECT_EQ(Suf::EndingsAst.size(), 108u);
    EXPECT_EQ(Suf::Endings_ast(0), "o,es,a,amos,");
    EXPECT_EQ(Suf::Endings_ast(26), "ió,imos,istis,ieron,");
    EXPECT_EQ(Suf::Endings_ast(27), "");
    EXPECT_EQ(Conj_ast::Ending(85), "yo");
    EXPECT_EQ(Conj_ast::Ending(108), "ieron");
    EXPECT_EQ(Conj_ast::Ending(0), "");
    EXPECT_EQ(Conj_ast::Ending(109), "");
    EXPECT_EQ(VerbLexicon::Pronoun(16, 0, 4), "nós");
}

TEST(AsturianModule, TypeByEnding) {
    const struct { const char* verb; int type; } cases[] = {
        {"cantar", 1}, {"beber", 2}, {"partir", 3}, {"oír", 0}, {"r", 0}, {"", 0}, {"ar", 1},
    };
    for (const auto& c : cases) EXPECT_EQ(Conj_ast::TypeByEnding(c.verb), c.type) << c.verb;
}

struct Case {
    Generator G;
    int Second;
    int Variant;
    const char* Want;
};

void Check(const TVerbRecord& r, std::initializer_list<Case> cases) {
    int i = 0;
    for (const Case& c : cases) EXPECT_EQ(Gen(c.G, r, c.Second, c.Variant), c.Want) << "case " << i++;
}

using namespace Taiv_ast;

TEST(AsturianModule, RegularVerbOfEachGroup) {
    Check(Rec("cant", 1, 1), {
        {Present, 0, 0, "canto/cantes/canta/cantamos/cantáis/canten/"},
        {Present, 1, 0, "cante/cantes/cante/cantemos/cantéis/canten/"},
        {Past, 0, 0, "cantaba/cantabes/cantaba/cantábemos/cantabeis/cantaben/"},
        {Past, 1, 0, "cantare/cantares/cantare/cantáremos/cantareis/cantaren/"},
        {Pluperfect, 0, 0, "cantara/cantaras/cantara/cantáramos/cantarais/cantaran/"},
        {Preterite, 0, 0, "canté/cantasti/cantó/cantemos/cantastis/cantaron/"},
        {FutureConditional, 0, 1, "cantaré/cantarás/cantará/cantaremos/cantaréis/cantarán/"},
        {FutureConditional, 0, 0, "cantaría/cantaríes/cantaría/cantaríemos/cantaríeis/cantaríen/"},
        {Imperative, 0, 0, "/canta///cantái//"},
        {Infinitive, 0, 0, "cantar/"},
        {Gerund, 0, 0, "cantando;cantendo/"},
        {PastParticiple, 0, 0, "cantao/"},
    });
    Check(Rec("beb", 2, 2), {
        {Present, 0, 0, "bebo/bebes/bebe/bebemos/bebéis/beben/"},
        {Present, 1, 0, "beba/bebas/beba/bebamos/bebáis/beban/"},
        {Past, 0, 0, "bebía/bebíes/bebía/bebíemos/bebíeis/bebíen/"},
        {Past, 1, 0, "bebiere/bebieres/bebiere/bebiéremos/bebiereis/bebieren/"},
        {Pluperfect, 0, 0, "bebiera/bebieras/bebiera/bebiéramos/bebierais/bebieran/"},
        {Preterite, 0, 0, "bebí/bebisti/bebió/bebimos/bebistis/bebieron/"},
        {Imperative, 0, 0, "/bebi///bebéi//"},
        {Gerund, 0, 0, "bebiendo/"},
        {PastParticiple, 0, 0, "bebío/"},
    });
    Check(Rec("part", 3, 3), {
        {Present, 0, 0, "parto/partes/parte/partimos/partís/parten/"},
        {Present, 1, 0, "parta/partas/parta/partamos/partáis/partan/"},
        {Imperative, 0, 0, "/parti///partíi//"},
        {FutureConditional, 0, 1, "partiré/partirás/partirá/partiremos/partiréis/partirán/"},
    });
    // A class without codes: the gerund has no alternative, the imperative keeps its s.
    Check(Rec("cant", 5, 1), {
        {Gerund, 0, 0, "cantando/"},
        {Imperative, 0, 0, "/canta///cantáis//"},
    });
}

TEST(AsturianModule, Tener) {
    Check(Rec("ten", 10, 2), {
        {Present, 0, 0, "ten*go/t*ienes/t*ien/tenemos/tenéis/t*ienen/"},
        {Present, 1, 0, "ten*ga/ten*gas/ten*ga/ten*gamos/ten*gáis/ten*gan/"},
        {Preterite, 0, 0, "t*uvi/t*uvisti/t*uvo/t*uvimos/t*uvistis/t*uvieron/"},
        {Past, 0, 0, "tenía/teníes/tenía/teníemos/teníeis/teníen/"},
        {Past, 1, 0, "t*uviere/t*uvieres/t*uviere/t*uviéremos/t*uviereis/t*uvieren/"},
        {Pluperfect, 0, 0, "t*uviera/t*uvieras/t*uviera/t*uviéramos/t*uvierais/t*uvieran/"},
        {FutureConditional, 0, 1, "ten*dré/ten*drás/ten*drá/ten*dremos/ten*dréis/ten*drán/"},
        {FutureConditional, 0, 0, "ten*dría/ten*dríes/ten*dría/ten*dríemos/ten*dríeis/ten*dríen/"},
        {Imperative, 0, 0, "/t*en///tenéi//"},
        {Gerund, 0, 0, "teniendo/"},
        {PastParticiple, 0, 0, "tenío/"},
    });
}

TEST(AsturianModule, OwnRuleCodes) {
    // 0a/0b respell and extend the infinitive; the future builds on its first alternative.
    Check(Rec("cant", 1, 1, "0a{ar>ár}/0b{>cantare}"), {
        {Infinitive, 0, 0, "cantár;cantare/"},
        {FutureConditional, 0, 1, "cantáré/cantárás/cantárá/cantáremos/cantáréis/cantárán/"},
    });
    Check(Rec("escrib", 3, 3, "4a{escrib>escrito}/4b{>escritu}"), {
        {PastParticiple, 0, 0, "escrito;escritu/"},
    });
    // 2a changes the preterite stem; 8a of the verb reaches the pluperfect only.
    Check(Rec("beb", 2, 2, "2a{b>v}/8a{eb>ob}"), {
        {Preterite, 0, 0, "beví/bevisti/bevió/bevimos/bevistis/bevieron/"},
        {Pluperfect, 0, 0, "bobiera/bobieras/bobiera/bobiéramos/bobierais/bobieran/"},
        {Past, 1, 0, "bebiere/bebieres/bebiere/bebiéremos/bebiereis/bebieren/"},
    });
}

TEST(AsturianModule, GroupZeroGivesBareStems) {
    Check(Rec("o", 2, 0), {
        {Present, 0, 0, "o/o/o/o/o/o/"},
        {Infinitive, 0, 0, "o/"},
        {Gerund, 0, 0, "o/"},
        {PastParticiple, 0, 0, "o/"},
        {FutureConditional, 0, 1, "oé/oás/oá/oemos/oéis/oán/"},
    });
    Check(Rec("", 1, 1), {
        {Present, 0, 0, "o/es/a/amos/áis/en/"},
        {Imperative, 0, 0, "/a///ái//"},
    });
}

class AsturianLexicon : public BundledLexiconTest {};

std::string Forms(const char* verb, int tense) {
    return TextRules::StripFormMarks(Taivuta::Inflect(16, static_cast<uint16_t>(tense), verb, 0));
}

TEST_F(AsturianLexicon, PreparationAndForms) {
    TVerbRecord rec;
    rec.Language = 16;
    Taiv_ast::PrepareVerb(16, "tener", rec);
    EXPECT_EQ(rec.Stem, "ten");
    EXPECT_EQ(rec.VerbClass, 10);
    EXPECT_EQ(rec.ConjugationType, 2);

    const struct { const char* verb; int tense; const char* want; } rows[] = {
        {"tener", 0, "tengo/tienes/tien/tenemos/tenéis/tienen/"},
        {"tener", 8, "/ten///tenéi//"},
        {"falar", 10, "tengo falao/tienes falao/tien falao/tenemos falao/tenéis falao/tienen falao/"},
        {"beber", 15, "tendré bebío/tendrás bebío/tendrá bebío/tendremos bebío/tendréis bebío/tendrán bebío/"},
        {"vivir", 4, "viví/vivisti/vivió/vivimos/vivistis/vivieron/"},
        {"abrir", 22, "abierto/"},
        {"escribir", 13, "tuviere escrito/tuvieres escrito/tuviere escrito/tuviéremos escrito/tuviereis escrito/tuvieren escrito/"},
        {"romper", 22, "roto/"},
        {"estudiar", 1, "estudie/estudies/estudie/estudiemos/estudiéis/estudien/"},
        {"falar", 9, "falara/falaras/falara/faláramos/falarais/falaran/"},
        {"falar", 16, ""},
        {"falar", 23, ""},
    };
    for (const auto& r : rows) EXPECT_EQ(Forms(r.verb, r.tense), r.want) << r.verb << " " << r.tense;
}

TEST_F(AsturianLexicon, UnknownShortAndOddInputGiveNothing) {
    for (const char* verb : {"", "a", "ar", "se", "x/y", "fal;ar", "*falar", "cantarar", "hablar"})
        for (int tense : {0, 1, 2, 4, 5, 8, 9, 10, 20, 21, 22})
            EXPECT_EQ(Taivuta::Inflect(16, static_cast<uint16_t>(tense), verb, 0), "")
                << verb << " " << tense;
}

} // namespace
