#include "gamecenter/layerUtil/GCCheckBoxPopUp.h"

#include "engine/2d/MenuItem.h"
#include "engine/2d/Scale9Sprite.h"
#include "engine/2d/Sprite.h"
#include "engine/UserDefault.h"
#include "engine/text/Label.h"
#include "gamecenter/LabelTypeManager.h"
#include "gamecenter/layerUtil/GCTapLayer.h"
#include "gamecenter/util/GCClientTextDb.h"
#include "gamecenter/util/GCCommonUtil.h"
#include "gamecenter/util/GCTextDb.h"

using engine::Size;
using engine::Vec2;

GCCheckBoxPopUp* GCCheckBoxPopUp::create(const std::string& settingsKey, const std::string& title,
                                         const std::string& message, const Callback& ok,
                                         const Callback& cancel) {
    auto* popup = new GCCheckBoxPopUp();
    if (!popup->init()) {
        delete popup;
        return nullptr;
    }
    popup->settingsKey = settingsKey;
    popup->title = title;
    popup->message = message;
    popup->okCallback = ok;
    popup->closeCallback = cancel;
    popup->setImage();
    popup->autorelease();
    return popup;
}

void GCCheckBoxPopUp::setImage() {
    LabelTypeManager* styles = LabelTypeManager::getInstance();
    engine::Scale9Sprite* frame = GCCommonUtil::makeBackgroundPopUpImage(
        Size(1000, 765), GCCommonUtil::gcImageFilePath(0, "bg_tab_popup_regular.png"), true);
    background = frame ? static_cast<engine::Node*>(frame) : engine::Node::create();
    background->setPosition(Vec2(getContentSize().width / 2, getContentSize().height / 2));
    addChild(background);
    const float w = background->getContentSize().width;

    engine::Label* titleLabel = engine::Label::createWithTTF(title, "fonts/GodoB.ttf", 48);
    GCCommonUtil::setLabelFontDefinition(titleLabel, styles->preset(3));
    titleLabel->setPosition(Vec2(w / 2, 747));
    background->addChild(titleLabel);

    engine::Label* messageText =
        engine::Label::createWithTTF(message, "fonts/GodoB.ttf", 48, Size(960, 331),
                                     engine::TextHAlignment::CENTER, engine::TextVAlignment::CENTER);
    GCCommonUtil::setLabelFontDefinition(messageText, styles->preset(2));
    messageText->setPosition(Vec2(w / 2, 453));
    background->addChild(messageText);

    GCToggleLayer* box =
        GCToggleLayer::create("", "", GCCommonUtil::gcImageFilePath(0, "btn_check.png"),
                              GCCommonUtil::gcImageFilePath(0, "btn_check_p.png"), styles->preset(1),
                              styles->preset(1), false, [this](engine::Ref* sender) { clickToggle(sender); });
    engine::Label* boxText =
        engine::Label::createWithTTF(GCTextDb::getInstance()->getGameCenterText(256), "fonts/GodoB.ttf", 48);
    GCCommonUtil::setLabelFontDefinition(boxText, styles->preset(2));
    engine::Node* row = engine::Node::create();
    const Size boxSize = box ? box->getContentSize() : Size(0, 0);
    row->setContentSize(Size(boxSize.width + boxText->getContentSize().width + 20, boxSize.height));
    row->setAnchorPoint(Vec2(0.5f, 0.5f));
    if (box) {
        box->setIgnoreAnchorPointForPosition(false);
        box->setAnchorPoint(Vec2(0, 0.5f));
        box->setPosition(Vec2(0, boxSize.height / 2));
        row->addChild(box);
    }
    boxText->setAnchorPoint(Vec2(1, 0.5f));
    boxText->setPosition(Vec2(row->getContentSize().width, boxSize.height / 2));
    row->addChild(boxText);
    row->setPosition(Vec2(w / 2, 245));
    background->addChild(row);

    if (engine::Sprite* line =
            engine::Sprite::create(GCCommonUtil::gcImageFilePath(0, "bg_dashline_popup_regular.png"))) {
        line->setPosition(Vec2(w / 2, 183));
        background->addChild(line);
    }
    const std::string buttonImage = GCCommonUtil::gcImageFilePath(0, "btn_basic_normal.png");
    if (engine::extension::ControlButton* ok = GCCommonUtil::makeControlButtonLabelSprite(
            buttonImage, GCClientTextDb::getInstance()->getGameCenterText(3), styles->preset(1), this,
            cccontrol_selector(GCCheckBoxPopUp::clickCheckBoxOk))) {
        ok->setPosition(Vec2(313, 85));
        background->addChild(ok);
    }
    if (engine::extension::ControlButton* cancel = GCCommonUtil::makeControlButtonLabelSprite(
            buttonImage, GCTextDb::getInstance()->getGameCenterText(4), styles->preset(1), this,
            cccontrol_selector(GCPopUp::clickClose))) {
        cancel->setPosition(Vec2(705, 85));
        background->addChild(cancel);
    }
    setVisible(false);
}

void GCCheckBoxPopUp::onEnter() {
    GCPopUp::onEnter();
    if (engine::UserDefault::getInstance()->getBoolForKey(settingsKey.c_str(), false)) {
        checkState = 1;
        clickCheckBoxOk(nullptr, EventType::TOUCH_UP_INSIDE);
    } else {
        setVisible(true);
    }
}

void GCCheckBoxPopUp::clickToggle(engine::Ref* sender) {
    if (auto* item = dynamic_cast<engine::MenuItemToggle*>(sender))
        checkState = static_cast<int>(item->getSelectedIndex());
}

void GCCheckBoxPopUp::clickCheckBoxOk(engine::Ref*, EventType) {
    engine::UserDefault* store = engine::UserDefault::getInstance();
    store->setBoolForKey(settingsKey.c_str(), checkState > 0);
    store->flush();
    clickOk(nullptr, EventType::TOUCH_UP_INSIDE);
}
