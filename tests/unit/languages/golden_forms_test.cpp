// Golden form tables: tests/unit/languages/<code>/*.txt, one test per language folder, every
// line checked through Taivuta::Inflect on the bundled lexicon.
//
// A table line (UTF-8, tab-separated; "#" starts a comment line, blank lines are skipped):
//   verb  tense  person  expected  [options]
// person 0 compares the whole form list ("hablo/hablas/.../"), person p its p-th item (without
// the "/"); expected is the engine's own text with its marks ("*", "+", "_", "½"), empty when
// the request gives no form; options ("optLEsp_archaic=1,optLEsp_voseo=2") are set for that
// line alone, every other option at its load state.
#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/unit/bundled_lexicon.h"
#include "core/language_ids.h"
#include "core/languages.h"
#include "core/options.h"
#include "core/taivuta.h"
#include "core/text_rules.h"
#include "tools/verbdb/lib/verbdb.h"

namespace {

namespace fs = std::filesystem;

const fs::path kTables = fs::path(PARADIGMER_SOURCE_DIR) / "tests/unit/languages";

std::vector<std::string> Codes() {
    std::vector<std::string> codes;
    std::error_code ec;
    for (const fs::directory_entry& e : fs::directory_iterator(kTables, ec))
        if (e.is_directory()) codes.push_back(e.path().filename().string());
    std::sort(codes.begin(), codes.end());
    return codes;
}

std::vector<std::string> Split(const std::string& line, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = line.find(separator, start);
        parts.push_back(line.substr(start, end == std::string::npos ? end : end - start));
        if (end == std::string::npos) return parts;
        start = end + 1;
    }
}

bool ToNumber(const std::string& text, int& value) {
    const char* end = text.data() + text.size();
    return !text.empty() && std::from_chars(text.data(), end, value).ptr == end;
}

class GoldenForms : public BundledLexiconTest, public ::testing::WithParamInterface<std::string> {
protected:
    // Checks one line; a malformed line fails the test, naming the line.
    void CheckLine(int language, const std::string& where, std::string line) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') return;
        std::vector<std::string> f = Split(line, '\t');
        for (std::string& field : f) {
            std::string text;
            ASSERT_TRUE(VerbDb::ToWindows1252(field, text)) << where << ": not Windows-1252 text";
            field = std::move(text);
        }
        int tense = 0, person = 0;
        ASSERT_TRUE(f.size() >= 3 && f.size() <= 5 && ToNumber(f[1], tense) &&
                    ToNumber(f[2], person) && tense >= 0 && tense <= 65535 && person >= 0)
            << where << ": expected verb, tense, person, forms [, options]";
        Options::ResetAll();
        if (f.size() == 5)
            for (const std::string& setting : Split(f[4], ',')) {
                const std::vector<std::string> kv = Split(setting, '=');
                int value = 0;
                const Options::TOptionMember* option = Options::Find(kv[0]);
                ASSERT_TRUE(kv.size() == 2 && option && ToNumber(kv[1], value))
                    << where << ": bad option \"" << setting << "\"";
                Options::Set(*option, value);
            }
        const std::string forms = Taivuta::Inflect(static_cast<uint8_t>(language),
                                                   static_cast<uint16_t>(tense), f[0], 0);
        const std::string got = person == 0 ? forms : TextRules::NthField(forms, person);
        EXPECT_EQ(got, f.size() >= 4 ? f[3] : std::string()) << where;
    }
};

TEST_P(GoldenForms, Table) {
    const LanguageId::TLanguage* language = nullptr;
    for (const LanguageId::TLanguage& l : LanguageId::All)
        if (l.Code == GetParam()) language = &l;
    ASSERT_NE(language, nullptr) << GetParam() << " is no language code (core/language_ids.def)";
    ASSERT_NE(Languages::Module(language->Id).Prepare, nullptr)
        << GetParam() << ": no module registered (languages/modules.def)";
    std::vector<fs::path> files;
    for (const fs::directory_entry& e : fs::directory_iterator(kTables / GetParam()))
        if (e.path().extension() == ".txt") files.push_back(e.path());
    std::sort(files.begin(), files.end());
    ASSERT_FALSE(files.empty()) << GetParam() << ": no table file";
    for (const fs::path& file : files) {
        std::ifstream in(file);
        ASSERT_TRUE(in) << file;
        std::string line;
        for (int n = 1; std::getline(in, line); ++n)
            CheckLine(language->Id, file.filename().string() + ":" + std::to_string(n), line);
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, GoldenForms, ::testing::ValuesIn(Codes()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                             return info.param;
                         });

} // namespace
