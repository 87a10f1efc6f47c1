#include "db/ObjectPropertyData.h"

bool ObjectPropertyData::isOuter() const {
    return _fixedType >= 9 && _fixedType <= 12;
}

bool ObjectPropertyData::isOverlapEnable() const {
    switch (_type) {
        case 36:
        case 37:
        case 74:
        case 75:
        case 78:
        case 79:
        case 82:
            return true;
        default:
            return false;
    }
}

bool ObjectPropertyData::isBatchEnable() const {
    return _type == 74 || _type == 75 || _type == 78 || _type == 79;
}

int ObjectPropertyData::getAlbaClosenessAccept() const {
    return static_cast<int>(static_cast<float>(_foodProduceTime) / 86400.0f * 24.0f);
}

int ObjectPropertyData::getAlbaClosenessReject() const {
    return -getAlbaClosenessAccept();
}
