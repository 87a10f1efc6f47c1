#pragma once

class CostInfo {
public:
    CostInfo() { setCostInfo(0, 0, 0); }
    CostInfo(int type_, int no_, int count_) { setCostInfo(type_, no_, count_); }
    void setCostInfo(int type_, int no_, int count_) {
        type = type_;
        no = no_;
        count = count_;
    }
    int type;
    int no;
    int count;
};
