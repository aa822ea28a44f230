// Finnish through the bundled lexicon and Taivuta::Inflect: every tense of the tree, real
// forms of common verbs of each type, the "olla" compounds, the options and the pronouns.
#include <gtest/gtest.h>

#include <string>

#include "tests/unit/bundled_lexicon.h"
#include "core/engine_state.h"
#include "core/lexicon.h"
#include "core/options.h"
#include "core/taivuta.h"
#include "core/text_rules.h"

namespace {

class FinnishInflect : public BundledLexiconTest {};

void SetOption(const char* name, int value) { Options::Set(*Options::Find(name), value); }

std::string Forms(const std::string& verb, int tense) {
    return Taivuta::Inflect(10, static_cast<uint16_t>(tense), verb, 0);
}
// Item p of a tense, marks removed.
std::string Form(const std::string& verb, int tense, int item) {
    return TextRules::StripFormMarks(TextRules::NthField(Forms(verb, tense), item));
}

// The worked examples of whole tenses, marks as the engine writes them.
TEST_F(FinnishInflect, WholeTenses) {
    const struct {
        const char* Verb;
        int Tense;
        const char* Expected;
    } cases[] = {
        {"antaa", 0, "*annan/*annat/antaa/*annamme/*annatte/antavat/"},
        {"antaa", 2, "*ann*oin/*ann*oit/ant*oi/*ann*oimme/*ann*oitte/ant*oivat/"},
        {"sanoa", 1, "sanotaan/ei sanota/"},
        {"sanoa", 11, "on sanottu/ei ole sanottu/"},
        {"sanoa", 10, "olen sanonut/olet sanonut/on sanonut/olemme sanoneet/olette sanoneet/ovat sanoneet/"},
        {"sanoa", 12, "olin sanonut/olit sanonut/oli sanonut/olimme sanoneet/olitte sanoneet/olivat sanoneet/"},
        {"sanoa", 13, "oli sanottu/ei ollut sanottu/"},
        {"sanoa", 14, "olisi sanottu/ei olisi sanottu/"},
        {"sanoa", 16, "lienee sanottu/ei liene sanottu/"},
        {"sanoa", 17,
         "olisin sanonut/olisit sanonut/olisi sanonut/olisimme sanoneet/olisitte sanoneet/olisivat sanoneet/"},
        {"sanoa", 4, "sanottaisiin/ei sanottaisi/"},
        {"sanoa", 6, "sanottaneen/ei sanottane/"},
        {"sanoa", 8, "/sano/sanokoon/sanokaamme/sanokaa/sanokoot/"},
        {"sanoa", 9, "sanottakoon/älköön sanottako/"},
        {"sanoa", 24, "//olkoon sanonut///olkoot sanoneet/"},
        {"sanoa", 25, "olkoon sanottu/älköön olko sanottu/"},
        {"sanoa", 20, "sanoa/"},
        {"sanoa", 22, "sanova/sanonut/sanoma/sanottava/sanottu//"},
        {"sanoa", 26, "sanoessa/sanoen/sanottaessa/"},
        {"sanoa", 27, "sanomassa/sanomasta/sanomaan/sanomalla/sanomatta/sanoman/sanottaman/"},
        {"sanoa", 28, "sanominen/sanomista/"},
        {"sanoa", 29, "sanomaisillani/"},
        {"nähdä", 26, "nähdessä/nähden/nähtäessä/"},
        {"nähdä", 27, "*näkemässä/*näkemästä/*näkemään/*näkemällä/*näkemättä/*näkemän/nähtämän/"},
        {"olla", 22, "*o*leva/ollut/*o*lema/oltava/oltu//"},
        {"olla", 27, "*o*lemassa/*o*lemasta/*o*lemaan/*o*lemalla/*o*lematta/*o*leman/oltaman/"},
        {"olla", 0, "olen/olet/o*n/olemme/olette/o*vat/"},
        {"olla", 2, "olin/olit/*oli/olimme/olitte/*olivat/"},
        {"olla", 7, "*ol*isin/*ol*isit/*ol*isi/*ol*isimme/*ol*isitte/*ol*isivat/"},
        {"antaa", 9, "*annettakoon/älköön *annettako/"},
        {"ottaa", 9, "*otettakoon/älköön *otettako/"},
        {"ottaa", 1, "*otetaan/ei *oteta/"},
        {"seistä", 7, "*seisoisin/*seisoisit/*seisoisi/*seisoisimme/*seisoisitte/*seisoisivat/"},
        {"seistä", 4, "seistäisiin/ei seistäisi/"},
        {"iljetä", 7,
         "*ilkeäisin;*ilkenisin/*ilkeäisit;*ilkenisit/*ilkeäisi;*ilkenisi/*ilkeäisimme;*ilkenisimme/"
         "*ilkeäisitte;*ilkenisitte/*ilkeäisivät;*ilkenisivät/"},
        {"lohkoa", 9, "lohkottakoon;*lohottakoon/älköön lohkottako;*älköön lohottako/"},
        // Tenses no tree offers, and the gerund and present participle slots.
        {"sanoa", 21, ""}, {"sanoa", 23, ""}, {"sanoa", 30, ""}, {"sanoa", 245, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(Forms(c.Verb, c.Tense), c.Expected) << c.Verb << ' ' << c.Tense;
}

struct Real {
    const char* Verb;
    int Tense;
    int Person;
    const char* Expected;
};

// Tenses: 0 present, 1 passive present, 2 imperfect, 3 passive imperfect, 5 potential,
// 6 passive potential, 7 conditional, 4 passive conditional, 8 imperative (item 2 = 2nd sg),
// 9 passive imperative, 10 perfect, 12 pluperfect, 15 potential perfect, 17 conditional
// perfect, 20 first infinitive, 22 participles (1 present, 2 past, 3 agent, 4 passive
// present, 5 passive past), 26/27/28/29 infinitives.
TEST_F(FinnishInflect, RealForms) {
    const Real cases[] = {
        // olla
        {"olla", 0, 3, "on"}, {"olla", 0, 6, "ovat"}, {"olla", 2, 3, "oli"}, {"olla", 7, 1, "olisin"},
        {"olla", 5, 3, "lienee"}, {"olla", 8, 2, "ole"}, {"olla", 8, 3, "olkoon"}, {"olla", 1, 1, "ollaan"},
        {"olla", 10, 3, "on ollut"}, {"olla", 22, 2, "ollut"},
        // type 1 with gradation
        {"antaa", 0, 1, "annan"}, {"antaa", 2, 1, "annoin"}, {"antaa", 2, 3, "antoi"},
        {"antaa", 1, 1, "annetaan"}, {"antaa", 3, 2, "ei annettu"}, {"antaa", 5, 1, "antanen"},
        {"antaa", 7, 3, "antaisi"}, {"antaa", 8, 2, "anna"}, {"antaa", 22, 5, "annettu"},
        {"ottaa", 0, 1, "otan"}, {"ottaa", 2, 1, "otin"}, {"ottaa", 2, 3, "otti"}, {"ottaa", 3, 1, "otettiin"},
        {"lukea", 0, 1, "luen"}, {"lukea", 0, 3, "lukee"}, {"lukea", 2, 1, "luin"}, {"lukea", 2, 3, "luki"},
        {"lukea", 7, 1, "lukisin"}, {"lukea", 26, 1, "lukiessa"}, {"lukea", 22, 4, "luettava"},
        {"pitää", 0, 1, "pidän"}, {"pitää", 2, 1, "pidin"}, {"pitää", 1, 1, "pidetään"},
        {"tietää", 0, 1, "tiedän"}, {"tietää", 2, 3, "tiesi"}, {"tuntea", 0, 1, "tunnen"},
        {"tuntea", 2, 1, "tunsin"}, {"huutaa", 2, 3, "huusi"}, {"löytää", 2, 1, "löysin"},
        {"ymmärtää", 0, 1, "ymmärrän"}, {"ymmärtää", 2, 3, "ymmärsi"}, {"kantaa", 2, 1, "kannoin"},
        {"alkaa", 0, 1, "alan"}, {"alkaa", 2, 3, "alkoi"}, {"kertoa", 0, 1, "kerron"},
        {"kertoa", 2, 1, "kerroin"}, {"lähteä", 0, 1, "lähden"}, {"lähteä", 2, 3, "lähti"},
        {"kulkea", 0, 1, "kuljen"}, {"sopia", 0, 1, "sovin"}, {"ampua", 0, 1, "ammun"},
        {"hankkia", 0, 1, "hankin"}, {"nukkua", 0, 1, "nukun"}, {"kirjoittaa", 2, 1, "kirjoitin"},
        {"kirjoittaa", 2, 3, "kirjoitti"}, {"ostaa", 2, 3, "osti"}, {"jakaa", 2, 1, "jaoin"},
        {"liukua", 0, 1, "liu'un"}, {"hylkiä", 0, 1, "hyljin"}, {"lohkoa", 0, 1, "lohkon;lohon"},
        // type 1 without gradation
        {"sanoa", 0, 3, "sanoo"}, {"puhua", 2, 6, "puhuivat"}, {"kysyä", 0, 6, "kysyvät"},
        {"kysyä", 1, 1, "kysytään"}, {"itkeä", 0, 1, "itken"}, {"etsiä", 2, 3, "etsi"},
        {"elää", 2, 1, "elin"}, {"laulaa", 2, 3, "lauloi"}, {"muistaa", 2, 1, "muistin"},
        // type 2
        {"saada", 0, 3, "saa"}, {"saada", 2, 1, "sain"}, {"saada", 3, 1, "saatiin"},
        {"saada", 22, 2, "saanut"}, {"juoda", 2, 3, "joi"}, {"juoda", 7, 1, "joisin"},
        {"syödä", 2, 1, "söin"}, {"viedä", 2, 3, "vei"}, {"voida", 0, 3, "voi"}, {"voida", 2, 1, "voin"},
        {"käydä", 2, 3, "kävi"}, {"käydä", 7, 3, "kävisi"}, {"tehdä", 0, 1, "teen"},
        {"tehdä", 0, 3, "tekee"}, {"tehdä", 0, 6, "tekevät"}, {"tehdä", 2, 3, "teki"},
        {"tehdä", 1, 1, "tehdään"}, {"tehdä", 22, 2, "tehnyt"}, {"tehdä", 22, 5, "tehty"},
        {"tehdä", 8, 3, "tehköön"}, {"nähdä", 0, 3, "näkee"}, {"nähdä", 2, 1, "näin"},
        {"nähdä", 7, 3, "näkisi"}, {"uida", 0, 3, "ui"}, {"jäädä", 2, 3, "jäi"},
        // type 3
        {"tulla", 0, 1, "tulen"}, {"tulla", 2, 3, "tuli"}, {"tulla", 5, 1, "tullen"},
        {"tulla", 1, 1, "tullaan"}, {"tulla", 3, 1, "tultiin"}, {"tulla", 8, 3, "tulkoon"},
        {"tulla", 22, 2, "tullut"}, {"mennä", 0, 6, "menevät"}, {"mennä", 22, 2, "mennyt"},
        {"pestä", 0, 1, "pesen"}, {"pestä", 22, 2, "pessyt"}, {"nousta", 2, 3, "nousi"},
        {"juosta", 0, 1, "juoksen"}, {"juosta", 2, 3, "juoksi"}, {"juosta", 22, 2, "juossut"},
        {"ajatella", 0, 1, "ajattelen"}, {"kuunnella", 0, 3, "kuuntelee"}, {"purra", 0, 1, "puren"},
        {"seistä", 0, 3, "seisoo"}, {"seistä", 2, 6, "seisoivat"}, {"seistä", 8, 2, "seis"},
        {"hymyillä", 0, 1, "hymyilen"}, {"opiskella", 0, 1, "opiskelen"},
        // type 4
        {"haluta", 0, 1, "haluan"}, {"haluta", 0, 3, "haluaa"}, {"haluta", 2, 3, "halusi"},
        {"haluta", 5, 1, "halunnen"}, {"haluta", 8, 3, "halutkoon"}, {"haluta", 22, 2, "halunnut"},
        {"hypätä", 2, 3, "hyppäsi"}, {"tavata", 0, 1, "tapaan;tavaan"}, {"luvata", 0, 1, "lupaan"},
        {"pelätä", 0, 1, "pelkään"}, {"maata", 0, 3, "makaa"}, {"pudota", 0, 1, "putoan"},
        {"avata", 0, 1, "avaan"}, {"kuvata", 0, 3, "kuvaa"}, {"siivota", 0, 1, "siivoan"},
        {"vastata", 2, 1, "vastasin"}, {"selvitä", 0, 1, "selviän"}, {"selvitä", 2, 3, "selvisi"},
        {"koota", 0, 1, "kokoan"}, {"koota", 2, 3, "kokosi"}, {"todeta", 0, 1, "totean"},
        {"todeta", 2, 3, "totesi"}, {"hävetä", 0, 1, "häpeän"}, {"turvota", 0, 1, "turpoan"},
        // type 5
        {"tarvita", 0, 1, "tarvitsen"}, {"tarvita", 2, 3, "tarvitsi"}, {"tarvita", 5, 3, "tarvinnee"},
        {"tarvita", 22, 2, "tarvinnut"}, {"valita", 1, 1, "valitaan"},
        // type 6
        {"vanheta", 0, 1, "vanhenen"}, {"vanheta", 2, 3, "vanheni"}, {"vanheta", 22, 2, "vanhennut"},
        {"paeta", 0, 1, "pakenen"}, {"lämmetä", 0, 3, "lämpenee"}, {"aueta", 0, 1, "aukenen;aukean"},
        // classes with one or two lexicon verbs: gradation inverted against the infinitive
        {"helpota", 0, 1, "helpponen"}, {"helpota", 2, 3, "helpponi"}, {"helpota", 5, 3, "helponnee"},
        {"helpota", 8, 2, "helppone"}, {"helpota", 8, 3, "helpotkoon"}, {"helpota", 22, 2, "helponnut"},
        {"helpota", 1, 1, "helpotaan"}, {"mädätä", 0, 3, "mätänee"}, {"mädätä", 22, 2, "mädännyt"},
        {"heritä", 0, 1, "herkiän"}, {"heritä", 2, 3, "herkisi"}, {"heritä", 7, 3, "herkiäisi"},
        {"heritä", 8, 2, "herkiä"}, {"heritä", 22, 2, "herinnyt"}, {"heritä", 3, 1, "herittiin"},
        {"keritä", 0, 3, "kerkiää"}, {"keritä", 27, 1, "kerkiämässä"}, {"hiukoa", 0, 1, "hiuon"},
        {"hiukoa", 2, 3, "hiukoi"}, {"laukoa", 1, 1, "lauotaan"}, {"auella", 0, 1, "aukelen"},
        {"auella", 22, 2, "auellut"}, {"haljeta", 2, 3, "halkesi"}, {"ruveta", 0, 1, "rupean"},
        {"kiivetä", 22, 2, "kiivennyt"}, {"paheta", 0, 3, "pahenee"}, {"metelöidä", 2, 3, "metelöi"},
        // compounds
        {"tulla", 10, 6, "ovat tulleet"}, {"tulla", 11, 1, "on tultu"}, {"tulla", 12, 1, "olin tullut"},
        {"tehdä", 13, 2, "ei ollut tehty"}, {"tehdä", 15, 3, "lienee tehnyt"},
        {"tehdä", 17, 4, "olisimme tehneet"}, {"tehdä", 16, 1, "lienee tehty"},
        {"haluta", 24, 3, "olkoon halunnut"}, {"haluta", 24, 6, "olkoot halunneet"},
        // nominal forms
        {"tehdä", 20, 1, "tehdä"}, {"tehdä", 22, 3, "tekemä"}, {"tehdä", 27, 1, "tekemässä"},
        {"tehdä", 28, 1, "tekeminen"}, {"tehdä", 29, 1, "tekemäisilläni"}, {"tulla", 26, 2, "tullen"},
        {"juosta", 27, 3, "juoksemaan"},
    };
    for (const Real& c : cases) EXPECT_EQ(Form(c.Verb, c.Tense, c.Person), c.Expected) << c.Verb << ' ' << c.Tense << ' ' << c.Person;
}

// Every tense id of the tree gives forms for every lexicon verb.
TEST_F(FinnishInflect, EveryTenseOfTheTree) {
    const int tenses[] = {20, 26, 28, 27, 29, 22, 0, 10, 2, 12, 5, 15, 7, 17, 8, 24,
                          1, 11, 3, 13, 6, 16, 4, 14, 9, 25};
    const int32_t count = VerbLexicon::VerbCount(10);
    ASSERT_GE(count, 200);
    for (int32_t i = 1; i <= count; ++i) {
        const std::string verb = VerbLexicon::VerbAt(10, i);
        for (int t : tenses) {
            const std::string forms = Forms(verb, t);
            EXPECT_NE(forms.find_first_not_of('/'), std::string::npos) << verb << ' ' << t;
        }
    }
}

TEST_F(FinnishInflect, Options) {
    // The infinitive cases chosen by the option bytes; out-of-range bytes give no ending.
    EXPECT_EQ(Form("sanoa", 18, 2), "sanoe");
    EXPECT_EQ(Forms("sanoa", 19), "/sanottaessa/sanottaman////");
    SetOption("OptLSuo_2inf", 2);
    SetOption("OptLSuo_3inf", 4);
    SetOption("OptLSuo_4inf", 1);
    EXPECT_EQ(Forms("sanoa", 18), "sanoa/sanoessa/sanomaan/sanominen/sanomaisillani//");
    EXPECT_EQ(Forms("nähdä", 18), "nähdä/nähdessä/*näkemään/*näkeminen/*näkemäisilläni//");
    SetOption("OptLSuo_3inf", 9);
    EXPECT_EQ(Form("sanoa", 18, 3), "sanoma");
    // The rows of 26 to 28 set the bytes themselves and put them back afterwards.
    EXPECT_EQ(Forms("sanoa", 27), "sanomassa/sanomasta/sanomaan/sanomalla/sanomatta/sanoman/sanottaman/");
    EXPECT_EQ(EngineOptions.OptLSuo_3inf, 9);
    EXPECT_EQ(EngineOptions.OptLSuo_2inf, 2);
    Options::ResetAll();

    // The passive present as a first person plural imperative.
    SetOption("OptLSuo_imperative", 1);
    EXPECT_EQ(Form("sanoa", 8, 4), "sanokaamme;sanotaan");
    SetOption("OptLSuo_imperative", 2);
    EXPECT_EQ(Form("sanoa", 8, 4), "sanotaan");
    SetOption("OptLSuo_imperative", 3);
    EXPECT_EQ(Form("sanoa", 8, 4), "sanotaan");
    SetOption("OptLSuo_imperative", 2);
    SetOption("OptLAll_archaism", 1);
    EXPECT_EQ(TextRules::NthField(Forms("sanoa", 8), 4), "sanotaan;½sanokaamme");
    // The archaic second person plural.
    SetOption("OptLSuo_optative", 1);
    EXPECT_EQ(TextRules::NthField(Forms("sanoa", 8), 5), "sanokaa;½sano'ote");
    EXPECT_EQ(TextRules::NthField(Forms("tulla", 8), 5), "tulkaa;½tullos");
    EXPECT_EQ(TextRules::NthField(Forms("kysyä", 8), 5), "kysykää;½kysyöte");
    SetOption("OptLAll_archaism", 0);
    EXPECT_EQ(TextRules::NthField(Forms("sanoa", 8), 5), "sanokaa");
    SetOption("OptLSuo_imperative", 7);
    EXPECT_EQ(TextRules::NthField(Forms("sanoa", 8), 4), "sanokaamme");
}

TEST_F(FinnishInflect, Pronouns) {
    EXPECT_EQ(Taivuta::Inflect(10, 0, "sanoa", 1), "//////");
    SetOption("OptLSuo_pronoun", 1);
    EXPECT_EQ(Taivuta::Inflect(10, 0, "sanoa", 1), "minä/sinä/hän/me/te/he/");
    EXPECT_EQ(Taivuta::Inflect(10, 1, "sanoa", 1), "//");
}

} // namespace
