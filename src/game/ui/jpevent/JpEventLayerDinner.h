// The dinner event's window: the info tab with the dinner's play, its point rewards and the list of
// buddies who helped, and the dinner rank tab.
#pragma once

#include "game/manager/JpEventManager.h"
#include "game/ui/jpevent/JpEventInfoTab.h"
#include "game/ui/jpevent/JpEventRankTab.h"

class JpEventTabLayerDinnerInfo final : public jpevent::InfoTab, public IJpEventObserver {
public:
    static JpEventTabLayerDinnerInfo* create(int eventNo) {
        return jpevent::createNode<JpEventTabLayerDinnerInfo>(eventNo);
    }
    bool init(int eventNo) override { return initInfoTab(eventNo); }
    void onJpEventUpdate(JpEvent*, JpEvent*, JpEvent*) override {}
    void menuHelperCallback(engine::Ref*) { openHelpers(); }

    JpEventTabLayerDinnerInfo() : InfoTab(jpevent::InfoTabKind::Dinner) {
        JpEventManager::getInstance()->attach(this);
    }
    ~JpEventTabLayerDinnerInfo() override { JpEventManager::getInstance()->detach(this); }
};

class JpEventLayerDinner final
    : public jpevent::KindWindowOf<JpEventLayerDinner, JpEventTabLayerDinnerInfo, JpEventTabLayerDinnerRank,
                                   jpevent::InfoTabKind::Dinner> {};
