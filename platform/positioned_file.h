// A read-only file read by offset: every read names its position, so no read depends on
// where an earlier one stopped. Other readers and writers may keep the file open.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

namespace Platform {

class PositionedFile {
public:
    PositionedFile() = default;
    PositionedFile(const PositionedFile&) = delete;
    PositionedFile& operator=(const PositionedFile&) = delete;
    ~PositionedFile() { Close(); }

    bool Open(const std::string& fileName); // false when missing or unopenable
    void Close();
    bool IsOpen() const { return handle_ != kNone; }
    // Size at the time of the call; 0 when closed or unknown.
    int64_t Size() const;
    // Reads up to `size` bytes at `offset`; returns the bytes read (short at the end of the
    // file, 0 for a negative offset, on error or when closed).
    std::size_t ReadAt(int64_t offset, void* buffer, std::size_t size) const;

private:
    static constexpr intptr_t kNone = -1;
    intptr_t handle_ = kNone;
};

} // namespace Platform
