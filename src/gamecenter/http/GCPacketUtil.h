#pragma once

#include <functional>
#include <string>

#include "engine/Ref.h"

class GCPacketUtil {
public:
    static GCPacketUtil* getInstance() {
        static GCPacketUtil instance;
        return &instance;
    }
    void requestAddFriend(const std::function<void(engine::Ref*)>&, const std::string&) {}
    void requestRemoveFriend(const std::function<void(engine::Ref*)>&, const std::string&) {}
    void requestJpEventNotice() {}
    void requestNotice(const std::function<void(engine::Ref*)>&) {}
};
