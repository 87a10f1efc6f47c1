/*
 * Carries out the buy steps that shop windows have in common, with the differences between windows
 * held in constant rows. tapCell handles the tap, and confirmBuy checks the price and picks the
 * store or a product-buy request. Store purchases run through purchase, charge and deliver;
 * product-buy replies run through applyProductBuy. Both reply paths change nothing until
 * controlrow::accepted has passed the reply, and both use addPackage and the level-up popup. No
 * state is kept here between calls: products come from DataDB, and the player's holdings live in
 * the manager singletons.
 */
#include "game/ui/shop/ShopBuy.h"

#include <memory>

#include "base/util/Edition.h"
#include "base/util/StringUtil.h"
#include "db/DataDB.h"
#include "engine/Actions.h"
#include "engine/Log.h"
#include "engine/Ref.h"
#include "game/manager/ClientAwardManager.h"
#include "game/manager/InvenPackageManager.h"
#include "game/manager/SoundManager.h"
#include "game/ui/control/ControlRows.h"
#include "game/ui/popup/AlbaPopupParts.h"
#include "game/ui/popup/BasePopupLayer.h"
#include "game/ui/popup/LevelUpPopupLayer.h"
#include "game/ui/shop/ProductSelectLayer.h"
#include "game/ui/shop/ShopItem.h"
#include "game/user/PlayerUser.h"
#include "network/requests/InappRequests.h"
#include "network/requests/ShopRequests.h"
#include "platform/AdjustManager.h"
#include "platform/IgawManager.h"
#include "platform/NhnToastManager.h"
#include "platform/RakutenManager.h"
#include "scene/LoginReplies.h"

using engine::Ref;

