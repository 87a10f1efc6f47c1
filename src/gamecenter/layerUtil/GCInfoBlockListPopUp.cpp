/*
 * Lists blocked players two to a line and passes the taps on their buttons to the owner's
 * callbacks. setData feeds the rows to addList, which gathers them in pendingRows until a line is
 * due and lets createListNode build each entry. A button's tag is its state, 1 blocked and 0
 * unblocked, and decides which callback a tap leads to. The tapped button is remembered in
 * currentButton, so that refreshButton can change it once the owner knows the result.
 */
#include "gamecenter/layerUtil/GCInfoBlockListPopUp.h"

#include "adaptor/GameAdaptor.h"
#include "engine/2d/MenuItem.h"
#include "engine/2d/Sprite.h"
#include "engine/text/Label.h"
#include "gamecenter/LabelTypeManager.h"
#include "gamecenter/layerUtil/GCPictureLayer.h"
#include "gamecenter/layerUtil/GCScrollMenu.h"
#include "gamecenter/layerUtil/GCScrollView.h"
#include "gamecenter/layerUtil/GCShowPopUp.h"
#include "gamecenter/util/GCCommonUtil.h"

using engine::Size;
using engine::Vec2;

GCInfoBlockListPopUp* GCInfoBlockListPopUp::create(
    const std::string& title, engine::Sprite* picture, const std::string& blockedCaption,
    const std::string& unblockedCaption, const Callback& resetCallback, const BlockCallback& blockCallback,
    const BlockCallback& unblockCallback, const std::string& blockConfirmText,
    const std::string& unblockConfirmText) {
    auto* popup = new GCInfoBlockListPopUp();
    if (!popup->GCPopUp::init()) {
        delete popup;
        return nullptr;
    }
    // The captions and callbacks are stored before any row can be built, because createListNode
    // reads blockedCaption. setImage comes before setTitle, since the title is placed on the frame
    // that setImage prepares.
    popup->blockedCaption = blockedCaption;
    popup->unblockedCaption = unblockedCaption;
    popup->resetCallback = resetCallback;
    popup->blockCallback = blockCallback;
    popup->unblockCallback = unblockCallback;
    popup->blockConfirmText = blockConfirmText;
    popup->unblockConfirmText = unblockConfirmText;
    popup->setImage(picture);
    popup->setTitle(title);
    popup->autorelease();
    return popup;
}

void GCInfoBlockListPopUp::setImage(engine::Sprite* picture) {
    setBigFrame(false);
    const Size f = background->getContentSize();
    if (picture) {
        picture->setPosition(Vec2(f.width / 2, f.height / 2));
        background->addChild(picture);
    }
    // The close button stands over the picture and under the list, as the frame's table orders it.
    addFrameCloseButton(background, this, cccontrol_selector(GCPopUp::clickClose));
    scrollView = makeList(background, Size(1256, 825), Vec2(f.width / 2, 462));
}

void GCInfoBlockListPopUp::setTitle(const std::string& title) {
    engine::Label* label = engine::Label::createWithTTF(title, "fonts/GodoB.ttf", 48);
    GCCommonUtil::setLabelFontDefinition(label, LabelTypeManager::getInstance()->preset(3));
    label->setPosition(Vec2(658, 1011));
    background->addChild(label);
}

void GCInfoBlockListPopUp::setData(const Json::Value& rows) {
    if (rows.isArray()) {
        GCScrollView::Batch batch(scrollView);
        const Json::ArrayIndex n = rows.size();
        // Counting by index lets addList be told which row is the last: of three rows that is i =
        // 2, where i + 1 equals n. An empty array never enters the loop.
        for (Json::ArrayIndex i = 0; i < n; ++i) {
            InfoBlockListData row;
            row.setJsonData(rows[i]);
            addList(row, i + 1 == n);
        }
    }
    scrollView->scrollTop();
}

// Builds a line when two rows are waiting, or when one is waiting and it is the last. With three
// rows the first waits, the second completes a line of two and the third gets a line of its own. A
// single row passed without the last flag stays waiting until another call.
void GCInfoBlockListPopUp::addList(const InfoBlockListData& row, bool last) {
    pendingRows.push_back(row);
    if (!(last && pendingRows.size() == 1) && pendingRows.size() < 2) return;
    engine::LayerColor* line = engine::LayerColor::create(engine::Color4B(0, 0, 0, 0));
    line->setIgnoreAnchorPointForPosition(false);
    line->setContentSize(Size(1256, 147));
    // The first entry is centred at x 320, the second at 924; a lone last entry takes the left
    // place.
    float x = 320;
    for (const InfoBlockListData& pending : pendingRows) {
        createListNode(x, line, pending);
        x += 604;
    }
    // Without this the next line would show the same players again.
    pendingRows.clear();
    scrollView->addItem(line);
}

