#pragma once

#include <map>
#include <string>

#include "db/DB.h"

class LevelData {
public:
    virtual ~LevelData() = default;
    LevelData(int no, long long requiredXp, int bonusRate, int rewardGold, int rewardRuby)
        : _no(no), _requiredXp(requiredXp), _bonusRate(bonusRate), _rewardGold(rewardGold), _rewardRuby(rewardRuby) {}
    virtual int getNo() const { return _no; }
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

class ShopPackageAndLevelUpKeepTimeData {
public:
    virtual ~ShopPackageAndLevelUpKeepTimeData() = default;
    ShopPackageAndLevelUpKeepTimeData(int level, int keepTimeSec) : _level(level), _keepTimeSec(keepTimeSec) {}
    virtual int getLevel() const { return _level; }
    virtual int getKeepTimeSec() const { return _keepTimeSec; }

private:
    int _level;
    int _keepTimeSec;
};

class SoundData {
public:
    virtual ~SoundData() = default;
    SoundData(int no, const std::string& resource) : _no(no), _resource(resource) {}
    virtual int getNo() const { return _no; }
    std::string getFullPath();

private:
    int _no;
    std::string _resource;
};

class ObjectData {
public:
    virtual ~ObjectData() = default;
    ObjectData(int no, int propertyNo) : _no(no), _propertyNo(propertyNo) {}
    virtual int getNo() const { return _no; }
    virtual int getPropertyNo() const { return _propertyNo; }

private:
    int _no;
    int _propertyNo;
};

class ObjectPropertyData {
public:
    virtual ~ObjectPropertyData() = default;
    ObjectPropertyData(int no, int groupNo) : _no(no), _groupNo(groupNo) {}
    virtual int getNo() const { return _no; }
    virtual int getGroupNo() const { return _groupNo; }

private:
    int _no;
    int _groupNo;
};

class FoodData {
public:
    virtual ~FoodData() = default;
    FoodData(int no, const std::string& icon) : _no(no), _icon(icon) {}
    virtual int getNo() const { return _no; }
    std::string getIconFullPath();

private:
    int _no;
    std::string _icon;
};

class DataDB : public DB {
public:
    static DataDB* getInstance();
    static void destroyInstance();
    ~DataDB() override;
    bool init();

    LevelData* getLevelData(int no);
    ShopPackageAndLevelUpKeepTimeData* getShopPackageAndLevelUpKeepTimeData(int no);
    SoundData* getSoundData(int no);
    ObjectData* getObjectData(int no);
    ObjectPropertyData* getObjectPropertyData(int no);
    FoodData* getFoodData(int no);

private:
    std::map<int, LevelData*> _levelData;
    std::map<int, ShopPackageAndLevelUpKeepTimeData*> _keepTimeData;
    std::map<int, SoundData*> _soundData;
    std::map<int, ObjectData*> _objectData;
    std::map<int, ObjectPropertyData*> _objectPropertyData;
    std::map<int, FoodData*> _foodData;
};
