// The own shop's small services: the part-timer messages after each buddy list, the guest-blocked
// warning, the tutorial picture and the windows the scene keeps.
#include "base/util/JsonValue.h"
#include "common/DownDic.h"
#include "engine/2d/Scale9Sprite.h"
#include "engine/2d/Sprite.h"
#include "engine/Director.h"
#include "engine/text/Label.h"
#include "factory/LabelFactory.h"
#include "game/object/ObjectMenuCheck.h"
#include "game/ui/manito/ManitoLayer.h"
#include "game/ui/popup/AlbaCanceledPopupLayer.h"
#include "game/ui/popup/AlbaCompletedPopupLayer.h"
#include "game/ui/popup/AlbaRejectedPopupLayer.h"
#include "game/ui/popup/LevelUpPopupLayer.h"
#include "game/ui/popup/PopupLayer.h"
#include "game/ui/shop/AreaShop.h"
#include "game/user/PlayerUser.h"
#include "network/requests/SocialRequests.h"
#include "scene/UserGame.h"

using namespace engine;
using objmenu::addToRunningScene;

// Follows the buddy list with a second request for part-timer messages, turns each known message
// into a popup and credits the pay of completed jobs. The remaining methods look after views the
// scene holds by pointer. The guest warning and the tutorial picture are show and hide pairs in
// which a null pointer means not shown. The shop and manito windows are built on first use,
// retained and handed out again on later calls.
void UserGame::onRecvDataBuddyList(RequestHandler* sender) {
    MyGame::onRecvDataBuddyList(sender);
    sendDataMsgAlba();
}

void UserGame::sendDataMsgAlba() {
    if (RequestHandler* handler = MsgAlbaHandler::create([this](RequestHandler* r) { onRecvDataMsgAlba(r); }))
        handler->request();
}

// An error code shows the failure popup and no rows are read. Otherwise the rows are handled in
// the order the server lists them.
void UserGame::onRecvDataMsgAlba(RequestHandler* sender) {
    const Json::Value& reply = sender->getResponseData();
    const int result = replyval::resultOf(reply);
    if (result != 0) {
        netFailPopup(result);
        return;
    }
    const Json::Value& rows = jsonval::member(reply, "alba");
    // A reply without an alba array skips the loop, so having no messages is not an error.
    for (Json::ArrayIndex i = 0; rows.isArray() && i < rows.size(); ++i) {
        const Json::Value& row = rows[i];
        const int type = replyval::intOf(row, "type");
        const std::string id = replyval::textOf(row, "id");
        const std::string nick = replyval::textOf(row, "nick");
        const int level = replyval::intOf(row, "level");
        const int objNo = replyval::intOf(row, "obj_no");
        // Type 2 is a rejected job, 3 a completed one and 4 a cancelled one. Rows of other types
        // are passed over.
        if (type == 2) {
            addToRunningScene(
                AlbaRejectedPopupLayer::create(id, nick, level, objNo, replyval::textOf(row, "msg")));
        } else if (type == 3) {
            const int gold = replyval::intOf(row, "gold");
            const int exp = replyval::intOf(row, "exp");
            addToRunningScene(AlbaCompletedPopupLayer::create(id, nick, level, objNo, gold, exp,
                                                              replyval::intOf(row, "cut_time")));
            PlayerUser* player = PlayerUser::getInstance();
            // Two flags, so that the second plusReward cannot overwrite what the first reported.
            // If gold and experience both raise the level there is still one popup per row,
            // showing the level reached after both.
            bool goldLevelUp = false, expLevelUp = false;
            player->plusReward(RewardInfo(2, 0, gold), 0, &goldLevelUp);
            player->plusReward(RewardInfo(1, 0, exp), 0, &expLevelUp);
            if (goldLevelUp || expLevelUp) addToRunningScene(LevelUpPopupLayer::create(player->getLevel()));
        } else if (type == 4) {
            addToRunningScene(AlbaCanceledPopupLayer::create(id, nick, level, objNo));
        }
    }
}

