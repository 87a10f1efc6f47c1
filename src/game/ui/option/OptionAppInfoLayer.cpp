/*
 * Builds two settings tabs that show account and version lines in a panel with account buttons
 * below it. Both share the panel rectangle, the button builder and the step that puts an opened
 * screen on the running scene. The first tab is filled once in init, and its buttons are told
 * apart by tag in menuCallback. The Jp tab puts its lines in a scroll view and leaves two ruby
 * lines blank until a server reply fills them. That request goes out from onEnter, so the labels
 * made in init already exist when the reply is handled.
 */
#include "game/ui/option/OptionAppInfoLayer.h"

#include "adaptor/GameCenterAdaptor.h"
#include "base/util/Edition.h"
#include "base/util/JsonValue.h"
#include "base/util/NodeHelper.h"
#include "base/util/StringUtil.h"
#include "common/DownDic.h"
#include "engine/2d/Menu.h"
#include "engine/Director.h"
#include "engine/text/Label.h"
#include "engine/ui/ScrollView.h"
#include "game/manager/SoundManager.h"
#include "game/ui/popup/PopupLayer.h"
#include "gamecenter/GCInfo.h"
#include "network/requests/JpGachaRequests.h"

using namespace engine;
using engine::extension::ScrollView;

namespace {

// The panel spans y 166 to 638, so the first tab's text starts at 638 - 60 = 578, and its headers
// sit at x 30 + 52 = 82.
constexpr float kPanelBottom = 166, kPanelHeight = 472;
constexpr float kHeaderX = 52, kValueX = 92, kFirstLineBelowTop = 60;
constexpr float kJpContentHeight = 502, kJpFirstLineBelowTop = 32;
constexpr float kButtonY = 28, kButtonSpread = 208;
constexpr int kButtonSound = 28;
// kLogoutTag and kPasswordTag are both 0, which works because they belong to menus of different
// layers with separate callbacks.
constexpr int kLogoutTag = 0, kWithdrawTag = 1, kPasswordTag = 0;

Rect panelRect(const Size& size) {
    return Rect(30, kPanelBottom, size.width - 60, kPanelHeight);
}

optionkit::InfoGroup single(const char* textKey, const std::string& value) {
    return {{optionkit::infoText(textKey, value), false}};
}

// Returns null when the sprite item can't be made, and callers then leave that button out. The
// bottom-centre anchor makes x the button's middle and kButtonY its lower edge.
MenuItemSprite* button(const char* image, int tag, float x, const ccMenuCallback& callback) {
    MenuItemSprite* item = SpriteMenuItem(image, callback);
    if (!item) return nullptr;
    item->setAnchorPoint(Vec2(0.5f, 0));
    item->setPosition(Vec2(x, kButtonY));
    item->setTag(tag);
    return item;
}

// The screen becomes a child of the running scene, not of the tab. Nothing opens if either is
// null.
void openOnScene(Node* screen) {
    Scene* scene = Director::getInstance()->getRunningScene();
    if (screen && scene) scene->addChild(screen);
}

}  // namespace

OptionAppInfoLayer* OptionAppInfoLayer::create(const Size& size) {
    return createWithInit<OptionAppInfoLayer>(size);
}

bool OptionAppInfoLayer::init(const Size& size) {
    if (!Layer::init()) return false;
    setContentSize(size);
    const Rect panel = panelRect(size);
    optionkit::addPanel(this, panel);
    optionkit::stackInfo(
        this,
        {single("option_appinfo_customer", DownDic::getInstance()->get("option_appinfo_customer_address")),
         single("option_appinfo_user_id", GameCenterAdaptor::getUserId()), optionkit::appVersionLines(),
         optionkit::dataVersionLines()},
        panel.getMinX() + kHeaderX, panel.getMinX() + kValueX, panel.getMaxY() - kFirstLineBelowTop);

    const int platform = GCInfo::getInstance()->getPlatformType();
    // When this is true, withdraw takes the centre and logout is hidden. Otherwise they sit 208
    // either side: at width 720, logout at 152 and withdraw at 568.
    const bool withdrawOnly = edition::is(edition::Global) || platform == 0 || platform == 6;
    const float cx = size.width / 2;
    const ccMenuCallback tap = [this](Ref* s) { menuCallback(s); };
    Vector<MenuItem*> items;
    if (MenuItemSprite* logout = button(platform == 4 ? "popup_btn_logout_ridiv" : "popup_btn_logout",
                                        kLogoutTag, cx - kButtonSpread, tap)) {
        logout->setVisible(!withdrawOnly);
        items.pushBack(logout);
    }
    if (MenuItemSprite* withdraw =
            button("popup_btn_withdraw", kWithdrawTag, withdrawOnly ? cx : cx + kButtonSpread, tap))
        items.pushBack(withdraw);
    Menu* menu = Menu::createWithArray(items);
    menu->setPosition(Vec2::ZERO);
    addChild(menu);
    return true;
}

