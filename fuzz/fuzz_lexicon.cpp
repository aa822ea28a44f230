// Arbitrary bytes as a verb.db: open it, query it, list its classes' verbs, build its form
// index and answer from it. Besides the sanitizers it checks what must hold for any file:
// counts within the records, rule texts within their capacity, classes that fit a class
// table, every lookup ends, and the analyzer's answers are ones its client accepts.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "automation/tverb.h"
#include "core/deconjugate.h"
#include "core/engine_state.h"
#include "core/lexicon.h"
#include "morphology/analyzer/analyzer.h"
#include "tools/formindex/lib/form_index.h"
#include "tools/verbdb/lib/verbdb.h"

namespace {

void Check(bool ok) {
    if (!ok) std::abort();
}

const std::string& InputPath() {
    static const std::string path = "/tmp/fuzz_lexicon-" + std::to_string(::getpid()) + ".db";
    return path;
}

void Query(int language, int64_t fileSize) {
    const int32_t count = VerbLexicon::VerbCount(language);
    Check(count >= 0 && count <= fileSize / 14);
    Check(VerbLexicon::LanguageName(language).size() <= Capacity::Name);
    for (int index : {-1, 0, 1, 2, count / 2, count, count + 1}) {
        std::string rules;
        int32_t cls = 0;
        const std::string verb = VerbLexicon::ReadVerb(language, index, rules, cls);
        Check(rules.size() <= Capacity::Rules);
        Check(cls >= INT16_MIN && cls <= INT16_MAX);
        if (index < 1 || index > count) Check(verb.empty() && rules.empty() && cls == 0);
        (void)VerbLexicon::VerbExists(language, verb);
        (void)VerbLexicon::NearestVerb(language, verb);
        (void)VerbLexicon::NearestVerb(language, verb + "z");
    }
    for (const char* word : {"", "a", "lavar", "zurückgeben", "\xff\xff"}) {
        std::string rules;
        for (const char* particle : {"", "se", "se "}) {
            const int32_t cls = VerbLexicon::LookupVerb(language, word, particle, rules);
            Check(cls >= 0 && cls <= 255);
            Check(rules.size() <= Capacity::VerbRules);
        }
        (void)VerbLexicon::VerbExists(language, word);
        (void)VerbLexicon::NearestVerb(language, word);
    }
}

// The verbs of a few classes through the member, which must succeed on any file.
void ListClasses(Tverb& verb, int language) {
    std::u16string text;
    for (int32_t cls : {0, 1, 2, -1, 300})
        for (int32_t count : {0, 1})
            Check(verb.GetVerbsofsametype(language, cls, count, text).Ok && (text.empty() || text.back() != u';'));
}

// The file's form index, and the infinitives of a verb's text and its neighbours through the
// in-process client: the engine must accept every answer.
void AnswerFromTheIndex(const std::string& lexicon) {
    bool verbs = false;
    for (int language = 1; language <= 124; ++language) verbs = verbs || VerbLexicon::VerbCount(language) > 0;
    if (!verbs) return;
    const std::string index = Morphology::IndexFileOf(lexicon);
    std::string error;
    if (!VerbDb::WriteFile(index, FormIndex::Build(), error)) return;
    deparadigmer_unit::MorphologyClient = Platform::CreateMorphologyClient(lexicon);
    for (int language : {1, 22, 97, 20}) {
        const int32_t count = VerbLexicon::VerbCount(language);
        for (int i : {1, count}) {
            const std::string verb = VerbLexicon::VerbAt(language, i);
            for (const std::string& word : {verb, verb + "s", verb.substr(0, verb.size() / 2) + "o", std::string("ha/blo")}) {
                TCandidateList list;
                deparadigmer_unit::Deconjugate(language, word, list); // throws for a rejected answer
            }
        }
    }
    deparadigmer_unit::MorphologyClient.reset();
    std::remove(index.c_str());
}

} // namespace

extern "C" void ParadigmerFuzzSeeds(void (*add)(const uint8_t*, size_t)) {
    const std::vector<VerbDb::Language> langs = {
        {1, "Esp", {{"hablar", 1, ""}, {"lavarse", -7, "1a{>x}/2b{y>z}/U3"}, {"comer", 2, "F3"}}},
        {22, "Ger", {{"geben", 5, "0d{>x}"}, {"zurückgeben", 0, ""}}},
        {97, "a", {{"bher", 300, "Y"}}},
    };
    for (int width : {11, 16}) {
        const std::string image = VerbDb::Build(langs, width);
        add(reinterpret_cast<const uint8_t*>(image.data()), image.size());
    }
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string& path = InputPath();
    if (std::FILE* f = std::fopen(path.c_str(), "wb")) {
        std::fwrite(data, 1, size, f);
        std::fclose(f);
    } else {
        return 0;
    }
    if (VerbLexicon::OpenDatabase(path) == 0) {
        Check(VerbLexicon::IsOpen());
        for (int language : {1, 22, 97, 20, 124}) Query(language, static_cast<int64_t>(size));
        Check(VerbLexicon::VerbCount(0) == 0 && VerbLexicon::VerbCount(125) == 0);
        {
            Tverb verb; // answers from the lexicon already open
            for (int language : {1, 22, 97}) ListClasses(verb, language);
            AnswerFromTheIndex(path);
        }
    } else {
        Check(!VerbLexicon::IsOpen() && VerbLexicon::VerbCount(1) == 0);
    }
    VerbLexicon::CloseDatabase();
    std::remove(path.c_str());
    return 0;
}
