/*
 * Fills the gift page and sends its messages. The window's reply sets the daily limit and the
 * first rows, and further pages only append rows. A click on a row's button remembers that row
 * before sending a gift or come-back request, because the replies are not read for whom they
 * concern: succeedRow works from the remembered row. The message kind in the row's data decides
 * both the button picture and the request.
 */
#include "gamecenter/layer/RidivFriendsGiftLayer.h"

#include <utility>

#include "adaptor/GameAdaptor.h"
#include "base/util/Edition.h"
#include "base/util/JsonValue.h"
#include "base/util/StringUtil.h"
#include "engine/2d/Sprite.h"
#include "engine/text/Label.h"
#include "gamecenter/LabelTypeManager.h"
#include "gamecenter/http/GCPacketUtil.h"
#include "gamecenter/layer/GCMiniProfilePopUpJp.h"
#include "gamecenter/layerUtil/GCMiniProfilePopUp.h"
#include "gamecenter/layerUtil/GCScrollView.h"
#include "gamecenter/layerUtil/GCShowPopUp.h"
#include "gamecenter/util/GCCommonUtil.h"

using engine::Size;
using engine::Vec2;

namespace {

// The send button's pictures by message kind: 1 a gift, 2 a come-back message; none otherwise.
const char* sendButton(int msgType) {
    switch (msgType) {
        case 1:
            return "btn_gift";
        case 2:
            return "btn_comeback";
        default:
            return nullptr;
    }
}

}  // namespace

void RidivFriendsGiftListNode::setImage(const RidivGiftListData& data) {
    // The copy outlives the building of the row: clickPicture needs its user ID, and the page's
    // clickGift its IDs and message kind.
    _data = data;
    Look look;
    look.uuid = data.uuid;
    look.nickname = data.nickname;
    look.thumbnail = data.thumbnail;
    look.allowedMsg = data.allowed_msg;
    look.isMsg = data.is_msg;
    // Null for a kind other than 1 and 2; clickGift sends nothing for such a row either.
    look.button = sendButton(data.msg_type);
    look.pictureButton = true;
    build(look);
}

void RidivFriendsGiftListNode::clickPicture(engine::Ref*) {
    GameAdaptor::playEffectSound("gamecenter/sound/fx_ui_button_06_confirm.ogg");
    if (edition::is(edition::Japan))
        gcShowPopUp(GCMiniProfilePopUpJp::create(_data.user_id, nullptr));
    else
        gcShowPopUp(GCMiniProfilePopUp::create(_data.user_id, nullptr));
}

RidivFriendsGiftLayer* RidivFriendsGiftLayer::create() {
    return makePage<RidivFriendsGiftLayer>();
}

void RidivFriendsGiftLayer::setImage() {
    const std::pair<const char*, Vec2> pictures[] = {{"giftinfo_1.png", Vec2(361, 665)},
                                                     {"giftinfo_2.png", Vec2(361, 322)}};
    for (const auto& p : pictures)
        if (engine::Sprite* s = engine::Sprite::create(GCCommonUtil::gcImageFilePath(15, p.first))) {
            s->setPosition(p.second);
            addChild(s);
        }
    _todaySendMaxLabel =
        engine::Label::createWithTTF("", "fonts/GodoB.ttf", 48, Size(609, 0), engine::TextHAlignment::CENTER);
    GCCommonUtil::setLabelFontDefinition(_todaySendMaxLabel, LabelTypeManager::getInstance()->preset(129));
    _todaySendMaxLabel->setPosition(Vec2(346, 78));
    addChild(_todaySendMaxLabel);
    // Needs the label made just above, since it writes the count into it at once.
    setTodaySendMax(0);
    createList();
    createAddListButton();
}

void RidivFriendsGiftLayer::createAddListButton() {
    // The base name must be spelled out: this class's own method without parameters hides the
    // inherited one that takes the callback.
    RidivFriendsListPage::createAddListButton([this](engine::Ref* sender) { clickAddList(sender); });
}

void RidivFriendsGiftLayer::setTodaySendMax(int n) {
    _todaySendMax = n;
    showCount(_todaySendMaxLabel, 538, n);
}

void RidivFriendsGiftLayer::setJsonData(const Json::Value& reply) {
    setTodaySendMax(countOf(reply, "msg_daily", 30));
    appendRegistered(reply);
    // Only the window's reply returns to the top; setJsonGiftListData leaves the scrolling alone,
    // so a further page does not throw the player back.
    _scrollView->scrollTop();
}

void RidivFriendsGiftLayer::setJsonGiftListData(const Json::Value& reply) {
    appendRegistered(reply);
}

// Shared by both list replies, so first and further rows are read from the same keys and get the
// same click handler.
void RidivFriendsGiftLayer::appendRegistered(const Json::Value& reply) {
    appendRows<RidivFriendsGiftListNode, RidivGiftListData>(reply, "registered", "register_next",
                                                            &RidivFriendsGiftLayer::clickGift);
}

void RidivFriendsGiftLayer::clickAddList(engine::Ref*) {
    askNextPage(&GCPacketUtil::requestRidivGiftList);
}

void RidivFriendsGiftLayer::clickGift(engine::Ref* row) {
    auto* friendRow = dynamic_cast<RidivFriendsGiftListNode*>(row);
    if (!friendRow) return;
    playConfirm();
    // Must come before the request, so that the reply finds the row it belongs to.
    rememberRow(friendRow);
    const RidivGiftListData& d = friendRow->getData();
    // A row of kind 1 sends a gift and one of kind 2 a come-back message; with kind 3, say, the
    // click would only play the sound and remember the row.
    if (d.msg_type == 1)
        requestGift(d.uuid, d.user_id);
    else if (d.msg_type == 2)
        requestComeback(d.uuid, d.user_id);
}

void RidivFriendsGiftLayer::requestGift(const std::string& uuid, const std::string& userId) {
    GCPacketUtil::getInstance()->requestRidivGift(this, uuid, userId);
}

void RidivFriendsGiftLayer::requestComeback(const std::string& uuid, const std::string& userId) {
    GCPacketUtil::getInstance()->requestRidivComeback(this, uuid, userId);
}

void RidivFriendsGiftLayer::setJsonGiftData(const Json::Value&) {
    succeedRow(542);
}

void RidivFriendsGiftLayer::setJsonComebackData(const Json::Value&) {
    succeedRow(542);
}
