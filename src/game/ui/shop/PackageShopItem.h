// A cell of the package shop's list: the package's full picture with an information button, under the
// package state table of its state.
#pragma once

#include "game/ui/shop/PackageShopCell.h"

class PackageShopItem : public PackageShopCell {
public:
    static constexpr float kWidth = 396;
    static constexpr float kHeight = 581;

    PackageShopItem();
    static PackageShopItem* create(int productNo, const engine::ccMenuCallback& callback,
                                   const engine::ccMenuCallback& infoCallback);
    static engine::Size GetSize() { return engine::Size(kWidth, kHeight); }
    using PackageShopCell::init;
    virtual bool init(int productNo, const engine::ccMenuCallback& callback,
                      const engine::ccMenuCallback& infoCallback);

    engine::MenuItem* getInfoButton() const { return _infoButton; }

private:
    engine::MenuItem* _infoButton = nullptr;
};
