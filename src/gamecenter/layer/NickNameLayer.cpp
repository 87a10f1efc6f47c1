#include "gamecenter/layer/NickNameLayer.h"

#include <memory>

#include "adaptor/GameAdaptor.h"
#include "engine/2d/Menu.h"
#include "engine/2d/MenuItem.h"
#include "engine/2d/Scale9Sprite.h"
#include "engine/2d/Sprite.h"
#include "engine/Actions.h"
#include "engine/text/Label.h"
#include "engine/text/Utf8.h"
#include "game/manager/GameManager.h"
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
constexpr int kAppUpdateImages = 0;
constexpr int kFranchiseImages = 17;
constexpr int kNicknameImages = 20;

std::string gcText(int no) {
    return GCTextDb::getInstance()->getGameCenterText(no);
}

GCFontDefinition* preset(int n) {
    return LabelTypeManager::getInstance()->preset(n);
}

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

bool GCAccountFrame::initFrameLayer() {
    if (!engine::LayerColor::init()) return false;
    GCKeyBackManager::getInstance()->addKeyBackLayer(this);
    return true;
}

void GCAccountFrame::setFrameImage(int titleText) {
    frame =
        engine::Scale9Sprite::create(GCCommonUtil::gcImageFilePath(kAppUpdateImages, "popup_regular.png"));
    if (!frame) return;
    frame->setPreferredSize(engine::Size(1315, 1039));
    frame->setPosition(getContentSize().width / 2, getContentSize().height / 2);
    addChild(frame);
    const engine::Size size = frame->getContentSize();
    if (engine::Scale9Sprite* tab = engine::Scale9Sprite::create(
            GCCommonUtil::gcImageFilePath(kAppUpdateImages, "bg_tab_popup_regular.png"))) {
        tab->setPreferredSize(engine::Size(1315, 125));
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
    if (key == 6 || key == 47) cancel();
}

void GCAccountFrame::cancel(int) {}

void GCAccountFrame::onExit() {
    // Leaving the scene unclosed takes the popup off the back-key stack.
    if (!closed && !offStack) GCKeyBackManager::getInstance()->popKeyBackLayer(this);
    offStack = true;
    GCModalLayer::onExit();
}

void GCAccountFrame::close() {
    if (closed) return;
    closed = true;
    if (!offStack) GCKeyBackManager::getInstance()->popKeyBackLayer(this);
    offStack = true;
    runAction(engine::RemoveSelf::create());
}

void GCAccountFrame::next() {
    if (closed) return;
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

// ----- The nickname popup -----

NickNameLayer* NickNameLayer::create(const Step& next, const Step& cancel) {
    NickNameLayer* layer = engine::createWithInit<NickNameLayer>();
    if (!layer) return nullptr;
    layer->setSteps(next, cancel);
    layer->setImage();
    return layer;
}

bool NickNameLayer::init() {
    if (!initFrameLayer()) return false;
    firstTimeExperience("join_try");
    return true;
}

void NickNameLayer::setImage() {
    setFrameImage(268);
    if (!frame) return;
    nameField = GCCommonUtil::makeEmptyButtonWithLabelSprite(
        GCCommonUtil::gcImageFilePath(kNicknameImages, "newprofile_name.png"), "", preset(93),
        [this](engine::Ref* sender) { clickViisibleNickName(sender); });
    if (nameField) {
        nameField->setPosition(729, 231);
        frame->addChild(nameField);
    }
    if (engine::MenuItemImage* balloon = GCCommonUtil::makeMenuItemImage(
            GCCommonUtil::gcImageFilePath(kNicknameImages, "newprofile_scrpy_normal.png"),
            GCCommonUtil::gcImageFilePath(kNicknameImages, "newprofile_scrpy_touch.png"), nullptr)) {
        balloon->setPosition(845, 590);
        engine::Menu* menu = engine::Menu::create(balloon, nullptr);
        menu->setPosition(0, 0);
        frame->addChild(menu);
        if (engine::Label* hint = presetLabel(gcText(269), 91, engine::Size(700, 329))) {
            hint->setPosition(balloon->getContentSize().width / 2 + 26, balloon->getContentSize().height / 2);
            balloon->addChild(hint);
            hintLabel = hint;
        }
    }
    if (engine::extension::ControlButton* submit = GCCommonUtil::makeControlButtonLabelSprite(
            GCCommonUtil::gcImageFilePath(kAppUpdateImages, "btn_basic_normal.png"), gcText(20), preset(1),
            this, cccontrol_selector(NickNameLayer::subMit))) {
        submit->setPosition(1145, 240);
        frame->addChild(submit);
        submitButton = submit;
    }
    if (engine::Label* note = presetLabel(gcText(270), 92)) {
        note->setPosition(890, 97);
        frame->addChild(note);
    }
}

void NickNameLayer::clickViisibleNickName(engine::Ref*) {
    GameAdaptor::playEffectSound(kConfirmSound);
    GCEditBoxLayer::createEditBoxWithMaxLength(this, GCInfo::getInstance()->getNickNameMaxLength(),
                                               nameField ? nameField->getString() : "", 0);
}

void NickNameLayer::complete(int tag, const std::string& text) {
    if (tag == 0 && nameField) nameField->setString(text.c_str());
}

void NickNameLayer::subMit(engine::Ref*, EventType) {
    GameAdaptor::playEffectSound(kConfirmSound);
    const std::string name = nameField ? nameField->getString() : "";
    const long minimum = GameManager::getInstance()->getLocaleType() == 2 ? 1 : 2;
    if (engine::StringUtils::getCharacterCountInUTF8String(name) < minimum) {
        if (GCPopUp* popup = GCPopUp::create(gcText(33), nullptr)) addChild(popup);
        return;
    }
    if (GCCommonUtil::ccContainPua(name.c_str(), static_cast<int>(name.size()))) {
        if (GCPopUp* popup = GCPopUp::create(gcText(34), nullptr)) addChild(popup);
        return;
    }
    GCPacketUtil::getInstance()->requestSignUp(this, name, 0, 0, "", "", nullptr, 0);
    firstTimeExperience("join_complete");
}

void NickNameLayer::successNetwork() {
    GCInfo::getInstance()->setLoginCreate(false);
    if (GameManager::getInstance()->getLocaleType() == 3)
        next();
    else
        welcome();
}

void NickNameLayer::welcome() {
    // The welcome holds the way on: the nickname popup stays (under it) until its OK.
    retain();
    std::shared_ptr<NickNameLayer> keep(this, [](NickNameLayer* layer) { layer->release(); });
    gcShowPopUp(GCPopUp::create(gcText(283), [keep] { keep->next(); }));
}
