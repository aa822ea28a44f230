#include "automation/tverb.h"

#include <exception>
#include <mutex>

#include "core/deconjugate.h"
#include "core/lexicon.h"
#include "core/options.h"
#include "core/taivuta.h"
#include "core/tense_names.h"
#include "core/text_rules.h"
#include "core/translations.h"
#include "core/wide_output.h"
#include "languages/register_all.h"
#include "platform/platform.h"

namespace {

// Held for the whole body of every member and around construction and destruction: the
// lexicon, the morphology client, the options and the work buffers are engine-wide.
std::mutex EngineLock;
// Live objects; the first opens the lexicon and creates the morphology client, the last
// closes and frees them. Guarded by EngineLock.
int32_t LiveInstances = 0;
std::string DatabaseFile; // guarded by EngineLock

// Runs `work`; an exception becomes false, with its description in `error`.
template <class Work>
bool Caught(Work&& work, std::string& error) noexcept {
    try {
        work();
        return true;
    } catch (const std::exception& e) {
        error = e.what();
    } catch (...) {
        error = "unexpected failure";
    }
    return false;
}

// Runs the work of a member under the engine lock; an exception becomes the error result.
template <class Work>
TMemberStatus Guarded(Work&& work) noexcept {
    TMemberStatus status;
    status.Ok = Caught(
        [&] {
            std::lock_guard<std::mutex> guard(EngineLock);
            work();
        },
        status.Message);
    return status;
}

// One rule for every member: the engine's language ids are bytes, and an id that does not fit
// one names no language (it is not cut to its low byte).
bool IsLanguageId(int32_t langid) { return langid >= 0 && langid <= 255; }

std::string Ansi(std::u16string_view text) { return Platform::AnsiFromWide(text); }
// A word of a language: letters that only the language's own output spelling produces are
// taken back to the engine's spelling first, so that what a client was given it can send back.
std::string LanguageText(int32_t langid, std::u16string_view text) {
    return Ansi(WideOutput::FromWideForLanguage(langid, text));
}

// Lexicon text for a client: the language's own letters, as the inflection gives them, where
// the client can send them back as they are; the engine's spelling otherwise.
std::u16string LexiconText(int32_t langid, const std::string& text) {
    std::u16string wide = WideOutput::ToWideForLanguage(langid, text);
    if (LanguageText(langid, wide) == text) return wide;
    return Platform::WideFromAnsi(text);
}

} // namespace

Tverb::Tverb() {
    // Nothing escapes construction: a lexicon that cannot be opened leaves DatabaseState at -1,
    // a client that cannot be created leaves MorphologyReady false.
    try {
        std::lock_guard<std::mutex> guard(EngineLock);
        Languages::RegisterBuiltIn();
        ++LiveInstances;
        Counted = true;
        DatabasePath =
            DatabaseFile.empty() ? Platform::ModuleDirectory() + "verb.db" : DatabaseFile;
        if (!VerbLexicon::IsOpen()) {
            try {
                VerbLexicon::OpenDatabase(DatabasePath);
            } catch (...) {
            }
        }
        DatabaseState = VerbLexicon::IsOpen() ? 0 : -1;
        if (!deparadigmer_unit::MorphologyClient) {
            try {
                deparadigmer_unit::MorphologyClient = Platform::CreateMorphologyClient(DatabasePath);
            } catch (...) {
            }
        }
        MorphologyReady = deparadigmer_unit::MorphologyClient != nullptr;
    } catch (...) {
    }
}

Tverb::~Tverb() {
    try {
        std::lock_guard<std::mutex> guard(EngineLock);
        if (Counted && --LiveInstances == 0) {
            deparadigmer_unit::MorphologyClient.reset();
            VerbLexicon::CloseDatabase();
        }
    } catch (...) {
    }
}

void Tverb::SetDatabaseFile(const std::string& path) {
    std::lock_guard<std::mutex> guard(EngineLock);
    DatabaseFile = path;
}

// Inner methods (engine lock held).

std::string Tverb::InflectToText(const std::string& verb, int32_t language, int32_t person,
                                 int32_t tense, uint8_t pronouns) {
    std::string forms;
    InflectInto(verb, language, person, tense, pronouns, forms);
    return forms;
}

void Tverb::InflectInto(std::string_view verb, int32_t language, int32_t person, int32_t tense,
                        uint8_t pronouns, std::string& forms) {
    Taivuta::InflectInto(static_cast<uint8_t>(language), static_cast<uint16_t>(tense), verb,
                         pronouns, forms);
    if (person > 0) forms = TextRules::NthField(forms, person);
}

