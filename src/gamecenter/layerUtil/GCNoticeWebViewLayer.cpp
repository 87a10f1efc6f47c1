/*
 * Builds two kinds of full-screen web page on one shared frame: a system page whose buttons end
 * the game or go on, and a pager that walks through the notices. In the pager, setImage builds the
 * controls, joins the back key stack and calls next for the first page; each later OK calls next
 * again until the list is used up. After a page is shown the index already points at the following
 * notice, so the check box works on the index minus one. The show flags and the day of their last
 * reset are kept in UserDefault.
 */
#include "gamecenter/layerUtil/GCNoticeWebViewLayer.h"

#include <algorithm>
#include <ctime>

#include "adaptor/GameAdaptor.h"
#include "base/util/DayText.h"
#include "base/util/NodeHelper.h"
#include "engine/2d/Menu.h"
#include "engine/2d/MenuItem.h"
#include "engine/2d/Scale9Sprite.h"
#include "engine/2d/Sprite.h"
#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/UserDefault.h"
#include "engine/text/Label.h"
#include "gamecenter/GCInfo.h"
#include "gamecenter/LabelSprite.h"
#include "gamecenter/LabelTypeManager.h"
#include "gamecenter/layer/LoginLayer.h"
#include "gamecenter/layerUtil/GCListWebView.h"
#include "gamecenter/util/GCClientTextDb.h"
#include "gamecenter/util/GCCommonUtil.h"
#include "gamecenter/util/GCKeyBackManager.h"
#include "gamecenter/util/GCTextDb.h"
#include "platform/MyDevice.h"

namespace {

constexpr int kSystem = 1;
const char* const kConfirmSound = "gamecenter/sound/fx_ui_button_06_confirm.ogg";

// What the two pages share: the window, its centred text picture and the bottom bar, with the
// bar's overhang and the right end of the button row.
struct PageFrame {
    engine::Node* background = nullptr;
    engine::Node* bar = nullptr;
    float off = 0, right = 0;
};

// The window is the layer's child, and the text picture and the bar are children of the window, so
// their positions count from the window's corner.
PageFrame buildFrame(engine::Node* layer, bool stretchBar) {
    const engine::Size v = engine::Director::getInstance()->getVisibleSize();
    PageFrame f;
    auto* window = engine::Scale9Sprite::createOrPlaceholder(
        GCCommonUtil::gcImageFilePath(kSystem, "bg_notice_window.png"));
    window->setContentSize(v);
    window->setPosition(layer->getContentSize().width / 2, layer->getContentSize().height / 2);
    layer->addChild(window);
    engine::Sprite* text =
        engine::Sprite::createOrPlaceholder(GCCommonUtil::gcImageFilePath(kSystem, "bg_notice_text.png"));
    text->setPosition(v.width / 2, v.height / 2);
    window->addChild(text);
    const std::string barFile = GCCommonUtil::gcImageFilePath(kSystem, "bg_bar.png");
    if (stretchBar) {
        auto* stretched = engine::Scale9Sprite::createOrPlaceholder(barFile);
        stretched->setContentSize(engine::Size(v.width, stretched->getContentSize().height));
        f.bar = stretched;
    } else {
        f.bar = engine::Sprite::createOrPlaceholder(barFile);
    }
    const engine::Size b = f.bar->getContentSize();
    f.bar->setPosition(v.width / 2, b.height / 2);
    window->addChild(f.bar);
    // A bar wider than the screen is centred and sticks out on both sides; off is the part hidden
    // on the left. With a bar of 1600 on a screen of 1080, off is 260 and right is 1040, which is
    // 300 short of the visible right edge at 1340. A narrower bar gives off 0.
    f.off = std::max((b.width - v.width) / 2, 0.0f);
    f.right = b.width - f.off - 300;
    f.background = window;
    return f;
}

// The page area above the bar.
GCWebView* pageArea(const PageFrame& f, const std::string& address) {
    const engine::Size v = engine::Director::getInstance()->getVisibleSize();
    const float barH = f.bar->getContentSize().height;
    // Fills the space between bar and upper edge: with a height of 1920 and a bar of 120 the page
    // is 1800 high and centred at 1020, so it spans 120 to 1920.
    GCWebView* page = GCWebView::create(address, engine::Size(v.width, v.height - barH));
    page->setPosition(v.width / 2, v.height / 2 + barH / 2);
    f.background->addChild(page);
    return page;
}

engine::extension::ControlButton* basicButton(const std::string& caption, engine::Ref* target,
                                              engine::extension::Control::Handler handler) {
    return GCCommonUtil::makeControlButtonLabelSprite(
        GCCommonUtil::gcImageFilePath(0, "btn_basic_normal.png"), caption,
        LabelTypeManager::getInstance()->preset(1), target, handler);
}

}  // namespace

