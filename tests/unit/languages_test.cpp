#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/language_ids.h"
#include "core/languages.h"
#include "core/taivuta.h"
#include "tools/verbdb/lib/verbdb.h"

TEST(Languages, IdsOutsideTheTableHaveNoModule) {
    for (int id : {-1, 256, 100000}) {
        const TLanguageModule& m = Languages::Module(id);
        EXPECT_EQ(m.Prepare, nullptr);
        EXPECT_TRUE(m.Endings.empty());
    }
}

// A reset gives every entry what the built-in registrations give: an entry a test plugged in
// is empty again, a built-in one changed is restored.
TEST(Languages, ResetRestoresTheBuiltInTable) {
    const TLanguageModule spanish = Languages::Module(LanguageId::Spanish);
    ASSERT_NE(spanish.Prepare, nullptr);
    constexpr uint8_t kFree = 250;
    ASSERT_EQ(Languages::Module(kFree).Prepare, nullptr);
    Languages::MutableModule(kFree) = spanish;
    Languages::MutableModule(LanguageId::Spanish) = TLanguageModule{};
    Languages::ResetToBuiltIn();
    EXPECT_EQ(Languages::Module(kFree).Prepare, nullptr);
    EXPECT_EQ(Languages::Module(kFree)[Role::Present], nullptr);
    EXPECT_EQ(Languages::Module(LanguageId::Spanish).Prepare, spanish.Prepare);
    EXPECT_EQ(Languages::Module(LanguageId::Spanish)[Role::Present], spanish[Role::Present]);
}

TEST(Languages, ChunksHoldFourEntries) {
    static constexpr std::string_view entries[] = {"o", "as", "a", "amos", "áis", ""};
    EXPECT_EQ(Suf::Chunk(entries, 0), "o,as,a,amos,");
    EXPECT_EQ(Suf::Chunk(entries, 1), "áis,,");
    EXPECT_EQ(Suf::Chunk(entries, 2), "");
    EXPECT_EQ(Suf::Chunk(entries, -1), "");
}

// The named ids are the lexicon's languages: same ids, same names, and the ids the dispatcher
// serves.
TEST(Languages, NamedIdsAreTheLexiconLanguages) {
    const std::vector<VerbDb::Language> sources =
        VerbDb::ReadSources(PARADIGMER_SOURCE_DIR "/data/lexicon");
    std::map<int, std::string> lexicon;
    for (const VerbDb::Language& l : sources) lexicon[l.Id] = l.Name;
    std::map<int, std::string> named;
    for (const LanguageId::TLanguage& l : LanguageId::All) {
        EXPECT_TRUE(named.emplace(l.Id, std::string(l.Name)).second) << "repeated id " << int(l.Id);
        EXPECT_TRUE(Taivuta::IsLanguage(l.Id)) << int(l.Id);
        EXPECT_EQ(LanguageId::Find(l.Id), &l);
    }
    EXPECT_EQ(named, lexicon);
    EXPECT_EQ(LanguageId::Spanish, 1);
    EXPECT_EQ(LanguageId::Mongolian, 120);
    EXPECT_EQ(LanguageId::Find(19), nullptr);
    EXPECT_EQ(LanguageId::Find(LanguageId::Catalan)->Code, "cat");
}
