/*
 * Builds the window that the account popups share and, inside it, the popup where a new player
 * picks a nickname. A tap on the name field opens an edit box, complete() writes the text back
 * into the field, and subMit() checks it and sends the sign-up with this layer as target. Success
 * goes through signedUp() to next(), directly or after a welcome popup. next() and cancel() run
 * their step and then close(); the flags closed and offStack keep a step from running after the
 * close and the back-key stack from being popped twice.
 */
#include "gamecenter/layer/NickNameLayer.h"

#include <memory>

#include "adaptor/GameAdaptor.h"
#include "base/util/Edition.h"
#include "engine/2d/Menu.h"
#include "engine/2d/MenuItem.h"
#include "engine/2d/Scale9Sprite.h"
#include "engine/2d/Sprite.h"
#include "engine/Actions.h"
#include "engine/text/Label.h"
#include "engine/text/Utf8.h"
#include "gamecenter/GCInfo.h"
#include "gamecenter/LabelSprite.h"
#include "gamecenter/LabelTypeManager.h"
#include "gamecenter/http/GCPacketUtil.h"
#include "gamecenter/layerUtil/GCShowPopUp.h"
#include "gamecenter/util/GCCommonUtil.h"
#include "gamecenter/util/GCKeyBackManager.h"
#include "gamecenter/util/GCTextDb.h"
#include "platform/AdjustManager.h"
#include "platform/IgawManager.h"

namespace {

constexpr const char* kConfirmSound = "gamecenter/sound/fx_ui_button_06_confirm.ogg";
constexpr const char* kNegativeSound = "gamecenter/sound/fx_ui_button_05_negative.ogg";
// Group numbers for gcImageFilePath. A number and the file name passed with it belong together, so
// moving an image to another group means changing the constant used at its call.
constexpr int kAppUpdateImages = 0;
constexpr int kFranchiseImages = 17;
constexpr int kNicknameImages = 20;
constexpr int kProfileImages = 4;

std::string gcText(int no) {
    return GCTextDb::getInstance()->getGameCenterText(no);
}

GCFontDefinition* preset(int n) {
    return LabelTypeManager::getInstance()->preset(n);
}

// Gives null when the label cannot be made, which is why callers test the result before placing
// it. The preset is applied after creation, on top of the fixed font and size.
engine::Label* presetLabel(const std::string& text, int n, const engine::Size& box = engine::Size::ZERO) {
    engine::Label* label = engine::Label::createWithTTF(
        text, "fonts/GodoB.ttf", 48, box, engine::TextHAlignment::CENTER, engine::TextVAlignment::CENTER);
    if (label) GCCommonUtil::setLabelFontDefinition(label, preset(n));
    return label;
}

void firstTimeExperience(const std::string& name) {
    AdjustManager::getInstance()->firstTimeExperience(name);
    IgawManager::getInstance()->firstTimeExperience(name);
}

}  // namespace

// ----- The account popup frame -----

GCAccountFrame::~GCAccountFrame() {
    // offStack starts true and turns false only in init(), so a layer whose init() failed pops
    // nothing. The hasInstance() test keeps a late destruction from asking for a manager that does
    // not exist.
    if (!offStack && GCKeyBackManager::hasInstance()) GCKeyBackManager::getInstance()->popKeyBackLayer(this);
}

bool GCAccountFrame::init() {
    if (!engine::LayerColor::init()) return false;
    GCKeyBackManager::getInstance()->addKeyBackLayer(this);
    // Set only after the layer is really on the stack; from here on exactly one of close(),
    // onExit() or the destructor takes it off.
    offStack = false;
    firstTimeExperience("join_try");
    return true;
}

void GCAccountFrame::signedUp() {
    // Cleared before either branch, so the flag is already down when the next step runs, even if
    // the welcome popup is still waiting for its OK.
    GCInfo::getInstance()->setLoginCreate(false);
    if (edition::is(edition::Global))
        next();
    else
        nextAfter(283);
}

