// Screen capture: the next drawn frame of the running scene is saved as a PNG in the writable
// folder, then the callback gets (success, full path) on the game thread.
#pragma once

#include <functional>
#include <string>

namespace engine {
namespace utils {

void captureScreen(const std::function<void(bool, const std::string&)>& afterCaptured,
                   const std::string& filename = "screenshot.png");

}  // namespace utils
}  // namespace engine
