/*
 * Builds a full-screen window whose three tab bodies sit on one table and are shown one at a time.
 * setImage creates everything in one pass; after that a tap goes from the tab bar to clickTap,
 * which finds the tab's tag, and to setTap, which switches the title and the visible body. The tag
 * is the shared key: 0 is friends, 1 ranking, 2 board. The window registers itself for the back
 * key at the end of building, and onKeyBackStack records that so it is taken off once, whether by
 * close or by the destructor.
 */
#include "gamecenter/layer/GCSocialHubBody.h"

#include "adaptor/GameAdaptor.h"
#include "base/util/NodeHelper.h"
#include "engine/2d/Scale9Sprite.h"
#include "engine/2d/Sprite.h"
#include "engine/Log.h"
#include "engine/text/Label.h"
#include "gamecenter/GCInfo.h"
#include "gamecenter/LabelTypeManager.h"
#include "gamecenter/layer/BoardLayer.h"
#include "gamecenter/layer/GCFriendsManagerBody.h"
#include "gamecenter/layer/RankingLayer.h"
#include "gamecenter/layerUtil/GCTapLayer.h"
#include "gamecenter/util/GCCommonUtil.h"
#include "gamecenter/util/GCKeyBackManager.h"
#include "gamecenter/util/GCTextDb.h"

using engine::Size;
using engine::Vec2;

namespace {

// Pictures of this window come from folder 13; the close button alone uses folder 11 and so builds
// its path itself.
std::string image(const std::string& file) {
    return GCCommonUtil::gcImageFilePath(13, file);
}
std::string text(int n) {
    return GCTextDb::getInstance()->getGameCenterText(n);
}

// Hub tabs: caption, title while selected, whether the new mark clears on a tap.
struct HubTab {
    int caption;
    int title;
    bool clickNew;
};
// Rows are in tag order, because setTap looks the title up by tag. Tag 0 has caption text 64 on
// its tab but title text 110; the other two use one text for both.
const HubTab kTabs[] = {{64, 110, true}, {108, 108, true}, {109, 109, false}};

}  // namespace

// Runs once while the hub is being built, after its layer is initialised, since the layout reads
// the content size. `start` goes to the edition's friends tab and also decides whether the board
// opens first.
void GCSocialHubBody::setImage(int start) {
    const float e = GCInfo::getInstance()->getAdditionalWidth();
    const Size hub = getContentSize();
    if (engine::Sprite* top = engine::Sprite::create(image("bg_social_top.png"))) {
        FitNodeByWidth(top, hub.width);
        top->setAnchorPoint(Vec2(0.5f, 1));
        top->setPosition(Vec2(hub.width / 2, hub.height));
        addChild(top);
    }
    engine::Scale9Sprite* frame = engine::Scale9Sprite::create(image("bg_table.png"));
    // Without its picture the table becomes a plain node of the same size, because the three tab
    // bodies are positioned on it and need it either way. The cast gives both branches of the
    // conditional one type.
    engine::Node* table = frame ? static_cast<engine::Node*>(frame) : engine::Node::create();
    table->setContentSize(Size(1920 + e, 918));
    table->setAnchorPoint(Vec2(0.5f, 0.5f));
    // Centred at half its height, so the table spans y 0 to 918 of the hub.
    table->setPosition(Vec2(hub.width / 2, 918 / 2.0f));
    addChild(table);
    if (engine::Sprite* cutin = engine::Sprite::create(image("playerinfo_cutin.png"))) {
        cutin->setPosition(Vec2(114, 901));
        addChild(cutin);
    }
    // Text 110 is the title of tab 0, the body left visible below, so no setTap call is needed for
    // the normal opening.
    titleLabel = engine::Label::createWithTTF(text(110), "fonts/GodoB.ttf", 48, Size::ZERO,
                                              engine::TextHAlignment::LEFT);
    GCCommonUtil::setLabelFontDefinition(titleLabel, LabelTypeManager::getInstance()->preset(39));
    titleLabel->setAnchorPoint(Vec2(0, 0.5f));
    titleLabel->setPosition(Vec2(225, 996));
    addChild(titleLabel);
    if (engine::extension::ControlButton* closeButton = GCCommonUtil::makeControlButtonLabelSprite(
            GCCommonUtil::gcImageFilePath(11, "btn_exit_touch.png"), "",
            LabelTypeManager::getInstance()->preset(1), this,
            cccontrol_selector(GCSocialHubBody::clickClose))) {
        closeButton->setPosition(Vec2(hub.width - 78, hub.height - 78));
        addChild(closeButton);
    }

    tabBar = GCTapLayer::create([this](engine::Ref* toggle) { clickTap(toggle); }, 1, 0);
    int index = 0;
    for (const HubTab& t : kTabs) {
        GCToggleLayer* toggle =
            GCToggleLayer::create(text(t.caption), image("tab_inactive_normal.png"),
                                  image("tab_active_normal.png"), LabelTypeManager::getInstance()->preset(41),
                                  LabelTypeManager::getInstance()->preset(40), t.clickNew);
        if (!toggle) continue;  // its pictures are missing
        toggle->setTag(index++);
        tabBar->addToggleLayer(toggle);
    }
    tabBar->setIgnoreAnchorPointForPosition(false);
    tabBar->setAnchorPoint(Vec2(1, 0.5f));
    // The anchor is the right middle, so adding half the height and taking off 22 puts the bar's
    // bottom edge at 896, overlapping the table's top by 22. For a bar 142 high the centre is 918
    // + 71 - 22 = 967.
    tabBar->setPosition(Vec2(1741 + e, 918 + tabBar->getContentSize().height / 2 - 22));
    tabBar->setNewNormalPosition(Vec2(161, 108));
    tabBar->setNewSelectPosition(Vec2(161, 142));
    if (GCToggleLayer* last = tabBar->getToggleLayerIndex(2))
        tabBar->setToggleLabelPosition(Vec2(last->getContentSize().width / 2, 63));
    addChild(tabBar);

    // In the table's own coordinates, because the bodies become its children: with no additional
    // width this is (960, 459).
    const Vec2 centre(table->getContentSize().width / 2, table->getContentSize().height / 2);
    friendsManager = edition.makeFriends(start);
    // An edition may supply no friends tab; every later use of this pointer checks for that.
    if (friendsManager) {
        friendsManager->setPosition(centre);
        friendsManager->setFriendsManagerVisible(true);
        table->addChild(friendsManager);
    }
    rankingLayer = RankingLayer::create();
    rankingLayer->setPosition(centre);
    // Ranking and board start hidden. The ranking list is not requested here but when setTap
    // selects tag 1.
    rankingLayer->setRankingVisible(false);
    table->addChild(rankingLayer);
    boardLayer = BoardLayer::create();
    boardLayer->setPosition(centre);
    boardLayer->setBoardVisible(false);
    table->addChild(boardLayer);
    // Must come after all three bodies exist, as setTap uses the ranking and board layers without
    // a check. The bar's selection and the hub's content are set separately: the first call marks
    // the tab, the second changes title and body.
    if (edition.boardStart && start == 2) {
        tabBar->setSelectToggleItem(2);
        setTap(2);
    }
    GCKeyBackManager::getInstance()->addKeyBackLayer(this);
    onKeyBackStack = true;
}

