/*
 * Builds the settings window from an edition table and runs its tabs and its closing. Each create
 * passes one of four constant tables to the shared init, which makes the buttons and the tab
 * layers; a button's tag is the index of its layer in tabLayers, and that link has to survive a
 * missing coupon tab. Only the shown layer is a child of the window, and menuTabCallback swaps it.
 * Closing goes through menuCloseCallback: with no notification change the window closes at once,
 * otherwise local notifications are rescheduled, the switches are sent, and the window waits for a
 * successful reply.
 */
#include "game/ui/option/OptionWindow.h"

#include "base/util/DownFileUtils.h"
#include "base/util/Edition.h"
#include "base/util/JsonValue.h"
#include "base/util/NodeHelper.h"
#include "common/DownDic.h"
#include "db/ObjectPropertyData.h"
#include "engine/2d/Menu.h"
#include "engine/2d/Scale9Sprite.h"
#include "engine/2d/SpriteFrameCache.h"
#include "engine/Director.h"
#include "engine/Layer.h"
#include "engine/text/Label.h"
#include "factory/LabelFactory.h"
#include "game/area/Area.h"
#include "game/manager/AreaManager.h"
#include "game/manager/ConfigManager.h"
#include "game/manager/EventCouponManager.h"
#include "game/manager/LocalPushManager.h"
#include "game/manager/SoundManager.h"
#include "game/object/FixedObject.h"
#include "game/ui/option/OptionAppInfoLayer.h"
#include "game/ui/option/OptionCommunityLayerKrFree.h"
#include "game/ui/option/OptionConnectLayerKrFree.h"
#include "game/ui/option/OptionCouponLayer.h"
#include "game/ui/option/OptionLayer.h"
#include "game/ui/option/OptionLayerGl.h"
#include "game/ui/option/OptionLayerJp.h"
#include "game/ui/option/OptionLayerKrFree.h"
#include "game/ui/option/OptionNoticeLayer.h"
#include "game/ui/option/OptionSocialLayerGl.h"
#include "game/ui/option/OptionSoundLayer.h"
#include "game/ui/popup/PopupLayer.h"
#include "gamecenter/layerUtil/GCListWebView.h"
#include "network/requests/LoginRequests.h"
#include "platform/AdjustManager.h"
#include "platform/IgawManager.h"
#include "platform/MyDevice.h"

using namespace engine;

namespace {

// Gives every tab class the same function signature, returning a plain Layer, so that the creators
// fit into one table.
template <class T>
Layer* tab(const Size& size) {
    return T::create(size);
}
// The questions tab's slot: never shown, the tab opens the questions page instead.
Layer* questionsSlot(const Size&) {
    // The empty layer fills index 3 of tabLayers, so the app info tab behind it stays at index 4,
    // the tag of its button.
    return Layer::create();
}

// With tags by position the numbering closes up: without the coupon tab, app info gets tag 2 and
// is the third layer. The fifth slot has a null key, which init skips before it would call the
// null creator.
const OptionWindowEdition kRidiv{{{"option_tab_sound", tab<OptionSoundLayer>},
                                  {"option_tab_notice", tab<OptionNoticeLayer>},
                                  {"option_tab_coupon", tab<OptionCouponLayer>},
                                  {"option_tab_appinfo", tab<OptionAppInfoLayer>},
                                  {nullptr, nullptr}},
                                 true,
                                 71,
                                 false,
                                 -1};
// Tags here are the slot numbers, so the social tab is tag 3 whether or not the coupon button is
// shown.
const OptionWindowEdition kGlobal{{{"option_tab_sound", tab<OptionSoundLayer>},
                                   {"option_tab_notice", tab<OptionNoticeLayerGl>},
                                   {"option_tab_coupon", tab<OptionCouponLayer>},
                                   {"option_tab_social", tab<OptionSocialLayerGl>},
                                   {"option_tab_appinfo", tab<OptionAppInfoLayer>}},
                                  false,
                                  71,
                                  true,
                                  -1};
// The last value, 3, must name the slot that holds questionsSlot, or the tap would show an empty
// layer.
const OptionWindowEdition kJapan{{{"jpoption_tab_sound", tab<OptionSoundLayer>},
                                  {"jpoption_tab_notice", tab<OptionNoticeLayerJp>},
                                  {"jpoption_tab_coupon", tab<OptionCouponLayer>},
                                  {"jpoption_tab_qna", questionsSlot},
                                  {"jpoption_tab_appinfo", tab<OptionAppInfoLayerJp>}},
                                 false,
                                 71,
                                 true,
                                 3};
const OptionWindowEdition kKrFree{{{"jpoption_tab_sound", tab<OptionSoundLayer>},
                                   {"jpoption_tab_notice", tab<OptionNoticeLayerKrFree>},
                                   {"jpoption_tab_coupon", tab<OptionCouponLayer>},
                                   {"krfreeoption_tab_connect", tab<OptionConnectLayerKrFree>},
                                   {"krfreeoption_tab_community", tab<OptionCommunityLayerKrFree>}},
                                  false,
                                  46,
                                  true,
                                  -1};

const char* const kSheets[] = {"ui_image/ui_option.plist", "ui_image/ui_option_lang.plist"};
const Size kWindow(1002, 768);
constexpr float kTitleHeight = 123, kCloseOutset = 21, kRowBelowTop = 17;
// Both tags are slot numbers in the edition tables, so all four tables must keep notifications in
// slot 1 and the coupon in slot 2.
constexpr int kTitleStyle = 33, kTabSound = 23, kCouponTag = 2, kNoticeTag = 1;
constexpr int kProducing = 2, kMaterialField = 1, kCookStation = 2;

}  // namespace

