// The one-to-one talk with another player: the messages both sent as speech bubbles, paged by a
// "more" button, a send button opening the text entry and a block button for the partner's messages.
#pragma once

#include <json/json.h>

#include <functional>
#include <string>

#include "gamecenter/InfoListData.h"
#include "gamecenter/layerUtil/GCBigPopUp.h"
#include "gamecenter/layerUtil/GCEditBoxLayer.h"

class GCJsonRecords;
class GCPictureButtonLayer;
class GCScrollMenu;
class GCScrollView;
class TalkListData;

class GCMessageTalkPopUp : public GCBigPopUp, public GCEditBoxLayerDelegate {
public:
    // The owner is the player-info window whose inbox tab shows the "new" mark, or null.
    static GCMessageTalkPopUp* create(engine::Node* owner, const InfoListData& row,
                                      const std::function<void()>& exitCallback);
    ~GCMessageTalkPopUp() override;

    void setImage();
    // From the first page; scrolled to the top when it arrives.
    void requestTalkList();
    // A page of the talk (request type 25).
    void setJsonDataList(const Json::Value& reply);
    void addList(const TalkListData& row);
    void clickAddList(engine::Ref* sender);
    void clickSendMessage(engine::Ref* sender, EventType event);
    void clickButton(engine::Ref* sender, EventType event);
    void refreshButton(bool blocked);
    void clickClose(engine::Ref* sender, EventType event) override;
    void complete(int tag, const std::string& text) override;
    void cancel(int tag) override;

    GCScrollView* getScrollView() const { return scrollView; }
    GCScrollMenu* getMoreMenu() const { return moreMenu; }
    engine::extension::ControlButton* getBlockButton() const { return blockButton; }
    engine::extension::ControlButton* getSendButton() const { return sendButton; }
    engine::Label* getNickNameLabel() const { return nickNameLabel; }

private:
    GCMessageTalkPopUp() = default;
    using GCPopUp::setImage;

    engine::Node* owner = nullptr;
    InfoListData partnerData;
    GCScrollView* scrollView = nullptr;
    GCScrollMenu* moreMenu = nullptr;
    engine::Label* nickNameLabel = nullptr;
    GCPictureButtonLayer* pictureButton = nullptr;
    engine::extension::ControlButton* blockButton = nullptr;
    engine::extension::ControlButton* sendButton = nullptr;
    bool resetScroll = false;
    std::function<void()> exitCallback;
};
