// Records of object enchant steps and groups, advertisement rewards and particle files.
#pragma once

#include <string>

#include "common/CostInfo.h"
#include "common/RewardInfo.h"
#include "db/DataColumns.h"
#include "db/ResourcePath.h"

// t_object_enchant: one enchant step of an object, keyed by the object number.
class ObjectEnchantData final {
public:
    using Columns =
        dbcol::Columns<dbcol::Int, dbcol::Text, dbcol::Int, dbcol::Cost, dbcol::Cost, dbcol::Reward,
                       dbcol::Int, dbcol::Text, dbcol::Text, dbcol::Text, dbcol::Text, dbcol::Int>;
    ObjectEnchantData(int no, const std::string& name, int level, const CostInfo& cost1,
                      const CostInfo& cost2, const RewardInfo& rewardInfo, int successProbability,
                      const std::string& successDesc, const std::string& abilityBefore,
                      const std::string& abilityAfter, const std::string& icon, int groupNo)
        : _no(no),
          _name(name),
          _level(level),
          _cost1(cost1),
          _cost2(cost2),
          _rewardInfo(rewardInfo),
          _successProbability(successProbability),
          _successDesc(successDesc),
          _abilityBefore(abilityBefore),
          _abilityAfter(abilityAfter),
          _icon(icon),
          _groupNo(groupNo) {}

    virtual int getNo() const { return _no; }
    virtual const std::string& getName() const { return _name; }
    virtual int getLevel() const { return _level; }
    virtual const CostInfo& getCostInfo1() const { return _cost1; }
    virtual const CostInfo& getCostInfo2() const { return _cost2; }
    virtual const RewardInfo& getRewardInfo() const { return _rewardInfo; }
    virtual int getSuccessProbability() const { return _successProbability; }
    virtual const std::string& getSuccessDesc() const { return _successDesc; }
    virtual void setSuccessDesc(const std::string& value) { _successDesc = value; }
    virtual const std::string& getAbilityBefore() const { return _abilityBefore; }
    virtual void setAbilityBefore(const std::string& value) { _abilityBefore = value; }
    virtual const std::string& getAbilityAfter() const { return _abilityAfter; }
    virtual void setAbilityAfter(const std::string& value) { _abilityAfter = value; }
    virtual int getGroupNo() const { return _groupNo; }
    const std::string& getIconFullPath() { return _icon.full(); }

private:
    int _no;
    std::string _name;
    int _level;
    CostInfo _cost1;
    CostInfo _cost2;
    RewardInfo _rewardInfo;
    int _successProbability;
    std::string _successDesc;
    std::string _abilityBefore;
    std::string _abilityAfter;
    ResourcePath _icon;
    int _groupNo;
};

// t_object_enchant_group: the five level descriptions of an enchant group.
class ObjectEnchantGroupData final {
public:
    using Columns =
        dbcol::Columns<dbcol::Int, dbcol::Text, dbcol::Text, dbcol::Text, dbcol::Text, dbcol::Text>;
    ObjectEnchantGroupData(int no, const std::string& descLevel1, const std::string& descLevel2,
                           const std::string& descLevel3, const std::string& descLevel4,
                           const std::string& descLevel5)
        : _no(no),
          _descLevel1(descLevel1),
          _descLevel2(descLevel2),
          _descLevel3(descLevel3),
          _descLevel4(descLevel4),
          _descLevel5(descLevel5) {}

    virtual int getNo() const { return _no; }
    virtual const std::string& getDescLevel1() const { return _descLevel1; }
    virtual const std::string& getDescLevel2() const { return _descLevel2; }
    virtual const std::string& getDescLevel3() const { return _descLevel3; }
    virtual const std::string& getDescLevel4() const { return _descLevel4; }
    virtual const std::string& getDescLevel5() const { return _descLevel5; }

private:
    int _no;
    std::string _descLevel1;
    std::string _descLevel2;
    std::string _descLevel3;
    std::string _descLevel4;
    std::string _descLevel5;
};

// t_object_ad_reward: the reward of an advertisement offered on an ad-reward building.
class ObjectAdRewardData final {
public:
    using Columns = dbcol::Columns<dbcol::Int, dbcol::Int, dbcol::Reward>;
    ObjectAdRewardData(int adNo, int delayTimeSec, const RewardInfo& rewardInfo)
        : _adNo(adNo), _delayTimeSec(delayTimeSec), _rewardInfo(rewardInfo) {}

    virtual int getAdNo() const { return _adNo; }
    virtual int getDelayTimeSec() const { return _delayTimeSec; }
    virtual const RewardInfo& getRewardInfo() const { return _rewardInfo; }

private:
    int _adNo;
    int _delayTimeSec;
    RewardInfo _rewardInfo;
};

// t_cooltimead_cookitem_reward: the reward of the cooking cool-time advertisement.
class CoolTimeAdCookItemRewardData final {
public:
    using Columns = dbcol::Columns<dbcol::Int, dbcol::Int, dbcol::Reward>;
    CoolTimeAdCookItemRewardData(int adNo, int delayTimeSec, const RewardInfo& rewardInfo)
        : _adNo(adNo), _delayTimeSec(delayTimeSec), _rewardInfo(rewardInfo) {}

    virtual int getAdNo() const { return _adNo; }
    virtual int getDelayTimeSec() const { return _delayTimeSec; }
    virtual const RewardInfo& getRewardInfo() const { return _rewardInfo; }

private:
    int _adNo;
    int _delayTimeSec;
    RewardInfo _rewardInfo;
};

// t_particle: a particle file by number.
class ParticleDBData final {
public:
    using Columns = dbcol::Columns<dbcol::Int, dbcol::Text>;
    ParticleDBData(int no, const std::string& resource) : _no(no), _resource(resource) {}

    virtual int getNo() const { return _no; }
    const std::string& getFullPath() { return _resource.full(); }

private:
    int _no;
    ResourcePath _resource;
};
