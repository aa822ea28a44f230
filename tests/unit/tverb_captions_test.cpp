// The members over tense captions, translations and deconjugation, through the member frame.
#include <gtest/gtest.h>

#include <fstream>

#include "core/deconjugate.h"
#include "tests/unit/fixed_server.h"
#include "tests/unit/tverb_fixture.h"
#include "tools/transdb/lib/transdb.h"

namespace {

class TverbCaptions : public LexiconFixture {
protected:
    void Write(const std::string& name, const std::string& bytes) const {
        std::ofstream(Folder / name, std::ios::binary) << bytes;
    }
};

} // namespace

// Translations need both files; one that is there but cannot be read is an error.
TEST_F(TverbCaptions, TranslationFiles) {
    WriteLexicon();
    const TransDb::Files files = TransDb::Build({{1, "hablar", 3, {"parler", "causer"}}});
    Tverb verb;
    std::u16string text = u"x";
    EXPECT_TRUE(verb.GetTranslation(1, 3, u"hablar", text).Ok);
    EXPECT_EQ(text, u"");
    Write("trans.key", files.Key);
    text = u"x";
    EXPECT_TRUE(verb.GetTranslation(1, 3, u"hablar", text).Ok);
    EXPECT_EQ(text, u"");
    Write("trans.txt", files.Text);
    EXPECT_TRUE(verb.GetTranslation(1, 3, u"hablar", text).Ok);
    EXPECT_EQ(text, u"parler/causer/");
    EXPECT_TRUE(verb.GetTranslation(1, 4, u"hablar", text).Ok);
    EXPECT_EQ(text, u"");

    std::filesystem::remove(Folder / "trans.key");
    std::filesystem::create_directory(Folder / "trans.key");
    text = u"x";
    const TMemberStatus status = verb.GetTranslation(1, 3, u"hablar", text);
    EXPECT_FALSE(status.Ok);
    EXPECT_FALSE(status.Message.empty());
    EXPECT_EQ(text, u"");
}

TEST_F(TverbCaptions, InfinitivesThroughTheInProcessAnalyzer) {
    // The Spanish module's own classes of these verbs.
    WriteLexicon({VerbDb::Language{1, "Español", {{"hablar", 5, ""}, {"comer", 6, ""},
                                                  {"vivir", 7, ""}, {"amar", 5, ""}}}});
    Tverb verb;
    std::u16string text;
    ASSERT_TRUE(verb.GetInfinitive(u"hablo", 1, text).Ok);
    EXPECT_EQ(text, u"hablar[100%]\r\n");
    ASSERT_TRUE(verb.GetInfinitive(u"comimos", 1, text).Ok);
    EXPECT_EQ(text, u"comer[100%]\r\n");
    // Guessed from the endings of the lexicon's forms: "cantar" is no lexicon verb.
    ASSERT_TRUE(verb.GetInfinitive(u"cantamos", 1, text).Ok);
    EXPECT_EQ(text, u"comer[-->100%]\r\ncantar[50%]\r\n");
    ASSERT_TRUE(verb.GetInfinitive(u"", 1, text).Ok);
    EXPECT_EQ(text, u"");
}

// A malformed analysis or a failing server fails the request, with no partial list.
TEST_F(TverbCaptions, ServerFaultsAreErrorResults) {
    WriteLexicon();
    Tverb verb;
    for (auto* server : {new FixedServer("hablar{0.1}85/hablar{0.x}85/"), new FixedServer("", true)}) {
        deparadigmer_unit::MorphologyClient.reset(server);
        std::u16string text = u"x";
        const TMemberStatus status = verb.GetInfinitive(u"hablo", 1, text);
        EXPECT_FALSE(status.Ok);
        EXPECT_FALSE(status.Message.empty());
        EXPECT_EQ(text, u"");
    }
}
