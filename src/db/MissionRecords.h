// Records of awards, level and daily missions with their tasks, tutorial focus and stories.
#pragma once

#include <string>

#include "common/RewardInfo.h"
#include "db/DataColumns.h"
#include "db/MissionTarget.h"
#include "db/ResourcePath.h"

// t_award: one step of an achievement (award number x 100 + step).
class AwardStepData final {
public:
    using Columns =
        dbcol::Columns<dbcol::Int, dbcol::Text, dbcol::Int, dbcol::Int, dbcol::Int, dbcol::Int, dbcol::Int,
                       dbcol::Reward, dbcol::Text, dbcol::Text, dbcol::Int, dbcol::Reward, dbcol::Flag>;
    // Thirteen parameters match the thirteen Columns entries in order. Five ints stand in a row
    // from type to targetCount, and a swap among them compiles. The two rewards are far apart, the
    // first after targetCount and the second after showOrder, so check the position when adding a
    // column.
    AwardStepData(int no, const std::string& name, int type, int step, int totalStep, int group,
                  int targetCount, const RewardInfo& rewardInfo, const std::string& desc,
                  const std::string& hint, int showOrder, const RewardInfo& postRewardInfo, bool isCookTable)
        : _no(no),
          _name(name),
          _type(type),
          _step(step),
          _totalStep(totalStep),
          _group(group),
          _targetCount(targetCount),
          _rewardInfo(rewardInfo),
          _desc(desc),
          _hint(hint),
          _showOrder(showOrder),
          _postRewardInfo(postRewardInfo),
          _isCookTable(isCookTable) {}

    // Award 7 at step 3, for example, has number 703. The number and the step come from separate
    // columns and are not compared here. The scheme leaves room for steps up to 99: step 100 of
    // award 7 would be 800, the same number as step 0 of award 8.
    virtual int getNo() const { return _no; }
    virtual const std::string& getName() const { return _name; }
    virtual int getType() const { return _type; }
    virtual int getStep() const { return _step; }
    // Comes from the row itself and is not counted from the steps that exist, so adding a step to
    // an award means updating this value in each of its rows.
    virtual int getTotalStep() const { return _totalStep; }
    virtual int getGroup() const { return _group; }
    virtual int getTargetCount() const { return _targetCount; }
    virtual const RewardInfo& getRewardInfo() const { return _rewardInfo; }
    virtual const std::string& getDesc() const { return _desc; }
    virtual const std::string& getHint() const { return _hint; }
    virtual int getShowOrder() const { return _showOrder; }
    // A second reward, stored apart from getRewardInfo(). Neither getter includes the other's
    // content, so code that shows or grants rewards must choose the one it means.
    virtual const RewardInfo& getPostRewardInfo() const { return _postRewardInfo; }
    virtual bool getIsCookTable() const { return _isCookTable; }

private:
    int _no;
    std::string _name;
    int _type;
    int _step;
    int _totalStep;
    int _group;
    int _targetCount;
    RewardInfo _rewardInfo;
    std::string _desc;
    std::string _hint;
    int _showOrder;
    RewardInfo _postRewardInfo;
    bool _isCookTable;
};

