// The guestbook tab of the player-info window: the entries visitors left for one player, paged,
// written by anyone, cleared and their writers blocked on one's own guestbook.
#pragma once

#include <json/json.h>

#include <string>

#include "gamecenter/layer/GCInfoListTab.h"

class VisitLayer : public GCInfoListTab {
public:
    // Hidden and empty until its tab is chosen; null when the layer cannot be made.
    static VisitLayer* create(const std::string& userId);

    void setButtonImage() override;
    void setVisitLayerVisible(bool on);
    void clickWrite(engine::Ref* sender, EventType event);
    void clickVisitBlockList(engine::Ref* sender, EventType event) { clickBlockList(sender, event); }
    // The reply router's member.
    virtual void createVisitBlockList(const Json::Value& reply);

protected:
    template <class Tab, class... A>
    friend Tab* makeInfoListTab(const std::string&, A...);
    VisitLayer();
};
