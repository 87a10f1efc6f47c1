// The global edition's account tab: Google Play games, Facebook, profile pictures, the game language
// and device connect. The account-search answers the packet router hands it are still recorded
// (their flow comes with the account move).
#pragma once

#include "game/ui/option/OptionAccountPage.h"
#include "gamecenter/http/GCReplySeams.h"

class OptionSocialLayerGl : public GCPlatformLinkSeam<OptionSocialLayerGl, OptionAccountPage> {
public:
    static constexpr const char* kSeamName = "OptionSocialLayerGl";
    using GCPlatformLinkSeam<OptionSocialLayerGl, OptionAccountPage>::create;
    static OptionSocialLayerGl* create(const engine::Size& size) {
        return engine::createWithInit<OptionSocialLayerGl>(size);
    }

protected:
    const Edition& edition() const override {
        static const Edition kEdition{kSeamName, true};
        return kEdition;
    }
};