void OptionAppInfoLayer::menuCallback(Ref* sender) {
    auto* node = dynamic_cast<Node*>(sender);
    // A sender that isn't a node gets -1, which matches neither tag, so it returns before the
    // sound plays.
    const int tag = node ? node->getTag() : -1;
    if (tag == kLogoutTag)
        openOnScene(GameCenterAdaptor::createLogOut());
    else if (tag == kWithdrawTag)
        openOnScene(GameCenterAdaptor::createWithDraw());
    else
        return;
    SoundManager::getInstance()->playSoundByNo(kButtonSound, false);
}

OptionAppInfoLayerJp* OptionAppInfoLayerJp::create(const Size& size) {
    return createWithInit<OptionAppInfoLayerJp>(size);
}

bool OptionAppInfoLayerJp::init(const Size& size) {
    if (!Layer::init()) return false;
    setContentSize(size);
    const Rect panel = panelRect(size);
    optionkit::addPanel(this, panel);
    Layer* content = Layer::create();
    content->setIgnoreAnchorPointForPosition(false);
    content->setAnchorPoint(Vec2::ZERO);
    // Lines inside the content use its own coordinates, so kHeaderX and kValueX are passed without
    // the panel's left edge.
    content->setContentSize(Size(panel.size.width, kJpContentHeight));
    const std::vector<Label*> lines =
        optionkit::stackInfo(content,
                             {single("platform_id", GameCenterAdaptor::getPlatformId()),
                              optionkit::appVersionLines(),
                              optionkit::dataVersionLines(),
                              {{DownDic::getInstance()->get("jpoption_appinfo_ruby_curr"), false},
                               {optionkit::infoText("jpoption_appinfo_ruby_buy", ""), true},
                               {optionkit::infoText("jpoption_appinfo_ruby_acquired", ""), true}}},
                             kHeaderX, kValueX, kJpContentHeight - kJpFirstLineBelowTop);
    // The two ruby labels are found by position from the end, so the ruby group must stay last,
    // with bought before acquired.
    rubyBoughtLabel = lines[lines.size() - 2];
    rubyAcquiredLabel = lines.back();

    // The view is 472 - 16 = 456 high, which leaves 8 above and below once centred in the panel.
    const Size view(panel.size.width, panel.size.height - 16);
    scrollView = ScrollView::create(view, content);
    scrollView->setDirection(ScrollView::Direction::VERTICAL);
    scrollView->setBounceable(true);
    scrollView->setPosition(Vec2(panel.getMinX(), panel.getMidY() - view.height / 2));
    // The content is 502 high in a 456 view, so an offset of 456 - 502 = -46 shows its top lines
    // first.
    scrollView->setContentOffset(scrollView->minContainerOffset(), false);
    addChild(scrollView);

    Vector<MenuItem*> items;
    if (MenuItemSprite* edit = button("popup_btn_userinfo_edit", kPasswordTag, size.width / 2,
                                      [this](Ref* s) { menuCallback(s); }))
        items.pushBack(edit);
    Menu* menu = Menu::createWithArray(items);
    menu->setPosition(Vec2::ZERO);
    addChild(menu);
    return true;
}

// Asks again on every entry, so the amounts are refreshed whenever the tab is shown anew.
void OptionAppInfoLayerJp::onEnter() {
    Layer::onEnter();
    sendDataGetInfo();
}

void OptionAppInfoLayerJp::menuCallback(Ref* sender) {
    auto* node = dynamic_cast<Node*>(sender);
    if (!node || node->getTag() != kPasswordTag) return;
    openOnScene(GameCenterAdaptor::createPasswordEdit([] {}));
    SoundManager::getInstance()->playSoundByNo(kButtonSound, false);
}

void OptionAppInfoLayerJp::sendDataGetInfo() {
    // The callback captures a bare this, so keep it wrapped by the lifeline member. Without a
    // handler no request is sent and the ruby lines stay as they are.
    if (GetOptionInfoHandlerJp* handler = GetOptionInfoHandlerJp::create(
            lifeline.guard("the app info tab", [this](RequestHandler* h) { onRecvDataGetInfo(h); })))
        handler->requestWithBlock();
}

void OptionAppInfoLayerJp::onRecvDataGetInfo(RequestHandler* handler) {
    const Json::Value& reply = handler->getResponseData();
    const int result = replyval::resultOf(reply);
    // A non-zero result shows the failure popup and leaves both labels with their previous text.
    if (result != 0) {
        netFailPopup(result);
        return;
    }
    // A label holds title and value in one string, so the whole text is rebuilt with the same key
    // that init used with an empty value.
    if (rubyBoughtLabel)
        rubyBoughtLabel->setString(
            optionkit::infoText("jpoption_appinfo_ruby_buy",
                                commifyStr(static_cast<long long>(replyval::int64Of(reply, "c_cash")))));
    if (rubyAcquiredLabel)
        rubyAcquiredLabel->setString(
            optionkit::infoText("jpoption_appinfo_ruby_acquired",
                                commifyStr(static_cast<long long>(replyval::int64Of(reply, "r_cash")))));
}