// If the entry's picture is missing, its place on the line stays empty. If only the button cannot
// be made, the entry still shows portrait and nick.
void GCInfoBlockListPopUp::createListNode(float x, engine::Node* line, const InfoBlockListData& row) {
    LabelTypeManager* styles = LabelTypeManager::getInstance();
    engine::Sprite* entry = engine::Sprite::create(GCCommonUtil::gcImageFilePath(13, "blank_plyerlist.png"));
    if (!entry) return;
    entry->setPosition(Vec2(x, line->getContentSize().height / 2));
    line->addChild(entry);

    if (GCPictureButtonLayer* picture = GCPictureButtonLayer::create(row.id, nullptr)) {
        picture->fitSize(Size(127, 127));
        picture->requestGetPicture(true);
        picture->setPosition(Vec2(76, 72));
        entry->addChild(picture);
    }
    engine::Label* nick = engine::Label::createWithTTF(row.nick, "fonts/GodoB.ttf", 48, Size::ZERO,
                                                       engine::TextHAlignment::LEFT);
    nick->setAnchorPoint(Vec2(0, 0.5f));
    GCCommonUtil::setLabelFontDefinition(nick, styles->preset(43));
    nick->setPosition(Vec2(153, 108));
    entry->addChild(nick);

    engine::MenuItemSprite* button = GCCommonUtil::makeMenuItemLabelSprite(
        GCCommonUtil::gcImageFilePath(13, "btn_tiny_normal.png"),
        GCCommonUtil::gcImageFilePath(13, "btn_tiny_touch.png"), blockedCaption, styles->preset(44),
        Size::ZERO, [this](engine::Ref* sender) { clickButton(sender); });
    if (!button) return;
    // Each entry starts as blocked, so its first tap leads to unblockCallback.
    button->setTag(1);
    // This id object is what act hands to the callback as its second argument.
    button->setUserObject(engine::RefString::create(row.id));
    button->setPosition(Vec2(449, 48));
    GCScrollMenu* menu = GCScrollMenu::create();
    menu->setPosition(Vec2(0, 0));
    menu->addChild(button);
    entry->addChild(menu);
}

void GCInfoBlockListPopUp::clickButton(engine::Ref* sender) {
    GameAdaptor::playEffectSound("gamecenter/sound/fx_ui_button_05_negative.ogg");
    // Remembered for activeButton and refreshButton, which are not told which button is meant.
    currentButton = dynamic_cast<engine::MenuItemSprite*>(sender);
    if (!currentButton) return;
    const bool blocked = currentButton->getTag() == 1;
    const BlockCallback& action = blocked ? unblockCallback : blockCallback;
    // When the owner gave no callback for this state, the player is not asked either.
    if (!action) return;
    const std::string& question = blocked ? unblockConfirmText : blockConfirmText;
    // An empty question means no confirmation: the action runs at once. Otherwise it runs from the
    // confirming popup through activeButton.
    if (question.empty())
        act(currentButton);
    else
        gcShowPopUp(GCPopUp::create(
            question, [this]() { activeButton(); }, nullptr));
}

void GCInfoBlockListPopUp::activeButton() {
    if (currentButton) act(currentButton);
}

// The tag is not changed here, only in refreshButton, so a request that is not confirmed leaves
// the button as it was.
void GCInfoBlockListPopUp::act(engine::MenuItemSprite* button) {
    const BlockCallback& action = button->getTag() == 1 ? unblockCallback : blockCallback;
    if (action) action(this, button->getUserObject());
}

// After an unblocking the owner passes false: the button gets unblockedCaption and tag 0, and its
// next tap chooses blockCallback.
void GCInfoBlockListPopUp::refreshButton(bool blocked) {
    if (!currentButton) return;
    GCCommonUtil::setMenuItemLabelName(currentButton, blocked ? blockedCaption : unblockedCaption);
    currentButton->setTag(blocked ? 1 : 0);
}

// The owner's reset runs before the popup closes, and is left out when none was given.
void GCInfoBlockListPopUp::clickClose(engine::Ref*, EventType) {
    if (resetCallback) resetCallback();
    close();
}
