/*
 * Shows one player's window with three bodies on a common table, where the tab buttons stay hidden
 * until profile data arrives. setImage builds the bodies and leaves the profile visible;
 * refreshTap then reveals the buttons, sets their new marks and may jump to the guestbook. A tap
 * reaches clickTap, which shows the body matching the tag, asks the list bodies to reload, and
 * swaps title and background picture. The window joins the back-key stack when built and leaves it
 * on close, on exit or at destruction, with onKeyBackStack preventing a second removal.
 */
#include "gamecenter/layer/InfoLayer.h"

#include "adaptor/GameAdaptor.h"
#include "base/util/Edition.h"
#include "base/util/NodeHelper.h"
#include "engine/2d/Sprite.h"
#include "engine/Director.h"
#include "engine/text/Label.h"
#include "gamecenter/GCInfo.h"
#include "gamecenter/GCJsonRecords.h"
#include "gamecenter/LabelTypeManager.h"
#include "gamecenter/layer/GCProfileCard.h"
#include "gamecenter/layer/MessageBoxLayer.h"
#include "gamecenter/layer/ProfileInfoLayer.h"
#include "gamecenter/layer/ProfileInfoLayerJp.h"
#include "gamecenter/layer/VisitLayer.h"
#include "gamecenter/layerUtil/GCTapLayer.h"
#include "gamecenter/util/GCCommonUtil.h"
#include "gamecenter/util/GCKeyBackManager.h"

using engine::Size;
using engine::Vec2;
using namespace gcprofilecard;

namespace {

const char* const kSwitchSound = "gamecenter/sound/fx_ui_switch_02_1depth.ogg";

// Tab, caption, title, the inner table's picture (none for the profile) and whether a tap clears its mark.
struct Tab {
    int caption;
    int title;
    const char* picture;
    bool clickNew;
};
// The tab's tag indexes this table. Tab 0 is labelled with text 78 but titled with 83, and its
// null picture makes clickTap clear the background.
const Tab kTabs[] = {
    {78, 83, nullptr, true}, {84, 84, "bg_guestbook.png", true}, {85, 85, "bg_massage.png", false}};

void centreOn(engine::Node* node, engine::Node* parent) {
    // Accepts null so that the results of the tabs' create calls can be passed in unchecked.
    if (!node) return;
    // Without this a layer would ignore its anchor and be placed by its lower left corner.
    node->setIgnoreAnchorPointForPosition(false);
    node->setAnchorPoint(Vec2(0.5f, 0.5f));
    const Size s = parent->getContentSize();
    node->setPosition(Vec2(s.width / 2, s.height / 2));
    parent->addChild(node);
}

}  // namespace

// The two fields are set before setImage because it passes userId on to all three tab bodies.
// Autorelease comes last, so a window whose init fails can be deleted directly.
InfoLayer* InfoLayer::create(const std::string& userId, bool openGuestbook) {
    auto* window = new InfoLayer();
    if (!window->init()) {
        delete window;
        return nullptr;
    }
    window->openGuestbook = openGuestbook;
    window->userId = userId;
    window->setImage();
    window->autorelease();
    return window;
}

InfoLayer::~InfoLayer() {
    // Never leave a destroyed layer on the stack.
    if (onKeyBackStack && GCKeyBackManager::hasInstance())
        GCKeyBackManager::getInstance()->popKeyBackLayer(this);
}

bool InfoLayer::init() {
    // Alpha 0: the layer itself paints nothing.
    return initWithColor(engine::Color4B(0, 0, 0, 0));
}