void GCAccountFrame::nextAfter(int text) {
    retain();
    // The callback may be copied, and this layer may leave its scene before OK is tapped. The
    // shared pointer ties the one retain() above to one release(), made when the last copy of the
    // callback goes, so keep->next() always has a live object.
    std::shared_ptr<GCAccountFrame> keep(this, [](GCAccountFrame* layer) { layer->release(); });
    gcShowPopUp(GCPopUp::create(gcText(text), [keep] { keep->next(); }));
}

void GCAccountFrame::setFrameImage(int titleText) {
    frame =
        engine::Scale9Sprite::create(GCCommonUtil::gcImageFilePath(kAppUpdateImages, "popup_regular.png"));
    // Without its image the frame stays null, and a caller has to check for that before adding
    // anything to it.
    if (!frame) return;
    frame->setPreferredSize(engine::Size(kFrameWidth, kFrameHeight));
    frame->setPosition(getContentSize().width / 2, getContentSize().height / 2);
    addChild(frame);
    // Read after setPreferredSize, because the tab bar and close button are placed from it. With a
    // height of 1071 the bar's centre is at 1071 - 62.5 = 1008.5, so its upper edge meets the
    // frame's.
    const engine::Size size = frame->getContentSize();
    if (engine::Scale9Sprite* tab = engine::Scale9Sprite::create(
            GCCommonUtil::gcImageFilePath(kAppUpdateImages, "bg_tab_popup_regular.png"))) {
        tab->setPreferredSize(engine::Size(kFrameWidth, 125));
        tab->setPosition(size.width / 2, size.height - 125 / 2.0f);
        frame->addChild(tab);
    }
    if (engine::Label* title = presetLabel(gcText(titleText), 3)) {
        title->setPosition(657, 1023);
        frame->addChild(title);
    }
    if (engine::extension::ControlButton* close = GCCommonUtil::makeControlButtonLabelSprite(
            GCCommonUtil::gcImageFilePath(kFranchiseImages, "btn_exit_normal.png"), "", preset(1), this,
            cccontrol_selector(GCAccountFrame::clickClose))) {
        close->setName("btn_exit_normal.png");
        close->setPosition(size.width - 30, size.height - 40);
        frame->addChild(close);
    }
    if (engine::Sprite* character =
            engine::Sprite::create(GCCommonUtil::gcImageFilePath(kNicknameImages, "newprofile_cha.png"))) {
        character->setPosition(257, 449);
        frame->addChild(character);
    }
}

void GCAccountFrame::onKeyReleased(engine::EventKeyboard::KeyCode code, engine::Event*) {
    const int key = static_cast<int>(code);
    // Both key codes act like the close button, but without its sound.
    if (key == 6 || key == 47) cancel();
}

// Does nothing, unlike the overload without a tag: a call with a tag leaves the popup open and
// runs no step.
void GCAccountFrame::cancel(int) {}

void GCAccountFrame::onExit() {
    // Leaving the scene unclosed takes the popup off the back-key stack.
    if (!closed && !offStack) GCKeyBackManager::getInstance()->popKeyBackLayer(this);
    // Set on both paths. After a normal close() the pop is already done, so the test above skips
    // it and the destructor skips it too: one push, one pop.
    offStack = true;
    GCModalLayer::onExit();
}

void GCAccountFrame::close() {
    if (closed) return;
    // Raised before anything else, so a back key or second tap that arrives before the layer is
    // removed finds the popup closed and cannot run the other step.
    closed = true;
    if (!offStack) GCKeyBackManager::getInstance()->popKeyBackLayer(this);
    offStack = true;
    // Removal goes through an action instead of a direct call, since close() is often reached from
    // a handler of this layer's own buttons.
    runAction(engine::RemoveSelf::create());
}

void GCAccountFrame::next() {
    if (closed) return;
    // An unset step is allowed and simply skipped; the popup still closes.
    if (nextStep) nextStep();
    close();
}

void GCAccountFrame::cancel() {
    if (closed) return;
    if (cancelStep) cancelStep();
    close();
}

