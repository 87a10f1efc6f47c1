// PNG files built chunk by chunk for the tests and benchmarks, hostile ones included: any chunk,
// any zlib stream of a head and then zeros.
#pragma once

#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

namespace testsupport {
namespace pngchunks {

using Bytes = std::vector<unsigned char>;

inline const Bytes& signature() {
    static const Bytes bytes = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    return bytes;
}

inline void put32(Bytes& b, uint32_t v) {
    for (int i = 3; i >= 0; --i) b.push_back(static_cast<unsigned char>(v >> (8 * i)));
}

// Appends a chunk of the type with its length and CRC.
inline void addChunk(Bytes& png, const char* type, const Bytes& data) {
    put32(png, static_cast<uint32_t>(data.size()));
    const size_t at = png.size();
    png.insert(png.end(), type, type + 4);
    png.insert(png.end(), data.begin(), data.end());
    put32(png, static_cast<uint32_t>(crc32(0, png.data() + at, static_cast<uInt>(data.size() + 4))));
}

// IHDR's data: w x h of the depth and colour type, not interlaced.
inline Bytes header(uint32_t w, uint32_t h, unsigned char depth, unsigned char colour) {
    Bytes b;
    put32(b, w);
    put32(b, h);
    b.insert(b.end(), {depth, colour, 0, 0, 0});
    return b;
}

// The zlib stream of `head` followed by `zeros` zero bytes, deflated a MiB at a time.
inline Bytes zlibOf(const Bytes& head, size_t zeros, int level = 1) {
    z_stream zs;
    std::memset(&zs, 0, sizeof zs);
    deflateInit(&zs, level);
    Bytes piece(head), out, buf(size_t(1) << 16);
    piece.resize(std::max(piece.size(), size_t(1) << 20), 0);
    size_t left = head.size() + zeros;
    while (true) {
        const size_t n = std::min(left, piece.size());
        left -= n;
        zs.next_in = piece.data();
        zs.avail_in = static_cast<uInt>(n);
        const int flush = left == 0 ? Z_FINISH : Z_NO_FLUSH;
        do {
            zs.next_out = buf.data();
            zs.avail_out = static_cast<uInt>(buf.size());
            deflate(&zs, flush);
            out.insert(out.end(), buf.data(), buf.data() + (buf.size() - zs.avail_out));
        } while (zs.avail_out == 0);
        if (left == 0) break;
        std::fill(piece.begin(), piece.end(), 0);
    }
    deflateEnd(&zs);
    return out;
}

// An 8-bit RGBA PNG of w x h with the zlib stream as its one IDAT, `before` chunks after IHDR.
inline Bytes rgba(uint32_t w, uint32_t h, const Bytes& stream,
                  const std::vector<std::pair<const char*, Bytes>>& before = {}) {
    Bytes png = signature();
    addChunk(png, "IHDR", header(w, h, 8, 6));
    for (const auto& [type, data] : before) addChunk(png, type, data);
    addChunk(png, "IDAT", stream);
    addChunk(png, "IEND", {});
    return png;
}

// A picture of the largest size decoded (4096 x 4096, RGBA, every row zeros) made exactly `length`
// bytes long by an own chunk after its header: as long as a picture a player can have may be.
inline Bytes largestPicture(size_t length) {
    const uint32_t side = 4096;
    const Bytes stream = zlibOf({}, size_t(side) * (1 + size_t(side) * 4));
    const size_t around = signature().size() + 25 + 12 + (12 + stream.size()) + 12;
    Bytes own(length > around ? length - around : 0, 0);
    return rgba(side, side, stream, {{"prVt", own}});
}

}  // namespace pngchunks
}  // namespace testsupport
