#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

#include "core/options.h"

namespace {

class OptionsTest : public ::testing::Test {
protected:
    void SetUp() override { Options::ResetAll(); }
    void TearDown() override { Options::ResetAll(); }
};

const uint8_t* Bytes() { return reinterpret_cast<const uint8_t*>(&EngineOptions); }

TEST_F(OptionsTest, MembersInInterfaceOrderWriteOnlyTheirOwnField) {
    const auto members = Options::Members();
    ASSERT_EQ(members.size(), 29u);
    EXPECT_EQ(members.front().Name, "optLEsp_voseo");
    EXPECT_EQ(members.back().Name, "OptLOcc_dialects");
    std::set<std::size_t> offsets;
    for (std::size_t i = 0; i < members.size(); ++i) {
        const auto& m = members[i];
        SCOPED_TRACE(std::string(m.Name));
        EXPECT_EQ(m.DispId, static_cast<int32_t>(9 + i));
        Options::ResetAll();
        Options::Set(m, 1);
        const uint8_t* field = &(EngineOptions.*m.Field);
        for (std::size_t b = 0; b < sizeof(TEngineOptions); ++b)
            EXPECT_EQ(Bytes()[b], Bytes() + b == field ? 1 : 0) << "byte " << b;
        offsets.insert(static_cast<std::size_t>(field - Bytes()));
    }
    // 29 distinct fields; the one without a member is EspPastSubjunctiveForms.
    EXPECT_EQ(offsets.size(), 29u);
    EXPECT_EQ(offsets.count(offsetof(TEngineOptions, EspPastSubjunctiveForms)), 0u);
}

TEST_F(OptionsTest, StorageForms) {
    const std::set<std::string_view> lowByte = {
        "optLEsp_voseo", "optLPor_brazil",     "OptLSuo_2inf", "OptLSuo_3inf",     "OptLSuo_4inf",
        "OptLSuo_imperative", "OptLEng_norm", "OptLSve_archaism", "OptLJiw_suffix"};
    struct Case {
        int32_t value;
        uint8_t zeroOne;
        uint8_t low;
    } cases[] = {{0, 0, 0}, {1, 1, 1}, {2, 1, 2}, {-5, 1, 251}, {258, 1, 2}, {256, 1, 0},
                 {INT32_MIN, 1, 0}, {-1, 1, 255}};
    for (const auto& m : Options::Members()) {
        const bool low = lowByte.count(m.Name) != 0;
        EXPECT_EQ(m.Form, low ? Options::Storage::LowByte : Options::Storage::ZeroOne) << m.Name;
        for (const auto& c : cases) {
            Options::Set(m, c.value);
            EXPECT_EQ(EngineOptions.*m.Field, low ? c.low : c.zeroOne)
                << m.Name << " = " << c.value;
        }
    }
}

TEST_F(OptionsTest, FindByExactThenAnyCase) {
    const Options::TOptionMember* m = Options::Find("OptLSuo_3inf");
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->DispId, 18);
    Options::Set(*m, 4);
    EXPECT_EQ(EngineOptions.OptLSuo_3inf, 4);
    EXPECT_EQ(EngineOptions.OptLSuo_2inf, 0);

    struct Case {
        const char* name;
        uint8_t TEngineOptions::*field;
    } cases[] = {
        {"optLEsp_archaic", &TEngineOptions::optLEsp_archaic},
        {"OPTLESP_VOSEO", &TEngineOptions::optLEsp_voseo},
        {"optlall_archaicparticiples", &TEngineOptions::OptLAll_ArchaicParticiples},
        {"OptLJiw_hyphen", &TEngineOptions::OptLJiw_hyphen},
    };
    for (const auto& c : cases) {
        const Options::TOptionMember* found = Options::Find(c.name);
        ASSERT_NE(found, nullptr) << c.name;
        EXPECT_EQ(found->Field, c.field) << c.name;
    }
    EXPECT_EQ(Options::Find(""), nullptr);
    EXPECT_EQ(Options::Find("EspPastSubjunctiveForms"), nullptr);
    EXPECT_EQ(Options::Find("optLEsp_voseo2"), nullptr);
}

TEST_F(OptionsTest, ResetAllClearsEveryByte) {
    std::memset(&EngineOptions, 0x5A, sizeof EngineOptions);
    Options::ResetAll();
    for (std::size_t b = 0; b < sizeof(TEngineOptions); ++b) EXPECT_EQ(Bytes()[b], 0) << b;
}

} // namespace
