/*
 * Runs the popup shops from one shared window: a row supplies query, title and closing rule, and
 * the subclasses add a bar or a countdown. init only builds the frame and keeps the query; the
 * list is filled when the window first enters the scene. A tap then passes through the product
 * selection to productSelectItemCallback, the confirmation, the buy request and
 * onRecvDataProductBuy. That last method is virtual, so a kind can add its own step after the
 * reply has been applied.
 */
#include "game/ui/shop/PopupShopLayer.h"

#include "base/util/Countdown.h"
#include "base/util/DownFileUtils.h"
#include "base/util/JsonValue.h"
#include "base/util/StringUtil.h"
#include "common/DownDic.h"
#include "db/DataDB.h"
#include "engine/2d/Sprite.h"
#include "engine/FileUtils.h"
#include "engine/Random.h"
#include "engine/text/Label.h"
#include "factory/LabelFactory.h"
#include "game/ui/main/ValueBars.h"
#include "game/ui/shop/PopupShopLayerEvent.h"
#include "game/ui/shop/PopupShopLayerLevelUp.h"
#include "game/ui/shop/PopupShopLayerRibbon.h"
#include "game/ui/shop/ShopBuy.h"
#include "game/ui/shop/ShopItem.h"
#include "game/ui/shop/ShopListWindow.h"
#include "gamecenter/util/GCCommonUtil.h"
#include "network/requests/ShopRequests.h"

using namespace engine;

namespace popupshop {
const PopupShopRow kPopup1 = {"PopupShopLayer1", "SELECT product_no FROM t_shop_popup_1 ORDER BY show_order",
                              "popupshop_image/popupshop_titletable_1.png", false};
const PopupShopRow kPopup2 = {"PopupShopLayer2", "SELECT product_no FROM t_shop_popup_2 ORDER BY show_order",
                              "popupshop_image/popupshop_titletable_2.png", false};
const PopupShopRow kAlbaTicket = {"PopupShopLayerAlbaTicket",
                                  "SELECT product_no FROM t_shop_popup_albaticket ORDER BY show_order",
                                  "popupshop_image/popupshop_titletable_albaticket.png", true};
const PopupShopRow kRibbon = {"PopupShopLayerRibbon",
                              "SELECT product_no FROM t_shop_popup_ribbon ORDER BY show_order",
                              "popupshop_image/popupshop_titletable_ribbon.png", false};
// The only query here with a placeholder: it must be formatted with the level before it reaches
// initRow, as the level-up init does.
const PopupShopRow kLevelUp = {"PopupShopLayerLevelUp",
                               "SELECT product_no FROM t_shop_levelup WHERE level = %d ORDER BY show_order",
                               "popupshop_image/popupshop_titletable_levelup.png", true};
const PopupShopRow kEvent = {"PopupShopLayerEvent",
                             "SELECT product_no FROM t_shop_popup_event ORDER BY show_order",
                             "popupshop_image/popupshop_titletable_event.png", false};
}  // namespace popupshop

namespace {
constexpr float kListInset = 30;
constexpr float kListBottom = 68;
constexpr float kTitleFromTop = 197;
constexpr float kBarFromRight = 32;
constexpr float kBarFromTop = 206;
constexpr float kTimeFromTop = 351;
constexpr int kTimeStyle = 6;
// The cost type for which the event shop shows an item bar.
constexpr int kCostItem = 10;
const char* const kTimeKey = "remain";
}  // namespace

bool PopupShopLayer::init(const std::string& query, Sprite* title, bool closeAfterBuy) {
    if (!PopupLayer::init(Size(kWidth, kHeight), nullptr, "", true)) return false;
    // Only stored here; onEnter runs it, so a subclass init can still read it or add its parts
    // first.
    _query = query;
    _closeAfterBuy = closeAfterBuy;
    const Rect t = getTableRect();
    const Size cell = ShopItem::GetSize();
    if (title) {
        title->setPosition(Vec2(t.getMidX(), t.getMaxY() - kTitleFromTop));
        title->setName("title");
        addChild(title);
        _titleSprite = title;
    }
    // The inset is taken off both sides, so a table 1000 wide gives a list 940 wide. The height is
    // that of one cell, which makes a single row.
    _listView = shoplist::makeList(
        Rect(t.origin.x + kListInset, t.origin.y + kListBottom, t.size.width - 2 * kListInset, cell.height),
        [this](Ref* s, ui::ListView::EventType type) { selectedItemEvent(s, type); });
    _listView->setName("list");
    addChild(_listView);
    return true;
}

bool PopupShopLayer::initRow(const PopupShopRow& row, const std::string& query) {
    const std::string path = DownFileUtils::getInstance()->getUiPath(row.title);
    // A missing picture gives a null title, and the window is built without it.
    Sprite* title = FileUtils::getInstance()->isFileExist(path) ? Sprite::create(path) : nullptr;
    return init(query, title, row.closeAfterBuy);
}

void PopupShopLayer::addBar(Node* bar) {
    // Lets callers pass on the result of a bar's create without testing it.
    if (!bar) return;
    const Rect t = getTableRect();
    bar->setAnchorPoint(Vec2(1, 0.5f));
    bar->setPosition(Vec2(t.getMaxX() - kBarFromRight, t.getMaxY() - kBarFromTop));
    addChild(bar);
}

void PopupShopLayer::onEnter() {
    PopupLayer::onEnter();
    // A node can enter the scene more than once; the flag keeps a second entry from adding the
    // same cells again.
    if (_filled) return;
    shoplist::fill(_listView, DataDB::getInstance()->getDataNoList(_query),
                   [this](Ref* sender) { listItemCallback(sender); });
    _filled = true;
}

