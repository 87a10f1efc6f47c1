// One buddy of the signed-in player (or the promotion shop, user type 8), as the buddy list and the
// next-buddy list hold it. Records are plain heap objects owned by the list that holds them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class BuddyInfo {
public:
    // Null only when init fails. The two times are Unix seconds in 64 bits (past 2038 too).
    static BuddyInfo* create(const std::string& id, const std::string& nickName, int userType,
                             int relationType, int level, bool isHelp, bool isAlba, bool isMini,
                             const std::string& franchiseName, int closeness, int64_t loginTime,
                             int64_t pictureTime, bool isVisit);
    virtual ~BuddyInfo() = default;

    virtual bool init(const std::string& id, const std::string& nickName, int userType, int relationType,
                      int level, bool isHelp, bool isAlba, bool isMini, const std::string& franchiseName,
                      int closeness, int64_t loginTime, int64_t pictureTime, bool isVisit);

    virtual const std::string& getId() const { return _id; }
    virtual const std::string& getNickName() const { return _nickName; }
    virtual void setNickName(const std::string& nickName) { _nickName = nickName; }
    // 8 the promotion shop, 9 an operator, 2 and 3 not visitable, other an ordinary player.
    virtual int getUserType() const { return _userType; }
    virtual void setUserType(int type) { _userType = type; }
    // 0 none, 1 following, 2 follower, 3 each.
    virtual int getRelationType() const { return _relationType; }
    virtual void setRelationType(int type) { _relationType = type; }
    virtual int getLevel() const { return _level; }
    virtual void setLevel(int level) { _level = level; }
    virtual bool getIsHelp() const { return _isHelp; }
    virtual void setIsHelp(bool isHelp) { _isHelp = isHelp; }
    virtual bool getIsAlba() const { return _isAlba; }
    virtual void setIsAlba(bool isAlba) { _isAlba = isAlba; }
    virtual bool getIsMini() const { return _isMini; }
    virtual void setIsMini(bool isMini) { _isMini = isMini; }
    virtual const std::string& getFranchiseName() const { return _franchiseName; }
    virtual void setFranchiseName(const std::string& name) { _franchiseName = name; }
    virtual int getCloseness() const { return _closeness; }
    virtual void setCloseness(int closeness) { _closeness = closeness; }
    virtual int64_t getLoginTime() const { return _loginTime; }
    virtual void setLoginTime(int64_t time) { _loginTime = time; }
    virtual int64_t getPictureTime() const { return _pictureTime; }
    virtual void setPictureTime(int64_t time) { _pictureTime = time; }
    // False while the buddy's row shows the new mark.
    virtual bool getIsVisit() const { return _isVisit; }
    virtual void setIsVisit(bool isVisit) { _isVisit = isVisit; }

    // In-place unstable sorts; equal keys end in no particular order.
    static void SortClosenessHigh(std::vector<BuddyInfo*>& list);
    static void SortClosenessLow(std::vector<BuddyInfo*>& list);
    static void SortLoginHigh(std::vector<BuddyInfo*>& list);
    static void SortLoginLow(std::vector<BuddyInfo*>& list);
    static void SortLevelHigh(std::vector<BuddyInfo*>& list);
    static void SortLevelLow(std::vector<BuddyInfo*>& list);

private:
    std::string _id;
    std::string _nickName;
    int _userType = 0;
    int _relationType = 0;
    int _level = 0;
    bool _isHelp = false;
    bool _isAlba = false;
    bool _isMini = false;
    std::string _franchiseName;
    int _closeness = 0;
    int64_t _loginTime = 0;
    int64_t _pictureTime = 0;
    bool _isVisit = false;
};

// Strict orders: true when the first belongs before the second.
bool compareClosenessHigh(BuddyInfo* a, BuddyInfo* b);
bool compareClosenessLow(BuddyInfo* a, BuddyInfo* b);
bool compareLoginHigh(BuddyInfo* a, BuddyInfo* b);
bool compareLoginLow(BuddyInfo* a, BuddyInfo* b);
bool compareLevelHigh(BuddyInfo* a, BuddyInfo* b);
bool compareLevelLow(BuddyInfo* a, BuddyInfo* b);
