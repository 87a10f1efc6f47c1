// t_object_food: the recipe of a cook station, by property number.
#pragma once

#include <vector>

#include "common/CostInfo.h"
#include "db/DataColumns.h"

class ObjectCookData final {
public:
    using Columns =
        dbcol::Columns<dbcol::Int, dbcol::Int, dbcol::Int, dbcol::Int, dbcol::Int, dbcol::Flag, dbcol::Int,
                       dbcol::Int, dbcol::Int, dbcol::Int, dbcol::Cost, dbcol::Cost, dbcol::Cost, dbcol::Cost,
                       dbcol::Cost, dbcol::Int, dbcol::Int, dbcol::Int, dbcol::Int>;
    ObjectCookData(int propertyNo, int foodNo, int output, int produceTime, int rewardXp, bool isAlba,
                   int albaProduceTime, int albaRewardGold, int albaRewardXp, int employeeAnimType,
                   const CostInfo& cost1, const CostInfo& cost2, const CostInfo& cost3, const CostInfo& cost4,
                   const CostInfo& cost5, int drop1, int drop2, int drop3, int drop4)
        : _propertyNo(propertyNo),
          _foodNo(foodNo),
          _output(output),
          _produceTime(produceTime),
          _rewardXp(rewardXp),
          _isAlba(isAlba),
          _albaProduceTime(albaProduceTime),
          _albaRewardGold(albaRewardGold),
          _albaRewardXp(albaRewardXp),
          _employeeAnimType(employeeAnimType),
          _cost1(cost1),
          _cost2(cost2),
          _cost3(cost3),
          _cost4(cost4),
          _cost5(cost5),
          _dropItemNoList(makeDropList(drop1, drop2, drop3, drop4)) {}

    virtual int getPropertyNo() const { return _propertyNo; }
    virtual int getFoodNo() const { return _foodNo; }
    virtual int getOutput() const { return _output; }
    virtual int getProduceTime() const { return _produceTime; }
    virtual int getRewardXp() const { return _rewardXp; }
    virtual bool getIsAlba() const { return _isAlba; }
    virtual int getAlbaProduceTime() const { return _albaProduceTime; }
    virtual int getAlbaRewardGold() const { return _albaRewardGold; }
    virtual int getAlbaRewardXp() const { return _albaRewardXp; }
    virtual int getEmployeeAnimType() const { return _employeeAnimType; }
    virtual const CostInfo& getCostInfo1() const { return _cost1; }
    virtual const CostInfo& getCostInfo2() const { return _cost2; }
    virtual const CostInfo& getCostInfo3() const { return _cost3; }
    virtual const CostInfo& getCostInfo4() const { return _cost4; }
    virtual const CostInfo& getCostInfo5() const { return _cost5; }
    // Item numbers cooking may drop: the drop columns above 0, in column order.
    virtual const std::vector<int>& getDropItemNoList() const { return _dropItemNoList; }

    // Prices 1 to 5 for index 0 to 4; CostInfo::ZERO for any other index.
    const CostInfo& getCostInfo(int index) const;

private:
    int _propertyNo;
    int _foodNo;
    int _output;
    int _produceTime;
    int _rewardXp;
    bool _isAlba;
    int _albaProduceTime;
    int _albaRewardGold;
    int _albaRewardXp;
    int _employeeAnimType;
    CostInfo _cost1;
    CostInfo _cost2;
    CostInfo _cost3;
    CostInfo _cost4;
    CostInfo _cost5;
    std::vector<int> _dropItemNoList;

    static std::vector<int> makeDropList(int drop1, int drop2, int drop3, int drop4);
};