// Can be called on every refresh: while the panel is up it returns at once and does not build a
// second one.
void UserGame::showWarningGuestBlocked() {
    if (_warningGuestBlocked) return;
    const Size win = Director::getInstance()->getWinSize();
    Label* label = LabelFactory::create(29, DownDic::getInstance()->get("guest_blocked"), Size::ZERO,
                                        TextHAlignment::LEFT, TextVAlignment::TOP);
    const float labelWidth = label ? label->getContentSize().width : 0;
    Scale9Sprite* panel = Scale9Sprite::createWithSpriteFrameName("share_warningtable9.png");
    // An empty panel stands in when the frame is missing, so the mark and the text still have a
    // parent.
    if (!panel) panel = Scale9Sprite::create();
    // The panel grows with the translated text. A label 300 wide gives a panel of 432: 96 on the
    // left for the mark, the text, and 36 spare on the right. Without a label it is 132 wide.
    panel->setContentSize(Size(labelWidth + 132, 112));
    panel->setPosition(Vec2(win.width * 0.5f, win.height - 220));
    addChild(panel);
    if (Sprite* mark = Sprite::createWithSpriteFrameName("share_mark_warning.png")) {
        mark->setAnchorPoint(Vec2::ANCHOR_MIDDLE_BOTTOM);
        mark->setPosition(Vec2(48, 12));
        panel->addChild(mark);
    }
    if (label) {
        label->setAnchorPoint(Vec2::ANCHOR_MIDDLE_LEFT);
        label->setPosition(Vec2(96, panel->getContentSize().height * 0.5f));
        panel->addChild(label);
    }
    // The pointer is both the sign that the warning is up and the handle hideWarningGuestBlocked
    // removes it by.
    _warningGuestBlocked = panel;
}

void UserGame::hideWarningGuestBlocked() {
    if (!_warningGuestBlocked) return;
    _warningGuestBlocked->removeFromParent();
    // Must be cleared, or showWarningGuestBlocked would take the warning as still shown and do
    // nothing.
    _warningGuestBlocked = nullptr;
}

// An empty path leaves the current picture alone. Any other path removes it first, so a file that
// fails to load ends with no picture at all.
void UserGame::showTutorialImage(const std::string& path) {
    if (path.empty()) return;
    hideTutorialImage();
    Sprite* image = Sprite::create(path);
    if (!image || !_mainMenuLayer) return;
    const Size win = Director::getInstance()->getWinSize();
    image->setAnchorPoint(Vec2::ANCHOR_MIDDLE_TOP);
    // Hangs from its top edge, right of the centre: in a window 1136 wide, x is 568 + 286 = 854.
    image->setPosition(Vec2(win.width * 0.5f + 286, win.height - 26));
    _mainMenuLayer->addChild(image);
    _tutorialImage = image;
}

void UserGame::hideTutorialImage() {
    if (!_tutorialImage) return;
    _tutorialImage->removeFromParent();
    _tutorialImage = nullptr;
}

// Keeps one window per area type. A failed create is not stored, so the next call tries again.
AreaShop* UserGame::createAreaShop(int areaType) {
    auto found = _areaShops.find(areaType);
    if (found != _areaShops.end()) return found->second;
    AreaShop* shop = AreaShop::create(this, areaType);
    if (!shop) return nullptr;
    // The map holds a bare pointer, so this reference keeps the window alive while it is off the
    // screen.
    shop->retain();
    _areaShops[areaType] = shop;
    return shop;
}

// Same scheme with a single window: the retain keeps it valid between openings, and callers get
// the same layer each time.
ManitoLayer* UserGame::createManitoLayer() {
    if (_manitoLayer) return _manitoLayer;
    _manitoLayer = ManitoLayer::create();
    if (_manitoLayer) _manitoLayer->retain();
    return _manitoLayer;
}
