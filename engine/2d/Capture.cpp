/*
 * Resolves the file name to a full path at once and leaves the PNG writing to a draw request.
 */
#include "engine/2d/Capture.h"

#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/Renderer.h"

namespace engine {
namespace utils {

void captureScreen(const std::function<void(bool, const std::string&)>& afterCaptured,
                   const std::string& filename) {
    std::string path = FileUtils::getInstance()->isAbsolutePath(filename)
                           ? filename
                           : FileUtils::getInstance()->getWritablePath() + filename;
    // Captured by value, since the caller's references may be gone when this runs.
    Director::getInstance()->requestDraw([afterCaptured, path](Renderer& r) {
        bool ok = r.writePNG(path);
        if (!ok) log("captureScreen: cannot write %s", path.c_str());
        // Reached after a failed write too; calling an empty std::function would throw.
        if (afterCaptured) afterCaptured(ok, path);
    });
}

}  // namespace utils
}  // namespace engine
