// The inbox tab of the player-info window: one's own conversations, paged, with today's count;
// a row opens its conversation, and the window hears of delete-all and delete-new-marks.
#pragma once

#include <json/json.h>

#include <string>

#include "gamecenter/layer/GCInfoListTab.h"
#include "gamecenter/layer/MessageBoxLayerDelegate.h"

class MessageBoxLayer : public GCInfoListTab {
public:
    // Hidden and empty until its tab is chosen; null when the layer cannot be made.
    static MessageBoxLayer* create(MessageBoxLayerDelegate* delegate, const std::string& userId);

    void setButtonImage() override;
    void setMessageBoxVisible(bool on);
    void clickMessage(engine::Ref* row);
    void clickRemoveNewMarkAll(engine::Ref* sender, EventType event);
    void clickMessageBlockList(engine::Ref* sender, EventType event);
    void clickSendMessageGroup(engine::Ref* sender, EventType event);

    // The reply router's members.
    virtual void setCount(int count);
    virtual void clearNewMark();
    virtual void createMessageBlockList(const Json::Value& reply);
    void clearList() override;

    MessageBoxLayerDelegate* getDelegate() const { return delegate; }
    engine::Label* getCountLabel() const { return countLabel; }

protected:
    template <class Tab, class... A>
    friend Tab* makeInfoListTab(const std::string&, A...);
    explicit MessageBoxLayer(MessageBoxLayerDelegate* delegate);

    MessageBoxLayerDelegate* delegate = nullptr;
    engine::Label* countLabel = nullptr;
};
