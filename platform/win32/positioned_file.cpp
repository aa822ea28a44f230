#include "platform/positioned_file.h"

#include <windows.h>

namespace Platform {

namespace {
HANDLE AsHandle(intptr_t h) { return reinterpret_cast<HANDLE>(h); }
}

bool PositionedFile::Open(const std::string& fileName) {
    Close();
    HANDLE h = ::CreateFileA(fileName.c_str(), GENERIC_READ,
                             FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                             OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) return false;
    if (::GetFileType(h) != FILE_TYPE_DISK) {
        ::CloseHandle(h);
        return false;
    }
    handle_ = reinterpret_cast<intptr_t>(h);
    return true;
}

void PositionedFile::Close() {
    if (handle_ == kNone) return;
    ::CloseHandle(AsHandle(handle_));
    handle_ = kNone;
}

int64_t PositionedFile::Size() const {
    if (handle_ == kNone) return 0;
    LARGE_INTEGER size{};
    if (!::GetFileSizeEx(AsHandle(handle_), &size)) return 0;
    return static_cast<int64_t>(size.QuadPart);
}

std::size_t PositionedFile::ReadAt(int64_t offset, void* buffer, std::size_t size) const {
    if (handle_ == kNone || offset < 0) return 0;
    auto* out = static_cast<unsigned char*>(buffer);
    std::size_t done = 0;
    while (done < size) {
        const uint64_t at = static_cast<uint64_t>(offset) + done;
        OVERLAPPED where{};
        where.Offset = static_cast<DWORD>(at & 0xFFFFFFFFu);
        where.OffsetHigh = static_cast<DWORD>(at >> 32);
        const std::size_t want = size - done;
        DWORD got = 0;
        if (!::ReadFile(AsHandle(handle_), out + done,
                        static_cast<DWORD>(want > 0x10000000u ? 0x10000000u : want), &got, &where) ||
            got == 0)
            break;
        done += got;
    }
    return done;
}

} // namespace Platform
