#include <gtest/gtest.h>

#include "core/languages.h"

TEST(Languages, IdsOutsideTheTableHaveNoModule) {
    for (int id : {-1, 256, 100000}) {
        const TLanguageModule& m = Languages::Module(id);
        EXPECT_EQ(m.Prepare, nullptr);
        EXPECT_TRUE(m.Endings.empty());
    }
}

TEST(Languages, ChunksHoldFourEntries) {
    static constexpr std::string_view entries[] = {"o", "as", "a", "amos", "áis", ""};
    EXPECT_EQ(Suf::Chunk(entries, 0), "o,as,a,amos,");
    EXPECT_EQ(Suf::Chunk(entries, 1), "áis,,");
    EXPECT_EQ(Suf::Chunk(entries, 2), "");
    EXPECT_EQ(Suf::Chunk(entries, -1), "");
}
