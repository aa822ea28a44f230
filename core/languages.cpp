#include "core/languages.h"

#include <atomic>

#include "core/engine_state.h"

namespace {

std::array<TLanguageModule, 256>& Table() { return Languages::Detail::Table; }

// The entries handed out for change since the last reset; every other entry is still empty,
// so a reset need not write (and touch the pages of) the whole table.
std::array<bool, 256> Changed{};

std::atomic<Languages::RegistrationFn> BuiltIn{nullptr};

} // namespace

namespace Languages {

constinit std::array<TLanguageModule, 256> Detail::Table{};
constinit const TLanguageModule Detail::NoModule{};

TLanguageModule& MutableModule(uint8_t language) {
    ++PreparationEpoch;
    Changed[language] = true;
    return Table()[language];
}

void InstallBuiltIn(RegistrationFn registerAll) {
    BuiltIn = registerAll;
    ResetToBuiltIn();
}

void ResetToBuiltIn() {
    ++PreparationEpoch;
    for (std::size_t id = 0; id < Changed.size(); ++id) {
        if (Changed[id]) Table()[id] = TLanguageModule{};
        Changed[id] = false;
    }
    if (const RegistrationFn f = BuiltIn) f();
}

} // namespace Languages

namespace Suf {

std::string Chunk(std::span<const std::string_view> entries, int k) {
    std::string out;
    if (k < 0) return out;
    const std::size_t first = static_cast<std::size_t>(k) * 4;
    for (std::size_t i = first; i < first + 4 && i < entries.size(); ++i) {
        out += entries[i];
        out += ',';
    }
    return out;
}

} // namespace Suf
