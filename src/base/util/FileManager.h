#pragma once

#include <cstdio>
#include <string>

#include "engine/FileUtils.h"

class FileManager {
public:
    static FileManager* getInstance() {
        static FileManager* instance = nullptr;
        if (!instance) {
            instance = new FileManager();
            instance->init();
        }
        return instance;
    }
    bool init() {
        writablePath = engine::FileUtils::getInstance()->getWritablePath();
        return true;
    }
    const std::string& getWritablePath() const { return writablePath; }
    void copyFile(const std::string& from, const std::string& to) {
        engine::Data data = engine::FileUtils::getInstance()->getDataFromFile(from);
        FILE* f = fopen(to.c_str(), "wb");
        if (!f) return;
        if (!data.empty()) fwrite(data.data(), 1, data.size(), f);
        fclose(f);
    }

private:
    std::string writablePath;
};