// t_level_quest: a level mission; reward 1 is gold and reward 2 experience.
class LevelMissionData final {
public:
    using Columns = dbcol::Columns<dbcol::Int, dbcol::Skip, dbcol::Skip, dbcol::Int, dbcol::Text,
                                   dbcol::CountReward<2>, dbcol::CountReward<1>, dbcol::Reward, dbcol::Reward,
                                   dbcol::Reward, dbcol::Skip, dbcol::Text, dbcol::Text>;
    // Takes the icon before the rewards, while the table has it after them. Rows therefore cannot
    // be passed here directly in column order; fromColumns() does the reordering.
    LevelMissionData(int no, int unlockLevel, const std::string& name, const std::string& icon,
                     const RewardInfo& rewardInfo1, const RewardInfo& rewardInfo2,
                     const RewardInfo& rewardInfo3, const RewardInfo& rewardInfo4,
                     const RewardInfo& rewardInfo5, const std::string& iconReply)
        : _no(no),
          _unlockLevel(unlockLevel),
          _name(name),
          _rewardInfo1(rewardInfo1),
          _rewardInfo2(rewardInfo2),
          _rewardInfo3(rewardInfo3),
          _rewardInfo4(rewardInfo4),
          _rewardInfo5(rewardInfo5),
          _icon(icon),
          _iconReply(iconReply) {}
    // Accepts the values in the order Columns yields them: thirteen columns less three Skips leave
    // ten arguments, with the five rewards ahead of the two icons. Keep this signature in step
    // with Columns; the constructor's own order may differ.
    static LevelMissionData* fromColumns(int no, int unlockLevel, const std::string& name,
                                         const RewardInfo& r1, const RewardInfo& r2, const RewardInfo& r3,
                                         const RewardInfo& r4, const RewardInfo& r5, const std::string& icon,
                                         const std::string& iconReply) {
        // Moves the icon from ninth place to fourth and leaves the rest in sequence. The object is
        // created with new and returned as a raw pointer, so the caller has to take ownership.
        return new LevelMissionData(no, unlockLevel, name, icon, r1, r2, r3, r4, r5, iconReply);
    }

    virtual int getNo() const { return _no; }
    // The level is only reported. Whether a mission is open must be decided by comparing it with
    // the player's level elsewhere.
    virtual int getUnlockLevel() const { return _unlockLevel; }
    virtual const std::string& getName() const { return _name; }
    // This and getRewardInfo2() come from CountReward columns, whereas rewards 3 to 5 come from
    // full Reward columns. All five have the same type once loaded, so callers can treat them
    // alike.
    virtual const RewardInfo& getRewardInfo1() const { return _rewardInfo1; }
    virtual const RewardInfo& getRewardInfo2() const { return _rewardInfo2; }
    virtual const RewardInfo& getRewardInfo3() const { return _rewardInfo3; }
    virtual const RewardInfo& getRewardInfo4() const { return _rewardInfo4; }
    virtual const RewardInfo& getRewardInfo5() const { return _rewardInfo5; }
    const std::string& getIconFullPath() { return _icon.full(); }
    // Replaces the mission icon only. The reply icon is a separate ResourcePath with its own
    // setter, so changing both takes two calls.
    void setIconFullPath(const std::string& path) { _icon.set(path); }
    const std::string& getIconReplyFullPath() { return _iconReply.full(); }
    void setIconReplyFullPath(const std::string& path) { _iconReply.set(path); }

private:
    int _no;
    int _unlockLevel;
    std::string _name;
    RewardInfo _rewardInfo1;
    RewardInfo _rewardInfo2;
    RewardInfo _rewardInfo3;
    RewardInfo _rewardInfo4;
    RewardInfo _rewardInfo5;
    // Declared after the rewards, and members are initialised in declaration order. The
    // initialiser list follows that order although the constructor receives the icon earlier.
    ResourcePath _icon;
    ResourcePath _iconReply;
};

// t_level_sub_quest: one task of a level mission.
class LevelSubMissionData final {
public:
    using Columns = dbcol::Columns<dbcol::Int, dbcol::Int, dbcol::Skip, dbcol::Text, dbcol::Skip,
                                   dbcol::Target, dbcol::Int, dbcol::Int, dbcol::Int, dbcol::Text>;
    // The icon comes third here but last in the table. Since icon and desc are both strings,
    // passing them in the wrong order compiles and would show a path as the description.
    LevelSubMissionData(int no, int missionNo, const std::string& icon, const std::string& desc,
                        const MissionTarget& missionTarget, int skipCostRuby, int linkType, int linkNo)
        : _no(no),
          _missionNo(missionNo),
          _desc(desc),
          _missionTarget(missionTarget),
          _skipCostRuby(skipCostRuby),
          _linkType(linkType),
          _linkNo(linkNo),
          _icon(icon) {}
    // Ten columns less two Skips give these eight arguments, in table order. It exists because the
    // constructor wants the icon ahead of the description.
    static LevelSubMissionData* fromColumns(int no, int missionNo, const std::string& desc,
                                            const MissionTarget& target, int skipCostRuby, int linkType,
                                            int linkNo, const std::string& icon) {
        // The icon moves from last to third and the rest keep their sequence. The caller receives
        // a new object and must delete it or hand it to an owner.
        return new LevelSubMissionData(no, missionNo, icon, desc, target, skipCostRuby, linkType, linkNo);
    }

