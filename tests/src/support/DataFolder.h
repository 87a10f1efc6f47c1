// The file manager keeps the writable folder it saw first, and the test driver gives each test a
// new one: tests that open data files make sure the file manager's folder exists.
#pragma once

#include "base/util/FileManager.h"
#include "engine/FileUtils.h"

namespace testsupport {

inline void keepFileManagerFolder() {
    engine::FileUtils::getInstance()->createDirectory(FileManager::getInstance()->getWritablePath());
}

}  // namespace testsupport
