// The beginner package offer: an image popup with the package's reward picture, the time left to buy
// it, a buy button and a box that keeps the automatic showing away for the rest of the day. create
// gives null when there is nothing to show now.
#pragma once

#include "game/ui/popup/PopupLayer.h"
#include "game/ui/shop/PackageShopBuy.h"

namespace engine {
class Label;
class MenuItemToggle;
}  // namespace engine

class PackageShopLayerBeginner
    : public PopupLayerImage,
      public PackageShopBuy<PackageShopLayerBeginner, shopbuy::kBeginnerPackageReply,
                            shopbuy::kBeginnerPackageDelivery> {
public:
    static constexpr const char* kSkipKey = "gm_todayskip_beginner";
    static constexpr const char* kSkipDayKey = "gm_todayskip_beginner_time";
    static constexpr const char* kCountdownKey = "remainTimeStep";

    // The beginner time in seconds; forced when the player asked for the window (no not-today test).
    static PackageShopLayerBeginner* create(int beginnerTime, bool forced);
    using PopupLayerImage::init;
    virtual bool init(int beginnerTime, bool forced);

    void remainTimeStep(float dt);
    void menuCheckShowTodayCallback(engine::Ref* sender);
    // Opens the confirmation, then sound 32.
    void menuBuyCallback(engine::Ref* sender);
    // A successful buy closes the window.
    void afterPackageBuy() { closeWithAnim(); }

    int getProductNo() const { return _productNo; }
    float getRemainTime() const { return _remainTime; }
    engine::Label* getTimeLabel() const { return _timeLabel; }
    engine::MenuItemToggle* getCheckBox() const { return _checkBox; }
    engine::Label* getCheckCaption() const { return _checkCaption; }
    engine::MenuItem* getBuyButton() const { return _buyButton; }

private:
    int _productNo = 0;
    float _remainTime = 0;
    engine::Label* _timeLabel = nullptr;
    engine::MenuItemToggle* _checkBox = nullptr;
    engine::Label* _checkCaption = nullptr;
    engine::MenuItem* _buyButton = nullptr;
};
