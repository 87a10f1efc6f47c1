// A part-timer's offer on one of the player's cooking stations: the station, the player who offers
// (user bar and costume, with the costume's bonuses), the cooking time left now and with the
// part-timer, and the closeness that denying loses and accepting gains. Deny and accept hand the popup
// back to the opener, which reads the station with getObject; the popup sends nothing.
#pragma once

#include "engine/2d/MenuItem.h"
#include "game/ui/popup/AlbaPopupParts.h"
#include "game/ui/popup/PopupLayer.h"

class FixedObject;
class UserBar;

class AlbaAcceptPopupLayer : public PopupLayer {
public:
    // The station is otherwise set by init.
    explicit AlbaAcceptPopupLayer(FixedObject* station = nullptr) : _station(station) {}

    // Null when the station is not a cook station or lacks its object, property or costume row.
    static AlbaAcceptPopupLayer* create(FixedObject* station, int rateView, int rateReal,
                                        const engine::ccMenuCallback& denyCallback,
                                        const engine::ccMenuCallback& acceptCallback);

    // The callback with the popup and sound 28, then the close.
    virtual void menuRejectCallback(engine::Ref* sender);
    // The callback with the popup and sound 32, then the close.
    virtual void menuAcceptCallback(engine::Ref* sender);
    using PopupLayer::init;
    virtual bool init(FixedObject* station, int rateView, int rateReal,
                      const engine::ccMenuCallback& denyCallback,
                      const engine::ccMenuCallback& acceptCallback);
    virtual FixedObject* getObject() const { return _station; }

    // Seconds the cooking takes with the part-timer: the part-timer time less the real rate, at
    // most what is left.
    static long timeWithAlba(long remain, int albaProduceTime, int rateReal);

    engine::Node* getNamed(const std::string& name) const { return getChildByName(name); }
    const albapopup::BonusTable& getBonusTable() const { return _bonus; }
    UserBar* getUserBar() const { return _userBar; }

private:
    FixedObject* _station = nullptr;
    engine::ccMenuCallback _denyCallback;
    engine::ccMenuCallback _acceptCallback;
    albapopup::BonusTable _bonus;
    UserBar* _userBar = nullptr;
};
