// What the two visit scenes share: a shop that is not the player's own, shown read-only behind the
// kind-1 loading layer and built from one visit-reply format. The HUD, the area and state-bar
// reactions, the back key, the way home, the reward drop and the reply reader are said once here; a
// row of differences (VisitSceneRow) and a few hooks give each scene its own.
#pragma once

#include <json/json.h>

#include <string>

#include "engine/2d/MenuItem.h"
#include "game/area/AreaDelegate.h"
#include "game/ui/SceneDelegates.h"
#include "network/RequestHandler.h"
#include "scene/GameLoginObjects.h"
#include "scene/MyGame.h"

class BuddyMenuBar;
class BuddyProfileBar;
class RewardInfo;

// The differences between the visit scenes that their common code reads.
struct VisitSceneRow {
    const char* name;
    int gameType;             // of the placed objects (createObject)
    bool profileTap;          // the profile bar opens the visited player's profile
    bool setsAlbaAndHelp;     // "alba" and "help" are the player's part-timers and help permission
    bool updatesAlba;         // updateAlba and the second refresh after the areas are finished
    bool homeBoxOn41;         // result 41 is the row-41 box whose OK goes home
    bool promotionalObjects;  // fields, stations and ad gachas are the promotion classes, drawn
};

class VisitGame : public MyGame, public AreaDelegate, public ObjectStateBarDelegate {
public:
    // Effect sounds of the visits.
    static constexpr int kButtonSound = 32;
    static constexpr int kHelpSound = 40;
    static constexpr int kTouchRewardSound = 53;

    bool init(const std::string& id);
    using MyGame::init;
    const VisitSceneRow& row() const { return _row; }

    LoadingLayer* createLoadingLayer() override;
    void menuRefreshCallback(engine::Ref* sender) override;
    void startObjectStateBar(FixedObject* object) override;
    void endObjectStateBar() override;
    FixedObject* createObject(int objectNo, bool fromStorage, long endTime) override;
    void rateInit() override;
    void onKeyReleased(engine::EventKeyboard::KeyCode code, engine::Event* event) override;

    // ----- AreaDelegate -----
    void areaRefreshed(Area* area) override;
    void areaScaled(Area* area, float scale) override;
    void areaFixedObjectMenuCallback(Area* area, FixedObject* object, int tag) override;
    // The tap common to both: a window over the scene stops it; the touch animation and sound; in
    // state 0 and unless networking or building, the scene's balloon tags, an area link or the
    // object's information.
    void areaObjectTouched(Area* area, FixedObject* object) override;
    void areaObjectTouchedLongPressed(Area* area, FixedObject* object) override;
    void areaObjectPlaced(Area* area, FixedObject* object) override;
    void areaObjectUnplaced(Area* area, FixedObject* object) override;
    void areaInnerBottomTouched(Area* area) override;
    void areaInnerWallTouched(Area* area) override;
    void areaOuterWallTouched(Area* area) override;
    void areaBackgroundTouched(Area* area) override;
    void areaCharacterTouched(Area* area, Character* character) override;
    void areaObjectLateReply(Area* area, FixedObject* object) override;

    // ----- ObjectStateBarDelegate -----
    void objectStateBarEnchantCallback(ObjectStateBar* bar, FixedObject* object) override;
    void objectStateBarInstantlyCompleteCallback(ObjectStateBar* bar, FixedObject* object) override;
    void objectStateBarInstantlySellFoodCallback(ObjectStateBar* bar, FixedObject* object) override;
    void objectStateBarCookFastCallback(ObjectStateBar* bar, FixedObject* object, int itemNo) override;
    void objectStateBarProfileCallback(ObjectStateBar* bar, const std::string& userId) override;
    void objectStateBarAlbaTypeCallback(ObjectStateBar* bar, int albaType,
                                        const std::string& userId) override;
    void objectStateBarInstantlyCompleteByAdCallback(ObjectStateBar* bar, FixedObject* object) override;
    void objectStateBarInstantlySellFoodByAdCallback(ObjectStateBar* bar, FixedObject* object) override;

    void menuHomeCallback(engine::Ref* sender);
    void menuBuddyItemCallback(engine::Ref* item);
    void menuAddBuddyCallback(engine::Ref* sender);
    void profileCallback(engine::Ref* sender);
    // Icons of the reward fly from the object to the bottom-right corner; nothing is paid.
    void dropReward(const RewardInfo& reward, FixedObject* object);

    const std::string& getBuddyId() const { return _buddyId; }
    BuddyMenuBar* getBuddyMenuBar() const { return _buddyMenuBar; }
    BuddyProfileBar* getProfileBar() const { return _profileBar; }

protected:
    explicit VisitGame(const VisitSceneRow& row) : _row(row) {}

    // The scene's own HUD controls, after the shared ones.
    virtual void addOwnControls() = 0;
    // The visit request of the scene; called by the set-up.
    virtual void sendDataVisit() = 0;
    // A tap on a balloon the scene answers; false for any other tag.
    virtual bool touchBalloon(Area* area, FixedObject* object, int tag) = 0;
    // After a tap: the object's information when `info`, otherwise the open bar closes.
    virtual void showObjectInfo(FixedObject* object, bool info);
    // A promotional object of its own for a record (promotion scenes); null for the ordinary kind.
    virtual FixedObject* createPromotional(const placedobj::ListRule& rule, Area* area,
                                           const placedobj::Record& record,
                                           const placedobj::ListRule** applied);
    // After the nine lists, before the areas are finished.
    virtual void drawPromotions(const Json::Value& reply);

    // Sets 15 percent, then sends: a reply inside the send finds the shop's progress already there.
    void sendVisit(RequestHandler* request);
    // The visit reply: the failure road, or the shop built and the scene started.
    void onRecvDataVisit(RequestHandler* sender);
    // A failed visit: no progress bar, the code's box (or toast) whose plain buttons go home.
    void visitFailed(int code);
    engine::Node* addHudButton(const std::string& frame, const engine::Vec2& anchor,
                               const engine::Vec2& position, const engine::ccMenuCallback& action);

    const VisitSceneRow& _row;
    std::string _buddyId;
    BuddyMenuBar* _buddyMenuBar = nullptr;
    BuddyProfileBar* _profileBar = nullptr;

private:
    void progressStep();
    int _progressTotal = 2;
    int _progressStep = 0;
};
