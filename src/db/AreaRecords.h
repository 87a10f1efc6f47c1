// Records of the play areas, their expansion steps, the player levels and the popularity table.
#pragma once

#include <string>

#include "db/DataColumns.h"
#include "db/ResourcePath.h"

// t_area: a play area (1 a farm, otherwise a store).
class AreaData final {
public:
    using Columns = dbcol::Columns<dbcol::Int, dbcol::Text, dbcol::Int, dbcol::Int, dbcol::Int, dbcol::Int,
                                   dbcol::Flag, dbcol::Text, dbcol::Int, dbcol::Int>;
    // The parameters follow Columns one for one: the seventh, a Flag, is isOpened and the eighth,
    // a Text, is sound. Neighbouring ints share a type, so two swapped by mistake would still
    // compile and put values under the wrong names.
    AreaData(int no, const std::string& name, int type, int maxWidth, int maxHeight, int baseBgNo,
             bool isOpened, const std::string& sound, int albaReduceTimeRateView, int albaReduceTimeRateReal)
        : _no(no),
          _name(name),
          _type(type),
          _maxWidth(maxWidth),
          _maxHeight(maxHeight),
          _baseBgNo(baseBgNo),
          _isOpened(isOpened),
          _sound(ResourcePath::soundName(sound)),
          _albaReduceTimeRateView(albaReduceTimeRateView),
          _albaReduceTimeRateReal(albaReduceTimeRateReal) {}

    // The class is final, so these virtual getters cannot be overridden.
    virtual int getNo() const { return _no; }
    // Refers to the record's own string, so it is valid only as long as the record lives; copy it
    // to keep it longer.
    virtual const std::string& getName() const { return _name; }
    virtual int getType() const { return _type; }
    virtual int getMaxWidth() const { return _maxWidth; }
    virtual int getMaxHeight() const { return _maxHeight; }
    virtual int getBaseBgNo() const { return _baseBgNo; }
    virtual bool getIsOpened() const { return _isOpened; }
    virtual int getAlbaReduceTimeRateView() const { return _albaReduceTimeRateView; }
    virtual int getAlbaReduceTimeRateReal() const { return _albaReduceTimeRateReal; }
    // Not const, unlike the getters above: a caller holding a const AreaData cannot ask for the
    // path.
    const std::string& getSoundFullPath() { return _sound.full(); }

private:
    // Members are initialised in the order declared here, whatever the constructor's list says, so
    // keep the two in step.
    int _no;
    std::string _name;
    int _type;
    int _maxWidth;
    int _maxHeight;
    int _baseBgNo;
    bool _isOpened;
    // Holds the result of soundName(), not the raw text of the column.
    ResourcePath _sound;
    int _albaReduceTimeRateView;
    int _albaReduceTimeRateReal;
};

// t_expand: one expansion step of an area.
class ExpandData final {
public:
    using Columns = dbcol::Columns<dbcol::Int, dbcol::Text, dbcol::Int, dbcol::Int, dbcol::Int, dbcol::Int,
                                   dbcol::Int, dbcol::Int, dbcol::Int, dbcol::Int>;
    // After the name come eight ints in a row, which the compiler cannot tell apart; a new column
    // has to go into Columns, the parameters and the initialiser list at the same position.
    ExpandData(int no, const std::string& name, int areaNo, int level, int width, int height,
               int farmPasserbyNum, int albaLimitNum, int cookwareLimitNum, int keepstandLimitNum)
        : _no(no),
          _name(name),
          _areaNo(areaNo),
          _level(level),
          _width(width),
          _height(height),
          _farmPasserbyNum(farmPasserbyNum),
          _albaLimitNum(albaLimitNum),
          _cookwareLimitNum(cookwareLimitNum),
          _keepstandLimitNum(keepstandLimitNum) {}

    virtual int getNo() const { return _no; }
    virtual const std::string& getName() const { return _name; }
    // The area this step belongs to, as opposed to getNo(), which is the number of the step
    // itself.
    virtual int getAreaNo() const { return _areaNo; }
    virtual int getLevel() const { return _level; }
    virtual int getWidth() const { return _width; }
    virtual int getHeight() const { return _height; }
    virtual int getFarmPasserbyNum() const { return _farmPasserbyNum; }
    virtual int getAlbaLimitNum() const { return _albaLimitNum; }
    virtual int getCookwareLimitNum() const { return _cookwareLimitNum; }
    virtual int getKeepstandLimitNum() const { return _keepstandLimitNum; }

private:
    // Set once by the constructor; no method changes them, so a record can be read repeatedly with
    // the same result.
    int _no;
    std::string _name;
    int _areaNo;
    int _level;
    int _width;
    int _height;
    int _farmPasserbyNum;
    int _albaLimitNum;
    int _cookwareLimitNum;
    int _keepstandLimitNum;
};

// t_level: a player level; the required experience is 64-bit.
class LevelData final {
public:
    using Columns = dbcol::Columns<dbcol::Int, dbcol::Int64, dbcol::Int, dbcol::Int, dbcol::Int>;
    // Only the second column is Int64, matching the long long parameter; the others are plain
    // ints.
    LevelData(int no, long long requiredXp, int bonusRate, int rewardGold, int rewardRuby)
        : _no(no),
          _requiredXp(requiredXp),
          _bonusRate(bonusRate),
          _rewardGold(rewardGold),
          _rewardRuby(rewardRuby) {}

    virtual int getNo() const { return _no; }
    // Keep the result in a 64-bit variable: a value such as 3,000,000,000 is above the
    // 2,147,483,647 that a 32-bit int can hold.
    virtual long long getRequiredXp() const { return _requiredXp; }
    virtual int getBonusRate() const { return _bonusRate; }
    virtual int getRewardGold() const { return _rewardGold; }
    virtual int getRewardRuby() const { return _rewardRuby; }

private:
    int _no;
    long long _requiredXp;
    int _bonusRate;
    int _rewardGold;
    int _rewardRuby;
};

// t_popularity: the interval between arriving guests at a popularity value.
class PopularData final {
public:
    using Columns = dbcol::Columns<dbcol::Int, dbcol::Int>;
    // The popularity value comes first, in the place where the other records have their number;
    // this record has no separate number or name.
    PopularData(int popular, int customerInterval) : _popular(popular), _customerInterval(customerInterval) {}

    virtual int getPopular() const { return _popular; }
    virtual int getCustomerInterval() const { return _customerInterval; }

private:
    // Both are plain ints, so their order must stay that of the two columns.
    int _popular;
    int _customerInterval;
};
