// The portable morphology client. Until the in-process analyzer is built, the client exists but
// every request fails, as a server that cannot be reached does.
#include <stdexcept>

#include "platform/platform.h"

namespace {

class UnavailableClient final : public Platform::MorphologyClient {
public:
    void SetLanguage(int32_t) override { Fail(); }
    void PutInflectedForm(const std::string&) override { Fail(); }
    std::string Analysis() override { Fail(); }

private:
    [[noreturn]] static void Fail() {
        throw std::runtime_error("the morphology server is not available");
    }
};

} // namespace

namespace Platform {

std::unique_ptr<MorphologyClient> CreateMorphologyClient() {
    return std::make_unique<UnavailableClient>();
}

} // namespace Platform
