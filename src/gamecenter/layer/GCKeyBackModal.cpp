#include "gamecenter/layer/GCKeyBackModal.h"

#include "engine/2d/Scale9Sprite.h"
#include "gamecenter/LabelTypeManager.h"
#include "gamecenter/util/GCCommonUtil.h"
#include "gamecenter/util/GCKeyBackManager.h"

using engine::Size;
using engine::Vec2;

GCKeyBackModal::~GCKeyBackModal() {
    leaveKeyBackStack();
}

void GCKeyBackModal::joinKeyBackStack() {
    if (onKeyBackStack) return;
    GCKeyBackManager::getInstance()->addKeyBackLayer(this);
    onKeyBackStack = true;
}

void GCKeyBackModal::leaveKeyBackStack() {
    if (!onKeyBackStack) return;
    onKeyBackStack = false;
    if (GCKeyBackManager::hasInstance()) GCKeyBackManager::getInstance()->popKeyBackLayer(this);
}

void GCKeyBackModal::close() {
    leaveKeyBackStack();
    removeFromParent();
}

void GCKeyBackModal::onKeyReleased(engine::EventKeyboard::KeyCode code, engine::Event*) {
    const int key = static_cast<int>(code);
    if (key == 6 || key == 47) backKey();
}

void GCKeyBackModal::onExit() {
    leaveKeyBackStack();
    GCModalLayer::onExit();
}

engine::Node* GCKeyBackModal::addFrame(const Size& size) {
    engine::Scale9Sprite* sprite =
        engine::Scale9Sprite::create(GCCommonUtil::gcImageFilePath(0, "popup_regular.png"));
    engine::Node* frame = sprite ? static_cast<engine::Node*>(sprite) : engine::Node::create();
    frame->setAnchorPoint(Vec2(0.5f, 0.5f));
    frame->setContentSize(size);
    frame->setPosition(Vec2(getContentSize().width / 2, getContentSize().height / 2));
    addChild(frame);
    return frame;
}

void GCKeyBackModal::addTopStrip(engine::Node* frame, const std::string& picture, const Size& size) {
    engine::Scale9Sprite* strip = engine::Scale9Sprite::create(picture);
    if (!strip) return;
    const Size f = frame->getContentSize();
    strip->setContentSize(size);
    strip->setPosition(Vec2(f.width / 2, f.height - size.height / 2));
    frame->addChild(strip);
}

void GCKeyBackModal::addCloseButton(engine::Node* frame, const std::string& picture, const Vec2& at,
                                    engine::extension::Control::Handler handler) {
    engine::extension::ControlButton* button = GCCommonUtil::makeControlButtonLabelSprite(
        picture, "", LabelTypeManager::getInstance()->preset(1), this, handler);
    if (!button) return;
    button->setPosition(at);
    frame->addChild(button);
}
