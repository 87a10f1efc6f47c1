// The gacha shop window: a banner, the ticket counter and one shop item per gacha the server lists;
// a buy button asks for confirmation (popup row 5201), checks the price and tells the owner which
// gacha (or step) and buy type were chosen. Nothing is spent here. The card and step gachas have
// twin windows over one body; each row names its delegate, its item, its info request and its key.
#pragma once

#include <json/json.h>

#include "common/CostInfo.h"
#include "engine/ui/ListView.h"
#include "game/manager/InvenItemManager.h"
#include "game/ui/popup/PopupLayer.h"
#include "miniGame/JpGachaShopItem.h"
#include "network/requests/JpGachaRequests.h"

namespace engine {
class Label;
}

template <class Shop, class Delegate, class Item>
class GachaShopBody : public PopupLayer, public IInvenItemObserver {
public:
    static constexpr int kTicketItem = 5007;
    static constexpr float kWidth = 1314;
    static constexpr float kHeight = 1029;

    static Shop* create(Delegate* delegate) { return engine::createWithInit<Shop>(delegate); }
    GachaShopBody();
    ~GachaShopBody() override;

    void onInvenItemUpdate(InvenItem* added, InvenItem* removed, InvenItem* modified) override;
    using PopupLayer::init;
    virtual bool init(Delegate* delegate);
    void onEnter() override;
    void onKeyReleased(engine::EventKeyboard::KeyCode code, engine::Event* event) override;
    void menuCloseCallback(engine::Ref* sender) override;

    void sendDataInfo();
    void onRecvDataInfo(RequestHandler* request);
    void listItemBuyCallback1(engine::Ref* sender) { buyPressed(sender, 1); }
    void listItemBuyCallback2(engine::Ref* sender) { buyPressed(sender, 2); }
    void listItemBuyCallbackTicket(engine::Ref* sender) { buyPressed(sender, 3); }
    void buyCheckYesCallback(engine::Ref* sender);
    // 1 the first price, 2 the second, 3 the ticket; any other buy type is free.
    CostInfo getCostInfo(int no, int buyType);
    void setTicketNum(int count);

    engine::ui::ListView* getListView() const { return _listView; }
    engine::Label* getTicketLabel() const { return _ticketLabel; }
    int getBuyType() const { return _buyType; }

protected:
    Delegate* _delegate = nullptr;  // not owned
    engine::ui::ListView* _listView = nullptr;
    int _no = 0;  // the gacha (or step) of the buy button pressed last
    int _buyType = 0;
    engine::Label* _ticketLabel = nullptr;

private:
    void buyPressed(engine::Ref* sender, int buyType);
};

class JpGachaShopLayer;
class JpGachaShopDelegate {
public:
    virtual void jpGachaShopItemSelected(JpGachaShopLayer* shop, int gachaNo, int buyType) = 0;
    virtual void jpGachaShopClosedByMenu(JpGachaShopLayer* shop) = 0;

protected:
    ~JpGachaShopDelegate() = default;
};

class JpGachaShopLayer final : public GachaShopBody<JpGachaShopLayer, JpGachaShopDelegate, JpGachaShopItem> {
public:
    using InfoHandler = JpGachaInfoHandler;
    static float listHeight() { return JpGachaShopItem::GetSize().height; }
    // The gacha number of a "gacha_list" entry; false when it names none.
    static bool keyOf(const Json::Value& entry, int& gachaNo);
    static void selected(JpGachaShopDelegate* d, JpGachaShopLayer* s, int no, int type) {
        d->jpGachaShopItemSelected(s, no, type);
    }
    static void closed(JpGachaShopDelegate* d, JpGachaShopLayer* s) { d->jpGachaShopClosedByMenu(s); }
    int getGachaNo() const { return _no; }
};

class JpStepGachaShopLayer;
class JpStepGachaShopDelegate {
public:
    virtual void jpStepGachaShopItemSelected(JpStepGachaShopLayer* shop, int stepNo, int buyType) = 0;
    virtual void jpStepGachaShopClosedByMenu(JpStepGachaShopLayer* shop) = 0;

protected:
    ~JpStepGachaShopDelegate() = default;
};

class JpStepGachaShopLayer final
    : public GachaShopBody<JpStepGachaShopLayer, JpStepGachaShopDelegate, JpStepGachaShopItem> {
public:
    using InfoHandler = JpStepGachaInfoHandler;
    static float listHeight() { return JpStepGachaShopItem::GetSizeHeight(); }
    // gachaNo x 100 + step, in 64 bits; false (logged) outside the int range or for a step outside 0 to 99.
    static bool stepNoOf(long long gachaNo, long long step, int& stepNo);
    static int getStepNo(int gachaNo, int step) {
        int no = 0;
        return stepNoOf(gachaNo, step, no) ? no : 0;
    }
    static bool keyOf(const Json::Value& entry, int& stepNo);
    static void selected(JpStepGachaShopDelegate* d, JpStepGachaShopLayer* s, int no, int type) {
        d->jpStepGachaShopItemSelected(s, no, type);
    }
    static void closed(JpStepGachaShopDelegate* d, JpStepGachaShopLayer* s) {
        d->jpStepGachaShopClosedByMenu(s);
    }
    int getStepNo() const { return _no; }
};

extern template class GachaShopBody<JpGachaShopLayer, JpGachaShopDelegate, JpGachaShopItem>;
extern template class GachaShopBody<JpStepGachaShopLayer, JpStepGachaShopDelegate, JpStepGachaShopItem>;
