// Records of packages, shop and inventory tabs, level-up shop keep times and shop rows.
#pragma once

#include <string>

#include "db/DataColumns.h"
#include "db/ResourcePath.h"

// t_package and t_package_etcshop: the pictures of a package.
class PackageData final {
public:
    using Columns = dbcol::Columns<dbcol::Int, dbcol::Text, dbcol::Text, dbcol::Text, dbcol::Text>;
    // The values come in column order. The last four are all text, so exchanging two of them still
    // compiles and shows up only as a wrong name or picture. The three picture names are stored
    // without resolving a path.
    PackageData(int no, const std::string& name, const std::string& icon, const std::string& fullIcon,
                const std::string& reward)
        : _no(no), _name(name), _icon(icon), _fullIcon(fullIcon), _reward(reward) {}

    virtual int getNo() const { return _no; }
    virtual const std::string& getName() const { return _name; }
    // The three path getters are not const because each may resolve its path and keep it. Each
    // picture has its own kept path, so asking for the icon does not look up the full icon or the
    // reward picture.
    const std::string& getIconFullPath() { return _icon.full(); }
    // Overrides the path of this one picture; the other two pictures and the stored name are left
    // as they are.
    void setIconFullPath(const std::string& path) { _icon.set(path); }
    const std::string& getFullIconFullPath() { return _fullIcon.full(); }
    void setFullIconFullPath(const std::string& path) { _fullIcon.set(path); }
    const std::string& getRewardFullPath() { return _reward.full(); }
    void setRewardFullPath(const std::string& path) { _reward.set(path); }

private:
    int _no;
    std::string _name;
    ResourcePath _icon;
    ResourcePath _fullIcon;
    ResourcePath _reward;
};

// t_shop_area_category and t_shop_costume_category: a second-level shop tab.
class ShopCategory2Data final {
public:
    using Columns = dbcol::Columns<dbcol::Int, dbcol::Text, dbcol::Int, dbcol::Int, dbcol::Flag, dbcol::Flag,
                                   dbcol::Flag, dbcol::Int>;
    // Flags and numbers convert into each other silently in C++, so the position alone ties a
    // column to its field. The three flags must stay in the order filter, sort, inventory, as in
    // Columns, with the area number after them.
    ShopCategory2Data(int no, const std::string& name, int category1, int infoType, bool isFilter,
                      bool isSort, bool isInven, int areaNo)
        : _no(no),
          _name(name),
          _category1(category1),
          _infoType(infoType),
          _isFilter(isFilter),
          _isSort(isSort),
          _isInven(isInven),
          _areaNo(areaNo) {}

    virtual int getNo() const { return _no; }
    virtual const std::string& getName() const { return _name; }
    // The number is kept as read from the row, with no check here that such a first-level tab
    // exists.
    virtual int getCategory1() const { return _category1; }
    virtual int getInfoType() const { return _infoType; }
    virtual bool getIsFilter() const { return _isFilter; }
    virtual bool getIsSort() const { return _isSort; }
    virtual bool getIsInven() const { return _isInven; }
    virtual int getAreaNo() const { return _areaNo; }

private:
    int _no;
    std::string _name;
    int _category1;
    int _infoType;
    bool _isFilter;
    bool _isSort;
    bool _isInven;
    int _areaNo;
};

// t_inven_category: a second-level tab of the object inventory.
class InvenCategory2Data final {
public:
    using Columns = dbcol::Columns<dbcol::Int, dbcol::Text, dbcol::Int, dbcol::Int, dbcol::Flag, dbcol::Int>;
    // The first four columns have the same types as in ShopCategory2Data, but one flag follows
    // instead of three. The fifth column is therefore the sort flag here and the filter flag
    // there, and the area number is the sixth column instead of the eighth.
    InvenCategory2Data(int no, const std::string& name, int category1, int infoType, bool isSort, int areaNo)
        : _no(no),
          _name(name),
          _category1(category1),
          _infoType(infoType),
          _isSort(isSort),
          _areaNo(areaNo) {}

    virtual int getNo() const { return _no; }
    virtual const std::string& getName() const { return _name; }
    virtual int getCategory1() const { return _category1; }
    virtual int getInfoType() const { return _infoType; }
    virtual bool getIsSort() const { return _isSort; }
    virtual int getAreaNo() const { return _areaNo; }

private:
    int _no;
    std::string _name;
    int _category1;
    int _infoType;
    bool _isSort;
    int _areaNo;
};

// t_shop_levelup_keeptime: how long the level-up shop of a level stays open.
class ShopLevelUpKeepTimeData final {
public:
    using Columns = dbcol::Columns<dbcol::Int, dbcol::Int>;
    // Both columns are ints, so the order carries the meaning: a row 5, 3600 gives level 5 and a
    // keep time of 3600, while exchanged values would compile just as well.
    ShopLevelUpKeepTimeData(int level, int keepTimeSec) : _level(level), _keepTimeSec(keepTimeSec) {}

    virtual int getLevel() const { return _level; }
    virtual int getKeepTimeSec() const { return _keepTimeSec; }

private:
    int _level;
    int _keepTimeSec;
};

// t_shop_package_n_levelup_keeptime: the same for the package and level-up shop.
class ShopPackageAndLevelUpKeepTimeData final {
public:
    using Columns = dbcol::Columns<dbcol::Int, dbcol::Int>;
    // Same columns and order as ShopLevelUpKeepTimeData. Being a type of its own, it lets the
    // compiler keep the rows of the two tables apart.
    ShopPackageAndLevelUpKeepTimeData(int level, int keepTimeSec)
        : _level(level), _keepTimeSec(keepTimeSec) {}

    virtual int getLevel() const { return _level; }
    virtual int getKeepTimeSec() const { return _keepTimeSec; }

private:
    int _level;
    int _keepTimeSec;
};

// The row shape of a shop list; no table fills it.
class ShopData final {
public:
    using Columns = dbcol::Columns<dbcol::Int, dbcol::Int, dbcol::Int, dbcol::Int, dbcol::Int, dbcol::Int>;
    // Six ints in a row, so the compiler accepts them in whatever order they are given. The values
    // 1, 2, 3, 4, 5, 6 give show order 3, show type 4, product type 5 and product number 6.
    ShopData(int category1, int category2, int showOrder, int showType, int productType, int productNo)
        : _category1(category1),
          _category2(category2),
          _showOrder(showOrder),
          _showType(showType),
          _productType(productType),
          _productNo(productNo) {}

    // The record holds numbers only, with no text or pointer, so a copy of it stands on its own.
    virtual int getCategory1() const { return _category1; }
    virtual int getCategory2() const { return _category2; }
    virtual int getShowOrder() const { return _showOrder; }
    virtual int getShowType() const { return _showType; }
    virtual int getProductType() const { return _productType; }
    virtual int getProductNo() const { return _productNo; }

private:
    int _category1;
    int _category2;
    int _showOrder;
    int _showType;
    int _productType;
    int _productNo;
};
