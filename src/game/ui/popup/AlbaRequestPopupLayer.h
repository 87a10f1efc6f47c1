// The part-timer request popup of a buddy visit: the job at the buddy's cook station (reward, food,
// time left, work time, the area's reduction, enchant level) and the employee the part-timer wears,
// with its bonuses. The request uses a free part-timer slot, else one ticket after a confirmation.
// The limit popup, shown when neither is left, leads to the ticket shop.
#pragma once

#include <cstdint>
#include <string>

#include "engine/2d/MenuItem.h"
#include "game/ui/popup/AlbaPopupParts.h"
#include "game/ui/popup/EmployeeSelectPopupLayer.h"
#include "game/ui/popup/PopupLayer.h"

class FixedObject;
class FixedObjectCook;
class RequestHandler;

class AlbaRequestPopupLayer : public PopupLayer, public EmployeeSelectDelegate {
public:
    static constexpr int kTypeSlot = 0;
    static constexpr int kTypeTicket = 1;
    static constexpr int kTicketItem = 5002;
    static constexpr int kRowTicketConfirm = 5603;
    static constexpr int kResultResync = 19;
    static constexpr int kResultReread = 505;

    // Null when the station is not a cook station or the frame cannot be built.
    static AlbaRequestPopupLayer* create(const std::string& buddyId, FixedObject* station, int rateView,
                                         int rateReal);

    void employeeSelected(int no, long endTime) override;
    using PopupLayer::init;
    virtual bool init(const std::string& buddyId, FixedObject* station, int rateView, int rateReal);

    // Shows another employee: picture and bonuses.
    void setEmployee(int no, long endTime);
    void menuRequestCallback(engine::Ref* sender);
    void menuEmployeeSelectCallback(engine::Ref* sender);
    void popupAlbaRequstByItemYesCallback(engine::Ref* sender);
    void sendDataAlbaRequest(int type);
    void onRecvDataAlbaRequest(RequestHandler* request);

    // Part-time work in seconds: the station's part-timer time less the real rate, rounded (.5 down).
    static int workTime(int albaProduceTime, int rateReal);

    int getEmployeeNo() const { return _employeeNo; }
    long getEmployeeEndTime() const { return _employeeEndTime; }
    engine::Sprite* getEmployeePicture() const { return _employeePicture; }
    const albapopup::BonusTable& getBonusTable() const { return _bonus; }
    engine::Node* getNamed(const std::string& name) const;
    engine::MenuItem* getRequestItem() const { return _requestItem; }
    engine::MenuItem* getEmployeeItem() const { return _employeeItem; }

private:
    std::string _buddyId;
    FixedObjectCook* _station = nullptr;
    int _employeeNo = 0;
    long _employeeEndTime = 0;
    engine::Sprite* _employeePicture = nullptr;
    albapopup::BonusTable _bonus;
    engine::MenuItem* _requestItem = nullptr;
    engine::MenuItem* _employeeItem = nullptr;
};

class AlbaRequestOverPopupLayer : public PopupLayer {
public:
    static constexpr int kRow = 507;

    static AlbaRequestOverPopupLayer* create(const engine::ccMenuCallback& callback);
    using PopupLayer::init;
    virtual bool init(const engine::ccMenuCallback& callback);
    // Acts once: the button is disabled, sound 32, the callback with the popup, then the close.
    void menuOkCallback(engine::Ref* sender);

    engine::Label* getMessageLabel() const { return _message; }
    engine::MenuItem* getBuyItem() const { return _buyItem; }

private:
    engine::ccMenuCallback _callback;
    engine::Label* _message = nullptr;
    engine::MenuItem* _buyItem = nullptr;
};
