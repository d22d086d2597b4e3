/*
 * Works out a clip's length from the two ends of its file. clipLengthSeconds loads both windows,
 * picks a format by the leading tags and passes the bytes to the WAV chunk walk or the Ogg page
 * search. Each divides an amount of audio by a rate, and gives nothing when a field it needs is
 * not in the bytes loaded.
 */
#include "engine/services/ClipLength.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <string_view>
#include <vector>

namespace eng {
namespace {

using Bytes = std::vector<unsigned char>;

// Reads from the highest address down, so bytes 44 AC 00 00 (hex) give 0xAC44, which is 44100. The
// caller checks that n bytes are there.
std::uint64_t le(const unsigned char* p, int n) {
    std::uint64_t v = 0;
    for (int i = n - 1; i >= 0; --i) v = (v << 8) | p[i];
    return v;
}

// The headers sit at the start of the file and Ogg's last page at its end; reading those two
// windows keeps this cheap for long music.
constexpr std::size_t kWindow = 64 * 1024;

struct FileEnds {
    Bytes head, tail;
    std::uint64_t size = 0;
};

bool readEnds(const std::filesystem::path& file, FileEnds& f) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    in.seekg(0, std::ios::end);
    f.size = std::uint64_t(in.tellg());
    // A file shorter than the window lands whole in both buffers; at 100 KiB the tail starts at
    // byte 36864 and overlaps the head.
    std::size_t n = std::size_t(std::min<std::uint64_t>(f.size, kWindow));
    f.head.resize(n);
    f.tail.resize(n);
    in.seekg(0);
    in.read(reinterpret_cast<char*>(f.head.data()), std::streamsize(n));
    in.seekg(std::streamoff(f.size - n));
    in.read(reinterpret_cast<char*>(f.tail.data()), std::streamsize(n));
    return bool(in);
}

bool startsWith(const Bytes& b, std::size_t at, std::string_view tag) {
    return b.size() >= at + tag.size() && std::memcmp(b.data() + at, tag.data(), tag.size()) == 0;
}

// The format chunk must come before the data chunk, because the result is data size over byte
// rate: 352800 bytes at 176400 per second give 2.0.
std::optional<double> wavLength(const Bytes& b, std::uint64_t fileSize) {
    std::uint64_t byteRate = 0;
    for (std::size_t at = 12; at + 8 <= b.size();) {
        std::uint64_t size = le(&b[at + 4], 4);
        std::size_t body = at + 8;
        if (startsWith(b, at, "fmt ") && size >= 16 && body + 16 <= b.size()) byteRate = le(&b[body + 8], 4);
        if (startsWith(b, at, "data")) {
            std::uint64_t avail = fileSize - body;
            if (size > avail) size = avail;  // streamed or cut-off files: count what is there
            if (byteRate == 0) return std::nullopt;
            return double(size) / double(byteRate);
        }
        // An odd-sized chunk is followed by a pad byte its size leaves out: size 5 at offset 12
        // puts the next chunk at 20 + 5 + 1 = 26.
        at = body + size + (size & 1);
    }
    return std::nullopt;
}

// An Ogg page header: "OggS", version 0, then granule (8), serial (4) at offsets 6 and 14.
bool isPage(const Bytes& b, std::size_t at) { return startsWith(b, at, "OggS") && at + 27 <= b.size() && b[at + 4] == 0; }

std::optional<double> oggLength(const Bytes& b, const Bytes& tail) {
    if (!isPage(b, 0)) return std::nullopt;
    std::size_t packet = 27 + b[26];
    std::uint64_t serial = le(&b[14], 4), rate = 0, preSkip = 0;
    if (startsWith(b, packet, "\x01vorbis") && packet + 16 <= b.size()) rate = le(&b[packet + 12], 4);
    if (startsWith(b, packet, "OpusHead") && packet + 12 <= b.size()) {
        // Opus granules count at 48 kHz whatever the source rate, and include the pre-skip: (96312
        // - 312) / 48000 gives 2.0.
        rate = 48000;
        preSkip = le(&b[packet + 10], 2);
    }
    if (rate == 0) return std::nullopt;
    // Going backwards meets the last page first; the serial check passes over pages of other
    // streams.
    for (std::size_t at = tail.size() - 27;; --at) {
        if (isPage(tail, at) && le(&tail[at + 14], 4) == serial) {
            std::uint64_t granule = le(&tail[at + 6], 8);
            // A page where no packet ends carries no position.
            if (granule != ~std::uint64_t(0))
                return granule > preSkip ? double(granule - preSkip) / double(rate) : 0.0;
        }
        if (at == 0) break;
    }
    return std::nullopt;
}

}  // namespace

std::optional<double> clipLengthSeconds(const std::filesystem::path& file) {
    FileEnds f;
    // The minimum of 28 keeps tail.size() - 27 in oggLength from wrapping, as both windows have
    // the same size.
    if (!readEnds(file, f) || f.head.size() < 28) return std::nullopt;
    if (startsWith(f.head, 0, "RIFF") && startsWith(f.head, 8, "WAVE")) return wavLength(f.head, f.size);
    if (startsWith(f.head, 0, "OggS")) return oggLength(f.head, f.tail);
    return std::nullopt;
}

}  // namespace eng