OptionLayer* OptionLayer::create() {
    return createWithInit<OptionLayer>(kRidiv);
}
OptionLayerGl* OptionLayerGl::create() {
    return createWithInit<OptionLayerGl>(kGlobal);
}
OptionLayerJp* OptionLayerJp::create() {
    return createWithInit<OptionLayerJp>(kJapan);
}
OptionLayerKrFree* OptionLayerKrFree::create() {
    return createWithInit<OptionLayerKrFree>(kKrFree);
}

// The sheets go in before init, so the destructor's removal balances a failed init too.
OptionWindow::OptionWindow() {
    for (const char* sheet : kSheets)
        SpriteFrameCache::getInstance()->addSpriteFramesWithFile(
            DownFileUtils::getInstance()->getUiPath(sheet));
}

OptionWindow::~OptionWindow() {
    for (const char* sheet : kSheets)
        SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(
            DownFileUtils::getInstance()->getUiPath(sheet));
}

bool OptionWindow::init(const OptionWindowEdition& rows) {
    if (!TouchBlockLayer::init()) return false;
    // Only the address is kept and sendDataOption reads it later, so the table must outlive the
    // window; the constants above do.
    edition = &rows;
    const Size visible = Director::getInstance()->getVisibleSize();
    // Centres the window: a visible area of 1280 by 800 gives origin (139, 16) and top 784.
    const Vec2 origin((visible.width - kWindow.width) / 2, (visible.height - kWindow.height) / 2);
    const float top = origin.y + kWindow.height;

    addChild(LayerColor::create(Color4B(0, 0, 0, 128), visible.width, visible.height));
    if (Scale9Sprite* frame = Scale9Sprite::createWithSpriteFrameName("option_table9.png")) {
        frame->setAnchorPoint(Vec2::ZERO);
        frame->setContentSize(kWindow);
        frame->setPosition(origin);
        addChild(frame);
    }
    const Vec2 titleOrigin(origin.x, top - kTitleHeight);
    if (Scale9Sprite* bar = Scale9Sprite::createWithSpriteFrameName("popup_titletable9.png")) {
        bar->setAnchorPoint(Vec2::ZERO);
        bar->setContentSize(Size(kWindow.width, kTitleHeight));
        bar->setPosition(titleOrigin);
        addChild(bar);
    }
    if (Label* title = optionkit::styledLabel(kTitleStyle, DownDic::getInstance()->get("option_title"))) {
        title->setAnchorPoint(Vec2(0.5f, 0.5f));
        title->setPosition(titleOrigin + Vec2(kWindow.width / 2, kTitleHeight / 2));
        addChild(title);
    }
    if (MenuItemSprite* close = SpriteMenuItem("btn_close", [this](Ref* s) { menuCloseCallback(s); })) {
        close->setAnchorPoint(Vec2(1, 1));
        close->setPosition(Vec2(origin.x + kWindow.width + kCloseOutset, top + kCloseOutset));
        Menu* menu = Menu::createWithItem(close);
        menu->setPosition(Vec2::ZERO);
        addChild(menu);
    }

    // The coupon tab only while the coupon event runs; decided once for button and layer.
    const bool coupon = !EventCouponManager::getInstance()->isTimeOver();
    Vector<MenuItem*> buttons;
    float width = 0;
    // Example with the coupon event over: the global edition gets four buttons tagged 0, 1, 3 and
    // 4 but still five layers, while the Ridiv edition gets three buttons tagged 0, 1 and 2 and
    // three layers. In both cases a tag finds its own layer.
    for (int tag = 0; tag < 5; ++tag) {
        const OptionWindowEdition::Tab& t = rows.tabs[tag];
        const bool shown = t.key && (tag != kCouponTag || coupon);
        if (shown) {
            const std::string key = t.key;
            MenuItemToggle* button = ToggleMenuItem(key, key + "_p", [this](Ref* s) { menuTabCallback(s); });
            if (!button) continue;
            // The first button's width is the step for the whole row, and the step counts buttons
            // made rather than slots, so a hidden coupon button leaves no gap.
            if (buttons.empty()) width = button->getContentSize().width;
            button->setAnchorPoint(Vec2::ZERO);
            button->setPosition(Vec2(width * static_cast<float>(buttons.size()), 0));
            // By position, the tag is the index the layer is about to take, so it has to be read
            // before the layer is pushed below.
            button->setTag(rows.tagsByPosition ? static_cast<int>(tabLayers.size()) : tag);
            buttons.pushBack(button);
        }
        // With fixed tags a hidden coupon tab still gets its layer, because leaving it out would
        // shift the layers behind it away from their tags.
        if (!t.key || (rows.tagsByPosition && !shown)) continue;
        if (Layer* layer = t.create(kWindow)) {
            layer->setPosition(origin);
            tabLayers.pushBack(layer);
        }
    }
    tabMenu = Menu::createWithArray(buttons);
    tabMenu->setPosition(Vec2(origin.x + rows.rowX, top - kRowBelowTop));
    addChild(tabMenu);
    if (!buttons.empty()) {
        selectedTabItem = dynamic_cast<MenuItemToggle*>(buttons.front());
        selectedTabItem->setSelectedIndex(1);
    }
    // The size check keeps at() in range. If the layer is no notification page the cast gives
    // null, and closing then skips the rescheduling and sending.
    if (tabLayers.size() > static_cast<size_t>(kNoticeTag))
        noticeTab = dynamic_cast<OptionNoticePage*>(tabLayers.at(kNoticeTag));
    // The other layers wait in tabLayers without a parent until their button is tapped.
    if (!tabLayers.empty()) {
        shownTabLayer = tabLayers.at(0);
        addChild(shownTabLayer);
    }
    return true;
}

