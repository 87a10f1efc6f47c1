// One gacha (or one step of a step gacha) in the gacha shop's list: its running or waiting picture,
// its buy buttons with price, play count and amount, and an information button that opens the
// product page. The card and step gachas have twin items over one body; each row names its record,
// its width, its product page and which buttons it makes.
#pragma once

#include <functional>
#include <string>

#include "common/CostInfo.h"
#include "engine/2d/Menu.h"
#include "engine/2d/MenuItem.h"
#include "engine/Node.h"
#include "gamecenter/layerUtil/GCListWebView.h"

class JpGachaData;
class JpStepGachaStepData;

// A one-page product view of the address, with an empty title.
template <class Page>
class GachaProductPageBody : public GCListWebView {
public:
    static Page* create(const std::string& url) {
        auto* page = new (std::nothrow) Page();
        if (!page || !page->init(url)) {
            delete page;
            return nullptr;
        }
        page->autorelease();
        return page;
    }
    using GCListWebView::init;
    bool init(const std::string& url) { return GCListWebView::init("", {url}); }
};

class GCJpGachaShopProductInfoViewLayer final
    : public GachaProductPageBody<GCJpGachaShopProductInfoViewLayer> {};
class GCJpStepGachaShopProductInfoViewLayer final
    : public GachaProductPageBody<GCJpStepGachaShopProductInfoViewLayer> {};

template <class Item>
class GachaShopItemBody : public engine::Node {
public:
    using Callback = engine::ccMenuCallback;
    static constexpr float kHeight = 581;

    static Item* create(int no, const Callback& buy1, const Callback& buy2, const Callback& buyTicket,
                        bool running, bool hasTickets) {
        return engine::createWithInit<Item>(no, buy1, buy2, buyTicket, running, hasTickets);
    }
    using engine::Node::init;
    bool init(int no, const Callback& buy1, const Callback& buy2, const Callback& buyTicket, bool running,
              bool hasTickets);

    // A buy button: the price's icon, the play count and the amount on the single- or multi-play picture.
    static engine::MenuItemSprite* createBuyItem(int playCount, const CostInfo& price,
                                                 const Callback& callback);
    // The information button: the info picture fitted in 48 x 48 on a 120 x 120 touch area.
    static engine::MenuItemSprite* createInfoItem(const Callback& callback);
    void infoCallback(engine::Ref* sender);

    bool isRunning() const { return _isRunning; }
    engine::MenuItemSprite* getBuyItem1() const { return _buy1; }
    engine::MenuItemSprite* getBuyItem2() const { return _buy2; }
    engine::MenuItemSprite* getTicketItem() const { return _ticket; }
    engine::MenuItemSprite* getInfoItem() const { return _info; }
    engine::Sprite* getPicture() const { return _picture; }

protected:
    int _no = 0;
    bool _isRunning = false;

private:
    engine::MenuItemSprite* _buy1 = nullptr;
    engine::MenuItemSprite* _buy2 = nullptr;
    engine::MenuItemSprite* _ticket = nullptr;
    engine::MenuItemSprite* _info = nullptr;
    engine::Sprite* _picture = nullptr;
};

// The card gacha's item: 396 wide; all three buy buttons are made, then hidden by state and tickets.
class JpGachaShopItem final : public GachaShopItemBody<JpGachaShopItem> {
public:
    using Record = JpGachaData;
    using Page = GCJpGachaShopProductInfoViewLayer;
    static constexpr bool kPricedButtonsOnly = false;
    static engine::Size GetSize() { return engine::Size(396, kHeight); }
    static Record* record(int gachaNo);
    static float widthOf(const Record&) { return GetSize().width; }
    int getGachaNo() const { return _no; }
};

// The step gacha's item: 1188 wide for a step of type 2; buy buttons only while running and only
// for prices above 0.
class JpStepGachaShopItem final : public GachaShopItemBody<JpStepGachaShopItem> {
public:
    using Record = JpStepGachaStepData;
    using Page = GCJpStepGachaShopProductInfoViewLayer;
    static constexpr bool kPricedButtonsOnly = true;
    static float GetSizeWidth(int type) { return type == 2 ? 1188 : 396; }
    static float GetSizeHeight() { return kHeight; }
    static Record* record(int stepNo);
    static float widthOf(const Record& r);
    int getStepNo() const { return _no; }
};

extern template class GachaShopItemBody<JpGachaShopItem>;
extern template class GachaShopItemBody<JpStepGachaShopItem>;
