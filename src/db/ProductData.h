// Products of the shops: one map over twelve product tables.
#pragma once

#include <string>

#include "common/CostInfo.h"
#include "common/RewardInfo.h"
#include "db/DataColumns.h"
#include "db/ResourcePath.h"

// One product row of the twelve product tables; column 24 is read only where the table has it.
class ProductData final {
public:
    // Columns 0 to 23, the same in all twelve tables.
    using BaseColumns = dbcol::Columns<dbcol::Int, dbcol::Text, dbcol::Int, dbcol::Int, dbcol::Flag,
                                       dbcol::Int, dbcol::Int, dbcol::Cost, dbcol::Reward, dbcol::Int,
                                       dbcol::Int, dbcol::Text, dbcol::Text, dbcol::Text, dbcol::Text,
                                       dbcol::Text, dbcol::Int, dbcol::Text, dbcol::Int, dbcol::Int>;
    // Tables without column 24: highest unlock level 999, theme 0.
    using Columns = dbcol::Append<BaseColumns, dbcol::Const<999>, dbcol::Const<0>>::type;
    // t_product_object: column 24 is the theme.
    using ObjectColumns = dbcol::Append<BaseColumns, dbcol::Const<999>, dbcol::Int>::type;
    // The five package tables: column 24 is the highest unlock level.
    using PackageColumns = dbcol::Append<BaseColumns, dbcol::Int, dbcol::Const<0>>::type;
    // The parameters follow the column lists one for one: the twenty entries of BaseColumns give
    // no to costOrder, and the two appended entries give maxUnlockLevel and themaNo. A 7 in column
    // 24 thus becomes theme 7 with level 999 through ObjectColumns, but level 7 with theme 0
    // through PackageColumns. Many neighbours are plain ints, so a swapped pair still compiles and
    // fills the wrong fields; change this list and the column lists together.
    ProductData(int no, const std::string& name, int type, int productPurpose, bool isPurchase, int areaNo,
                int ownLimit, const CostInfo& costInfo, const RewardInfo& rewardInfo, int unlockLevel,
                int unlockExtraType, const std::string& infoDesc, const std::string& infoNum1,
                const std::string& infoNum2, const std::string& infoNum3, const std::string& icon,
                int badgeType, const std::string& badgeDesc, int updateOrder, int costOrder,
                int maxUnlockLevel, int themaNo)
        : _no(no),
          _name(name),
          _type(type),
          _productPurpose(productPurpose),
          _isPurchase(isPurchase),
          _areaNo(areaNo),
          _ownLimit(ownLimit),
          _costInfo(costInfo),
          _rewardInfo(rewardInfo),
          _unlockLevel(unlockLevel),
          _unlockExtraType(unlockExtraType),
          _infoDesc(infoDesc),
          _infoNum1(infoNum1),
          _infoNum2(infoNum2),
          _infoNum3(infoNum3),
          _icon(icon),
          _badgeType(badgeType),
          _badgeDesc(badgeDesc),
          _updateOrder(updateOrder),
          _costOrder(costOrder),
          _maxUnlockLevel(maxUnlockLevel),
          _themaNo(themaNo) {}

    virtual int getNo() const { return _no; }
    // The text, cost and reward getters return references into this record, so a caller that needs
    // the value after the record is gone must copy it.
    virtual const std::string& getName() const { return _name; }
    virtual int getType() const { return _type; }
    virtual int getProductPurpose() const { return _productPurpose; }
    virtual bool getIsPurchase() const { return _isPurchase; }
    virtual int getAreaNo() const { return _areaNo; }
    virtual int getOwnLimit() const { return _ownLimit; }
    virtual const CostInfo& getCostInfo() const { return _costInfo; }
    virtual const RewardInfo& getRewardInfo() const { return _rewardInfo; }
    virtual int getUnlockLevel() const { return _unlockLevel; }
    virtual int getUnlockExtraType() const { return _unlockExtraType; }
    virtual const std::string& getInfoDesc() const { return _infoDesc; }
    virtual const std::string& getInfoNum1() const { return _infoNum1; }
    virtual const std::string& getInfoNum2() const { return _infoNum2; }
    virtual const std::string& getInfoNum3() const { return _infoNum3; }
    virtual int getBadgeType() const { return _badgeType; }
    virtual const std::string& getBadgeDesc() const { return _badgeDesc; }
    virtual int getUpdateOrder() const { return _updateOrder; }
    virtual int getCostOrder() const { return _costOrder; }
    // Reads 999 both for a table without the column and for a package row that stores 999; the
    // record does not keep which it was.
    virtual int getMaxUnlockLevel() const { return _maxUnlockLevel; }
    virtual int getThemaNo() const { return _themaNo; }
    // Not const, since a call may resolve the path and keep it in _icon. The reference is to that
    // kept string, so a later setIconFullPath changes the text behind it.
    const std::string& getIconFullPath() { return _icon.full(); }
    // Replaces the kept path only; the name from the table stays in _icon. After an empty path,
    // the next getIconFullPath starts from that name again.
    void setIconFullPath(const std::string& path) { _icon.set(path); }

private:
    int _no;
    std::string _name;
    int _type;
    int _productPurpose;
    bool _isPurchase;
    int _areaNo;
    int _ownLimit;
    CostInfo _costInfo;
    RewardInfo _rewardInfo;
    int _unlockLevel;
    int _unlockExtraType;
    std::string _infoDesc;
    std::string _infoNum1;
    std::string _infoNum2;
    std::string _infoNum3;
    // Made from the text of the icon column. Constructing the record stores the name alone, so
    // loading rows costs no path lookup.
    ResourcePath _icon;
    int _badgeType;
    std::string _badgeDesc;
    int _updateOrder;
    int _costOrder;
    int _maxUnlockLevel;
    int _themaNo;
};
