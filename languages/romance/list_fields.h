// Reading a form list ("a/b;c/d/", each item ended by "/") without copying its items.
#pragma once
#include <string_view>

namespace ListFields {

// Item n (from 1) of the list; empty past its end.
inline std::string_view Field(std::string_view list, int n) {
    std::size_t start = 0;
    for (int k = 1; k < n; ++k) {
        const std::size_t slash = list.find('/', start);
        if (slash == std::string_view::npos) return {};
        start = slash + 1;
    }
    const std::size_t end = list.find('/', start);
    return end == std::string_view::npos ? std::string_view{} : list.substr(start, end - start);
}

} // namespace ListFields
