/*
 * Keeps a row of toggles in step with the layers they stand for, with at most one of those layers
 * attached to the host at a time. setUp clears the toggles and opens the stored choice; select
 * stores a tapped choice first, then goes through the same show and adds the sound that opening
 * lacks.
 */
#include "game/ui/manage/ManageInfoTabRow.h"

#include "engine/2d/Menu.h"
#include "game/manager/SoundManager.h"

using namespace engine;

int& ManageInfoTabRow::remembered(Store store) {
    static int indices[3] = {0, 0, 0};
    return indices[store];
}

void ManageInfoTabRow::setUp(Node* host, Menu* menu, const Vector<Layer*>& layers, Store store) {
    _host = host;
    _menu = menu;
    _layers = layers;
    _store = store;
    if (!menu) return;
    MenuItemToggle* chosen = nullptr;
    MenuItemToggle* first = nullptr;
    for (Node* child : menu->getChildren()) {
        auto* item = dynamic_cast<MenuItemToggle*>(child);
        if (!item) continue;
        item->setSelectedIndex(0);
        if (item->getLocalZOrder() == 0) first = item;
        if (item->getLocalZOrder() == remembered(store)) chosen = item;
    }
    // An index left by a shop with more areas falls back to the first.
    if (!chosen || remembered(store) >= static_cast<int>(layers.size())) {
        chosen = first;
        remembered(store) = 0;
    }
    if (chosen) show(chosen);
}

void ManageInfoTabRow::show(MenuItemToggle* item) {
    // Off before on matters when the selected toggle is tapped again: the same item gets 0, then
    // 1, and stays lit.
    if (_selected) _selected->setSelectedIndex(0);
    _selected = item;
    _selected->setSelectedIndex(1);
    if (_shown) _shown->removeFromParentAndCleanup(false);
    // The z-order picks the layer: with three layers, 2 shows the last and 3 shows none.
    const int index = item->getLocalZOrder();
    _shown = index >= 0 && index < static_cast<int>(_layers.size()) ? _layers.at(static_cast<size_t>(index))
                                                                    : nullptr;
    if (_shown) _host->addChild(_shown);
}

void ManageInfoTabRow::select(Ref* sender) {
    auto* item = dynamic_cast<MenuItemToggle*>(sender);
    if (!item) return;
    remembered(_store) = item->getLocalZOrder();
    show(item);
    SoundManager::getInstance()->playSoundByNo(kSoundSwitch, false);
}
