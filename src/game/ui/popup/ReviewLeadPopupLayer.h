// The stand-alone edition's invitation to review the game, offered after a level-up at one of the five
// target levels of the dictionary until the player has opened the review page once (the setting
// "krfree_gm_reivew_clicked"). Row 8001 gives its title, icon and message.
#pragma once

#include "game/ui/popup/BasePopupLayer.h"

class ReviewLeadPopupLayer : public BasePopupLayer {
public:
    static constexpr int kRow = 8001;
    static const char* const kClickedKey;

    // Null once the review page was opened, at a level that is not a target level, or without the row.
    static ReviewLeadPopupLayer* create(int level);

    using BasePopupLayer::init;
    virtual bool init(int level);
    // Sound 28; the flag stored, the review page opened, then the close.
    virtual void okCallback(engine::Ref* sender);
    // Sound 28, then the close; the popup comes again at the next target level.
    virtual void cancelCallback(engine::Ref* sender);
};
