// The window that opened a product selection window hears of a confirmed buy through this.
#pragma once

class ProductSelectDelegate {
public:
    // objectNo is the object chosen for an object product, -1 for every other product.
    virtual void productSelectItemCallback(int productNo, int objectNo) = 0;

protected:
    ~ProductSelectDelegate() = default;
};