GCSocialHubBody::~GCSocialHubBody() {
    // A hub dropped without closing leaves no dangling entry behind.
    leaveKeyBackStack();
}

// Can be called repeatedly: close runs it, and the destructor runs it again to no effect. The flag
// is cleared before the manager is called, so a nested call would return at once.
void GCSocialHubBody::leaveKeyBackStack() {
    if (!onKeyBackStack) return;
    onKeyBackStack = false;
    GCKeyBackManager::getInstance()->popKeyBackLayer(this);
}

void GCSocialHubBody::clickTap(engine::Ref* toggle) {
    for (int i = 0; i < tabBar->getToggleCount(); ++i) {
        GCToggleLayer* tab = tabBar->getToggleLayerIndex(i);
        // The sender may be the toggle layer itself or the menu item inside it, so both are
        // compared. A sender that matches neither plays no sound and changes nothing.
        if (tab->getToggleItem() != toggle && tab != toggle) continue;
        GameAdaptor::playEffectSound("gamecenter/sound/fx_ui_switch_02_1depth.ogg");
        setTap(tab->getTag());
        return;
    }
}

void GCSocialHubBody::setTap(int tag) {
    // The tag indexes kTabs, so anything outside 0 to 2 is dropped before the lookup.
    if (tag < 0 || tag > 2) return;
    titleLabel->setString(text(kTabs[tag].title));
    if (friendsManager) friendsManager->setFriendsManagerVisible(tag == 0);
    rankingLayer->setRankingVisible(tag == 1);
    boardLayer->setBoardVisible(tag == 2);
    // Requested on each switch to ranking, after the layer has been made visible.
    if (tag == 1) rankingLayer->requestRankingList();
}

void GCSocialHubBody::clickClose(engine::Ref*, EventType) {
    // While the friends tab reports isReset(), the close button does nothing. The back key has the
    // same guard, but a direct call to close() is not held back.
    if (friendsManager && friendsManager->isReset()) return;
    close();
}

void GCSocialHubBody::close() {
    // Leave the key stack first: removal from the parent can drop the last reference and destroy
    // this object, so nothing may touch members after it.
    leaveKeyBackStack();
    removeFromParentAndCleanup(true);
}

void GCSocialHubBody::onKeyReleased(engine::EventKeyboard::KeyCode code, engine::Event*) {
    if (friendsManager && friendsManager->isReset()) return;
    // Logged for any released key that passes the guard, not just for closing ones. The line is
    // passed as an argument, so a percent sign in it is printed as it stands.
    engine::log("%s", edition.logLine);
    const int key = static_cast<int>(code);
    if (key == 6 || key == 47) close();
}
