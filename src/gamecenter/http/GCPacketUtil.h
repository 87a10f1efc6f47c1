#pragma once

#include <string>

namespace engine {
class Node;
}

class GCPacketUtil {
public:
    static GCPacketUtil* getInstance() {
        static GCPacketUtil instance;
        return &instance;
    }
    void requestCerfityLogin(engine::Node*, int, const std::string&) {}
};
