#include "common/DownDic.h"

DownDic* DownDic::getInstance() {
    static DownDic instance;
    return &instance;
}

const char* DownDic::get(const std::string&) { return ""; }
