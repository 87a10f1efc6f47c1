// Picture decoding: a 512x512 photo-like PNG, and a 1x1 PNG whose compressed rows inflate to far
// more than its one row (2 GiB of zeros in about 2 MB); and the picture cache's file after a small
// picture padded with 60 MB past its end was stored.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <zlib.h>

#include <cstring>
#include <string>
#include <vector>

#include "base/util/FileManager.h"
#include "engine/2d/Image.h"
#include "engine/2d/TextureCache.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "game/manager/PictureDB.h"

namespace {

using Bytes = std::vector<unsigned char>;

void put32(Bytes& b, uint32_t v) {
    for (int i = 3; i >= 0; --i) b.push_back(static_cast<unsigned char>(v >> (8 * i)));
}

void chunk(Bytes& png, const char* type, const Bytes& data) {
    put32(png, static_cast<uint32_t>(data.size()));
    const size_t at = png.size();
    png.insert(png.end(), type, type + 4);
    png.insert(png.end(), data.begin(), data.end());
    put32(png, static_cast<uint32_t>(crc32(0, png.data() + at, static_cast<uInt>(data.size() + 4))));
}

// An 8-bit RGBA PNG of w x h whose IDAT is the zlib stream of `rows` (filter bytes included).
Bytes png(uint32_t w, uint32_t h, const Bytes& zrows) {
    Bytes out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    Bytes ihdr;
    put32(ihdr, w);
    put32(ihdr, h);
    ihdr.insert(ihdr.end(), {8, 6, 0, 0, 0});
    chunk(out, "IHDR", ihdr);
    chunk(out, "IDAT", zrows);
    chunk(out, "IEND", {});
    return out;
}

// The zlib stream of `zeros` zero bytes, compressed piece by piece.
Bytes zeroStream(size_t zeros) {
    z_stream zs;
    std::memset(&zs, 0, sizeof zs);
    deflateInit(&zs, 9);
    Bytes in(1u << 20, 0), out, buf(1u << 16);
    int flush = Z_NO_FLUSH;
    while (flush != Z_FINISH) {
        const size_t n = zeros < in.size() ? zeros : in.size();
        zeros -= n;
        flush = zeros == 0 ? Z_FINISH : Z_NO_FLUSH;
        zs.next_in = in.data();
        zs.avail_in = static_cast<uInt>(n);
        do {
            zs.next_out = buf.data();
            zs.avail_out = static_cast<uInt>(buf.size());
            deflate(&zs, flush);
            out.insert(out.end(), buf.data(), buf.data() + (buf.size() - zs.avail_out));
        } while (zs.avail_out == 0);
    }
    deflateEnd(&zs);
    return out;
}

Bytes photo(uint32_t side) {
    Bytes rows;
    uint32_t seed = 12345;
    for (uint32_t y = 0; y < side; ++y) {
        rows.push_back(1);  // Sub: a smooth gradient with a little noise compresses as photos do
        for (uint32_t x = 0; x < side * 4; ++x) {
            seed = seed * 1103515245u + 12345u;
            rows.push_back(static_cast<unsigned char>(((seed >> 16) & 7) + ((x & 3) == 3 ? 0 : 1)));
        }
    }
    uLongf len = compressBound(rows.size());
    Bytes z(len);
    compress2(z.data(), &len, rows.data(), rows.size(), 6);
    z.resize(len);
    return png(side, side, z);
}

// Counts whether the bytes decoded.
void decode(benchmark::State& state, const Bytes& bytes) {
    engine::setLogToStdout(false);
    bool decoded = false;
    for (auto _ : state) {
        engine::Image image;
        decoded = image.initWithImageData(bytes.data(), bytes.size());
    }
    state.counters["file_bytes"] = static_cast<double>(bytes.size());
    state.counters["decoded"] = decoded ? 1 : 0;
}

void BM_DecodePhoto512(benchmark::State& state) {
    static const Bytes bytes = photo(512);
    decode(state, bytes);
}

void BM_DecodeRowsInflatingTo2GiB(benchmark::State& state) {
    static const Bytes bytes = png(1, 1, zeroStream(size_t(2) << 30));
    decode(state, bytes);
}

// The cache file written back after one 2x2 picture followed by 60 MB was stored.
void BM_CacheFileOfAPaddedPicture(benchmark::State& state) {
    char tmpl[] = "/tmp/image-bench-XXXXXX";
    if (!mkdtemp(tmpl)) state.SkipWithError("no temporary folder");
    auto* files = engine::FileUtils::getInstance();
    files->setWritablePath(std::string(tmpl) + "/");
    FileManager::getInstance()->init();
    engine::setLogToStdout(false);
    Bytes rows(2 * (1 + 2 * 4), 0x40);
    rows[0] = rows[9] = 0;
    uLongf len = compressBound(rows.size());
    Bytes z(len);
    compress(z.data(), &len, rows.data(), rows.size());
    z.resize(len);
    Bytes padded = png(2, 2, z);
    padded.resize(padded.size() + 60u * 1000 * 1000, 0x55);
    long fileBytes = 0;
    for (auto _ : state) {
        PictureDB::getInstance()->setItem("padded", padded.data(), static_cast<int>(padded.size()), 1);
        PictureDB::destroyInstance();
        fileBytes = files->getFileSize(files->getWritablePath() + "PictureDbNoFile");
    }
    engine::TextureCache::getInstance()->removeAllTextures();
    files->removeDirectory(files->getWritablePath());
    state.counters["kept_file_bytes"] = static_cast<double>(fileBytes);
}

}  // namespace

BENCHMARK(BM_DecodePhoto512)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecodeRowsInflatingTo2GiB)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_CacheFileOfAPaddedPicture)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK_MAIN();