std::u16string Tverb::InflectToWide(const std::string& verb, int32_t language, int32_t person,
                                    int32_t tense) {
    return WideOutput::ToWideForLanguage(language, InflectToText(verb, language, person, tense));
}

std::u16string Tverb::PronounsToWide(const std::string& verb, int32_t language, int32_t person,
                                     int32_t tense) {
    return WideOutput::PronounsToWide(language, InflectToText(verb, language, person, tense, 1));
}

std::string Tverb::VerbsOfSameType(int32_t language, int32_t verbClass, int32_t count) {
    // A 32-bit counter up to the verb count: it ends for every lexicon, and a negative
    // count reads nothing.
    const int32_t n = VerbLexicon::VerbCount(language);
    std::string result;
    int32_t found = 0;
    for (int32_t i = 1; i <= n; ++i) {
        const int32_t c = VerbLexicon::VerbClassAt(language, i);
        if ((c < 0 ? -static_cast<int64_t>(c) : c) == verbClass) {
            // The text alone: the verb's rule chain is no part of the answer.
            const std::string verb = VerbLexicon::VerbAt(language, i);
            if (verb.empty()) break; // the record cannot be read
            // A damaged text holding the separator cannot be one item of the list.
            if (verb.find(';') != std::string::npos) continue;
            result += verb;
            result += ';';
            ++found;
        }
        if (count > 0 && found >= count) break;
    }
    if (!result.empty()) result.pop_back();
    return result;
}

std::string Tverb::Infinitives(const std::string& word, int32_t language) {
    if (!MorphologyReady || !deparadigmer_unit::MorphologyClient) return {};
    TCandidateList list;
    deparadigmer_unit::Deconjugate(language, word, list);
    return list.Text();
}

// Members, in interface order.

TMemberStatus Tverb::GetInflectionW(std::u16string_view verb, int32_t langid, int32_t tenseid,
                                    int32_t personid, std::u16string& value) {
    value.clear();
    return Guarded([&] {
        if (!IsLanguageId(langid)) return;
        value = InflectToWide(LanguageText(langid, verb), langid,
                              personid, tenseid);
    });
}

namespace {
// The forms of the last UTF-8 request: the buffer serves request after request. Guarded by
// EngineLock.
std::string Utf8Forms;
} // namespace

inline void Tverb::AppendInflectionUtf8Locked(std::string_view verb, int32_t langid, int32_t tenseid,
                                       int32_t personid, std::string& out) {
    if (!IsLanguageId(langid)) return;
    std::string& forms = Utf8Forms;
    Taivuta::InflectInto(static_cast<uint8_t>(langid), static_cast<uint16_t>(tenseid), verb, 0,
                         forms);
    // One person is a view of the list.
    const std::string_view answer =
        personid > 0 ? TextRules::FieldView(forms, personid) : std::string_view(forms);
    WideOutput::AppendUtf8ForLanguage(langid, answer, out);
}

TMemberStatus Tverb::AppendInflectionUtf8(std::string_view verb, int32_t langid,
                                          int32_t tenseid, int32_t personid, std::string& out) {
    const std::size_t kept = out.size();
    const TMemberStatus status =
        Guarded([&] { AppendInflectionUtf8Locked(verb, langid, tenseid, personid, out); });
    if (!status.Ok) out.resize(kept);
    return status;
}

Tverb::TBatch::TBatch(Tverb&) {
    EngineLock.lock();
    Held = true;
}

Tverb::TBatch::~TBatch() { Release(); }

void Tverb::TBatch::Release() {
    if (Held) EngineLock.unlock();
    Held = false;
}

bool Tverb::TBatch::AppendInflectionUtf8(std::string_view verb, int32_t langid, int32_t tenseid,
                                         int32_t personid, std::string& out, std::string& error) {
    const std::size_t kept = out.size();
    if (Caught([&] { AppendInflectionUtf8Locked(verb, langid, tenseid, personid, out); }, error))
        return true;
    out.resize(kept);
    return false;
}

std::string Tverb::EngineText(int32_t langid, std::u16string_view text) {
    return LanguageText(langid, text);
}

TMemberStatus Tverb::GetInfinitive(std::u16string_view inflected, int32_t langid,
                                   std::u16string& value) {
    value.clear();
    return Guarded([&] {
        if (!IsLanguageId(langid)) return;
        value = LexiconText(langid, Infinitives(LanguageText(langid, inflected), langid));
    });
}

