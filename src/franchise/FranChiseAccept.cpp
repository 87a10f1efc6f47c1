/*
 * Shows one applicant's join request and sends the answer. The popup is first laid out with
 * placeholder texts, a red awning and level 0; create then asks for the applicant's data, and
 * setJsonData puts the reply into the same nodes. A button click ends in answer, which sends the
 * request but leaves the popup open. Only completeAcceptAndReject runs the opener's callback and
 * closes it.
 */
#include "franchise/FranChiseAccept.h"

#include "adaptor/GameAdaptor.h"
#include "base/util/JsonValue.h"
#include "engine/2d/Sprite.h"
#include "engine/text/Label.h"
#include "franchise/FranChiseChatFrame.h"
#include "franchise/FranChisePopUpFrame.h"
#include "gamecenter/LabelTypeManager.h"
#include "gamecenter/http/GCPacketUtil.h"
#include "gamecenter/layer/GCProfileCard.h"
#include "gamecenter/layerUtil/GCLevelLayer.h"
#include "gamecenter/layerUtil/GCPictureLayer.h"
#include "gamecenter/util/GCCommonUtil.h"

using engine::Size;
using engine::Vec2;
using franchisechat::makeLabel;
using franchisechat::text;

namespace {

const Size kFrame(999, 765);
const Size kApplicant(433, 430);

}  // namespace

// The request goes out after start, since it needs targetUserId. On failure the popup is deleted
// directly, which is right only because it has not been given to the autorelease pool yet.
FranChiseAccept* FranChiseAccept::create(const std::string& userId, int value, const Done& callback) {
    auto* popup = new FranChiseAccept();
    if (!popup->start(userId, value, callback)) {
        delete popup;
        return nullptr;
    }
    popup->requestAcceptInfo();
    popup->autorelease();
    return popup;
}

bool FranChiseAccept::start(const std::string& userId, int value, const Done& callback) {
    if (!init("", "", "", Callback(), Callback())) return false;
    targetUserId = userId;
    callbackValue = value;
    doneCallback = callback;
    return true;
}

// Ignores its three texts, because the title and captions come from the text table. The nodes made
// here are the ones setJsonData fills later, so it has to run before a reply arrives.
void FranChiseAccept::setImage(const std::string&, const std::string&, const std::string&) {
    background = franchisechat::addFrame(this, kFrame);
    engine::Label* title = makeLabel(text(187), 3);
    title->setPosition(Vec2(kFrame.width / 2, kFrame.height - 45));
    background->addChild(title, 1);

    engine::Node* applicant = franchisepopup::stretchable("bg_user9.png", kApplicant);
    applicant->setPosition(Vec2(239, 411));
    background->addChild(applicant);
    pictureButton = GCPictureButtonLayer::create("", nullptr);
    if (pictureButton) {
        pictureButton->fitSize(Size(297, 317));
        pictureButton->setAnchorPoint(Vec2(0.5f, 0.5f));
        pictureButton->setPosition(Vec2(kApplicant.width / 2, 232));
        applicant->addChild(pictureButton);
    }
    awningSprite = engine::Sprite::create(GCCommonUtil::gcImageFilePath(11, "awning_middle_red.png"));
    // Starts at the middle of the panel's top edge, so the level badge still has a place when the
    // awning picture is missing: its height is then 430 + 30 = 460.
    Vec2 awningMiddle(kApplicant.width / 2, kApplicant.height);
    if (awningSprite) {
        const float h = awningSprite->getContentSize().height;
        // Puts the awning's upper edge on the panel's top: an awning 100 high is centred at 430 -
        // 50 = 380, and the badge sits at 410.
        awningMiddle.y = kApplicant.height - h / 2;
        // The profile cards' awning, wider than this panel: as wide as the panel's top edge.
        if (awningSprite->getContentSize().width > kApplicant.width)
            awningSprite->setScaleX(kApplicant.width / awningSprite->getContentSize().width);
        awningSprite->setPosition(awningMiddle);
        applicant->addChild(awningSprite, 1);
    }
    levelBadge = GCLevelLayer::create();
    if (levelBadge) {
        levelBadge->setLevel(0);
        levelBadge->setIgnoreAnchorPointForPosition(false);
        levelBadge->setAnchorPoint(Vec2(0.5f, 0.5f));
        levelBadge->setPosition(Vec2(awningMiddle.x, awningMiddle.y + 30));
        applicant->addChild(levelBadge, 2);
    }
    nicknameLabel = makeLabel("TEST", 43);
    nicknameLabel->setPosition(Vec2(kApplicant.width / 2, 40));
    applicant->addChild(nicknameLabel, 1);

    engine::Sprite* panel = engine::Sprite::create(GCCommonUtil::gcImageFilePath(17, "blank_message.png"));
    engine::Node* messagePanel = panel ? static_cast<engine::Node*>(panel) : engine::Node::create();
    // A plain node stands in for a missing picture. It needs a size for the label sums below, and
    // a centred anchor so that the position means its middle, as for a sprite.
    if (!panel) {
        messagePanel->setContentSize(Size(480, 430));
        messagePanel->setIgnoreAnchorPointForPosition(false);
        messagePanel->setAnchorPoint(Vec2(0.5f, 0.5f));
    }
    messagePanel->setPosition(Vec2(711, 411));
    background->addChild(messagePanel);
    const Size p = messagePanel->getContentSize();
    // The request message is a label text, never a format.
    messageLabel =
        engine::Label::createWithTTF("TEST", "fonts/GodoB.ttf", 48, Size(p.width - 87, p.height - 48),
                                     engine::TextHAlignment::CENTER, engine::TextVAlignment::CENTER);
    GCCommonUtil::setLabelFontDefinition(messageLabel, LabelTypeManager::getInstance()->preset(14));
    messageLabel->setPosition(Vec2((p.width - 39) / 2 + 39, p.height / 2));
    messagePanel->addChild(messageLabel);

    if (engine::Sprite* line =
            engine::Sprite::create(GCCommonUtil::gcImageFilePath(17, "bg_dashline_popup_medium.png"))) {
        line->setPosition(Vec2(kFrame.width / 2, 177));
        background->addChild(line);
    }
    // Reject is on the left and accept on the right; caption, handler and place stay together in
    // one row, so a button cannot get the other's handler by a change of order.
    const struct {
        int caption;
        engine::extension::Control::Handler handler;
        float x;
    } buttons[] = {
        {255, cccontrol_selector(FranChiseAccept::clickReject), 317},
        {254, cccontrol_selector(FranChiseAccept::clickAccept), 719},
    };
    for (const auto& b : buttons) {
        if (engine::extension::ControlButton* button =
                franchisechat::makeButton("btn_basic_normal.png", text(b.caption), this, b.handler)) {
            button->setPosition(Vec2(b.x, 88));
            background->addChild(button);
        }
    }
    franchisechat::addCloseButton(background, this, cccontrol_selector(GCPopUp::clickClose));
}

