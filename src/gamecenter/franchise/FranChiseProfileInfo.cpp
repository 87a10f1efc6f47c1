/*
 * Shows the profile of one franchise, built empty first and filled when the server replies. create
 * runs start and then sends the request; setJsonData writes the reply into the widgets made by
 * setImage and createFranchiseInfoImage, so those must have run before it. The reply's join way is
 * kept in joinWay, which decides what the join button does and whether the opener is told on
 * closing. After an application the profile is requested again, so the same popup can be filled
 * several times.
 */
#include "gamecenter/franchise/FranChiseProfileInfo.h"

#include "adaptor/GameAdaptor.h"
#include "base/util/Edition.h"
#include "engine/2d/Scale9Sprite.h"
#include "engine/Director.h"
#include "engine/text/Label.h"
#include "franchise/FranChiseInfoText.h"
#include "franchise/FranChiseMark.h"
#include "franchise/FranChiseMemberRow.h"
#include "franchise/FranChisePopUpFrame.h"
#include "franchise/FranChiseSignPopUp.h"
#include "gamecenter/LabelTypeManager.h"
#include "gamecenter/http/GCPacketUtil.h"
#include "gamecenter/layerUtil/GCScrollView.h"
#include "gamecenter/util/GCCommonUtil.h"
#include "gamecenter/util/GCTextDb.h"

using engine::Size;
using engine::Vec2;
using franchiseinfo::number;
using franchiseinfo::str;

namespace {
const Size kFrame(1395, 1025);
const Size kPanel(730, 750);
// Height left out at the top of the frame when the content is centred: (1025 - 129) / 2 = 448.
const float kTab = 129;
const float kPanelMargin = 20;

std::string text(int no) {
    return GCTextDb::getInstance()->getGameCenterText(no);
}
using franchisepopup::stretchable;
}  // namespace

// The request goes out only after start has succeeded, so a popup that is deleted here has no
// reply pending.
FranChiseProfileInfo* FranChiseProfileInfo::create(const std::string& franchiseId, const Callback& onClose) {
    auto* popup = new FranChiseProfileInfo();
    if (!popup->start(franchiseId, onClose)) {
        delete popup;
        return nullptr;
    }
    popup->requestFranChiseInfo();
    popup->autorelease();
    return popup;
}

// The opener's callback is stored after init. That is early enough, because the closing lambda
// calls closeAction, which reads the member only when the popup closes.
bool FranChiseProfileInfo::start(const std::string& id, const Callback& onClose) {
    franchiseId = id;
    if (!init("", text(3), "", Callback(), [this] { closeAction(); })) return false;
    closeCallbackOfOpener = onClose;
    return true;
}

// The three texts are ignored, since this popup draws its own frame. joinWay stays 0 until a reply
// sets it.
void FranChiseProfileInfo::setImage(const std::string&, const std::string&, const std::string&) {
    joinWay = 0;
    background = franchisepopup::addFrame(this, text(191), kFrame);

    const float middle = (kFrame.height - kTab) / 2;
    engine::Node* panel = createFranchiseInfoImage();
    // Wider than the left half: kept inside the frame's left edge, clear of the member list.
    panel->setPosition(Vec2(kPanelMargin + kPanel.width / 2, middle));
    background->addChild(panel);
    memberList = GCScrollView::create(Size(611, 740), 20, false);
    memberList->setAnchorPoint(Vec2(0, 0));  // placed by its bottom-left corner
    memberList->setDirection(engine::extension::ScrollView::Direction::VERTICAL);
    memberList->setBounceable(true);
    // The left edge is at 1395 - 611 - 30 = 754, just clear of the panel, which ends at 20 + 730 =
    // 750. The 370 is half the list's height; changing one size means checking the others.
    memberList->setPosition(Vec2(kFrame.width - 611 - 30, middle - 370));
    background->addChild(memberList);

    if (engine::Node* exit = GCCommonUtil::makeControlButtonLabelSprite(
            GCCommonUtil::gcImageFilePath(17, "btn_exit_normal.png"), "",
            LabelTypeManager::getInstance()->preset(1), this, cccontrol_selector(GCPopUp::clickClose))) {
        exit->setPosition(Vec2(kFrame.width - 30, kFrame.height - 40));
        // Order 2 keeps the button above the panel and the list. If the button can't be made, the
        // popup goes without it.
        background->addChild(exit, 2);
    }
}

