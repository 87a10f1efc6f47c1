/*
 * Shows a franchise with an editable message and sends the application to join it. The opener
 * calls create and then setFranchise to fill in the name and emblem. Tapping the message box opens
 * an entry popup, whose text complete writes into the message label; clickSign sends that label's
 * text with the stored id. The reply arrives in setJsonData, which tells the opener and closes the
 * popup.
 */
#include "franchise/FranChiseSignPopUp.h"

#include "adaptor/GameAdaptor.h"
#include "base/util/NodeHelper.h"
#include "engine/2d/Menu.h"
#include "engine/2d/MenuItem.h"
#include "engine/2d/Scale9Sprite.h"
#include "engine/2d/Sprite.h"
#include "engine/Director.h"
#include "engine/text/Label.h"
#include "franchise/FranChiseMark.h"
#include "franchise/FranChisePopUpFrame.h"
#include "gamecenter/LabelTypeManager.h"
#include "gamecenter/http/GCPacketUtil.h"
#include "gamecenter/util/GCCommonUtil.h"
#include "gamecenter/util/GCTextDb.h"

using engine::Size;
using engine::Vec2;

namespace {
using franchisepopup::kFrame;
using franchisepopup::kPanel;
using franchisepopup::stretchable;
const Size kBox(587, 623);

std::string text(int no) {
    return GCTextDb::getInstance()->getGameCenterText(no);
}
}  // namespace

FranChiseSignPopUp* FranChiseSignPopUp::create(const std::string& franchiseId,
                                               const std::function<void()>& completed) {
    auto* popup = new FranChiseSignPopUp();
    if (!popup->start(franchiseId, completed)) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

FranChiseSignPopUp::~FranChiseSignPopUp() {
    if (entry) {
        entry->setDelegate(nullptr);
        // Pairs with the retain in clickMention.
        entry->release();
    }
}

bool FranChiseSignPopUp::start(const std::string& id, const std::function<void()>& completed) {
    franchiseId = id;
    // On failure create deletes the popup, so completed is stored only after the base has been set
    // up.
    if (!init("", text(4), text(200), Callback(), Callback())) return false;
    completedCallback = completed;
    return true;
}

void FranChiseSignPopUp::setImage(const std::string&, const std::string& caption1,
                                  const std::string& caption2) {
    background = franchisepopup::addFrame(this, text(198));

    engine::Node* panel = franchisepopup::addPanel(background);
    // Parts 1, 1, 1 and the empty name below are only a start; setFranchise replaces both.
    mark = FranChiseMark::create(Size(500, 500), 1, 1, 1);
    mark->setIgnoreAnchorPointForPosition(false);
    mark->setAnchorPoint(Vec2(0.5f, 0.5f));
    mark->setPosition(Vec2(kPanel.width / 4 + 10, kPanel.height / 2 + 40));
    panel->addChild(mark);
    nameLabel = engine::Label::createWithTTF("", "fonts/GodoB.ttf", 44);
    GCCommonUtil::setLabelFontDefinition(nameLabel, LabelTypeManager::getInstance()->preset(14));
    nameLabel->setPosition(Vec2(mark->getPosition().x, 50));
    panel->addChild(nameLabel);

    engine::Node* box = stretchable("bg_innertable_light.png", kBox);
    engine::MenuItemSprite* item = NamedButton(
        engine::MenuItemSprite::create(box, nullptr, [this](engine::Ref* sender) { clickMention(sender); }),
        "bg_innertable_light.png");
    // The box's centre lies half its width plus 30 in from the panel's right edge, 293.5 + 30 =
    // 323.5, which leaves a margin of 30.
    item->setPosition(Vec2(kPanel.width - kBox.width / 2 - 30, kPanel.height / 2));
    // The text area is 42 smaller than the box each way, 545 by 581, so the centred label keeps 21
    // free on every side. Its first text is a real message: it is sent as it stands if the player
    // never edits it.
    messageText = engine::Label::createWithTTF(
        text(199), "fonts/GodoB.ttf", 38, Size(kBox.width - 42, kBox.height - 42),
        engine::TextHAlignment::CENTER, engine::TextVAlignment::CENTER);
    GCCommonUtil::setLabelFontDefinition(messageText, LabelTypeManager::getInstance()->preset(14));
    messageText->setPosition(Vec2(kBox.width / 2, kBox.height / 2));
    item->addChild(messageText);
    // The closing nullptr ends the variadic item list.
    engine::Menu* menu = engine::Menu::create(item, nullptr);
    menu->setPosition(Vec2::ZERO);
    panel->addChild(menu);

    franchisepopup::addFooter(background, this, caption1, cccontrol_selector(GCPopUp::clickClose), caption2,
                              cccontrol_selector(FranChiseSignPopUp::clickSign));
}

void FranChiseSignPopUp::setFranchise(const std::string& name, int bottom, int middle, int top) {
    nameLabel->setString(name);
    mark->refreshImage(bottom, middle, top);
}

void FranChiseSignPopUp::setJsonData(const Json::Value&) {
    // The reply's content is not read; its arrival is what counts. The callback runs before close,
    // while the popup is still in place.
    if (completedCallback) completedCallback();
    close();
}

void FranChiseSignPopUp::clickMention(engine::Ref*) {
    // Lets go of the popup opened before, so that it can no longer write to the message and its
    // reference is not lost when entry is set again.
    if (entry) {
        entry->setDelegate(nullptr);
        entry->release();
        entry = nullptr;
    }
    GCEditBoxLayer::createEditBox(this, messageText->getString(), 0);
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (!scene) return;
    // The popup is found through the scene, where the last match in child order wins. It is then
    // retained so that entry stays valid even after the scene has dropped it.
    for (engine::Node* child : scene->getChildren())
        if (auto* box = dynamic_cast<GCEditBoxLayer*>(child)) entry = box;
    if (entry) entry->retain();
}

void FranChiseSignPopUp::clickSign(engine::Ref*, EventType) {
    // When this check returns true the tap ends here, with no sound and no request.
    if (GameAdaptor::checkJpEventFranchiseRunWithNotice()) return;
    GameAdaptor::playEffectSound("gamecenter/sound/fx_ui_button_06_confirm.ogg");
    GCPacketUtil::getInstance()->requestFranChiseSignUp(this, franchiseId, messageText->getString());
}

void FranChiseSignPopUp::complete(int, const std::string& entered) {
    // Both clickSign and the next edit read the message from this label.
    messageText->setString(entered);
}

// The label is not touched while the entry popup is open, so the previous message simply stays.
void FranChiseSignPopUp::cancel(int) {}
