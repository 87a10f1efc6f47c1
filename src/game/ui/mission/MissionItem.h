// The icon of one mission in the main-screen menus: the quest's picture with, over it, the progress
// armature or a count, the new mark while rewards wait, and the tutorial arrow. The overlays are
// rebuilt at the next draw of a visible item, however many values changed since.
#pragma once

#include <string>

#include "engine/2d/MenuItem.h"
#include "engine/Ref.h"

class ArmatureEx;
class Mission;
namespace engine {
class Label;
class Sprite;
}  // namespace engine

// What tells the four kinds apart.
struct MissionItemKind {
    int type;                 // 1 level, 2 event, 3 daily, 4 Japanese event
    const char* placeholder;  // the state-0 picture in the quest folder
    bool freshPicture;        // a state change replaces the picture
    // The full path of a started mission's picture; empty when there is none.
    std::string (*startedPicture)(int no, const std::string& iconPath);

    static const MissionItemKind kLevel, kEvent, kDaily, kJpEvent;
};

class MissionItem : public engine::MenuItemSprite {
public:
    ~MissionItem() override;

    virtual void modify(Mission* mission);
    virtual void refreshMissionItem();
    virtual void setState(int state);
    virtual void setRateNo(int rateNo);
    virtual void setRewardEnableNum(int count);
    using engine::MenuItemSprite::init;
    virtual bool init(engine::Node* normalSprite, const engine::ccMenuCallback& callback, int type, int no,
                      int state, int rateNo, int rewardEnableNum);
    virtual int getType() const { return _type; }
    virtual int getNo() const { return _no; }

    void effectNew();
    void focus();
    void unfocus();
    int getState() const { return _state; }
    int getRateNo() const { return _rateNo; }
    int getRewardEnableNum() const { return _rewardEnableNum; }
    bool hasFocus() const { return _focusArrow != nullptr; }

    void activate() override;
    void visit(engine::Renderer* renderer, const engine::AffineTransform& parentTransform,
               uint32_t flags) override;

    ArmatureEx* getProgressArmature() const { return _armature; }
    engine::Label* getCountLabel() const { return _countLabel; }
    engine::Sprite* getNewMark() const { return _newMark; }

    static const char* const kArmatureFile;

protected:
    explicit MissionItem(const MissionItemKind& kind) : _kind(kind) {}
    // The picture for (number, state): the started picture, or the placeholder for state 0 and
    // for a started mission that has none. Null when neither loads.
    engine::Node* createNormalSprite(int no, int state, const std::string& iconPath = "") const;
    // Each kind's init: its picture, then the base init.
    bool initKind(int no, int state, int rateNo, int rewardEnableNum, const std::string& iconPath,
                  const engine::ccMenuCallback& callback);
    virtual std::string pictureIconPath() const { return ""; }

private:
    const MissionItemKind& _kind;
    int _type = 0;
    int _no = 0;
    int _state = 0;
    int _rateNo = 0;
    int _rewardEnableNum = 0;
    ArmatureEx* _armature = nullptr;
    engine::Label* _countLabel = nullptr;
    engine::Sprite* _newMark = nullptr;
    bool _dirty = true;
    engine::Node* _focusArrow = nullptr;
    bool _armatureRegistered = false;
};

// The kinds made from the four record values alone.
template <class Self, const MissionItemKind& Kind>
class PlainMissionItem : public MissionItem {
public:
    static Self* create(int no, int state, int rateNo, int rewardEnableNum,
                        const engine::ccMenuCallback& callback) {
        return engine::createWithInit<Self>(no, state, rateNo, rewardEnableNum, callback);
    }
    using MissionItem::init;
    virtual bool init(int no, int state, int rateNo, int rewardEnableNum,
                      const engine::ccMenuCallback& callback) {
        return initKind(no, state, rateNo, rewardEnableNum, "", callback);
    }

protected:
    PlainMissionItem() : MissionItem(Kind) {}
};

class LevelMissionItem : public PlainMissionItem<LevelMissionItem, MissionItemKind::kLevel> {};
class DailyMissionItem : public PlainMissionItem<DailyMissionItem, MissionItemKind::kDaily> {};

class EventMissionItem : public MissionItem {
public:
    static EventMissionItem* create(int no, int state, int rateNo, int rewardEnableNum, int endTime,
                                    const std::string& iconPath, const engine::ccMenuCallback& callback);
    using MissionItem::init;
    virtual bool init(int no, int state, int rateNo, int rewardEnableNum, int endTime,
                      const std::string& iconPath, const engine::ccMenuCallback& callback);
    // The countdown, once a second until the end time.
    void step(float dt);
    engine::Label* getTimeLabel() const { return _timeLabel; }
    EventMissionItem() : MissionItem(MissionItemKind::kEvent) {}

protected:
    std::string pictureIconPath() const override { return _iconPath; }

private:
    int _endTime = 0;
    std::string _iconPath;
    engine::Label* _timeLabel = nullptr;
};

class JpEventMissionItem : public MissionItem {
public:
    static JpEventMissionItem* create(int eventNo, int no, int state, int rateNo, int rewardEnableNum,
                                      const engine::ccMenuCallback& callback);
    using MissionItem::init;
    virtual bool init(int eventNo, int no, int state, int rateNo, int rewardEnableNum,
                      const engine::ccMenuCallback& callback);
    virtual int getEventNo() const { return _eventNo; }
    JpEventMissionItem() : MissionItem(MissionItemKind::kJpEvent) {}

private:
    int _eventNo = 0;
};
