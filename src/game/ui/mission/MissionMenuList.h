// The list both mission menus stand on: one row per mission item, found by the item's kind and key,
// and the two overflow indicators shown while the list holds more than it shows.
#pragma once

#include "engine/Layer.h"
#include "engine/ui/ListView.h"

class Mission;
class MissionItem;
namespace engine {
class Sprite;
}

class MissionMenuList : public engine::Layer {
public:
    engine::ui::ListView* getListView() const { return _listView; }
    engine::Sprite* getUpIndicator() const { return _upIndicator; }
    engine::Sprite* getDownIndicator() const { return _downIndicator; }
    // The item of the row that holds a mission of that type and key; null when none.
    MissionItem* findItem(int type, int key) const;
    int rowCount() const;
    MissionItem* itemAt(int index) const;

protected:
    // The list at x, y 239, 182 wide and H - 566 high.
    bool initList(float x);
    // A null item gets no row; the failure is logged.
    void addRow(MissionItem* item, int key, bool atTop);
    void removeRow(int type, int key);
    void refreshIndicators();
    // One notice of a manager: a row made by `make` for an added mission (at the top or the end), the
    // row of a removed one dropped, the item of a changed one told; then the indicators.
    template <class Kind, class Key, class Make>
    void applyUpdate(int type, bool atTop, Kind* added, Kind* removed, Kind* modified, Key key, Make make);
    void selectedItemEvent(engine::Ref* sender, engine::ui::ListView::EventType type);

private:
    int rowIndex(int type, int key) const;
    void modifyRow(int type, int key, Mission* mission);

    engine::ui::ListView* _listView = nullptr;
    engine::Sprite* _upIndicator = nullptr;
    engine::Sprite* _downIndicator = nullptr;
};

template <class Kind, class Key, class Make>
void MissionMenuList::applyUpdate(int type, bool atTop, Kind* added, Kind* removed, Kind* modified, Key key,
                                  Make make) {
    if (added) addRow(make(added), key(added), atTop);
    if (removed) removeRow(type, key(removed));
    if (modified) modifyRow(type, key(modified), modified);
    refreshIndicators();
}
