// Galician module: data, helpers and preparation on small fixtures, then the bundled lexicon
// through Taivuta::Inflect.
#include <gtest/gtest.h>

#include <string>

#include "tests/unit/bundled_lexicon.h"
#include "tests/unit/lexicon_fixture.h"
#include "core/engine_state.h"
#include "core/lexicon.h"
#include "core/options.h"
#include "core/taivuta.h"
#include "core/text_rules.h"
#include "languages/ibero/gal.h"

namespace {

TEST(GalicianModule, DataTables) {
    int withRules = 0;
    // The range runs past both ends of the classes, so the count also shows that numbers outside
    // them add nothing.
    for (int c = -1; c <= 110; ++c) withRules += !C_gal::RuleOfClass(static_cast<int16_t>(c)).empty();
    EXPECT_EQ(withRules, 75);
    // An empty rule does not mean an unknown class: 14 and 77 are the classes the Preparation test
    // expects for lavar and beber.
    for (int c : {14, 77, 49, 50, 108}) EXPECT_EQ(C_gal::RuleOfClass(static_cast<int16_t>(c)), "") << c;
    EXPECT_EQ(C_gal::RuleOfClass(87), "ei käytössä");
    // Starts as "x" so that the overload with an output argument must really overwrite it.
    std::string_view viaVar = "x";
    C_gal::RuleOfClass(15, viaVar);
    EXPECT_EQ(viaVar, "4a{r>erto}");
    // The endings are read in groups of four counted from 0, while single entries count from 1.
    // Group 21 therefore starts after 84 entries, at entry 85. The 156 entries make groups 0 to
    // 38, so group 39 and entry 157 are the first ones past the end, and both must give an empty
    // string.
    EXPECT_EQ(Suf::EndingsGal.size(), 156u);
    EXPECT_EQ(Suf::Endings_gal(0), "o,as,a,amos,");
    EXPECT_EQ(Suf::Endings_gal(21), "eu,ti,el,nós,"); // entries 85-88: the subject pronouns
    EXPECT_EQ(Suf::Endings_gal(39), "");
    EXPECT_EQ(Conj_Gal::Pronoun(0, 4), "nós");
    EXPECT_EQ(Conj_Gal::Pronoun(1, 5), "vos");
    EXPECT_EQ(Conj_Gal::Ending(157), "");
}

// A "/" inside braces starts a list item, and an item that began like a key would be read
// as a code of its own.
TEST(GalicianModule, NoListItemLooksLikeACode) {
    // Codes begin with a digit, as in "4a{r>erto}", or with P, as in "P{u>ü}". The depth counter
    // limits the check to slashes inside braces; outside them a slash may be followed by a new
    // code. Keep this in mind when adding a list to a rule.
    for (int c = 1; c <= 107; ++c) {
        const std::string_view r = C_gal::RuleOfClass(static_cast<int16_t>(c));
        int depth = 0;
        for (std::size_t i = 0; i < r.size(); ++i) {
            if (r[i] == '{') ++depth;
            if (r[i] == '}') --depth;
            // The bound on i + 1 comes before the look-ahead, so a slash at the very end of a rule
            // is passed over without reading beyond the view.
            if (depth > 0 && r[i] == '/' && i + 1 < r.size()) {
                const char next = r[i + 1];
                EXPECT_FALSE((next >= '0' && next <= '9') || next == 'P') << "class " << c;
            }
        }
    }
}

TEST(GalicianModule, TypeByEndingTakesTheLastMatchingRow) {
    // An ending that matches no row gives 0, as do the empty string and a lone "r". The 6 of saír
    // is not what its prepared record holds: the Preparation test expects type 3 with LanguageFlag
    // 1 there.
    const struct { const char* verb; int type; } cases[] = {
        {"falar", 1}, {"beber", 2}, {"partir", 3}, {"pór", 2}, {"compor", 2}, {"saír", 6},
        {"r", 0}, {"", 0}, {"falou", 0},
    };
    for (const auto& c : cases) EXPECT_EQ(Conj_Gal::TypeByEnding(c.verb), c.type) << c.verb;
}

TEST(GalicianModule, JoinRespellsTheStem) {
    // The last consonant is respelled to keep its sound before the new vowel: coz + e gives coce,
    // venc + o gives venzo, busc + ei gives busquei. A respelled stem gets "+" in front of the
    // word, while an accent added to the ending puts it at the joint, as in sa+íche. The ending ín
    // already has its accent, so saín has no mark. The rule P{u>ü} keeps the u that segu + o
    // otherwise loses, and an empty stem returns the ending alone.
    const struct { const char* stem; const char* ending; int type; const char* rules; const char* want; } cases[] = {
        {"coz", "e", 1, "", "+coce"},   {"venc", "o", 2, "", "+venzo"}, {"eleg", "a", 2, "", "+eleja"},
        {"sa", "iche", 6, "", "sa+íche"}, {"sa", "ín", 6, "", "saín"},  {"busc", "ei", 1, "", "+busquei"},
        {"pag", "e", 1, "", "+pague"},  {"segu", "o", 3, "", "+sego"},  {"segu", "o", 3, "P{u>ü}", "seguo"},
        {"fal", "o", 1, "", "falo"},    {"", "o", 2, "", "o"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Conj_Gal::JoinStemEnding(c.stem, c.ending, static_cast<uint8_t>(c.type), c.rules), c.want)
            << c.stem << "+" << c.ending;
}

// The pronoun goes on every alternative, and the longer word takes the stress accent it needs.
TEST(GalicianModule, EncliticOnEveryAlternativeWithItsAccent) {
    // The s of the form drops before nos but stays before te: lavamos gives lavámonos, lavarás
    // gives lavaraste. Accents are worked out again for the longer word: lavo gains one, lavarás
    // and erguín lose theirs, and saín keeps its own because the í still has to stand apart from
    // the a.
    const struct { const char* form; int person; const char* want; } cases[] = {
        {"lavamos", 4, "lavámonos"}, {"lavo", 1, "lávome"},       {"lavei", 1, "laveime"},
        {"lavarás", 2, "lavaraste"}, {"lavaría", 1, "lavaríame"}, {"lavabamos", 4, "lavabámonos"},
        {"partiu", 3, "partiuse"},   {"saín", 1, "saínme"},       {"erguín", 1, "erguinme"},
        {"poñemos;pomos", 4, "poñémonos;pómonos"}, {"vou", 1, "voume"}, {"*vai", 3, "*vaise"},
        // Marks inside the word are no letters: fa*i is one syllable, ca*ibo two.
        {"fa*i", 3, "fa*ise"},       {"*ca*ibo", 1, "*cá*ibome"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Conj_Gal::AppendEnclitic(c.form, 1, static_cast<uint8_t>(c.person)), c.want) << c.form;
    // With 0 as the second argument the form comes back unchanged, even though a person is given.
    EXPECT_EQ(Conj_Gal::AppendEnclitic("lavamos", 0, 4), "lavamos");
}

// Options and the open database are shared by the whole test program. Resetting before and after
// each test, and closing the database, keeps a fixture lexicon or a changed option from reaching
// the tests that follow.
class GalicianFixture : public ::testing::Test {
protected:
    void SetUp() override { Options::ResetAll(); }
    void TearDown() override {
        Options::ResetAll();
        VerbLexicon::CloseDatabase();
    }
};

// The small lexicon lists six verbs; lavar, saír and beber are not among them and must get classes
// 14, 49 and 77 without it. Both lavar-se and lavarse come down to the stem lav with Reflexive
// set. For decir the type is 2 although it ends in -ir, so the type cannot be read from the ending
// alone.
TEST_F(GalicianFixture, Preparation) {
    Fixture::File file(VerbDb::Build({Fixture::Lang(6, "Galician", {
        {"pór", 55, ""}, {"compor", 55, ""}, {"repor", 55, ""}, {"ouvir", 47, ""}, {"decir", 24, ""},
        {"distraer", 74, ""},
    })}));
    // A fatal check, because the expected classes of the listed verbs mean nothing without the
    // lexicon.
    ASSERT_EQ(VerbLexicon::OpenDatabase(file.Path()), 0);
    const struct { const char* verb; const char* stem; int cls, type, flag, reflexive; } cases[] = {
        {"lavar-se", "lav", 14, 1, 0, 1}, {"lavarse", "lav", 14, 1, 0, 1}, {"pór", "poñ", 55, 2, 0, 0},
        {"compor", "compoñ", 55, 2, 0, 0}, {"repor", "repoñ", 55, 2, 0, 0}, {"ouvir", "o", 47, 3, 1, 0},
        {"decir", "dic", 24, 2, 0, 0},    {"saír", "sa", 49, 3, 1, 0},     {"beber", "beb", 77, 2, 0, 0},
    };
    for (const auto& c : cases) {
        // A new record for each verb, so no stem, flag or reflexive mark is carried over from the
        // case before.
        TVerbRecord rec;
        rec.Language = 6;
        Taiv_Gal::PrepareVerb(6, c.verb, rec);
        EXPECT_EQ(rec.Stem, c.stem) << c.verb;
        EXPECT_EQ(rec.VerbClass, c.cls) << c.verb;
        EXPECT_EQ(rec.ConjugationType, c.type) << c.verb;
        EXPECT_EQ(rec.LanguageFlag, c.flag) << c.verb;
        EXPECT_EQ(rec.Reflexive, c.reflexive) << c.verb;
    }
    // The prepared stem ends in ñ, yet the infinitive must come back as it was entered: pór with
    // its accent, compor and repor without.
    EXPECT_EQ(TextRules::StripFormMarks(Taivuta::Inflect(6, 20, "pór", 0)), "pór/");
    EXPECT_EQ(TextRules::StripFormMarks(Taivuta::Inflect(6, 20, "compor", 0)), "compor/");
    EXPECT_EQ(TextRules::StripFormMarks(Taivuta::Inflect(6, 20, "repor", 0)), "repor/");
    // Only the i of the ending takes the accent of a verb with the flag.
    EXPECT_EQ(TextRules::StripFormMarks(Taivuta::Inflect(6, 0, "distraer", 0)),
              "distraio/distraes/distrae/distraemos/distraedes/distraen/");
    // The stressed i is written í, but in the first and second person plural the stress moves on
    // and the i becomes ï: distraía, but distraïamos.
    EXPECT_EQ(TextRules::StripFormMarks(Taivuta::Inflect(6, 2, "distraer", 0)),
              "distraía/distraías/distraía/distraïamos/distraïades/distraían/");
}

class GalicianForms : public BundledLexiconTest {};

// Strips the marks, so the rows compare spelling only; the Marks test calls Inflect directly to
// see them.
std::string Forms(const char* verb, int tense) {
    return TextRules::StripFormMarks(Taivuta::Inflect(6, static_cast<uint16_t>(tense), verb, 0));
}

// Want holds one field per person, each closed by "/", with alternatives inside a field parted by
// ";". The imperative has no first person singular, so its rows begin with an empty field, as in
// "/fala/fale/". Non-finite tenses have a single field.
struct Row {
    const char* Verb;
    int Tense;
    const char* Want;
};

// Rows run in the order given, which VerbInHandWithAndWithoutPronoun relies on. A mismatch does
// not stop the loop, so one run reports every failing row.
void CheckRows(std::initializer_list<Row> rows) {
    for (const Row& r : rows) EXPECT_EQ(Forms(r.Verb, r.Tense), r.Want) << r.Verb << " tense " << r.Tense;
}

// Besides the plain endings, the rows cover respelling inside a regular verb: coñecer has z only
// before o, and buscar has qu only before e. Tenses 10 and 23 must give an entirely empty string,
// not a row of empty fields.
TEST_F(GalicianForms, RegularVerbs) {
    CheckRows({
        {"falar", 0, "falo/falas/fala/falamos/falades/falan/"},
        {"falar", 1, "fale/fales/fale/falemos/faledes/falen/"},
        {"falar", 2, "falaba/falabas/falaba/falabamos/falabades/falaban/"},
        {"falar", 4, "falei/falaches/falou/falamos/falastes/falaron/"},
        {"falar", 9, "falara/falaras/falara/falaramos/falarades/falaran/"},
        {"falar", 3, "falase/falases/falase/falásemos/falásedes/falasen/"},
        {"falar", 6, "falar/falares/falar/falarmos/falardes/falaren/"},
        {"falar", 5, "falarei/falarás/falará/falaremos/falaredes/falarán/"},
        {"falar", 7, "falaría/falarías/falaría/falariamos/falariades/falarían/"},
        {"falar", 8, "/fala/fale/falemos/falade/falen/"},
        {"falar", 18, "falar/falares/falar/falarmos/falardes/falaren/"},
        {"falar", 21, "falando/"},
        {"falar", 22, "falado/"},
        {"beber", 4, "bebín/bebiches/bebeu/bebemos/bebestes/beberon/"},
        {"partir", 4, "partín/partiches/partiu/partimos/partistes/partiron/"},
        {"coñecer", 0, "coñezo/coñeces/coñece/coñecemos/coñecedes/coñecen/"},
        {"buscar", 4, "busquei/buscaches/buscou/buscamos/buscastes/buscaron/"},
        // Unlisted verbs are classed by their ending.
        {"saltitar", 0, "saltito/saltitas/saltita/saltitamos/saltitades/saltitan/"},
        {"falar", 10, ""},
        {"falar", 23, ""},
    });
}

// The í of saír comes and goes with the stress: saíra has it, sairamos does not, and the imperfect
// has ï in saïamos. The verb traer shows the contrast, as its endings in e stay plain in traemos.
// In the future of oír each field carries two alternatives, one from each stem.
TEST_F(GalicianForms, VerbsWithTheAccentedI) {
    CheckRows({
        {"saír", 0, "saio/saes/sae/saímos/saídes/saen/"},
        {"saír", 2, "saía/saías/saía/saïamos/saïades/saían/"},
        {"saír", 4, "saín/saíches/saíu/saímos/saístes/saíron/"},
        {"saír", 9, "saíra/saíras/saíra/sairamos/sairades/saíran/"},
        {"saír", 20, "saír/"},
        {"saír", 21, "saíndo/"},
        {"saír", 22, "saído/"},
        {"traer", 0, "traio/traes/trae/traemos/traedes/traen/"},
        {"traer", 4, "trouxen/trouxeches/trouxo/trouxemos/trouxestes/trouxeron/"},
        {"oír", 5, "oirei;ouvirei/oirás;ouvirás/oirá;ouvirá/oiremos;ouviremos/oiredes;ouviredes/oirán;ouvirán/"},
    });
}

// Accents depend on the length of the word: pos and pon have none, but the compounds compós and
// compón need one. The future porei drops the accent of the infinitive pór. Compounds follow their
// base verb in the same way, so desfacer gives desfago and desfás.
TEST_F(GalicianForms, IrregularVerbs) {
    CheckRows({
        {"pór", 0, "poño/pos/pon/poñemos/poñedes/poñen/"},
        {"pór", 5, "porei/porás/porá/poremos/poredes/porán/"},
        {"pór", 20, "pór/"},
        {"compor", 0, "compoño/compós/compón/compoñemos/compoñedes/compoñen/"},
        {"ser", 0, "son/es/é/somos/sodes/son/"},
        {"ser", 4, "fun/fuches/foi/fomos/fostes/foron/"},
        {"ser", 8, "/sé/sexa/sexamos/sede/sexan/"},
        {"ir", 0, "vou/vas/vai/imos/ides/van/"},
        {"ir", 8, "/vai/vaia/vaiamos/ide/vaian/"},
        {"estar", 4, "estiven/estiveches/estivo/estivemos/estivestes/estiveron/"},
        {"ter", 0, "teño/tes/ten/temos/tedes/teñen/"},
        {"vir", 0, "veño/vés/vén/vimos/vides/veñen/"},
        {"facer", 4, "fixen/fixeches/fixo/fixemos/fixestes/fixeron/"},
        {"facer", 22, "feito/"},
        {"dicir", 0, "digo/dis/di/dicimos/dicides/din/"},
        {"dicir", 20, "dicir/"},
        {"ver", 4, "vin/viches/viu/vimos/vistes/viron/"},
        {"rir", 1, "ría/rías/ría/riamos/riades/rían/"},
        {"rir", 4, "rin/riches/riu/rimos/ristes/riron/"},
        {"pedir", 1, "pida/pidas/pida/pidamos/pidades/pidan/"},
        {"pedir", 0, "pido/pides/pide/pedimos/pedides/piden/"},
        {"sentir", 0, "sinto/sentes/sente/sentimos/sentides/senten/"},
        {"subir", 0, "subo/sobes/sobe/subimos/subides/soben/"},
        {"desfacer", 0, "desfago/desfás/desfai/desfacemos/desfacedes/desfán/"},
    });
}

// The marks of the forms: "*" before the irregular part, "+" before a spelling change.
TEST_F(GalicianForms, Marks) {
    // These rows compare the raw result of Inflect. A mark may stand inside a word, as in po*s,
    // and a word may hold two, as in *s*exa. In the preterite of saír the first form has no "+"
    // because its ending is already spelled ín, while sa+íches has its accent added at the joint.
    const struct { const char* verb; int tense; const char* want; } rows[] = {
        {"pór", 0, "poño/po*s/po*n/poñemos/poñedes/poñen/"},
        {"ser", 8, "/*sé/*s*exa/*s*examos/*sede/*s*exan/"},
        {"saír", 0, "sa+io/saes/sae/sa+ímos/sa+ídes/saen/"},
        {"saír", 4, "saín/sa+íches/sa+íu/sa+ímos/sa+ístes/sa+íron/"},
        {"saír", 2, "saía/saías/saía/sa+ïamos/sa+ïades/saían/"},
        {"reabrir", 22, "*reaberto/"},
        {"entreabrir", 22, "*entreaberto/"},
    };
    for (const auto& r : rows)
        EXPECT_EQ(Taivuta::Inflect(6, static_cast<uint16_t>(r.tense), r.verb, 0), r.want) << r.verb;
}

// The pronoun follows the person of each field, while the infinitive and the gerund take se. The s
// drops only before nos: lavamos gives lavámonos, but lavades keeps it in lavádesvos. The
// imperative lavade has no s to keep, hence lavádevos. In the future, lavarán loses its accent in
// lavaranse.
TEST_F(GalicianForms, ReflexiveVerbs) {
    CheckRows({
        {"lavar-se", 0, "lávome/lávaste/lávase/lavámonos/lavádesvos/lávanse/"},
        {"lavarse", 1, "láveme/láveste/lávese/lavémonos/lavédesvos/lávense/"},
        {"lavar-se", 4, "laveime/lavácheste/lavouse/lavámonos/lavástesvos/laváronse/"},
        {"lavar-se", 5, "lavareime/lavaraste/lavarase/lavarémonos/lavarédesvos/lavaranse/"},
        {"lavar-se", 8, "/lávate/lávese/lavémonos/lavádevos/lávense/"},
        {"lavar-se", 20, "lavarse/"},
        {"lavar-se", 21, "lavándose/"},
        // The pronoun reaches every alternative and is not lost to a list code.
        {"pór-se", 0, "póñome/poste/ponse/poñémonos/poñédesvos/póñense/"},
        {"pór-se", 21, "póndose/"},
        {"pór-se", 5, "poreime/poraste/porase/porémonos/porédesvos/poranse/"},
    });
}

// The verb in hand asked in turn with and without its pronoun: each answer is the one it has alone.
TEST_F(GalicianForms, VerbInHandWithAndWithoutPronoun) {
    // The order of the rows is the point of this test, so do not sort them. The last present of
    // lavar comes straight after that of lavar-se, and a leftover pronoun or accent would turn
    // lavo into lávome. The pair saír-se and saír checks the same in tense 9, where saírame must
    // not affect saíra.
    CheckRows({
        {"lavar", 4, "lavei/lavaches/lavou/lavamos/lavastes/lavaron/"},
        {"lavar-se", 9, "lavárame/laváraste/lavárase/lavarámonos/lavarádesvos/laváranse/"},
        {"lavar-se", 3, "laváseme/laváseste/lavásese/lavásemonos/lavásedesvos/lavásense/"},
        {"lavar", 3, "lavase/lavases/lavase/lavásemos/lavásedes/lavasen/"},
        {"lavar-se", 0, "lávome/lávaste/lávase/lavámonos/lavádesvos/lávanse/"},
        {"lavar", 0, "lavo/lavas/lava/lavamos/lavades/lavan/"},
        {"saír-se", 9, "saírame/saíraste/saírase/sairámonos/sairádesvos/saíranse/"},
        {"saír", 9, "saíra/saíras/saíra/sairamos/sairades/saíran/"},
        {"saír", 4, "saín/saíches/saíu/saímos/saístes/saíron/"},
    });
}

// Calls the generator directly, because the extra forms switched on here can be seen in its own
// output but not in what Inflect returns.
TEST_F(GalicianForms, PreteriteOptions) {
    EngineOptions.OptLGal_2sg4 = 1;
    EngineOptions.OptLGal_3sg1 = 1;
    TVerbRecord rec;
    rec.Language = 6;
    // Nonzero is success here, the reverse of OpenDatabase. The generator reads the prepared
    // record, so a failed preparation has to end the test.
    ASSERT_NE(Taivuta::PrepareVerb("beber", rec), 0);
    rec.Variant = 1;
    std::string forms;
    Taiv_Gal::PreteriteStemTenses(rec, forms);
    // Fields count from 1, so 2 is the second person singular. The literal is split after \xBD
    // because a hex escape takes in all hex digits that follow, and the e and c of eches would
    // become part of it.
    EXPECT_EQ(TextRules::NthField(forms, 2), "bebiches;beb\xBD" "eches");
    // The record is replaced, not reused, so nothing from beber can shape the forms of partir;
    // language and variant must therefore be set again.
    rec = TVerbRecord{};
    rec.Language = 6;
    ASSERT_NE(Taivuta::PrepareVerb("partir", rec), 0);
    rec.Variant = 1;
    Taiv_Gal::PreteriteStemTenses(rec, forms);
    EXPECT_EQ(TextRules::NthField(forms, 3), "partiu;part\xBD" "eu");
    // The archaic alternative reaches the client only with the archaism option.
    EXPECT_EQ(Forms("beber", 4), "bebín/bebiches/bebeu/bebemos/bebestes/beberon/");
}

// The list covers input that is too short, a bare ending, a pronoun without a verb, the separators
// and mark used in the results, and a digit. Each must give an empty string in each listed tense,
// not a row of empty fields.
TEST_F(GalicianForms, ShortAndOddInputGiveNothing) {
    for (const char* verb : {"", "a", "ar", "er", "se", "-se", "ar-se", "x/y", "fal;ar", "*falar", "fal4r"})
        for (int tense : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 18, 20, 21, 22})
            EXPECT_EQ(Taivuta::Inflect(6, static_cast<uint16_t>(tense), verb, 0), "") << verb << " " << tense;
    // A real verb of two letters still works, so length alone must not be the reason for turning
    // input away. It also shows that the refused words before it left nothing behind that spoils
    // the next call.
    EXPECT_EQ(Forms("ir", 0), "vou/vas/vai/imos/ides/van/");
}

} // namespace
