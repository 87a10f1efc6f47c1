// The promotion shop: randomly drawn promotional fields and cook stations hand out touch rewards,
// and an ad gacha pays after a rewarded video.
#pragma once

#include <string>
#include <vector>

#include "platform/AdManagerRewardVideoAdDelegate.h"
#include "scene/VisitGame.h"

class FixedObjectPromoAdGacha;
class FixedObjectPromoCookStand;
class FixedObjectPromoMaterial;
class PromoObject;

namespace engine {
class Scene;
}

class PromoGame : public VisitGame, public AdManagerRewardVideoAdDelegate {
public:
    // Balloon tags of the touch rewards.
    static constexpr int kTagFarm = 18;
    static constexpr int kTagStore = 19;
    static constexpr int kTagAdGacha = 20;

    static engine::Scene* createScene(const std::string& id);
    static PromoGame* create(const std::string& id);
    PromoGame();

    void setCurrArea(Area* area) override;
    // No bar for material fields and cook stations (function types 1 and 2).
    void startObjectStateBar(FixedObject* object) override;
    // The promotion shop has nothing to refresh.
    void updateFactoryInfo() override {}

    void sendDataVisitPromo();
    void onRecvDataVisitPromo(RequestHandler* sender);

    void sendDataTouchRewardFarm(FixedObject* object);
    void sendDataTouchRewardStore(FixedObject* object);
    void sendDataTouchRewardAdGacha(FixedObject* object);
    void onRecvDataTouchRewardFarm(engine::Ref* object);
    void onRecvDataTouchRewardStore(engine::Ref* object);
    void onRecvDataTouchRewardAdGacha(engine::Ref* object);
    void onRecvDataObject(RequestHandler* request);

    void menuAdGachaCallback(engine::Ref* sender);
    void showAdGacheCheckPopup(FixedObject* object);
    void adGachaCheckPopupYesCallback(engine::Ref* sender);
    void refreshAdGachaMenu();
    FixedObjectPromoAdGacha* findAdGachaObjectTouchEnable() const;
    void adManagerRewardVideoAdRewarded(int type, FixedObject* object) override;

    engine::Node* getAdGachaMenu() const { return _adGachaMenu; }
    FixedObject* getAdGachaObject() const { return _adGachaObject; }
    const std::vector<FixedObjectPromoMaterial*>& getPromoMaterials() const { return _promoMaterials; }
    const std::vector<FixedObjectPromoCookStand*>& getPromoCookStands() const { return _promoCookStands; }
    const std::vector<FixedObjectPromoAdGacha*>& getPromoAdGachas() const { return _promoAdGachas; }

    // One touch-reward kind: its request, its list, the buddy flag cleared when its last offer is
    // taken, and whether its reply pays and flies a drop.
    struct TouchKind;

protected:
    void addOwnControls() override;
    void sendDataVisit() override { sendDataVisitPromo(); }
    bool touchBalloon(Area* area, FixedObject* object, int tag) override;
    void showObjectInfo(FixedObject* object, bool info) override;
    FixedObject* createPromotional(const placedobj::ListRule& rule, Area* area,
                                   const placedobj::Record& record,
                                   const placedobj::ListRule** applied) override;
    void drawPromotions(const Json::Value& reply) override;

private:
    void sendTouch(const TouchKind& kind, FixedObject* object);
    void onRecvTouch(const TouchKind& kind, engine::Ref* object);
    std::vector<PromoObject*> listOf(const TouchKind& kind) const;

    engine::Node* _adGachaMenu = nullptr;
    FixedObject* _adGachaObject = nullptr;
    std::vector<FixedObjectPromoMaterial*> _promoMaterials;
    std::vector<FixedObjectPromoCookStand*> _promoCookStands;
    std::vector<FixedObjectPromoAdGacha*> _promoAdGachas;
};
