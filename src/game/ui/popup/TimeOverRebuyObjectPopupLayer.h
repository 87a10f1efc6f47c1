// The rebuy offer of a placed object whose time ran out: rebuy sets its new end time (a touch-reward
// or batch-harvest object stands complete at once), remove takes it off its area.
#pragma once

#include "game/ui/popup/TimeOverRebuyPopupLayer.h"

class FixedObject;
class TimeOverRebuyObjectHandler;
class TimeOverRemoveObjectHandler;

class TimeOverRebuyObjectPopupLayer : public TimeOverRebuyPopupLayer {
public:
    static TimeOverRebuyObjectPopupLayer* create(FixedObject* object);

    void menuRebuyCallback(engine::Ref* sender) override;
    void menuRemoveCallback(engine::Ref* sender) override;
    using TimeOverRebuyPopupLayer::init;
    virtual bool init(FixedObject* object);

    void sendDataRebuyObject(FixedObject* object);
    void sendDataRemoveObject(FixedObject* object);
    void onRecvDataRebuyObject(TimeOverRebuyObjectHandler* sender);
    void onRecvDataRemoveObject(TimeOverRemoveObjectHandler* sender);

    FixedObject* getObject() const { return _object; }

private:
    FixedObject* _object = nullptr;  // the area owns it
};
