/*
 * Builds the help page in code: a background as large as the visible area, a bar along its top
 * edge and a web view in the space that is left. The address is stored first, because the layout
 * step creates the web view from it, and that step ends by putting the page on the back-key stack.
 * Closing, leaving the scene and destruction all go through one function that takes the page off
 * again, and a flag makes repeated calls harmless.
 */
#include "miniGame/LotteryHelpWebViewLayer.h"

#include "engine/2d/Scale9Sprite.h"
#include "engine/2d/Sprite.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "gamecenter/GCInfo.h"
#include "gamecenter/layerUtil/GCListWebView.h"
#include "gamecenter/layerUtil/GCPopUpLabel.h"
#include "gamecenter/util/GCKeyBackManager.h"
#include "gamecenter/util/GCTextDb.h"
#include "miniGame/LotteryPictures.h"

using engine::Size;
using engine::Vec2;

namespace {

// A stretchable picture of the size; a plain node of that size when the picture is missing.
engine::Node* stretched(const std::string& path, const Size& size) {
    // The plain node gets a centre anchor so that callers can position the result by its centre in
    // either case.
    engine::Scale9Sprite* sprite = engine::Scale9Sprite::create(path);
    engine::Node* node = sprite ? static_cast<engine::Node*>(sprite) : engine::Node::create();
    if (!sprite) node->setAnchorPoint(Vec2(0.5f, 0.5f));
    node->setContentSize(size);
    return node;
}

}  // namespace

// Returns null when allocation or init fails. The page is autoreleased, so the caller has to add
// it to a parent to keep it. The opener is set after init and is therefore still null while
// setImage runs.
LotteryHelpWebViewLayer* LotteryHelpWebViewLayer::create(engine::Node* opener, const std::string& url) {
    auto* page = new (std::nothrow) LotteryHelpWebViewLayer();
    if (!page || !page->init(url)) {
        delete page;
        return nullptr;
    }
    page->_opener = opener;
    page->autorelease();
    return page;
}

LotteryHelpWebViewLayer::~LotteryHelpWebViewLayer() {
    // Never leave a destroyed page on the stack.
    leaveKeyBackStack();
}

bool LotteryHelpWebViewLayer::init(const std::string& url) {
    if (!engine::LayerColor::init()) return false;
    setUrl(url);
    setImage();
    return true;
}

void LotteryHelpWebViewLayer::setImage() {
    const Size visible = engine::Director::getInstance()->getVisibleSize();
    engine::Node* background = stretched(GCCommonUtil::gcImageFilePath(1, "bg_notice_window.png"), visible);
    background->setPosition(getContentSize().width / 2, getContentSize().height / 2);
    addChild(background);

    // This sprite is only measured, never added. The bar keeps the picture's height and is widened
    // by the additional width: with the 1920 x 120 fallback and 200 extra, it becomes 2120 x 120.
    const std::string barPath = lottery::picture("help_titlebar.png");
    engine::Sprite* barPicture = engine::Sprite::create(barPath);
    const Size picture = barPicture ? barPicture->getContentSize() : Size(1920, 120);
    engine::Node* bar =
        stretched(barPath, Size(picture.width + GCInfo::getInstance()->getAdditionalWidth(), picture.height));
    const Size b = bar->getContentSize();
    bar->setPosition(background->getContentSize().width / 2,
                     background->getContentSize().height - b.height / 2);
    background->addChild(bar);

    // Style 66 counted from 0; gcPresetLabel counts from 1.
    engine::Label* title = gcPresetLabel(GCTextDb::getInstance()->getGameCenterText(182), 66 + 1);
    title->setPosition(b.width / 2, b.height / 2);
    bar->addChild(title);
    if (engine::Node* close = GCCommonUtil::makeControlButtonLabelSprite(
            lottery::picture("btn_close_small.png"), "", lottery::preset(0), this,
            cccontrol_selector(LotteryHelpWebViewLayer::close))) {
        close->setPosition(b.width - 53, b.height / 2);
        bar->addChild(close);
    }

    // With a visible height of 1080 and a bar of 120, the view is 960 high and is placed at y =
    // 1080 - 120 - 480 = 480, so its top meets the bar's lower edge.
    _webView = GCWebView::create(_url, Size(visible.width, visible.height - b.height));
    if (_webView) {
        _webView->setPosition(visible.width / 2,
                              visible.height - b.height - _webView->getContentSize().height / 2);
        background->addChild(_webView);
    }
    GCKeyBackManager::getInstance()->addKeyBackLayer(this);
    _onKeyBackStack = true;
}

void LotteryHelpWebViewLayer::leaveKeyBackStack() {
    // The manager is fetched only if it still exists, since the destructor can also bring the page
    // here. The flag is cleared either way, so a later call does nothing.
    if (_onKeyBackStack && GCKeyBackManager::hasInstance())
        GCKeyBackManager::getInstance()->popKeyBackLayer(this);
    _onKeyBackStack = false;
}

void LotteryHelpWebViewLayer::onExit() {
    leaveKeyBackStack();
    GCModalLayer::onExit();
}

void LotteryHelpWebViewLayer::close(engine::Ref*, EventType) {
    engine::log("--Close Game--");
    leaveKeyBackStack();
    // Has to stay the last step: removal drops the parent's reference and may destroy the page, so
    // no member may be used after it.
    removeFromParentAndCleanup(true);
}

void LotteryHelpWebViewLayer::onKeyReleased(engine::EventKeyboard::KeyCode code, engine::Event*) {
    const int key = static_cast<int>(code);
    if (key == 6 || key == 47) close(nullptr, EventType::TOUCH_UP_INSIDE);
}
