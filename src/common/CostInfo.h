// A price: kind, number within the kind, count. Kinds: 2 gold, 4 ruby, 8 ingredient, 10 item,
// 13 real-money product (count in hundredths when its in-app record has a fractional price),
// 9999 a quantity owned (display only).
#pragma once

#include <json/json.h>

#include <string>

class CostInfo {
public:
    // constexpr so that ZERO is ready before any other static initialisation runs.
    constexpr CostInfo() : type(0), no(0), count(0) {}
    constexpr CostInfo(int type_, int no_, int count_) : type(type_), no(no_), count(count_) {}
    CostInfo(const CostInfo& other);
    CostInfo& operator=(const CostInfo& other);

    void setCostInfo(int type, int no, int count);

    std::string getName() const;
    const char* getBMFontIconString() const;
    // {"type", "no", "count"} as decimal strings.
    Json::Value craeteJson() const;

    bool operator==(const CostInfo& o) const { return type == o.type && no == o.no && count == o.count; }
    bool operator!=(const CostInfo& o) const { return !(*this == o); }

    int type;
    int no;
    int count;

    static const CostInfo ZERO;
};
