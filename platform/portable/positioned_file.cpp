#include "platform/positioned_file.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Platform {

bool PositionedFile::Open(const std::string& fileName) {
    Close();
    int fd;
    do {
        fd = ::open(fileName.c_str(), O_RDONLY | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) return false;
    struct stat st{};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return false;
    }
    handle_ = fd;
    return true;
}

void PositionedFile::Close() {
    if (handle_ == kNone) return;
    ::close(static_cast<int>(handle_));
    handle_ = kNone;
}

int64_t PositionedFile::Size() const {
    if (handle_ == kNone) return 0;
    struct stat st{};
    if (::fstat(static_cast<int>(handle_), &st) != 0) return 0;
    return static_cast<int64_t>(st.st_size);
}

std::size_t PositionedFile::ReadAt(int64_t offset, void* buffer, std::size_t size) const {
    if (handle_ == kNone || offset < 0) return 0;
    auto* out = static_cast<unsigned char*>(buffer);
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = ::pread(static_cast<int>(handle_), out + done, size - done,
                                  static_cast<off_t>(offset + static_cast<int64_t>(done)));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        done += static_cast<std::size_t>(n);
    }
    return done;
}

} // namespace Platform
