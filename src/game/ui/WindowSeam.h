// Windows still to be built answer their create with null; each call is journalled (channel
// "window", "<window> <arguments>") so callers can be checked at the seam.
#pragma once

#include <cstddef>
#include <sstream>
#include <string>

#include "engine/Log.h"

namespace windowseam {

template <class... Args>
std::nullptr_t none(const char* window, const Args&... args) {
    std::ostringstream line;
    line << window;
    ((line << ' ' << args), ...);
    engine::Journal::instance().record("window", line.str());
    return nullptr;
}

}  // namespace windowseam
