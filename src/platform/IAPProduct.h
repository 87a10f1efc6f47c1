// One store purchase: product id, order id, the store's purchase data and its signature.
#pragma once

#include <string>

struct IAPProduct {
    std::string pid;
    std::string orderId;
    std::string data;
    std::string sign;
};
