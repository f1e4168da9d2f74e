#include "engine/core/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "engine/core/background_files.h"

namespace engine {
namespace fs = std::filesystem;

WriteResult writeFileAtomic(const fs::path& path, std::string_view bytes) {
    background_files::waitFor(path);
    WriteResult result;
    fs::path temp = path;
    temp += ".tmp";
    auto fail = [&](int err) {
        result.ok = false;
        result.diskFull = err == ENOSPC || err == EDQUOT;
        result.message = std::strerror(err);
        return result;
    };
    // A temporary file left by an interrupted write goes first; a new one is then made
    // afresh, so nothing is written through whatever stood under that name.
    if (::unlink(temp.c_str()) != 0 && errno != ENOENT) {
        int err = errno;
        result = fail(err);
        result.message = "stale temporary file " + temp.string() + ": " + result.message;
        return result;
    }
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) return fail(errno);
    const char* data = bytes.data();
    size_t left = bytes.size();
    while (left > 0) {
        ssize_t n = ::write(fd, data, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            int err = errno;
            ::close(fd);
            ::unlink(temp.c_str());
            return fail(err);
        }
        data += n;
        left -= static_cast<size_t>(n);
    }
    if (::fsync(fd) != 0) {
        int err = errno;
        ::close(fd);
        ::unlink(temp.c_str());
        return fail(err);
    }
    if (::close(fd) != 0) {
        int err = errno;
        ::unlink(temp.c_str());
        return fail(err);
    }
    if (std::rename(temp.c_str(), path.c_str()) != 0) {
        int err = errno;
        ::unlink(temp.c_str());
        return fail(err);
    }
    result.ok = true;
    return result;
}

std::optional<std::string> readFile(const fs::path& path, std::string* error) {
    background_files::waitFor(path);
    auto fail = [&](const std::string& reason) -> std::optional<std::string> {
        if (error) *error = reason;
        return std::nullopt;
    };
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return fail(std::strerror(errno));
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        int err = errno;
        ::close(fd);
        return fail(std::strerror(err));
    }
    if (!S_ISREG(info.st_mode)) {
        ::close(fd);
        return fail(S_ISDIR(info.st_mode) ? std::strerror(EISDIR) : "not a regular file");
    }
    // Read straight into a string of the size the file has now. Past that size, reads go
    // through a buffer of their own and are appended, so the end of a file that kept its size
    // costs one empty read and no growth, and a file that grows meanwhile is read to its end.
    std::string bytes(static_cast<size_t>(info.st_size > 0 ? info.st_size : 0), '\0');
    size_t filled = 0;
    char overflow[1 << 16];
    for (;;) {
        const bool inPlace = filled < bytes.size();
        ssize_t n = inPlace ? ::read(fd, bytes.data() + filled, bytes.size() - filled)
                            : ::read(fd, overflow, sizeof overflow);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            int err = errno;
            ::close(fd);
            return fail(std::strerror(err));
        }
        if (!inPlace) bytes.append(overflow, static_cast<size_t>(n));
        filled += static_cast<size_t>(n);
    }
    bytes.resize(filled);
    ::close(fd);
    return bytes;
}

std::optional<fs::path> keepDamagedCopy(const fs::path& path, std::string* error) {
    background_files::waitFor(path);
    for (int n = 1; n < 1000; ++n) {
        fs::path copy = path;
        copy += n == 1 ? ".damaged" : ".damaged." + std::to_string(n);
        // link() never replaces an existing name, so an earlier copy is never lost.
        if (::link(path.c_str(), copy.c_str()) == 0) {
            ::unlink(path.c_str());
            return copy;
        }
        if (errno == EEXIST) continue;
        // Where hard links are not possible, rename onto a name that is free.
        std::error_code ec;
        if (fs::exists(copy, ec)) continue;
        fs::rename(path, copy, ec);
        if (!ec) return copy;
        if (error) *error = ec.message();
        return std::nullopt;
    }
    if (error) *error = "too many damaged copies";
    return std::nullopt;
}

}  // namespace engine
