// Stand-in: GCCommonUtil of the framework utilities, with only what the landed code calls.
#pragma once

#include <functional>
#include <string>

#include "engine/FileUtils.h"
#include "engine/Ref.h"
#include "engine/Singleton.h"

class GCCommonUtil : public engine::Singleton<GCCommonUtil> {
    friend class engine::Singleton<GCCommonUtil>;

public:
    void sendMessage(const std::string&, const std::function<void(engine::Ref*)>&) {}
    static std::string gcImageFilePath(int category, const std::string& name) {
        const std::string folder = category == 4 ? "profile/" : "";
        const std::string downloaded =
            engine::FileUtils::getInstance()->getWritablePath() + "files/gc/img/" + folder + name;
        if (engine::FileUtils::getInstance()->isFileExist(downloaded)) return downloaded;
        return "download/files/gc/img/" + folder + name;
    }
};
