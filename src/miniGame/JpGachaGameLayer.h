// The card gacha's screen: the shop first; a confirmed choice sends the play, and its success pays
// the price, shuffles the deck, deals one face-down card per prize and lets the player open them;
// the result bar plays the same gacha again or goes back to the shop. The server draws every prize
// and delivers it; nothing of it is added here. The screens of the card and step gachas share one
// body; each names its shop, its card, its record and its play request.
#pragma once

#include <string>
#include <vector>

#include "base/ui/TouchBlockLayer.h"
#include "common/CostInfo.h"
#include "engine/armature/ArmatureAnimation.h"
#include "miniGame/JpGachaCard.h"
#include "miniGame/JpGachaShopLayer.h"

class ArmatureEx;
class RequestHandler;
namespace engine {
class Menu;
}

template <class Screen, class Shop, class Card>
class GachaGameBody : public TouchBlockLayer {
public:
    static constexpr int kCardsPerRow = 5;
    static constexpr float kFirstRowY = 817;

    static Screen* create() { return engine::createWithInit<Screen>(); }
    GachaGameBody();
    ~GachaGameBody() override;
    bool init() override;
    void onKeyReleased(engine::EventKeyboard::KeyCode code, engine::Event* event) override;

    void onOpenAnimationEvent(engine::Armature* armature, engine::MovementEventType type,
                              const std::string& movementId);
    void showShop();
    void clearCards();
    void resetCards(std::vector<Card*> cards);
    void showCards();
    void hideCards();
    int getCardNumByState(int state) const;

    void clickOpenCardAll(engine::Ref* sender);
    void clickSkipCardOpenAnimation(engine::Ref* sender);
    void buy() { static_cast<Screen*>(this)->sendDataBuy(); }

    int getState() const { return _state; }
    // Shows the state's menus, then tells the screen it was entered; a state change made inside the
    // entry ends it, so only the last state is reported.
    void setState(int state);
    CostInfo getCostInfo(int no, int buyType) const;

    int getBuyType() const { return _buyType; }
    const std::vector<Card*>& getCards() const { return _cards; }
    Shop* getShopLayer() const { return _shopLayer; }
    engine::Node* getDimLayer() const { return _dimLayer; }
    engine::Menu* getOpenAllMenu() const { return _openAllMenu; }
    engine::Menu* getSkipMenu() const { return _skipMenu; }
    engine::Menu* getResultMenu() const { return _resultMenu; }
    engine::MenuItem* getRetryItem() const { return _retryItem; }
    ArmatureEx* getShuffleArmature() const { return _shuffleArmature; }

protected:
    // Where a twin adds to the body; the defaults add nothing.
    void addExtras() {}
    void stateEntered(int) {}
    // A play reply: false on a failure (shown); on success the price of `priceNo` is paid, a shop
    // still held goes and the prizes are dealt face down.
    bool dealReply(RequestHandler* request, int priceNo);
    void retention(const std::string& name) const;
    // False, with the cost-lack box of its kind, when the player cannot pay the price.
    static bool payable(const CostInfo& price);
    // What the owner's shop and cards report.
    void shopItemSelected(int no, int buyType);
    void shopClosed();
    void cardTouched();
    void cardOpened();

    int _no = 0;  // the gacha (or step) played
    int _buyType = 0;
    int _state = 0;
    engine::LayerColor* _dimLayer = nullptr;
    engine::Menu* _openAllMenu = nullptr;
    engine::Menu* _skipMenu = nullptr;
    engine::Menu* _resultMenu = nullptr;
    engine::MenuItem* _retryItem = nullptr;
    std::vector<Card*> _cards;
    ArmatureEx* _shuffleArmature = nullptr;
    Shop* _shopLayer = nullptr;  // on the running scene; retained while held

private:
    void releaseShop();
};

class JpGachaGameLayer final : public GachaGameBody<JpGachaGameLayer, JpGachaShopLayer, JpGachaCard>,
                               public JpGachaShopDelegate,
                               public JpGachaCardDelegate {
public:
    using Record = JpGachaData;
    static Record* record(int gachaNo) { return JpGachaShopItem::record(gachaNo); }
    // "gacha_%d_1_run", "gacha_%d_10_run" or "gacha_%d_ticket_run"; empty for another buy type.
    static std::string retentionName(int gachaNo, int buyType);

    void jpGachaShopItemSelected(JpGachaShopLayer*, int gachaNo, int buyType) override {
        shopItemSelected(gachaNo, buyType);
    }
    void jpGachaShopClosedByMenu(JpGachaShopLayer*) override { shopClosed(); }
    void jpGachaCardTouched(JpGachaCard*) override { cardTouched(); }
    void jpGachaCardOpened(JpGachaCard*) override { cardOpened(); }

    void clickRetryGame(engine::Ref*) { buyWithCostCheck(); }
    void clickOk(engine::Ref*) { setState(1); }
    void buyWithCostCheck();
    void buyCheckYesCallback(engine::Ref* sender);
    void sendDataBuy();
    void onRecvDataBuy(RequestHandler* request);
    int getGachaNo() const { return _no; }
};

extern template class GachaGameBody<JpGachaGameLayer, JpGachaShopLayer, JpGachaCard>;
