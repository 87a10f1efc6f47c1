// The staff upgrade offer: the current object beside the one it becomes, the step's description and
// its two prices on two buy buttons; at the last step a coming-soon view without buttons. Ruby and
// heart prices ask first; another price the player lacks opens the cost-lack box; the chosen price
// is handed to the opener's callback with the popup.
#pragma once

#include "common/CostInfo.h"
#include "engine/2d/MenuItem.h"
#include "game/ui/popup/PopupLayer.h"

class FixedObject;
class StaffUpgradeData;

class StaffUpgradePopupLayer : public PopupLayer {
public:
    static constexpr int kRowRubyCheck = 5202;
    static constexpr int kRowHeartCheck = 5203;
    static constexpr int kHeartItemNo = 5003;
    // The armature of the next step's glow, held while a popup exists.
    static const char* const kEffectFile;

    StaffUpgradePopupLayer();
    ~StaffUpgradePopupLayer() override;

    // Null without the object's upgrade row, or its next object's rows.
    static StaffUpgradePopupLayer* create(FixedObject* object, const engine::ccMenuCallback& callback1,
                                          const engine::ccMenuCallback& callback2);

    virtual void menuUpgradeCallback1(engine::Ref* sender);
    virtual void menuUpgradeCallback2(engine::Ref* sender);
    // Cost 1 or 2 carried out: its callback with the popup and sound 40, then the close.
    virtual void menuUpgradeCheckYesCallback1(engine::Ref* sender);
    virtual void menuUpgradeCheckYesCallback2(engine::Ref* sender);
    using PopupLayer::init;
    virtual bool init(FixedObject* object, const engine::ccMenuCallback& callback1,
                      const engine::ccMenuCallback& callback2);
    virtual FixedObject* getObject() const { return _object; }

    // The buy buttons; null at the last step.
    engine::MenuItem* getButton1() const { return _button1; }
    engine::MenuItem* getButton2() const { return _button2; }

private:
    void buy(int n);
    void carryOut(int n);

    FixedObject* _object = nullptr;
    engine::ccMenuCallback _callback1;
    engine::ccMenuCallback _callback2;
    engine::MenuItem* _button1 = nullptr;
    engine::MenuItem* _button2 = nullptr;
};
