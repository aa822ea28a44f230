// A test double of the morphology server: it answers every word with a fixed analysis.
#pragma once
#include <stdexcept>
#include <string>

#include "platform/platform.h"

class FixedServer final : public Platform::MorphologyClient {
public:
    explicit FixedServer(std::string analysis, bool fail = false)
        : analysis_(std::move(analysis)), fail_(fail) {}
    void SetLanguage(int32_t language) override { Language = language; }
    void PutInflectedForm(const std::string& word) override { Word = word; }
    std::string Analysis() override {
        if (fail_) throw std::runtime_error("server failed");
        return analysis_;
    }
    int32_t Language = -1;
    std::string Word;

private:
    std::string analysis_;
    bool fail_;
};