    virtual int getNo() const { return _no; }
    // Links the task to its mission by number. Several tasks can carry the same number, so finding
    // the tasks of one mission means matching this value, not getNo().
    virtual int getMissionNo() const { return _missionNo; }
    virtual const std::string& getDesc() const { return _desc; }
    virtual const MissionTarget& getMissionTarget() const { return _missionTarget; }
    // The price is a plain int in the task row, not part of the target; the daily and event tasks
    // have no such field.
    virtual int getSkipCostRuby() const { return _skipCostRuby; }
    virtual int getLinkType() const { return _linkType; }
    virtual int getLinkNo() const { return _linkNo; }
    // Not const, so listing the icons of tasks needs non-const records, although every other
    // getter works on a const one.
    const std::string& getIconFullPath() { return _icon.full(); }
    void setIconFullPath(const std::string& path) { _icon.set(path); }

private:
    int _no;
    int _missionNo;
    std::string _desc;
    MissionTarget _missionTarget;
    int _skipCostRuby;
    int _linkType;
    int _linkNo;
    ResourcePath _icon;
};

// t_level_quest_tutorial: what the tutorial points at while a level mission is active.
class LevelMissionTutorialData final {
public:
    using Columns = dbcol::Columns<dbcol::Int, dbcol::Flag, dbcol::Flag, dbcol::Flag, dbcol::Flag, dbcol::Int,
                                   dbcol::Flag, dbcol::Flag, dbcol::Flag, dbcol::Flag, dbcol::Flag,
                                   dbcol::Flag, dbcol::Flag>;
    // Thirteen parameters, in column order: the number, four flags, one int and then seven flags.
    // Bool and int convert into each other silently, so a flag added on the wrong side of
    // focusMaterialInvenItemNo would compile, turning the item number into true and a flag into
    // item 0 or 1.
    LevelMissionTutorialData(int no, bool isDisableStorySkip, bool isFocusDescLink,
                             bool isFocusDescStoryReplay, bool isFocusDescReward,
                             int focusMaterialInvenItemNo, bool isFocusMaterialSell,
                             bool isFocusMissionItemComplete, bool isFocusObjectMenuPlace,
                             bool isFocusInstantlyCompleteGrow, bool isFocusInstantlyCompleteCook,
                             bool isFocusProductSelectItem, bool isFocusReturnGame)
        : _no(no),
          _isDisableStorySkip(isDisableStorySkip),
          _isFocusDescLink(isFocusDescLink),
          _isFocusDescStoryReplay(isFocusDescStoryReplay),
          _isFocusDescReward(isFocusDescReward),
          _focusMaterialInvenItemNo(focusMaterialInvenItemNo),
          _isFocusMaterialSell(isFocusMaterialSell),
          _isFocusMissionItemComplete(isFocusMissionItemComplete),
          _isFocusObjectMenuPlace(isFocusObjectMenuPlace),
          _isFocusInstantlyCompleteGrow(isFocusInstantlyCompleteGrow),
          _isFocusInstantlyCompleteCook(isFocusInstantlyCompleteCook),
          _isFocusProductSelectItem(isFocusProductSelectItem),
          _isFocusReturnGame(isFocusReturnGame) {}

