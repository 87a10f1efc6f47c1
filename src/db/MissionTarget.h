// The goal of one sub-mission in the static data: target type, target number, target count.
#pragma once

class MissionTarget {
public:
    constexpr MissionTarget() : type(0), no(0), count(0) {}
    constexpr MissionTarget(int type_, int no_, int count_) : type(0), no(0), count(0) {
        setMissionTarget(type_, no_, count_);
    }
    constexpr MissionTarget(const MissionTarget& other) : type(0), no(0), count(0) {
        setMissionTarget(other.type, other.no, other.count);
    }
    constexpr MissionTarget& operator=(const MissionTarget& other) {
        setMissionTarget(other.type, other.no, other.count);
        return *this;
    }
    constexpr void setMissionTarget(int type_, int no_, int count_) {
        type = type_;
        no = no_;
        count = count_;
    }

    // (0, 0, 0), constant-initialised before any code runs.
    static const MissionTarget ZERO;

    int type;   // always 0 in the data tables
    int no;     // the target number the row holds
    int count;  // the count the sub-mission must reach
};

inline constexpr MissionTarget MissionTarget::ZERO{};
