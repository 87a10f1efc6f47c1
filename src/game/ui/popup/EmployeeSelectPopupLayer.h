// The employee select popups: the player's employees (staff costumes) in a horizontal list, with the
// count of free and all employees, an information button per row and the employee shop button. The
// sell-stand kind dresses a stand's seller in the picked employee (sent to the server); the
// part-timer kind hands the pick to its delegate.
#pragma once

#include <cstdint>

#include "engine/2d/MenuItem.h"
#include "game/ui/inven/InvenListItem.h"
#include "game/ui/popup/PopupLayer.h"

namespace engine {
class Menu;
}

class FixedObject;
class FixedObjectSellStand;
class InvenEmployee;
class InvenEmployeeEquipHandler;
class RequestHandler;

class EmployeeSelectDelegate {
public:
    virtual ~EmployeeSelectDelegate() = default;
    // Called at most once per popup, right before it closes; end time 0 for an unlimited employee.
    virtual void employeeSelected(int no, long endTime) = 0;
};

// One employee: a large inventory cell of type 12; the basic employee (number 0) shows "~".
class EmployeeSelectListItem : public InvenListItemLarge {
public:
    static EmployeeSelectListItem* create(InvenEmployee* employee, const engine::ccMenuCallback& callback);
    using InvenListItemLarge::init;
    virtual bool init(InvenEmployee* employee, const engine::ccMenuCallback& callback);
    // Opens the goods information of the employee over the popup.
    void menuInfoCallback(engine::Ref* sender);

    // The information button's menu goes with the card's time.
    void setMenuVisible(bool visible) override;

    engine::MenuItem* getInfoItem() const { return _infoItem; }
    engine::Menu* getMenu() const { return _menu; }

private:
    engine::MenuItem* _infoItem = nullptr;
    engine::Menu* _menu = nullptr;
};

class EmployeeSelectPopupLayer : public PopupLayer {
public:
    static constexpr int kInvenTypeEmployee = 12;

    // What a tap on a row does.
    virtual void menuListItemCallback(engine::Ref* row) = 0;
    using PopupLayer::init;
    bool init() override;
    // The row of every employee not expired yet, side by side, in a scroll menu.
    engine::Node* createContainer();
    // Opens the employee shop and closes this popup.
    void menuEmployeeBuyCallback(engine::Ref* sender);

    engine::Label* getCountLabel() const { return _countLabel; }
    const engine::Vector<engine::MenuItem*>& getRows() const { return _rows; }
    engine::Node* getListBackground() const { return _listBackground; }
    engine::MenuItem* getBuyItem() const { return _buyItem; }

protected:
    engine::Label* _countLabel = nullptr;
    engine::Node* _listBackground = nullptr;
    engine::MenuItem* _buyItem = nullptr;
    engine::Vector<engine::MenuItem*> _rows;
};

class EmployeeSelectPopupLayerSellStand : public EmployeeSelectPopupLayer {
public:
    // Null when the object is not a sell stand or the window cannot be built.
    static EmployeeSelectPopupLayerSellStand* create(FixedObject* stand);

    void menuListItemCallback(engine::Ref* row) override;
    using EmployeeSelectPopupLayer::init;
    virtual bool init(FixedObjectSellStand* stand);
    void sendDataCostumeEquip(int no, long endTime);
    void onRecvDataCostumeEquip(RequestHandler* request);

    FixedObjectSellStand* getStand() const { return _stand; }

private:
    FixedObjectSellStand* _stand = nullptr;
};

class EmployeeSelectPopupLayerAlba : public EmployeeSelectPopupLayer {
public:
    static EmployeeSelectPopupLayerAlba* create(EmployeeSelectDelegate* delegate);

    void menuListItemCallback(engine::Ref* row) override;
    using EmployeeSelectPopupLayer::init;
    virtual bool init(EmployeeSelectDelegate* delegate);

private:
    EmployeeSelectDelegate* _delegate = nullptr;
};
