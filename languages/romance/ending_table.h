// A language's ending list fetched once, for a generator that reads many of its entries.
#pragma once
#include <cstddef>
#include <span>
#include <string_view>

#include "core/languages.h"

namespace EndingTable {

class TTable {
public:
    explicit TTable(int language) : list_(Languages::Module(language).Endings) {}
    // Entry n (from 1); "" outside the list.
    std::string_view operator()(int n) const {
        return n >= 1 && static_cast<std::size_t>(n) <= list_.size() ? list_[static_cast<std::size_t>(n) - 1]
                                                                     : std::string_view{};
    }

private:
    std::span<const std::string_view> list_;
};

} // namespace EndingTable
