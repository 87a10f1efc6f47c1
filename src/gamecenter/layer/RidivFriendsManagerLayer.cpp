/*
 * Builds the friends window and feeds its two pages from a single request. init draws the frame,
 * title, close button and tabs, creates both pages hidden, and asks for the friend list last. The
 * reply arrives in setJsonData, which passes it to both pages and reveals the invite page. After
 * that the tabs merely switch visibility, with no further request from here.
 */
#include "gamecenter/layer/RidivFriendsManagerLayer.h"

#include "adaptor/GameAdaptor.h"
#include "engine/text/Label.h"
#include "gamecenter/LabelTypeManager.h"
#include "gamecenter/http/GCPacketUtil.h"
#include "gamecenter/layer/RidivFriendsGiftLayer.h"
#include "gamecenter/layer/RidivFriendsInviteLayer.h"
#include "gamecenter/layerUtil/GCTapLayer.h"
#include "gamecenter/util/GCCommonUtil.h"
#include "gamecenter/util/GCTextDb.h"

using engine::Size;
using engine::Vec2;

// The setup step is empty because init() already calls setImage().
RidivFriendsManagerLayer* RidivFriendsManagerLayer::create() {
    return make<RidivFriendsManagerLayer>([](RidivFriendsManagerLayer*) {});
}

// Black at alpha 150 of 255 dims the game behind the window to a little over half. Nothing is
// built when the colour layer fails to start.
bool RidivFriendsManagerLayer::init() {
    if (!initWithColor(engine::Color4B(0, 0, 0, 150))) return false;
    setImage();
    return true;
}

// The order matters: the frame comes first because the other parts are placed by its size and
// added to it, and the request goes last because its reply uses both pages without a null check.
void RidivFriendsManagerLayer::setImage() {
    joinKeyBackStack();
    LabelTypeManager* styles = LabelTypeManager::getInstance();
    GCTextDb* texts = GCTextDb::getInstance();
    _background = addFrame(Size(1315, 919));
    const Size b = _background->getContentSize();
    addTopStrip(_background, GCCommonUtil::gcImageFilePath(15, "popup_top.png"), Size(1315, 58));

    engine::Label* title = engine::Label::createWithTTF(texts->getGameCenterText(528), "fonts/GodoB.ttf", 48,
                                                        Size::ZERO, engine::TextHAlignment::LEFT);
    GCCommonUtil::setLabelFontDefinition(title, styles->preset(127));
    title->setAnchorPoint(Vec2(0, 0.5f));
    title->setPosition(Vec2(56, 914));
    _background->addChild(title);

    addCloseButton(_background, GCCommonUtil::gcImageFilePath(11, "btn_exit_touch.png"),
                   Vec2(b.width - 30, b.height + 12),
                   cccontrol_selector(RidivFriendsManagerLayer::clickClose));

    _tapLayer = GCTapLayer::create([this](engine::Ref* sender) { clickTap(sender); }, 1, 0);
    // Ends up as the last tab that could be made; its width serves to centre the captions. It
    // stays null when no tab was made, and the caption position is then left alone.
    GCToggleLayer* second = nullptr;
    for (int caption : {529, 533}) {
        GCToggleLayer* tab = GCToggleLayer::create(
            texts->getGameCenterText(caption), GCCommonUtil::gcImageFilePath(15, "tab_inactive_normal.png"),
            GCCommonUtil::gcImageFilePath(15, "tab_active_normal.png"), styles->preset(128),
            styles->preset(128), true);
        if (!tab) continue;
        _tapLayer->addToggleLayer(tab);
        second = tab;
    }
    _tapLayer->setNewNormalPosition(Vec2(156, 46));
    _tapLayer->setNewSelectPosition(Vec2(156, 56));
    if (second) _tapLayer->setToggleLabelPosition(Vec2(second->getContentSize().width / 2, 43));
    _tapLayer->setIgnoreAnchorPointForPosition(false);
    _tapLayer->setAnchorPoint(Vec2(1, 0.5f));
    // The anchor is the middle of the right edge, so the tabs end at x 1150. Half their height
    // less 5 puts their bottom edge 5 below the top of the frame at any height: tabs 60 high are
    // centred 25 above the top edge and reach 5 below it.
    _tapLayer->setPosition(Vec2(1150, b.height + _tapLayer->getContentSize().height / 2 - 5));
    _background->addChild(_tapLayer);

    _inviteLayer = RidivFriendsInviteLayer::create();
    _giftLayer = RidivFriendsGiftLayer::create();
    for (engine::Node* page :
         {static_cast<engine::Node*>(_inviteLayer), static_cast<engine::Node*>(_giftLayer)}) {
        page->setPosition(Vec2(b.width / 2, b.height / 2));
        // Hidden until setJsonData has filled them, so the window does not open on an empty page.
        page->setVisible(false);
        _background->addChild(page);
    }

    GCPacketUtil::getInstance()->requestRidivFriendList(this);
}

// Both pages read the same reply, each picking out its own part, and are filled before either is
// made visible here.
void RidivFriendsManagerLayer::setJsonData(const Json::Value& reply) {
    _inviteLayer->setJsonData(reply);
    _giftLayer->setJsonData(reply);
    _inviteLayer->setVisible(true);
    _giftLayer->setVisible(false);
}

// Tag 0 is the invite page and tag 1 the gift page. Any other tag, or a sender that is not a node,
// leaves the pages as they are, though the sound has already played.
void RidivFriendsManagerLayer::clickTap(engine::Ref* sender) {
    GameAdaptor::playEffectSound("gamecenter/sound/fx_ui_switch_02_1depth.ogg");
    auto* tab = dynamic_cast<engine::Node*>(sender);
    if (!tab) return;
    const int index = tab->getTag();
    if (index != 0 && index != 1) return;
    _inviteLayer->setVisible(index == 0);
    _giftLayer->setVisible(index == 1);
}

void RidivFriendsManagerLayer::clickClose(engine::Ref*, engine::extension::Control::EventType) {
    close();
}
