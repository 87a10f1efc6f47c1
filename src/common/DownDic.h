#pragma once

#include <string>

class DownDic {
public:
    static DownDic* getInstance();
    const char* get(const std::string& key);
};
