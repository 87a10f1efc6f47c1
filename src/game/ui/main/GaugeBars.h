// The gauge bars of the main screen: a value against a maximum, filling from the left. XpBar and
// PopularBar fix the pictures; PlayerXpBar and PlayerPopularBar read the player's values when
// built and follow them while they live.
#pragma once

#include <cstdint>

#include "base/ui/Bar.h"
#include "game/user/PlayerObserver.h"

class XpBar : public GaugeBar {
public:
    using GaugeBar::init;
    virtual bool init(const engine::ccMenuCallback& callback);
};

// Its label shows the value alone, with thousands separators.
class PopularBar : public GaugeBar {
public:
    using GaugeBar::init;
    virtual bool init(const engine::ccMenuCallback& callback);
    void setValue(int64_t value) override;
};

// The maximum is the required experience of the player's level (0, an empty gauge, for a level
// without a row); the value is the player's experience.
class PlayerXpBar : public XpBar, public IPlayerLevelObserver, public IPlayerXpObserver {
public:
    static PlayerXpBar* create();
    static PlayerXpBar* createWithCallback(const engine::ccMenuCallback& callback);
    PlayerXpBar();
    ~PlayerXpBar() override;
    bool init(const engine::ccMenuCallback& callback) override;
    // Moves the maximum only.
    void onPlayerLevelUpdate(int level) override;
    // Plays the plus effect first when the experience rises.
    void onPlayerXpUpdate(int64_t xp) override;
};

class PlayerPopularBar : public PopularBar, public IPlayerPopularObserver {
public:
    static PlayerPopularBar* create();
    static PlayerPopularBar* createWithCallback(const engine::ccMenuCallback& callback);
    PlayerPopularBar();
    ~PlayerPopularBar() override;
    bool init(const engine::ccMenuCallback& callback) override;
    // The maximum first, then the value.
    void onPlayerPopularUpdate(int popular, int maxPopular) override;
};
