// Stand-in: CookTableSellWarningPopupLayer and KeepTableSellWarningPopupLayer of the game popups, with
// only what the objects' edit menus call. Each is the yes/no box of its popup row; a muted notice
// (the player chose not to see it again) or a missing row builds nothing, and `create` gives null.
#pragma once

#include "engine/2d/MenuItem.h"
#include "game/ui/popup/BasePopupLayer.h"

template <int NoticeNo, int PopupNo>
class SellWarningPopupLayer : public BasePopupLayer {
public:
    // Whether the player muted this warning for good.
    static bool IsNotSeeAgain();

    // The box of the popup row with the yes callback; false when muted or without the row.
    bool build(const engine::ccMenuCallback& yesCallback);
};

// Selling, storing or storing all of a cook station that cooks or holds food.
class CookTableSellWarningPopupLayer : public SellWarningPopupLayer<2, 5507> {
public:
    static CookTableSellWarningPopupLayer* create(const engine::ccMenuCallback& yesCallback);
};

// The same for a keep that holds food.
class KeepTableSellWarningPopupLayer : public SellWarningPopupLayer<3, 5509> {
public:
    static KeepTableSellWarningPopupLayer* create(const engine::ccMenuCallback& yesCallback);
};
