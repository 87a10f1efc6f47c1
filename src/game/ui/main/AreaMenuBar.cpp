/*
 * Moves the player between the first area (index 0) and the stores (index 1 and up) with a main
 * toggle, a fan of buttons for the other stores and a fold-out switch for that fan. init builds
 * the main menus and fans once and keeps them retained; later code only attaches them to the layer
 * or takes them off, with _shownMainMenu and _shownFan pointing at the current pair. Area updates
 * set the store count and selection, while button taps ask AreaManager to change the area. Store s
 * counts from 0 and sits at area index s + 1.
 */
#include "game/ui/main/AreaMenuBar.h"

#include <algorithm>

#include "base/util/NodeHelper.h"
#include "base/util/StringUtil.h"
#include "engine/2d/Menu.h"
#include "engine/2d/MenuItem.h"
#include "engine/Log.h"
#include "engine/UserDefault.h"
#include "game/area/Area.h"
#include "game/manager/SoundManager.h"

using namespace engine;

namespace {
constexpr int kButtonSound = 32;
constexpr int kStoreType = 2;
// The fan's button places around the main position, in the order of the other stores.
const Vec2 kFanOffsets[AreaMenuBar::kMaxStores - 1] = {Vec2(-179, 55), Vec2(-171, -77), Vec2(-76, -171),
                                                       Vec2(58, -179)};

// A toggle of two picture buttons, each with its pressed frame.
MenuItemToggle* twoStateToggle(const std::string& first, const std::string& second,
                               const ccMenuCallback& callback) {
    // Index 0 of the toggle shows the first picture, index 1 the second. A missing frame gives
    // null, which makes init fail.
    MenuItem* a = SpriteMenuItem(first, nullptr);
    MenuItem* b = SpriteMenuItem(second, nullptr);
    GAME_ASSERT(a && b, "area menu button frames missing");
    if (!a || !b) return nullptr;
    Vector<MenuItem*> items;
    items.pushBack(a);
    items.pushBack(b);
    MenuItemToggle* toggle = MenuItemToggle::createWithCallback(callback, items);
    if (toggle) toggle->setName(first);
    return toggle;
}
}  // namespace

AreaMenuBar* AreaMenuBar::create() {
    return createWithInit<AreaMenuBar>();
}

AreaMenuBar::AreaMenuBar() {
    AreaManager::getInstance()->attach(this);
}

AreaMenuBar::~AreaMenuBar() {
    if (AreaManager::hasInstance()) AreaManager::getInstance()->detach(this);
    // These releases balance the retain in retainedMenu. The null tests cover an init that stopped
    // early and left later slots empty.
    if (_singleMainMenu) _singleMainMenu->release();
    for (Menu* menu : _mainMenus)
        if (menu) menu->release();
    for (Menu* menu : _fans)
        if (menu) menu->release();
}

Menu* AreaMenuBar::retainedMenu(Node* item) {
    // The extra reference keeps a menu alive while it is off the layer; without it, taking the
    // menu off its parent would free it.
    Menu* menu = Menu::create();
    menu->retain();
    if (item) menu->addChild(item);
    return menu;
}

