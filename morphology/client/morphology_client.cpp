// The portable morphology client: the stand-in analyzer, in-process.
#include "morphology/analyzer/analyzer.h"
#include "platform/platform.h"

namespace {

class InProcessClient final : public Platform::MorphologyClient {
public:
    explicit InProcessClient(const std::string& lexiconFile)
        : analyzer_(Morphology::IndexFileOf(lexiconFile)) {}
    void SetLanguage(int32_t language) override { analyzer_.SetLanguage(language); }
    void PutInflectedForm(const std::string& word) override { analyzer_.PutInflectedForm(word); }
    std::string Analysis() override { return analyzer_.Analysis(); }

private:
    Morphology::Analyzer analyzer_;
};

} // namespace

namespace Platform {

std::unique_ptr<MorphologyClient> CreateMorphologyClient(const std::string& lexiconFile) {
    return std::make_unique<InProcessClient>(lexiconFile);
}

} // namespace Platform