void FranChiseAccept::requestAcceptInfo() {
    GCPacketUtil::getInstance()->requestFranChiseAcceptInfo(this, targetUserId);
}

// Needs the message and nickname labels from setImage; the picture button, badge and awning are
// optional and skipped when they could not be made.
void FranChiseAccept::setJsonData(const Json::Value& reply) {
    if (pictureButton) {
        // The id must be set before the picture is requested, since the button was created with an
        // empty one.
        pictureButton->setUserId(replyval::textOf(reply, "user_id"));
        pictureButton->requestGetPicture(false);
    }
    // Nicknames and messages are label texts, never formats.
    messageLabel->setString(replyval::textOf(reply, "msg"));
    nicknameLabel->setString(replyval::textOf(reply, "nickname"));
    if (levelBadge) levelBadge->setLevel(replyval::intOf(reply, "level"));
    // With no awning for the relation, the red one stays. Otherwise only the picture is exchanged
    // through a temporary sprite, so position, scale and layer remain as setImage left them.
    if (const char* awning = gcprofilecard::awningOf(replyval::intOf(reply, "relation"), 0))
        if (awningSprite)
            if (engine::Sprite* source = engine::Sprite::create(GCCommonUtil::gcImageFilePath(11, awning)))
                awningSprite->setSpriteFrame(source->getSpriteFrame());
}

// Action 1 accepts and 2 rejects. When the check returns true nothing is sent, and the popup stays
// open for another try.
void FranChiseAccept::answer(int action) {
    if (GameAdaptor::checkJpEventFranchiseRunWithNotice()) return;
    GCPacketUtil::getInstance()->requestFranChiseAccept(this, targetUserId, action);
}

void FranChiseAccept::clickAccept(engine::Ref*, EventType) {
    answer(1);
}

void FranChiseAccept::clickReject(engine::Ref*, EventType) {
    answer(2);
}

void FranChiseAccept::completeAcceptAndReject() {
    // Held across the callback, which may take the opener and this popup's parent away.
    retain();
    if (doneCallback) doneCallback(callbackValue);
    close();
    // Must be the last step: it may free the popup, so no member can be used after it.
    release();
}
