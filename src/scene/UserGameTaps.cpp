// What a touch on the own shop means: taps and long presses on placed objects by play state, function
// type, state and balloon, taps on the floor, walls, background and walkers, and the area's notices.
#include <string>

#include "db/DataDB.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "franchise/FranChiseMainLayer.h"
#include "game/area/Area.h"
#include "game/character/Character.h"
#include "game/manager/AreaManager.h"
#include "game/manager/ClientAwardManager.h"
#include "game/manager/InvenMaterialManager.h"
#include "game/manager/SoundManager.h"
#include "game/object/FixedObject.h"
#include "game/object/FixedObjectCook.h"
#include "game/object/FixedObjectKeep.h"
#include "game/object/FixedObjectMaterial.h"
#include "game/object/FixedObjectStaff.h"
#include "game/object/ObjectMenuCheck.h"
#include "game/ui/help/AutoHelpLayer.h"
#include "game/ui/inven/MaterialInvenLayer.h"
#include "game/ui/inven/ObjectEnchantLayer.h"
#include "game/ui/main/PlayerStatusBars.h"
#include "game/ui/manito/ManitoLayer.h"
#include "game/ui/popup/AlbaAcceptPopupLayer.h"
#include "game/ui/popup/BatchHarvestCheckPopupLayer.h"
#include "game/ui/popup/BuildCompletePopupLayer.h"
#include "game/ui/popup/CookStartPopupLayer.h"
#include "game/ui/popup/EmployeeSelectPopupLayer.h"
#include "game/ui/popup/PopupLayer.h"
#include "game/ui/popup/StaffUpgradePopupLayer.h"
#include "game/ui/popup/TimeOverRebuyObjectPopupLayer.h"
#include "game/user/PlayerUser.h"
#include "miniGame/LotteryGame.h"
#include "platform/AdManager.h"
#include "platform/AdjustManager.h"
#include "platform/IgawManager.h"
#include "platform/RakutenManager.h"
#include "scene/UserGame.h"

using namespace engine;

namespace {

// Decides what a touch in the shop does. A touch on an object first passes isObjectTapRefused and
// is then routed by play state: in normal play the function type, object state and balloon choose
// the action, and in the edit states the touch picks, saves or releases the object being moved.
// Harvests check the room for their yield before a request is sent. Touches on floor, walls and
// background hide or show the outer wall, and area notices keep the status bar, the guest warning
// and the link buttons up to date.
enum {
    kSoundHarvest = 41,
    kSoundCollect = 58,
};

// Balloon tags the tap reads.
enum {
    kBalloonGrowing = 1,
    kBalloonGrown = 2,
    kBalloonHelp = 4,
    kBalloonAlba = 11,
    kBalloonIncome = 14,
    kBalloonTouchReward = 15,
    kBalloonAdReward = 16,
    kBalloonBatchHarvest = 17,
};

// Returns 0 when there is no balloon, which matches none of the tags above.
int balloonTag(FixedObject* object) {
    Node* balloon = object->getCurrBalloon();
    return balloon ? balloon->getTag() : 0;
}

void sound(int no) {
    SoundManager::getInstance()->playSoundByNo(no, false);
}

// Sends the award just while it is still open, so later taps cost no request once it is marked
// completed.
void award(int no) {
    ClientAwardManager* awards = ClientAwardManager::getInstance();
    if (!awards->isCompleted(no)) awards->sendDataAwardComplete(no);
}

// The objects whose tap shows the room with its outer wall hidden.
bool hidesOuterWall(FixedObject* object) {
    const int fixedType = object->getFixedType();
    return fixedType >= 5 && fixedType <= 8;
}

}  // namespace

// True means the touch goes no further, either because input is off or the object is waiting for a
// reply, or because a popup has been opened here instead.
bool UserGame::isObjectTapRefused(FixedObject* object) {
    if (!isKeyboardEnabled() || object->isNetworking()) return true;
    // Outside normal play, expired and unfinished objects are let through, so they can still be
    // moved.
    if (getState() != kStateNormal) return false;
    // Checked before the building state: an object that is both expired and unfinished offers the
    // repurchase.
    if (object->isTimeOver()) {
        objmenu::addToRunningScene(TimeOverRebuyObjectPopupLayer::create(object));
        return true;
    }
    if (!object->isBuildCompleted()) {
        objmenu::addToRunningScene(BuildCompletePopupLayer::create(object));
        return true;
    }
    return false;
}

// The animation and sound answer each accepted touch, before the state decides what it means. The
// area may be null, so it is tested before each use.
void UserGame::areaObjectTouched(Area* area, FixedObject* object) {
    if (!object || isObjectTapRefused(object)) return;
    object->playTouchAnim();
    object->playSound();
    switch (getState()) {
        case kStateNormal:
            tapObjectInPlay(area, object);
            break;
        case kStateSelectMenu:
            // The state is set to edit first, so the next touch goes to tapObjectWhileMoving.
            setState(kStateEdit);
            if (area) area->editObject(object);
            break;
        case kStateEdit:
            tapObjectWhileMoving(area, object);
            break;
        default:
            break;
    }
}