    virtual int getNo() const { return _no; }
    // This flag disables something, while the other flags turn a focus on. Here true takes an
    // option away from the player, so do not treat all flags of the record as one kind.
    virtual bool getIsDisableStorySkip() const { return _isDisableStorySkip; }
    virtual bool getIsFocusDescLink() const { return _isFocusDescLink; }
    virtual bool getIsFocusDescStoryReplay() const { return _isFocusDescStoryReplay; }
    virtual bool getIsFocusDescReward() const { return _isFocusDescReward; }
    // Names which inventory item to point at, so it is a number among yes-or-no values. Read it as
    // an int: testing it as a bool would lose the item.
    virtual int getFocusMaterialInvenItemNo() const { return _focusMaterialInvenItemNo; }
    // The flags are independent fields and nothing here stops several from being true at once, so
    // the code that shows the focus has to settle which comes first.
    virtual bool getIsFocusMaterialSell() const { return _isFocusMaterialSell; }
    virtual bool getIsFocusMissionItemComplete() const { return _isFocusMissionItemComplete; }
    virtual bool getIsFocusObjectMenuPlace() const { return _isFocusObjectMenuPlace; }
    virtual bool getIsFocusInstantlyCompleteGrow() const { return _isFocusInstantlyCompleteGrow; }
    virtual bool getIsFocusInstantlyCompleteCook() const { return _isFocusInstantlyCompleteCook; }
    virtual bool getIsFocusProductSelectItem() const { return _isFocusProductSelectItem; }
    virtual bool getIsFocusReturnGame() const { return _isFocusReturnGame; }

private:
    int _no;
    bool _isDisableStorySkip;
    bool _isFocusDescLink;
    bool _isFocusDescStoryReplay;
    bool _isFocusDescReward;
    int _focusMaterialInvenItemNo;
    bool _isFocusMaterialSell;
    bool _isFocusMissionItemComplete;
    bool _isFocusObjectMenuPlace;
    bool _isFocusInstantlyCompleteGrow;
    bool _isFocusInstantlyCompleteCook;
    bool _isFocusProductSelectItem;
    bool _isFocusReturnGame;
};

// A mission with a number, an unlock level, a name and five rewards.
class MissionWithRewardsData {
public:
    // Both derived missions inherit this constructor, so the Columns of each must yield exactly
    // these eight values in this order. For a daily mission, twelve columns less four Skips leave
    // eight, the second being the constant 0. An event mission has eight entries and no Skip.
    // Adding a parameter here means changing both lists.
    MissionWithRewardsData(int no, int unlockLevel, const std::string& name, const RewardInfo& rewardInfo1,
                           const RewardInfo& rewardInfo2, const RewardInfo& rewardInfo3,
                           const RewardInfo& rewardInfo4, const RewardInfo& rewardInfo5)
        : _no(no),
          _unlockLevel(unlockLevel),
          _name(name),
          _rewardInfo1(rewardInfo1),
          _rewardInfo2(rewardInfo2),
          _rewardInfo3(rewardInfo3),
          _rewardInfo4(rewardInfo4),
          _rewardInfo5(rewardInfo5) {}
    // Virtual so that a daily or event mission can be deleted through a pointer to this base.
    virtual ~MissionWithRewardsData() = default;

    virtual int getNo() const { return _no; }
    // For a daily mission this is the 0 from Const<0>, not a table value, so a test such as level
    // >= getUnlockLevel() passes for every level from 0 up.
    virtual int getUnlockLevel() const { return _unlockLevel; }
    virtual const std::string& getName() const { return _name; }
    // The five rewards are separate members rather than an array, so code that handles them all
    // has to call each getter by name.
    virtual const RewardInfo& getRewardInfo1() const { return _rewardInfo1; }
    virtual const RewardInfo& getRewardInfo2() const { return _rewardInfo2; }
    virtual const RewardInfo& getRewardInfo3() const { return _rewardInfo3; }
    virtual const RewardInfo& getRewardInfo4() const { return _rewardInfo4; }
    virtual const RewardInfo& getRewardInfo5() const { return _rewardInfo5; }

private:
    int _no;
    int _unlockLevel;
    std::string _name;
    // Private, so the derived missions also read the rewards through the getters. They add no
    // fields of their own, which is why the inherited constructor is enough to fill them.
    RewardInfo _rewardInfo1;
    RewardInfo _rewardInfo2;
    RewardInfo _rewardInfo3;
    RewardInfo _rewardInfo4;
    RewardInfo _rewardInfo5;
};

