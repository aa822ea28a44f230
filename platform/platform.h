// The few platform services the engine needs; win32/ and portable/ implement them.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace Platform {

// Directory of the module (Paradigmer.dll, or the executable), with its trailing separator.
std::string ModuleDirectory();
// Overrides the module directory (the CLI's --db, tests). An empty text restores the default.
void SetModuleDirectory(const std::string& directory);

// The system ANSI code page (1252 in the portable build).
uint32_t AnsiCodePage();
// Conversions through the system ANSI code page.
std::string AnsiFromWide(std::u16string_view text);
std::u16string WideFromAnsi(std::string_view text);
// MultiByteToWideChar with the given code page and no flags.
std::u16string WideFromCodePage(uint32_t codePage, std::string_view text);

// Client of the morphology server: set the language, put the inflected form, read the analysis.
// Creating one does not contact the server; the first request connects.
class MorphologyClient {
public:
    virtual ~MorphologyClient() = default;
    // Each throws std::runtime_error when the server cannot be reached or reports a failure.
    virtual void SetLanguage(int32_t language) = 0;
    virtual void PutInflectedForm(const std::string& word) = 0;
    virtual std::string Analysis() = 0;
};
// Throws when no client can be created. The in-process analyzer reads the form index built
// beside `lexiconFile`, the lexicon the engine answers from; the COM server finds its own.
std::unique_ptr<MorphologyClient> CreateMorphologyClient(const std::string& lexiconFile);

} // namespace Platform