// A shortcut from normal play straight into editing, without the select-menu state. The refusal
// test runs before the state test, so a long press on an expired object also opens its popup.
void UserGame::areaObjectTouchedLongPressed(Area* area, FixedObject* object) {
    if (!object || isObjectTapRefused(object) || getState() != kStateNormal) return;
    object->playTouchAnim();
    object->playSound();
    if (area && hidesOuterWall(object)) area->hideOuterWallWithAnim();
    setState(kStateEdit);
    if (area) area->editObject(object);
}

// Runs the action for the function type, then settles the status bar. Branches that just want the
// object's status set stateBar; the others leave it false, which closes a bar left open by an
// earlier tap.
void UserGame::tapObjectInPlay(Area* area, FixedObject* object) {
    bool stateBar = false;
    if (area && area->getFocusedObject() == object) area->unfocusObject();
    const int tag = balloonTag(object);
    const int state = object->getState();
    switch (object->getFunctionType()) {
        case 1:
            // In other states a field has nothing to show or harvest; the tap still closes an open
            // status bar.
            if (state != 2 && state != 3) break;
            if (!object->getCurrBalloon()) {
                // The first tap brings up the production balloon and the status bar. A second tap,
                // with that balloon showing, goes on to the harvest below.
                if (auto* field = dynamic_cast<FixedObjectMaterial*>(object)) field->startProduceBalloon();
                stateBar = true;
            } else if (tag == kBalloonGrowing || tag == kBalloonGrown) {
                // Growing and grown fields take the same path, because harvestMaterialChecked
                // returns quietly while the output is still 0.
                harvestMaterialChecked(object);
            } else if (tag == kBalloonHelp) {
                sendDataHelpAccept(object);
                AdjustManager::getInstance()->retention("help_accept");
                IgawManager::getInstance()->retention("help_accept");
            } else {
                GAME_ASSERT(false, "areaObjectTouched: unexpected balloon over a material field");
            }
            break;
        case 2:
            if (state == 1) {
                objmenu::addToRunningScene(CookStartPopupLayer::create(
                    dynamic_cast<FixedObjectCook*>(object),
                    [this](Ref* sender) { menuCookSatrtPopupCookCallback(sender); },
                    [this](Ref* sender) { menuCookSatrtPopupEnchantCallback(sender); }));
            } else if (state == 2 && tag == kBalloonAlba) {
                // Without an area or its data both time reductions are passed as 0.
                AreaData* data = area ? area->getData() : nullptr;
                objmenu::addToRunningScene(AlbaAcceptPopupLayer::create(
                    object, data ? data->getAlbaReduceTimeRateView() : 0,
                    data ? data->getAlbaReduceTimeRateReal() : 0,
                    [this](Ref* popup) { popupAlbaAcceptRejectCallback(popup); },
                    [this](Ref* popup) { popupAlbaAcceptAcceptCallback(popup); }));
            } else if (state == 2) {
                stateBar = true;
            } else if (state == 3) {
                harvestFoodChecked(area, object);
            } else {
                GAME_ASSERT(false, "areaObjectTouched: cook station in an unexpected state");
            }
            break;
        case 3:
            if (tag == kBalloonTouchReward) {
                sendDataTouchReward(object);
                // Sounds at the tap without waiting for the server; the harvest effect follows
                // when the reply is applied.
                sound(kSoundCollect);
            } else {
                stateBar = true;
            }
            break;
        case 4:
            // The ability value of such an object is the number of the area it leads to.
            AreaManager::getInstance()->setCurrAreaByNo(object->getValues().abilityValue);
            break;
        case 5:
            if (tag == kBalloonBatchHarvest) {
                // Once the player has turned the question off, the harvest method is called
                // directly, with null in place of the popup that would have sent it.
                if (BatchHarvestCheckPopupLayer::IsNotSeeAgain())
                    batchHarvestCheckPopupLayerHarvest(nullptr, object);
                else if (!objmenu::addToRunningScene(BatchHarvestCheckPopupLayer::create(this, object)))
                    log("%s: no batch-harvest confirmation could be shown; nothing is harvested", __func__);
            } else {
                stateBar = true;
            }
            break;
        case 6:
            objmenu::addToRunningScene(MaterialInvenLayer::create());
            break;
        case 7:
            if (tag == kBalloonIncome) {
                sendDataSellPickup(object);
                // Played at once; the harvest sound comes later, in onObjectRecvDataSellPickup.
                sound(kSoundCollect);
            } else {
                // With no income balloon showing, the tap forces it up, and the next tap can
                // collect.
                if (auto* keep = dynamic_cast<FixedObjectKeep*>(object)) keep->startIncomeBalloonForce();
                stateBar = true;
            }
            break;
        case 8:
            objmenu::addToRunningScene(EmployeeSelectPopupLayerSellStand::create(object));
            break;
        case 9: {
            auto* staff = dynamic_cast<FixedObjectStaff*>(object);
            // Staff that cannot be upgraded show the status bar like an ordinary object.
            if (staff && staff->isUpgradeObject())
                objmenu::addToRunningScene(StaffUpgradePopupLayer::create(
                    object, [this](Ref* popup) { popupStaffUpgradeCallback1(popup); },
                    [this](Ref* popup) { popupStaffUpgradeCallback2(popup); }));
            else
                stateBar = true;
            break;
        }
        case 10:
            award(2007);
            // The window is the retained one, so it is reused and not built again per tap.
            objmenu::addToRunningScene(createManitoLayer());
            break;
        case 11:
            award(2011);
            // The award above does not depend on the layer: it is sent even if the layer cannot be
            // created.
            if (FranChiseMainLayer* layer = FranChiseMainLayer::create(PlayerUser::getInstance()->getID())) {
                const Size win = Director::getInstance()->getWinSize();
                layer->setPosition(Vec2(win.width / 2, win.height / 2));
                objmenu::addToRunningScene(layer);
            }
            break;
        case 12:
            award(2010);
            RakutenManager::getInstance()->action("minigame_crane_run");
            objmenu::addToRunningScene(LotteryGame::create(nullptr));
            break;
        case 13:
            objmenu::addToRunningScene(AutoHelpLayer::create());
            break;
        case 14:
            objmenu::addToRunningScene(ObjectEnchantLayer::create());
            break;
        case 15:
            if (tag == kBalloonAdReward)
                AdManager::getInstance()->showRewardVideoAd(this, AdManager::AD_REWARD_OBJECT, object);
            else
                stateBar = true;
            break;
        default:
            stateBar = true;
            break;
    }
    // Comes after the switch, so it applies whichever branch ran. It acts on the area that was
    // tapped, even if a type 4 object has just made another one current.
    if (area && hidesOuterWall(object)) area->hideOuterWallWithAnim();
    if (stateBar)
        startObjectStateBar(object);
    else
        endObjectStateBar();
    // These awards go by the object's type and not its function type, so they come in addition to
    // the action above.
    switch (object->getType()) {
        case 31:
            award(2013);
            break;
        case 32:
            award(2014);
            break;
        case 71:
            award(2015);
            break;
        default:
            break;
    }
}

