// A verb.db of its own for each test, in a fresh folder, and a clean engine afterwards.
#pragma once
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "automation/tverb.h"
#include "core/languages.h"
#include "core/options.h"
#include "platform/platform.h"
#include "tests/unit/form_index_fixture.h"
#include "tools/verbdb/lib/verbdb.h"

class LexiconFixture : public ::testing::Test {
protected:
    // Spanish (id 1) with six verbs, four of class 1 (one stored as -1); French (id 3) with one.
    static std::vector<VerbDb::Language> SmallLexicon() {
        VerbDb::Language spanish{1, "Español", {{"hablar", 1, ""}, {"beber", 2, ""},
                                                 {"amar", 1, ""}, {"dar", -1, "F3"},
                                                 {"vivir", 3, ""}, {"cantar", 1, ""}}};
        VerbDb::Language french{3, "Français", {{"parler", 1, ""}}};
        return {spanish, french};
    }

    void SetUp() override {
        Folder = std::filesystem::temp_directory_path() /
                 ("paradigmer-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(Folder);
        std::filesystem::create_directories(Folder);
        Platform::SetModuleDirectory(Folder.string());
        Options::ResetAll();
    }

    void TearDown() override {
        Platform::SetModuleDirectory("");
        Tverb::SetDatabaseFile("");
        Languages::ResetToBuiltIn();
        Options::ResetAll();
        std::filesystem::remove_all(Folder);
    }

    std::string LexiconPath() const { return (Folder / "verb.db").string(); }

    void WriteLexicon(const std::string& image) const {
        std::string error;
        ASSERT_TRUE(VerbDb::WriteFile(LexiconPath(), image, error)) << error;
    }
    // A lexicon from its verbs comes with its form index; a crafted image alone has none.
    void WriteLexicon(const std::vector<VerbDb::Language>& languages = SmallLexicon()) const {
        WriteLexicon(VerbDb::Build(languages));
        Fixture::WriteFormIndex(LexiconPath());
    }

    std::filesystem::path Folder;
};
