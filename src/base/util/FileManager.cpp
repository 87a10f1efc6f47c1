#include "base/util/FileManager.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "engine/FileUtils.h"
#include "engine/Log.h"

using namespace engine;

bool FileManager::init() {
    writablePath = FileUtils::getInstance()->getWritablePath();
    return true;
}

namespace {

// The whole content of the file at `path`; false on any open or read error (a folder, a file that
// cannot be opened, a read that stops early), so a failed read is never taken for an empty file.
bool readWholeFile(const std::string& path, Data& out) {
    out.clear();
    FILE* f = fopen(path.c_str(), "rb");
    if (!f) return false;
    unsigned char buf[65536];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, f)) > 0) out.insert(out.end(), buf, buf + n);
    bool ok = ferror(f) == 0;
    fclose(f);
    return ok;
}

}  // namespace

bool FileManager::copyFile(const std::string& from, const std::string& to) {
    FileUtils* fu = FileUtils::getInstance();
    // An empty source file is a real source; a missing or unreadable one is a failure.
    std::string source = fu->fullPathForFilename(from);
    Data bytes;
    if (source.empty() || !readWholeFile(source, bytes)) {
        log("FileManager: copyFile: cannot read %s (%s)", from.c_str(),
            source.empty() ? "not found" : strerror(errno));
        return false;
    }
    // The engine writes a temporary file and renames it over `to`: the old file stays whole on failure.
    if (!fu->writeDataToFile(bytes, to)) {
        log("FileManager: copyFile: cannot write %s", to.c_str());
        return false;
    }
    return true;
}
