#pragma once

#include <string>

#include "base/util/FileManager.h"
#include "engine/FileUtils.h"

class DownFileUtils {
public:
    static DownFileUtils* getInstance() {
        static DownFileUtils* instance = nullptr;
        if (!instance) {
            instance = new DownFileUtils();
            instance->init();
        }
        return instance;
    }
    bool init() {
        downloadRoot = FileManager::getInstance()->getWritablePath() + "files/gm/";
        packagedRoot = "download/files/gm/";
        return true;
    }
    std::string getFullPath(const std::string& relativePath) {
        std::string downloaded = downloadRoot + relativePath;
        if (engine::FileUtils::getInstance()->isFileExist(downloaded)) return downloaded;
        return packagedRoot + relativePath;
    }
    std::string getDataDbPath(const std::string& name) { return getFullPath("code_fix/data_db/" + name); }
    std::string getQuestPath(const std::string& name) { return getFullPath("code_fix/quest/" + name); }
    std::string getUiPath(const std::string& name) { return getFullPath("code_fix/ui/" + name); }

private:
    std::string downloadRoot;
    std::string packagedRoot;
};