void GCAccountFrame::clickClose(engine::Ref*, EventType) {
    GameAdaptor::playEffectSound(kNegativeSound);
    cancel();
}

void GCAccountFrame::createEditImage(engine::Node* field, float right, float bottom) {
    if (!field) return;
    engine::Sprite* mark =
        engine::Sprite::create(GCCommonUtil::gcImageFilePath(kProfileImages, "shop_pv_icon.png"));
    if (!mark) return;
    mark->setScale(0.5f);
    const engine::Size m = mark->getContentSize();
    // The mark is drawn at half size, so half its drawn width is a quarter of the image's. For a
    // 40 wide image, a 400 wide field and right = 4, x is 400 - 10 - 4 = 386 and the mark spans
    // 376 to 396.
    mark->setPosition(field->getContentSize().width - m.width / 2 * 0.5f - right,
                      m.height / 2 * 0.5f + bottom);
    field->addChild(mark);
}

std::string GCAccountFrame::maskOf(const std::string& password) {
    std::string masks;
    // Counts characters, not bytes, so a two-byte letter gets one mask; an empty password gives an
    // empty string.
    for (long i = engine::StringUtils::getCharacterCountInUTF8String(password); i > 0; --i)
        masks += GCEditBoxLayer::kMask;
    return masks;
}

bool GCAccountFrame::isPasswordAllowed(const std::string& password) {
    const long count = engine::StringUtils::getCharacterCountInUTF8String(password);
    // Equal byte and character counts mean that no character takes more than one byte. "abcdef"
    // passes with 6 and 6, while "abcdeé" has 6 characters in 7 bytes and is refused.
    return static_cast<long>(password.size()) == count && count >= 6 && count <= 8;
}

engine::Label* GCAccountFrame::makeLabel(const std::string& text, int n, const engine::Size& box) {
    return presetLabel(text, n, box);
}

void GCAccountFrame::setBalloon(int text) {
    engine::Sprite* balloon =
        engine::Sprite::create(GCCommonUtil::gcImageFilePath(kNicknameImages, "jpnewprofile_scrpy.png"));
    if (!balloon || !frame) return;
    balloon->setPosition(845, 689);
    frame->addChild(balloon);
    if (engine::Label* speech = presetLabel(gcText(text), 91, engine::Size(660, 0))) {
        speech->setPosition(balloon->getContentSize().width / 2 + 26, balloon->getContentSize().height / 2);
        balloon->addChild(speech);
    }
}

// The frame must exist before this is called; setImage() sees to that by returning early without
// one. The result is null when the button could not be made.
engine::Node* GCAccountFrame::addButton(int text, float x, float y,
                                        engine::extension::Control::Handler handler) {
    engine::extension::ControlButton* button = GCCommonUtil::makeControlButtonLabelSprite(
        GCCommonUtil::gcImageFilePath(kAppUpdateImages, "btn_basic_normal.png"), gcText(text), preset(1),
        this, handler);
    if (!button) return nullptr;
    button->setPosition(x, y);
    frame->addChild(button);
    return button;
}

void GCAccountFrame::addCaption(int text, float x, float y) {
    if (engine::Label* caption = presetLabel(gcText(text), 93)) {
        // Anchored at the right, a caption ends at x however long its text is: one 120 wide at x =
        // 400 covers 280 to 400.
        caption->setAnchorPoint(engine::Vec2(1, 0.5f));
        caption->setPosition(x, y);
        frame->addChild(caption);
    }
}

LabelScale9Sprite* GCAccountFrame::addField(const engine::Size& size, float x, float y,
                                            const std::function<void(engine::Ref*)>& tap) {
    LabelScale9Sprite* field = GCCommonUtil::makeEmptyButtonWithLabelScale9Sprite(
        GCCommonUtil::gcImageFilePath(kNicknameImages, "jpnewprofile_edit_table9.png"), size, "", preset(93),
        tap);
    if (!field) return nullptr;
    field->setAnchorPoint(engine::Vec2(0, 0.5f));
    field->setPosition(x, y);
    createEditImage(field, 4, 8);
    frame->addChild(field);
    return field;
}