TMemberStatus Tverb::VerbExists(std::u16string_view verb, int32_t langid, bool& value) {
    return Guarded([&] {
        const bool exists = IsLanguageId(langid) && VerbLexicon::VerbExists(langid, LanguageText(langid, verb));
        value = exists;
    });
}

TMemberStatus Tverb::GetVerbType(std::u16string_view verb, int32_t langid, int32_t& value) {
    return Guarded([&] {
        const int32_t verbClass =
            IsLanguageId(langid) ? Taivuta::VerbClassOf(static_cast<uint8_t>(langid), LanguageText(langid, verb))
                                 : 0;
        value = verbClass;
    });
}

TMemberStatus Tverb::GetPronoun(std::u16string_view verb, int32_t langid, int32_t tenseid,
                                int32_t personid, std::u16string& value) {
    value.clear();
    return Guarded([&] {
        if (!IsLanguageId(langid)) return;
        value = PronounsToWide(LanguageText(langid, verb), langid,
                               personid, tenseid);
    });
}

TMemberStatus Tverb::GetVerbsofsametype(int32_t langid, int32_t typeid_, int32_t count,
                                        std::u16string& value) {
    value.clear();
    return Guarded([&] {
        if (!IsLanguageId(langid)) return;
        value = LexiconText(langid, VerbsOfSameType(langid, typeid_, count));
    });
}

TMemberStatus Tverb::GetFootnote(std::u16string_view verb, int32_t langid, int32_t& value) {
    return Guarded([&] {
        const int32_t footnote =
            IsLanguageId(langid)
                ? Taivuta::VerbFootnote(static_cast<uint8_t>(langid), LanguageText(langid, verb))
                : 0;
        value = footnote;
    });
}

TMemberStatus Tverb::SetOption(std::string_view member, int32_t value) {
    return Guarded([&] {
        const Options::TOptionMember* option = Options::Find(member);
        if (option == nullptr)
            throw std::runtime_error("no option member named " + std::string(member));
        Options::Set(*option, value);
    });
}

TMemberStatus Tverb::GetVerbCount(int32_t langid, int32_t& value) {
    return Guarded([&] {
        const int32_t count = IsLanguageId(langid) ? VerbLexicon::VerbCount(langid) : 0;
        value = count;
    });
}

TMemberStatus Tverb::GetVerb(int32_t langid, int32_t id, std::u16string& value) {
    value.clear();
    return Guarded([&] {
        if (!IsLanguageId(langid)) return;
        value = LexiconText(langid, VerbLexicon::VerbAt(langid, static_cast<uint16_t>(id)));
    });
}

TMemberStatus Tverb::GetLanguageName(int32_t langid, std::u16string& value) {
    value.clear();
    return Guarded([&] {
        if (!IsLanguageId(langid)) return;
        value = Platform::WideFromAnsi(VerbLexicon::LanguageName(langid));
    });
}

TMemberStatus Tverb::GetTranslation(int32_t langid, int32_t langId2, std::u16string_view verb,
                                    std::u16string& value) {
    value.clear();
    return Guarded([&] {
        if (!IsLanguageId(langid) || !IsLanguageId(langId2)) return;
        TTranslationReader reader(Platform::ModuleDirectory());
        if (!reader.FilesExist) return;
        value = Platform::WideFromAnsi(reader.Lookup(langid, langId2, LanguageText(langid, verb), 0));
    });
}

TMemberStatus Tverb::DataBaseisopen(bool& value) {
    // The module-wide state: an object created while verb.db was missing sees it once a
    // later object has opened it.
    return Guarded([&] { value = VerbLexicon::IsOpen(); });
}

TMemberStatus Tverb::GetTenseNames(int32_t langid, std::u16string& value) {
    value.clear();
    return Guarded([&] {
        if (!IsLanguageId(langid)) return;
        std::string tree;
        TTenseNames().GetTenseTree(langid, tree);
        value = Platform::WideFromAnsi(tree);
    });
}

TMemberStatus Tverb::MorphologyExists(bool& value) {
    return Guarded([&] { value = MorphologyReady; });
}

TMemberStatus Tverb::GetInflection(std::u16string_view verb, int32_t langid, int32_t tenseid,
                                   int32_t personid, std::u16string& value) {
    value.clear();
    return Guarded([&] {
        if (!IsLanguageId(langid)) return;
        value = Platform::WideFromAnsi(InflectToText(LanguageText(langid, verb), langid, personid, tenseid));
    });
}
