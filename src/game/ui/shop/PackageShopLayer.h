// The package shop: the packages of one shop table side by side in a horizontal list under a banner.
// A tap on a package asks whether to buy it; its information button shows what it holds. The window
// hears every change of the package inventory and refreshes its cells. Two windows differ only in
// their banner and table.
#pragma once

#include <string>

#include "engine/ui/ListView.h"
#include "game/manager/InvenPackageManager.h"
#include "game/ui/popup/PopupLayer.h"
#include "game/ui/shop/PackageShopBuy.h"

namespace engine {
class Sprite;
}  // namespace engine
class PackageShopItem;

class PackageShopLayer
    : public PopupLayer,
      public IInvenPackageObserver,
      public PackageShopBuy<PackageShopLayer, shopbuy::kPackageShopReply, shopbuy::kPackageShopDelivery> {
public:
    static constexpr float kWidth = 1314;
    static constexpr float kHeight = 1029;
    static constexpr float kItemMargin = 8;

    ~PackageShopLayer() override;

    void onInvenPackageUpdate(InvenPackage* added, InvenPackage* removed, InvenPackage* modified) override;
    using PopupLayer::init;
    // The banner may be null (left out).
    virtual bool init(engine::Sprite* banner, const std::string& table);

    void selectedItemEvent(engine::Ref* sender, engine::ui::ListView::EventType type);
    // The sender is the activated cell: its confirmation, then sound 32.
    void listItemCallback(engine::Ref* sender);
    // The sender is a cell's information button: the package's contents.
    void listItemInfoCallback(engine::Ref* sender);

    engine::ui::ListView* getListView() const { return _listView; }
    engine::Sprite* getBanner() const { return _banner; }
    // The cell of list row i, null past the end.
    PackageShopItem* getItem(int index) const;
    int getItemCount() const;

protected:
    PackageShopLayer();

private:
    engine::ui::ListView* _listView = nullptr;
    engine::Sprite* _banner = nullptr;
};

// The banner picture under the UI folder; null when the file is missing.
engine::Sprite* packageShopBanner(const std::string& file);

// Each window is its banner and table.
template <class Self, const char* kBanner, const char* kTable>
class PackageShopLayerOf : public PackageShopLayer {
public:
    static Self* create() { return controlrow::create<Self>(); }
    using PackageShopLayer::init;
    bool init() override { return PackageShopLayer::init(packageShopBanner(kBanner), kTable); }
};

// The two windows: banner (under the UI folder) and table.
namespace packageshop {
inline constexpr char kNormalBanner[] = "popupshop_image/packageshop_banner.png";
inline constexpr char kNormalTable[] = "t_shop_package_normal";
inline constexpr char kJpInappBanner[] = "popupshop_image/packageshop_banner_jpinapp.png";
inline constexpr char kJpInappTable[] = "t_shop_package_jpinapp";
}  // namespace packageshop
class PackageShopLayerNormal final
    : public PackageShopLayerOf<PackageShopLayerNormal, packageshop::kNormalBanner,
                                packageshop::kNormalTable> {};
class PackageShopLayerJpInapp final
    : public PackageShopLayerOf<PackageShopLayerJpInapp, packageshop::kJpInappBanner,
                                packageshop::kJpInappTable> {};
