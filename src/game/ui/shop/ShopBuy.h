// The buy steps every shop window shares, each told once with a row per window: starting a store
// purchase, the charge request made from the store's answer, the charge reply's delivery, and the
// product-buy reply.
#pragma once

#include <functional>
#include <string>

#include "common/CostInfo.h"
#include "engine/Ref.h"
#include "game/ui/control/ControlRows.h"
#include "network/requests/ShopRequests.h"
#include "platform/IAPManager.h"

class ChargeInappHandler;
class GiftInappHandler;
class ProductSelectDelegate;
class ProductBuyHandler;
class ProductData;
class ProductSelectDelegate;
class RequestHandler;
namespace engine {
class Ref;
class Node;
}  // namespace engine

namespace shopbuy {

// What a window's copy of the store delivery does after the analytics.
struct DeliveryRow {
    const char* window;
    bool grantsReward;      // the reward with its level-up popup
    bool packageStep;       // for a package reward: rebuy time, one unit, row 5104 unless locale type 3
    int completeRow;        // the completion box, the product's name filled in
    bool anyKind = false;   // the package step whatever the reward kind
    bool rebuyTime = true;  // the package step stores "enable_time"
    int endSound = 0;       // played after the completion box (0: none)
};
extern const DeliveryRow kShopDelivery;
extern const DeliveryRow kCashShopDelivery;
extern const DeliveryRow kGiftShopDelivery;
extern const DeliveryRow kPackageAndLevelUpShopDelivery;
extern const DeliveryRow kPackageShopDelivery;
extern const DeliveryRow kBeginnerPackageDelivery;

// How a product-buy reply grants what was bought.
enum class Grant {
    PopupShop,         // the popup-shop grant with the chosen object number, whatever the product
    ItemsAndPackages,  // the same for item and package products; any other is an assertion line
    AnyReward,         // the plain grant with the reply's "obj_time"
    PackageOnly,       // nothing granted: the package step for the reward's number, whatever its kind
};

// What a window does with a zero product-buy reply. The package step (for a package reward, or every
// reward with PackageOnly) stores the rebuy time where the row says and adds one unit; its box comes
// last, after sound 37.
struct ReplyRow {
    const char* window;
    Grant grant;
    int packageBoxRow;           // shown after a package's unit is added
    int clientAward = 0;         // reported when a buy is sent, while not yet completed; 0 for none
    bool boxInGlobal = true;     // also in locale type 3
    bool buySoundFirst = false;  // sound 37 before the payment, else after the analytics
    bool rebuyTime = true;       // the package step stores "enable_time" as the rebuy time
};
extern const ReplyRow kShopReply;
extern const ReplyRow kVipShopReply;
extern const ReplyRow kPopupShopReply;
extern const ReplyRow kMiniShopReply;
extern const ReplyRow kEmployeeShopReply;
extern const ReplyRow kPackageAndLevelUpShopReply;
extern const ReplyRow kPackageShopReply;
extern const ReplyRow kBeginnerPackageReply;

constexpr int kBuySound = 37;
constexpr int kTapSound = 32;
// The package windows' Yes/No box, the product's name filled in.
constexpr int kRowPackageConfirm = 5201;
// A price in real money, paid through the store.
constexpr int kCostRealMoney = 13;

// Starts the store purchase of store row inappNo with only a success handler. False when the row is
// missing or a purchase is still pending (nothing is started then).
bool purchase(int inappNo, const IAPManager::Success& onSuccess);

// Starts the store purchase of the product's price for `window`: the success handler keeps a reference
// on the window until the store has answered and hands `deliver` the product whose buy started it.
// False when nothing was started (a missing row, or a purchase still pending).
using PurchaseDelivery = std::function<void(int productNo, const IAPProduct& purchase)>;
bool purchaseFor(engine::Ref* window, int productNo, const PurchaseDelivery& deliver);

// The charge request's arguments from the store's answer: the store row of the product's price, the
// order id, and the signature and purchase data crossed as the server takes them.
using ChargeSender = std::function<void(int inappNo, const std::string& orderNo,
                                        const std::string& paymentData, const std::string& paymentSign)>;
void charge(int productNo, const IAPProduct& purchase, const ChargeSender& send);

// Applies a charge reply: a non-zero result shows its popup and changes nothing; else the purchase
// is consumed by its order number, reported and granted as the row says. True for a zero result.
bool deliver(const DeliveryRow& row, ChargeInappHandler* handler);
// The same for a gift reply (the purchase is the buyer's; the gift is the receiver's).
bool deliver(const DeliveryRow& row, GiftInappHandler* handler);

// A reply time in device seconds (0 stays 0).
long timeOf(RequestHandler* handler, const char* key);

// A package window's buy confirmation: the Yes/No box of row 5201 with the product's name; no sound.
// False (nothing shown) when the product or the row is missing.
bool confirmPackage(int productNo, const std::function<void()>& onYes);
// The package lists' edition rule: every product in the Korean editions, else only those whose level
// range holds the player's level.
bool offeredInEdition(int productNo);
void playSound(int no);

// The analytics of a successful product buy.
void reportBuy(int productNo);

// A tapped product cell: sound 32, then by the product's type: a package goes to `onPackage` with
// whether it can be bought (not level-locked, sold out or completed), the offer wall to the host, any
// other product to the product selection window with the delegate, that flag, `confirmObjectBuy` and
// the area checks.
using PackageTap = std::function<void(ProductData* product, bool buyEnabled)>;
void tapCell(ProductSelectDelegate* delegate, engine::Ref* sender, bool confirmObjectBuy,
             const PackageTap& onPackage);
// A confirmed buy: the cost-lack box when the price cannot be paid, else `buy`, then sound 32.
void confirmBuy(int productNo, const std::function<void(const CostInfo& cost)>& buy);
// The same for a product that may cost real money: the store purchase for it, else the product-buy
// request.
void confirmBuy(int productNo, const std::function<void()>& purchase, const std::function<void()>& request);

// The product-buy request of one unit with the chosen object number, sent with the screen blocked,
// then the row's client award while it is not completed (whatever the reply will be).
void sendBuy(const ReplyRow& row, int productNo, int objectNo,
             const std::function<void(RequestHandler*)>& onReply);
// The product-buy request of one unit, whose reply goes to the window's onRecvDataProductBuy (the
// window is kept until it has).
template <class Window>
void sendProductBuy(Window* window, int productNo) {
    if (ProductBuyHandler* handler = ProductBuyHandler::create(
            productNo, 1, 0, controlrow::replyTo(window, &Window::onRecvDataProductBuy)))
        handler->requestWithBlock();
}

// A window's own step for a product it handles itself, run in place of the grant; true when it did.
using OwnReplyStep = std::function<bool(ProductData* product, long objTime)>;
// Applies a product-buy reply as the window's row says: a non-zero result shows its popup and
// changes nothing; else the price is paid, the reward granted (or the window's own step run), the
// buy reported, sound 37 played where the row says and the package box shown. The bought product,
// null for a refused reply or a missing product.
ProductData* applyProductBuy(const ReplyRow& row, ProductBuyHandler* handler,
                             const OwnReplyStep& own = nullptr);

}  // namespace shopbuy
