#pragma once

#include <functional>
#include <string>

#include "engine/Ref.h"

namespace engine {
class Node;
class Ref;
}  // namespace engine

class GCPacketUtil {
public:
    static GCPacketUtil* getInstance() {
        static GCPacketUtil instance;
        return &instance;
    }
    void requestCerfityLogin(engine::Node*, int, const std::string&) {}
    void requestAddFriend(const std::function<void(engine::Ref*)>&, const std::string&) {}
    void requestRemoveFriend(const std::function<void(engine::Ref*)>&, const std::string&) {}
    void requestJpEventNotice() {}
    void requestNotice(const std::function<void(engine::Ref*)>&) {}
};
