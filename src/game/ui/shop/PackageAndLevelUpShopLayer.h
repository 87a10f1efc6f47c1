// The full-screen window of the package offers (the rows of level 0 of t_shop_package_n_levelup) and
// the level-up offers of one level, one page at a time with previous and next arrows. A tap on a page
// asks whether to buy it; the window hears every change of the package inventory and refreshes its
// pages. A touch that no enabled button takes closes it, as do the close button and the back key.
#pragma once

#include <vector>

#include "base/ui/TouchBlockLayer.h"
#include "game/manager/InvenPackageManager.h"
#include "game/ui/shop/PackageShopBuy.h"

namespace engine {
class Menu;
class MenuItem;
}  // namespace engine
class PackageAndLevelUpShopItem;

class PackageAndLevelUpShopLayer
    : public TouchBlockLayer,
      public IInvenPackageObserver,
      public PackageShopBuy<PackageAndLevelUpShopLayer, shopbuy::kPackageAndLevelUpShopReply,
                            shopbuy::kPackageAndLevelUpShopDelivery> {
public:
    static constexpr float kWidth = 1254;
    static constexpr float kHeight = 964;

    // The package flag, the level-up flag, the level whose offers show and the device second at
    // which it was reached.
    static PackageAndLevelUpShopLayer* create(bool packageEnable, bool levelUpEnable, int level,
                                              long levelUpTime);
    PackageAndLevelUpShopLayer();
    ~PackageAndLevelUpShopLayer() override;

    void onInvenPackageUpdate(InvenPackage* added, InvenPackage* removed, InvenPackage* modified) override;
    using TouchBlockLayer::init;
    virtual bool init(bool packageEnable, bool levelUpEnable, int level, long levelUpTime);

    void menuCloseCallback(engine::Ref* sender);
    void menuPrevCallback(engine::Ref* sender);
    void menuNextCallback(engine::Ref* sender);
    // The sender is the tapped page.
    void menuItemCallback(engine::Ref* sender);

    void onKeyReleased(engine::EventKeyboard::KeyCode code, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    engine::Node* getContainer() const { return _container; }
    engine::MenuItem* getCloseButton() const { return _closeButton; }
    engine::MenuItem* getPrevArrow() const { return _prevArrow; }
    engine::MenuItem* getNextArrow() const { return _nextArrow; }
    int getCurrentPage() const { return _currentPage; }
    int getPageCount() const { return static_cast<int>(_pages.size()); }
    PackageAndLevelUpShopItem* getPage(int index) const;

private:
    // The page cells in order: the packages, then the level's offers, each passing the edition rule.
    void collectPages(bool packageEnable, bool levelUpEnable, int level, long levelUpTime);
    void turnPage(int step);

    engine::Node* _container = nullptr;
    engine::Menu* _pageMenu = nullptr;
    engine::MenuItem* _closeButton = nullptr;
    engine::MenuItem* _prevArrow = nullptr;
    engine::MenuItem* _nextArrow = nullptr;
    int _currentPage = 0;
    std::vector<PackageAndLevelUpShopItem*> _pages;  // children of the page menu
};
