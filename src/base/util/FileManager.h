// The application's writable folder and byte-for-byte file copies.
#pragma once

#include <string>

#include "engine/Singleton.h"

class FileManager : public engine::Singleton<FileManager> {
    friend class engine::Singleton<FileManager>;

public:
    // Stores the engine's writable folder (ends in "/"). Always true.
    bool init();

    const std::string& getWritablePath() const { return writablePath; }

    // Copies `from` (a packaged or plain file) to `to`. True when the whole content was written.
    // A source that cannot be read or a destination that cannot be written gives false, and the
    // destination is left as it was: the bytes go to a temporary file that replaces `to` only
    // once it is complete.
    bool copyFile(const std::string& from, const std::string& to);

private:
    FileManager() = default;
    std::string writablePath;
};
