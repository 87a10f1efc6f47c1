// Turns the next drawn frame into an image file under "screenshot/" of the writable folder and
// reports its path. Only the latest request's completion and file name are remembered.
#pragma once

#include <functional>
#include <string>

#include "engine/Ref.h"
#include "engine/Singleton.h"

class CaptureManager : public engine::Ref, public engine::Singleton<CaptureManager> {
    friend class engine::Singleton<CaptureManager>;

public:
    // Empties the folder of earlier runs.
    bool init();
    // The completion runs once, on the game thread, with false and an empty path when the capture
    // or the copy into the folder failed.
    void captureScreen(const std::function<void(bool, const std::string&)>& completion,
                       const std::string& fileName);
    void aftarCapturedScreen(bool succeeded, const std::string& capturedPath);

private:
    CaptureManager() = default;
    std::function<void(bool, const std::string&)> _completion;
    std::string _fileName;
    std::string _folder;
};
