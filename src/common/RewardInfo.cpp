/*
 * Stores a reward and gives its icon letter; copying and assignment share one setter.
 */
#include "common/RewardInfo.h"

const RewardInfo RewardInfo::ZERO;

RewardInfo::RewardInfo(const RewardInfo& o) {
    setRewardInfo(o.type, o.no, o.count);
}

RewardInfo& RewardInfo::operator=(const RewardInfo& o) {
    setRewardInfo(o.type, o.no, o.count);
    return *this;
}

void RewardInfo::setRewardInfo(int type_, int no_, int count_) {
    type = type_;
    no = no_;
    count = count_;
}

// Both kinds of a currency share its letter. Kinds that have their own records, such as 8 or 10,
// give an empty string.
const char* RewardInfo::getBMFontIconString() const {
    switch (type) {
        case 1:
            return "X";
        case 2:
        case 3:
            return "G";
        case 4:
        case 5:
            return "E";
        default:
            return "";
    }
}
