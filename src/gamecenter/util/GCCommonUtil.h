#pragma once

#include <functional>
#include <string>

#include "engine/Ref.h"

class GCCommonUtil {
public:
    static GCCommonUtil* getInstance() {
        static GCCommonUtil instance;
        return &instance;
    }
    void sendMessage(const std::string&, const std::function<void(engine::Ref*)>&) {}
};
