// The player-info window: one player's profile, guestbook and (on one's own profile) inbox in three
// tabs. The profile tab's replies set which tab buttons show and their new marks.
#pragma once

#include <string>

#include "gamecenter/layer/MessageBoxLayerDelegate.h"
#include "gamecenter/layerUtil/GCModalLayer.h"
#include "gamecenter/layerUtil/GCPopUp.h"

class GCTapLayer;
class MessageBoxLayer;
class ProfileData;
class VisitLayer;
namespace engine {
class Label;
class Sprite;
}  // namespace engine

class InfoLayer : public GCModalLayer, public GCCloseDelegate, public MessageBoxLayerDelegate {
public:
    using EventType = engine::extension::Control::EventType;

    // The window on the profile tab; `openGuestbook` switches to the guestbook once the profile
    // arrives. Null when the layer cannot be made.
    static InfoLayer* create(const std::string& userId, bool openGuestbook);
    ~InfoLayer() override;

    bool init() override;
    void onKeyReleased(engine::EventKeyboard::KeyCode code, engine::Event* event) override;
    void onExit() override;
    void close() override;
    void completeMessageBoxRemoveListAll() override;
    void completeMessageBoxRemoveNewMarkAll() override;

    void setImage();
    void clickClose(engine::Ref* sender, EventType event);
    void clickTap(engine::Ref* sender);
    // After every profile reply of the profile tab.
    void refreshTap(const ProfileData& data);
    // Mode 1 hides the inbox tab, mode 2 shows it; the mark follows `newMessages`.
    void refreshMessageTap(int newMessages, int mode);

    // The window's tab bar; its tab 2 is the inbox.
    GCTapLayer* getTapLayer() const { return tabBar; }
    const std::string& getUserId() const { return userId; }
    engine::Node* getProfileTab() const { return profileTab; }
    VisitLayer* getGuestbookTab() const { return guestbookTab; }
    MessageBoxLayer* getInboxTab() const { return inboxTab; }

protected:
    friend struct InfoLayerProbe;  // the tests read the nodes
    InfoLayer() = default;
    void leaveKeyBackStack();
    // Right middle at 1741 + the additional width, the bottom edge 22 below the table's top.
    void placeTabBar();

    std::string userId;
    engine::Label* titleLabel = nullptr;
    engine::Node* profileTab = nullptr;
    VisitLayer* guestbookTab = nullptr;
    MessageBoxLayer* inboxTab = nullptr;
    bool openGuestbook = false;
    engine::Sprite* tabPicture = nullptr;
    GCTapLayer* tabBar = nullptr;
    engine::Node* table = nullptr;
    bool onKeyBackStack = false;
};
