// Real-money products.
#pragma once

#include <string>

#include "db/DataColumns.h"

// t_iap: a real-money product with its store identifiers and prices, Google Play and Apple.
class InappData final {
public:
    using Columns =
        dbcol::Columns<dbcol::Int, dbcol::Int, dbcol::Text, dbcol::Text, dbcol::Int, dbcol::Int, dbcol::Text,
                       dbcol::Text, dbcol::Text, dbcol::Text, dbcol::Flag, dbcol::Flag>;
    // The twelve parameters follow the twelve entries of Columns one for one, so a change to
    // either list needs the same change in the other. Several neighbours share a type: swapping
    // costGoogle with costApple, or the two currency strings, still compiles and puts one store's
    // value under the other.
    InappData(int no, int productNo, const std::string& pidGoogle, const std::string& pidApple,
              int costGoogle, int costApple, const std::string& currencyGoogle,
              const std::string& currencyApple, const std::string& currencyUnitGoogle,
              const std::string& currencyUnitApple, bool isFloatCostGoogle, bool isFloatCostApple)
        : _no(no),
          _productNo(productNo),
          _pidGoogle(pidGoogle),
          _pidApple(pidApple),
          _costGoogle(costGoogle),
          _costApple(costApple),
          _currencyGoogle(currencyGoogle),
          _currencyApple(currencyApple),
          _currencyUnitGoogle(currencyUnitGoogle),
          _currencyUnitApple(currencyUnitApple),
          _isFloatCostGoogle(isFloatCostGoogle),
          _isFloatCostApple(isFloatCostApple) {}

    virtual int getNo() const { return _no; }
    virtual int getProductNo() const { return _productNo; }
    // The string getters return references to the members, so a caller that needs the text for
    // longer than the record lives must copy it.
    virtual const std::string& getPidGoogle() const { return _pidGoogle; }
    virtual const std::string& getPidApple() const { return _pidApple; }
    virtual int getCostGoogle() const { return _costGoogle; }
    virtual int getCostApple() const { return _costApple; }
    virtual const std::string& getCurrencyGoogle() const { return _currencyGoogle; }
    virtual const std::string& getCurrencyApple() const { return _currencyApple; }
    virtual const std::string& getCurrencyUnitGoogle() const { return _currencyUnitGoogle; }
    virtual const std::string& getCurrencyUnitApple() const { return _currencyUnitApple; }
    // This getter and its Apple twin return a reference to the flag, unlike isFloatCost(), which
    // returns a copy. Binding the result to a reference ties it to the lifetime of this record.
    virtual const bool& getIsFloatCostGoogle() const { return _isFloatCostGoogle; }
    virtual const bool& getIsFloatCostApple() const { return _isFloatCostApple; }

    // The store this system serves: Google Play, in every edition.
    const std::string& getPid() const { return _pidGoogle; }
    // Reads the Google field directly, as do the other store-neutral shortcuts, so the Apple
    // values are reachable only through the getters that name Apple. Code that moves to another
    // store must change all five shortcuts together, or price, currency and product identifier
    // would come from different stores.
    int getCost() const { return _costGoogle; }
    const std::string& getCurrency() const { return _currencyGoogle; }
    const std::string& getCurrencyUnit() const { return _currencyUnitGoogle; }
    bool isFloatCost() const { return _isFloatCostGoogle; }

private:
    int _no;
    int _productNo;
    std::string _pidGoogle;
    std::string _pidApple;
    // Both prices are whole ints, whatever the float-cost flags say; the flag is carried beside
    // the number and is not applied to it here.
    int _costGoogle;
    int _costApple;
    std::string _currencyGoogle;
    std::string _currencyApple;
    std::string _currencyUnitGoogle;
    std::string _currencyUnitApple;
    bool _isFloatCostGoogle;
    bool _isFloatCostApple;
};
