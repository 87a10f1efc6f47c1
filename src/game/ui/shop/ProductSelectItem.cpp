/*
 * Builds one card of the product selection window as a menu item with an optional second button
 * inside it. init sets up the background first, then adds the name, icon and preview button as
 * children placed from the card's size. A tap on the card runs the window's callback directly,
 * while the preview button goes through menuPreviewCallback.
 */
#include "game/ui/shop/ProductSelectItem.h"

#include "base/util/NodeHelper.h"
#include "engine/2d/Menu.h"
#include "engine/2d/Sprite.h"
#include "engine/text/Label.h"
#include "factory/LabelFactory.h"
#include "game/ui/popup/AlbaPopupParts.h"

using namespace engine;

namespace {

// Larger than the picture centred in it, so the button's area reaches 36 beyond the picture on
// each side.
const Size kPreviewBox(120, 120);
const Size kPreviewPicture(48, 48);
constexpr float kNameFromTop = 51;
constexpr float kNameMargin = 32;
constexpr float kIconY = 150;
constexpr float kPreviewFromTop = 128;

}  // namespace

ProductSelectItem* ProductSelectItem::create(int no, const std::string& name, Sprite* icon,
                                             const Callback& callback, const Callback& previewCallback) {
    return createWithInit<ProductSelectItem>(no, name, icon, callback, previewCallback);
}

bool ProductSelectItem::init(int no, const std::string& name, Sprite* icon, const Callback& callback,
                             const Callback& previewCallback) {
    Sprite* table = albapopup::frameSprite(kTableFrame, GetSize());
    // Must come before the children are placed, since the content size read below is set up here.
    if (!table || !initWithNormalSprite(table, nullptr, nullptr, callback)) return false;
    NamedButton(this, kTableFrame, std::to_string(no));
    const Size s = getContentSize();
    _no = no;
    _previewCallback = previewCallback;

    _nameLabel = LabelFactory::create(kNameStyle, name, Size(s.width - kNameMargin, 0),
                                      TextHAlignment::CENTER, TextVAlignment::TOP);
    if (_nameLabel) {
        _nameLabel->setName("name");
        _nameLabel->setAnchorPoint(Vec2(0.5f, 0.5f));
        _nameLabel->setPosition(Vec2(s.width / 2, s.height - kNameFromTop));
        addChild(_nameLabel);
    }
    if (icon) {
        _icon = icon;
        icon->setName("icon");
        icon->setPosition(Vec2(s.width / 2, kIconY));
        addChild(icon);
    }
    if (_previewCallback) {
        Node* box = Node::create();
        box->setContentSize(kPreviewBox);
        Sprite* picture = albapopup::frameSprite(kPreviewFrame, kPreviewPicture);
        FitNodeRelative(picture, kPreviewPicture);
        picture->setPosition(Vec2(kPreviewBox.width / 2, kPreviewBox.height / 2));
        box->addChild(picture);
        MenuItemSprite* button =
            MenuItemSprite::create(box, nullptr, [this](Ref* sender) { menuPreviewCallback(sender); });
        button->setName("preview");
        button->setAnchorPoint(Vec2(1, 0.5f));
        // Anchored at its right middle, the button spans x 176 to 296 and y 170 to 290 on a 296 x
        // 358 card.
        button->setPosition(Vec2(s.width, s.height - kPreviewFromTop));
        Menu* menu = Menu::createWithItem(button);
        // With the menu at zero, the button's position counts from the card's own corner.
        menu->setPosition(Vec2::ZERO);
        addChild(menu);
        _previewButton = button;
    }
    return true;
}

void ProductSelectItem::menuPreviewCallback(Ref*) {
    // The cell replaces the button as sender, so the receiver can read its product number and tag.
    if (_previewCallback) _previewCallback(this);
}
