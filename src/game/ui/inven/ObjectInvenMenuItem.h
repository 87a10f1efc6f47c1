// Storage cards: the large inventory card of one stored object or background, with an action menu over
// its lower part while it is selected (place or apply, enchant where possible, sell where allowed).
// Every action button carries the unit's id as its name and the unit's number as its tag. Object
// cards add the enchant-level mark, the area mark, the information button and a cook station's award
// stars.
#pragma once

#include "engine/Node.h"
#include "game/ui/inven/InvenListItem.h"

namespace engine {
class MenuItem;
class Sprite;
}  // namespace engine
class InvenBackground;
class InvenObject;

class ObjectInvenMenuItem : public InvenListItemLarge {
public:
    static constexpr int kStarSlots = 4;

    virtual bool init(int type, int no, long endTime, const std::string& name, engine::Sprite* icon, int num,
                      bool numVisible, const engine::ccMenuCallback& selectCallback,
                      const engine::ccMenuCallback& placeCallback,
                      const engine::ccMenuCallback& enchantCallback,
                      const engine::ccMenuCallback& sellCallback);
    using InvenListItemLarge::init;

    // Empty here; object cards re-read their award level.
    virtual void refresh();
    // Makes the stars on the first call; shows one empty star per step of the award (none for 0).
    void setAwardNo(int awardNo);
    // Shows that many filled stars.
    void setAwardCompleteLevel(int level);

    int getAwardNo() const { return _awardNo; }
    engine::Sprite* getEmptyStar(int i) const { return _emptyStars[i]; }
    engine::Sprite* getFilledStar(int i) const { return _filledStars[i]; }

protected:
    engine::ccMenuCallback _placeCallback;
    engine::ccMenuCallback _enchantCallback;
    engine::ccMenuCallback _sellCallback;
    int _awardNo = 0;
    bool _starsMade = false;
    engine::Sprite* _emptyStars[kStarSlots] = {};
    engine::Sprite* _filledStars[kStarSlots] = {};
};

class ObjectInvenMenuItemObject : public ObjectInvenMenuItem {
public:
    static constexpr int kCardType = 7;
    static constexpr float kMarkFromTop = 128;

    static ObjectInvenMenuItemObject* create(InvenObject* unit, const engine::ccMenuCallback& selectCallback,
                                             const engine::ccMenuCallback& placeCallback,
                                             const engine::ccMenuCallback& enchantCallback,
                                             const engine::ccMenuCallback& sellCallback);
    virtual bool init(InvenObject* unit, const engine::ccMenuCallback& selectCallback,
                      const engine::ccMenuCallback& placeCallback,
                      const engine::ccMenuCallback& enchantCallback,
                      const engine::ccMenuCallback& sellCallback);
    using ObjectInvenMenuItem::init;

    void refresh() override;
    void setMenuVisible(bool visible) override;
    // The goods information of the object; no sound.
    void menuInfoCallback(engine::Ref* sender);

    engine::Node* getMenuNode() const { return _menuNode; }
    engine::MenuItem* getInfoButton() const { return _infoButton; }
    engine::Node* getEnchantMark() const { return _enchantMark; }
    engine::Node* getAreaMark() const { return _areaMark; }

private:
    engine::Node* _menuNode = nullptr;
    engine::MenuItem* _infoButton = nullptr;
    engine::Node* _enchantMark = nullptr;
    engine::Node* _areaMark = nullptr;
};

class ObjectInvenMenuItemBackground : public ObjectInvenMenuItem {
public:
    static constexpr int kCardType = 11;

    static ObjectInvenMenuItemBackground* create(InvenBackground* unit,
                                                 const engine::ccMenuCallback& selectCallback,
                                                 const engine::ccMenuCallback& applyCallback,
                                                 const engine::ccMenuCallback& sellCallback);
    virtual bool init(InvenBackground* unit, const engine::ccMenuCallback& selectCallback,
                      const engine::ccMenuCallback& applyCallback,
                      const engine::ccMenuCallback& sellCallback);
    using ObjectInvenMenuItem::init;

    void setMenuVisible(bool visible) override;

    engine::Node* getMenuNode() const { return _menuNode; }

private:
    engine::Node* _menuNode = nullptr;
};

// The action menu: the shown buttons stacked and centred on "inven_menu_table9.png", 24 points above
// the first and below the last, 12 between.
class ObjectInvenMenuItemMenuNode : public engine::Node {
public:
    static constexpr float kWidth = 337;
    static constexpr float kEdge = 24;
    static constexpr float kGap = 12;

    // The first and second buttons may be null; the third shows only when `showThird`.
    virtual bool init(int no, long endTime, engine::MenuItem* first, engine::MenuItem* second,
                      engine::MenuItem* third, bool showThird);
    using engine::Node::init;

    // The buttons shown, top to bottom.
    const std::vector<engine::MenuItem*>& getButtons() const { return _buttons; }

private:
    std::vector<engine::MenuItem*> _buttons;
};

class ObjectInvenMenuItemMenuNodeObject : public ObjectInvenMenuItemMenuNode {
public:
    static ObjectInvenMenuItemMenuNodeObject* create(int no, long endTime,
                                                     const engine::ccMenuCallback& place,
                                                     const engine::ccMenuCallback& enchant,
                                                     const engine::ccMenuCallback& sell);
    virtual bool init(int no, long endTime, const engine::ccMenuCallback& place,
                      const engine::ccMenuCallback& enchant, const engine::ccMenuCallback& sell);
    using ObjectInvenMenuItemMenuNode::init;
};

class ObjectInvenMenuItemMenuNodeBackground : public ObjectInvenMenuItemMenuNode {
public:
    static ObjectInvenMenuItemMenuNodeBackground* create(int no, long endTime,
                                                         const engine::ccMenuCallback& apply,
                                                         const engine::ccMenuCallback& sell);
    virtual bool init(int no, long endTime, const engine::ccMenuCallback& apply,
                      const engine::ccMenuCallback& sell);
    using ObjectInvenMenuItemMenuNode::init;
};
