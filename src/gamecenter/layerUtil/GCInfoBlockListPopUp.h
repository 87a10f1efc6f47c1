// The block lists of friends, guestbook and inbox: blocked players two to a line, each with a button
// that unblocks them and, once the server confirmed, blocks them again. The owner sends the requests.
#pragma once

#include <json/json.h>

#include <functional>
#include <string>
#include <vector>

#include "gamecenter/GCJsonRecords.h"
#include "gamecenter/layerUtil/GCBigPopUp.h"

class GCScrollView;
namespace engine {
class MenuItemSprite;
class Sprite;
}  // namespace engine

class GCInfoBlockListPopUp : public GCBigPopUp {
public:
    // Arguments: this popup and the player's user id as an engine string.
    using BlockCallback = std::function<void(engine::Ref*, engine::Ref*)>;

    static GCInfoBlockListPopUp* create(const std::string& title, engine::Sprite* picture,
                                        const std::string& blockedCaption,
                                        const std::string& unblockedCaption, const Callback& resetCallback,
                                        const BlockCallback& blockCallback,
                                        const BlockCallback& unblockCallback,
                                        const std::string& blockConfirmText,
                                        const std::string& unblockConfirmText);

    void setImage(engine::Sprite* picture);
    void setTitle(const std::string& title);
    // The reply's "block_list"; scrolled to the top.
    void setData(const Json::Value& rows);
    void addList(const InfoBlockListData& row, bool last);
    void createListNode(float x, engine::Node* line, const InfoBlockListData& row);
    void clickButton(engine::Ref* sender);
    // The last tapped entry's action, without asking.
    void activeButton();
    // After the server's reply: true blocked (tag 1), false unblocked (tag 0).
    void refreshButton(bool blocked);
    void clickClose(engine::Ref* sender, EventType event) override;

    GCScrollView* getScrollView() const { return scrollView; }

private:
    GCInfoBlockListPopUp() = default;
    using GCPopUp::setImage;
    void act(engine::MenuItemSprite* button);

    Callback resetCallback;
    BlockCallback blockCallback;
    BlockCallback unblockCallback;
    GCScrollView* scrollView = nullptr;
    std::vector<InfoBlockListData> pendingRows;
    engine::MenuItemSprite* currentButton = nullptr;
    std::string blockedCaption;
    std::string unblockedCaption;
    std::string blockConfirmText;
    std::string unblockConfirmText;
};
