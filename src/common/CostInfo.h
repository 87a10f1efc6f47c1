#pragma once

class CostInfo {
public:
    CostInfo() { setCostInfo(0, 0, 0); }
    CostInfo(int type, int no, int count) { setCostInfo(type, no, count); }
    void setCostInfo(int type_, int no_, int count_) {
        type = type_;
        no = no_;
        count = count_;
    }
    static const CostInfo ZERO;

    int type;
    int no;
    int count;
};

inline const CostInfo CostInfo::ZERO = CostInfo();