void PopupShopLayer::selectedItemEvent(Ref*, ui::ListView::EventType type) {
    shoplist::activateSelected(_listView, type);
}

void PopupShopLayer::listItemCallback(Ref* sender) {
    // Passes this window along as the delegate, so the player's choice comes back through
    // productSelectItemCallback.
    shopbuy::tapCell(this, sender, true, nullptr);
}

void PopupShopLayer::productSelectItemCallback(int productNo, int objectNo) {
    // The product and object numbers are copied into the callback, because they are needed only
    // after the player has confirmed.
    shopbuy::confirmBuy(
        productNo, [this, productNo, objectNo](const CostInfo&) { sendDataProductBuy(productNo, objectNo); });
}

void PopupShopLayer::sendDataProductBuy(int productNo, int objectNo) {
    // The reply description used here must match the one onRecvDataProductBuy applies.
    shopbuy::sendBuy(shopbuy::kPopupShopReply, productNo, objectNo,
                     controlrow::replyTo(this, &PopupShopLayer::onRecvDataProductBuy));
}

void PopupShopLayer::onRecvDataProductBuy(ProductBuyHandler* handler) {
    // A reply that could not be applied leaves the window open and its cells as they were.
    if (!shopbuy::applyProductBuy(shopbuy::kPopupShopReply, handler)) return;
    if (_closeAfterBuy)
        closeWithAnim();
    else
        refreshListItems();
}

void PopupShopLayer::refreshListItems() {
    // The cells stay in the list and only their state is worked out anew, so a buy neither adds
    // nor removes rows.
    for (ShopItem* cell : shoplist::cells(_listView)) cell->refresh();
}

// ---- the kinds' own parts ----

bool PopupShopLayerEvent::init() {
    // Must come first: it sets _query, which the next step reads, and the table that addBar places
    // the bar by.
    if (!PopupShopKind::init()) return false;
    const std::vector<int> products = DataDB::getInstance()->getDataNoList(_query);
    ProductData* first = products.empty() ? nullptr : DataDB::getInstance()->getProductData(products.front());
    // The first product alone decides the bar. An empty table, an unknown product or another cost
    // type leaves the window without one, and init still succeeds.
    if (first && first->getCostInfo().type == kCostItem) {
        _itemBar = PlayerItemBar::create(first->getCostInfo().no);
        addBar(_itemBar);
    }
    return true;
}

bool PopupShopLayerRibbon::init(LibonShopDelegate* delegate) {
    if (!initRow(popupshop::kRibbon, popupshop::kRibbon.query)) return false;
    _delegate = delegate;
    addBar(PlayerRibbonBar::create());
    return true;
}

void PopupShopLayerRibbon::onRecvDataProductBuy(ProductBuyHandler* handler) {
    // The shared handling goes first, so the reward is granted before the lottery window hears of
    // the price. The ribbon row does not close after a buy, so the shop stays open here.
    PopupShopLayer::onRecvDataProductBuy(handler);
    // Result 0 is success; any other result means nothing was paid, so the delegate is not told.
    if (!_delegate || !handler || replyval::resultOf(handler->getResponseData()) != 0) return;
    // The price is looked up again by the handler's product number, as the delegate needs its
    // type, number and count.
    if (ProductData* product = DataDB::getInstance()->getProductData(handler->getNo())) {
        const CostInfo& cost = product->getCostInfo();
        _delegate->libonShopMinusCost(cost.type, cost.no, cost.count);
    }
}

bool PopupShopLayerLevelUp::init(int level, long endTime) {
    // The level goes into the query first: level 5 gives "WHERE level = 5".
    if (!initRow(popupshop::kLevelUp, fmtStr(popupshop::kLevelUp.query, level))) return false;
    const Rect t = getTableRect();
    _timeLabel =
        LabelFactory::create(kTimeStyle, "00:00", Size::ZERO, TextHAlignment::LEFT, TextVAlignment::TOP);
    _timeLabel->setPosition(Vec2(t.getMidX(), t.getMaxY() - kTimeFromTop));
    _timeLabel->setName("time");
    addChild(_timeLabel);
    // Without an end time the label still exists but is hidden, and no countdown is scheduled.
    if (endTime < 1) {
        _timeLabel->setVisible(false);
        return true;
    }
    const long rest = endTime - static_cast<long>(Clock::now());
    // An end time of 1000 at clock 940 leaves 60 seconds; one already past leaves 0, and the first
    // step then ends the schedule.
    _remainTime = rest > 0 ? static_cast<float>(rest) : 0;
    // Written at once, since the first step comes only a second later and "00:00" would show until
    // then.
    _timeLabel->setString(getRemainTimeString(static_cast<int>(_remainTime)));
    schedule([this](float dt) { remainTimeStep(dt); }, 1.0f, kTimeKey);
    return true;
}

void PopupShopLayerLevelUp::remainTimeStep(float dt) {
    // The label and the schedule both follow _remainTime: the text is written from the new value,
    // and the step that reaches zero is the last.
    _remainTime = countdownLeft(_remainTime, dt);
    _timeLabel->setString(getRemainTimeString(static_cast<int>(_remainTime)));
    if (_remainTime <= 0) unschedule(kTimeKey);
}

std::string PopupShopLayerLevelUp::getRemainTimeString(int seconds) {
    std::string duration;
    GCCommonUtil::splitRemainTimeData(seconds, duration);
    return fmtStr("%s : %s", DownDic::getInstance()->get("remain_time"), duration.c_str());
}
