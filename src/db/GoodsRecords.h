// Records of foods, ingredients, items, gift boxes and goods.
#pragma once

#include <string>

#include "common/CostInfo.h"
#include "db/DataColumns.h"
#include "db/ResourcePath.h"

// t_food: a dish cook stations make and keep stands sell.
class FoodData final {
public:
    using Columns = dbcol::Columns<dbcol::Int, dbcol::Text, dbcol::Int, dbcol::Int, dbcol::Int, dbcol::Text,
                                   dbcol::Text, dbcol::Text, dbcol::Int>;
    FoodData(int no, const std::string& name, int type, int objectTypeKeepStand, int sellCostGold,
             const std::string& icon, const std::string& iconKeepStand, const std::string& iconKeepStandEmpty,
             int awardNo)
        : _no(no),
          _name(name),
          _type(type),
          _objectTypeKeepStand(objectTypeKeepStand),
          _sellCostGold(sellCostGold),
          _icon(icon),
          _iconKeepStand(iconKeepStand),
          _iconKeepStandEmpty(iconKeepStandEmpty),
          _awardNo(awardNo) {}

    virtual int getNo() const { return _no; }
    virtual const std::string& getName() const { return _name; }
    virtual int getType() const { return _type; }
    virtual int getObjectTypeKeepStand() const { return _objectTypeKeepStand; }
    virtual int getSellCostGold() const { return _sellCostGold; }
    virtual int getAwardNo() const { return _awardNo; }
    const std::string& getIconFullPath() { return _icon.full(); }
    void setIconFullPath(const std::string& path) { _icon.set(path); }
    const std::string& getIconFullPathKeepStand() { return _iconKeepStand.full(); }
    void setIconFullPathKeepStand(const std::string& path) { _iconKeepStand.set(path); }
    const std::string& getIconFullPathKeepStandEmpty() { return _iconKeepStandEmpty.full(); }
    void setIconFullPathKeepStandEmpty(const std::string& path) { _iconKeepStandEmpty.set(path); }

private:
    int _no;
    std::string _name;
    int _type;
    int _objectTypeKeepStand;
    int _sellCostGold;
    ResourcePath _icon;
    ResourcePath _iconKeepStand;
    ResourcePath _iconKeepStandEmpty;
    int _awardNo;
};

// t_ingredient: a material grown on fields and spent on cooking.
class IngredientData final {
public:
    using Columns = dbcol::Columns<dbcol::Int, dbcol::Text, dbcol::Int, dbcol::Int, dbcol::Text, dbcol::Int,
                                   dbcol::Int, dbcol::Flag>;
    IngredientData(int no, const std::string& name, int type, int sellCostGold, const std::string& icon,
                   int unlockLevel, int showOrder, bool isShow)
        : _no(no),
          _name(name),
          _type(type),
          _sellCostGold(sellCostGold),
          _icon(icon),
          _unlockLevel(unlockLevel),
          _showOrder(showOrder),
          _isShow(isShow) {}

    virtual int getNo() const { return _no; }
    virtual const std::string& getName() const { return _name; }
    virtual int getType() const { return _type; }
    virtual int getSellCostGold() const { return _sellCostGold; }
    virtual int getUnlockLevel() const { return _unlockLevel; }
    virtual int getShowOrder() const { return _showOrder; }
    virtual bool getIsShow() const { return _isShow; }
    const std::string& getIconFullPath() { return _icon.full(); }
    void setIconFullPath(const std::string& path) { _icon.set(path); }

private:
    int _no;
    std::string _name;
    int _type;
    int _sellCostGold;
    ResourcePath _icon;
    int _unlockLevel;
    int _showOrder;
    bool _isShow;
};

// t_item: a consumable item.
class ItemData final {
public:
    using Columns =
        dbcol::Columns<dbcol::Int, dbcol::Text, dbcol::Int, dbcol::Flag, dbcol::Cost, dbcol::Text>;
    ItemData(int no, const std::string& name, int type, bool isPurchase, const CostInfo& costInfo,
             const std::string& icon)
        : _no(no), _name(name), _type(type), _isPurchase(isPurchase), _costInfo(costInfo), _icon(icon) {}

    virtual int getNo() const { return _no; }
    virtual const std::string& getName() const { return _name; }
    virtual int getType() const { return _type; }
    virtual bool getIsPurchase() const { return _isPurchase; }
    virtual const CostInfo& getCostInfo() const { return _costInfo; }
    const std::string& getIconFullPath() { return _icon.full(); }
    void setIconFullPath(const std::string& path) { _icon.set(path); }

private:
    int _no;
    std::string _name;
    int _type;
    bool _isPurchase;
    CostInfo _costInfo;
    ResourcePath _icon;
};

// t_giftbox: a gift box given as a reward.
class GiftboxData final {
public:
    using Columns = dbcol::Columns<dbcol::Int, dbcol::Text, dbcol::Text>;
    GiftboxData(int no, const std::string& name, const std::string& icon)
        : _no(no), _name(name), _icon(icon) {}

    virtual int getNo() const { return _no; }
    virtual const std::string& getName() const { return _name; }
    const std::string& getIconFullPath() { return _icon.full(); }
    void setIconFullPath(const std::string& path) { _icon.set(path); }

private:
    int _no;
    std::string _name;
    ResourcePath _icon;
};

// t_goods: a named goods entry.
class GoodsData final {
public:
    using Columns = dbcol::Columns<dbcol::Int, dbcol::Text>;
    GoodsData(int no, const std::string& name) : _no(no), _name(name) {}

    virtual int getNo() const { return _no; }
    virtual const std::string& getName() const { return _name; }

private:
    int _no;
    std::string _name;
};
