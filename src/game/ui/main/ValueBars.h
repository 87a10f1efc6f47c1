// The resource value bars of the main screen: a display class per value (frame, icon, number with
// thousands separators) and a bound class per display class that reads the player's value when
// built and follows its subject while it lives. Gold, ruby and hearts play the plus effect when
// their value rises.
#pragma once

#include <cstdint>

#include "base/ui/Bar.h"
#include "game/manager/InvenItemManager.h"
#include "game/user/PlayerObserver.h"

// A value bar whose label shows the value with thousands separators.
class ResourceBar : public ValueBar {
public:
    void setValue(int64_t value) override;
    // Plays the plus effect first when `plus` is set and the value rises above the shown one.
    void showValue(int64_t value, bool plus);

protected:
    // The frame, the icon (a null one is logged and left out) and the number label "0".
    bool initBar(const std::string& frameName, engine::Node* icon, const engine::ccMenuCallback& callback);
};

// Display classes.
#define RESOURCE_BAR(Class, frame, icon)                           \
    class Class : public ResourceBar {                             \
    public:                                                        \
        using ResourceBar::init;                                   \
        virtual bool init(const engine::ccMenuCallback& callback); \
    };
#define PLAYER_BAR(...)
#define INVEN_BAR(...)
#include "game/ui/main/ResourceBars.def"

// The count of one item; its icon is the item's own picture at height 88. An item without a row
// shows its count without an icon.
class ItemBar : public ResourceBar {
public:
    using ResourceBar::init;
    virtual bool init(int itemNo, const engine::ccMenuCallback& callback);
    int getItemNo() const { return _itemNo; }

protected:
    int32_t _itemNo = 0;
};

// Bound classes: those of a player value observe the player, those of an item count the item
// inventory; both are made with `create()` (not tappable) or `createWithCallback`.
#define BOUND_BAR_CREATE(Class)                                               \
    static Class* create();                                                   \
    static Class* createWithCallback(const engine::ccMenuCallback& callback); \
    Class();                                                                  \
    ~Class() override;                                                        \
    bool init(const engine::ccMenuCallback& callback) override;
#define RESOURCE_BAR(...)
#define PLAYER_BAR(Class, Display, Name, getter, plus)             \
    class Class : public Display, public IPlayer##Name##Observer { \
    public:                                                        \
        BOUND_BAR_CREATE(Class)                                    \
        void onPlayer##Name##Update(int value) override;           \
    };
#define INVEN_BAR(Class, Display, itemNo, plus)                                                     \
    class Class : public Display, public IInvenItemObserver {                                       \
    public:                                                                                         \
        BOUND_BAR_CREATE(Class)                                                                     \
        void onInvenItemUpdate(InvenItem* added, InvenItem* removed, InvenItem* modified) override; \
    };
#include "game/ui/main/ResourceBars.def"
#undef BOUND_BAR_CREATE

// Bound to the untimed count of the item it was made for.
class PlayerItemBar : public ItemBar, public IInvenItemObserver {
public:
    static PlayerItemBar* create(int itemNo);
    static PlayerItemBar* createWithCallback(int itemNo, const engine::ccMenuCallback& callback);
    PlayerItemBar();
    ~PlayerItemBar() override;
    bool init(int itemNo, const engine::ccMenuCallback& callback) override;
    void onInvenItemUpdate(InvenItem* added, InvenItem* removed, InvenItem* modified) override;
};