engine::Node* FranChiseProfileInfo::createFranchiseInfoImage() {
    engine::Node* panel = stretchable("bg_user9.png", kPanel);
    mark = FranChiseMark::create(Size(220, 224), 1, 1, 1);
    // A margin of 30 plus half the size of 220 by 224, which puts the centre at (140, 608).
    mark->setPosition(Vec2(30 + 110, kPanel.height - 30 - 112));  // by its centre
    panel->addChild(mark);
    nameLabel = engine::Label::createWithTTF("", "fonts/GodoB.ttf", 48);
    GCCommonUtil::setLabelFontDefinition(nameLabel, LabelTypeManager::getInstance()->preset(1));
    nameLabel->setAnchorPoint(Vec2(0, 0.5f));
    nameLabel->setPosition(Vec2(275, kPanel.height - 60));
    panel->addChild(nameLabel);
    // The width 406 is also passed to fitMention in setJsonData; the two must stay equal.
    mentionLabel = engine::Label::createWithTTF("", "fonts/GodoB.ttf", 30, Size(406, 0),
                                                engine::TextHAlignment::LEFT, engine::TextVAlignment::TOP);
    GCCommonUtil::setLabelFontDefinition(mentionLabel, LabelTypeManager::getInstance()->preset(14));
    mentionLabel->setAnchorPoint(Vec2(0.5f, 1));
    // The centre at 275 + 203 = 478 puts the left edge at 275, in line with the name. The anchor
    // at the top lets longer text grow downwards.
    mentionLabel->setPosition(Vec2(275 + 203, kPanel.height - 100));
    panel->addChild(mentionLabel);

    // Captions and values are two labels hung from the same height, 60 from either side. They line
    // up only while both texts have the same number of lines.
    captionLabel = franchiseinfo::makeColumn(engine::TextHAlignment::LEFT);
    captionLabel->setAnchorPoint(Vec2(0, 1));
    captionLabel->setPosition(Vec2(60, 420));
    panel->addChild(captionLabel);
    valueLabel = franchiseinfo::makeColumn(engine::TextHAlignment::RIGHT);
    valueLabel->setAnchorPoint(Vec2(1, 1));
    valueLabel->setPosition(Vec2(kPanel.width - 60, 420));
    panel->addChild(valueLabel);

    signButton = GCCommonUtil::makeControlButtonLabelSprite(
        GCCommonUtil::gcImageFilePath(17, "btn_rect_small_normal.png"), text(187),
        LabelTypeManager::getInstance()->preset(1), this,
        cccontrol_selector(FranChiseProfileInfo::clickSign));
    // An empty button stands in for a failed one, because setJsonData and setValueString use
    // signButton without a null check.
    if (!signButton) signButton = engine::extension::ControlButton::create();
    signButton->setPosition(Vec2(kPanel.width / 2, 70));
    // Hidden until a reply with join_flag 0 shows it.
    signButton->setVisible(false);
    panel->addChild(signButton);
    return panel;
}

void FranChiseProfileInfo::requestFranChiseInfo() {
    GCPacketUtil::getInstance()->requestFranChiseProfileInfo(this, franchiseId);
}

void FranChiseProfileInfo::setJsonData(const Json::Value& reply) {
    // A second reply would otherwise add its members below those of the first.
    memberList->removeAllItem();
    GameAdaptor::SetFranchiseMap(number(reply, "frn_join_flag", "1") == 0);
    nameLabel->setString(str(reply, "name"));
    franchiseinfo::fitMention(mentionLabel, str(reply, "mention"), 5, 406);
    // Kept for clickSign and closeAction, which run long after the reply is gone.
    joinWay = number(reply, "join_way");
    setValueString(number(reply, "level"), number(reply, "exp"), number(reply, "license"), str(reply, "tag"),
                   number(reply, "now_size"), number(reply, "max_size"), number(reply, "join_level"),
                   joinWay);
    mark->refreshImage(number(reply, "signboard_base"), number(reply, "signboard_center"),
                       number(reply, "signboard_border"));
    signButton->setVisible(number(reply, "join_flag") == 0);
    // Anything but an object is replaced by the null value, which is not an array, so the list
    // just stays empty.
    const Json::Value& users = reply.isObject() ? reply["user_list"] : Json::Value::nullSingleton();
    // Lives until the end of the method, so it still covers scrollTop.
    GCScrollView::Batch batch(memberList);
    if (users.isArray())
        for (const Json::Value& row : users) memberList->addItem(addMemberListNode(row));
    memberList->scrollTop();
}

// The reply's content is not used. Asking for the profile again brings the button, the numbers and
// the member list up to date together.
void FranChiseProfileInfo::setSignJsonData(const Json::Value&) {
    requestFranChiseInfo();
}

void FranChiseProfileInfo::setValueString(int level, int exp, int license, const std::string& tag,
                                          int nowSize, int maxSize, int joinLevel, int way) {
    franchiseinfo::writeStatistics(captionLabel, valueLabel, level, exp, license, tag, nowSize, maxSize,
                                   joinLevel, way);
    // Only Japan changes the button's caption, to text 638 for join way 2 and 637 otherwise. Other
    // editions keep text 187 from the button's creation.
    if (edition::is(edition::Japan))
        GCCommonUtil::setControlButtonLabelName(signButton, text(way == 2 ? 638 : 637));
}

engine::Node* FranChiseProfileInfo::addMemberListNode(const Json::Value& row) {
    // Rows are 587 wide, 24 less than the list's 611.
    return franchiserow::build(row, 587, GCToggleLayer::Callback(), nullptr);
}

void FranChiseProfileInfo::clickSign(engine::Ref*, EventType) {
    GameAdaptor::playEffectSound("gamecenter/sound/fx_ui_button_06_confirm.ogg");
    // Join way 2 applies at once with an empty message, unless the event check returns true and
    // stops it. Other values, including the initial 0, open the application popup.
    if (joinWay == 2) {
        if (GameAdaptor::checkJpEventFranchiseRunWithNotice()) return;
        GCPacketUtil::getInstance()->requestFranChiseSignUp(this, franchiseId, "");
        return;
    }
    FranChiseSignPopUp* sign = FranChiseSignPopUp::create(franchiseId, [this] { requestFranChiseInfo(); });
    if (!sign) return;
    // Name and emblem numbers are taken from the widgets on show, so they match the last reply.
    sign->setFranchise(nameLabel->getString(), mark->getBottomNo(), mark->getMidNo(), mark->getTopNo());
    // Added to the scene, not to this popup. Without a running scene the application popup is not
    // shown.
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (scene) scene->addChild(sign);
}

// Depends on the join way alone, not on whether an application was sent. If the popup closes
// before the first reply, joinWay is 0 and the opener is not called.
void FranChiseProfileInfo::closeAction() {
    if (joinWay == 2 && closeCallbackOfOpener) closeCallbackOfOpener();
}
