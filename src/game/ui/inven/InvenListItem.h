// Inventory cards: one stored unit (type, number, end time) as a sprite menu item with its name, icon
// and count. A unit with a time limit shows its remaining time, re-read from the clock every frame
// while the card is in the scene, and turns time-over (overlay shown, menu hidden) when it runs out.
// The large card serves the object, background, item and staff lists, the small one the materials.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/2d/MenuItem.h"

namespace engine {
class Label;
class Sprite;
namespace ui {
class Widget;
}
}  // namespace engine

class InvenListItem : public engine::MenuItemSprite {
public:
    // The per-frame countdown of a limited unit; the frame time is not read.
    virtual void timeOverStep(float dt);
    virtual int getNum() const { return _num; }
    // Shows "*" and the count (thousands separated); the label keeps its visibility.
    virtual void setNum(int n);
    virtual void addNum(int d);
    virtual bool isTimeOver() const { return _timeOver; }
    virtual void setTimeOver(bool b);
    // Subclasses show and hide their action menus; nothing here.
    virtual void setMenuVisible(bool visible);
    // False only when the menu item cannot take the images; builds nothing then.
    virtual bool init(engine::Node* normal, engine::Node* selected, int type, int no, long endTime,
                      const std::string& name, engine::Sprite* icon, int num, bool numVisible,
                      const engine::ccMenuCallback& callback);
    using engine::MenuItemSprite::init;
    virtual int getType() const { return _type; }
    virtual int getNo() const { return _no; }
    virtual long getEndTime() const { return _endTime; }
    virtual int getSortLevel() const { return _sortLevel; }

    void onEnter() override;
    void onExit() override;

    // Sort list entries (layouts whose first child is a card) by the cards' sort levels, in place.
    static void SortLevelHigh(std::vector<engine::ui::Widget*>& entries);
    static void SortLevelLow(std::vector<engine::ui::Widget*>& entries);

    const std::string& getId() const { return _id; }
    engine::Label* getNameLabel() const { return _nameLabel; }
    engine::Sprite* getIcon() const { return _icon; }
    engine::Label* getNumLabel() const { return _numLabel; }
    bool isNumVisible() const { return _numVisible; }
    engine::Label* getTimeLabel() const { return _timeLabel; }
    engine::Node* getTimeOverNode() const { return _timeOverNode; }

protected:
    // The information button: "shop_iteminfo.png" fitted to 48 x 48 in a 120 x 120 box, its middle
    // right at (card width, card height - fromTop), in a menu of its own on the card.
    engine::MenuItem* addInfoButton(float fromTop, const engine::ccMenuCallback& callback);
    // The menu node made on the first call, anchored at the card's bottom middle, then shown or hidden.
    void showMenuNode(engine::Node*& menuNode, const std::function<engine::Node*()>& make, bool visible);

    std::string _id;
    int _type = 0;
    int _no = 0;
    long _endTime = 0;
    int _num = 0;
    engine::Label* _nameLabel = nullptr;
    engine::Sprite* _icon = nullptr;
    engine::Label* _numLabel = nullptr;
    bool _numVisible = false;
    engine::Label* _timeLabel = nullptr;
    bool _timeOver = false;
    engine::Node* _timeOverNode = nullptr;
    int _sortLevel = 0;
};

// A goes before b when its card's sort level is greater (High) or less (Low).
bool compareInvenLevelHigh(engine::ui::Widget* a, engine::ui::Widget* b);
bool compareInvenLevelLow(engine::ui::Widget* a, engine::ui::Widget* b);

// 340 x 535 on "shop_itemtable.png".
class InvenListItemLarge : public InvenListItem {
public:
    static engine::Size GetSize() { return engine::Size(340, 535); }
    virtual bool init(int type, int no, long endTime, const std::string& name, engine::Sprite* icon, int num,
                      bool numVisible, const engine::ccMenuCallback& callback);
    using InvenListItem::init;
};

// 300 x 356 on "shop_itemtable_small.png", the icon and count lower.
class InvenListItemSmall : public InvenListItem {
public:
    static engine::Size GetSize() { return engine::Size(300, 356); }
    virtual bool init(int type, int no, long endTime, const std::string& name, engine::Sprite* icon, int num,
                      bool numVisible, const engine::ccMenuCallback& callback);
    using InvenListItem::init;
};
