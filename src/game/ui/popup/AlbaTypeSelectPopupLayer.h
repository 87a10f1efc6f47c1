// The choice of who may work at one of the player's cook stations: everybody, mutual buddies, one
// reserved buddy (asked for its ruby cost, then picked in the buddy select popup) or, in the
// Japanese edition, nobody. OK sends the assignment unless nothing changed; the station takes it
// over only when the server accepts, then the delegate is told and the popup closes.
#pragma once

#include <string>
#include <vector>

#include "engine/2d/Menu.h"
#include "engine/2d/MenuItem.h"
#include "game/object/FixedObjectCook.h"
#include "game/ui/popup/BuddySelectPopupLayer.h"
#include "game/ui/popup/PopupLayer.h"

class AlbaAssignHandler;

// Told once, after the station has taken over a new part-timer type (and reserved id for type 2).
class AlbaTypeSelectDelegate {
public:
    virtual ~AlbaTypeSelectDelegate() = default;
    virtual void onAlbaTypeSelected(FixedObjectCook* station, int type, const std::string& userId) = 0;
};

class AlbaTypeSelectPopupLayer : public PopupLayer, public BuddySelectDelegate {
public:
    static constexpr int kTypeAll = 0;
    static constexpr int kTypeEach = 1;
    static constexpr int kTypeReserved = 2;
    static constexpr int kTypeNone = 3;
    static constexpr int kRowReserveCost = 5202;

    // Null when the frame cannot be built.
    static AlbaTypeSelectPopupLayer* create(AlbaTypeSelectDelegate* delegate, FixedObjectCook* station,
                                            int type, const std::string& userId);

    // The buddy select popup's answer: a buddy selects the reserved type, nobody type 0.
    void onBuddySelected(const std::string& userId) override;
    using PopupLayer::init;
    virtual bool init(AlbaTypeSelectDelegate* delegate, FixedObjectCook* station, int type,
                      const std::string& userId);

    void menuToggleCallback(engine::Ref* sender);
    void menuOkCallback(engine::Ref* sender);
    void buddySelectCheckYesCallback(engine::Ref* sender);
    void sendDataAlbaAssign(FixedObjectCook* station, int type, const std::string& userId);
    void onObjectRecvDataAlbaAssign(AlbaAssignHandler* request);

    int getType() const { return _type; }
    const std::string& getUserId() const { return _userId; }
    FixedObjectCook* getStation() const { return _station; }
    AlbaTypeSelectDelegate* getDelegate() const { return _delegate; }
    // The toggles in type order.
    const std::vector<engine::MenuItemToggle*>& getToggles() const { return _toggles; }
    engine::MenuItemToggle* getSelectedToggle() const { return _selectedToggle; }
    engine::MenuItem* getOkButton() const { return _okButton; }

private:
    // Turns the selected toggle off and the toggle of the type on; no toggle for a type without one.
    void selectType(int type);

    AlbaTypeSelectDelegate* _delegate = nullptr;
    FixedObjectCook* _station = nullptr;
    int _type = 0;
    std::string _userId;
    engine::Menu* _toggleMenu = nullptr;
    engine::MenuItemToggle* _selectedToggle = nullptr;
    std::vector<engine::MenuItemToggle*> _toggles;
    engine::MenuItem* _okButton = nullptr;
};
