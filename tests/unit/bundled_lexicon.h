// Tests over the bundled verb.db: opened for each test, options back at their load state.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "core/lexicon.h"
#include "core/options.h"

inline const std::string kBundledLexicon = std::string(PARADIGMER_BIN_DIR) + "/verb.db";

class BundledLexiconTest : public ::testing::Test {
protected:
    void SetUp() override {
        Options::ResetAll();
        ASSERT_EQ(VerbLexicon::OpenDatabase(kBundledLexicon), 0);
    }
    void TearDown() override {
        Options::ResetAll();
        VerbLexicon::CloseDatabase();
    }
};
