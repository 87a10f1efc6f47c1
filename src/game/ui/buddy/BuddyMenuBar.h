// The buddy panel of a shop scene: a toggle in the bottom-left corner that slides the buddy list up
// from below the screen and back, and, while folded, a small card of the buddy after the shop on
// screen. One of the screen's fold-outs: opening it folds the others, and it folds at once when
// another opens.
#pragma once

#include <string>

#include "engine/2d/MenuItem.h"
#include "engine/Layer.h"
#include "game/manager/GameManager.h"
#include "game/ui/buddy/BuddyMenuLayer.h"
#include "game/ui/main/FoldOut.h"

namespace engine {
class Menu;
}
class BuddyMenuItem;

class BuddyMenuBar : public engine::Layer, public IControlObserver, public BuddyMenuLayerDelegate {
public:
    static constexpr float kSlideTime = 0.2f;
    static constexpr int kAwardNo = 2023;

    static BuddyMenuBar* create(const std::string& id, const engine::ccMenuCallback& buddyItemCallback,
                                const engine::ccMenuCallback& addCallback);
    BuddyMenuBar();
    ~BuddyMenuBar() override;

    // Folds at once unless the source is this bar or its list.
    virtual void onControlUpdate(engine::Node* source) override;
    virtual void buddyMenuLayerNextBuddyUpdated(BuddyInfo* next) override;
    bool init(const std::string& id, const engine::ccMenuCallback& buddyItemCallback,
              const engine::ccMenuCallback& addCallback);
    using engine::Layer::init;

    void switchSub(engine::Ref* sender);
    void expandSub();
    void foldSub();
    void foldSubNoAnim();
    bool isExpanded() const { return _expanded; }
    // Rebuilds the next-buddy card; none for null.
    void setNextBuddy(BuddyInfo* info);

    engine::MenuItemToggle* getToggle() const { return _toggle; }
    BuddyMenuLayer* getListLayer() const { return _listLayer; }
    engine::Menu* getNextBuddyMenu() const { return _nextMenu; }
    // The next-buddy card, or null.
    BuddyMenuItem* getNextBuddyCard() const;

private:
    // Stops a slide still running; a pending removal goes with it.
    void stopSlide();

    FoldOutControl _control{this, this};
    bool _expanded = false;
    engine::MenuItemToggle* _toggle = nullptr;
    engine::Menu* _toggleMenu = nullptr;
    BuddyMenuLayer* _listLayer = nullptr;
    engine::Menu* _nextMenu = nullptr;
    engine::ccMenuCallback _buddyItemCallback;
};
