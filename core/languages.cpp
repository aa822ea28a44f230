#include "core/languages.h"

#define PARADIGMER_MODULE(id, ns) namespace ns { void Register(TLanguageModule&); }
#include "languages/modules.def"
#undef PARADIGMER_MODULE

namespace {

std::array<TLanguageModule, 256>& Table() {
    static std::array<TLanguageModule, 256> table = [] {
        std::array<TLanguageModule, 256> t{};
#define PARADIGMER_MODULE(id, ns) ns::Register(t[id]);
#include "languages/modules.def"
#undef PARADIGMER_MODULE
        return t;
    }();
    return table;
}

const TLanguageModule kNoModule{};

} // namespace

namespace Languages {

const TLanguageModule& Module(int language) {
    if (language < 0 || language > 255) return kNoModule;
    return Table()[static_cast<std::size_t>(language)];
}

TLanguageModule& MutableModule(uint8_t language) { return Table()[language]; }

void ResetToBuiltIn() {
    auto& t = Table();
    t.fill(TLanguageModule{});
#define PARADIGMER_MODULE(id, ns) ns::Register(t[id]);
#include "languages/modules.def"
#undef PARADIGMER_MODULE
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
