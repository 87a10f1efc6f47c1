/*
 * Sets up picture cards as menu items and gathers a popup's buttons into one menu. A card has to
 * pass initCard before addNameAndIcon, because the name and icon are laid out from the content
 * size the picture gives it.
 */
#include "game/ui/popup/ObjectPopupParts.h"

#include "base/util/NodeHelper.h"
#include "engine/2d/Menu.h"
#include "engine/2d/Sprite.h"
#include "engine/text/Label.h"
#include "factory/LabelFactory.h"
#include "game/ui/popup/AlbaPopupParts.h"

using namespace engine;

namespace objectpopup {

bool initCard(MenuItemSprite* card, const std::string& frame, const Size& placeholder) {
    Sprite* picture = albapopup::frameSprite(frame, placeholder);
    return card && picture && card->initWithNormalSprite(picture, nullptr, nullptr, nullptr);
}

void addNameAndIcon(MenuItemSprite* card, const std::string& name, Node* icon, float nameDown,
                    float iconHeight, float iconY) {
    // On a card of 300 x 400 with nameDown 40, the name wraps at 268 and is centred at (150, 360).
    // nameDown reaches the label's middle, so a second line grows it both up and down.
    const Size s = card->getContentSize();
    if (Label* label = LabelFactory::create(kCardNameStyle, name, Size(s.width - kCardNameMargin, 0),
                                            TextHAlignment::CENTER, TextVAlignment::TOP)) {
        label->setName("name");
        label->setAnchorPoint(Vec2(0.5f, 0.5f));
        label->setPosition(Vec2(s.width / 2, s.height - nameDown));
        card->addChild(label);
    }
    // Without an icon the card keeps its name alone. iconY counts from the card's bottom, whereas
    // nameDown counts from its top.
    if (!icon) return;
    FitNodeByHeight(icon, iconHeight);
    icon->setName("icon");
    icon->setAnchorPoint(Vec2(0.5f, 0.5f));
    icon->setPosition(Vec2(s.width / 2, iconY));
    card->addChild(icon);
}

void addButtons(Node* popup, const Rect& table,
                std::initializer_list<std::pair<MenuItem*, const popupkit::Placement*>> buttons) {
    Vector<MenuItem*> items;
    for (const auto& [item, spot] : buttons) {
        // Skipped before the placement is read, so the pointer paired with a null item is never
        // followed.
        if (!item) continue;
        popupkit::place(nullptr, table, *spot, item);
        items.pushBack(item);
    }
    Menu* menu = Menu::createWithArray(items);
    menu->setPosition(Vec2::ZERO);
    popup->addChild(menu);
}

}  // namespace objectpopup