// t_daily_quest: a daily mission; its unlock level is always 0.
class DailyMissionData final : public MissionWithRewardsData {
public:
    using Columns = dbcol::Columns<dbcol::Int, dbcol::Skip, dbcol::Skip, dbcol::Const<0>, dbcol::Text,
                                   dbcol::CountReward<2>, dbcol::CountReward<1>, dbcol::Reward, dbcol::Reward,
                                   dbcol::Reward, dbcol::Skip, dbcol::Skip>;
    using MissionWithRewardsData::MissionWithRewardsData;
};

// t_daily_sub_quest: one task of a daily mission, with its own reward.
class DailySubMissionData final {
public:
    using Columns = dbcol::Columns<dbcol::Int, dbcol::Int, dbcol::Skip, dbcol::Text, dbcol::Skip,
                                   dbcol::Target, dbcol::Reward, dbcol::Text>;
    // As with the level tasks, the icon stands before the description here and at the end of the
    // row in the table. Use fromColumns() for values in column order.
    DailySubMissionData(int no, int missionNo, const std::string& icon, const std::string& desc,
                        const MissionTarget& missionTarget, const RewardInfo& rewardInfo)
        : _no(no),
          _missionNo(missionNo),
          _desc(desc),
          _missionTarget(missionTarget),
          _rewardInfo(rewardInfo),
          _icon(icon) {}
    // Eight columns less two Skips give six arguments. Where a level task has a ruby price and a
    // link, this row has a reward, so the two factories cannot share a signature.
    static DailySubMissionData* fromColumns(int no, int missionNo, const std::string& desc,
                                            const MissionTarget& target, const RewardInfo& rewardInfo,
                                            const std::string& icon) {
        // Puts the icon back into third place. The result is a raw pointer to a new object and
        // nothing here keeps hold of it, so the caller becomes the owner.
        return new DailySubMissionData(no, missionNo, icon, desc, target, rewardInfo);
    }

    virtual int getNo() const { return _no; }
    virtual int getMissionNo() const { return _missionNo; }
    virtual const std::string& getDesc() const { return _desc; }
    virtual const MissionTarget& getMissionTarget() const { return _missionTarget; }
    // Belongs to this one task and is separate from the five rewards of the mission it is part of.
    // Finishing a mission can thus involve both, taken from two records.
    virtual const RewardInfo& getRewardInfo() const { return _rewardInfo; }
    const std::string& getIconFullPath() { return _icon.full(); }
    // Passes a new path to the ResourcePath behind getIconFullPath(); the description and target
    // are untouched.
    void setIconFullPath(const std::string& path) { _icon.set(path); }

private:
    int _no;
    int _missionNo;
    std::string _desc;
    MissionTarget _missionTarget;
    RewardInfo _rewardInfo;
    ResourcePath _icon;
};

// An event mission; no table fills it.
class EventMissionData final : public MissionWithRewardsData {
public:
    using Columns = dbcol::Columns<dbcol::Int, dbcol::Int, dbcol::Text, dbcol::Reward, dbcol::Reward,
                                   dbcol::Reward, dbcol::Reward, dbcol::Reward>;
    using MissionWithRewardsData::MissionWithRewardsData;
};

// A task of an event mission; no table fills it.
class EventSubMissionData final {
public:
    using Columns = dbcol::Columns<dbcol::Int, dbcol::Int, dbcol::Text, dbcol::Text, dbcol::Target,
                                   dbcol::Int, dbcol::Int>;
    // The seven columns already come in the constructor's order, icon before description, so this
    // class needs no fromColumns(). Keep them that way, or add a factory like those of the level
    // and daily tasks.
    EventSubMissionData(int no, int missionNo, const std::string& icon, const std::string& desc,
                        const MissionTarget& missionTarget, int linkType, int linkNo)
        : _no(no),
          _missionNo(missionNo),
          _icon(icon),
          _desc(desc),
          _missionTarget(missionTarget),
          _linkType(linkType),
          _linkNo(linkNo) {}

