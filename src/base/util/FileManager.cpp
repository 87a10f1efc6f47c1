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
    // An empty source file is a real source; a missing one is a failure.
    if (fu->fullPathForFilename(from).empty()) {
        log("FileManager: copyFile: cannot read %s", from.c_str());
        return false;
    }
    Data bytes = fu->getDataFromFile(from);
    if (!fu->writeDataToFile(bytes, to)) {
        log("FileManager: copyFile: cannot write %s", to.c_str());
        return false;
    }
    return true;
}
