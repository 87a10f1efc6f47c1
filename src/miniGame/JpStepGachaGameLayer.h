// The step gacha's screen, the card gacha's twin on step numbers (gacha x 100 + step): a label
// shows the step just played and, on the result, the next one; both result buttons first show the
// step's bonus box; retry plays the next step the server named, after a price check only; the
// first row of cards stands lower.
#pragma once

#include <string>

#include "miniGame/JpGachaGameLayer.h"

namespace engine {
class Label;
}

class JpStepGachaGameLayer final
    : public GachaGameBody<JpStepGachaGameLayer, JpStepGachaShopLayer, JpStepGachaCard>,
      public JpStepGachaShopDelegate,
      public JpStepGachaCardDelegate {
public:
    using Record = JpStepGachaStepData;
    static constexpr float kFirstRowY = 790;
    static constexpr int kRewardRow = 6101;
    static constexpr int kBonusRow = 6102;

    static Record* record(int stepNo) { return JpStepGachaShopItem::record(stepNo); }
    // gachaNo x 100 + step in 64 bits; 0 (no row) outside the int range or for a step outside 0 to 99.
    static int getNo(long long gachaNo, long long step) {
        int no = 0;
        return JpStepGachaShopLayer::stepNoOf(gachaNo, step, no) ? no : 0;
    }
    static int getGachaNo(int stepNo) { return stepNo / 100; }
    static int getGachaStep(int stepNo) { return stepNo % 100; }
    // "stepgacha_%d_1_run", "stepgacha_%d_10_run" or "stepgacha_%d_ticket_run"; empty otherwise.
    static std::string retentionName(int stepNo, int buyType);

    void jpStepGachaShopItemSelected(JpStepGachaShopLayer*, int stepNo, int buyType) override {
        setGacha(stepNo, buyType);
        buy();
    }
    void jpStepGachaShopClosedByMenu(JpStepGachaShopLayer*) override { shopClosed(); }
    void jpStepGachaCardTouched(JpStepGachaCard*) override { cardTouched(); }
    void jpStepGachaCardOpened(JpStepGachaCard*) override { cardOpened(); }

    void setGacha(int stepNo, int buyType);
    void clickRetryGame(engine::Ref* sender);
    void clickOk(engine::Ref* sender);
    void showRewardPopup(const engine::ccMenuCallback& action);
    void rewardPopupRetryGame(engine::Ref*) { buyNext(); }
    void rewardPopupOk(engine::Ref*) { setState(1); }
    void buyNext();
    void sendDataBuy();
    void onRecvDataBuy(RequestHandler* request);
    void sendDataBuyNext();
    void onRecvDataBuyNext(RequestHandler* request);

    int getStepNo() const { return _no; }
    int getGachaNo() const { return _gachaNo; }
    int getStep() const { return _step; }
    int getNextStepNo() const { return _nextStepNo; }
    engine::Label* getStepLabel() const { return _stepLabel; }

    // The body's additions: the step label, and its text on entering each state.
    void addExtras();
    void stateEntered(int state);

private:
    void readNextStep(RequestHandler* request);

    int _gachaNo = 0;
    int _step = 0;
    int _nextStepNo = 0;
    engine::Label* _stepLabel = nullptr;
};

extern template class GachaGameBody<JpStepGachaGameLayer, JpStepGachaShopLayer, JpStepGachaCard>;
