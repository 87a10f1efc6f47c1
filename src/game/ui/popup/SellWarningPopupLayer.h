// CookTableSellWarningPopupLayer and KeepTableSellWarningPopupLayer: the yes/no box of their popup
// row with the mute line of their notice, asked before a cook station or keep that holds food is sold
// or stored. Not built while the notice is muted; Yes stores the notice when the check is ticked.
#pragma once

#include "engine/2d/MenuItem.h"
#include "game/ui/popup/BasePopupLayer.h"
#include "game/ui/popup/PopupKit.h"

template <int NoticeNo, int PopupNo>
class SellWarningPopupLayer : public BasePopupLayer {
public:
    // Whether the player muted this warning for good.
    static bool IsNotSeeAgain() { return popupkit::MuteLine::isMuted(NoticeNo); }

    // The box of the popup row with the yes callback; false when muted or without the row.
    bool build(const engine::ccMenuCallback& yesCallback);
    virtual void menuCheckCallback(engine::Ref* sender);
    // Yes: the notice stored when ticked, then the yes callback, sound 32 and the close.
    void menuCallback2(engine::Ref* sender) override;

    bool isChecked() const { return _mute.isChecked(); }

private:
    popupkit::MuteLine _mute{NoticeNo, popupkit::MuteStore::OnConfirmTicked};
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
