// Records of the Japan-edition events: info rows, notices, group modes and reward ladders.
#pragma once

#include <string>

#include "common/RewardInfo.h"
#include "db/DataColumns.h"
#include "db/ResourcePath.h"

// t_jpevent_info and t_jpevent_group_info: an event as a whole.
class JpEventInfoData final {
public:
    using Columns =
        dbcol::Columns<dbcol::Int, dbcol::Text, dbcol::Int, dbcol::Int, dbcol::Text, dbcol::Text, dbcol::Text,
                       dbcol::Text, dbcol::Text, dbcol::Text, dbcol::Text, dbcol::Flag>;
    JpEventInfoData(int no, const std::string& title, int type, int questNo, const std::string& newMainIcon,
                    const std::string& runMainIcon, const std::string& eventIcon,
                    const std::string& startBanner, const std::string& endBanner,
                    const std::string& commentUrl, const std::string& rewardUrl, bool isRank)
        : _no(no),
          _title(title),
          _type(type),
          _questNo(questNo),
          _newMainIcon(newMainIcon),
          _runMainIcon(runMainIcon),
          _eventIcon(eventIcon),
          _startBanner(startBanner),
          _endBanner(endBanner),
          _commentUrl(commentUrl),
          _rewardUrl(rewardUrl),
          _isRank(isRank) {}

    virtual int getNo() const { return _no; }
    virtual const std::string& getTitle() const { return _title; }
    virtual int getType() const { return _type; }
    virtual int getQuestNo() const { return _questNo; }
    virtual const std::string& getCommentUrl() const { return _commentUrl; }
    virtual const std::string& getRewardUrl() const { return _rewardUrl; }
    virtual bool getIsRank() const { return _isRank; }
    const std::string& getNewMainIconFullPath() { return _newMainIcon.full(); }
    const std::string& getRunMainIconFullPath() { return _runMainIcon.full(); }
    const std::string& getEventIconFullPath() { return _eventIcon.full(); }
    const std::string& getStartBannerFullPath() { return _startBanner.full(); }
    const std::string& getEndBannerFullPath() { return _endBanner.full(); }

private:
    int _no;
    std::string _title;
    int _type;
    int _questNo;
    ResourcePath _newMainIcon;
    ResourcePath _runMainIcon;
    ResourcePath _eventIcon;
    ResourcePath _startBanner;
    ResourcePath _endBanner;
    std::string _commentUrl;
    std::string _rewardUrl;
    bool _isRank;
};

// An event notice: the event, its icon and its text.
class JpEventNoticeTextData {
public:
    using Columns = dbcol::Columns<dbcol::Int, dbcol::Text, dbcol::Text>;
    JpEventNoticeTextData(int eventNo, const std::string& icon, const std::string& text)
        : _eventNo(eventNo), _icon(icon), _text(text) {}
    virtual ~JpEventNoticeTextData() = default;

    virtual int getEventNo() const { return _eventNo; }
    virtual const std::string& getText() const { return _text; }
    const std::string& getIconFullPath() { return _icon.full(); }

private:
    int _eventNo;
    ResourcePath _icon;
    std::string _text;
};

// t_jpevent_end_noplay and t_jpevent_group_end_noplay: the notice of an event not played.
class JpEventEndNoPlayData final : public JpEventNoticeTextData {
public:
    using JpEventNoticeTextData::JpEventNoticeTextData;
};

// t_jpevent_end_dinner: the notice of a finished dinner event.
class JpEventEndDinnerData final : public JpEventNoticeTextData {
public:
    using JpEventNoticeTextData::JpEventNoticeTextData;
};

// t_jpevent_fran_nofran: the notice for a player without a franchise.
class JpEventFranchiseNoFranData final : public JpEventNoticeTextData {
public:
    using JpEventNoticeTextData::JpEventNoticeTextData;
};

// t_jpevent_group_mode_selected: the notice once a group mode is chosen.
class JpEventGroupModeSelectedData final : public JpEventNoticeTextData {
public:
    using JpEventNoticeTextData::JpEventNoticeTextData;
};

// t_jpevent_group_mode: a mode of a group event.
class JpEventGroupModeData final {
public:
    using Columns = dbcol::Columns<dbcol::Int, dbcol::Int, dbcol::Text, dbcol::Text>;
    JpEventGroupModeData(int eventNo, int mode, const std::string& name, const std::string& fullIcon)
        : _eventNo(eventNo), _mode(mode), _name(name), _fullIcon(fullIcon) {}

    virtual int getEventNo() const { return _eventNo; }
    virtual int getMode() const { return _mode; }
    virtual const std::string& getName() const { return _name; }
    const std::string& getFullIconFullPath() { return _fullIcon.full(); }

private:
    int _eventNo;
    int _mode;
    std::string _name;
    ResourcePath _fullIcon;
};

// A step of an event's point ladder: the event, the points that reach it and its reward.
class JpEventPointRewardData {
public:
    using Columns = dbcol::Columns<dbcol::Int, dbcol::Int, dbcol::Reward>;
    JpEventPointRewardData(int eventNo, int point, const RewardInfo& rewardInfo)
        : _eventNo(eventNo), _point(point), _rewardInfo(rewardInfo) {}
    virtual ~JpEventPointRewardData() = default;

    virtual int getEventNo() const { return _eventNo; }
    virtual int getPoint() const { return _point; }
    virtual const RewardInfo& getRewardInfo() const { return _rewardInfo; }

private:
    int _eventNo;
    int _point;
    RewardInfo _rewardInfo;
};

// t_jpevent_quest_reward: a step of a quest event's point ladder.
class JpEventQuestRewardData final : public JpEventPointRewardData {
public:
    using JpEventPointRewardData::JpEventPointRewardData;
};

// t_jpevent_dinner_reward: a step of a dinner event's point ladder.
class JpEventDinnerRewardData final : public JpEventPointRewardData {
public:
    using JpEventPointRewardData::JpEventPointRewardData;
};

// t_jpevent_thema_reward: a step of a theme event's point ladder.
class JpEventThemaRewardData final : public JpEventPointRewardData {
public:
    using JpEventPointRewardData::JpEventPointRewardData;
};

// t_jpevent_fran_reward: a step of a franchise event's point ladder.
class JpEventFranchiseRewardData final : public JpEventPointRewardData {
public:
    using JpEventPointRewardData::JpEventPointRewardData;
};

// t_jpevent_group_reward: a step of a group event mode's point ladder.
class JpEventGroupRewardData final {
public:
    using Columns = dbcol::Columns<dbcol::Int, dbcol::Int, dbcol::Int, dbcol::Reward>;
    JpEventGroupRewardData(int eventNo, int mode, int point, const RewardInfo& rewardInfo)
        : _eventNo(eventNo), _mode(mode), _point(point), _rewardInfo(rewardInfo) {}

    virtual int getEventNo() const { return _eventNo; }
    virtual int getMode() const { return _mode; }
    virtual int getPoint() const { return _point; }
    virtual const RewardInfo& getRewardInfo() const { return _rewardInfo; }

private:
    int _eventNo;
    int _mode;
    int _point;
    RewardInfo _rewardInfo;
};
