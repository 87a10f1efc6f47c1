// One part-timer of the shop-management window's lists: the buddy, the cook object worked at, the
// remaining time and state, the costume worn and the three rewards with the costume's bonus rates;
// a sent one has a cancel button while it can be cancelled.
#pragma once

#include <cstdint>
#include <string>

#include "engine/2d/MenuItem.h"
#include "engine/Node.h"

namespace engine {
class Label;
}  // namespace engine

class ManageInfoSubTabListItemAlba : public engine::Node {
public:
    static constexpr float kHeight = 235;
    static engine::Size rowSize();

    virtual bool init(const std::string& buddyId, const std::string& nickName, int level, int albaKind,
                      int state, int objNo, int costume, int64_t costumeTime, int64_t endTime);
    using engine::Node::init;
    virtual const std::string& getBuddyId() const { return _buddyId; }
    virtual int getAlbaKind() const { return _albaKind; }
    virtual int getEmployeeNo() const { return _employeeNo; }
    virtual int64_t getEmployeeEndTime() const { return _employeeEndTime; }
    void menuBuddyCallback(engine::Ref* sender);

    engine::Node* getUserBar() const { return _userBar; }
    engine::Label* getNameLabel() const { return _nameLabel; }
    engine::Label* getTimeLabel() const { return _timeLabel; }
    // The "+ n" texts of the reward lines, in order.
    const std::string& getRewardText(int i) const { return _rewardTexts[i]; }

protected:
    std::string _buddyId;
    int _albaKind = 0;
    int _employeeNo = 0;
    int64_t _employeeEndTime = 0;
    int _state = 0;
    int64_t _endTime = 0;

private:
    engine::Node* _userBar = nullptr;
    engine::Label* _nameLabel = nullptr;
    engine::Label* _timeLabel = nullptr;
    std::string _rewardTexts[3];
};

class ManageInfoSubTabListItemAlbaSend : public ManageInfoSubTabListItemAlba {
public:
    static ManageInfoSubTabListItemAlbaSend* create(const std::string& buddyId, const std::string& nickName,
                                                    int level, int albaKind, int state, int objNo,
                                                    int costume, int64_t costumeTime, int64_t endTime,
                                                    const engine::ccMenuCallback& cancelCallback);
    virtual bool init(const std::string& buddyId, const std::string& nickName, int level, int albaKind,
                      int state, int objNo, int costume, int64_t costumeTime, int64_t endTime,
                      const engine::ccMenuCallback& cancelCallback);
    using ManageInfoSubTabListItemAlba::init;
    // Hands the row itself to the cancel callback.
    void menuCancelCallback(engine::Ref* sender);
    engine::MenuItem* getCancelButton() const { return _cancelButton; }

private:
    engine::ccMenuCallback _cancelCallback;
    engine::MenuItem* _cancelButton = nullptr;
};

class ManageInfoSubTabListItemAlbaRecv : public ManageInfoSubTabListItemAlba {
public:
    static ManageInfoSubTabListItemAlbaRecv* create(const std::string& buddyId, const std::string& nickName,
                                                    int level, int state, int objNo, int costume,
                                                    int64_t costumeTime, int64_t endTime);
};
