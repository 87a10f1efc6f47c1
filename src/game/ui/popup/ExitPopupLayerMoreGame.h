// The stand-alone edition's exit box: quit the game (yes), stay (no or the back key), or open the page of
// more games in the browser, which leaves the box open. Row 5001 gives its title, icon and message.
#pragma once

#include <string>

#include "game/ui/popup/BasePopupLayer.h"

class ExitPopupLayerMoreGame : public BasePopupLayer {
public:
    static constexpr int kRow = 5001;

    static ExitPopupLayerMoreGame* create(const std::string& moreGamesUrl);

    using BasePopupLayer::init;
    virtual bool init(const std::string& moreGamesUrl);
    // Each plays sound 28 first. Yes ends the game, no closes, more games opens the address.
    virtual void yesCallback(engine::Ref* sender);
    virtual void noCallback(engine::Ref* sender);
    virtual void moreGameCallback(engine::Ref* sender);

    const std::string& getMoreGamesUrl() const { return _moreGamesUrl; }

private:
    std::string _moreGamesUrl;
};
