// t_jpevent_dinner_foods: a food set of a dinner event: type, index and four slots of
// (food number, points, ruby price).
#pragma once

#include "db/DataColumns.h"

// Holds one food set as three parallel arrays, one each for food numbers, points and ruby prices,
// in which the same slot index describes the same food. The constructor sorts the flat row of
// columns into these arrays, and the slot getters read them back through one bounds-checked
// helper.
class JpEventDinnerFoodsData final {
public:
    // Raising this alone adds slots that read 0, because Columns and the constructor still deliver
    // four foods.
    static constexpr int kSlotCount = 4;
    using Columns =
        dbcol::Columns<dbcol::Int, dbcol::Int, dbcol::Int, dbcol::Int, dbcol::Int, dbcol::Int, dbcol::Int,
                       dbcol::Int, dbcol::Int, dbcol::Int, dbcol::Int, dbcol::Int, dbcol::Int, dbcol::Int>;
    // The row runs food by food, while the arrays run value by value. The triple foodNo1, point1,
    // skipCost1, for example, lands at index 1 of the three arrays.
    JpEventDinnerFoodsData(int type, int index, int foodNo0, int point0, int skipCost0, int foodNo1,
                           int point1, int skipCost1, int foodNo2, int point2, int skipCost2, int foodNo3,
                           int point3, int skipCost3)
        : _type(type),
          _index(index),
          _foodNo{foodNo0, foodNo1, foodNo2, foodNo3},
          _foodPoint{point0, point1, point2, point3},
          _foodSkipCost{skipCost0, skipCost1, skipCost2, skipCost3} {}

    virtual int getType() const { return _type; }
    virtual int getIndex() const { return _index; }

    // Slot 0 to 3; any other slot reads 0.
    int getFoodNo(int slot) const { return at(_foodNo, slot); }
    int getFoodPoint(int slot) const { return at(_foodPoint, slot); }
    int getFoodSkipCost(int slot) const { return at(_foodSkipCost, slot); }

private:
    // Takes the array by reference with its length, so an array of another size does not compile.
    // Slots -1 and 4 both give 0, which a caller cannot tell from a stored 0.
    static int at(const int (&values)[kSlotCount], int slot) {
        return slot >= 0 && slot < kSlotCount ? values[slot] : 0;
    }

    int _type;
    int _index;
    int _foodNo[kSlotCount];
    int _foodPoint[kSlotCount];
    int _foodSkipCost[kSlotCount];
};
