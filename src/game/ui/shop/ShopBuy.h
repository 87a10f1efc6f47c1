// The buy steps every shop window shares, each told once with a row per window: starting a store
// purchase, the charge request made from the store's answer, the charge reply's delivery, and the
// product-buy reply.
#pragma once

#include <functional>
#include <string>

#include "platform/IAPManager.h"

class ChargeInappHandler;
class ProductData;
class RequestHandler;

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
};
extern const ReplyRow kShopReply;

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

}  // namespace shopbuy
