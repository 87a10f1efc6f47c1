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

// What a window does with a zero product-buy reply.
struct ReplyRow {
    const char* window;
    int packageBoxRow;        // shown after a package's unit is added
    int clientAward = 0;      // reported when a buy is sent, while not yet completed; 0 for none
    bool boxInGlobal = true;  // also in locale type 3
    // false: item and package rewards through the popup-shop grant, any other type an assertion;
    // true: every reward through the plain grant with the reply's "obj_time".
    bool anyReward = false;
    bool buySoundLast = false;  // sound 37 after the grant and the analytics, else before the payment
    bool closesWindow = false;  // the window removes itself once the reply is applied
};
extern const ReplyRow kShopReply;
extern const ReplyRow kVipShopReply;
extern const ReplyRow kPopupShopReply;
extern const ReplyRow kMiniShopReply;
extern const ReplyRow kEmployeeShopReply;

// What a package window does with a zero product-buy reply: the cost taken, the package step (its
// box in every edition), the analytics, sound 37 before the box.
struct PackageReplyRow {
    const char* window;
    bool rebuyTime;  // "enable_time" stored as the rebuy time
};
extern const PackageReplyRow kPackageAndLevelUpShopReply;
extern const PackageReplyRow kPackageShopReply;
extern const PackageReplyRow kBeginnerPackageReply;

constexpr int kBuySound = 37;
constexpr int kTapSound = 32;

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

// The package step of a zero reply: the rebuy time from "enable_time" (unless rebuyTime is false), one
// unit, then the box of boxRow (none for 0).
void addPackage(RequestHandler* handler, int packageNo, int boxRow, bool rebuyTime = true);

// Applies a package window's product-buy reply as the row says; true for a zero result.
bool packageBought(const PackageReplyRow& row, ProductBuyHandler* handler);

// A package window's buy confirmation: the Yes/No box of row 5201 with the product's name; no sound.
// False (nothing shown) when the product or the row is missing.
bool confirmPackage(int productNo, const std::function<void()>& onYes);
// How a confirmed package is paid: nothing when its price is lacking (the cost-lack box is shown), the
// store for a real-money price, else the product-buy request.
enum class Pay { None, Store, Request };
Pay payFor(int productNo);
// The package lists' edition rule: every product in the Korean editions, else only those whose level
// range holds the player's level.
bool offeredInEdition(int productNo);
void playSound(int no);

// The reward of a bought product (with the object number, the reply's "obj_time") with its level-up
// popup, then for a package the package step with the row's box.
void grantBought(const ReplyRow& row, ProductData* product, long objTime, RequestHandler* handler,
                 int objectNo = 0);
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

// The product-buy request of one unit with the chosen object number, sent with the screen blocked,
// then the row's client award while it is not completed (whatever the reply will be).
void sendBuy(const ReplyRow& row, int productNo, int objectNo,
             const std::function<void(RequestHandler*)>& onReply);
// A product-buy reply of a window that grants every product with the request's object number: pay,
// grant, the package step, analytics, then sound 37. True for a zero result.
bool receiveBuy(const ReplyRow& row, ProductBuyHandler* handler);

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
// buy reported, sound 37 played and the window closed where the row says. The bought product, null
// for a refused reply or a missing product.
ProductData* applyProductBuy(const ReplyRow& row, ProductBuyHandler* handler, engine::Node* window,
                             const OwnReplyStep& own = nullptr);

}  // namespace shopbuy
