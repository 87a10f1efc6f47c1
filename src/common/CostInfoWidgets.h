// The widgets of a price (icon, icon with count, bar with a 38-high icon, menu item); the record
// itself is in common/CostInfo.h, the shared widget code in common/InfoWidgetSet.h.
#pragma once

#include "common/CostInfo.h"
#include "common/InfoWidgetSet.h"

class CostInfoIcon : public InfoIcon<CostInfo> {};
class CostInfoSprite : public InfoSprite<CostInfo> {};
class CostInfoBar : public InfoBar<CostInfo, CostInfoBar> {};
class CostInfoMenuItem : public InfoMenuItem<CostInfo, CostInfoMenuItem> {};
