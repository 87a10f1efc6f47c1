#include "base/util/FileManager.h"

#include "engine/FileUtils.h"
#include "engine/Log.h"

using namespace engine;

bool FileManager::init() {
    writablePath = FileUtils::getInstance()->getWritablePath();
    return true;
}

bool FileManager::copyFile(const std::string& from, const std::string& to) {
    FileUtils* fu = FileUtils::getInstance();
    // An empty source file is a real source; a missing or unreadable one, or one past the largest
    // data file (the figure the game installs and loads by), is a failure. A source past it is
    // damaged: moved aside when it lies in a writable folder (a downloaded database, a capture), so
    // it is not read in place either.
    const std::string source = fu->fullPathForFilename(from);
    Data bytes;
    if (source.empty() || !fu->readStoredFile(source, FileUtils::kMaxDataFileBytes, bytes, "FileManager")) {
        log("FileManager: copyFile: %s not copied", from.c_str());
        return false;
    }
    // The engine writes a temporary file and renames it over `to`: the old file stays whole on failure.
    if (!fu->writeDataToFile(bytes, to)) {
        log("FileManager: copyFile: cannot write %s", to.c_str());
        return false;
    }
    return true;
}
