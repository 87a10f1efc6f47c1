// A reward: kind, number within the kind, count. Kinds: 1 experience, 2 and 3 gold, 4 and 5 ruby,
// 7 object, 8 ingredient, 10 item, 11 background, 12 costume, 14 gift box.
#pragma once

#include <string>

class RewardInfo {
public:
    // constexpr so that ZERO is ready before any other static initialisation runs.
    constexpr RewardInfo() : type(0), no(0), count(0) {}
    constexpr RewardInfo(int type_, int no_, int count_) : type(type_), no(no_), count(count_) {}
    RewardInfo(const RewardInfo& other);
    RewardInfo& operator=(const RewardInfo& other);

    void setRewardInfo(int type, int no, int count);

    std::string getName() const;
    const char* getBMFontIconString() const;

    bool operator==(const RewardInfo& o) const { return type == o.type && no == o.no && count == o.count; }
    bool operator!=(const RewardInfo& o) const { return !(*this == o); }

    int type;
    int no;
    int count;

    static const RewardInfo ZERO;
};
