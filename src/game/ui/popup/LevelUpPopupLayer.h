// The popup of a new player level: the level, the gold and ruby it awards, a scrolling row of the
// products it unlocks (an object opens its mini shop) and fireworks while it is open. Closing it
// leads to the edition's follow-up: the evaluation at chosen levels (global), the review lead or an
// interstitial (Korean stand-alone).
#pragma once

#include <vector>

#include "engine/2d/MenuItem.h"
#include "game/ui/popup/PopupLayer.h"

class LevelUpPopupLayer : public PopupLayer {
public:
    static constexpr int kParticleFirework = 504;
    static constexpr int kSoundOpen = 51;
    static constexpr int kSoundFirework = 49;

    static LevelUpPopupLayer* create(int level);
    virtual bool init(int level);
    using PopupLayer::init;

    void onEnter() override;
    void onExit() override;
    // One firework, then the next wait drawn anew in [0.2, 0.5) s.
    void effectStep(float dt);
    void objectBuyCallback(engine::Ref* sender);

    int getLevel() const { return _level; }
    // The tiles of the unlocked products in their row order.
    const engine::Vector<engine::MenuItem*>& getTiles() const { return _tiles; }
    // The reward bars shown (gold first), none when the level awards neither.
    const std::vector<engine::Node*>& getRewardBars() const { return _rewardBars; }

private:
    void scheduleFirework();
    void editionFollowUp();

    int _level = 0;
    engine::Vector<engine::MenuItem*> _tiles;
    std::vector<engine::Node*> _rewardBars;
};

// One product tile of the level-up row; its tag is the product number.
class LevelUpListItem : public engine::MenuItemSprite {
public:
    // Kind 0 area expansion, 1 object, 2 background, 3 costume.
    static LevelUpListItem* create(int kind, int number, const engine::ccMenuCallback& callback);
    using engine::MenuItemSprite::init;
    virtual bool init(int kind, int number, const engine::ccMenuCallback& callback);
};
