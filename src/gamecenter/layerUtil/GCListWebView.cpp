/*
 * Shows web pages inside a framed window, one address at a time, with arrows and a page counter.
 * GCWebView wraps the native view and filters addresses before loading; GCListWebView holds the
 * address list and the current index, and its arrows change the index and then call showPage. The
 * window joins the key-back stack while it is being built, and a flag makes sure it leaves that
 * stack once, whichever way it goes away. The titled windows differ only in their title text.
 */
#include "gamecenter/layerUtil/GCListWebView.h"

#include <cctype>

#include "adaptor/GameAdaptor.h"
#include "engine/2d/Scale9Sprite.h"
#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/text/Label.h"
#include "engine/ui/Control.h"
#include "engine/ui/EditBox.h"
#include "gamecenter/LabelTypeManager.h"
#include "gamecenter/layerUtil/GCPopUp.h"
#include "gamecenter/util/GCCommonUtil.h"
#include "gamecenter/util/GCKeyBackManager.h"
#include "gamecenter/util/GCTextDb.h"

namespace {

const engine::Size kPageSize(1282, 827);
const char* const kArrowSound = "gamecenter/sound/fx_ui_switch_01_arrow.ogg";

std::string lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

}  // namespace

GCWebView* GCWebView::create(const std::string& url, const engine::Size& size) {
    auto* view = new GCWebView();
    if (!view->init()) {
        delete view;
        return nullptr;
    }
    // The address must be set before setImage, which ends by loading it.
    view->setUrl(url);
    view->setImage(size);
    view->setIgnoreAnchorPointForPosition(false);
    view->autorelease();
    return view;
}

void GCWebView::setImage(const engine::Size& size) {
    setContentSize(size);
    const engine::Vec2 offset = engine::Director::getInstance()->getVisibleOrigin();
    nativeView = engine::ui::WebView::create();
    nativeView->setPosition(engine::Vec2(size.width / 2 + offset.x, size.height / 2 + offset.y));
    nativeView->setContentSize(size);
    nativeView->setScalesPageToFit(true);
    addChild(nativeView, 1);
    loadUrl();
}

bool GCWebView::isLoadableUrl(const std::string& address) {
    if (address == "about:blank") return true;
    const std::string l = lower(address);
    for (const char* scheme : {"http://", "https://"}) {
        const std::string s(scheme);
        if (l.compare(0, s.size(), s) == 0 && l.size() > s.size()) return true;
    }
    return false;
}

void GCWebView::loadUrl() {
    if (!nativeView) return;
    // A refused address leaves the native view as it was. Only the part before the first colon is
    // logged, or an empty string if there is no colon, so the rest of the address stays out of the
    // log.
    if (!isLoadableUrl(url)) {
        const size_t colon = url.find(':');
        engine::log("%s: refused a page address of scheme \"%s\"", __func__,
                    colon == std::string::npos ? "" : url.substr(0, colon).c_str());
        return;
    }
    nativeView->loadURL(url);
}

void GCWebView::setVisible(bool visible) {
    engine::Layer::setVisible(visible);
    // The native view is switched together with the layer. The null test covers a call made before
    // setImage has created it.
    if (nativeView) nativeView->setVisible(visible);
}

template <class Window, int TitleText>
Window* GCTitledWebView<Window, TitleText>::create(const std::vector<std::string>& addresses) {
    auto* window = new Window();
    // A TitleText of 0 means the window has no title, and the text table is not asked.
    const std::string title = TitleText > 0 ? GCTextDb::getInstance()->getGameCenterText(TitleText) : "";
    if (!window->init(title, addresses)) {
        delete window;
        return nullptr;
    }
    window->autorelease();
    return window;
}

// The body of create is visible only in this source file, so each window type needs its own
// instantiation here; a new type without one would fail to link.
template class GCTitledWebView<GCEventNoticeWebViewLayer, 626>;
template class GCTitledWebView<GCQnaWebViewLayer, 627>;
template class GCTitledWebView<GCEventMissionStoryViewLayer, 298>;
template class GCTitledWebView<GCBonusEventDescViewLayer, 0>;
template class GCTitledWebView<GCJpFriendsManageHelpViewLayer, 628>;
template class GCTitledWebView<GCJpEventDescViewLayer, 600>;
template class GCTitledWebView<GCJpEventRewardInfoViewLayer, 639>;

GCListWebView::~GCListWebView() {
    // Never leave a destroyed layer on the stack.
    if (onKeyBackStack && GCKeyBackManager::hasInstance())
        GCKeyBackManager::getInstance()->popKeyBackLayer(this);
}

bool GCListWebView::init(const std::string& windowTitle, const std::vector<std::string>& addresses) {
    if (!engine::LayerColor::init()) return false;
    title = windowTitle;
    urls = addresses;
    setImage();
    return true;
}