GCSystemWebViewLayer* GCSystemWebViewLayer::create(engine::Node* owner, const std::string& address,
                                                   int closeSwitch, int goGameSwitch) {
    auto* layer = new GCSystemWebViewLayer();
    if (!layer->engine::LayerColor::init()) {
        delete layer;
        return nullptr;
    }
    // The address has to be stored before setImage, which hands it to the page. A later setUrl
    // changes only the stored string and does not reload.
    layer->setUrl(address);
    layer->setImage(closeSwitch, goGameSwitch);
    layer->ownerNode = owner;
    layer->autorelease();
    return layer;
}

void GCSystemWebViewLayer::setImage(int closeSwitch, int goGameSwitch) {
    const PageFrame f = buildFrame(this, false);
    bar = f.bar;
    const float barH = f.bar->getContentSize().height;
    // A button whose picture is missing is left out.
    if (closeSwitch > 0) {
        closeButton = basicButton(GCClientTextDb::getInstance()->getGameCenterText(3), this,
                                  cccontrol_selector(GCSystemWebViewLayer::close));
        if (closeButton) {
            // f.right divides the two button places, and this button starts 15 to the right of it.
            closeButton->setPosition(f.right + closeButton->getContentSize().width / 2 + 15, barH / 2);
            f.bar->addChild(closeButton);
        }
    }
    if (goGameSwitch > 0) {
        goGameButton = basicButton(GCClientTextDb::getInstance()->getGameCenterText(6), this,
                                   cccontrol_selector(GCSystemWebViewLayer::goGame));
        if (goGameButton) {
            const float half = goGameButton->getContentSize().width / 2;
            // Takes the left place when the close button was asked for, otherwise the close
            // button's own place. With right 1040 and a half width of 140 the centre is 885 or
            // 1195. The choice follows the switch, so a close button that could not be made leaves
            // its place empty.
            goGameButton->setPosition(closeSwitch > 0 ? f.right - half - 15 : f.right + half + 15, barH / 2);
            f.bar->addChild(goGameButton);
        }
    }
    const std::string version =
        GCCommonUtil::fmtStr("App %s g", MyDevice::getInstance()->getAppVersionName().c_str());
    LabelSprite* caption = LabelSprite::create(
        nullptr, version.c_str(), LabelTypeManager::getInstance()->preset(4), true, engine::Size::ZERO);
    if (caption) {
        // Adding off cancels the overhang, so on a wide bar the caption stays 150 from the
        // screen's left edge.
        caption->setPosition(f.off + 150, 44.5f);
        f.bar->addChild(caption);
    }
    webView = pageArea(f, url);
}

void GCSystemWebViewLayer::close(engine::Ref*, EventType) {
    engine::log("--Close Game--");
    GameAdaptor::playEffectSound(kConfirmSound);
    GCCommonUtil::exitGame();
}

void GCSystemWebViewLayer::goGame(engine::Ref*, EventType) {
    engine::log("--Go Game--");
    GameAdaptor::playEffectSound(kConfirmSound);
    // Any owner other than a login layer gets no call and the page simply goes away. The cast
    // reads the owner, so it must still be alive at this tap.
    if (auto* login = dynamic_cast<LoginLayer*>(ownerNode)) login->checkAppVersion();
    // This can destroy the layer, so it stays the last step and no member is used after it.
    removeFromParentAndCleanup(true);
}

// setImage joins the back key stack before the layer is in a scene, so a layer that is never added
// gets no onExit and is taken off the stack here.
GCNoticeWebViewLayer::~GCNoticeWebViewLayer() {
    // Never leave a destroyed layer on the stack.
    if (onKeyBackStack && GCKeyBackManager::hasInstance())
        GCKeyBackManager::getInstance()->popKeyBackLayer(this);
}

GCNoticeWebViewLayer* GCNoticeWebViewLayer::create(const std::function<void()>& closeCallback,
                                                   bool forceShow) {
    auto* layer = new GCNoticeWebViewLayer();
    if (!layer->engine::LayerColor::init()) {
        delete layer;
        return nullptr;
    }
    // Both values must be in place before setImage, because that already runs next. If every
    // notice is switched off, the callback is called from inside create, before the caller has the
    // pointer.
    layer->closeCallback = closeCallback;
    layer->forceShow = forceShow;
    layer->setImage();
    layer->autorelease();
    return layer;
}

