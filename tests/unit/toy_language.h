// A toy language module and a small lexicon for it, registered in place of language 1.
#pragma once
#include <unistd.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/engine_state.h"
#include "core/languages.h"
#include "core/lexicon.h"
#include "tests/unit/form_index_fixture.h"
#include "tools/verbdb/lib/verbdb.h"

// A toy module: "-ar" verbs are class 1, "-er" verbs class 2; the present and the past
// participle are built on the verb less its last two letters. The first person of class 2
// carries a mark and an alternative; the voseo option changes the second person of class 1.
namespace Toy {
inline constexpr uint8_t kLanguage = 1;

inline void Prepare(uint8_t, const std::string& verb, TVerbRecord& rec) {
    if (verb.size() < 3) return;
    const std::string ending = verb.substr(verb.size() - 2);
    rec.VerbClass = ending == "ar" ? 1 : ending == "er" ? 2 : 0;
    rec.Stem = verb.substr(0, verb.size() - 2);
}
inline void Present(TVerbRecord rec, std::string& forms) {
    forms.clear();
    if (rec.VerbClass == 0) return;
    const std::string& s = rec.Stem;
    if (rec.VerbClass == 1)
        forms = s + "o/" + s + (EngineOptions.optLEsp_voseo ? "ás/" : "as/") + s + "a/" + s +
                "amos/" + s + "áis/" + s + "an/";
    else
        forms = "*" + s + "o;" + s + "oy/" + s + "es/" + s + "e/" + s + "emos/" + s + "éis/" + s + "en/";
}
inline void PastParticiple(TVerbRecord rec, std::string& forms) {
    forms.clear();
    if (rec.VerbClass != 0) forms = rec.Stem + (rec.VerbClass == 1 ? "ado/" : "ido/");
}
inline std::string_view ClassRules(int16_t) { return {}; }
} // namespace Toy

// Lexicon of language 1: hablar, lavar, comer, tomar and cantado, with its form index.
class ToyLanguage : public ::testing::Test {
protected:
    void SetUp() override {
        TLanguageModule& m = Languages::MutableModule(Toy::kLanguage);
        m = TLanguageModule{};
        m.Prepare = &Toy::Prepare;
        m.ClassRules = &Toy::ClassRules;
        m[Role::Present] = &Toy::Present;
        m[Role::PastParticiple] = &Toy::PastParticiple;

        path_ = std::filesystem::temp_directory_path() /
                ("paradigmer_toy_" +
                 std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
                 "_" + std::to_string(::getpid()) + ".db");
        VerbDb::Language lexicon{Toy::kLanguage, "Toy", {{"hablar", 1, ""}, {"lavar", 1, ""},
                                                   {"comer", 2, ""}, {"tomar", 1, ""},
                                                   {"cantado", 1, ""}}};
        std::string error;
        ASSERT_TRUE(VerbDb::WriteFile(path_.string(), VerbDb::Build({lexicon}), error)) << error;
        Fixture::WriteFormIndex(path_.string());
        ASSERT_EQ(VerbLexicon::OpenDatabase(path_.string()), 0);
    }
    void TearDown() override {
        VerbLexicon::CloseDatabase();
        Languages::ResetToBuiltIn();
        std::filesystem::remove(path_);
        std::filesystem::remove(IndexFile());
    }
    std::string IndexFile() const { return Morphology::IndexFileOf(path_.string()); }

    std::filesystem::path path_;
};