// The harvest is all or nothing. With 8 units and 2 bonus units the yield is 10: a stock of 90 in
// a store of 100 just fits, while 95 would make 105 and shows popup 301 instead.
void UserGame::harvestMaterialChecked(FixedObject* object) {
    auto* field = dynamic_cast<FixedObjectMaterial*>(object);
    const int n = field ? field->getOutputCount() + field->getBonusOutputCount() : 0;
    // Covers an object that is no material field as well as one with nothing ready.
    if (n <= 0) return;
    const int stock = InvenMaterialManager::getInstance()->getSum();
    if (stock + n > PlayerUser::getInstance()->getMaterialStorageVolume()) {
        popup(301);
        return;
    }
    sendDataHarvestMaterial(object);
    sound(kSoundHarvest);
}

// Cooked food needs a stand to go to, so the stand is checked before the request. The cases that
// stop it are no stand for this food, a stand still waiting for a reply, and a sold-out stand not
// yet cleared.
void UserGame::harvestFoodChecked(Area* area, FixedObject* station) {
    const int foodNo = station->getFoodNo();
    FixedObject* keep = area ? area->findKeepObjectForFoodInsert(foodNo) : nullptr;
    if (!keep) {
        FoodData* food = DataDB::getInstance()->getFoodData(foodNo);
        const int keepType = food ? food->getObjectTypeKeepStand() : 0;
        // The message names the kind of stand needed: types 61 to 64 map to popups 5502 to 5505,
        // so 63 gives 5504. Unknown food or another stand type ends quietly.
        if (keepType >= 61 && keepType <= 64) popup(5502 + keepType - 61);
        return;
    }
    if (keep->isNetworking()) {
        popup(5506);
        return;
    }
    // A food number with a count of 0 is a stand that has sold everything but still holds its
    // dish. The income pickup removes the dish, so that has to happen first.
    if (keep->getFoodNo() > 0 && keep->getFoodCount() == 0) {
        popup(503);
        return;
    }
    sendDataHarvestFood(station);
    sound(kSoundHarvest);
}

