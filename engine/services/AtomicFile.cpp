#include "engine/services/AtomicFile.h"

#include <fcntl.h>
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
    while (!bytes.empty()) {
        ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        bytes.remove_prefix(std::size_t(n));
    }
    return true;
}

fs::path temporaryName(const fs::path& target) {
    static std::atomic<unsigned> counter{0};
    return target.string() + ".part-" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
}

}  // namespace

bool AtomicFile::write(const fs::path& target, std::string_view bytes, std::string& error) {
    fs::path part = temporaryName(target);
    int fd = ::open(part.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = "cannot create " + part.string() + ": " + std::strerror(errno);
        return false;
    }
    bool ok = writeAll(fd, bytes) && ::fsync(fd) == 0;
    int err = errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        err = errno;
    }
    if (ok && ::rename(part.c_str(), target.c_str()) != 0) {
        ok = false;
        err = errno;
    }
    if (!ok) {
        ::unlink(part.c_str());
        error = "cannot write " + target.string() + ": " + std::strerror(err);
    }
    return ok;
}

bool AtomicFile::copy(const fs::path& from, const fs::path& to, std::string& error) {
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
