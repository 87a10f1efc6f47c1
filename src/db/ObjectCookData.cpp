#include "db/ObjectCookData.h"

std::vector<int> ObjectCookData::makeDropList(int drop1, int drop2, int drop3, int drop4) {
    std::vector<int> list;
    for (int no : {drop1, drop2, drop3, drop4})
        if (no > 0) list.push_back(no);
    return list;
}

const CostInfo& ObjectCookData::getCostInfo(int index) const {
    switch (index) {
        case 0:
            return _cost1;
        case 1:
            return _cost2;
        case 2:
            return _cost3;
        case 3:
            return _cost4;
        case 4:
            return _cost5;
        default:
            return CostInfo::ZERO;
    }
}
