#include "gamecenter/layerUtil/GCEditBoxLayer.h"

#include "adaptor/GameAdaptor.h"
#include "base/util/Edition.h"
#include "base/util/StringUtil.h"
#include "engine/2d/Scale9Sprite.h"
#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/text/Label.h"
#include "gamecenter/GCFontDefinition.h"
#include "gamecenter/LabelTypeManager.h"
#include "gamecenter/layerUtil/GCModalLayer.h"
#include "gamecenter/layerUtil/GCPopUp.h"
#include "gamecenter/util/GCClientTextDb.h"
#include "gamecenter/util/GCCommonUtil.h"
#include "gamecenter/util/GCKeyBackManager.h"
#include "gamecenter/util/GCTextDb.h"

using engine::Size;
using engine::Vec2;

namespace {

const int kRunLength = 43;
const Size kFrameSize(1305, 346);
const float kFrameTopGap = 25;
const Size kBoxSize(950, 300);
const Vec2 kBoxCentre(510, 179);
const float kTextInset = 36;
const Vec2 kOkCentre(1139, 265);
const Vec2 kCancelCentre(1139, 95);
const int kTextStyle = 13;
const int kButtonStyle = 1;

bool countOnly() {
    return edition::is(edition::Japan);
}

std::string downText(int no) {
    return GCTextDb::getInstance()->getGameCenterText(no);
}

// A missing picture gives an empty nine-slice.
engine::Scale9Sprite* nineSlice(const std::string& file) {
    engine::Scale9Sprite* sprite = engine::Scale9Sprite::create(file);
    return sprite ? sprite : engine::Scale9Sprite::create();
}

GCFontDefinition* preset(int n) {
    return LabelTypeManager::getInstance()->preset(n);
}

}  // namespace

GCEditBoxLayer::GCEditBoxLayer() : maxLength(edition::is(edition::Global) ? 150 : 100) {}

void GCEditBoxLayer::createEditBox(GCEditBoxLayerDelegate* listener, const std::string& text, int tag) {
    createEditBoxWithMaxLength(listener, 0, text, tag);
}

namespace {

void openEntry(GCEditBoxLayerDelegate* listener, int limit, const std::string& text, int tag, bool password) {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    GCEditBoxLayer* layer = GCEditBoxLayer::create(limit);
    if (!scene || !layer) return;
    if (password) layer->setPasswordForm();
    layer->setTag(tag);
    const Size& s = scene->getContentSize();
    layer->setPosition(Vec2(s.width / 2, s.height / 2));
    layer->setDelegate(listener);
    layer->setString(text.c_str());
    layer->refreshLengthLabel();
    scene->addChild(layer);
}

}  // namespace

void GCEditBoxLayer::createEditBoxWithMaxLength(GCEditBoxLayerDelegate* listener, int limit,
                                                const std::string& text, int tag) {
    openEntry(listener, limit, text, tag, false);
}

void GCEditBoxLayer::createPasswordEditBox(GCEditBoxLayerDelegate* listener, const std::string& text,
                                           int tag) {
    openEntry(listener, 0, text, tag, true);
}

void GCEditBoxLayer::setPasswordForm() {
    passwordForm = true;
    if (editBox) editBox->setInputFlag(engine::ui::EditBox::InputFlag::PASSWORD);
    setString(secret.c_str());
}

GCEditBoxLayer* GCEditBoxLayer::create(int limit) {
    auto* layer = new GCEditBoxLayer();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->setImage(limit);
    layer->setIgnoreAnchorPointForPosition(false);
    layer->autorelease();
    return layer;
}

