// Names the game server as the version reply does, after the login: the packet client exists
// first, since its construction points the game server at the system server.
#pragma once

#include <string>

#include "gamecenter/GCInfo.h"
#include "gamecenter/http/GCPacketUtil.h"

namespace gametest {

inline void nameGameServer(const std::string& base) {
    GCPacketUtil::getInstance();
    GCInfo::getInstance()->setLoginServer(base);
}

}  // namespace gametest