bool AreaMenuBar::init() {
    if (!Layer::init()) return false;
    const Size size = getContentSize();
    // Measured from the top right corner: a 1920 by 1080 layer puts the main button at (1790,
    // 847).
    const Vec2 mainPosition(size.width - 130, size.height - 233);
    const ccMenuCallback toggled = [this](Ref* s) { menuToggleCallback(s); };

    MenuItemToggle* single = twoStateToggle("areamenu_mainbtn_store", "areamenu_mainbtn_farm", toggled);
    _singleMainMenu = retainedMenu(single);
    _singleMainMenu->setPosition(mainPosition);
    if (!single) return false;
    for (int s = 0; s < kMaxStores; ++s) {
        MenuItemToggle* toggle =
            twoStateToggle(fmtStr("areamenu_mainbtn2_store%d", s), "areamenu_mainbtn2_farm", toggled);
        // The menu goes into its slot before the toggle is tested, so the destructor releases it
        // even when init fails here.
        Menu*& main = _mainMenus[static_cast<size_t>(s)];
        main = retainedMenu(toggle);
        main->setPosition(mainPosition);
        if (!toggle) return false;

        Menu*& fan = _fans[static_cast<size_t>(s)];
        fan = retainedMenu(nullptr);
        fan->setPosition(mainPosition);
        // Places are handed out without a gap for the store itself: in the fan of store 2, stores
        // 0, 1, 3 and 4 take places 0 to 3. The offsets are relative to the fan, which already
        // stands at mainPosition.
        int slot = 0;
        for (int k = 0; k < kMaxStores; ++k) {
            if (k == s) continue;
            MenuItem* button =
                SpriteMenuItem(fmtStr("areamenu_subbtn_store%d", k), [this](Ref* b) { menuSubCallback(b); });
            GAME_ASSERT(button, "store fan button frame missing");
            if (!button) return false;
            button->setPosition(kFanOffsets[slot++]);
            // The tag is the store number; setStoreNum reads it for visibility and menuSubCallback
            // for the target area.
            fan->addChild(button, 0, k);
        }
    }

    static const char* const kFrames[3] = {"ctrlicon_left.png", "ctrlicon_right.png", "ctrlicon_fix.png"};
    FoldOutSwitch::Hooks hooks;
    // The hooks read _shownFan when they run, so they act on the fan of the store selected at that
    // moment.
    hooks.show = [this] {
        if (_shownFan && !_shownFan->getParent()) addChild(_shownFan);
    };
    hooks.hide = [this] {
        if (_shownFan) _shownFan->removeFromParentAndCleanup(true);
    };
    hooks.afterTap = [](int index) {
        // setStoreNum reads this to bring the fan back pinned; a tap that ends in another state
        // stores false.
        UserDefault::getInstance()->setBoolForKey(kPinnedKey, index == FoldOutSwitch::Pinned);
        UserDefault::getInstance()->flush();
    };
    return _switch.init(&_control, kFrames, Vec2(size.width - 288, size.height - 254),
                        Vec2(size.width - 408, size.height - 254), hooks);
}

MenuItemToggle* AreaMenuBar::getShownMainToggle() const {
    if (!_shownMainMenu || _shownMainMenu->getChildren().empty()) return nullptr;
    return dynamic_cast<MenuItemToggle*>(_shownMainMenu->getChildren().at(0));
}

void AreaMenuBar::takeShownOff() {
    // Only takes the menus off the layer; their retained references keep them ready to be added
    // again.
    if (_shownMainMenu) _shownMainMenu->removeFromParentAndCleanup(true);
    if (_shownFan) _shownFan->removeFromParentAndCleanup(true);
    _shownMainMenu = nullptr;
    _shownFan = nullptr;
}

void AreaMenuBar::showMainMenu(int store, int toggleIndex) {
    if (_shownMainMenu) _shownMainMenu->removeFromParentAndCleanup(true);
    // The index is not checked here, so store must lie between 0 and kMaxStores - 1. The fan is
    // left alone and callers switch it themselves.
    _shownMainMenu = _mainMenus[static_cast<size_t>(store)];
    addChild(_shownMainMenu);
    if (MenuItemToggle* toggle = getShownMainToggle())
        toggle->setSelectedIndex(static_cast<unsigned int>(toggleIndex));
}

void AreaMenuBar::setStoreNum(int count) {
    _storeNum = count;
    takeShownOff();
    // The switch's menu comes off in every case, because one store or none needs no fan and a
    // larger count adds it again below.
    if (Menu* control = _switch.getMenu()) control->removeFromParentAndCleanup(true);
    if (count == 1) {
        _shownMainMenu = _singleMainMenu;
        addChild(_shownMainMenu);
        return;
    }
    if (count <= 0) return;

    // With a count of 3, the fan of store 0 shows the buttons tagged 1 and 2 and hides the rest.
    for (Menu* fan : _fans)
        for (Node* button : fan->getChildren()) button->setVisible(button->getTag() < count);
    // Keeps the selection inside the stores that remain: store 4 selected with a count of 3
    // becomes store 2.
    _selectedStore = std::min(_selectedStore, std::min(count, static_cast<int>(kMaxStores)) - 1);
    _shownMainMenu = _mainMenus[static_cast<size_t>(_selectedStore)];
    _shownFan = _fans[static_cast<size_t>(_selectedStore)];
    addChild(_shownMainMenu);
    _switch.reset();
    addChild(_switch.getMenu());
    // A player who has never tapped the switch gets true, so the fan starts open and pinned.
    if (UserDefault::getInstance()->getBoolForKey(kPinnedKey, true)) {
        expandSub();
        fixSub();
    }
}

