// The window that starts cooking at one of the player's own cook stations: the recipe (food, portions,
// sale price, time, experience), five cost slots with a stock balloon while touched, the station's
// part-timer mark, and the change part-timer, enchant and cook buttons. Cook and enchant hand the
// popup back to its opener, which reads the station with getCookObject.
#pragma once

#include <string>
#include <vector>

#include "engine/2d/MenuItem.h"
#include "engine/ui/Widget.h"
#include "game/ui/popup/AlbaTypeSelectPopupLayer.h"
#include "game/ui/popup/PopupLayer.h"

class FixedObjectCook;

class CookStartPopupLayer : public PopupLayer, public AlbaTypeSelectDelegate {
public:
    static constexpr int kSlotCount = 5;
    static constexpr int kSoundButton = 32;

    // Null when the frame cannot be built.
    static CookStartPopupLayer* create(FixedObjectCook* station, const engine::ccMenuCallback& cookCallback,
                                       const engine::ccMenuCallback& enchantCallback);

    void onAlbaTypeSelected(FixedObjectCook* station, int type, const std::string& userId) override;
    using PopupLayer::init;
    virtual bool init(FixedObjectCook* station, const engine::ccMenuCallback& cookCallback,
                      const engine::ccMenuCallback& enchantCallback);
    virtual FixedObjectCook* getCookObject() const { return _station; }

    // Redraws the part-timer panel for a type; the user id counts for type 2 only.
    void assignAlba(int type, const std::string& userId);
    // Shows the slot's stock balloon while the finger rests on it.
    void touchEventMaterial(engine::Ref* sender, engine::ui::Widget::TouchEventType kind);
    void menuCookStartCallback(engine::Ref* sender);
    void menuEnchantCallback(engine::Ref* sender);
    void menuAlbaTypeSelectCallback(engine::Ref* sender);

    engine::Node* getAlbaPanel() const { return _albaPanel; }
    // The slot widgets 0 to 4 and their backgrounds (tinted red for a lacking cost).
    engine::ui::Button* getSlot(int index) const;
    engine::Node* getSlotBackground(int index) const;
    // The stock balloon of a slot; null for a slot without a cost.
    engine::Node* getStockBalloon(int index) const;
    // The buttons in their order (change part-timer, enchant, cook), only those shown.
    const std::vector<engine::MenuItem*>& getButtons() const { return _buttons; }
    engine::MenuItem* getCookButton() const { return _cookButton; }

private:
    FixedObjectCook* _station = nullptr;
    engine::ccMenuCallback _cookCallback;
    engine::ccMenuCallback _enchantCallback;
    engine::Node* _albaPanel = nullptr;
    engine::ui::Button* _slots[kSlotCount] = {};
    engine::Node* _slotBackgrounds[kSlotCount] = {};
    // The stock balloons; they belong to the popup's tree.
    engine::Node* _slotBalloons[kSlotCount] = {};
    std::vector<engine::MenuItem*> _buttons;
    engine::MenuItem* _cookButton = nullptr;
};
