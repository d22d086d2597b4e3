#include "engine/sdl/PngEncoder.h"

#include <zlib.h>

#include <algorithm>
#include <array>

namespace eng {
namespace {

constexpr std::array<std::uint8_t, 8> kSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr std::uint8_t kFilterSub = 1;

void putU32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    out.push_back(std::uint8_t(v >> 24));
    out.push_back(std::uint8_t(v >> 16));
    out.push_back(std::uint8_t(v >> 8));
    out.push_back(std::uint8_t(v));
}

// Appends one chunk: length, type, data, and the CRC of type and data.
void putChunk(std::vector<std::uint8_t>& out, const char type[4], const std::uint8_t* data, std::size_t size) {
    putU32(out, std::uint32_t(size));
    const std::size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    if (size) out.insert(out.end(), data, data + size);
    putU32(out, std::uint32_t(crc32(0, out.data() + start, uInt(out.size() - start))));
}

// One scan line: the filter byte, then each RGB byte minus the byte of the pixel to its left
// (modulo 256).
void filterRow(const std::uint32_t* src, int width, std::uint8_t* dst) {
    *dst++ = kFilterSub;
    std::uint32_t left = 0;
    for (int x = 0; x < width; ++x) {
        const std::uint32_t p = src[x];
        dst[0] = std::uint8_t((p >> 16) - (left >> 16));
        dst[1] = std::uint8_t((p >> 8) - (left >> 8));
        dst[2] = std::uint8_t(p - left);
        dst += 3;
        left = p;
    }
}

// Deflates the filtered rows into `out`, a few rows at a time, so that no copy of the whole
// filtered picture is ever made.
bool deflateRows(const std::uint32_t* pixels, int width, int height, int stride, std::vector<std::uint8_t>& out) {
    constexpr int kRowsPerStep = 16;
    const std::size_t line = 1 + std::size_t(width) * 3;
    std::vector<std::uint8_t> rows(line * kRowsPerStep);
    z_stream z{};
    if (deflateInit2(&z, Z_BEST_SPEED, Z_DEFLATED, 15, 8, Z_RLE) != Z_OK) return false;
    const std::size_t start = out.size();
    out.resize(start + 64 * 1024);
    int result = Z_OK;
    for (int y = 0; y < height && result == Z_OK;) {
        const int n = std::min(kRowsPerStep, height - y);
        for (int i = 0; i < n; ++i)
            filterRow(pixels + std::size_t(y + i) * std::size_t(stride), width, rows.data() + std::size_t(i) * line);
        y += n;
        z.next_in = rows.data();
        z.avail_in = uInt(line * std::size_t(n));
        const int flush = y == height ? Z_FINISH : Z_NO_FLUSH;
        do {
            if (z.total_out + start == out.size()) out.resize(out.size() * 2);
            z.next_out = out.data() + start + z.total_out;
            z.avail_out = uInt(out.size() - start - z.total_out);
            result = deflate(&z, flush);
        } while (result == Z_OK && (z.avail_in > 0 || (flush == Z_FINISH)));
    }
    out.resize(start + z.total_out);
    deflateEnd(&z);
    return result == Z_STREAM_END;
}

}  // namespace

std::vector<std::uint8_t> PngEncoder::encodeXrgb(const std::uint32_t* pixels, int width, int height, int stride) {
    if (!pixels || width <= 0 || height <= 0 || stride < width) return {};
    std::vector<std::uint8_t> png(kSignature.begin(), kSignature.end());
    std::vector<std::uint8_t> header;
    putU32(header, std::uint32_t(width));
    putU32(header, std::uint32_t(height));
    header.insert(header.end(), {8, 2, 0, 0, 0});  // 8 bits, RGB, deflate, adaptive filters, no interlace
    putChunk(png, "IHDR", header.data(), header.size());

    // The image data chunk is written in place: its length is filled in once it is known.
    const std::size_t lengthAt = png.size();
    putU32(png, 0);
    png.insert(png.end(), {'I', 'D', 'A', 'T'});
    if (!deflateRows(pixels, width, height, stride, png)) return {};
    const std::size_t size = png.size() - lengthAt - 8;
    for (int i = 0; i < 4; ++i) png[lengthAt + std::size_t(i)] = std::uint8_t(size >> (24 - 8 * i));
    putU32(png, std::uint32_t(crc32(0, png.data() + lengthAt + 4, uInt(size + 4))));
    putChunk(png, "IEND", nullptr, 0);
    return png;
}

}  // namespace eng