std::string GCNoticeWebViewLayer::flagKey(int notifyNo) {
    // Notice 12 is kept under "gc_notice_12". True means show, and readers pass true as the
    // default, so a notice without an entry is shown.
    return GCCommonUtil::fmtStr("gc_notice_%d", notifyNo);
}

std::string GCNoticeWebViewLayer::todayText() {
    // The leading :: picks the global function; without it this method would call itself.
    return ::todayText();
}

void GCNoticeWebViewLayer::setImage() {
    const PageFrame f = buildFrame(this, true);
    const float barH = f.bar->getContentSize().height;
    pageLabel = engine::Label::createWithTTF("", "fonts/GodoB.ttf", 48);
    GCCommonUtil::setLabelFontDefinition(pageLabel, LabelTypeManager::getInstance()->preset(16));
    pageLabel->setString(GCCommonUtil::fmtStr("%d/%d", 1, 1));
    pageLabel->setPosition(getContentSize().width / 2, barH / 2);
    f.bar->addChild(pageLabel);

    engine::MenuItemImage* box =
        engine::MenuItemImage::create(GCCommonUtil::gcImageFilePath(kSystem, "bg_btn_check_normal.png"),
                                      GCCommonUtil::gcImageFilePath(kSystem, "bg_btn_check_touch.png"),
                                      [this](engine::Ref* s) { clickCheckBox(s); });
    NamedButton(box, "bg_btn_check_normal.png");
    const engine::Size item = box ? box->getContentSize() : engine::Size(0, 0);
    engine::Vector<engine::MenuItem*> items;
    if (box) items.pushBack(box);
    engine::Menu* menu = engine::Menu::createWithArray(items);
    menu->setPosition(f.off + 100, barH / 2);
    f.bar->addChild(menu);
    checkBox = box;
    checkMark =
        engine::Sprite::createOrPlaceholder(GCCommonUtil::gcImageFilePath(kSystem, "btn_check_normal.png"));
    checkMark->setPosition(item.width / 2, item.height / 2 + 10);
    if (box) box->addChild(checkMark);

    engine::Label* caption =
        engine::Label::createWithTTF(GCTextDb::getInstance()->getGameCenterText(42), "fonts/GodoB.ttf", 48);
    caption->setHorizontalAlignment(engine::TextHAlignment::LEFT);
    GCCommonUtil::setLabelFontDefinition(caption, LabelTypeManager::getInstance()->preset(17));
    // The caption's left edge lies one box width right of the menu's position: with off 0 and a
    // box 60 wide it begins at 160.
    caption->setPosition(menu->getPositionX() + item.width + caption->getContentSize().width / 2, barH / 2);
    f.bar->addChild(caption);

    auto* ok = basicButton(GCTextDb::getInstance()->getGameCenterText(40), this,
                           cccontrol_selector(GCNoticeWebViewLayer::next));
    if (ok) {
        ok->setPosition(f.right + ok->getContentSize().width / 2 + 15, barH / 2);
        f.bar->addChild(ok);
    }

    // Stays hidden until next has a page to show, so a run in which every notice is skipped never
    // appears on screen.
    setVisible(false);
    GCKeyBackManager::getInstance()->addKeyBackLayer(this);
    // Must be set before the early close below, which takes the layer off the stack only when this
    // is true.
    onKeyBackStack = true;
    // With no notices, no page is made and next is not run, so closeCallback is not called. create
    // still returns the layer, with its removal action already started.
    if (GCInfo::getInstance()->getNoticeInfo().empty()) {
        close();
        return;
    }
    webView = pageArea(f, "about:blank");
    // The null sender keeps the first page silent. The page, label and check mark must exist by
    // now, since next uses them all.
    next(nullptr, EventType::TOUCH_UP_INSIDE);
}

