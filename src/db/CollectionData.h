// t_collection.
#pragma once

#include <string>

#include "common/RewardInfo.h"
#include "db/DataColumns.h"
#include "db/ResourcePath.h"

// t_collection: up to three items that pay a reward when collected.
class CollectionData final {
public:
    using Columns = dbcol::Columns<dbcol::Int, dbcol::Text, dbcol::Flag, dbcol::Int, dbcol::Int, dbcol::Int,
                                   dbcol::Int, dbcol::Int, dbcol::Int, dbcol::Int, dbcol::Int, dbcol::Reward,
                                   dbcol::Int, dbcol::Text>;
    // Fourteen parameters stand for sixteen table columns, because the Reward reader takes three.
    // Counted from 0, the item numbers are columns 5 to 7, the product numbers 8 to 10, the reward
    // 11 to 13, showOrder 14 and icon 15. Columns 3 to 10 are all integers, so a changed order
    // among them still compiles and must be checked by hand.
    CollectionData(int no, const std::string& name, bool isShow, int unlockType, int unlockLevel, int itemNo1,
                   int itemNo2, int itemNo3, int itemProductNo1, int itemProductNo2, int itemProductNo3,
                   const RewardInfo& rewardInfo, int showOrder, const std::string& icon)
        : _no(no),
          _name(name),
          _isShow(isShow),
          _unlockType(unlockType),
          _unlockLevel(unlockLevel),
          _itemNo1(itemNo1),
          _itemNo2(itemNo2),
          _itemNo3(itemNo3),
          _itemProductNo1(itemProductNo1),
          _itemProductNo2(itemProductNo2),
          _itemProductNo3(itemProductNo3),
          _rewardInfo(rewardInfo),
          _showOrder(showOrder),
          _icon(icon) {}

    virtual int getNo() const { return _no; }
    virtual const std::string& getName() const { return _name; }
    virtual bool getIsShow() const { return _isShow; }
    virtual int getUnlockType() const { return _unlockType; }
    virtual int getUnlockLevel() const { return _unlockLevel; }
    virtual int getItemNo1() const { return _itemNo1; }
    virtual int getItemNo2() const { return _itemNo2; }
    virtual int getItemNo3() const { return _itemNo3; }
    virtual int getItemProductNo1() const { return _itemProductNo1; }
    virtual int getItemProductNo2() const { return _itemProductNo2; }
    virtual int getItemProductNo3() const { return _itemProductNo3; }
    // Refers to the member, so it is valid only while this record exists.
    virtual const RewardInfo& getRewardInfo() const { return _rewardInfo; }
    virtual int getShowOrder() const { return _showOrder; }
    // True when the item number is one of the three slots (empty slots, 0, included).
    bool containsItem(int itemNo) const {
        // With slots 12, 15 and 0, item 15 matches the second test and 0 the third. A caller that
        // uses 0 for "no item" has to rule it out before asking.
        return itemNo == _itemNo1 || itemNo == _itemNo2 || itemNo == _itemNo3;
    }
    const std::string& getIconFullPath() { return _icon.full(); }
    // Replaces the icon path; the other fields have no setter and stay as built.
    void setIconFullPath(const std::string& path) { _icon.set(path); }

private:
    int _no;
    std::string _name;
    bool _isShow;
    int _unlockType;
    int _unlockLevel;
    // A row too short to hold a slot's column gives 0 there, the same value as an empty slot.
    int _itemNo1;
    int _itemNo2;
    int _itemNo3;
    int _itemProductNo1;
    int _itemProductNo2;
    int _itemProductNo3;
    RewardInfo _rewardInfo;
    int _showOrder;
    ResourcePath _icon;
};
