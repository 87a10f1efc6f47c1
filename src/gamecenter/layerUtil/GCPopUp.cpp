/*
 * Builds and runs a modal message box whose lifetime is tied to the back-key stack. The factories
 * go through make, init registers the layer and stores the callbacks, and the virtual setImage
 * lays out the contents, so subclasses can change the look alone. Button taps and the back key
 * meet in clickOk and clickClose, which run their callback once and then close. Leaving the stack
 * can be triggered by close, onExit, removeKeyBackManager or the destructor, and one flag keeps it
 * from happening twice. The remaining helpers build reward strips and big window frames.
 */
#include "gamecenter/layerUtil/GCPopUp.h"

#include "adaptor/GameAdaptor.h"
#include "engine/2d/Scale9Sprite.h"
#include "engine/2d/Sprite.h"
#include "engine/text/Label.h"
#include "gamecenter/GCInfoData.h"
#include "gamecenter/LabelSprite.h"
#include "gamecenter/LabelTypeManager.h"
#include "gamecenter/util/GCClientTextDb.h"
#include "gamecenter/util/GCCommonUtil.h"
#include "gamecenter/util/GCKeyBackManager.h"
#include "gamecenter/util/GCTextDb.h"

using engine::Size;
using engine::Vec2;

// Shared by the factories, which pass the init overload to run as a lambda. A popup whose init
// fails is deleted here and the caller gets null; otherwise it is autoreleased, so the caller must
// add it to a node or retain it.
template <class Init>
GCPopUp* GCPopUp::make(Init init) {
    auto* popup = new GCPopUp();
    if (!init(popup)) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

GCPopUp* GCPopUp::create(const std::string& message, const Callback& ok, const Callback& close) {
    GCClientTextDb* texts = GCClientTextDb::getInstance();
    return createWithButtonMsg(message, texts->getGameCenterText(3), texts->getGameCenterText(4), ok, close);
}

GCPopUp* GCPopUp::create(const std::string& message, const Callback& ok) {
    return createWithButtonMsg(message, GCClientTextDb::getInstance()->getGameCenterText(3), ok);
}

GCPopUp* GCPopUp::createWithButtonMsg(const std::string& message, const std::string& caption1,
                                      const std::string& caption2, const Callback& ok,
                                      const Callback& close) {
    return make([&](GCPopUp* p) { return p->init(message, caption1, caption2, ok, close); });
}

GCPopUp* GCPopUp::createWithButtonMsg(const std::string& message, const std::string& caption1,
                                      const Callback& ok) {
    return make([&](GCPopUp* p) { return p->init(message, caption1, ok); });
}

// Matters for a popup destroyed without close or onExit, for instance one never added to a scene.
// The hasInstance check keeps teardown from asking for a manager that no longer exists.
GCPopUp::~GCPopUp() {
    // Never leave a destroyed layer on the stack.
    if (onKeyBackStack && GCKeyBackManager::hasInstance())
        GCKeyBackManager::getInstance()->popKeyBackLayer(this);
}

bool GCPopUp::init() {
    if (!initWithColor(engine::Color4B(0, 0, 0, 150))) return false;
    // Registered only once the colour layer is up, so after a failed init the flag is still false
    // and the destructor leaves the stack alone.
    GCKeyBackManager::getInstance()->addKeyBackLayer(this);
    onKeyBackStack = true;
    return true;
}

bool GCPopUp::init(const std::string& message, const std::string& caption1, const std::string& caption2,
                   const Callback& ok, const Callback& close) {
    if (!init()) return false;
    okCallback = ok;
    closeCallback = close;
    // A virtual call: a subclass such as GCPlatformPopUp supplies its own layout here, and
    // whatever that layout reads must be set before init.
    setImage(message, caption1, caption2);
    return true;
}

// closeCallback stays empty, which makes the back key act as OK unless backKeyCancel is set.
bool GCPopUp::init(const std::string& message, const std::string& caption1, const Callback& ok) {
    if (!init()) return false;
    okCallback = ok;
    setImage(message, caption1, "");
    return true;
}

void GCPopUp::setImage(const std::string& message, const std::string& caption1, const std::string& caption2) {
    setBaseImage(message, nullptr, "", caption1, caption2);
}

// The message is wrapped at a width of 950 and its height is left open. That height then decides
// the frame's size, and the buttons are placed from the size the finished frame reports.
void GCPopUp::setBaseImage(const std::string& message, GCFontDefinition* definition,
                           const std::string& titleImage, const std::string& caption1,
                           const std::string& caption2) {
    engine::Node* messageNode = nullptr;
    if (!definition) {
        messageLabel =
            engine::Label::createWithTTF(message, "fonts/GodoB.ttf", 48, Size(950, 0),
                                         engine::TextHAlignment::CENTER, engine::TextVAlignment::TOP);
        messageHeight = messageLabel->getContentSize().height;
        GCCommonUtil::setLabelFontDefinition(messageLabel, LabelTypeManager::getInstance()->preset(14));
        messageNode = messageLabel;
    } else {
        messageLabelSprite = LabelSprite::create("", message.c_str(), definition, true, Size(950, 0));
        messageHeight = messageLabelSprite->getContentSize().height;
        messageNode = messageLabelSprite;
    }
    GCFontDefinition* buttonStyle = LabelTypeManager::getInstance()->preset(1);
    const std::string buttonImage = GCCommonUtil::gcImageFilePath(0, "btn_basic_normal.png");
    engine::extension::ControlButton* ok = GCCommonUtil::makeControlButtonLabelSprite(
        buttonImage, caption1, buttonStyle, this, cccontrol_selector(GCPopUp::clickOk));
    const Size okSize = ok ? ok->getContentSize() : Size(0, 0);
    // 765 is the minimum height. A message of 500 with a button of 150 needs 650 and keeps 765,
    // while a message of 700 raises the frame to 850.
    float height = 765;
    if (messageHeight + okSize.height > height) height = messageHeight + okSize.height;
    engine::Scale9Sprite* frame =
        GCCommonUtil::makeBackgroundPopUpImage(Size(1000, height), titleImage, !titleImage.empty());
    background = frame ? static_cast<engine::Node*>(frame) : engine::Node::create();
    // Read back from the node rather than taken from the request, since the frame can come out at
    // another size.
    const Size f = background->getContentSize();
    const Size mine = getContentSize();
    background->setPosition(Vec2(mine.width / 2, mine.height / 2));
    addChild(background);
    // Centres the message in the space above the button's height: in a frame 765 high with a
    // button of 150, at 615 / 2 + 150 = 457.5.
    messageNode->setPosition(Vec2(f.width / 2, (f.height - okSize.height) / 2 + okSize.height));
    background->addChild(messageNode);
    // Without an OK button the box keeps just its frame and message; the second button and the
    // dashed line are skipped too.
    if (!ok) return;
    background->addChild(ok);
    if (!caption2.empty()) {
        // Each button stands 100 from the middle. In a frame 1000 wide with buttons 300 wide, the
        // centres are at 250 and 750, leaving a gap of 200.
        ok->setPosition(Vec2(f.width / 2 - okSize.width / 2 - 100, 84));
        engine::extension::ControlButton* second = GCCommonUtil::makeControlButtonLabelSprite(
            buttonImage, caption2, buttonStyle, this, cccontrol_selector(GCPopUp::clickClose));
        if (second) {
            second->setPosition(Vec2(f.width / 2 + second->getContentSize().width / 2 + 100, 84));
            background->addChild(second);
        }
    } else {
        ok->setPosition(Vec2(f.width / 2, 84));
    }
    if (engine::Sprite* line =
            engine::Sprite::create(GCCommonUtil::gcImageFilePath(0, "bg_dashline_popup_regular.png"))) {
        // Puts the line's lower edge 20 above the button's top. For a button 150 high centred at
        // 84, that edge is at 84 + 75 + 20 = 179.
        line->setPosition(Vec2(
            f.width / 2, ok->getPosition().y + okSize.height / 2 + line->getContentSize().height / 2 + 20));
        background->addChild(line);
    }
}

void GCPopUp::clickOk(engine::Ref*, EventType) {
    if (okClickCount > 0) return;
    GameAdaptor::playEffectSound("gamecenter/sound/fx_ui_button_06_confirm.ogg");
    // Counted before the callback runs, so a second tap, or a click made from inside the callback,
    // is ignored. The callback must not destroy the popup, because close still follows.
    ++okClickCount;
    if (okCallback) okCallback();
    close();
}

void GCPopUp::clickClose(engine::Ref* sender, EventType) {
    if (closeClickCount > 0) return;
    // The back key passes a null sender, so closing that way makes no sound.
    if (sender) GameAdaptor::playEffectSound("gamecenter/sound/fx_ui_button_05_negative.ogg");
    ++closeClickCount;
    if (closeCallback) closeCallback();
    close();
}

// Can be called repeatedly: the first call clears onKeyBackStack, and later ones do nothing.
void GCPopUp::leaveKeyBackStack() {
    if (onKeyBackStack && !keyBackRemoved) GCKeyBackManager::getInstance()->popKeyBackLayer(this);
    onKeyBackStack = false;
}

void GCPopUp::close() {
    // Off the stack before the removal, so the onExit that the removal sets off finds nothing left
    // to do. The removal comes last because it may release the final reference to this popup.
    leaveKeyBackStack();
    removeFromParentAndCleanup(true);
}

void GCPopUp::removeKeyBackManager() {
    leaveKeyBackStack();
    // Set after the call, since leaveKeyBackStack skips the pop once this flag is true.
    keyBackRemoved = true;
}

void GCPopUp::onExit() {
    leaveKeyBackStack();
    GCModalLayer::onExit();
}

// Codes other than 6 and 47 are ignored. A popup with a close callback is cancelled; one without
// is confirmed through clickOk, unless backKeyCancel asks for the close path.
void GCPopUp::onKeyReleased(engine::EventKeyboard::KeyCode code, engine::Event*) {
    const int key = static_cast<int>(code);
    if (key != 6 && key != 47) return;
    if (backKeyCancel || closeCallback)
        clickClose(nullptr, EventType::TOUCH_UP_INSIDE);
    else
        clickOk(nullptr, EventType::TOUCH_UP_INSIDE);
}

// The strip is returned without a parent, so the caller has to add it. An empty list gives a strip
// with just its title.
engine::Node* GCPopUp::createRewardPan(const std::vector<RewardData>& rewards) {
    engine::Scale9Sprite* strip =
        engine::Scale9Sprite::create(GCCommonUtil::gcImageFilePath(3, "bg_blank1_popup.png"));
    engine::Node* pan = strip ? static_cast<engine::Node*>(strip) : engine::Node::create();
    pan->setContentSize(Size(1280, 170));
    const float h = pan->getContentSize().height;
    for (size_t i = 0; i < rewards.size(); ++i) {
        // A single reward sits in the middle at 640 and two sit at 320 and 960. A third would land
        // at 1600, beyond the strip's width of 1280.
        const Vec2 at = rewards.size() == 1 ? Vec2(pan->getContentSize().width / 2, h / 2)
                                            : Vec2(320 + 640 * static_cast<float>(i), h / 2);
        createRewardLayer(pan, at, rewards[i].type, rewards[i].qty, rewards[i].object);
    }
    engine::Label* title =
        engine::Label::createWithTTF(GCTextDb::getInstance()->getGameCenterText(51), "fonts/GodoB.ttf", 48);
    GCCommonUtil::setLabelFontDefinition(title, LabelTypeManager::getInstance()->preset(25));
    // The horizontal place comes from the popup's background, so that should be built first;
    // without one the title is at 0. At 198 it stands above the strip, which is 170 high.
    title->setPosition(Vec2((background ? background->getContentSize().width : 0) / 2, 198));
    pan->addChild(title);
    return pan;
}

void GCPopUp::createRewardLayer(engine::Node* strip, const Vec2& position, int type, int quantity,
                                int number) {
    // A reward with a type below 1 is skipped, but its place in the row stays empty.
    if (type < 1) return;
    engine::LayerColor* layer = engine::LayerColor::create(engine::Color4B(0, 0, 0, 0));
    layer->setIgnoreAnchorPointForPosition(false);
    engine::Sprite* icon = GCCommonUtil::getRewardIcon(type, number, Size(144, 144));
    engine::Label* caption =
        engine::Label::createWithTTF(GCCommonUtil::getRewardName(type, quantity, number, false),
                                     "fonts/GodoB.ttf", 48, Size::ZERO, engine::TextHAlignment::LEFT);
    GCCommonUtil::setLabelFontDefinition(caption, LabelTypeManager::getInstance()->preset(26));
    // The bounding box includes the icon's scale, which the content size would not.
    const float iconWidth = icon->getBoundingBox().size.width;
    const float captionWidth = caption->getContentSize().width;
    const float h = strip->getContentSize().height;
    // Icon, a gap of 30 and caption side by side. An icon of 144 and a caption of 200 make a layer
    // 374 wide, with centres at 72 and 274, so the caption runs from 174 to 374.
    layer->setContentSize(Size(iconWidth + captionWidth + 30, h));
    icon->setPosition(Vec2(iconWidth / 2, h / 2));
    caption->setPosition(Vec2(icon->getPosition().x + iconWidth / 2 + captionWidth / 2 + 30, h / 2));
    layer->addChild(icon);
    layer->addChild(caption);
    layer->setPosition(position);
    strip->addChild(layer);
}

engine::Node* GCPopUp::makeBigFrame(engine::Node* owner, engine::Ref* target,
                                    engine::extension::Control::Handler close) {
    const Size requested(1314, 1030);
    engine::Scale9Sprite* image = GCCommonUtil::makeBackgroundPopUpImage(
        requested, GCCommonUtil::gcImageFilePath(11, "bg_tab_popup_big.png"), true);
    engine::Node* frame = image ? static_cast<engine::Node*>(image) : engine::Node::create();
    // The plain node used when the picture is missing has no size of its own, and the close button
    // is placed from the frame's size.
    if (!image) frame->setContentSize(requested);
    const Size mine = owner->getContentSize();
    frame->setPosition(Vec2(mine.width / 2, mine.height / 2));
    owner->addChild(frame);
    if (close) addFrameCloseButton(frame, target, close);
    return frame;
}

engine::Node* GCPopUp::addFrameCloseButton(engine::Node* frame, engine::Ref* target,
                                           engine::extension::Control::Handler close) {
    const Size f = frame->getContentSize();
    engine::Node* button = GCCommonUtil::makeControlButtonLabelSprite(
        GCCommonUtil::gcImageFilePath(11, "btn_exit_touch.png"), "",
        LabelTypeManager::getInstance()->preset(1), target, close);
    if (!button) return nullptr;
    // In a frame of 1314 x 1030 the button's position is (1284, 990).
    button->setPosition(Vec2(f.width - 30, f.height - 40));
    frame->addChild(button);
    return button;
}

// Sets background, which createRewardPan reads. The close button goes through clickClose, so it
// shares the once-only guard and the close callback with the message box.
engine::Node* GCPopUp::setBigFrame(bool withCloseButton) {
    background =
        makeBigFrame(this, this, withCloseButton ? cccontrol_selector(GCPopUp::clickClose) : nullptr);
    return background;
}