void GCNoticeWebViewLayer::next(engine::Ref* sender, EventType) {
    if (sender) GameAdaptor::playEffectSound(kConfirmSound);
    const std::vector<GCNoticeData> notices = GCInfo::getInstance()->getNoticeInfo();
    engine::UserDefault* store = engine::UserDefault::getInstance();
    // Runs until a notice is shown or the list ends. With three notices and the second switched
    // off, the first call shows "1/3" and leaves the index at 1, the next OK skips to "3/3" and
    // leaves it at 3, and one more OK ends the pager. Skipped notices still count in the label.
    while (true) {
        if (pageIndex >= static_cast<int>(notices.size())) {
            // The layer is removed by an action and not at once, so OK may be tapped again after
            // the end; the counter keeps the callback to a single call.
            if (closeCallbackCount == 0) {
                closeCallbackCount = 1;
                if (closeCallback) closeCallback();
                close();
            }
            return;
        }
        // Has to come before the flag is read, because a new day may switch it back on. It also
        // sets the check mark for the notice at the current index, so the index may only advance
        // afterwards.
        checkShowToday();
        const GCNoticeData& notice = notices[static_cast<size_t>(pageIndex)];
        if (!forceShow && !store->getBoolForKey(flagKey(notice.notify_no).c_str(), true)) {
            ++pageIndex;
            continue;
        }
        pageLabel->setString(GCCommonUtil::fmtStr("%d/%d", pageIndex + 1, static_cast<int>(notices.size())));
        webView->setUrl(notice.notify_url);
        webView->loadUrl();
        ++pageIndex;
        break;
    }
    setVisible(true);
}

void GCNoticeWebViewLayer::checkShowToday() {
    const std::vector<GCNoticeData> notices = GCInfo::getInstance()->getNoticeInfo();
    engine::UserDefault* store = engine::UserDefault::getInstance();
    const std::string today = todayText();
    const std::time_t now = static_cast<std::time_t>(engine::Clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    // Needs both a changed day and a local hour of at least 4. With Monday stored, a check on
    // Tuesday at 2 changes nothing and one at 4 switches the flags on and stores Tuesday. Only
    // notices in the current list are reset.
    if (store->getStringForKey("gc_today") != today && local.tm_hour >= 4) {
        for (const GCNoticeData& n : notices) store->setBoolForKey(flagKey(n.notify_no).c_str(), true);
        store->setStringForKey("gc_today", today);
        store->flush();
    }
    // The mark is the inverse of the stored flag. It can already be on when forceShow brings up a
    // notice that was switched off.
    if (pageIndex >= 0 && pageIndex < static_cast<int>(notices.size()))
        checkMark->setVisible(
            !store->getBoolForKey(flagKey(notices[static_cast<size_t>(pageIndex)].notify_no).c_str(), true));
}

void GCNoticeWebViewLayer::clickCheckBox(engine::Ref*) {
    GameAdaptor::playEffectSound("gamecenter/sound/fx_ui_button_03_checkbox.ogg");
    checkMark->setVisible(!checkMark->isVisible());
    const std::vector<GCNoticeData> notices = GCInfo::getInstance()->getNoticeInfo();
    // While "1/3" is on screen the index is 1, so the tick belongs to notice 0. The bounds test
    // covers a tap with no page shown, where the mark flips but nothing is stored.
    const int shown = pageIndex - 1;
    if (shown < 0 || shown >= static_cast<int>(notices.size())) return;
    engine::UserDefault* store = engine::UserDefault::getInstance();
    // Ticked stores false, meaning do not show. The page on screen stays; the flag counts the next
    // time the list is walked.
    store->setBoolForKey(flagKey(notices[static_cast<size_t>(shown)].notify_no).c_str(),
                         !checkMark->isVisible());
    store->flush();
}

void GCNoticeWebViewLayer::leaveKeyBackStack() {
    // close, onExit and the destructor can all come by for one layer, and the flag makes sure it
    // is popped once.
    if (onKeyBackStack) GCKeyBackManager::getInstance()->popKeyBackLayer(this);
    onKeyBackStack = false;
}

void GCNoticeWebViewLayer::close() {
    // Leaves the stack at once, although the layer itself lives on until the removal action runs.
    leaveKeyBackStack();
    // A second call must not start another removal action.
    if (closing) return;
    closing = true;
    runAction(engine::RemoveSelf::create(true));
}

void GCNoticeWebViewLayer::onKeyReleased(engine::EventKeyboard::KeyCode code, engine::Event*) {
    const int key = static_cast<int>(code);
    // Ends the whole pager from whichever page is up, and without closeCallback, which is run by
    // next alone.
    if (key == 6 || key == 47) close();
}

void GCNoticeWebViewLayer::onExit() {
    // Covers removal from elsewhere and a change of scene. Nothing puts the layer back on the
    // stack if it enters a scene again.
    leaveKeyBackStack();
    GCModalLayer::onExit();
}
