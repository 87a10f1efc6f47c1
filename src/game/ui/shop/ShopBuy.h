// The buy steps every shop window shares, each told once with a row per window: starting a store
// purchase, the charge request made from the store's answer, the charge reply's delivery, and the
// product-buy reply.
#pragma once

#include <functional>
#include <string>

#include "engine/Ref.h"
#include "game/ui/control/ControlRows.h"
#include "network/requests/ShopRequests.h"
#include "platform/IAPManager.h"

class ChargeInappHandler;
class ProductData;
class ProductSelectDelegate;
class RequestHandler;
namespace engine {
class Node;
}

namespace shopbuy {

// What a window's copy of the store delivery does after the analytics.
struct DeliveryRow {
    const char* window;
    bool grantsReward;  // the reward with its level-up popup
    bool packageStep;   // for a package reward: rebuy time, one unit, row 5104 unless locale type 3
    int completeRow;    // the completion box, the product's name filled in
};
extern const DeliveryRow kShopDelivery;
extern const DeliveryRow kCashShopDelivery;

// What a window does with a zero product-buy reply.
struct ReplyRow {
    const char* window;
    int packageBoxRow;  // shown after a package's unit is added, in every edition
    // false: item and package rewards through the popup-shop grant, any other type an assertion;
    // true: every reward through the plain grant with the reply's "obj_time".
    bool anyReward = false;
    bool buySoundLast = false;  // sound 37 after the grant and the analytics, else before the payment
    bool closesWindow = false;  // the window removes itself once the reply is applied
};
extern const ReplyRow kShopReply;
extern const ReplyRow kEmployeeShopReply;

constexpr int kBuySound = 37;
constexpr int kTapSound = 32;

// Starts the store purchase of store row inappNo with only a success handler. False when the row is
// missing or a purchase is still pending (nothing is started then).
bool purchase(int inappNo, const IAPManager::Success& onSuccess);

// The charge request's arguments from the store's answer: the store row of the product's price, the
// order id, and the signature and purchase data crossed as the server takes them.
using ChargeSender = std::function<void(int inappNo, const std::string& orderNo,
                                        const std::string& paymentData, const std::string& paymentSign)>;
void charge(int productNo, const IAPProduct& purchase, const ChargeSender& send);

// Applies a charge reply: a non-zero result shows its popup and changes nothing; else the purchase
// is consumed by its order number, reported and granted as the row says. True for a zero result.
bool deliver(const DeliveryRow& row, ChargeInappHandler* handler);

// A reply time in device seconds (0 stays 0).
long timeOf(RequestHandler* handler, const char* key);

// The package step of a zero reply: the rebuy time from "enable_time", one unit, then the box of
// boxRow (none for 0).
void addPackage(RequestHandler* handler, int packageNo, int boxRow);

// The reward of a bought item or package (object number 0, the reply's "obj_time") with its level-up
// popup, then for a package the package step with the row's box.
void grantBought(const ReplyRow& row, ProductData* product, long objTime, RequestHandler* handler);
// The analytics of a successful product buy.
void reportBuy(int productNo);

// A tapped product cell, as every shop takes it: sound 32, then by product type a package goes to the
// window's own step (with the buy-enabled flag: not level-locked, sold out or completed), the offer
// wall to the host and any other product to the product selection window with the shops' flags.
using PackageTap = std::function<void(ProductData* product, bool buyEnabled)>;
void tapCell(engine::Ref* sender, ProductSelectDelegate* window, const PackageTap& onPackage);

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
