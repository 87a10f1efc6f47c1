// The base of the three game scenes (the own shop and the two visits): the scene's layers, its
// areas, the deferred setup behind the loading layer, the per-frame step after login with the
// server check, the HUD hiding, the time away, the back key, the object factory, the buddy list and
// the factory-info refresh. From construction on the scene is the process's current game.
#pragma once

#include <json/json.h>

#include <string>

#include "base/ui/TouchBlockLayer.h"
#include "engine/Ref.h"
#include "game/manager/AreaManager.h"
#include "game/manager/GameManager.h"
#include "game/manager/InvenItemManager.h"
#include "game/user/PlayerObserver.h"

class Area;
class FixedObject;
class LoadingLayer;
class RequestHandler;

namespace engine {
class Layer;
class Ref;
class Scale9Sprite;
}  // namespace engine

class MyGame : public TouchBlockLayer,
               public IControlObserver,
               public IAreaObserver,
               public IAreaTouchedObserver,
               public IPlayerAlbaObserver,
               public IInvenItemObserver {
public:
    // z-order of the loading layer over everything the scene holds.
    static constexpr int kLoadingLayerZOrder = 10000;
    // Seconds of idle state-0 frames after which the HUD hides.
    static constexpr float kHudIdleSeconds = 9.0f;
    // Seconds between two server-state checks after login.
    static constexpr float kServerCheckSeconds = 30.0f;
    // Schedule key of the server check.
    static constexpr const char* kServerCheckKey = "MyGame::serverStateCheckStep";

    MyGame();
    ~MyGame() override;

    bool init() override;
    void onEnter() override;
    void onExit() override;

    // The subclass's loading layer, shown during the deferred setup.
    virtual LoadingLayer* createLoadingLayer() = 0;
    // The refresh bar's button.
    virtual void menuRefreshCallback(engine::Ref* sender) = 0;
    virtual void step(float dt);
    virtual int getState() const { return _state; }
    virtual void setState(int state);
    virtual void setCurrArea(Area* area);
    // Refreshes the current area after a short absence.
    virtual void updateFactoryInfo() = 0;
    virtual void startObjectStateBar(FixedObject* object) = 0;
    virtual void endObjectStateBar() = 0;
    // A placed object of the scene's game type.
    virtual FixedObject* createObject(int objectNo, bool fromStorage, long endTime) = 0;
    virtual void onRecvDataBuddyList(RequestHandler* sender);

    void onControlUpdate(engine::Node* node) override;
    void onAreaUpdate(Area* added, Area* removed, Area* modified, Area* current) override;
    void onAreaTouchedUpdate(bool flag1, bool flag2, bool flag3) override;
    void onPlayerAlbaUpdate(int count, int maxCount) override;
    void onInvenItemUpdate(InvenItem* added, InvenItem* removed, InvenItem* modified) override;

    // The deferred setup (subclasses call this first).
    virtual void rateInit();
    // The scene's login has completed: the per-frame step and the server check start.
    virtual void onLogin();
    bool isLogined() const { return _logined; }

    // Seconds spent in the background not yet consumed by step; set replaces, it does not add.
    virtual long getElapsedTime() const { return _elapsedTime; }
    virtual void setElapsedTime(long seconds) { _elapsedTime = seconds; }

    void setKeyboardEnabled(bool enabled) override;
    void onKeyReleased(engine::EventKeyboard::KeyCode code, engine::Event* event) override;

    void showLoadingLayer();
    void hideLoadingLayer();
    void hideLoadingLayerProgress();
    LoadingLayer* getLoadingLayer() const { return _loadingLayer; }

    void serverStateCheckStep(float dt);
    void sendDataServerStateChcek();
    void onRecvDataServerStateChcek(RequestHandler* sender);

    void addArea(Area* area);
    const engine::Vector<Area*>& getAreas() const { return _areas; }
    Area* getCurrArea() const { return _currArea; }

    void showUI();
    void hideUI();
    void showRefreshBar();

    // A new autoreleased placed object of the class its property type names, or null.
    FixedObject* createObjectWithUser(int objectNo, int gameType, bool fromStorage, long endTime);

    void updateAlba();

    void captureScreenForShare();
    void aftarCapturedScreenForShare(bool success, const std::string& path);

    void sendDataBuddyList();
    void sendDataFactoryInfo(const std::string& userId, Area* area);
    void onRecvDataFactoryInfo(RequestHandler* sender);

    engine::Layer* getMapLayer() const { return _mapLayer; }
    engine::Layer* getHudLayer() const { return _hudLayer; }
    engine::Layer* getMainMenuLayer() const { return _mainMenuLayer; }
    engine::Layer* getStateMenuLayer() const { return _stateMenuLayer; }
    engine::Scale9Sprite* getRefreshBar() const { return _refreshBar; }
    engine::Node* getObjectStateBar() const { return _objectStateBar; }
    float getHudIdleTime() const { return _hudIdleTime; }

    // The number of deferred setups since the last armature clear (process-wide).
    static int getArmatureClearCount();

protected:
    bool _entered = false;
    // Set by a subclass's init: every deferred setup clears part of the armature cache.
    bool _fullArmatureClear = false;
    bool _logined = false;
    long _elapsedTime = 0;
    LoadingLayer* _loadingLayer = nullptr;
    int _state = 0;
    float _hudIdleTime = 0;
    engine::Layer* _mapLayer = nullptr;
    engine::Layer* _hudLayer = nullptr;
    engine::Layer* _mainMenuLayer = nullptr;
    engine::Layer* _stateMenuLayer = nullptr;
    engine::Scale9Sprite* _refreshBar = nullptr;
    engine::Vector<Area*> _areas;
    Area* _currArea = nullptr;
    // The open object panel (a child of the scene) and the object it shows.
    engine::Node* _objectStateBar = nullptr;
    FixedObject* _objectStateBarObject = nullptr;

private:
    void clearArmatures();
    void buildRefreshBar();
};
