// One page of the package and level-up shop: the package's full picture with its state overlay
// (a warning table over the whole page), and for a level-up offer a bar with the time left to buy it.
#pragma once

#include "game/ui/shop/PackageShopCell.h"

namespace engine {
class Sprite;
}  // namespace engine

class PackageAndLevelUpShopItem : public PackageShopCell {
public:
    static constexpr const char* kRemainTimeKey = "remainTimeStep";

    // endTime: the device second until which a level-up offer may be bought; 0 for a package.
    PackageAndLevelUpShopItem();
    static PackageAndLevelUpShopItem* create(int productNo, long endTime,
                                             const engine::ccMenuCallback& callback);
    using PackageShopCell::init;
    virtual bool init(int productNo, long endTime, const engine::ccMenuCallback& callback);

    // The keep-time bar (made on the first call) showing the seconds left, not below 0, counting
    // down once a second while above 0.
    void setRemainTime(long seconds);
    void setRemainTimeLabel(float seconds);
    void remainTimeStep(float dt);
    // The offer stays on its page and can still be bought.
    void timeOver() {}

    engine::Sprite* getRemainTimeBar() const { return _remainBar; }
    engine::Label* getRemainTimeLabel() const { return _remainLabel; }
    float getRemainTime() const { return _remainTime; }

private:
    float _remainTime = 0;
    engine::Sprite* _remainBar = nullptr;
    engine::Label* _remainLabel = nullptr;
};