void GCEditBoxLayer::setImage(int limit) {
    if (limit > 0) maxLength = limit;
    GCModalLayer* backdrop = GCModalLayer::create(false, false);
    addChild(backdrop);
    const Size& screen = backdrop->getContentSize();

    engine::Scale9Sprite* frame = nineSlice(GCCommonUtil::gcImageFilePath(0, "popup_regular.png"));
    frame->setContentSize(kFrameSize);
    frame->setPosition(Vec2(screen.width / 2, screen.height - kFrameSize.height / 2 - kFrameTopGap));
    backdrop->addChild(frame);

    engine::Scale9Sprite* box = nineSlice(GCCommonUtil::gcImageFilePath(6, "bg_blank1_popup.png"));
    box->setContentSize(kBoxSize);
    box->setPosition(kBoxCentre);
    frame->addChild(box);

    // Added to the frame, not the box: its area lies off the box's by the box's own offset.
    editBox = engine::ui::EditBox::create(kBoxSize, nineSlice("1pixel.png"));
    editBox->setPosition(Vec2(kBoxSize.width / 2, kBoxSize.height / 2));
    editBox->setDelegate(this);
    editBox->setFontColor(engine::Color4B(0, 0, 0, 0));
    editBox->setMaxLength(maxLength);
    editBox->setInputMode(engine::ui::EditBox::InputMode::SINGLE_LINE);
    editBox->setInputFlag(engine::ui::EditBox::InputFlag::SENSITIVE);
    editBox->setReturnType(engine::ui::EditBox::KeyboardReturnType::DONE);
    frame->addChild(editBox);

    textLabel = engine::Label::createWithTTF(downText(32), "fonts/GodoB.ttf", 48,
                                             Size(kBoxSize.width - kTextInset, kBoxSize.height - kTextInset),
                                             engine::TextHAlignment::LEFT, engine::TextVAlignment::TOP);
    GCCommonUtil::setLabelFontDefinition(textLabel, preset(kTextStyle));
    textLabel->setPosition(Vec2(kBoxSize.width / 2, kBoxSize.height / 2));
    box->addChild(textLabel);

    const std::string button = GCCommonUtil::gcImageFilePath(0, "btn_basic_normal.png");
    if (engine::extension::ControlButton* ok = GCCommonUtil::makeControlButtonLabelSprite(
            button, downText(20), preset(kButtonStyle), this, cccontrol_selector(GCEditBoxLayer::complete))) {
        ok->setPosition(kOkCentre);
        frame->addChild(ok);
    }
    if (engine::extension::ControlButton* no = GCCommonUtil::makeControlButtonLabelSprite(
            button, downText(4), preset(kButtonStyle), this, cccontrol_selector(GCEditBoxLayer::cancel))) {
        no->setPosition(kCancelCentre);
        frame->addChild(no);
    }

    lengthLabel = engine::Label::createWithTTF(
        countOnly() ? GCCommonUtil::fmtStr("(0)") : GCCommonUtil::fmtStr("(0 / %d)", maxLength),
        "fonts/GodoB.ttf", 48, Size::ZERO, engine::TextHAlignment::LEFT, engine::TextVAlignment::TOP);
    GCFontDefinition* style = preset(kTextStyle);
    GCCommonUtil::setLabelFontDefinition(lengthLabel, style);
    lengthLabel->setHorizontalAlignment(engine::TextHAlignment::RIGHT);
    lengthLabel->setAnchorPoint(Vec2(1, 0.5f));
    const int half = style ? style->fontSize / 2 : 0;
    lengthLabel->setPosition(Vec2(kBoxSize.width - 12, static_cast<float>(half + 12)));
    box->addChild(lengthLabel);

    GCKeyBackManager::getInstance()->addKeyBackLayer(this);
    onKeyBackStack = true;
}

GCEditBoxLayer::~GCEditBoxLayer() {
    // Never leave a destroyed layer on the stack.
    if (onKeyBackStack && GCKeyBackManager::hasInstance())
        GCKeyBackManager::getInstance()->popKeyBackLayer(this);
}

void GCEditBoxLayer::setString(const char* text) {
    hasText = text && *text;
    if (passwordForm) {
        secret = hasText ? text : "";
        std::string masks;
        for (int i = textfmt::utf8Count(secret.c_str()); i > 0; --i) masks += kMask;
        textLabel->setString(masks);
    } else if (hasText) {
        std::string copy = text;
        GCCommonUtil::changeString(copy, kRunLength);
        textLabel->setString(copy);
    } else {
        textLabel->setString("");
    }
}

std::string GCEditBoxLayer::getString() const {
    return passwordForm ? secret : textLabel->getString();
}

std::string GCEditBoxLayer::getShownString() const {
    return textLabel->getString();
}

void GCEditBoxLayer::refreshLengthLabel() {
    const int n = textfmt::utf8Count(getString().c_str());
    lengthLabel->setString(countOnly() ? GCCommonUtil::fmtStr("(%d)", n)
                                       : GCCommonUtil::fmtStr("(%d / %d)", n, maxLength));
}

void GCEditBoxLayer::complete(engine::Ref*, EventType) {
    if (textfmt::utf8Count(getString().c_str()) <= 0) {
        if (GCPopUp* popup = GCPopUp::create(GCClientTextDb::getInstance()->getGameCenterText(548), nullptr))
            engine::Director::getInstance()->getRunningScene()->addChild(popup);
        return;
    }
    GameAdaptor::playEffectSound("gamecenter/sound/fx_ui_button_06_confirm.ogg");
    if (delegate) delegate->complete(getTag(), hasText ? getString() : std::string());
    close();
}

void GCEditBoxLayer::cancel(engine::Ref*, EventType) {
    GameAdaptor::playEffectSound("gamecenter/sound/fx_ui_button_05_negative.ogg");
    if (delegate) delegate->cancel(getTag());
    close();
}

void GCEditBoxLayer::close() {
    if (onKeyBackStack) GCKeyBackManager::getInstance()->popKeyBackLayer(this);
    onKeyBackStack = false;
    runAction(engine::RemoveSelf::create());
}

void GCEditBoxLayer::editBoxEditingDidBegin(engine::ui::EditBox* box) {
    box->setText(getString().c_str());
}

void GCEditBoxLayer::editBoxEditingDidEnd(engine::ui::EditBox* box) {
    setString(box->getText());
    refreshLengthLabel();
}

void GCEditBoxLayer::editBoxTextChanged(engine::ui::EditBox* box, const std::string&) {
    setString(box->getText());
    refreshLengthLabel();
}

void GCEditBoxLayer::editBoxReturn(engine::ui::EditBox*) {}

void GCEditBoxLayer::onKeyReleased(engine::EventKeyboard::KeyCode code, engine::Event*) {
    if (code == engine::EventKeyboard::KeyCode::KEY_BACK || code == engine::EventKeyboard::KeyCode::KEY_F1)
        close();
}