// The back key takes the same way as the close button, so a notification change is sent here too.
void OptionWindow::onKeyReleased(EventKeyboard::KeyCode code, Event*) {
    if (code == EventKeyboard::KeyCode::KEY_BACK || code == EventKeyboard::KeyCode::KEY_F1)
        menuCloseCallback(nullptr);
}

void OptionWindow::menuTabCallback(Ref* sender) {
    auto* button = dynamic_cast<MenuItemToggle*>(sender);
    if (!button) return;
    const int tag = button->getTag();
    // The questions tab is never the selected one: the tapped button is put back to its normal
    // picture, the earlier tab stays lit with its layer in place, and the page opens over the
    // running scene.
    if (tag == edition->questionsTag) {
        button->setSelectedIndex(0);
        if (selectedTabItem) selectedTabItem->setSelectedIndex(1);
        if (Scene* scene = Director::getInstance()->getRunningScene())
            if (GCQnaWebViewLayer* page = GCQnaWebViewLayer::create(DownDic::getInstance()->get("jpqna_url")))
                scene->addChild(page);
        SoundManager::getInstance()->playSoundByNo(kTabSound, false);
        return;
    }
    // A tag without a layer is ignored before anything on screen changes.
    if (tag < 0 || static_cast<size_t>(tag) >= tabLayers.size()) return;
    Layer* layer = tabLayers.at(static_cast<size_t>(tag));
    // The old button is switched off before the new one is switched on. When the selected tab is
    // tapped again both are the same button, and this order leaves it lit; the reverse would leave
    // it dark.
    if (selectedTabItem) selectedTabItem->setSelectedIndex(0);
    // Passing false removes the layer without cleanup, so its actions and scheduled calls are
    // there when the tab is shown again.
    if (shownTabLayer) removeChild(shownTabLayer, false);
    button->setSelectedIndex(1);
    addChild(layer);
    selectedTabItem = button;
    shownTabLayer = layer;
    SoundManager::getInstance()->playSoundByNo(kTabSound, false);
}

