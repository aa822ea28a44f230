// The list writers of the small engines: a part of any length copied whole and nothing past it,
// and parts appended after what the list already holds.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "core/in_place.h"

namespace {

TEST(InPlace, CopyPartCopiesEveryLengthAndNoMore) {
    const std::string source = "abcdefghijklmnopqrstuvwxyz0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    for (std::size_t from = 0; from < 3; ++from) {
        for (std::size_t n = 0; from + n <= 40; ++n) {
            std::string room(48, '.');
            char* const end = InPlace::CopyPart(std::string_view(source).substr(from, n), room.data() + 2);
            EXPECT_EQ(end, room.data() + 2 + n) << n;
            EXPECT_EQ(room, ".." + source.substr(from, n) + std::string(46 - n, '.')) << "from " << from << ", " << n;
        }
    }
}

TEST(InPlace, AppendKeepsWhatTheListHolds) {
    struct Case {
        std::string Before;
        std::string Expected;
    };
    const Case cases[] = {
        {"", "kha;taa  hai"},
        {"x/", "x/kha;taa  hai"},
        {std::string(30, 'y'), std::string(30, 'y') + "kha;taa  hai"},
    };
    const std::string taa = "taa";
    for (const Case& c : cases) {
        std::string out = c.Before;
        InPlace::Append(out, "kha", ";", taa, std::string_view(), "  ", std::string_view("hai"));
        EXPECT_EQ(out, c.Expected);
    }
}

} // namespace
