// The group event's window: the info tab with the entry, or the group's play list and point
// rewards, and the group's total rank tab.
#pragma once

#include "game/ui/jpevent/JpEventInfoTab.h"
#include "game/ui/jpevent/JpEventRankTab.h"

class JpEventTabLayerGroupInfo final : public jpevent::InfoTab {
public:
    static JpEventTabLayerGroupInfo* create(int eventNo) {
        return jpevent::createNode<JpEventTabLayerGroupInfo>(eventNo);
    }
    bool init(int eventNo) override { return initInfoTab(eventNo); }
    JpEventTabLayerGroupInfo() : InfoTab(jpevent::InfoTabKind::Group) {}
};

class JpEventLayerGroup final
    : public jpevent::KindWindowOf<JpEventLayerGroup, JpEventTabLayerGroupInfo, JpEventTabLayerGroupRank,
                                   jpevent::InfoTabKind::Group> {};
