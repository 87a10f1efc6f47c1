#include "game/ui/shop/ShopBuy.h"

#include "base/util/Edition.h"
#include "base/util/StringUtil.h"
#include "db/DataDB.h"
#include "engine/Actions.h"
#include "engine/Log.h"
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
#include "platform/AdjustManager.h"
#include "platform/IgawManager.h"
#include "platform/NhnToastManager.h"
#include "platform/RakutenManager.h"
#include "scene/LoginReplies.h"

namespace shopbuy {

namespace {
constexpr int kRowPackageAdded = 5104;
constexpr int kRowCharged = 5102;
constexpr int kRewardPackage = 15;
constexpr int kProductItem = 10;
constexpr int kProductPackage = 15;
constexpr int kProductOfferWall = 16;

void showLevelUpIf(bool leveledUp) {
    if (leveledUp)
        albapopup::addToRunningScene(LevelUpPopupLayer::create(PlayerUser::getInstance()->getLevel()));
}
}  // namespace

const DeliveryRow kShopDelivery = {"Shop", true, true, kRowCharged};
const DeliveryRow kCashShopDelivery = {"CashShopLayer", true, true, kRowCharged};
const ReplyRow kShopReply = {"Shop", kRowPackageAdded};
const ReplyRow kEmployeeShopReply = {"EmployeeShopLayer", kRowPackageAdded, true, true, false};

bool purchase(int inappNo, const IAPManager::Success& onSuccess) {
    IAPManager* store = IAPManager::getInstance();
    if (!store->acceptsPurchase()) return false;
    InappData* row = DataDB::getInstance()->getInappData(inappNo);
    if (!row) return false;
    store->purchase(row->getNo(), row->getPid(), onSuccess, nullptr, nullptr);
    return true;
}

void charge(int productNo, const IAPProduct& purchase, const ChargeSender& send) {
    ProductData* product = DataDB::getInstance()->getProductData(productNo);
    if (!product || !send) return;
    send(product->getCostInfo().no, purchase.orderId, purchase.sign, purchase.data);
}

long timeOf(RequestHandler* handler, const char* key) {
    return loginreply::deviceTimeOf(handler->getResponseData(), key);
}

void addPackage(RequestHandler* handler, int packageNo, int boxRow) {
    InvenPackageManager* packages = InvenPackageManager::getInstance();
    packages->setRebuyEnableTime(packageNo, timeOf(handler, "enable_time"));
    packages->addNum(packageNo, 0, 1);
    if (boxRow > 0) albapopup::addToRunningScene(BasePopupLayer::createWithDB(boxRow));
}

bool deliver(const DeliveryRow& row, ChargeInappHandler* handler) {
    if (!handler) return false;
    if (!controlrow::accepted(handler)) return false;
    DataDB* db = DataDB::getInstance();
    InappData* inapp = db->getInappData(handler->getInappNo());
    ProductData* product = inapp ? db->getProductData(inapp->getProductNo()) : nullptr;
    const std::string orderNo = handler->getOrderNo();
    IAPManager::getInstance()->consume(orderNo, nullptr, nullptr);
    if (!inapp || !product) return true;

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
    if (row.packageStep && reward.type == kRewardPackage)
        addPackage(handler, reward.no, edition::is(edition::Global) ? 0 : kRowPackageAdded);
    if (PopupData* box = db->getPopupData(row.completeRow)) {
        BasePopupLayer* popup = BasePopupLayer::createWithDB(row.completeRow);
        if (popup) popup->setMsg(fmtChecked(box->getMsg(), product->getName()));
        albapopup::addToRunningScene(popup);
    }
    return true;
}

void grantBought(const ReplyRow& row, ProductData* product, long objTime, RequestHandler* handler) {
    const RewardInfo& reward = product->getRewardInfo();
    bool leveledUp = false;
    PlayerUser::getInstance()->plusRewardByPopupShop(reward, 0, objTime, &leveledUp);
    showLevelUpIf(leveledUp);
    if (reward.type == kRewardPackage) addPackage(handler, reward.no, row.packageBoxRow);
}

namespace {
void grantReply(const ReplyRow& row, ProductData* product, long objTime, RequestHandler* handler) {
    if (!row.anyReward) {
        if (product->getType() == kProductItem || product->getType() == kProductPackage)
            grantBought(row, product, objTime, handler);
        else
            GAME_ASSERT(false, "a product-buy reply of a type the shop does not sell this way");
        return;
    }
    const RewardInfo& reward = product->getRewardInfo();
    bool leveledUp = false;
    PlayerUser::getInstance()->plusReward(reward, objTime, &leveledUp);
    showLevelUpIf(leveledUp);
    if (reward.type == kRewardPackage) addPackage(handler, reward.no, row.packageBoxRow);
}
}  // namespace

void tapCell(engine::Ref* sender, ProductSelectDelegate* window, const PackageTap& onPackage) {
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
                ProductSelectLayer::create(window, productNo, buyEnabled, false, true));
    }
}

void reportBuy(int productNo) {
    AdjustManager::getInstance()->retentionProductBuy(productNo);
    IgawManager::getInstance()->retentionProductBuy(productNo);
}

ProductData* applyProductBuy(const ReplyRow& row, ProductBuyHandler* handler, engine::Node* window,
                             const OwnReplyStep& own) {
    if (!handler || !controlrow::accepted(handler)) return nullptr;
    ProductData* product = DataDB::getInstance()->getProductData(handler->getNo());
    if (!product) return nullptr;
    const long objTime = timeOf(handler, "obj_time");
    SoundManager* sound = SoundManager::getInstance();
    if (!row.buySoundLast) sound->playSoundByNo(kBuySound, false);
    PlayerUser::getInstance()->minusCost(product->getCostInfo());
    if (!own || !own(product, objTime)) grantReply(row, product, objTime, handler);
    reportBuy(product->getNo());
    if (row.buySoundLast) sound->playSoundByNo(kBuySound, false);
    if (row.closesWindow && window) window->runAction(engine::RemoveSelf::create());
    return product;
}

}  // namespace shopbuy