void InfoLayer::setImage() {
    const float a = GCInfo::getInstance()->getAdditionalWidth();
    const Size win(1920 + a, 1080);
    setContentSize(win);
    engine::Node* top = addPicture(this, image(13, "bg_playerinfo_top.png"), Vec2());
    FitNodeByWidth(top, win.width);
    top->setAnchorPoint(Vec2(0.5f, 1));
    top->setPosition(Vec2(win.width / 2, win.height));
    table = addFrame(this, image(13, "bg_table.png"), Size(1920 + a, 918), Vec2());
    table->setAnchorPoint(Vec2(0.5f, 0));
    table->setPosition(Vec2(win.width / 2, 0));
    engine::Node* inner =
        addFrame(table, image(13, "bg_innertable.png"), Size(1790 + a, 742), Vec2((1920 + a) / 2, 415));
    // Starts empty, which suits the profile tab; clickTap later changes its frame instead of
    // adding a new sprite for each tab.
    tabPicture = engine::Sprite::create();
    if (tabPicture) {
        tabPicture->setPosition(Vec2(inner->getContentSize().width / 2, inner->getContentSize().height / 2));
        inner->addChild(tabPicture);
    }
    addPicture(this, image(13, "playerinfo_cutin.png"), Vec2(114, 901));
    titleLabel = addLabel(this, 3, Vec2(225, 996), Vec2(0, 0.5f), text(83));
    titleLabel->setHorizontalAlignment(engine::TextHAlignment::LEFT);
    if (Button* exit = GCCommonUtil::makeControlButtonLabelSprite(
            image(11, "btn_exit_touch.png"), "", LabelTypeManager::getInstance()->preset(1), this,
            cccontrol_selector(InfoLayer::clickClose))) {
        exit->setPosition(Vec2(win.width - 78, win.height - 78));
        addChild(exit);
    }
    LabelTypeManager* styles = LabelTypeManager::getInstance();
    tabBar = GCTapLayer::create([this](engine::Ref* sender) { clickTap(sender); }, 1, 0);
    if (tabBar) {
        for (const Tab& t : kTabs) {
            GCToggleLayer* tab = GCToggleLayer::create(text(t.caption), image(13, "tab_inactive_normal.png"),
                                                       image(13, "tab_active_normal.png"), styles->preset(2),
                                                       styles->preset(3), t.clickNew);
            if (!tab) continue;
            // Which tabs apply depends on the profile, so no button shows until refreshTap has
            // run.
            tab->setVisible(false);
            tabBar->addToggleLayer(tab);
        }
        tabBar->setNewNormalPosition(Vec2(161, 108));
        tabBar->setNewSelectPosition(Vec2(161, 142));
        if (GCToggleLayer* first = tabBar->getToggleLayerIndex(0))
            tabBar->setToggleNormalLabelPosition(Vec2(first->getContentSize().width / 2, 63));
        addChild(tabBar);
        // After the tabs have been added, because the position depends on the bar's height.
        placeTabBar();
    }
    // The two profile classes are used through a plain node pointer from here on, which is why
    // clickTap hides this tab with showNode and not with a method of its own.
    if (edition::is(edition::Japan))
        profileTab = ProfileInfoLayerJp::create(userId);
    else
        profileTab = ProfileInfoLayer::create(userId);
    centreOn(profileTab, table);
    guestbookTab = VisitLayer::create(userId);
    centreOn(guestbookTab, table);
    if (guestbookTab) guestbookTab->setVisitLayerVisible(false);
    // The window passes itself as the delegate, so the inbox can report back through the two
    // completeMessageBox methods.
    inboxTab = MessageBoxLayer::create(this, userId);
    centreOn(inboxTab, table);
    if (inboxTab) inboxTab->setMessageBoxVisible(false);
    GCKeyBackManager::getInstance()->addKeyBackLayer(this);
    onKeyBackStack = true;
}

// Needs a tab bar; both callers have checked for one.
void InfoLayer::placeTabBar() {
    const float a = GCInfo::getInstance()->getAdditionalWidth();
    tabBar->setAnchorPoint(Vec2(1, 0.5f));
    // For a bar 142 high the centre lies at 918 - 22 + 71 = 967 and the bottom edge at 896.
    tabBar->setPosition(Vec2(1741 + a, 918 - 22 + tabBar->getContentSize().height / 2));
}

void InfoLayer::clickClose(engine::Ref*, EventType) {
    close();
}

