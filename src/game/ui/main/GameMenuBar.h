// The own shop's main menu: one main button in the bottom-right corner that slides a row of nine sub
// buttons (shop, inventory, edit mode, costume, collection, achievements, notices, gift mailbox,
// options) up from the bottom edge, with new marks on the achievement and gift buttons and on the
// main button. While folded, a row of extra buttons stands left of the main button: in the Korean
// stand-alone edition the cool-time ad cook item.
#pragma once

#include <array>
#include <string>

#include "engine/2d/MenuItem.h"
#include "engine/Layer.h"
#include "game/manager/AwardManager.h"
#include "game/manager/CoolTimeAdCookItemManager.h"
#include "game/ui/main/FoldOut.h"

namespace engine {
class Label;
class Menu;
class Sprite;
}  // namespace engine

class GameMenuBar : public engine::Layer, public IControlObserver, public IAwardObserver {
public:
    static constexpr int kSubButtons = 9;
    static constexpr int kAwardTag = 5;
    static constexpr int kGiftTag = 7;

    // Callbacks 0 to 8: the sub buttons with tags 0 to 8; 9: the folded row's button with tag 0.
    // Null when init fails.
    static GameMenuBar* create(const engine::ccMenuCallback& shop, const engine::ccMenuCallback& inven,
                               const engine::ccMenuCallback& edit, const engine::ccMenuCallback& costume,
                               const engine::ccMenuCallback& collection, const engine::ccMenuCallback& award,
                               const engine::ccMenuCallback& notice,
                               const engine::ccMenuCallback& giftMailbox,
                               const engine::ccMenuCallback& option,
                               const engine::ccMenuCallback& coolTimeAdCookItem);
    GameMenuBar();
    ~GameMenuBar() override;
    using engine::Layer::init;
    bool init(const std::array<engine::ccMenuCallback, 10>& callbacks);

    void onControlUpdate(engine::Node* control) override;
    void onAwardUpdate(bool rewardWaiting) override;
    virtual engine::Vec2 getDropPosition() const { return _dropPosition; }

    void setNewAward(bool on);
    void setNewGift(bool on);

    void expandSub();
    void foldSub();
    void foldSubNoAnim();
    void switchSub(engine::Ref* sender);
    void subMenuCallbackExpand(engine::Ref* sender);
    void subMenuCallbackFold(engine::Ref* sender);
    // The main button carries the mark exactly when a sub button carries one.
    void refreshMainNew();
    void internalSetNewMark(engine::Node* node, bool on);

    bool isOpen() const { return _open; }
    engine::MenuItemToggle* getMainButton() const { return _mainButton; }
    engine::Menu* getSubMenu() const { return _subMenu; }
    engine::Menu* getFoldedMenu() const { return _foldedMenu; }
    engine::MenuItem* getSubButton(int tag) const;

private:
    std::array<engine::ccMenuCallback, 10> _callbacks;
    engine::Menu* _mainMenu = nullptr;
    engine::Menu* _subMenu = nullptr;     // retained
    engine::Menu* _foldedMenu = nullptr;  // retained
    engine::MenuItemToggle* _mainButton = nullptr;
    bool _open = false;
    engine::Vec2 _dropPosition;
    FoldOutControl _control{this, this};
};

// The folded row's button of the Korean stand-alone edition: the cook-fast item's picture with the
// reward count, counting down to the next rewarded video, then tappable with the play icon.
class GameMenuBarMenuItemCoolTimeAdCookItem : public engine::MenuItemSprite,
                                              public ICoolTimeAdCookItemObserver {
public:
    static GameMenuBarMenuItemCoolTimeAdCookItem* create(const engine::ccMenuCallback& callback);
    GameMenuBarMenuItemCoolTimeAdCookItem();
    ~GameMenuBarMenuItemCoolTimeAdCookItem() override;
    using engine::MenuItemSprite::init;
    bool init(const engine::ccMenuCallback& callback);
    void onEnter() override;

    void onCoolTimeAdCookItemUpdate(int state) override;
    void refresh();
    void remainTimeStep(float dt);
    static std::string getRemainTimeString(int seconds);

    engine::Sprite* getPlayIcon() const { return _playIcon; }
    engine::Label* getCountLabel() const { return _countLabel; }
    engine::Label* getTimeLabel() const { return _timeLabel; }
    bool isCounting() const { return _counting; }

private:
    void stopCountdown();

    engine::Sprite* _playIcon = nullptr;
    engine::Label* _countLabel = nullptr;
    engine::Label* _timeLabel = nullptr;
    bool _counting = false;
};
