// The global edition's account tab: Google Play games, Facebook, profile pictures, the game language
// and device connect.
#pragma once

#include "game/ui/option/OptionAccountPage.h"

class OptionSocialLayerGl : public OptionAccountPage {
public:
    static OptionSocialLayerGl* create(const engine::Size& size) {
        return engine::createWithInit<OptionSocialLayerGl>(size);
    }

protected:
    const Edition& edition() const override {
        static const Edition kEdition{"OptionSocialLayerGl", true};
        return kEdition;
    }
};