namespace shopbuy {

namespace {
// Popup rows of the static data, opened by number through BasePopupLayer::createWithDB.
constexpr int kRowPackageAdded = 5104;
constexpr int kRowCharged = 5102;
constexpr int kRowGifted = 5103;
constexpr int kAwardPopupShopBuy = 2004;
constexpr int kAwardVipShopBuy = 2005;
// Reward kind and product type are separate fields that both use 15 for packages. The package step
// tests the reward's kind and tapCell the product's type, so the two constants are not
// interchangeable.
constexpr int kRewardPackage = 15;
constexpr int kProductItem = 10;
constexpr int kProductPackage = 15;
constexpr int kProductOfferWall = 16;

// Call it after the reward has been added, because the popup is built with the level the player
// has at that moment.
void showLevelUpIf(bool leveledUp) {
    if (leveledUp)
        albapopup::addToRunningScene(LevelUpPopupLayer::create(PlayerUser::getInstance()->getLevel()));
}
}  // namespace

const DeliveryRow kShopDelivery = {"Shop", true, true, kRowCharged};
const DeliveryRow kCashShopDelivery = {"CashShopLayer", true, true, kRowCharged};
// With both steps off, a gift reply is consumed and reported and then shows box 5103; the buyer is
// granted nothing.
const DeliveryRow kGiftShopDelivery = {"GiftShopLayer", false, false, kRowGifted};
// The last value is anyKind: a unit is added under the reward's number without testing its kind.
const DeliveryRow kPackageAndLevelUpShopDelivery = {"PackageAndLevelUpShopLayer", false, true, kRowCharged,
                                                    true};
const DeliveryRow kPackageShopDelivery = {"PackageShopLayer", false, true, kRowCharged, true};
// Here anyKind is on and rebuyTime off, so the unit is added without storing a rebuy time, and
// sound 37 ends the delivery.
const DeliveryRow kBeginnerPackageDelivery = {
    "PackageShopLayerBeginner", false, true, kRowCharged, true, false, kBuySound};

// The last two values are boxInGlobal and buySoundFirst. This row plays sound 37 before the
// payment; the reply rows below play it after the analytics.
const ReplyRow kShopReply = {"Shop", Grant::ItemsAndPackages, kRowPackageAdded, 0, true, true};
const ReplyRow kVipShopReply = {"VipShopLayer", Grant::PopupShop, kRowPackageAdded, kAwardVipShopBuy};
const ReplyRow kPopupShopReply = {"PopupShopLayer", Grant::PopupShop, kRowPackageAdded, kAwardPopupShopBuy};
// boxInGlobal is off: in the Global edition a package bought here adds its unit without showing
// box 5104.
const ReplyRow kMiniShopReply = {"MiniShopLayer", Grant::PopupShop, kRowPackageAdded, 0, false};
const ReplyRow kEmployeeShopReply = {"EmployeeShopLayer", Grant::AnyReward, kRowPackageAdded};
const ReplyRow kPackageAndLevelUpShopReply = {"PackageAndLevelUpShopLayer", Grant::PackageOnly,
                                              kRowPackageAdded};
const ReplyRow kPackageShopReply = {"PackageShopLayer", Grant::PackageOnly, kRowPackageAdded};
const ReplyRow kBeginnerPackageReply = {
    "PackageShopLayerBeginner", Grant::PackageOnly, kRowPackageAdded, 0, true, false, false};

bool purchase(int inappNo, const IAPManager::Success& onSuccess) {
    IAPManager* store = IAPManager::getInstance();
    if (!store->acceptsPurchase()) return false;
    InappData* row = DataDB::getInstance()->getInappData(inappNo);
    if (!row) return false;
    store->purchase(row->getNo(), row->getPid(), onSuccess, nullptr, nullptr);
    return true;
}

// If purchase starts nothing, the handler is dropped without being called and keep gives the
// reference back on return, so a false result leaves the window's count as it was.
bool purchaseFor(engine::Ref* window, int productNo, const PurchaseDelivery& deliver) {
    ProductData* product = DataDB::getInstance()->getProductData(productNo);
    if (!product || !window) return false;
    window->retain();
    std::shared_ptr<engine::Ref> keep(window, [](engine::Ref* w) { w->release(); });
    return purchase(product->getCostInfo().no, [keep, productNo, deliver](const IAPProduct& p) {
        if (deliver) deliver(productNo, p);
    });
}

void charge(int productNo, const IAPProduct& purchase, const ChargeSender& send) {
    ProductData* product = DataDB::getInstance()->getProductData(productNo);
    if (!product || !send) return;
    // The last two arguments cross over: purchase.sign arrives as the sender's paymentData and
    // purchase.data as its paymentSign. Senders must pass them on in the order received, or the
    // crossing is undone.
    send(product->getCostInfo().no, purchase.orderId, purchase.sign, purchase.data);
}

long timeOf(RequestHandler* handler, const char* key) {
    return loginreply::deviceTimeOf(handler->getResponseData(), key);
}

namespace {
// The package step: the rebuy time from "enable_time" where asked, then one unit.
void addPackage(RequestHandler* handler, int packageNo, bool rebuyTime) {
    InvenPackageManager* packages = InvenPackageManager::getInstance();
    // With rebuyTime off, a time stored earlier for this package is left as it is.
    if (rebuyTime) packages->setRebuyEnableTime(packageNo, timeOf(handler, "enable_time"));
    packages->addNum(packageNo, 0, 1);
}

// Row 0 means no box, so applyProductBuy can pass grantReply's result straight in.
void showBox(int row) {
    if (row > 0) albapopup::addToRunningScene(BasePopupLayer::createWithDB(row));
}
}  // namespace

namespace {
// The product comes from the store row's own product number, not from the tapped cell. True means
// the server accepted the reply, even when the static rows are missing and nothing could be
// granted.
bool deliverReply(const DeliveryRow& row, RequestHandler* handler, int inappNo, const std::string& orderNo) {
    if (!controlrow::accepted(handler)) return false;
    DataDB* db = DataDB::getInstance();
    InappData* inapp = db->getInappData(inappNo);
    ProductData* product = inapp ? db->getProductData(inapp->getProductNo()) : nullptr;
    // Consumed as soon as the reply is accepted and ahead of the row check, so missing static data
    // does not leave an accepted purchase open in the store. In that case nothing is reported or
    // granted.
    IAPManager::getInstance()->consume(orderNo, nullptr, nullptr);
    if (!inapp || !product) return true;

    // A float price is stored in hundredths: a cost of 499 is reported as 4.99. Without the flag
    // the stored number is the price itself, so 1200 stays 1200.
    const double price = inapp->isFloatCost() ? inapp->getCost() / 100.0 : inapp->getCost();
    const std::string& pid = inapp->getPid();
    AdjustManager::getInstance()->purchase(orderNo, pid, product->getName(), price, 0, 1,
                                           inapp->getCurrency(), "nocat");
    IgawManager::getInstance()->purchase(orderNo, pid, pid, price, 0, 1, inapp->getCurrency(), "nocat");
    NhnToastManager::getInstance()->tracePurchase(pid, static_cast<float>(price), static_cast<float>(price),
                                                  inapp->getCurrency(),
                                                  PlayerUser::getInstance()->getLevel());
    RakutenManager::getInstance()->action(fmtStr("purchase_%s", pid.c_str()));

    const RewardInfo& reward = product->getRewardInfo();
    if (row.grantsReward) {
        bool leveledUp = false;
        PlayerUser::getInstance()->plusReward(reward, 0, &leveledUp);
        showLevelUpIf(leveledUp);
    }
    // With kShopDelivery a reward of kind 15 gets both the grant above and a unit here, while any
    // other kind gets the grant alone. Rows with anyKind skip the test.
    if (row.packageStep && (row.anyKind || reward.type == kRewardPackage)) {
        addPackage(handler, reward.no, row.rebuyTime);
        if (!edition::is(edition::Global)) showBox(kRowPackageAdded);
    }
    // The row is fetched for its message format, which the product's name fills; the popup is
    // built from the same row. A missing row means no box, but the delivery still counts as done.
    if (PopupData* box = db->getPopupData(row.completeRow)) {
        BasePopupLayer* popup = BasePopupLayer::createWithDB(row.completeRow);
        if (popup) popup->setMsg(fmtChecked(box->getMsg(), product->getName()));
        albapopup::addToRunningScene(popup);
    }
    if (row.endSound > 0) playSound(row.endSound);
    return true;
}
}  // namespace

bool deliver(const DeliveryRow& row, ChargeInappHandler* handler) {
    return handler && deliverReply(row, handler, handler->getInappNo(), handler->getOrderNo());
}

bool deliver(const DeliveryRow& row, GiftInappHandler* handler) {
    return handler && deliverReply(row, handler, handler->getInappNo(), handler->getOrderNo());
}

bool confirmPackage(int productNo, const std::function<void()>& onYes) {
    DataDB* db = DataDB::getInstance();
    ProductData* product = db->getProductData(productNo);
    PopupData* row = db->getPopupData(kRowPackageConfirm);
    if (!product || !row) return false;
    // The result tells whether the box reached the scene, and Shop::menuItemCallback stores its
    // selection on that basis. No has an empty handler, so declining changes nothing.
    return albapopup::addToRunningScene(BasePopupLayer::createWithYesNo(
        row->getTitle(), fmtChecked(row->getMsg(), product->getName()), row->getIconFullPath(),
        [onYes](Ref*) {
            if (onYes) onYes();
        },
        [](Ref*) {}));
}

bool offeredInEdition(int productNo) {
    // The Korean editions return before the lookup, so even an unknown number is offered there.
    // Elsewhere both ends of the range count: with unlock level 5 and maximum 10, levels 5 and 10
    // are offered, 4 and 11 are not.
    if (edition::is(edition::Korea) || edition::is(edition::KoreaFree)) return true;
    ProductData* product = DataDB::getInstance()->getProductData(productNo);
    if (!product) return false;
    const int level = PlayerUser::getInstance()->getLevel();
    return product->getUnlockLevel() <= level && level <= product->getMaxUnlockLevel();
}

void playSound(int no) {
    SoundManager::getInstance()->playSoundByNo(no, false);
}

namespace {
// The grant of the row; the package box row to show afterwards (0 for none).
int grantReply(const ReplyRow& row, ProductData* product, long objTime, ProductBuyHandler* handler) {
    const RewardInfo& reward = product->getRewardInfo();
    bool leveledUp = false;
    switch (row.grant) {
        case Grant::ItemsAndPackages:
            // Shop handles expansions in its own reply step, so they do not come this far. A type
            // other than item or package stops here with no grant and no box.
            if (product->getType() != kProductItem && product->getType() != kProductPackage) {
                GAME_ASSERT(false, "a product-buy reply of a type the shop does not sell this way");
                return 0;
            }
            // Items and packages are granted exactly as in the popup shop, with the object number
            // the handler carries.
            [[fallthrough]];
        case Grant::PopupShop:
            PlayerUser::getInstance()->plusRewardByPopupShop(reward, handler->getObjectNo(), objTime,
                                                             &leveledUp);
            break;
        case Grant::AnyReward:
            PlayerUser::getInstance()->plusReward(reward, objTime, &leveledUp);
            break;
        case Grant::PackageOnly:
            break;
    }
    showLevelUpIf(leveledUp);
    // PackageOnly passes whatever the reward's kind, because its unit is the whole grant. The
    // other grants go on for kind 15 alone, so a package reward is granted above and also gets its
    // unit.
    if (row.grant != Grant::PackageOnly && reward.type != kRewardPackage) return 0;
    addPackage(handler, reward.no, row.rebuyTime);
    // Groups as (boxInGlobal or not Global) ? row : 0. kMiniShopReply therefore gives 0 in the
    // Global edition and 5104 elsewhere; rows with boxInGlobal on give 5104 in both.
    return row.boxInGlobal || !edition::is(edition::Global) ? row.packageBoxRow : 0;
}
}  // namespace

void reportBuy(int productNo) {
    AdjustManager::getInstance()->retentionProductBuy(productNo);
    IgawManager::getInstance()->retentionProductBuy(productNo);
}

// A cell that cannot be bought still reacts: buyEnabled is passed on for the receiver to honour,
// and the offer wall ignores it. The sound plays before the product lookup, so a cell with an
// unknown product makes the sound and does nothing more.
void tapCell(ProductSelectDelegate* delegate, engine::Ref* sender, bool confirmObjectBuy,
             const PackageTap& onPackage) {
    auto* cell = dynamic_cast<ShopItem*>(sender);
    if (!cell) return;
    const int productNo = cell->getProductNo();
    const bool buyEnabled = !cell->isLevelLocked() && !cell->isSoldout() && !cell->isCompleted();
    SoundManager::getInstance()->playSoundByNo(kTapSound, false);
    ProductData* product = DataDB::getInstance()->getProductData(productNo);
    if (!product) return;
    switch (product->getType()) {
        case kProductPackage:
            if (onPackage) onPackage(product, buyEnabled);
            return;
        case kProductOfferWall:
            IgawManager::getInstance()->showOfferWall();
            return;
        default:
            albapopup::addToRunningScene(
                ProductSelectLayer::create(delegate, productNo, buyEnabled, confirmObjectBuy, true));
    }
}

// Takes no money itself; for a product-buy request the price is deducted when applyProductBuy
// handles the reply. The tap sound follows `buy`, and the cost-lack path returns before it.
void confirmBuy(int productNo, const std::function<void(const CostInfo& cost)>& buy) {
    ProductData* product = DataDB::getInstance()->getProductData(productNo);
    if (!product) return;
    const CostInfo cost = product->getCostInfo();
    if (PlayerUser::getInstance()->isCostLack(cost)) {
        albapopup::addToRunningScene(BasePopupLayer::createWithCostLack(cost, [](engine::Ref*) {}));
        return;
    }
    if (buy) buy(cost);
    SoundManager::getInstance()->playSoundByNo(kTapSound, false);
}

// Wraps the overload above, so a real-money price also goes through isCostLack first. Cost type 13
// runs `purchase`, any other type `request`; an empty function is skipped.
void confirmBuy(int productNo, const std::function<void()>& purchase, const std::function<void()>& request) {
    confirmBuy(productNo, [purchase, request](const CostInfo& cost) {
        const std::function<void()>& pay = cost.type == kCostRealMoney ? purchase : request;
        if (pay) pay();
    });
}

void sendBuy(const ReplyRow& row, int productNo, int objectNo,
             const std::function<void(RequestHandler*)>& onReply) {
    if (ProductBuyHandler* handler = ProductBuyHandler::create(productNo, 1, objectNo, onReply))
        handler->requestWithBlock();
    ClientAwardManager* awards = ClientAwardManager::getInstance();
    // kPopupShopReply reports award 2004 and kVipShopReply 2005. A row with 0 stops at the first
    // test, so its completion is not looked up.
    if (row.clientAward > 0 && !awards->isCompleted(row.clientAward))
        awards->sendDataAwardComplete(row.clientAward);
}

ProductData* applyProductBuy(const ReplyRow& row, ProductBuyHandler* handler, const OwnReplyStep& own) {
    if (!handler || !controlrow::accepted(handler)) return nullptr;
    ProductData* product = DataDB::getInstance()->getProductData(handler->getNo());
    if (!product) return nullptr;
    const long objTime = timeOf(handler, "obj_time");
    // This test and its opposite below make sure the sound plays once per accepted buy, whichever
    // side of the payment it falls on.
    if (row.buySoundFirst) playSound(kBuySound);
    PlayerUser::getInstance()->minusCost(product->getCostInfo());
    int box = 0;
    // `own` runs after the payment and replaces the grant when it returns true; box then stays 0
    // and no package box appears. False, or no `own` at all, leads to the row's grant.
    if (!own || !own(product, objTime)) box = grantReply(row, product, objTime, handler);
    reportBuy(product->getNo());
    if (!row.buySoundFirst) playSound(kBuySound);
    // Added after the grant, so the box follows a level-up popup opened there.
    showBox(box);
    return product;
}

}  // namespace shopbuy
