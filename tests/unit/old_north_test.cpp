// The optional letters of the older Germanic modules, the Runic Swedish join of stem and
// ending, the tense trees and the second row in wide text.
#include <gtest/gtest.h>

#include <string>

#include "core/taivuta.h"
#include "core/tense_names.h"
#include "core/wide_output.h"
#include "core/optional_letters.h"
#include "languages/germanic/old_germanic.h"
#include "languages/germanic/osc.h"
#include "languages/germanic/osw.h"
#include "languages/germanic/rsw.h"
#include "languages/germanic/runic_rows.h"
#include "tests/unit/bundled_lexicon.h"

namespace {

TEST(OptionalLetters, SplitGivesTheLongReadingFirst) {
    const struct {
        const char* form;
        const char* split;
    } cases[] = {
        {"a(r)", "ar;a"},
        {"(t)om", "tom;om"},
        {"t(e)", "te;t"},
        {"a(b)c(d)", "abc(d);ac(d)"}, // only the first group
        {"x)a(b", "xab;x)a(b"},       // ")" before "(": nothing cut for the short reading
        {"a(b", "a(b"},
        {"ab)", "ab)"},
        {"", ""},
        {"()", ";"},
    };
    for (const auto& c : cases) EXPECT_EQ(OptionalLetters::SplitOptional(c.form), c.split) << c.form;
}

TEST(OptionalLetters, ExpandReadsEveryAlternativeOfEveryItem) {
    const struct {
        const char* list;
        const char* expanded;
    } cases[] = {
        {"/", "/"},
        {"a(r)/b/", "ar;a/b/"},
        {"a(r);b/", "ar;a;b/"},
        {"b;a(r)//c(n)/", "b;ar;a//cn;c/"},
        {"a(b)c(d)/", "abc(d);ac(d)/"},
        {"a(r)/tail(x)", "ar;a/"}, // text after the last "/" is no item
        {"", ""},
        {"plain", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(OptionalLetters::ExpandOptionalLetters(c.list), c.expanded) << c.list;
}

// The persons written as a list read their optional letters item by item, as the expansion
// of the joined list does, in either order and behind the runic mark.
TEST(OptionalLetters, PersonsJoinAndExpandInOneWrite) {
    using OldGermanic::TOptionalOrder;
    const ModuleSkeleton::TPersons mixed{"", "a", "b(c)", "", "d)e(f", "g(h);i", "j/k(l)"};
    const ModuleSkeleton::TPersons plain{"", "1", "2", "3", "4", "5", "6", "7", "8"};
    const ModuleSkeleton::TPersons marked{"", "x(y)", ""};
    const std::string stem(Capacity::Form - 2, 'a');
    const ModuleSkeleton::TPersons longest{"", stem + "(bc)", "(b)"};
    const struct {
        const ModuleSkeleton::TPersons* persons;
        int count;
        TOptionalOrder order;
        std::string_view mark;
        std::string expected;
    } cases[] = {
        {&mixed, 6, TOptionalOrder::LongFirst, "", "a/bc;b//def;d)e(f/gh;g;i/j/kl;k/"},
        {&mixed, 6, TOptionalOrder::ShortFirst, "", "a/b;bc//d)e(f;def/g;gh;i/j/k;kl/"},
        {&plain, 8, TOptionalOrder::LongFirst, "", "1/2/3/4/5/6/7/8/"},
        {&plain, 9, TOptionalOrder::LongFirst, "", "1/2/3/4/5/6/7/8/"},
        {&marked, 2, TOptionalOrder::LongFirst, RunicRows::Mark, "\\\\xy;x/\\\\/"},
        // A person is cut to a form before its readings are read: the group is cut off.
        {&longest, 2, TOptionalOrder::LongFirst, "", stem + "(b/b;/"},
    };
    for (const auto& c : cases) {
        std::string out = "pre";
        OldGermanic::AppendPersons(*c.persons, c.count, c.order, out, c.mark);
        EXPECT_EQ(out, "pre" + c.expected) << c.expected;
    }
}

// The persons a generator reads back are the fields of the list the persons make, optional
// letters, cuts and persons with a "/" of their own included.
TEST(OptionalLetters, ListedPersonsAreTheFieldsOfTheList) {
    using OldGermanic::TOptionalOrder;
    const std::string longest(Capacity::Form + 2, 'x');
    const ModuleSkeleton::TPersons cases[] = {
        {"", "a", "b(c)", "", "d)e(f", "g(h);i", "j", "k(l)m", "n"},
        {"", "a", "b/c", "d(e)", "f", "g", "h", "i", "j"},
        {"", longest, "(a)" + longest, "a(b", "", "c", "d", "e", "f"},
    };
    for (const auto& persons : cases)
        for (const TOptionalOrder order : {TOptionalOrder::LongFirst, TOptionalOrder::ShortFirst})
            for (const int count : {6, 8}) {
                std::string list;
                OldGermanic::AppendPersons(persons, count, order, list);
                ModuleSkeleton::TPersons read;
                read[3] = "old";
                OldGermanic::ListedPersons(persons, count, order, {1, 2, 3, 5, 6, 8}, read);
                for (const int p : {1, 2, 3, 5, 6, 8})
                    EXPECT_EQ(read[p], TextRules::NthField(list, p)) << persons[2] << " person " << p << " of " << count;
            }
}

// The search for a code's old text finds what rfind finds.
TEST(RuleViews, FindLastIsTheLastOccurrence) {
    const struct {
        const char* text;
        const char* part;
    } cases[] = {
        {"abab", "ab"}, {"abab", "b"}, {"aaa", "aa"}, {"abc", "abc"}, {"abc", "abcd"},
        {"abc", "x"},   {"", "a"},     {"abc", ""},   {"a+b+", "+"},  {"xyzxy", "zx"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RuleViews::FindLast(c.text, c.part), std::string_view(c.text).rfind(c.part)) << c.text << " " << c.part;
}

// A same-size replacement written in place gives what the general replace gives, also when
// the replacement is a view of the text itself (overlapping both ways).
TEST(RuleViews, ReplaceInPlaceMayReadTheTextItself) {
    const struct {
        std::size_t at, size, from, count;
    } cases[] = {{0, 3, 1, 3}, {1, 3, 0, 3}, {2, 2, 4, 2}, {0, 6, 0, 6}};
    for (const auto& c : cases) {
        std::string text = "abcdefgh";
        std::string expected = text;
        expected.replace(c.at, c.size, text.substr(c.from, c.count));
        RuleViews::ReplaceAt(text, c.at, c.size, std::string_view(text).substr(c.from, c.count));
        EXPECT_EQ(text, expected) << c.at << " " << c.from;
    }
}

// The sized join gives the skeleton's join and replaces what the answer held.
TEST(OptionalLetters, JoinIntoIsTheSkeletonsJoin) {
    const ModuleSkeleton::TPersons persons{"", "a", "", "b(c);d", std::string(Capacity::Form + 3, 'x'), "e/f", "",
                                           "g", "h"};
    for (int count : {0, 1, 6, 8, 9}) {
        std::string out = "old text";
        OldGermanic::JoinInto(persons, out, count);
        EXPECT_EQ(out, ModuleSkeleton::JoinPersons(persons, count)) << count;
    }
}

// Entries at block boundaries: a list with entries missing would be padded at its end.
TEST(OldNorthEndings, BlocksStandWhereTheClassesNameThem) {
    const struct {
        std::string_view (*ending)(int);
        int n;
        const char* text;
    } cases[] = {
        {&Conj_osw::Ending, 79, ""},         {&Conj_osw::Ending, 103, "iak;i\xE6k"},
        {&Conj_osw::Ending, 240, "(t)in"},   {&Conj_osw::Ending, 241, ""},
        {&Conj_Rsw::Ending, 7, "ek"},        {&Conj_Rsw::Ending, 72, "u"},
        {&Conj_Rsw::Ending, 73, ""},         {&Conj_Osc::Ending, 137, "1 sg."},
        {&Conj_Osc::Ending, 145, "ek(a)"},   {&Conj_Osc::Ending, 174, "ten"},
        {&Conj_Osc::Ending, 73, "d\xEA" "djau"}, {&Conj_Osc::Ending, 0, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(c.ending(c.n), c.text) << c.n;
}

// Engine text is Windows-1252: "ï" is EF, "þ" FE, "ð" F0.
TEST(RunicSwedishJoin, EndingsFitTheStem) {
    const struct {
        const char* stem;
        const char* ending;
        const char* joined;
    } cases[] = {
        {"b\xE6r", "(R)", "b\xE6r"},       // "(R)" after r is dropped
        {"b\xEFt", "(R)", "b\xEFt(R)"},     // elsewhere it stays for the expansion
        {"b\xE6r", "R", "b\xE6r"},
        {"tak", "R", "takR"},
        {"rist", "Ta", "rista"},            // "T" after t is dropped
        {"kaup", "Ti(R)", "kaupti(R)"},     // elsewhere it is written t
        {"kaup", "TaT", "kaupTat"},         // the last "T" of the ending
        {"b*\xE6it", "t", "b*\xE6i+st"},   // t + t
        {"br*ast", "t", "br*as+t"},         // st + t
        {"st*o\xFE", "t", "st*o+t"},        // þ + t
        {"ve\xF0", "t", "ve+tt"},           // ð + t
        {"b*ar", "t", "b*art"},
        {"t", "t", "+st"},
        {"", "t", "t"},
        {"", "R", "R"},
        {"tak", "", "tak"},
        {"tak", "um", "takum"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Conj_Rsw::JoinStemEnding(c.stem, c.ending), c.joined) << c.stem << " + " << c.ending;
}

TEST(OldNorthTrees, CaptionsNameTheTensesTheGeneratorsServe) {
    const struct {
        uint16_t language;
        const char* part;
    } cases[] = {
        {18, "/Past Participle(22)/Present participle(23)/"},
        {83, "/-Imperative(8|19)/"},
        {87, "/-Imperative(8)/"},
    };
    for (const auto& c : cases) {
        const std::string tree(TTenseNames::TreeOfLanguage(c.language));
        EXPECT_NE(tree.find(c.part), std::string::npos) << tree;
    }
}

// The second row keeps its marks and letters; only the long vowels become macrons.
TEST(OldNorthWideText, SecondRowKeepsTheMark) {
    EXPECT_EQ(WideOutput::ToWideForLanguage(87, "\\\\b\xEFtR;b\xEFt/\\\\/"),
              u"\\\\b\u012BtR;b\u012Bt/\\\\/");
    EXPECT_EQ(WideOutput::ToWideForLanguage(83, "\\\\haba~\xF0\xF4/"), u"\\\\hab\u0103\u0304\u00F0\u014D/");
    // The long y as the other long vowels (lyka: l\u0233ka).
    EXPECT_EQ(WideOutput::ToWideForLanguage(87, "l\xFFka/\\\\l\xFFka/"), u"l\u0233ka/\\\\l\u0233ka/");
}

// The generators with a kept first row give each row as they do themselves, a stem with a
// "/" of its own (whose row cannot be read item by item) and the empty stem too.
TEST(OldNorthKeptRows, BothRowsAreTheGenerators) {
    using TGenerator = void (*)(TVerbRecord, std::string&);
    const struct {
        TGenerator direct, kept;
    } generators[] = {
        {&Taiv_Osc::Present, &RunicRows::KeptRows<&Taiv_Osc::Present, 8>},
        {&Taiv_Osc::Past, &RunicRows::KeptRows<&Taiv_Osc::Past, 8>},
        {&Taiv_Osc::Imperative, &RunicRows::KeptRows<&Taiv_Osc::Imperative, 8>},
        {&Taiv_Osc::Infinitive, &RunicRows::KeptRows<&Taiv_Osc::Infinitive, 1>},
    };
    for (const char* stem : {"ber", "b/er", ""})
        for (const auto& g : generators)
            for (uint8_t series : {0, 1, 0})
                for (uint8_t compound : {0, 1, 1, 0}) {
                    TVerbRecord rec;
                    rec.Language = 83;
                    rec.VerbClass = 60;
                    rec.ConjugationType = 3;
                    rec.Stem = stem;
                    rec.SecondSeries = series;
                    rec.Compound = compound;
                    std::string direct, kept = "old";
                    g.direct(rec, direct);
                    g.kept(rec, kept);
                    EXPECT_EQ(kept, direct) << stem << " " << int(series) << int(compound);
                }
}

} // namespace

namespace {

// A verb in -ân (type 4) of a class without "4a": the long vowel stays in the infinitive and
// the present participle, the past participle takes -inaR.
class OldSwedishPronouns : public BundledLexiconTest {};

TEST_F(OldSwedishPronouns, OptionalLettersReadBothWays) {
    // As in the forms: vi(r) gives vir and vi, the long reading first.
    EXPECT_EQ(Taivuta::Inflect(18, 0, "binda", 1),
              "iak;i\xE6k/\xFE\xFC/han/v\xEFr;v\xEF/\xEFr;\xEF/\xFE\xEBr;\xFE\xEB/");
}

TEST(EarlyNorthGermanicTypes, LongAnVerbOfAClassWithoutParticipleCode) {
    TVerbRecord rec;
    rec.Language = 83;
    rec.VerbClass = 60;
    rec.ConjugationType = 4;
    rec.Stem = "sl";
    std::string forms;
    Taiv_Osc::Infinitive(rec, forms);
    EXPECT_EQ(forms, "sl\xE2n/");
    Taiv_Osc::PresentParticiple(rec, forms);
    EXPECT_EQ(forms, "sl\xE2n\xF0" "a/");
    Taiv_Osc::PastParticiple(rec, forms);
    EXPECT_EQ(forms, "slinaR/");
    rec.Compound = 1;
    Taiv_Osc::PastParticiple(rec, forms);
    EXPECT_EQ(forms, "\\\\slinaR/");
}

} // namespace
