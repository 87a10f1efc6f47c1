// The stand-alone edition's account tab: Google Play games, device connect, the app information and
// the withdraw button (the Facebook row is built but hidden).
#pragma once

#include "game/ui/option/OptionAccountPage.h"
#include "game/ui/option/OptionKit.h"

class OptionConnectLayerKrFree : public OptionAccountPage {
public:
    static OptionConnectLayerKrFree* create(const engine::Size& size) {
        return engine::createWithInit<OptionConnectLayerKrFree>(size);
    }
    engine::Node* createListNodeAppInfo() { return optionkit::appInfoListNode(); }
    engine::Node* createListNodeWithdraw(const engine::ccMenuCallback& callback) {
        return optionkit::withdrawRow(callback);
    }

protected:
    const Edition& edition() const override {
        static const Edition kEdition{"OptionConnectLayerKrFree", false};
        return kEdition;
    }
};
