// Shared by the fuzz targets: one quiet engine state per process and tidying after each input.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/Log.h"
#include "engine/Ref.h"
#include "engine/TestDriver.h"

namespace fuzzsupport {

// Once per process: no log output, the test driver's engine state and writable folder. Returns the
// writable folder.
inline const std::string& setUp() {
    static const std::string dir = [] {
        engine::TestDriver::reset();
        engine::setLogToStdout(false);  // after the reset, which turns it on
        return engine::TestDriver::writablePath();
    }();
    return dir;
}

// After each input: autoreleased objects and journalled log lines do not pile up across inputs.
inline void tidy() {
    engine::AutoreleasePool::instance().clear();
    engine::TestDriver::clearJournal();
}

inline std::string text(const uint8_t* data, size_t size) {
    return std::string(reinterpret_cast<const char*>(data), size);
}

}  // namespace fuzzsupport
