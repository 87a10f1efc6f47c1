#pragma once

class RewardInfo {
public:
    RewardInfo() { setRewardInfo(0, 0, 0); }
    RewardInfo(int type_, int no_, int count_) { setRewardInfo(type_, no_, count_); }
    void setRewardInfo(int type_, int no_, int count_) {
        type = type_;
        no = no_;
        count = count_;
    }
    int type;
    int no;
    int count;
};
