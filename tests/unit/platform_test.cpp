#include <gtest/gtest.h>

#include <string>

#include "platform/platform.h"

namespace {

TEST(Platform, AnsiRoundTripOfAllBytes) {
    std::string all(256, '\0');
    for (unsigned b = 0; b < 256; ++b) all[b] = static_cast<char>(b);
    const std::u16string wide = Platform::WideFromAnsi(all);
    ASSERT_EQ(wide.size(), 256u);
    EXPECT_EQ(Platform::AnsiFromWide(wide), all);
    EXPECT_EQ(Platform::AnsiCodePage(), 1252u);
}

TEST(Platform, CharactersOutsideTheAnsiPageBecomeQuestionMarks) {
    EXPECT_EQ(Platform::AnsiFromWide(u"sp\u0103la"), "sp?la");
    EXPECT_EQ(Platform::AnsiFromWide(u"\u20AC\u0080"), "\x80?");
    EXPECT_EQ(Platform::AnsiFromWide(u"a\U0001F600b"), "a?b");  // one character, one "?"
    EXPECT_EQ(Platform::AnsiFromWide(u"\xD800"), "?");          // a lone surrogate
}

TEST(Platform, UnknownCodePageGivesNoText) {
    EXPECT_TRUE(Platform::WideFromCodePage(932, "abc").empty());
    EXPECT_EQ(Platform::WideFromCodePage(1252, "\x9C"), u"\u0153");
}

TEST(Platform, ModuleDirectoryOverride) {
    const std::string own = Platform::ModuleDirectory();
    ASSERT_FALSE(own.empty());
    EXPECT_EQ(own.back(), '/');
    EXPECT_EQ(own, std::string(PARADIGMER_BIN_DIR) + "/");
    Platform::SetModuleDirectory("/tmp/lexicon");
    EXPECT_EQ(Platform::ModuleDirectory(), "/tmp/lexicon/");
    Platform::SetModuleDirectory("");
    EXPECT_EQ(Platform::ModuleDirectory(), own);
}

} // namespace
