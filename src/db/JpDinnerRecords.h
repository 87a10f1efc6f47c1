// Records of the dinner event guests.
#pragma once

#include <string>

#include "db/DataColumns.h"
#include "db/ResourcePath.h"

// t_jpevent_dinner_guest: a guest of a dinner event, by day and index.
class JpEventDinnerGuestData final {
public:
    using Columns =
        dbcol::Columns<dbcol::Int, dbcol::Int, dbcol::Int, dbcol::Text, dbcol::Int, dbcol::Int, dbcol::Int,
                       dbcol::Text, dbcol::Text, dbcol::Text, dbcol::Text, dbcol::Text, dbcol::Text>;
    // Thirteen parameters match the thirteen Columns entries in order. The last six are strings in
    // two runs of three, icons first and then comments, each run going base, succ, fail. Mixing up
    // the runs compiles, but would put comment text into a ResourcePath.
    JpEventDinnerGuestData(int eventNo, int guestDay, int guestIndex, const std::string& name, int foodsType,
                           int rewardPoint, int cookTime, const std::string& baseIcon,
                           const std::string& succIcon, const std::string& failIcon,
                           const std::string& baseComment, const std::string& succComment,
                           const std::string& failComment)
        : _eventNo(eventNo),
          _guestDay(guestDay),
          _guestIndex(guestIndex),
          _name(name),
          _foodsType(foodsType),
          _rewardPoint(rewardPoint),
          _cookTime(cookTime),
          _baseIcon(baseIcon),
          _succIcon(succIcon),
          _failIcon(failIcon),
          _baseComment(baseComment),
          _succComment(succComment),
          _failComment(failComment) {}

    // The record has no number of its own. Event, day and index together place a guest, so a
    // lookup by index alone can match guests of other days or events.
    virtual int getEventNo() const { return _eventNo; }
    virtual int getGuestDay() const { return _guestDay; }
    virtual int getGuestIndex() const { return _guestIndex; }
    virtual const std::string& getName() const { return _name; }
    virtual int getFoodsType() const { return _foodsType; }
    virtual int getRewardPoint() const { return _rewardPoint; }
    virtual int getCookTime() const { return _cookTime; }
    // The three comments are plain text returned as stored, whereas the icons of the same three
    // states go through ResourcePath.
    virtual const std::string& getBaseComment() const { return _baseComment; }
    virtual const std::string& getSuccComment() const { return _succComment; }
    virtual const std::string& getFailComment() const { return _failComment; }
    // The three icon getters are not const, so they need a non-const guest record. No setter
    // exists, so the icons stay those given at construction.
    const std::string& getBaseIconFullPath() { return _baseIcon.full(); }
    const std::string& getSuccIconFullPath() { return _succIcon.full(); }
    const std::string& getFailIconFullPath() { return _failIcon.full(); }

private:
    int _eventNo;
    int _guestDay;
    int _guestIndex;
    std::string _name;
    int _foodsType;
    int _rewardPoint;
    int _cookTime;
    ResourcePath _baseIcon;
    ResourcePath _succIcon;
    ResourcePath _failIcon;
    std::string _baseComment;
    std::string _succComment;
    std::string _failComment;
};