void GCListWebView::setImage() {
    background = GCPopUp::makeBigFrame(this, this, nullptr);
    const engine::Size b = background->getContentSize();

    engine::Label* caption = engine::Label::createWithTTF(title, "fonts/GodoB.ttf", 48);
    GCCommonUtil::setLabelFontDefinition(caption, LabelTypeManager::getInstance()->preset(3));
    caption->setPosition(658, 1011);
    background->addChild(caption);

    GCFontDefinition* plain = LabelTypeManager::getInstance()->preset(1);
    GCPopUp::addFrameCloseButton(background, this, cccontrol_selector(GCListWebView::clickClose));
    if (!urls.empty()) {
        webView = GCWebView::create(urls[static_cast<size_t>(pageIndex)], kPageSize);
        webView->setPosition(b.width / 2, 470);
        background->addChild(webView);
    }
    leftArrow =
        GCCommonUtil::makeControlButtonLabelSprite(GCCommonUtil::gcImageFilePath(13, "arrow_left.png"), "",
                                                   plain, this, cccontrol_selector(GCListWebView::prev));
    rightArrow =
        GCCommonUtil::makeControlButtonLabelSprite(GCCommonUtil::gcImageFilePath(13, "arrow_right.png"), "",
                                                   plain, this, cccontrol_selector(GCListWebView::next));
    // Empty nodes stand in for arrows that could not be made, so the placing and hiding below need
    // no null checks.
    if (!leftArrow) leftArrow = engine::Node::create();
    if (!rightArrow) rightArrow = engine::Node::create();
    leftArrow->setPosition(0, b.height / 2);
    rightArrow->setPosition(b.width, b.height / 2);
    background->addChild(leftArrow);
    background->addChild(rightArrow);

    pageLabel = engine::Label::createWithTTF("", "fonts/GodoB.ttf", 48);
    GCCommonUtil::setLabelFontDefinition(pageLabel, LabelTypeManager::getInstance()->preset(48));
    pageLabel->setString(GCCommonUtil::fmtStr("%d/%d", pageIndex + 1, static_cast<int>(urls.size())));
    pageLabel->setPosition(658, 940);
    background->addChild(pageLabel);
    // With no address or just one there is nothing to page through, so the controls are hidden
    // unless alwaysPaged keeps them, in which case a single page reads "1/1".
    if (urls.size() <= 1 && !alwaysPaged) {
        leftArrow->setVisible(false);
        rightArrow->setVisible(false);
        pageLabel->setVisible(false);
    }
    GCKeyBackManager::getInstance()->addKeyBackLayer(this);
    onKeyBackStack = true;
}

// Callers keep pageIndex within the list before coming here. Without addresses there is no
// webView, and only the counter is updated.
void GCListWebView::showPage() {
    pageLabel->setString(GCCommonUtil::fmtStr("%d/%d", pageIndex + 1, static_cast<int>(urls.size())));
    if (!webView) return;
    webView->setUrl(urls[static_cast<size_t>(pageIndex)]);
    webView->loadUrl();
}

void GCListWebView::next(engine::Ref*, EventType) {
    GameAdaptor::playEffectSound(kArrowSound);
    // The size is cast to int before 1 is subtracted, so an empty list gives -1 instead of
    // wrapping round. With three pages, index 2 is the last and the tap only plays its sound.
    if (pageIndex >= static_cast<int>(urls.size()) - 1) return;
    ++pageIndex;
    showPage();
}

void GCListWebView::prev(engine::Ref*, EventType) {
    GameAdaptor::playEffectSound(kArrowSound);
    if (pageIndex <= 0) return;
    --pageIndex;
    showPage();
}

void GCListWebView::leaveKeyBackStack() {
    if (onKeyBackStack) GCKeyBackManager::getInstance()->popKeyBackLayer(this);
    onKeyBackStack = false;
}

void GCListWebView::clickClose(engine::Ref*, EventType) {
    // Leaving the stack comes first because the removal may release the last reference and destroy
    // the window; no member may be touched after it. The onExit that the removal triggers finds
    // the flag cleared and does not pop again.
    leaveKeyBackStack();
    removeFromParentAndCleanup(true);
}

void GCListWebView::onKeyReleased(engine::EventKeyboard::KeyCode code, engine::Event*) {
    const int key = static_cast<int>(code);
    if (key == 6 || key == 47) clickClose(nullptr, EventType::TOUCH_UP_INSIDE);
}

void GCListWebView::onExit() {
    // Covers a window that leaves the scene by another route, such as its parent being removed.
    leaveKeyBackStack();
    GCModalLayer::onExit();
}

GCRankingRewardViewLayer* GCRankingRewardViewLayer::create(const std::vector<std::string>& addresses) {
    auto* window = new GCRankingRewardViewLayer();
    // Must be set before init, since setImage reads it while building the window.
    window->alwaysPaged = true;
    window->empty = addresses.empty();
    // With no addresses only the base layer is initialised: no frame is built and nothing joins
    // the key-back stack. The caller still gets a valid window to add, and onEnter then takes it
    // away.
    const bool ok = window->empty ? window->engine::LayerColor::init()
                                  : window->init(GCTextDb::getInstance()->getGameCenterText(151), addresses);
    if (!ok) {
        delete window;
        return nullptr;
    }
    window->autorelease();
    return window;
}

void GCRankingRewardViewLayer::onEnter() {
    GCListWebView::onEnter();
    // The removal is queued as an action so that it happens after onEnter has finished, not in the
    // middle of the window being added.
    if (empty) runAction(engine::RemoveSelf::create(true));
}
