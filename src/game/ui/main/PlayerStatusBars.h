// Stand-in: the player's status bars of the main-screen HUD, with only what the product-list frame
// calls: create() gives a bar on "mainbar_value.png" that shows the player's value and follows it.
#pragma once

#include <cstdint>

#include "base/ui/Bar.h"
#include "base/util/DownFileUtils.h"
#include "base/util/StringUtil.h"
#include "engine/text/Label.h"
#include "game/user/PlayerUser.h"

class PlayerStatusBarStandIn : public ValueBar {
protected:
    bool initShowing(int64_t value) {
        if (!ValueBar::init("mainbar_value.png", engine::ccMenuCallback())) return false;
        setLabel(engine::Label::createWithBMFont(
            DownFileUtils::getInstance()->getFontPath("bmfonticon_b43.fnt"), ""));
        show(value);
        return true;
    }
    void show(int64_t value) {
        setValue(value);
        if (getLabel()) getLabel()->setString(commifyStr(static_cast<long long>(value)));
    }
};

#define PLAYER_STATUS_BAR(Class, Name, Type, getter)                                      \
    class Class : public PlayerStatusBarStandIn, public IPlayer##Name##Observer {         \
    public:                                                                               \
        static Class* create() { return engine::createWithInit<Class>(); }                \
        Class() { PlayerUser::getInstance()->attach##Name(this); }                        \
        ~Class() override { PlayerUser::getInstance()->detach##Name(this); }              \
        bool init() override { return initShowing(PlayerUser::getInstance()->getter()); } \
        void onPlayer##Name##Update(Type value) override { show(value); }                 \
    };

PLAYER_STATUS_BAR(PlayerLevelBar, Level, int, getLevel)
PLAYER_STATUS_BAR(PlayerXpBar, Xp, int64_t, getXp)
PLAYER_STATUS_BAR(PlayerGoldBar, Gold, int, getGold)
PLAYER_STATUS_BAR(PlayerRubyBar, Ruby, int, getRuby)
#undef PLAYER_STATUS_BAR

// The player model keeps no heart count yet: the bar shows 0.
class PlayerHeartBar : public PlayerStatusBarStandIn {
public:
    static PlayerHeartBar* create() { return engine::createWithInit<PlayerHeartBar>(); }
    bool init() override { return initShowing(0); }
};
