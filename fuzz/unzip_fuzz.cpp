// The zip unpacker as the downloader calls it, into a folder that already holds files, under an
// unpacked-size cap. Checks after each archive: nothing was written outside the folder (the
// archive's own folder and the folder's parent hold only what they held), no staging folder is
// left, a refused archive left the folder exactly as it was, and an accepted one stayed under the
// cap.
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "FuzzSupport.h"
#include "engine/FileUtils.h"
#include "engine/network/Unzip.h"

namespace fs = std::filesystem;

namespace {

constexpr uint64_t kCap = 1 << 20;

// Every path under root (relative) with its content; folders have the content "/".
std::map<std::string, std::string> snapshot(const fs::path& root) {
    std::map<std::string, std::string> out;
    std::error_code ec;
    for (fs::recursive_directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec)) {
        std::string rel = it->path().lexically_relative(root).string();
        if (it->is_symlink(ec) || !(it->is_directory(ec) || it->is_regular_file(ec))) {
            out[rel] = "?";
        } else if (it->is_directory(ec)) {
            out[rel] = "/";
        } else {
            std::ifstream in(it->path(), std::ios::binary);
            std::ostringstream s;
            s << in.rdbuf();
            out[rel] = s.str();
        }
    }
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const fs::path root = fs::path(fuzzsupport::setUp()) / "unzip";
    std::error_code ec;
    fs::remove_all(root, ec);
    fs::create_directories(root / "in", ec);
    fs::create_directories(root / "out" / "sub", ec);
    const std::string zipPath = (root / "in" / "update.zip").string();
    const std::string folder = (root / "out").string() + "/";
    auto* fu = engine::FileUtils::getInstance();
    fu->writeBytesToFile(data, size, zipPath);
    fu->writeStringToFile("old", folder + "keep.txt");
    fu->writeStringToFile("old", folder + "sub/old.txt");

    const auto before = snapshot(root / "out");
    std::string error;
    const bool ok = engine::unzipIntoFolder(zipPath, folder, error, kCap);
    const auto after = snapshot(root / "out");

    // Outside the folder: only the archive, unchanged.
    const auto top = snapshot(root);
    for (const auto& [path, content] : top) {
        if (path == "out" || path.rfind("out/", 0) == 0) continue;
        if (path == "in") continue;
        if (path == "in/update.zip" && content == std::string(reinterpret_cast<const char*>(data), size))
            continue;
        __builtin_trap();  // written outside the folder, or the staging folder left behind
    }
    if (!ok) {
        if (error.empty()) __builtin_trap();
        if (after != before) __builtin_trap();  // a refused archive changed the folder
    } else {
        uint64_t added = 0;
        for (const auto& [path, content] : after)
            if (content != "/" && (before.count(path) == 0 || before.at(path) != content))
                added += content.size();
        if (added > kCap) __builtin_trap();
    }
    fs::remove_all(root, ec);
    fuzzsupport::tidy();
    return 0;
}
