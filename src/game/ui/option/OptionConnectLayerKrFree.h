// The stand-alone edition's account tab: Google Play games, device connect, the app information and
// the withdraw button (the Facebook row is built but hidden). The account-search answers the packet
// router hands it are still recorded (their flow comes with the account move).
#pragma once

#include "game/ui/option/OptionAccountPage.h"
#include "gamecenter/http/GCReplySeams.h"

class OptionConnectLayerKrFree : public GCPlatformLinkSeam<OptionConnectLayerKrFree, OptionAccountPage> {
public:
    static constexpr const char* kSeamName = "OptionConnectLayerKrFree";
    using GCPlatformLinkSeam<OptionConnectLayerKrFree, OptionAccountPage>::create;
    static OptionConnectLayerKrFree* create(const engine::Size& size) {
        return engine::createWithInit<OptionConnectLayerKrFree>(size);
    }
    engine::Node* createListNodeAppInfo() { return optionkit::appInfoListNode(); }
    engine::Node* createListNodeWithdraw(const engine::ccMenuCallback& callback) {
        return optionkit::withdrawRow(callback);
    }

protected:
    const Edition& edition() const override {
        static const Edition kEdition{kSeamName, false};
        return kEdition;
    }
};
