// The framework's reply router: one row per request type, each a list of steps over the asking
// screen (found again by its class) and the reply; and the screen steps of the result codes.
#pragma once

#include <json/json.h>

#include "gamecenter/http/GCPacketUtil.h"

namespace gcpacket {

// Routes a successful reply; false when its type has no route (0, 26, 104, outside 1 to 109).
bool routeReply(GCPacketUtil& util, const GCPacketUtil::Packet& packet, const Json::Value& reply);
// The screen's own steps after a non-zero result (the popup is shown by then).
void afterErrorCode(engine::Node* target, int code);
// The types that have a route.
bool hasRoute(int type);

}  // namespace gcpacket