// After a change the window does not close here but in onRecvDataOption. The page's flag is not
// cleared, so if sending fails, closing again repeats both steps; rescheduling twice is harmless
// because each call replaces the earlier notification.
void OptionWindow::menuCloseCallback(Ref*) {
    if (!noticeTab || !noticeTab->getIsModified()) {
        closeWithAnim();
        return;
    }
    rescheduleProductionPushes();
    sendDataOption();
}

// Each call cancels the object's pending notification and schedules it again under the new switches.
void OptionWindow::rescheduleProductionPushes() {
    LocalPushManager* pushes = LocalPushManager::getInstance();
    for (Area* area : AreaManager::getInstance()->getList()) {
        if (!area) continue;
        for (FixedObject* object : area->getObjectList()) {
            // Only objects in production have an end time worth announcing, and of those just the
            // two kinds below are rescheduled.
            if (!object || object->getState() != kProducing) continue;
            const int kind = object->getFunctionType();
            if (kind != kMaterialField && kind != kCookStation) continue;
            // An object without property data is still rescheduled, with an empty name.
            const std::string name =
                object->getPropertyData() ? object->getPropertyData()->getName() : std::string();
            const long end = static_cast<long>(object->getProduceEndTime());
            if (kind == kMaterialField)
                pushes->setGrowComplete(object->getLocalPushId(), end, name);
            else
                pushes->setCookComplete(object->getLocalPushId(), end, name);
        }
    }
}

void OptionWindow::sendDataOption() {
    // Both conditions must hold: the global and free Korean tables set the flag too, but only a
    // Japan locale adds the extra entry.
    const bool favourite = edition->favouriteBuddyInLocale2 && edition::is(edition::Japan);
    // The reply arrives later and its callback uses this window, so it is handed over through the
    // lifeline's guard instead of bare.
    if (SetOptionHandler* handler = SetOptionHandler::create(
            optionkit::pushStates(favourite),
            lifeline.guard("the settings window", [this](RequestHandler* r) { onRecvDataOption(r); })))
        handler->requestWithBlock();
    // The two push services follow the event switch as stored on the device, without waiting for
    // the server's reply.
    const bool events = ConfigManager::getInstance()->isPushEvent();
    AdjustManager::getInstance()->enablePushService(events);
    IgawManager::getInstance()->enablePushService(events);
}

// On a failure the popup is shown and the window stays open, so the player can close again to
// resend. The local pushes are refreshed only once the server has accepted the switches.
void OptionWindow::onRecvDataOption(RequestHandler* request) {
    const int result = replyval::resultOf(request->getResponseData());
    if (result != 0) {
        netFailPopup(result);
        return;
    }
    MyDevice::getInstance()->refreshLocalPush();
    closeWithAnim();
}
