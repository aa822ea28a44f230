// Romanian through the dispatcher: the bundled lexicon form by form, the class guess for
// unlisted verbs, odd input, and the module's helpers.
#include <gtest/gtest.h>

#include "tests/unit/bundled_lexicon.h"
#include "tests/unit/lexicon_fixture.h"
#include "core/engine_state.h"
#include "core/taivuta.h"
#include "core/tense_names.h"
#include "core/text_rules.h"
#include "core/wide_output.h"
#include "languages/romance/rom.h"

namespace {

class RomanianLexicon : public BundledLexiconTest {};

std::string Raw(const std::string& verb, int tense) {
    return Taivuta::Inflect(5, static_cast<uint16_t>(tense), verb, 0);
}

// The forms of a tense without marks, one blank between persons.
std::string Tense(const std::string& verb, int tense) {
    std::string out;
    for (char c : TextRules::StripFormMarks(Raw(verb, tense))) out += c == '/' ? ' ' : c;
    if (!out.empty()) out.pop_back();
    return out;
}

struct Row {
    const char* verb;
    int tense; // 0 present, 1 subjunctive, 2 imperfect, 4 simple perfect, 5 future,
               // 7 conditional, 8 imperative, 10.. compound, 20 infinitive, 21 gerund,
               // 22 participle, 25 to 27 the periphrastic futures
    const char* forms;
};

TEST_F(RomanianLexicon, IrregularVerbsFormByForm) {
    const Row rows[] = {
        {"fi", 0, "sunt eSti este;e suntem sunteTi sunt"},
        {"fi", 1, "fiu fii fie fim fiTi fie"},
        {"fi", 2, "eram erai era eram eraTi erau"},
        {"fi", 4, "fusei;fui fuseSi;fuSi fuse;fu fuseråm;furåm fuseråTi;furåTi fuserå;furå"},
        {"fi", 8, " fii   fiTi "},
        {"fi", 12, "fusesem fuseseSi fusese fuseseråm fuseseråTi fuseserå"},
        {"fi", 20, "a fi"},
        {"fi", 21, "fiind"},
        {"fi", 22, "fost"},
        {"fi", 30, "a fi fost"},
        {"avea", 0, "am ai are;a avem;am aveTi;aTi au"},
        {"avea", 1, "am ai aibå avem aveTi aibå"},
        {"avea", 8, " ai   aveTi "},
        {"vrea", 0, "vreau vrei vrea vrem vreTi vor"},
        {"vrea", 8, " vrei   vreTi "},
        {"da", 0, "dau dai då dåm daTi dau"},
        {"da", 2, "dådeam dådeai dådea dådeam dådeaTi dådeau"},
        {"da", 4, "dådui dåduSi dådu dåduråm dåduråTi dådurå"},
        {"sta", 4, "ståtui ståtuSi ståtu ståturåm ståturåTi ståturå"},
        {"sta", 8, " stai   staTi "},
        {"lua", 0, "iau iei ia luåm luaTi iau"},
        {"bea", 8, " bea   beTi "},
        {"mânca", 0, "månânc månânci månâncå mâncåm mâncaTi månâncå"},
        {"face", 0, "fac faci face facem faceTi fac"},
        {"face", 8, " få   faceTi "},
        {"face", 21, "fåcând"},
        {"face", 22, "fåcut"},
        {"putea", 0, "pot poTi poate putem puteTi pot"},
        {"Sti", 0, "Stiu Stii Stie Stim StiTi Stiu"},
        {"Sti", 22, "Stiut"},
        {"veni", 0, "vin vii vine venim veniTi vin"},
        {"veni", 8, " vino   veniTi "},
        {"vedea", 1, "våd vezi vadå vedem vedeTi vadå"},
        {"vedea", 8, " vezi   vedeTi "},
        {"zice", 8, " zi   ziceTi "},
        {"duce", 4, "dusei duseSi duse duseråm duseråTi duserå"},
        {"merge", 1, "merg mergi meargå mergem mergeTi meargå"},
        {"scrie", 2, "scriam scriai scria scriam scriaTi scriau"},
        {"cunoaSte", 22, "cunoscut"},
        {"înTelege", 22, "înTeles"},
        {"coace", 4, "copsei copseSi coapse coapseråm coapseråTi coapserå"},
    };
    for (const Row& r : rows) EXPECT_EQ(Tense(r.verb, r.tense), r.forms) << r.verb << " " << r.tense;
}

TEST_F(RomanianLexicon, RegularPatternsFormByForm) {
    const Row rows[] = {
        {"cânta", 0, "cânt cânTi cântå cântåm cântaTi cântå"},
        {"cânta", 1, "cânt cânTi cânte cântåm cântaTi cânte"},
        {"cânta", 2, "cântam cântai cânta cântam cântaTi cântau"},
        {"cânta", 4, "cântai cântaSi cântå cântaråm cântaråTi cântarå"},
        {"cânta", 5, "voi cânta vei cânta va cânta vom cânta veTi cânta vor cânta"},
        {"cânta", 7, "aS cânta ai cânta ar cânta am cânta aTi cânta ar cânta"},
        {"cânta", 10, "am cântat ai cântat a cântat am cântat aTi cântat au cântat"},
        {"cânta", 11, "fi cântat fi cântat fi cântat fi cântat fi cântat fi cântat"},
        {"cânta", 15, "voi fi cântat vei fi cântat va fi cântat vom fi cântat veTi fi cântat vor fi cântat"},
        {"cânta", 17, "aS fi cântat ai fi cântat ar fi cântat am fi cântat aTi fi cântat ar fi cântat"},
        {"cânta", 25, "o så cânt o så cânTi o så cânte o så cântåm o så cântaTi o så cânte"},
        {"cânta", 27, "oi cânta îi cânta a cânta om cânta îTi cânta or cânta"},
        {"lucra", 0, "lucrez lucrezi lucreazå lucråm lucraTi lucreazå"},
        {"lucra", 1, "lucrez lucrezi lucreze lucråm lucraTi lucreze"},
        {"marca", 0, "marchez marchezi marcheazå marcåm marcaTi marcheazå"},
        {"studia", 0, "studiez studiezi studiazå studiem studiaTi studiazå"},
        {"studia", 21, "studiind"},
        {"intra", 0, "intru intri intrå intråm intraTi intrå"},
        {"pleca", 1, "plec pleci plece plecåm plecaTi plece"},
        {"juca", 0, "joc joci joacå jucåm jucaTi joacå"},
        {"spåla", 1, "spål speli spele spålåm spålaTi spele"},
        {"tåia", 0, "tai tai taie tåiem tåiaTi taie"},
        {"tåia", 21, "tåind"},
        {"citi", 0, "citesc citeSti citeSte citim citiTi citesc"},
        {"citi", 1, "citesc citeSti citeascå citim citiTi citeascå"},
        {"citi", 8, " citeSte   citiTi "},
        {"locui", 0, "locuiesc locuieSti locuieSte locuim locuiTi locuiesc"},
        {"dormi", 0, "dorm dormi doarme dormim dormiTi dorm"},
        {"dormi", 8, " dormi   dormiTi "},
        {"acoperi", 0, "acopår acoperi acoperå acoperim acoperiTi acoperå"},
        {"acoperi", 8, " acoperå   acoperiTi "},
        {"cådea", 8, " cazi   cådeTi "},
        {"hotårî", 0, "hotåråsc hotåråSti hotåråSte hotårâm hotårâTi hotåråsc"},
        {"hotårî", 1, "hotåråsc hotåråSti hotårascå hotårâm hotårâTi hotårascå"},
        {"coborî", 0, "cobor cobori coboarå coborâm coborâTi coboarå"},
        {"coborî", 4, "coborâi coborâSi coborî coborâråm coborâråTi coborârå"},
        {"bate", 22, "båtut"},
        {"trimite", 21, "trimiTând"},
        {"crede", 1, "cred crezi creadå credem credeTi creadå"},
        {"veghea", 0, "veghez veghezi vegheazå veghem vegheaTi vegheazå"},
        {"veghea", 21, "veghind"},
        {"exista", 0, "exist exiSti existå existåm existaTi existå"},
        {"bate", 2, "båteam båteai båtea båteam båteaTi båteau"},
        {"scoate", 4, "scosei scoseSi scoase scoaseråm scoaseråTi scoaserå"},
        {"scoate", 21, "scoTând"},
        {"întoarce", 21, "întorcând"},
        {"distinge", 0, "disting distingi distinge distingem distingeTi disting"},
    };
    for (const Row& r : rows) EXPECT_EQ(Tense(r.verb, r.tense), r.forms) << r.verb << " " << r.tense;
}

TEST_F(RomanianLexicon, MarksStandWhereTheRulesPutThem) {
    EXPECT_EQ(Raw("fi", 0), "*sunt/*eSti/*este;*e/*suntem/*sunteTi/*sunt/");
    EXPECT_EQ(Raw("fi", 1), "*fiu/*fii/*fie/*fim/*fiTi/*fie/");
    EXPECT_EQ(Raw("fi", 8), "/*fii///*fiTi//");
    EXPECT_EQ(Raw("vrea", 8), "/_vr*ei///vreTi//"); // not in use: the mark leads the form
    // The participle base of fi carries one mark, not the two of its two rules.
    EXPECT_EQ(Raw("fi", 12), "f*usesem/f*useseSi/f*usese/f*useseråm/f*useseråTi/f*useserå/");
    // A stem in "t" before "i" turns it into "T" and marks the form; "c" before "e" takes "h".
    EXPECT_EQ(TextRules::NthField(Raw("cânta", 0), 2), "+cânTi");
    EXPECT_EQ(TextRules::NthField(Raw("marca", 0), 1), "marc+hez");
}

TEST_F(RomanianLexicon, CreaIsTypeOneWithStemCre) {
    TVerbRecord rec;
    Taiv_Rom::PrepareVerb(5, "crea", rec);
    EXPECT_EQ(rec.VerbClass, 7);
    EXPECT_EQ(rec.ConjugationType, 1);
    EXPECT_EQ(rec.Stem, "cre");
    EXPECT_EQ(Tense("crea", 0), "creez creezi creeazå creåm creaTi creeazå");
}

TEST_F(RomanianLexicon, ReflexiveVerbs) {
    EXPECT_EQ(Tense("se spåla", 20), "a se spåla");
    EXPECT_EQ(Tense("se spåla", 30), "a se fi spålat");
    EXPECT_EQ(Tense("se spåla", 8), " spalå-te   spålaTi-vå ");
    EXPECT_EQ(Tense("se spåla", 5), "voi spåla vei spåla va spåla vom spåla veTi spåla vor spåla");
    // The periphrastic rows carry the reflexive pronoun inside: after the particle, or joined
    // to the auxiliary of the popular future.
    EXPECT_EQ(Tense("se spåla", 27), "m-oi spåla te-i spåla s-a spåla ne-om spåla v-åTi spåla s-or spåla");
    EXPECT_EQ(Taivuta::Inflect(5, 0, "se spåla", 1), "må/te/se/ne/vå/se/");
    // Before the auxiliary of the perfect and the conditional the pronoun takes a hyphen.
    EXPECT_EQ(Taivuta::Inflect(5, 10, "se teme", 1), "m-/te-/s-/ne-/v-/s-/");
    EXPECT_EQ(Taivuta::Inflect(5, 17, "se teme", 1), "m-/te-/s-/ne-/v-/s-/");
    EXPECT_EQ(Taivuta::Inflect(5, 15, "se teme", 1), "må/te/se/ne/vå/se/");
    // The imperative carries its pronoun after it (teme-te), so none goes before it.
    EXPECT_EQ(Taivuta::Inflect(5, 8, "se teme", 1), "//////");
}

TEST_F(RomanianLexicon, PastSubjunctiveIsArchaicOnly) {
    EXPECT_EQ(Raw("cânta", 3), "//////");
    EngineOptions.OptLAll_archaism = 1;
    EXPECT_EQ(Raw("cânta", 3),
              "½cântare;½cântaru;½cântarim/½cântari/½cântare;½cântarim/½cântarem;½cântaremu/"
              "½cântaret/½cântare;½cântarim/");
}

TEST_F(RomanianLexicon, UnlistedVerbsTakeTheClassOfTheirEnding) {
    struct Guess {
        const char* verb;
        int verbClass;
        const char* present;
    } guesses[] = {
        {"salvgarda", 7, "salvgardez salvgardezi salvgardeazå salvgardåm salvgardaTi salvgardeazå"},
        {"amplifica", 66, "amplific amplifici amplificå amplificåm amplificaTi amplificå"},
        {"pårtea", 13, "part parTi parte pårtem pårteTi part"},
        {"zvârle", 64, "zvârl zvârli zvârle zvârlem zvârleTi zvârl"},
        {"bârfi", 19, "bârfesc bârfeSti bârfeSte bârfim bârfiTi bârfesc"},
        {"pârî", 21, "pâr pâri pârå pârâm pârâTi pârå"},
    };
    for (const Guess& g : guesses) {
        TVerbRecord rec;
        Taiv_Rom::PrepareVerb(5, g.verb, rec);
        EXPECT_EQ(rec.VerbClass, g.verbClass) << g.verb;
        EXPECT_EQ(Tense(g.verb, 0), g.present) << g.verb;
    }
    // A verb in -ghea or -chea takes the endings and the gerund of type 1, as veghea does.
    for (const char* verb : {"preveghea", "îngenunchea"}) {
        TVerbRecord rec;
        Taiv_Rom::PrepareVerb(5, verb, rec);
        EXPECT_EQ(rec.ConjugationType, 1) << verb;
        EXPECT_EQ(rec.VerbClass, 10) << verb;
    }
    EXPECT_EQ(Tense("preveghea", 0),
              "preveghez preveghezi prevegheazå preveghem prevegheaTi prevegheazå");
    EXPECT_EQ(Tense("îngenunchea", 21), "îngenunchind");
    EXPECT_EQ(Tense("preveghea", 20), "a preveghea");
}

TEST_F(RomanianLexicon, OddInputGivesNothing) {
    for (const char* verb : {"", "a", "xa", "se ", "se", "123", "cânt", "cân/ta", "cân;ta", "Cânta",
                             "se se ", "fi*", "\xE5\xE5"}) {
        for (int tense : {0, 1, 2, 3, 4, 5, 8, 10, 12, 20, 21, 22, 25, 26, 27, 30})
            EXPECT_EQ(TextRules::StripFormMarks(Raw(verb, tense)).find_first_not_of("/"), std::string::npos)
                << "'" << verb << "' " << tense;
    }
}

TEST(RomanianModule, TypeByEndingTakesTheLastMatch) {
    EXPECT_EQ(Conj_Rom::TypeByEnding("cânta"), 1);
    EXPECT_EQ(Conj_Rom::TypeByEnding("vedea"), 2);
    EXPECT_EQ(Conj_Rom::TypeByEnding("face"), 3);
    EXPECT_EQ(Conj_Rom::TypeByEnding("citi"), 4);
    EXPECT_EQ(Conj_Rom::TypeByEnding("urî"), 5);
    EXPECT_EQ(Conj_Rom::TypeByEnding("x"), 0);
    EXPECT_EQ(Conj_Rom::TypeByEnding(""), 0);
}

TEST(RomanianModule, TablesHoldTheirCounts) {
    EXPECT_EQ(Suf::EndingsRom.size(), 102u);
    EXPECT_EQ(Suf::EndingsRom[90], "eu");
    EXPECT_EQ(Suf::EndingsRom[101], "se");
    EXPECT_EQ(Suf::Endings_rom(24), "må,te,se,ne,");
    EXPECT_EQ(Suf::Endings_rom(25), "vå,se,");
    EXPECT_TRUE(C_rom::RuleOfClass(0).empty());
    EXPECT_TRUE(C_rom::RuleOfClass(152).empty());
    EXPECT_EQ(C_rom::RuleOfClass(147), "1c{d>*z}/1h{d>*adå}/4c{>*s}/5a{d>*g}");
    for (int c = 1; c <= 151; ++c) {
        const bool empty = c == 1 || c == 16 || c == 22 || c == 24 || c == 53;
        EXPECT_EQ(C_rom::RuleOfClass(static_cast<int16_t>(c)).empty(), empty) << c;
    }
}

// A lexicon verb of type 0 takes no ending; a participle with two forms puts the auxiliary
// before each of them.
TEST(RomanianFixture, TypeZeroAndTwoParticiples) {
    std::vector<VerbDb::Language> langs(1);
    langs[0].Id = 5;
    langs[0].Name = "Romanian";
    langs[0].Verbs = {{"ploua", 1, "4b{>plouit}"}, {"xyz", 1, ""}};
    Fixture::File db(VerbDb::Build(langs));
    ASSERT_EQ(VerbLexicon::OpenDatabase(db.Path()), 0);
    EXPECT_EQ(Raw("xyz", 0), "xy/xy/xy/xy/xy/xy/");
    EXPECT_EQ(Raw("xyz", 22), "xy/");
    EXPECT_EQ(Tense("ploua", 10), "am plouat;am plouit ai plouat;ai plouit a plouat;a plouit "
                                  "am plouat;am plouit aTi plouat;aTi plouit au plouat;au plouit");
    VerbLexicon::CloseDatabase();
}

// Every tense the tree offers gives forms for a lexicon verb, and the popular future of the
// auxiliary "oi" is offered beside the other futures.
TEST_F(RomanianLexicon, TreeOffersWhatTheGeneratorsServe) {
    const std::string tree(TTenseNames::TreeOfLanguage(5));
    EXPECT_NE(tree.find("Future(5|15|25|26|27)"), std::string::npos);
    for (int tense : {0, 1, 2, 4, 5, 7, 8, 10, 11, 12, 15, 17, 20, 21, 22, 25, 26, 27, 30})
        EXPECT_FALSE(TextRules::StripFormMarks(Raw("cânta", tense)).find_first_not_of("/") == std::string::npos) << tense;
    for (int tense : {6, 9, 13, 14, 16})
        EXPECT_EQ(Raw("cânta", tense), "") << tense;
}

TEST(RomanianWideText, CommaBelowOutCedillaAccepted) {
    EXPECT_EQ(WideOutput::ToWideForLanguage(5, "SåT"), u"\u0219\u0103\u021B");
    EXPECT_EQ(WideOutput::FromWideForLanguage(5, u"\u015Fti"), u"Sti");
    EXPECT_EQ(WideOutput::FromWideForLanguage(5, u"\u0219ti"), u"Sti");
}

} // namespace
