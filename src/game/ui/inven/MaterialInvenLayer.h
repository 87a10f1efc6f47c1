// The material storage: a scrolling grid of small cards, one per material unit the player holds or
// has unlocked, with the player's bars and the material bar on top. A card opens the material's
// sell window; the level-mission tutorial may point its arrow at one card.
#pragma once

#include <vector>

#include "base/ui/TouchBlockLayer.h"
#include "game/manager/InvenMaterialManager.h"
#include "game/ui/FullScreenFrame.h"
#include "game/ui/inven/InvenListItem.h"

class PlayerMaterialBar;
class ScrollMenu;
namespace engine {
namespace extension {
class ScrollView;
}
}  // namespace engine

// A material's card: its name, icon and the count of its one untimed unit, which it follows.
class MaterialInvenLayerItem : public InvenListItemSmall, public IInvenMaterialObserver {
public:
    MaterialInvenLayerItem();
    ~MaterialInvenLayerItem() override;
    static MaterialInvenLayerItem* create(int materialNo, const engine::ccMenuCallback& callback);
    virtual bool init(int materialNo, const engine::ccMenuCallback& callback);
    using InvenListItemSmall::init;
    // Only the modified unit of this card's material is read.
    void onInvenMaterialUpdate(InvenMaterial* added, InvenMaterial* removed,
                               InvenMaterial* modified) override;
};

class MaterialInvenLayer : public TouchBlockLayer {
public:
    MaterialInvenLayer();
    static MaterialInvenLayer* create();
    bool init() override;
    void onKeyReleased(engine::EventKeyboard::KeyCode code, engine::Event* event) override;

    void menuCloseCallback(engine::Ref* sender);
    void listItemCallback(engine::Ref* sender);
    void focus(int materialNo);
    void unfocus();

    ScrollMenu* getScrollMenu() const { return _scrollMenu; }
    engine::Node* getFocusArrow() const { return _focusArrow; }
    engine::extension::ScrollView* getScrollView() const { return _scrollView; }
    engine::Node* getGrid() const { return _grid; }
    const fullscreen::FrameParts& getFrame() const { return _frame; }
    const std::vector<engine::Node*>& getBars() const { return _bars; }
    PlayerMaterialBar* getMaterialBar() const { return _materialBar; }

    static constexpr float kColumnPitch = 312;
    static constexpr float kRowPitch = 372;

private:
    fullscreen::Sheets _sheets;
    fullscreen::FrameParts _frame;
    ScrollMenu* _scrollMenu = nullptr;
    engine::Node* _focusArrow = nullptr;
    engine::extension::ScrollView* _scrollView = nullptr;
    engine::Node* _grid = nullptr;
    std::vector<engine::Node*> _bars;
    PlayerMaterialBar* _materialBar = nullptr;
};
