// The franchise event's window: the info tab with the franchise's play list and point rewards, and
// the franchise rank tab.
#pragma once

#include "game/ui/jpevent/JpEventInfoTab.h"
#include "game/ui/jpevent/JpEventRankTab.h"

class JpEventTabLayerFranchiseInfo final : public jpevent::InfoTab {
public:
    static JpEventTabLayerFranchiseInfo* create(int eventNo) {
        return jpevent::createNode<JpEventTabLayerFranchiseInfo>(eventNo);
    }
    bool init(int eventNo) override { return initInfoTab(eventNo); }
    JpEventTabLayerFranchiseInfo() : InfoTab(jpevent::InfoTabKind::Franchise) {}
};

class JpEventLayerFranchise final
    : public jpevent::KindWindowOf<JpEventLayerFranchise, JpEventTabLayerFranchiseInfo,
                                   JpEventTabLayerFranchiseRank, jpevent::InfoTabKind::Franchise> {};
