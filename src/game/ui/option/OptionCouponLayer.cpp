/*
 * Shows an instruction, a field that opens the text-entry popup and a button that sends the code
 * to the server. The code lives only in codeLabel: the popup starts from its text, complete writes
 * the new text back, and menuTradeCallback reads it for the request. The answer reaches
 * onRecvDataCoupon through the lifeline, which drops it when the layer has gone. A result of 0
 * empties the label and leads to a message box; another result goes to netFailPopup.
 */
#include "game/ui/option/OptionCouponLayer.h"

#include "base/util/JsonValue.h"
#include "base/util/NodeHelper.h"
#include "common/DownDic.h"
#include "db/DataDB.h"
#include "engine/2d/Menu.h"
#include "engine/2d/Scale9Sprite.h"
#include "engine/2d/Sprite.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/text/Label.h"
#include "game/ui/popup/BasePopupLayer.h"
#include "game/ui/popup/PopupLayer.h"
#include "network/requests/SocialRequests.h"

using namespace engine;

namespace {
constexpr float kInstructionY = 504, kFieldY = 350, kButtonY = 158;
constexpr float kFieldWidth = 666, kFieldHeight = 113, kIconInset = 44;
constexpr int kInstructionStyle = 41, kCodeStyle = 47, kRedeemedRow = 600;
}  // namespace

OptionCouponLayer* OptionCouponLayer::create(const Size& size) {
    return createWithInit<OptionCouponLayer>(size);
}

bool OptionCouponLayer::init(const Size& size) {
    if (!Layer::init()) return false;
    setContentSize(size);
    const float cx = size.width / 2;
    if (Label* text =
            optionkit::styledLabel(kInstructionStyle, DownDic::getInstance()->get("coupon_input_msg"))) {
        text->setPosition(Vec2(cx, kInstructionY));
        addChild(text);
    }
    Vector<MenuItem*> items;
    if (Scale9Sprite* field = Scale9Sprite::createWithSpriteFrameName("popup_listtable9.png")) {
        field->setContentSize(Size(kFieldWidth, kFieldHeight));
        // The icon is a child of the field, so its position counts from the field's lower left
        // corner: 666 - 44 = 622 across and 56.5 up.
        if (Sprite* icon = Sprite::createWithSpriteFrameName("share_icon_input.png")) {
            icon->setPosition(Vec2(kFieldWidth - kIconInset, kFieldHeight / 2));
            field->addChild(icon);
        }
        if (MenuItemSprite* input =
                NamedButton(MenuItemSprite::create(field, nullptr, [this](Ref* s) { menuInputCallback(s); }),
                            "popup_listtable9.png")) {
            input->setPosition(Vec2(cx, kFieldY));
            items.pushBack(input);
        }
    }
    if (MenuItemSprite* trade =
            SpriteMenuItem("popup_btn_coupon_trade", [this](Ref* s) { menuTradeCallback(s); })) {
        trade->setPosition(Vec2(cx, kButtonY));
        items.pushBack(trade);
    }
    Menu* menu = Menu::createWithArray(items);
    menu->setPosition(Vec2::ZERO);
    addChild(menu);
    // Added after the menu and at the field's own position, so the code is drawn over the field.
    codeLabel = optionkit::styledLabel(kCodeStyle, "");
    if (codeLabel) {
        codeLabel->setPosition(Vec2(cx, kFieldY));
        addChild(codeLabel);
    }
    return true;
}

void OptionCouponLayer::menuInputCallback(Ref*) {
    GCEditBoxLayer::createEditBox(this, codeLabel ? codeLabel->getString() : std::string(), 0);
}

void OptionCouponLayer::menuTradeCallback(Ref*) {
    sendDataCoupon(codeLabel ? codeLabel->getString() : std::string());
}

void OptionCouponLayer::sendDataCoupon(const std::string& code) {
    // The answer can come after the player has left the tab; the guard keeps the lambda from using
    // a destroyed layer. If no handler is created, nothing is sent.
    if (CouponHandler* handler = CouponHandler::create(
            code, lifeline.guard("the coupon tab", [this](RequestHandler* r) { onRecvDataCoupon(r); })))
        handler->requestWithBlock();
}

void OptionCouponLayer::onRecvDataCoupon(RequestHandler* request) {
    const int result = replyval::resultOf(request->getResponseData());
    if (result != 0) {
        // The label is left alone here, so the player can correct the typed code and send it
        // again.
        netFailPopup(result);
        return;
    }
    // Emptied before the popup row is looked up, so a redeemed code disappears even when no
    // message box can be shown.
    if (codeLabel) codeLabel->setString("");
    // The message box only with its own row, never the fallback one.
    if (!DataDB::getInstance()->getPopupData(kRedeemedRow)) {
        log("OptionCouponLayer: no popup row %d", kRedeemedRow);
        return;
    }
    if (BasePopupLayer* box = BasePopupLayer::createWithDB(kRedeemedRow))
        if (Scene* scene = Director::getInstance()->getRunningScene()) scene->addChild(box);
}

void OptionCouponLayer::complete(int, const std::string& text) {
    if (codeLabel) codeLabel->setString(text);
}

// Nothing to undo: the label changes only in complete, so a cancelled entry keeps the earlier
// code.
void OptionCouponLayer::cancel(int) {}
