// A buddy's shop, read-only: the player can help on a material field, offer a part-timer, follow
// the farm's store links and open the buddy's guestbook, messages and gift shop.
#pragma once

#include <string>

#include "scene/VisitGame.h"

namespace engine {
class Scene;
}

class BuddyGame : public VisitGame {
public:
    // Balloon tags answered by a tap.
    static constexpr int kTagHelp = 3;
    static constexpr int kTagAlbaAll = 8;
    static constexpr int kTagAlbaEach = 9;
    static constexpr int kTagAlbaReserved = 10;
    static constexpr int kAlbaTicket = 5002;

    static engine::Scene* createScene(const std::string& id);
    static BuddyGame* create(const std::string& id);
    BuddyGame();

    void setCurrArea(Area* area) override;
    void updateFactoryInfo() override;
    void areaRefreshed(Area* area) override;

    void sendDataVisitBuddy();
    void onRecvDataVisitBuddy(RequestHandler* sender);
    void sendDataHelpRequest(FixedObject* field);
    void onRecvDataHelpRequest(RequestHandler* sender);

    void guestbookBtnCallback(engine::Ref* sender);
    void messageBtnCallback(engine::Ref* sender);
    void giftBtnCallback(engine::Ref* sender);
    void albaTicketShopCallback(engine::Ref* sender);

protected:
    void addOwnControls() override;
    void sendDataVisit() override { sendDataVisitBuddy(); }
    bool touchBalloon(Area* area, FixedObject* object, int tag) override;

private:
    void offerAlba(Area* area, FixedObject* object);
};
