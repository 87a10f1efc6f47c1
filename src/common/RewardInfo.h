#pragma once

class RewardInfo {
public:
    RewardInfo() { setRewardInfo(0, 0, 0); }
    RewardInfo(int type, int no, int count) { setRewardInfo(type, no, count); }
    void setRewardInfo(int type_, int no_, int count_) {
        type = type_;
        no = no_;
        count = count_;
    }
    static const RewardInfo ZERO;

    int type;
    int no;
    int count;
};

inline const RewardInfo RewardInfo::ZERO = RewardInfo();
