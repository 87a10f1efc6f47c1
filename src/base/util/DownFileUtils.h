// The resource tree: a name resolves to the downloaded copy under the writable folder when it
// exists, else to the packaged copy.
#pragma once

#include <string>

#include "engine/Singleton.h"

// True when a relative path names something inside the folder it is joined to: not empty, not only
// "." and empty parts (the folder itself), not absolute, no drive letter, no ".." part, no backslash
// and no NUL.
bool isSafeRelativePath(const std::string& path);

class DownFileUtils : public engine::Singleton<DownFileUtils> {
    friend class engine::Singleton<DownFileUtils>;

public:
    // Sets both roots from the writable folder as it stands now.
    bool init();

    std::string getFullPath(const std::string& relativePath);
    // The packaged copy of a name, whether or not a downloaded one exists.
    std::string getPackagedPath(const std::string& relativePath) const { return packagedRoot + relativePath; }

    std::string getDataDbPath(const std::string& name);
    std::string getFontPath(const std::string& name);
    std::string getFranchiseDbPath(const std::string& name);
    std::string getJpAdGachaPath(const std::string& name);
    std::string getJpEventPath(const std::string& name);
    std::string getJpGachaPath(const std::string& name);
    std::string getLoadingBgPath(const std::string& name);
    std::string getParticlePath(const std::string& name);
    std::string getQuestPath(const std::string& name);
    std::string getSoundPath(const std::string& name);
    std::string getTextPath(const std::string& name);
    std::string getTileMapPath(const std::string& name);
    std::string getUiPath(const std::string& name);

private:
    DownFileUtils() = default;
    std::string downloadRoot;
    std::string packagedRoot;
};