    virtual int getNo() const { return _no; }
    virtual int getMissionNo() const { return _missionNo; }
    virtual const std::string& getDesc() const { return _desc; }
    virtual const MissionTarget& getMissionTarget() const { return _missionTarget; }
    // The event task has a link like a level task, but neither a ruby price nor a reward. Code
    // shared among the three kinds of task cannot count on either.
    virtual int getLinkType() const { return _linkType; }
    virtual int getLinkNo() const { return _linkNo; }
    const std::string& getIconFullPath() { return _icon.full(); }

private:
    int _no;
    int _missionNo;
    // Declared before the description, the reverse of the level and daily tasks. Initialisation
    // follows declaration order, so keep the constructor's list in the same sequence if a field
    // moves.
    ResourcePath _icon;
    std::string _desc;
    MissionTarget _missionTarget;
    int _linkType;
    int _linkNo;
};

// t_level_quest_story: one line of a level-mission story.
class QuestStoryData final {
public:
    using Columns =
        dbcol::Columns<dbcol::Int, dbcol::Int, dbcol::Int, dbcol::Int, dbcol::Text, dbcol::Int, dbcol::Text,
                       dbcol::Int, dbcol::Text, dbcol::Int, dbcol::Text, dbcol::Text, dbcol::Int>;
    // The parameters follow the thirteen columns. Four ints lead the list, so exchanging questNo
    // and type, for instance, compiles and files the line under the wrong mission. The sound name
    // goes through ResourcePath::soundName() before it becomes a path; the npc and image texts do
    // not.
    QuestStoryData(int no, int questNo, int type, int showOrder, const std::string& npc, int npcPosition,
                   const std::string& npcPlayName, int npcEnterType, const std::string& image,
                   int imagePosition, const std::string& sound, const std::string& desc, int descAlign)
        : _no(no),
          _questNo(questNo),
          _type(type),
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

    virtual int getNo() const { return _no; }
    // The mission the line belongs to, as opposed to getNo(), which is the number of the line
    // itself. Looking up a story by getNo() would find a single line at most by its own number,
    // not the set.
    virtual int getQuestNo() const { return _questNo; }
    // A mission's lines can differ in type, so a reader has to filter by mission and type before
    // ordering by getShowOrder().
    virtual int getType() const { return _type; }
    virtual int getShowOrder() const { return _showOrder; }
    virtual int getNpcPosition() const { return _npcPosition; }
    virtual const std::string& getNpcPlayName() const { return _npcPlayName; }
    virtual int getNpcEnterType() const { return _npcEnterType; }
    virtual int getImagePosition() const { return _imagePosition; }
    virtual const std::string& getDesc() const { return _desc; }
    virtual int getDescAlign() const { return _descAlign; }
    // The path getters are not const, so playing a story needs non-const lines.
    const std::string& getNpcFullPath() { return _npc.full(); }
    // Exchanges the picture only. Position, play name and enter type keep their old values and
    // must still suit the new picture.
    void setNpcFullPath(const std::string& path) { _npc.set(path); }
    const std::string& getImageFullPath() { return _image.full(); }
    // The image position is not adjusted, so a picture of another size or shape is shown with the
    // placement given in the row.
    void setImageFullPath(const std::string& path) { _image.set(path); }
    // Reflects the name as changed by soundName() in the constructor. Unlike the npc and the
    // image, the sound has no setter, so it stays fixed for the life of the line.
    const std::string& getSoundFullPath() { return _sound.full(); }

private:
    int _no;
    int _questNo;
    int _type;
    int _showOrder;
    ResourcePath _npc;
    int _npcPosition;
    std::string _npcPlayName;
    int _npcEnterType;
    ResourcePath _image;
    int _imagePosition;
    ResourcePath _sound;
    std::string _desc;
    // Kept as the raw column int with no check of its range, so the code that lays out the text
    // must decide what to do with a value it does not know.
    int _descAlign;
};
