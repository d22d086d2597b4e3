/*
 * Saves bytes so that a regular file holds either its old content or the complete new one. A
 * regular or not yet existing target is replaced by renaming a finished temporary file over it; a
 * link to a regular file is resolved first, so the link itself survives. Everything else is
 * written in place, without that guarantee. Failures return false with a message in error.
 */
#include "engine/services/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

namespace eng {
namespace fs = std::filesystem;
namespace {

bool writeAll(int fd, std::string_view bytes) {
    // A write may take only part of the data: if 4 of 10 bytes go out, the loop continues with the
    // other 6. An interrupting signal just means another try.
    while (!bytes.empty()) {
        ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        bytes.remove_prefix(std::size_t(n));
    }
    return true;
}

// The name stays in the target's folder, because rename() cannot cross file systems. Process id
// and counter keep simultaneous writers apart.
fs::path temporaryName(const fs::path& target) {
    static std::atomic<unsigned> counter{0};
    return target.string() + ".part-" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
}

}  // namespace

namespace {

std::string failed(const std::string& what, const fs::path& path, int err) {
    return what + " " + path.string() + ": " + std::strerror(err);
}

// Into what the path names, as it is: a device, a pipe, a dangling link's target. Opened
// without waiting, so a pipe without a reader fails at once instead of hanging the game.
bool writeDirectly(const fs::path& target, std::string_view bytes, std::string& error) {
    int fd = ::open(target.c_str(), O_WRONLY | O_CREAT | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0644);
    if (fd < 0) {
        error = failed("cannot open", target, errno);
        return false;
    }
    int flags = ::fcntl(fd, F_GETFL);
    // Back to waiting writes, so a slow reader delays the data instead of failing it with EAGAIN.
    if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    bool ok = writeAll(fd, bytes);
    int err = errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        err = errno;
    }
    if (!ok) error = failed("cannot write", target, err);
    return ok;
}

bool replaceRegular(const fs::path& target, std::string_view bytes, std::string& error) {
    fs::path part = temporaryName(target);
    int fd = ::open(part.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = failed("cannot create", part, errno);
        return false;
    }
    // The data must reach the disk before the rename; otherwise a crash could leave the target's
    // name on an incomplete file.
    bool ok = writeAll(fd, bytes) && ::fsync(fd) == 0;
    // Saved at once, since close() and unlink() may overwrite errno.
    int err = errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        err = errno;
    }
    if (ok && ::rename(part.c_str(), target.c_str()) != 0) {
        ok = false;
        err = errno;
    }
    // The target is still untouched here; only the temporary file is removed.
    if (!ok) {
        ::unlink(part.c_str());
        error = failed("cannot write", target, err);
    }
    return ok;
}

}  // namespace

bool AtomicFile::write(const fs::path& target, std::string_view bytes, std::string& error) {
    struct stat own {};
    // lstat looks at the link itself rather than what it points to, so links can be told apart
    // below.
    if (::lstat(target.c_str(), &own) != 0) {
        if (errno == ENOENT) return replaceRegular(target, bytes, error);
        error = failed("cannot write", target, errno);
        return false;
    }
    if (S_ISREG(own.st_mode)) return replaceRegular(target, bytes, error);
    struct stat named {};
    if (S_ISLNK(own.st_mode) && ::stat(target.c_str(), &named) == 0 && S_ISREG(named.st_mode)) {
        std::error_code ec;
        // Renaming over the link would replace it with a plain file, so the real path is used.
        fs::path real = fs::canonical(target, ec);
        if (ec) {
            error = "cannot write " + target.string() + ": " + ec.message();
            return false;
        }
        return replaceRegular(real, bytes, error);
    }
    return writeDirectly(target, bytes, error);
}

bool AtomicFile::copy(const fs::path& from, const fs::path& to, std::string& error) {
    // The source is read completely into memory before anything is written, so a failed read
    // leaves the destination alone.
    std::ifstream in(from, std::ios::binary);
    std::ostringstream bytes;
    // (Inserting an empty buffer marks the output failed: an empty file is still a file.)
    if (!in || (in.peek() != std::char_traits<char>::eof() && !(bytes << in.rdbuf())) || in.bad()) {
        error = "cannot read " + from.string();
        return false;
    }
    return write(to, bytes.str(), error);
}

}  // namespace eng
