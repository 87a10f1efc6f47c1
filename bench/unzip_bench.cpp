// Unpacking packages of many small entries: 60,000 one-byte files (the most whole blocks the
// unpacker's ceiling holds, less a few), and packages of folder entries naming the package's top,
// 1,000,000 of them and the 5,591,036 that fill 256 MiB, each entry of the directory pointing at one
// local header. The counter "reads" is the read calls the process made (/proc/self/io); the label
// says why a package was refused. Each package and what it unpacked are removed after its run.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/network/Unzip.h"
#include "support/ZipWriter.h"

namespace {

std::string g_folder;

bool prepare() {
    if (!g_folder.empty()) return true;
    char tmpl[] = "/tmp/unzip-bench-XXXXXX";
    if (!mkdtemp(tmpl)) return false;
    g_folder = std::string(tmpl) + "/";
    engine::FileUtils::getInstance()->setWritablePath(g_folder);
    engine::setLogToStdout(false);
    return true;
}

uint64_t readCalls() {
    std::ifstream io("/proc/self/io");
    std::string key;
    uint64_t value = 0;
    while (io >> key >> value)
        if (key == "syscr:") return value;
    return 0;
}

void put(std::string& out, uint64_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out += static_cast<char>(v >> (8 * i));
}

// A package whose directory holds `count` entries named `name`, every one pointing at the one local
// header, stored and empty; zip64 records give the count.
std::string sharedEntries(const std::string& name, uint64_t count) {
    std::string zip;
    put(zip, 0x04034b50, 4);
    put(zip, 20, 2);
    put(zip, 0, 2 * 4 + 4 * 3);
    put(zip, name.size(), 2);
    put(zip, 0, 2);
    zip += name;
    std::string entry;
    put(entry, 0x02014b50, 4);
    put(entry, 20, 2);
    put(entry, 20, 2);
    put(entry, 0, 2 * 4 + 4 * 3);
    put(entry, name.size(), 2);
    put(entry, 0, 2 * 4);
    put(entry, 0x10, 4);  // a folder
    put(entry, 0, 4);     // the local header at 0
    entry += name;
    const uint64_t directory = zip.size();
    zip.reserve(zip.size() + entry.size() * count + 128);
    for (uint64_t i = 0; i < count; ++i) zip += entry;
    const uint64_t size = zip.size() - directory, record = zip.size();
    put(zip, 0x06064b50, 4);
    put(zip, 44, 8);
    put(zip, 45, 2);
    put(zip, 45, 2);
    put(zip, 0, 8);
    put(zip, count, 8);
    put(zip, count, 8);
    put(zip, size, 8);
    put(zip, directory, 8);
    put(zip, 0x07064b50, 4);
    put(zip, 0, 4);
    put(zip, record, 8);
    put(zip, 1, 4);
    put(zip, 0x06054b50, 4);
    put(zip, 0, 4);
    put(zip, 0xffff, 2);
    put(zip, 0xffff, 2);
    put(zip, 0xffffffff, 4);
    put(zip, 0xffffffff, 4);
    put(zip, 0, 2);
    return zip;
}

// Unpacks the package at `zip` into a fresh folder, `state` timing it; counters: reads, unpacked.
void unpackEach(benchmark::State& state, const std::string& zip) {
    auto* files = engine::FileUtils::getInstance();
    uint64_t reads = 0;
    bool unpacked = false;
    std::string error;
    for (auto _ : state) {
        state.PauseTiming();
        files->removeDirectory(g_folder + "out/");
        state.ResumeTiming();
        const uint64_t before = readCalls();
        error.clear();
        unpacked = engine::unzipIntoFolder(zip, g_folder + "out/", error);
        reads = readCalls() - before;
    }
    state.counters["reads"] = static_cast<double>(reads);
    state.counters["unpacked"] = unpacked ? 1 : 0;
    // Why it was refused, the package's path left out.
    state.SetLabel(error.substr(std::min(error.size(), zip.size() + 2)));
    files->removeDirectory(g_folder + "out/");
    files->removeFile(zip);
}

void BM_TinyFiles(benchmark::State& state) {
    if (!prepare()) state.SkipWithError("set-up failed");
    const std::string zip = g_folder + "tiny.zip";
    std::vector<std::pair<std::string, std::string>> entries;
    for (int64_t i = 0; i < state.range(0); ++i) entries.push_back({"f" + std::to_string(i), "x"});
    if (!testsupport::writeZip(zip, entries, 0)) state.SkipWithError("no package");
    unpackEach(state, zip);
}
BENCHMARK(BM_TinyFiles)->Arg(60000)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_TopEntries(benchmark::State& state) {
    if (!prepare()) state.SkipWithError("set-up failed");
    const std::string zip = g_folder + "top.zip";
    if (!engine::FileUtils::getInstance()->writeStringToFile(
            sharedEntries("./", static_cast<uint64_t>(state.range(0))), zip))
        state.SkipWithError("no package");
    unpackEach(state, zip);
}
BENCHMARK(BM_TopEntries)->Arg(1000000)->Arg(5591036)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
