// One player's values as the game server reports them: plain get, set and add operations.
#pragma once

#include <cstdint>
#include <string>

// Base of both the signed-in and the visited player. The accessors are virtual so that a subclass
// can react to a change; a direct write to a protected field bypasses that reaction, so changes
// that must be noticed have to go through the setters.
class User {
public:
    // Sizes both area arrays and bounds the index check, the reset loop and PlayerUser's per-area
    // notifications, so these follow a change of this number together.
    static constexpr int AREA_COUNT = 6;

    User();
    // Records are deleted through their base (ruling: a virtual destructor for every polymorphic base).
    virtual ~User();

    // Restores what the field initialisers below give, so a new field needs its default in both
    // places.
    virtual void clear();
    virtual int getType() const { return _type; }
    virtual void setType(int type) { _type = type; }
    virtual int getRelationType() const { return _relationType; }
    virtual void setRelationType(int relationType) { _relationType = relationType; }
    virtual int getLevel() const { return _level; }
    virtual void setLevel(int level) { _level = level; }
    // Starts at 1, which equals the starting level. Until a higher maximum is set, PlayerUser
    // treats the player as being at the top and an experience gain raises no level.
    virtual int getMaxLevel() const { return _maxLevel; }
    virtual void setMaxLevel(int maxLevel) { _maxLevel = maxLevel; }
    // Counts experience within the current level, not in total: PlayerUser subtracts the
    // requirement of each level it passes.
    virtual int64_t getXp() const { return _xp; }
    virtual void setXp(int64_t xp) { _xp = xp; }
    virtual void addXp(int64_t delta);
    virtual int getGold() const { return _gold; }
    virtual void setGold(int gold) { _gold = gold; }
    // A negative delta is allowed and is how PlayerUser spends a cost. The sum is not held at
    // zero.
    virtual void addGold(int delta);
    virtual int getRuby() const { return _ruby; }
    virtual void setRuby(int ruby) { _ruby = ruby; }
    virtual void addRuby(int delta);
    // Area indexes run from 0 to 5; another index is a caller error (logged, reads 0, writes nothing).
    virtual int getAreaLevel(int index) const;
    virtual void setAreaLevel(int index, int level);
    virtual int getAreaBackgroundNo(int index) const;
    virtual void setAreaBackgroundNo(int index, int no);
    virtual int getPollution() const { return _pollution; }
    virtual void setPollution(int pollution) { _pollution = pollution; }
    virtual int getPurify() const { return _purify; }
    virtual void setPurify(int purify) { _purify = purify; }
    virtual int getMaterialStorageVolume() const { return _materialStorageVolume; }
    virtual void setMaterialStorageVolume(int volume) { _materialStorageVolume = volume; }
    virtual int getBatchHarvestCount() const { return _batchHarvestCount; }
    virtual void setBatchHarvestCount(int count) { _batchHarvestCount = count; }
    virtual int getPopular() const { return _popular; }
    virtual void setPopular(int popular) { _popular = popular; }
    virtual int getMaxPopular() const { return _maxPopular; }
    // Neither popularity setter compares the value with the other, so the current number may
    // exceed the maximum.
    virtual void setMaxPopular(int maxPopular) { _maxPopular = maxPopular; }
    virtual int getCustomerInterval() const { return _customerInterval; }
    virtual void setCustomerInterval(int interval) { _customerInterval = interval; }
    virtual int getAlba() const { return _alba; }
    virtual void setAlba(int alba) { _alba = alba; }
    virtual void addAlba(int delta);
    virtual int getMaxAlba() const { return _maxAlba; }
    virtual void setMaxAlba(int maxAlba) { _maxAlba = maxAlba; }
    virtual int getMessageCount() const { return _messageCount; }
    virtual void setMessageCount(int count) { _messageCount = count; }
    virtual int getFollowerCount() const { return _followerCount; }
    virtual void setFollowerCount(int count) { _followerCount = count; }
    virtual bool init();
    // Returns a reference to the field, so a later setID or clear changes what the holder sees;
    // copy the text to keep it.
    virtual const std::string& getID() const { return _id; }
    virtual void setID(const std::string& id) { _id = id; }
    virtual const std::string& getNickName() const { return _nickName; }
    virtual void setNickName(const std::string& nickName) { _nickName = nickName; }
    virtual const std::string& getFranchiseId() const { return _franchiseId; }
    virtual void setFranchiseId(const std::string& franchiseId) { _franchiseId = franchiseId; }

protected:
    static bool isAreaIndex(int index);

    std::string _id;
    std::string _nickName;
    int _type = 0;
    int _relationType = 0;
    int _level = 1;
    int _maxLevel = 1;
    int64_t _xp = 0;
    int _gold = 0;
    int _ruby = 0;
    // Zero-filled, so an area that was never set reads 0.
    int _areaLevel[AREA_COUNT] = {};
    int _areaBackgroundNo[AREA_COUNT] = {};
    int _pollution = 0;
    int _purify = 0;
    int _materialStorageVolume = 0;
    int _batchHarvestCount = 0;
    int _popular = 0;
    int _maxPopular = 0;
    int _customerInterval = 0;
    int _alba = 0;
    int _maxAlba = 0;
    int _messageCount = 0;
    int _followerCount = 0;
    std::string _franchiseId;
};
