// Dutch: the module's helpers and the generators on records built by hand (codes that no
// lexicon verb carries).
#include <gtest/gtest.h>

#include "core/text_rules.h"
#include "core/verb_record.h"
#include "languages/germanic/ned.h"

namespace {

TVerbRecord Record(uint8_t verbClass, const std::string& stem, const std::string& rules = "") {
    TVerbRecord rec;
    rec.Language = 24;
    rec.VerbClass = verbClass;
    rec.ConjugationType = 1;
    rec.Stem = stem;
    rec.VerbRules = rules;
    return rec;
}

std::string Forms(void (*generator)(TVerbRecord, std::string&), const TVerbRecord& rec) {
    std::string forms;
    generator(rec, forms);
    return forms;
}

TEST(DutchHelpers, JoinAndDoubleVowel) {
    EXPECT_EQ(Taiv_ned::JoinStemEnding("praat", "t"), "praat+");
    EXPECT_EQ(Taiv_ned::JoinStemEnding("praat", "en"), "praaten");
    EXPECT_EQ(Taiv_ned::JoinStemEnding("werk", "t"), "werkt");
    EXPECT_EQ(Taiv_ned::DoubleVowel("mak"), "m+aak");
    EXPECT_EQ(Taiv_ned::DoubleVowel("str"), "str");
    EXPECT_EQ(Taiv_ned::DoubleVowel(""), "");
}

TEST(DutchGenerators, PastMaskKeepsTheMarkedAlternatives) {
    // Class 64 gives three alternatives in the singular: zw*oor;zw*oer;zweerde.
    const struct {
        const char* mask;
        const char* first;
    } cases[] = {{"3X{>010}", "zw*oer"}, {"3X{>100}", "zw*oor"}, {"3X{>011}", "zw*oer;zweerde"},
                 {"3X{>000}", ""}};
    for (const auto& c : cases)
        EXPECT_EQ(TextRules::NthField(Forms(&Taiv_ned::Past, Record(64, "zwer", c.mask)), 1), c.first)
            << c.mask;
}

TEST(DutchGenerators, ThreeFAlternativesComeFromThePresentStem) {
    // Class 89 adds the weak past of the present stem to every person, whatever its past stem.
    EXPECT_EQ(Forms(&Taiv_ned::Past, Record(89, "spel")),
              "sp+eelde;spelde/sp+eelde;spelde/sp+eelde;spelde/sp+eelden;spelden/sp+eelden;spelden/"
              "sp+eelden;spelden/");
    // A verb's own short list serves only the persons it has items for.
    EXPECT_EQ(Forms(&Taiv_ned::Past, Record(110, "werk", "3f{>x/}")),
              "werkte;werkx/werkte/werkte/werkten/werkten/werkten/");
}

TEST(DutchGenerators, ImperativeAndEmptyItems) {
    EXPECT_EQ(Forms(&Taiv_ned::Imperative, Record(110, "werk")), "/werk/////");
    // "5b" of zijn with a separable prefix puts the prefix behind.
    EXPECT_EQ(Forms(&Taiv_ned::Imperative, Record(100, "terugzi", "0c{>terug}")), "/*wees terug/////");
    // The consonant codes find nothing to drop on an empty stem.
    EXPECT_EQ(Forms(&Taiv_ned::Present, Record(116, "")), "/t/t/en/en/en/");
    EXPECT_EQ(Forms(&Taiv_ned::Present, Record(0, "werk")), "");
}

} // namespace
