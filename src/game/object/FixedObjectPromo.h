// The promotion shop's objects: a field, a cook stand with a cook at work and the advertisement
// gacha. None has timers; each shows a touch-reward balloon while its promotion state is 1.
#pragma once

#include "game/object/FixedObject.h"

class ObjectCookData;

// The three kinds, and per kind its reward balloon's tag (one row each in PromoObject's table).
enum class PromoKind { Material, CookStand, AdGacha };

// The promotion state shared by the three: 0 nothing to collect, 1 a reward waits.
class PromoObject : public FixedObject {
public:
    // The balloon tag of a kind's touch reward: 18 help, 19 part-timer, 20 ad gacha.
    static int rewardBalloonTag(PromoKind kind);
    int getPromoState() const { return _promoState; }
    // Removes the kind's reward balloon and, for state 1, adds a new one.
    void setPromoState(int state);
    PromoKind getPromoKind() const { return _kind; }

protected:
    explicit PromoObject(PromoKind kind) : _kind(kind) {}
    // The object in the promotion shop: its rows, `area` with its inner layers, then `state`.
    bool initPromo(Area* area, int objectNo, int gameType, int state);

private:
    PromoKind _kind;
    int _promoState = 0;
};

class FixedObjectPromoMaterial : public PromoObject {
public:
    static FixedObjectPromoMaterial* create(Area* area, int objectNo);
    FixedObjectPromoMaterial() : PromoObject(PromoKind::Material) {}
    using PromoObject::init;
    virtual bool init(Area* area, int objectNo) { return initPromo(area, objectNo, 3, 3); }
};

class FixedObjectPromoAdGacha : public PromoObject {
public:
    static FixedObjectPromoAdGacha* create(Area* area, int objectNo);
    FixedObjectPromoAdGacha() : PromoObject(PromoKind::AdGacha) {}
    using PromoObject::init;
    virtual bool init(Area* area, int objectNo) { return initPromo(area, objectNo, 3, 3); }
};

class FixedObjectPromoCookStand : public PromoObject {
public:
    static FixedObjectPromoCookStand* create(Area* area, int objectNo, int employeeNo);
    FixedObjectPromoCookStand() : PromoObject(PromoKind::CookStand) {}
    using PromoObject::init;
    bool init(Area* area, int objectNo, int employeeNo);

    Employee* getEmployee() const override;
    engine::Node* getEmployeeNode() const { return _employee; }
    int getEmployeeNo() const { return _employeeNo; }
    bool isEmployeePlaceEnabled() const;
    void setState(int state) override;
    void setDirection(int direction) override;
    using PromoObject::setPosition;
    void setPosition(const engine::Vec2& position) override;
    void onEnter() override;

private:
    void refreshEmployeeVisible();

    ObjectCookData* _cookData = nullptr;
    int _employeeNo = 0;
    engine::Node* _employee = nullptr;
};
