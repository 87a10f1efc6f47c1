/*
 * Lays out five edit-mode buttons from right to left and keeps the view switch in line with the
 * layer switch. Taps on return and on the layer switch pass through the bar's own handlers, which
 * update the bar and then call the owner; the other three go straight to the owner's callbacks.
 * Both setLayerSelectIndex and a tap on the layer switch end in refresh, so the two ways give the
 * same result. A focus arrow can point at the return button until it is tapped.
 */
#include "game/ui/main/GameSelectMenuBar.h"

#include "base/util/NodeHelper.h"
#include "engine/2d/Menu.h"
#include "engine/2d/Sprite.h"
#include "engine/Log.h"
#include "game/mission/LevelMissionTutorialManager.h"
#include "game/ui/main/HudLayout.h"

using namespace engine;

GameSelectMenuBar* GameSelectMenuBar::create(const ccMenuCallback& returnCallback, const ccMenuCallback& shop,
                                             const ccMenuCallback& inven, const ccMenuCallback& layerSelect,
                                             const ccMenuCallback& viewTypeSelect) {
    return createWithInit<GameSelectMenuBar>(returnCallback, shop, inven, layerSelect, viewTypeSelect);
}

bool GameSelectMenuBar::init(const ccMenuCallback& returnCallback, const ccMenuCallback& shop,
                             const ccMenuCallback& inven, const ccMenuCallback& layerSelect,
                             const ccMenuCallback& viewTypeSelect) {
    if (!Layer::init()) return false;
    _returnCallback = returnCallback;
    _layerSelectCallback = layerSelect;

    _returnButton = SpriteMenuItem("gameedit_btn_return", [this](Ref* s) { menuReturnCallback(s); });
    MenuItem* shopButton = SpriteMenuItem("gameedit_btn_shop", shop);
    MenuItem* invenButton = SpriteMenuItem("gameedit_btn_inven", inven);
    _layerSwitch = ToggleMenuItem("gameedit_btn_edittile", "gameedit_btn_editobject",
                                  [this](Ref* s) { menuLayerSelectCallback(s); });
    _viewSwitch = ToggleMenuItem("gameedit_btn_viewflat", "gameedit_btn_viewnormal", viewTypeSelect);
    GAME_ASSERT(_returnButton && shopButton && invenButton && _layerSwitch && _viewSwitch,
                "edit menu button frames missing");
    // All five buttons are required, which lets refresh and the layout loop use them without null
    // checks.
    if (!_returnButton || !shopButton || !invenButton || !_layerSwitch || !_viewSwitch) return false;
    _layerSwitch->setName("gameedit_btn_edittile");
    _viewSwitch->setName("gameedit_btn_viewflat");

    // Right to left, each anchored at its bottom-right corner; all but the return button stand on
    // the home-indicator area.
    const float w = getContentSize().width;
    const float h = hud::homeIndicatorHeight();
    Menu* menu = Menu::create();
    menu->setPosition(Vec2::ZERO);
    float right = w;
    for (MenuItem* item : {_returnButton, shopButton, invenButton, static_cast<MenuItem*>(_layerSwitch),
                           static_cast<MenuItem*>(_viewSwitch)}) {
        item->setAnchorPoint(Vec2::ANCHOR_BOTTOM_RIGHT);
        item->setPosition(Vec2(right, item == _returnButton ? 0 : h));
        // Each button's own width moves the edge for the next: with widths 200 and 150 the first
        // three right edges stand at w, w - 200 and w - 350.
        right -= item->getContentSize().width;
        menu->addChild(item);
    }
    addChild(menu);

    // Comes last because the arrow is made for a return button that must already be placed in the
    // menu.
    if (LevelMissionTutorialManager::getInstance()->isFocusReturnGame()) focusReturn();
    return true;
}

void GameSelectMenuBar::setLayerSelectIndex(int index) {
    // An index outside the switch's items, such as -1 or 2 with its two items, keeps the current
    // layer. The check for negatives has to precede the unsigned cast, which would turn -1 into a
    // huge index.
    if (index < 0 || index >= static_cast<int>(_layerSwitch->getSubItems().size())) {
        refresh();
        return;
    }
    _layerSwitch->setSelectedIndex(static_cast<unsigned int>(index));
    refresh();
}

void GameSelectMenuBar::refresh() {
    switch (_layerSwitch->getSelectedIndex()) {
        case 0:
            _viewSwitch->setVisible(true);
            _viewSwitch->setSelectedIndex(0);
            break;
        case 1:
            _viewSwitch->setVisible(false);
            break;
        default:
            break;
    }
}

void GameSelectMenuBar::menuLayerSelectCallback(Ref* sender) {
    // The switch has advanced already, so refresh sees the new layer, and the owner's callback
    // finds the view switch up to date.
    refresh();
    if (_layerSelectCallback) _layerSelectCallback(sender);
}

void GameSelectMenuBar::menuReturnCallback(Ref* sender) {
    // The arrow goes before the callback, which may leave edit mode and take this bar with it.
    unfocusReturn();
    if (_returnCallback) _returnCallback(sender);
}

void GameSelectMenuBar::focusReturn() {
    // Removes an earlier arrow, so calling this twice does not leave one behind that no pointer
    // reaches.
    unfocusReturn();
    _focusArrow = LevelMissionTutorialManager::createFocusArrow(_returnButton, this, 2);
    if (_focusArrow) addChild(_focusArrow);
}

void GameSelectMenuBar::unfocusReturn() {
    if (!_focusArrow) return;
    _focusArrow->removeFromParent();
    // The arrow is not retained, so its removal may free it; the cleared pointer makes a second
    // call do nothing.
    _focusArrow = nullptr;
}