void InfoLayer::clickTap(engine::Ref* sender) {
    GameAdaptor::playEffectSound(kSwitchSound);
    auto* node = dynamic_cast<engine::Node*>(sender);
    // A sender that is no node gets -1 and is dropped by the range check, which also protects the
    // kTabs lookup below. The switch sound has played by then.
    const int tag = node ? node->getTag() : -1;
    if (tag < 0 || tag > 2) return;
    showNode(profileTab, tag == 0);
    if (guestbookTab) guestbookTab->setVisitLayerVisible(tag == 1);
    if (inboxTab) inboxTab->setMessageBoxVisible(tag == 2);
    // Both lists are asked for again on every tap of their tab, so reopening a tab does not rely
    // on what was loaded before. The profile is not requested here.
    if (tag == 1 && guestbookTab) guestbookTab->requestResetList();
    if (tag == 2 && inboxTab) inboxTab->requestResetList();
    const Tab& t = kTabs[tag];
    titleLabel->setString(text(t.title));
    if (!tabPicture) return;
    // The sprite is created only to obtain its frame; that frame goes to tabPicture, and the
    // temporary sprite joins no parent. A missing picture is handled like a tab without one.
    engine::Sprite* picture = t.picture ? engine::Sprite::create(image(13, t.picture)) : nullptr;
    engine::SpriteFrame* frame = picture ? picture->getSpriteFrame() : nullptr;
    if (frame) {
        tabPicture->setSpriteFrame(frame);
        return;
    }
    // An empty sprite's frame: the last tab's ground goes.
    tabPicture->setTexture(nullptr);
    tabPicture->setTextureRect(engine::Rect());
}

void InfoLayer::refreshTap(const ProfileData& data) {
    // Comes with every profile reply, so it may run many times; apart from the guestbook jump it
    // only sets the state again.
    if (!tabBar) return;
    GCToggleLayer* profile = tabBar->getToggleLayerIndex(0);
    GCToggleLayer* guestbook = tabBar->getToggleLayerIndex(1);
    showNode(profile, true);
    if (guestbook) {
        guestbook->setNewNormal(data.new_guest != 0);
        guestbook->setVisible(true);
    }
    // Relation 4 gives mode 2, which shows the inbox tab; any other relation gives mode 1 and
    // hides it.
    refreshMessageTap(data.new_msg, data.relation == 4 ? 2 : 1);
    tabBar->reloadImage();
    // Repeated after reloadImage, since the position is worked out from the bar's current height.
    placeTabBar();
    if (openGuestbook && guestbook) {
        // Cleared before the click, so the jump happens once and a later profile reply does not
        // pull the player back to the guestbook.
        openGuestbook = false;
        // Clicks the toggle itself instead of calling clickTap, so the bar's own selection goes
        // along with the change.
        guestbook->clickToggle(guestbook->getToggleItem());
    }
}

void InfoLayer::refreshMessageTap(int newMessages, int mode) {
    GCToggleLayer* inbox = tabBar ? tabBar->getToggleLayerIndex(2) : nullptr;
    if (!inbox) return;
    // The mark is set before the mode is looked at, so a hidden inbox tab has its mark updated as
    // well. A mode other than 1 or 2 leaves visibility as it is.
    inbox->setNewNormal(newMessages != 0);
    if (mode == 1) inbox->setVisible(false);
    if (mode == 2) inbox->setVisible(true);
}

void InfoLayer::completeMessageBoxRemoveListAll() {
    if (GCToggleLayer* inbox = tabBar ? tabBar->getToggleLayerIndex(2) : nullptr) inbox->setNew(false);
}

void InfoLayer::completeMessageBoxRemoveNewMarkAll() {
    // Having no new marks left means the same for the tab as having no messages: its own mark
    // goes.
    completeMessageBoxRemoveListAll();
}

void InfoLayer::onKeyReleased(engine::EventKeyboard::KeyCode code, engine::Event*) {
    const int key = static_cast<int>(code);
    if (key == 6 || key == 47) close();
}

void InfoLayer::leaveKeyBackStack() {
    if (onKeyBackStack) GCKeyBackManager::getInstance()->popKeyBackLayer(this);
    onKeyBackStack = false;
}

void InfoLayer::close() {
    // Done before the removal, which may destroy the window. The onExit that removal can trigger
    // then finds the flag cleared.
    leaveKeyBackStack();
    removeFromParentAndCleanup(true);
}

// Covers a window that leaves the scene without close(), for instance when its parent is removed,
// so the back key no longer reaches it.
void InfoLayer::onExit() {
    leaveKeyBackStack();
    GCModalLayer::onExit();
}
