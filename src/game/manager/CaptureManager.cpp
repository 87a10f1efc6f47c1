/*
 * Captures a drawn frame to a PNG and copies it into the screenshot folder under the requested
 * name. captureScreen checks the name and queues a draw callback; that callback writes the image
 * and passes the outcome to aftarCapturedScreen, which copies, verifies and reports. init has to
 * run first, because it sets the folder.
 */
#include "game/manager/CaptureManager.h"

#include "base/util/FileManager.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/Renderer.h"

using namespace engine;

namespace {
// A plain file name inside the folder: not empty, no folder part, no "..", no NUL.
bool isPlainFileName(const std::string& name) {
    // "shot_1.png" passes, while "a/b.png" and "shot..png" are refused. An embedded NUL would cut
    // the name short wherever it is used as a C string.
    return !name.empty() && name.find('/') == std::string::npos && name.find('\\') == std::string::npos &&
           name.find("..") == std::string::npos && name.find('\0') == std::string::npos;
}
}  // namespace

bool CaptureManager::init() {
    _folder = FileManager::getInstance()->getWritablePath() + "screenshot/";
    FileUtils* fu = FileUtils::getInstance();
    // The folder is only removed here; aftarCapturedScreen creates it when a capture succeeds.
    fu->removeDirectory(_folder);
    return true;
}

void CaptureManager::captureScreen(const std::function<void(bool, const std::string&)>& completion,
                                   const std::string& fileName) {
    if (!isPlainFileName(fileName)) {
        log("CaptureManager::captureScreen: refused file name \"%s\"", fileName.c_str());
        if (completion) completion(false, std::string());
        return;
    }
    _completion = completion;
    _fileName = fileName;
    const std::string path = FileUtils::getInstance()->getWritablePath() + "screenshot.png";
    // Paired with the release in the callback, this keeps the manager alive until the frame is
    // drawn.
    retain();
    Director::getInstance()->requestDraw([this, path](Renderer& frame) {
        const bool written = frame.writePNG(path);
        aftarCapturedScreen(written, written ? path : std::string());
        release();
    });
}

void CaptureManager::aftarCapturedScreen(bool succeeded, const std::string& capturedPath) {
    // Calling a local copy lets the completion start another capture, which overwrites
    // _completion, without destroying the function being run.
    auto completion = _completion;
    if (!succeeded) {
        if (completion) completion(false, std::string());
        return;
    }
    FileUtils* fu = FileUtils::getInstance();
    fu->createDirectory(_folder);
    const std::string target = _folder + _fileName;
    // The copy reports nothing itself: a target missing or shorter than the capture is a failure.
    fu->removeFile(target);
    // The earlier target was removed first, so an old file of equal size cannot pass for a new
    // copy.
    FileManager::getInstance()->copyFile(capturedPath, target);
    const long size = fu->getFileSize(capturedPath);
    const bool copied =
        !_fileName.empty() && size > 0 && fu->isFileExist(target) && fu->getFileSize(target) == size;
    if (completion) completion(copied, copied ? target : std::string());
}
