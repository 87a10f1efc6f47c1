// Picture decoding: a 512x512 photo-like PNG, and a 1x1 PNG whose compressed rows inflate to far
// more than its one row (2 GiB of zeros in about 2 MB); a 4096x4096 picture, alone and after 5.59 M
// empty IDAT chunks (64 MiB); a .ccz of 25 bytes stating 64 MiB; and what the picture cache holds,
// in memory and in its file, for six small pictures each padded with 60 MB past its end.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <unistd.h>
#include <zlib.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "base/util/FileManager.h"
#include "engine/2d/Image.h"
#include "engine/2d/TextureCache.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "game/manager/PictureDB.h"
#include "support/PngChunks.h"

namespace {

using namespace testsupport::pngchunks;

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
    return rgba(side, side, z);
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
    static const Bytes bytes = rgba(1, 1, zlibOf({}, size_t(2) << 30, 9));
    decode(state, bytes);
}

// A transparent 4096x4096 picture whose rows' stream comes after `empty` empty IDAT chunks.
Bytes largestAfterEmptyChunks(size_t empty) {
    const Bytes stream = zlibOf({}, size_t(4096) * (1 + 4096 * 4));
    Bytes png = signature();
    png.reserve(png.size() + 12 * empty + stream.size() + 64);
    addChunk(png, "IHDR", header(4096, 4096, 8, 6));
    for (size_t i = 0; i < empty; ++i) addChunk(png, "IDAT", {});
    addChunk(png, "IDAT", stream);
    addChunk(png, "IEND", {});
    return png;
}

void BM_Decode4096Square(benchmark::State& state) {
    static const Bytes bytes = largestAfterEmptyChunks(0);
    decode(state, bytes);
}

void BM_Decode4096SquareAfter5590000EmptyChunks(benchmark::State& state) {
    static const Bytes bytes = largestAfterEmptyChunks(5590000);
    decode(state, bytes);
}

void BM_DecodeCczOf25BytesStating64MiB(benchmark::State& state) {
    static const Bytes bytes = [] {
        Bytes b = {'C', 'C', 'Z', '!', 0, 0, 0, 2, 0, 0, 0, 0};
        put32(b, 64u << 20);
        const Bytes z = zlibOf({'x'}, 0);
        b.insert(b.end(), z.begin(), z.end());
        return b;
    }();
    decode(state, bytes);
}

// Resident memory in bytes, from /proc.
long residentBytes() {
    long pages = 0, resident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(f);
    }
    return resident * sysconf(_SC_PAGESIZE);
}

// Six 2x2 pictures, each followed by 60 MB, stored in the picture cache: the memory the open cache
// holds for them and the cache file written back.
void BM_CacheOfSixPaddedPictures(benchmark::State& state) {
    char tmpl[] = "/tmp/image-bench-XXXXXX";
    if (!mkdtemp(tmpl)) state.SkipWithError("no temporary folder");
    auto* files = engine::FileUtils::getInstance();
    files->setWritablePath(std::string(tmpl) + "/");
    FileManager::getInstance()->init();
    engine::setLogToStdout(false);
    Bytes rows(2 * (1 + 2 * 4), 0x40);
    rows[0] = rows[9] = 0;
    Bytes padded = rgba(2, 2, zlibOf(rows, 0));
    padded.resize(padded.size() + 60u * 1000 * 1000, 0x55);
    long fileBytes = 0, heldBytes = 0;
    for (auto _ : state) {
        const long before = residentBytes();
        for (int i = 0; i < 6; ++i) {
            PictureDB::getInstance()->setItem("padded" + std::to_string(i), padded.data(),
                                              static_cast<int>(padded.size()), 1);
        }
        heldBytes = residentBytes() - before;
        PictureDB::destroyInstance();
        fileBytes = files->getFileSize(files->getWritablePath() + "PictureDbNoFile");
        files->removeFile(files->getWritablePath() + "PictureDbNoFile");
    }
    engine::TextureCache::getInstance()->removeAllTextures();
    files->removeDirectory(files->getWritablePath());
    state.counters["held_bytes"] = static_cast<double>(heldBytes);
    state.counters["kept_file_bytes"] = static_cast<double>(fileBytes);
}

}  // namespace

BENCHMARK(BM_DecodePhoto512)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecodeRowsInflatingTo2GiB)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_Decode4096Square)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_Decode4096SquareAfter5590000EmptyChunks)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_DecodeCczOf25BytesStating64MiB)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CacheOfSixPaddedPictures)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK_MAIN();
