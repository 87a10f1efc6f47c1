// The batch-harvest confirmation: row 5801's message, the mute line of notice 1 and the harvest-all
// button. Not built while notice 1 is muted; the harvest button stores the check, ticked or not,
// and hands the building to the delegate.
#pragma once

#include "engine/2d/MenuItem.h"
#include "game/ui/SceneDelegates.h"
#include "game/ui/popup/PopupKit.h"
#include "game/ui/popup/PopupLayer.h"

class FixedObject;

class BatchHarvestCheckPopupLayer : public PopupLayer {
public:
    static constexpr int kNotice = 1;
    static constexpr int kRow = 5801;

    // The player muted the confirmation for good (notice 1).
    static bool IsNotSeeAgain() { return popupkit::MuteLine::isMuted(kNotice); }
    // Null while muted or without row 5801.
    static BatchHarvestCheckPopupLayer* create(BatchHarvestCheckPopupLayerDelegate* delegate,
                                               FixedObject* object);

    using PopupLayer::init;
    virtual bool init(BatchHarvestCheckPopupLayerDelegate* delegate, FixedObject* object);
    virtual void menuCheckCallback(engine::Ref* sender);
    // Sound 32, the check stored, the delegate's harvest, then closed.
    virtual void menuOkCallback(engine::Ref* sender);

    bool isChecked() const { return _mute.isChecked(); }
    FixedObject* getObject() const { return _object; }
    engine::Label* getMsgLabel() const { return _msgLabel; }
    engine::MenuItem* getOkItem() const { return _okItem; }

private:
    BatchHarvestCheckPopupLayerDelegate* _delegate = nullptr;
    FixedObject* _object = nullptr;
    popupkit::MuteLine _mute{kNotice, popupkit::MuteStore::OnConfirm};
    engine::Label* _msgLabel = nullptr;
    engine::MenuItem* _okItem = nullptr;
};
