// A cook station: turns its recipe into food over a timed run, shows idle, cooking and done, and can
// be worked by a part-timer ("alba") with a cook character at the station.
#pragma once

#include <string>

#include "common/UserInfo.h"
#include "game/manager/AlbaManager.h"
#include "game/object/FixedObjectProduction.h"
#include "game/object/ObjectMenuCheck.h"

class ObjectCookData;

class FixedObjectCook : public FixedObjectProduction, public IAlbaObserver {
public:
    static FixedObjectCook* create(int objectNo, int gameType, bool isFromStorage, long endTime) {
        return make<FixedObjectCook>(objectNo, gameType, isFromStorage, endTime);
    }
    FixedObjectCook();
    ~FixedObjectCook() override;

    using FixedObjectProduction::init;
    bool init(int objectNo, int gameType, bool isFromStorage, long endTime) override;

    // The whole station from server data (login, install and visit replies).
    void setProduce(int state, long startTime, long endTime, int albaState, const std::string& albaUserId,
                    const std::string& albaNickname, int albaLevel, int albaKind, int albaType,
                    const std::string& reservedUserId, int employeeNo, long employeeEndTime);
    // The player started cooking: the run, state 2 and the costs flying in.
    void startProduce(long startTime, long endTime);
    // The cook-fast item shortened the run.
    void setProduceEndTime(long endTime);
    // The food was harvested.
    void resetProduce();
    int getFoodNo() const override;
    int getCookFastCostItem() const { return 1; }

    void produceCompleteForced() override;
    int getOutputCount() const override;
    int getTotalOutputCount() const override;
    int getBonusOutputCount() const override { return 0; }
    int getInstantlyCompleteCostRuby() const override;

    // Part-timer operations, from server replies and the part-timer windows.
    void albaRequest(const std::string& userId, const std::string& nickname);
    void albaReject();
    void albaStart(long albaStart, long albaEnd);
    void updateAlba(int albaState, const std::string& userId, const std::string& nickname, int level,
                    int albaKind, int albaType, const std::string& reservedUserId, int employeeNo,
                    long employeeEndTime);
    void assignAlba(int albaType, const std::string& reservedUserId);
    bool isAlbaUser() const;
    bool isAlbaReservedUser() const;
    int getAlbaState() const { return _albaState; }
    void setAlbaState(int state);
    void setEmployee(int no, long endTime);

    void onAlbaUpdate(bool requestEnabled) override;
    virtual ObjectCookData* getCookData() const { return _cookData; }
    virtual const UserInfo& getAlbaUserInfo() const { return _albaUser; }
    virtual int getAlbaKind() const { return _albaKind; }
    virtual int getAlbaTaye() const { return _albaType; }
    virtual const UserInfo& getAlbaReservedUserInfo() const { return _reservedUser; }
    virtual int getEmployeeNo() const { return _employeeNo; }
    virtual int getEmployeeEndTime() const { return _employeeEndTime; }

    void process(long now) override;
    void setArea(Area* area) override;
    Employee* getEmployee() const override;
    // The cook character's node while a part-timer works (null otherwise).
    engine::Node* getEmployeeNode() const { return _employee; }
    void setState(int state) override;
    void setDirection(int direction) override;
    // Sell, store and store all (tags 7, 8, 9) ask first while cooking, done or worked.
    void menuCallback(engine::Node* sender) override;
    void menuCheckYesCallback(engine::Ref* sender);
    void menuAlbaCheckYesCallback(engine::Ref* sender);
    // Whether the tile where the cook character stands is free.
    bool isEmployeePlaceEnabled() const;
    engine::Node* getAlbaEffect() const { return _albaEffect; }

    using FixedObjectProduction::setPosition;
    void setPosition(const engine::Vec2& position) override;
    void onEnter() override;
    void setOpacity(uint8_t opacity) override;

protected:
    // Hands an edit-menu choice on to the base's handling (the sale or storage itself).
    virtual void passMenuOn(engine::Node* sender);

private:
    void refreshEmployeeVisible();
    // The base's handling of the held menu item, once.
    void runHeldSender();
    void playCostAnimation();

    ObjectCookData* _cookData = nullptr;
    engine::Node* _readyBalloon = nullptr;
    engine::Node* _completeBalloon = nullptr;
    int _albaState = 0;
    UserInfo _albaUser;
    int _albaKind = 0, _albaType = 0;
    UserInfo _reservedUser;
    engine::Node* _albaEffect = nullptr;
    engine::Node* _albaBalloon = nullptr;
    int _employeeNo = 0;
    int32_t _employeeEndTime = 0;
    engine::Node* _employee = nullptr;
    objmenu::HeldSender _heldSender;
};
