#include "core/code_pages.h"

#include "platform/platform.h"

namespace CodePages {

std::u16string ConvertByIndex(int index, std::string_view text) {
    if (index < 0 || index >= static_cast<int>(CodePageTable.size())) return {};
    return ConvertWithCodePage(CodePageTable[static_cast<std::size_t>(index)], text);
}

std::u16string ConvertWithCodePage(uint32_t codePage, std::string_view text) {
    if (text.empty()) return {};
    return Platform::WideFromCodePage(codePage, text);
}

} // namespace CodePages
