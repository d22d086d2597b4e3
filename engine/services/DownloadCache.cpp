/*
 * Stores each download as a magic line, an address line, a size line and then the raw body. write
 * builds that header and moves the finished file into place; read checks the same three lines
 * before it hands out the body. Both get the file name from entryPath, so they agree on where an
 * entry lives.
 */
#include "engine/services/DownloadCache.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <fstream>
#include <system_error>

#include "engine/scene/Log.h"

namespace eng {
namespace fs = std::filesystem;
namespace {

constexpr std::string_view kMagic = "casefile-cache 1\n";

std::string hashHex(std::string_view s) {
    std::uint64_t h = 14695981039346656037ull;  // FNV-1a
    // The unsigned char matters: a signed one would sign-extend bytes above 127 and change the
    // hash.
    for (unsigned char c : s) h = (h ^ c) * 1099511628211ull;
    char buf[17];
    std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(h));
    return buf;
}

std::string header(const std::string& url, std::size_t size) {
    return std::string(kMagic) + url + "\n" + std::to_string(size) + "\n";
}

// write may take fewer bytes than asked, so this goes on from where it stopped. An empty body
// succeeds without a call.
bool writeFully(int fd, const void* data, std::size_t size) {
    auto* p = static_cast<const char*>(data);
    while (size > 0) {
        ssize_t n = ::write(fd, p, size);
        if (n <= 0) return false;
        p += n;
        size -= std::size_t(n);
    }
    return true;
}

}  // namespace

bool DownloadCache::validVersion(std::string_view v) {
    if (v.empty() || v.size() > 32 || v.front() == '.' || v.back() == '.') return false;
    for (std::size_t i = 0; i < v.size(); ++i) {
        bool digit = v[i] >= '0' && v[i] <= '9';
        // Looking at v[i + 1] stays in range, since a dot in last place was refused above.
        if (!digit && (v[i] != '.' || v[i + 1] == '.')) return false;
    }
    return true;
}

fs::path DownloadCache::entryPath(const std::string& url, const std::string& version) const {
    if (!validVersion(version)) return {};
    // The version goes into the file name as it is; the check above leaves only digits and dots,
    // so it cannot add a folder.
    return dir_ / (hashHex(url) + "-" + version + ".bin");
}

std::optional<Bytes> DownloadCache::read(const std::string& url, const std::string& version) const {
    fs::path p = entryPath(url, version);
    std::ifstream in(p, std::ios::binary);
    if (p.empty() || !in) return std::nullopt;
    std::string data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::size_t nl = data.find('\n', kMagic.size());
    // A missing first line end makes nl2 npos too, so the next check returns before nl is used.
    std::size_t nl2 = nl == std::string::npos ? nl : data.find('\n', nl + 1);
    if (data.compare(0, kMagic.size(), kMagic) != 0 || nl2 == std::string::npos) return std::nullopt;
    if (data.compare(kMagic.size(), nl - kMagic.size(), url) != 0) return std::nullopt;
    std::string size = data.substr(nl + 1, nl2 - nl - 1);
    // Compared as text, so the size must match exactly: with 100 written in the header, a file cut
    // to 90 body bytes is a miss.
    if (size != std::to_string(data.size() - nl2 - 1)) return std::nullopt;
    return Bytes(data.begin() + std::ptrdiff_t(nl2 + 1), data.end());
}

bool DownloadCache::write(const std::string& url, const std::string& version, const Bytes& body) const {
    static std::atomic<unsigned> counter{0};
    fs::path p = entryPath(url, version);
    std::error_code ec;
    // A line break in the address would end the header's address line early, so read could not
    // match it.
    if (p.empty() || url.find('\n') != std::string::npos) return false;
    fs::create_directories(dir_, ec);
    // The process id and the atomic counter keep two writers of the same entry on separate
    // temporary files.
    fs::path tmp = p.string() + ".part-" + std::to_string(getpid()) + "-" + std::to_string(counter++);
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    std::string head = header(url, body.size());
    bool ok = fd >= 0 && writeFully(fd, head.data(), head.size()) &&
              writeFully(fd, body.data(), body.size()) && ::fsync(fd) == 0;
    // close stands first so that the descriptor is released even when an earlier step failed.
    if (fd >= 0) ok = ::close(fd) == 0 && ok;
    // Renaming comes after the flush and the close, so the final name never points at a body still
    // being written.
    if (ok) ok = std::rename(tmp.c_str(), p.c_str()) == 0;
    if (!ok) {
        fs::remove(tmp, ec);
        Log::write("download cache: cannot store " + p.string());
    }
    return ok;
}

}  // namespace eng
