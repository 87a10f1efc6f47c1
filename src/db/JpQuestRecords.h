// Records of the Japan-edition quest events and event stories.
#pragma once

#include <string>

#include "common/RewardInfo.h"
#include "db/DataColumns.h"
#include "db/MissionTarget.h"
#include "db/ResourcePath.h"

// t_jpevent_quest_main: a main quest; rewards 4 and 5 are always zero.
class JpEventQuestMainData final {
public:
    using Columns =
        dbcol::Columns<dbcol::Int, dbcol::Text, dbcol::Int, dbcol::Int, dbcol::Reward, dbcol::Reward,
                       dbcol::Reward, dbcol::ZeroReward, dbcol::ZeroReward, dbcol::Text>;
    // All ten Columns entries supply an argument, the two ZeroReward entries included: they fill
    // rewardInfo4 and rewardInfo5. Removing them as unused would shift the icon text into a reward
    // parameter, so they have to stay as long as the constructor takes five rewards.
    JpEventQuestMainData(int no, const std::string& title, int nextQuestNo, int passTimeSec,
                         const RewardInfo& rewardInfo1, const RewardInfo& rewardInfo2,
                         const RewardInfo& rewardInfo3, const RewardInfo& rewardInfo4,
                         const RewardInfo& rewardInfo5, const std::string& icon)
        : _no(no),
          _title(title),
          _nextQuestNo(nextQuestNo),
          _passTimeSec(passTimeSec),
          _rewardInfo1(rewardInfo1),
          _rewardInfo2(rewardInfo2),
          _rewardInfo3(rewardInfo3),
          _rewardInfo4(rewardInfo4),
          _rewardInfo5(rewardInfo5),
          _icon(icon) {}

    virtual int getNo() const { return _no; }
    virtual const std::string& getTitle() const { return _title; }
    // A bare number, not a pointer: the record neither looks up the next quest nor checks that it
    // exists, so a caller walking the chain must handle a number that finds nothing.
    virtual int getNextQuestNo() const { return _nextQuestNo; }
    virtual int getPassTimeSec() const { return _passTimeSec; }
    virtual const RewardInfo& getRewardInfo1() const { return _rewardInfo1; }
    virtual const RewardInfo& getRewardInfo2() const { return _rewardInfo2; }
    virtual const RewardInfo& getRewardInfo3() const { return _rewardInfo3; }
    // Rewards 4 and 5 give callers the same five-reward shape that the level and daily missions
    // have. Code that goes through all five must cope with zero rewards.
    virtual const RewardInfo& getRewardInfo4() const { return _rewardInfo4; }
    virtual const RewardInfo& getRewardInfo5() const { return _rewardInfo5; }
    // Not const, unlike the other getters here, so a const quest record cannot give its icon path.
    const std::string& getIconFullPath() { return _icon.full(); }

private:
    int _no;
    std::string _title;
    int _nextQuestNo;
    int _passTimeSec;
    RewardInfo _rewardInfo1;
    RewardInfo _rewardInfo2;
    RewardInfo _rewardInfo3;
    RewardInfo _rewardInfo4;
    RewardInfo _rewardInfo5;
    ResourcePath _icon;
};

// t_jpevent_quest_sub: a sub mission of a main quest.
class JpEventQuestSubData final {
public:
    using Columns = dbcol::Columns<dbcol::Int, dbcol::Skip, dbcol::Text, dbcol::Target, dbcol::Int,
                                   dbcol::Int, dbcol::Int, dbcol::Text>;
    // Eight columns give seven arguments, since the Skip in second place supplies none. The title
    // is therefore the third column but the second parameter; count the Skip when matching this
    // list against the table.
    JpEventQuestSubData(int no, const std::string& title, const MissionTarget& missionTarget,
                        int skipCostRuby, int linkType, int linkNo, const std::string& icon)
        : _no(no),
          _title(title),
          _missionTarget(missionTarget),
          _skipCostRuby(skipCostRuby),
          _linkType(linkType),
          _linkNo(linkNo),
          _icon(icon) {}

    virtual int getNo() const { return _no; }
    virtual const std::string& getTitle() const { return _title; }
    // Returns the record's own copy of the target by reference, so it must not be used after the
    // record is gone.
    virtual const MissionTarget& getMissionTarget() const { return _missionTarget; }
    virtual int getSkipCostRuby() const { return _skipCostRuby; }
    // The type and the number belong together: the number has meaning only with the type beside
    // it. Both are passed on unchecked.
    virtual int getLinkType() const { return _linkType; }
    virtual int getLinkNo() const { return _linkNo; }
    const std::string& getIconFullPath() { return _icon.full(); }

private:
    int _no;
    std::string _title;
    MissionTarget _missionTarget;
    int _skipCostRuby;
    int _linkType;
    int _linkNo;
    ResourcePath _icon;
};

// t_jpevent_story: one line of an event story.
class JpEventStoryData {
public:
    using Columns = dbcol::Columns<dbcol::Int, dbcol::Int, dbcol::Text, dbcol::Int, dbcol::Text, dbcol::Int,
                                   dbcol::Text, dbcol::Int, dbcol::Text, dbcol::Text, dbcol::Int>;
    // The parameters follow the eleven columns in order. The npc and image texts go straight into
    // ResourcePath, but the sound first passes through ResourcePath::soundName(), so the stored
    // path is built from that result and not from the raw column. Text and int columns alternate
    // in the middle, which lets the compiler catch many ordering mistakes there.
    JpEventStoryData(int eventNo, int showOrder, const std::string& npc, int npcPosition,
                     const std::string& npcPlayName, int npcEnterType, const std::string& image,
                     int imagePosition, const std::string& sound, const std::string& desc, int descAlign)
        : _eventNo(eventNo),
          _showOrder(showOrder),
          _npc(npc),
          _npcPosition(npcPosition),
          _npcPlayName(npcPlayName),
          _npcEnterType(npcEnterType),
          _image(image),
          _imagePosition(imagePosition),
          _sound(ResourcePath::soundName(sound)),
          _desc(desc),
          _descAlign(descAlign) {}
    // JpEventGroupStoryData derives from this class, so the destructor is virtual to let a group
    // story line be deleted through a pointer to JpEventStoryData.
    virtual ~JpEventStoryData() = default;

    virtual int getEventNo() const { return _eventNo; }
    // Gives the place of the line within its event. The record does not sort itself, so a reader
    // has to gather the lines with the same event number and order them by this value.
    virtual int getShowOrder() const { return _showOrder; }
    virtual int getNpcPosition() const { return _npcPosition; }
    virtual const std::string& getNpcPlayName() const { return _npcPlayName; }
    virtual int getNpcEnterType() const { return _npcEnterType; }
    virtual int getImagePosition() const { return _imagePosition; }
    virtual const std::string& getDesc() const { return _desc; }
    virtual int getDescAlign() const { return _descAlign; }
    // The three path getters are not virtual, so the derived group story shares this behaviour and
    // cannot override it.
    const std::string& getNpcFullPath() { return _npc.full(); }
    const std::string& getImageFullPath() { return _image.full(); }
    const std::string& getSoundFullPath() { return _sound.full(); }

private:
    int _eventNo;
    int _showOrder;
    ResourcePath _npc;
    int _npcPosition;
    std::string _npcPlayName;
    int _npcEnterType;
    ResourcePath _image;
    int _imagePosition;
    ResourcePath _sound;
    std::string _desc;
    int _descAlign;
};

// t_jpevent_group_story: one line of a group event story, with the columns of an event story.
class JpEventGroupStoryData final : public JpEventStoryData {
public:
    using JpEventStoryData::JpEventStoryData;
};
