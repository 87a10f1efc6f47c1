// One franchise member row of the hand-over popup (1067 wide, with the check toggle) and of the
// franchise profile popup (587 wide, without it): level and role, picture and nickname.
#pragma once

#include <json/json.h>

#include "gamecenter/layerUtil/GCTapLayer.h"

namespace franchiserow {

// The row for one "user_list" element; with a toggle callback the row starts with an unticked
// check toggle named by the member's "user_id", handed back through `toggle`.
engine::Node* build(const Json::Value& member, float width, const GCToggleLayer::Callback& onToggle,
                    GCToggleLayer** toggle);

}  // namespace franchiserow
