/*
 * Implements the value bars, most of them generated from the rows of ResourceBars.def, which is
 * included twice here: first for the init of the display classes, then for the bodies of the bound
 * classes. A bound bar attaches to its subject in the constructor, reads the current value in
 * init, takes changes through its observer method and detaches in the destructor. Changes run
 * through showValue, which decides on the plus effect, into setValue, which stores the number and
 * rewrites the label; the first value and a removed item go to setValue directly.
 */
#include "game/ui/main/ValueBars.h"

#include "base/util/DownFileUtils.h"
#include "base/util/NodeHelper.h"
#include "base/util/StringUtil.h"
#include "db/DataDB.h"
#include "engine/2d/Sprite.h"
#include "engine/Log.h"
#include "engine/text/Label.h"
#include "game/user/PlayerUser.h"

using namespace engine;

namespace {
constexpr float kItemIconHeight = 88;

int untimedCount(int itemNo) {
    return InvenItemManager::getInstance()->getNum(itemNo, 0);
}

// An inventory change seen by a bar counting `itemNo`: an added or modified unit of the item shows
// its count, a removed one shows 0; units of other items leave the bar alone.
void applyItemUpdate(ResourceBar* bar, int itemNo, bool plus, InvenItem* added, InvenItem* removed,
                     InvenItem* modified) {
    // The unit's number is the new count, not a difference: a bar at 5 told of a modified unit
    // with 8 shows 8. Null units are skipped. Removal is tested last, so it wins if the same call
    // also reports the item as added or modified, and it plays no effect.
    if (added && added->getNo() == itemNo) bar->showValue(added->getNum(), plus);
    if (modified && modified->getNo() == itemNo) bar->showValue(modified->getNum(), plus);
    if (removed && removed->getNo() == itemNo) bar->setValue(0);
}
}  // namespace

// 1234567 is shown as "1,234,567". The cast gives commifyStr the same type on every platform, as
// int64_t is long on some and long long on others.
void ResourceBar::setValue(int64_t value) {
    ValueBar::setValue(value);
    if (_label) _label->setString(commifyStr(static_cast<long long>(value)));
}

void ResourceBar::showValue(int64_t value, bool plus) {
    // The comparison has to come before setValue, which replaces the old value. From 100, a new
    // value of 150 plays the effect; 100 again or 80 does not.
    if (plus && value > getValue()) effectPlus();
    setValue(value);
}

// Only a failing ValueBar::init makes this fail; a bar without an icon is still usable. The label
// is made here with the text "0", so a value set earlier would not show. That is why the bound
// classes finish their display init before they call setValue.
bool ResourceBar::initBar(const std::string& frameName, Node* icon, const ccMenuCallback& callback) {
    if (!ValueBar::init(frameName, callback)) return false;
    GAME_ASSERT(icon, "bar icon missing");
    if (icon) setIcon(icon);
    setLabel(Label::createWithBMFont(DownFileUtils::getInstance()->getFontPath("bmfonticon_w43.fnt"), "0",
                                     TextHAlignment::LEFT));
    return true;
}

#define RESOURCE_BAR(Class, frame, icon)                                          \
    bool Class::init(const ccMenuCallback& callback) {                            \
        return initBar(frame, Sprite::createWithSpriteFrameName(icon), callback); \
    }
#define PLAYER_BAR(...)
#define INVEN_BAR(...)
#include "game/ui/main/ResourceBars.def"

// The number is kept even when the item has no row or its picture can't be loaded; the icon is
// then null and initBar goes on without it.
bool ItemBar::init(int itemNo, const ccMenuCallback& callback) {
    _itemNo = itemNo;
    Sprite* icon = nullptr;
    if (ItemData* item = DataDB::getInstance()->getItemData(itemNo)) {
        icon = Sprite::create(item->getIconFullPath());
        if (icon) FitNodeByHeight(icon, kItemIconHeight);
    }
    return initBar("basebar_table.png", icon, callback);
}

#define BOUND_BAR_CREATE(Class)                                        \
    Class* Class::create() {                                           \
        return createWithCallback(ccMenuCallback());                   \
    }                                                                  \
    Class* Class::createWithCallback(const ccMenuCallback& callback) { \
        return engine::createWithInit<Class>(callback);                \
    }
#define RESOURCE_BAR(...)
// One word, Name, yields the attach, detach and observer method names, so it must match PlayerUser
// and the observer interface exactly: Level would give attachLevel, detachLevel and
// onPlayerLevelUpdate. The first value goes through setValue rather than showValue, so a bar that
// has just been built doesn't play the plus effect.
#define PLAYER_BAR(Class, Display, Name, getter, plus) \
    BOUND_BAR_CREATE(Class)                            \
    Class::Class() {                                   \
        PlayerUser::getInstance()->attach##Name(this); \
    }                                                  \
    Class::~Class() {                                  \
        PlayerUser::getInstance()->detach##Name(this); \
    }                                                  \
    bool Class::init(const ccMenuCallback& callback) { \
        if (!Display::init(callback)) return false;    \
        setValue(PlayerUser::getInstance()->getter()); \
        return true;                                   \
    }                                                  \
    void Class::onPlayer##Name##Update(int value) {    \
        showValue(value, plus);                        \
    }
// All these bars attach to the one inventory manager whatever item they count, so applyItemUpdate
// has to pick out the changes of their own itemNo.
#define INVEN_BAR(Class, Display, itemNo, plus)                                                \
    BOUND_BAR_CREATE(Class)                                                                    \
    Class::Class() {                                                                           \
        InvenItemManager::getInstance()->attach(this);                                         \
    }                                                                                          \
    Class::~Class() {                                                                          \
        InvenItemManager::getInstance()->detach(this);                                         \
    }                                                                                          \
    bool Class::init(const ccMenuCallback& callback) {                                         \
        if (!Display::init(callback)) return false;                                            \
        setValue(untimedCount(itemNo));                                                        \
        return true;                                                                           \
    }                                                                                          \
    void Class::onInvenItemUpdate(InvenItem* added, InvenItem* removed, InvenItem* modified) { \
        applyItemUpdate(this, itemNo, plus, added, removed, modified);                         \
    }
#include "game/ui/main/ResourceBars.def"
#undef BOUND_BAR_CREATE

// The item number is a run-time argument here, whereas INVEN_BAR fixes it per class, so these
// bodies are written out by hand.
PlayerItemBar* PlayerItemBar::create(int itemNo) {
    return createWithCallback(itemNo, ccMenuCallback());
}

PlayerItemBar* PlayerItemBar::createWithCallback(int itemNo, const ccMenuCallback& callback) {
    return engine::createWithInit<PlayerItemBar>(itemNo, callback);
}

// The bar is attached before init stores its item number; until then _itemNo is 0.
PlayerItemBar::PlayerItemBar() {
    InvenItemManager::getInstance()->attach(this);
}

PlayerItemBar::~PlayerItemBar() {
    InvenItemManager::getInstance()->detach(this);
}

// The display init comes first because it makes the label that the count is written to.
bool PlayerItemBar::init(int itemNo, const ccMenuCallback& callback) {
    if (!ItemBar::init(itemNo, callback)) return false;
    setValue(untimedCount(itemNo));
    return true;
}

void PlayerItemBar::onInvenItemUpdate(InvenItem* added, InvenItem* removed, InvenItem* modified) {
    // The false turns the plus effect off, so a rising count just changes the number.
    applyItemUpdate(this, _itemNo, false, added, removed, modified);
}
