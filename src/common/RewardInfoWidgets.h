// The widgets of a reward (icon, icon with its "*count", bar with a 46-high icon centred on the
// label's middle line, menu item); the record itself is in common/RewardInfo.h, the shared widget
// code in common/InfoWidgetSet.h.
#pragma once

#include <string>

#include "common/InfoWidgetSet.h"
#include "common/RewardInfo.h"

// The picture file of a reward's icon; empty when its kind or number has none.
std::string rewardIconPath(const RewardInfo& info);

class RewardInfoIcon : public InfoIcon<RewardInfo> {};
class RewardInfoSprite : public InfoSprite<RewardInfo> {};
class RewardInfoBar : public InfoBar<RewardInfo, RewardInfoBar> {};
class RewardInfoMenuItem : public InfoMenuItem<RewardInfo, RewardInfoMenuItem> {};