// ----- The nickname popup -----

NickNameLayer* NickNameLayer::create(const Step& next, const Step& cancel) {
    return make<NickNameLayer>(next, cancel);
}

void NickNameLayer::setImage() {
    setFrameImage(268);
    if (!frame) return;
    // The chosen name has no member of its own. This field's string is the only copy: complete()
    // writes it, and the edit box and subMit() read it.
    nameField = GCCommonUtil::makeEmptyButtonWithLabelSprite(
        GCCommonUtil::gcImageFilePath(kNicknameImages, "newprofile_name.png"), "", preset(93),
        [this](engine::Ref* sender) { clickViisibleNickName(sender); });
    if (nameField) {
        nameField->setName("newprofile_name.png");
        nameField->setPosition(729, 231);
        frame->addChild(nameField);
    }
    if (engine::MenuItemImage* balloon = GCCommonUtil::makeMenuItemImage(
            GCCommonUtil::gcImageFilePath(kNicknameImages, "newprofile_scrpy_normal.png"),
            GCCommonUtil::gcImageFilePath(kNicknameImages, "newprofile_scrpy_touch.png"), nullptr)) {
        balloon->setPosition(845, 590);
        engine::Menu* menu = engine::Menu::create(balloon, nullptr);
        // With the menu at the frame's origin, the balloon's position counts in frame coordinates
        // like that of the other parts.
        menu->setPosition(0, 0);
        frame->addChild(menu);
        if (engine::Label* hint = presetLabel(gcText(269), 91, engine::Size(700, 329))) {
            hint->setPosition(balloon->getContentSize().width / 2 + 26, balloon->getContentSize().height / 2);
            balloon->addChild(hint);
            hintLabel = hint;
        }
    }
    submitButton = addButton(20, 1145, 240, cccontrol_selector(NickNameLayer::subMit));
    if (engine::Label* note = presetLabel(gcText(270), 92)) {
        note->setPosition(890, 97);
        frame->addChild(note);
    }
}

void NickNameLayer::clickViisibleNickName(engine::Ref*) {
    GameAdaptor::playEffectSound(kConfirmSound);
    // The box opens with the current name, so a second tap edits it instead of starting over. The
    // last argument, 0, is the tag that complete() looks for.
    GCEditBoxLayer::createEditBoxWithMaxLength(this, GCInfo::getInstance()->getNickNameMaxLength(),
                                               nameField ? nameField->getString() : "", 0);
}

void NickNameLayer::complete(int tag, const std::string& text) {
    if (tag == 0 && nameField) nameField->setString(text.c_str());
}

void NickNameLayer::subMit(engine::Ref*, EventType) {
    GameAdaptor::playEffectSound(kConfirmSound);
    const std::string name = nameField ? nameField->getString() : "";
    // Counted in characters: a one-letter name is accepted in the Japanese edition and refused
    // with text 33 elsewhere. An empty or missing field counts 0 and is refused everywhere.
    const long minimum = edition::is(edition::Japan) ? 1 : 2;
    if (engine::StringUtils::getCharacterCountInUTF8String(name) < minimum) {
        if (GCPopUp* popup = GCPopUp::create(gcText(33), nullptr)) addChild(popup);
        return;
    }
    // The length passed is in bytes, not characters. As with a short name, a refusal shows its
    // popup over this one and returns before any request, so the player can correct the name.
    if (GCCommonUtil::ccContainPua(name.c_str(), static_cast<int>(name.size()))) {
        if (GCPopUp* popup = GCPopUp::create(gcText(34), nullptr)) addChild(popup);
        return;
    }
    GCPacketUtil::getInstance()->requestSignUp(this, name, 0, 0, "", "", nullptr, 0);
    firstTimeExperience("join_complete");
}

void NickNameLayer::successNetwork() {
    signedUp();
}

void NickNameLayer::welcome() {
    // Shows the welcome in any edition, whereas signedUp() skips it in the global one.
    nextAfter(283);
}
