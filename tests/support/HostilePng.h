// PNG files for the tests, sound and hostile: a plain RGBA picture, one whose IDAT stream goes on
// with zeros far past its last row, one carrying compressed text chunks that each inflate to
// megabytes, one padded after its IEND, one of millions of empty chunks; and a .ccz around any bytes,
// stating any size. A stream of many zeros is made without compressing
// them all: a raw deflate of one MiB, flushed to a byte boundary, is repeated, so a bomb of
// gigabytes costs milliseconds to write.
#pragma once

#include <zlib.h>

#include <cstdint>
#include <string>

namespace hostilepng {

inline std::string be32(uint32_t v) {
    return std::string{static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8),
                       static_cast<char>(v)};
}

inline std::string chunk(const char* type, const std::string& data) {
    const std::string body = std::string(type, 4) + data;
    const uLong crc = crc32(0L, reinterpret_cast<const Bytef*>(body.data()), static_cast<uInt>(body.size()));
    return be32(static_cast<uint32_t>(data.size())) + body + be32(static_cast<uint32_t>(crc));
}

inline const std::string& signature() {
    static const std::string sig = "\x89PNG\r\n\x1a\n";
    return sig;
}

inline std::string ihdr(uint32_t width, uint32_t height) {
    // 8 bits a channel, RGBA, deflate, adaptive filtering, no interlace.
    return chunk("IHDR", be32(width) + be32(height) + std::string("\x08\x06\x00\x00\x00", 5));
}

inline std::string iend() {
    return chunk("IEND", "");
}

// The raw deflate of `data`, ended by a full flush: byte-aligned, not final, with no reference
// before its own start, so such pieces can follow one another.
inline std::string rawFlushed(const std::string& data) {
    z_stream s{};
    deflateInit2(&s, 9, Z_DEFLATED, -15, 9, Z_DEFAULT_STRATEGY);
    std::string out(deflateBound(&s, static_cast<uLong>(data.size())) + 64, '\0');
    s.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    s.avail_in = static_cast<uInt>(data.size());
    s.next_out = reinterpret_cast<Bytef*>(out.data());
    s.avail_out = static_cast<uInt>(out.size());
    deflate(&s, Z_FULL_FLUSH);
    out.resize(out.size() - s.avail_out);
    deflateEnd(&s);
    return out;
}

// A zlib stream of `prefix` followed by `mebibytes` MiB of the byte `fill`.
inline std::string zlibWithFill(const std::string& prefix, uint64_t mebibytes, char fill) {
    const std::string mib(1u << 20, fill);
    const std::string piece = rawFlushed(mib);
    const uLong pieceSum =
        adler32(1L, reinterpret_cast<const Bytef*>(mib.data()), static_cast<uInt>(mib.size()));
    uLong sum = adler32(1L, reinterpret_cast<const Bytef*>(prefix.data()), static_cast<uInt>(prefix.size()));
    std::string out = "\x78\xda";
    if (!prefix.empty()) out += rawFlushed(prefix);
    out.reserve(out.size() + piece.size() * mebibytes + 8);
    for (uint64_t i = 0; i < mebibytes; ++i) {
        out += piece;
        sum = adler32_combine(sum, pieceSum, static_cast<z_off_t>(mib.size()));
    }
    out += std::string("\x03\x00", 2);  // the final block: fixed codes, empty
    return out + be32(static_cast<uint32_t>(sum));
}

// The rows of a width x height RGBA picture, each with its filter byte (none), in a gradient.
inline std::string rows(uint32_t width, uint32_t height) {
    std::string raw;
    for (uint32_t y = 0; y < height; ++y) {
        raw += '\0';
        for (uint32_t x = 0; x < width; ++x)
            raw += std::string{static_cast<char>(x * 255 / width), static_cast<char>(y * 255 / height),
                               static_cast<char>((x ^ y) & 0xff), static_cast<char>(0xff)};
    }
    return raw;
}

inline std::string zlibOf(const std::string& raw) {
    uLongf size = compressBound(static_cast<uLong>(raw.size()));
    std::string out(size, '\0');
    compress2(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(raw.data()),
              static_cast<uLong>(raw.size()), 9);
    out.resize(size);
    return out;
}

// The IDAT chunks of a zlib stream, a MiB each.
inline std::string idat(const std::string& stream) {
    std::string out;
    for (size_t at = 0; at < stream.size(); at += 1u << 20) out += chunk("IDAT", stream.substr(at, 1u << 20));
    return out;
}

// A sound picture.
inline std::string picture(uint32_t width, uint32_t height) {
    return signature() + ihdr(width, height) + idat(zlibOf(rows(width, height))) + iend();
}

// A 1x1 picture whose IDAT stream holds `mebibytes` MiB of zeros after its one row.
inline std::string idatBomb(uint64_t mebibytes) {
    return signature() + ihdr(1, 1) + idat(zlibWithFill(rows(1, 1), mebibytes, '\0')) + iend();
}

// A 1x1 picture with `count` zTXt chunks before its IDAT, each inflating to `mebibytes` MiB of text.
inline std::string textBomb(int count, uint64_t mebibytes) {
    const std::string text = chunk("zTXt", std::string("Comment\0\0", 9) + zlibWithFill("", mebibytes, ' '));
    std::string out = signature() + ihdr(1, 1);
    for (int i = 0; i < count; ++i) out += text;
    return out + idat(zlibOf(rows(1, 1))) + iend();
}

// The picture followed by `bytes` bytes after its IEND.
inline std::string padded(const std::string& png, size_t bytes) {
    std::string out = png;
    out.reserve(png.size() + bytes);
    for (size_t i = 0; i < bytes; ++i) out += static_cast<char>((i * 131) >> 3);
    return out;
}

// A transparent 4096x4096 picture whose rows' stream comes after `count` empty IDAT chunks.
inline std::string emptyChunks(size_t count) {
    const std::string empty = chunk("IDAT", "");
    std::string out = signature() + ihdr(4096, 4096);
    out.reserve(out.size() + empty.size() * count + (1u << 17));
    for (size_t i = 0; i < count; ++i) out += empty;
    // 4096 rows of a filter byte and 16 KiB of zeros: 64 MiB and 4096 bytes.
    return out + idat(zlibWithFill(std::string(4096, '\0'), 64, '\0')) + iend();
}

// A .ccz stating `stated` unpacked bytes around the zlib stream of `inner`.
inline std::string ccz(const std::string& inner, uint32_t stated) {
    return std::string("CCZ!\0\0\0\2\0\0\0\0", 12) + be32(stated) + zlibOf(inner);
}

}  // namespace hostilepng
