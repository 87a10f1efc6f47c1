// The buddy list: the signed-in player's buddies, looked up by id.
#pragma once

#include <string>
#include <vector>

#include "engine/Ref.h"

class BuddyInfo {
public:
    static BuddyInfo* create(const std::string& id, const std::string& nickName, int userType,
                             int relationType, int level, bool isHelp, bool isAlba, bool isMini,
                             const std::string& franchiseName, int closeness, int loginTime, int pictureTime,
                             bool isVisit);
    virtual ~BuddyInfo() = default;
    virtual bool init(const std::string& id, const std::string& nickName, int userType, int relationType,
                      int level, bool isHelp, bool isAlba, bool isMini, const std::string& franchiseName,
                      int closeness, int loginTime, int pictureTime, bool isVisit);

    virtual const std::string& getId() const { return id; }
    virtual const std::string& getNickName() const { return nickName; }
    virtual int getUserType() const { return userType; }
    virtual int getRelationType() const { return relationType; }
    virtual int getLevel() const { return level; }
    virtual bool getIsHelp() const { return isHelp; }
    virtual bool getIsAlba() const { return isAlba; }
    virtual bool getIsMini() const { return isMini; }
    virtual const std::string& getFranchiseName() const { return franchiseName; }
    virtual int getCloseness() const { return closeness; }
    virtual long long getLoginTime() const { return loginTime; }
    virtual long long getPictureTime() const { return pictureTime; }
    virtual bool getIsVisit() const { return isVisit; }
    virtual void setIsVisit(bool visit) { isVisit = visit; }

private:
    std::string id;
    std::string nickName;
    int userType = 0;
    int relationType = 0;
    int level = 0;
    bool isHelp = false;
    bool isAlba = false;
    bool isMini = false;
    std::string franchiseName;
    int closeness = 0;
    long long loginTime = 0;
    long long pictureTime = 0;
    bool isVisit = false;
};

class BuddyManager : public engine::Ref {
public:
    static BuddyManager* getInstance();
    static void destroyInstance();
    virtual bool init() { return true; }
    ~BuddyManager() override;

    virtual const std::vector<BuddyInfo*>& getList() const { return list; }
    void clear();
    // Appends and owns the record; a record whose id is already listed is ignored (not taken over).
    void addBuddy(BuddyInfo* info);
    void removeBuddyById(const std::string& id);
    void removeBuddyNewMarkAll(int relationType);
    BuddyInfo* getBuddy(const std::string& id) const;

private:
    BuddyManager() = default;
    std::vector<BuddyInfo*> list;
};