// The result depends on whether the touched object is the one being moved, and whether its move is
// a valid change.
void UserGame::tapObjectWhileMoving(Area* area, FixedObject* object) {
    if (!area) return;
    FixedObject* edited = area->getEditedObject();
    if (edited != object) {
        // Touching another object saves a valid move and passes that object along as the next one.
        // An unchanged or badly placed object is released without saving, and the touched one is
        // edited at once.
        if (edited && edited->isModifiedByEdit() && edited->isPlaceEnabled()) {
            sendDataEditObject(edited, object);
        } else {
            area->uneditObject();
            area->editObject(object);
        }
        return;
    }
    // Touching the moved object confirms the move. On a spot where it cannot stand nothing happens
    // and it stays in editing, so the player can move it on.
    if (edited->isModifiedByEdit()) {
        if (edited->isPlaceEnabled()) sendDataEditObject(edited, nullptr);
        return;
    }
    // A second touch without a move lets go of the object. In the select-menu state the next
    // touched object is picked up for editing.
    area->uneditObject();
    setState(kStateSelectMenu);
}

// The reaction is played for all walkers. Type 3 also hides the outer wall and type 4 brings it
// back, while their awards do not need an area.
void UserGame::areaCharacterTouched(Area* area, Character* character) {
    if (!character) return;
    character->touchReaction();
    switch (character->getType()) {
        case 3:
            if (area) area->hideOuterWallWithAnim();
            award(2018);
            break;
        case 4:
            if (area) area->showOuterWallWithAnim();
            award(2017);
            break;
        case 5:
            award(2016);
            break;
        default:
            break;
    }
}

void UserGame::areaObjectPlaced(Area*, FixedObject*) {}

void UserGame::areaObjectUnplaced(Area*, FixedObject* object) {
    // Closes the bar before it can be left pointing at an object that is no longer on the area.
    if (object && _objectStateBar && _objectStateBarObject == object) endObjectStateBar();
}

// Does nothing in the edit state, so the wall does not move while an object is being placed.
void UserGame::areaInnerBottomTouched(Area* area) {
    if (area && (getState() == kStateNormal || getState() == kStateSelectMenu)) area->hideOuterWallWithAnim();
}

void UserGame::areaInnerWallTouched(Area* area) {
    areaInnerBottomTouched(area);
}

// Touching the outer wall hides it, just like touching the floor behind it.
void UserGame::areaOuterWallTouched(Area* area) {
    areaInnerBottomTouched(area);
}

// The counterpart of the floor touch: the same two states, but the wall comes back.
void UserGame::areaBackgroundTouched(Area* area) {
    if (area && (getState() == kStateNormal || getState() == kStateSelectMenu)) area->showOuterWallWithAnim();
}

void UserGame::areaScaled(Area* area, float) {
    // Areas other than the current one may report a scale too, and must not switch the interface.
    if (!area || area != AreaManager::getInstance()->getCurrArea()) return;
    // Zoomed fully out, the interface gives way to the view of the area; any other scale brings it
    // back.
    if (area->isMinScale())
        hideUI();
    else
        showUI();
}

// The area must not be null; areaRefreshed checks it before calling.
void UserGame::refreshGuestBlockedWarning(Area* area) {
    FixedObject* door = area->getDoor();
    // Guests are blocked if sell stands exist but none is free, or if the door is missing or
    // blocked. With 3 stands and 0 free the warning shows; with no stands at all, the door alone
    // decides.
    const bool blocked = (area->getSellStandNum() > 0 && area->getSellStandNumNonBlocked() == 0) || !door ||
                         door->getIsBlocked();
    if (blocked)
        showWarningGuestBlocked();
    else
        hideWarningGuestBlocked();
}

// The warning and the popularity bar follow the current area alone, so a refresh elsewhere leaves
// them as they are.
void UserGame::areaRefreshed(Area* area) {
    AreaManager* areas = AreaManager::getInstance();
    if (area && area == areas->getCurrArea()) {
        if (area->getType() == 1) {
            // The warning belongs to type 2 areas, so one left over from such an area is taken
            // down here.
            hideWarningGuestBlocked();
        } else if (area->getType() == 2) {
            if (_popularBar) _popularBar->setValue(area->getPopular());
            refreshGuestBlockedWarning(area);
        }
    }
    // These values come from AreaManager and not from the refreshed area, so they are updated
    // whichever area reports, even a null one.
    PlayerUser::getInstance()->setMaxAlba(areas->getMaxAlba());
    // A button shows while at least one linked object is counted, and goes when the last one is
    // removed.
    setButtonVisibleManito(areas->getObjectNumManitoLink() > 0);
    setButtonVisibleFranchise(areas->getObjectNumFranchiseLink() > 0);
    setButtonVisibleMiniLottery(areas->getObjectNumMiniLotteryLink() > 0);
}