void AreaMenuBar::menuToggleCallback(Ref* sender) {
    MenuItemToggle* toggle = dynamic_cast<MenuItemToggle*>(sender);
    // Toggle index 0 goes with area 0, as in onAreaUpdate; otherwise the target is the selected
    // store, so store 2 gives area 3.
    const int index = toggle && toggle->getSelectedIndex() == 0 ? 0 : _selectedStore + 1;
    _control.takeControl();
    AreaManager::getInstance()->setCurrAreaByIndex(index);
    SoundManager::getInstance()->playSoundByNo(kButtonSound, false);
}

void AreaMenuBar::menuSubCallback(Ref* sender) {
    Node* button = dynamic_cast<Node*>(sender);
    if (!button) return;
    const int k = button->getTag();
    if (k < 0 || k >= kMaxStores) return;
    _control.takeControl();
    AreaManager::getInstance()->setCurrAreaByIndex(k + 1);
    // Clear the layer before adding the new pair, since a menu that already has a parent must not
    // be added again.
    takeShownOff();
    _selectedStore = k;
    showMainMenu(k, 1);
    _shownFan = _fans[static_cast<size_t>(k)];
    addChild(_shownFan);
    SoundManager::getInstance()->playSoundByNo(kButtonSound, false);
}

void AreaMenuBar::menuSubControlCallback(Ref* sender) {
    _switch.onTap(sender);
}

void AreaMenuBar::expandSub() {
    _switch.expand();
}

void AreaMenuBar::foldSub() {
    _switch.fold();
}

void AreaMenuBar::fixSub() {
    _switch.pin();
}

void AreaMenuBar::onControlUpdate(Node* control) {
    _switch.onControl(control);
}

bool AreaMenuBar::isStore(Area* area) {
    return area && area->getType() == kStoreType;
}

void AreaMenuBar::onAreaUpdate(Area* added, Area* removed, Area*, Area* current) {
    // Stores past the fifth change neither the count nor the fan.
    if (isStore(added)) {
        // With five stores counted, a sixth only raises _uncountedStores. The next removal takes
        // that one back first, so the count stays at 5 and the menus are not rebuilt.
        if (_storeNum < kMaxStores)
            setStoreNum(_storeNum + 1);
        else
            ++_uncountedStores;
    }
    if (isStore(removed)) {
        if (_uncountedStores > 0)
            --_uncountedStores;
        else
            setStoreNum(std::max(0, _storeNum - 1));
    }
    // Runs after the count changes above, so the menus already match the new number of stores.
    if (!current || _storeNum <= 0) return;
    const int i = AreaManager::getInstance()->getAreaIndex(current);
    if (i < 0) return;
    if (_storeNum == 1) {
        if (MenuItemToggle* toggle = getShownMainToggle()) toggle->setSelectedIndex(i == 0 ? 0 : 1);
        return;
    }
    // Area 3 selects store 2. Area 0 keeps the earlier selection, so the toggle can lead back to
    // that store.
    if (i > 0 && i - 1 < kMaxStores) _selectedStore = i - 1;
    showMainMenu(_selectedStore, i == 0 ? 0 : 1);
    Menu* fan = _fans[static_cast<size_t>(_selectedStore)];
    // A fan on display is swapped for the new store's fan. A folded one stays off, and only the
    // pointer moves on, ready for the next time the fan is shown.
    if (_shownFan && _shownFan->getParent()) {
        if (_shownFan != fan) {
            _shownFan->removeFromParentAndCleanup(true);
            addChild(fan);
        }
    }
    _shownFan = fan;
}
