#pragma once

#include <string>

#include "engine/FileUtils.h"

class GCCommonUtil {
public:
    static std::string gcImageFilePath(int category, const std::string& name) {
        const std::string folder = category == 4 ? "profile/" : "";
        const std::string downloaded =
            engine::FileUtils::getInstance()->getWritablePath() + "files/gc/img/" + folder + name;
        if (engine::FileUtils::getInstance()->isFileExist(downloaded)) return downloaded;
        return "download/files/gc/img/" + folder + name;
    }
};
