// The records of the session store, read from the app-login and notice replies.
#pragma once

#include <string>
#include <vector>

#include "gamecenter/BaseJsonData.h"

// One login notice: an element of "notify".
class GCNoticeData : public BaseJsonData {
public:
    using BaseJsonData::setJsonData;
    void setJsonData(const Json::Value& array, int index) override;

    int notify_no = 0;
    std::string notify_url;
};

// One configuration entry: an element of "cfg_game".
class CFGGameData : public BaseJsonData {
public:
    using BaseJsonData::setJsonData;
    void setJsonData(const Json::Value& array, int index) override;

    int type = 0;
    int value = 0;
};

// One configuration entry with a period (Unix seconds as decimal text): an element of "cfg_date".
class CFGDateData : public BaseJsonData {
public:
    using BaseJsonData::setJsonData;
    void setJsonData(const Json::Value& array, int index) override;

    int type = 0;
    int value = 0;
    std::string start;
    std::string end;
};

// One configuration entry with an address and a period: an element of "cfg_svr_date".
class CFGServerDateData : public BaseJsonData {
public:
    using BaseJsonData::setJsonData;
    void setJsonData(const Json::Value& array, int index) override;

    int type = 0;
    int value = 0;
    std::string url;
    std::string start;
    std::string end;
};

// One popup configuration entry: an element of "cfg_popup".
class CFGPopUpData : public BaseJsonData {
public:
    using BaseJsonData::setJsonData;
    void setJsonData(const Json::Value& array, int index) override;

    int type = 0;
    int level_min = 0;
    int level_max = 0;
    int view = 0;
    int store_no = 0;
    int popup_cnt = 0;
    std::string bgimg_url;
    std::string date_start;
    std::string date_end;
};

// One bonus reward: an element of "comeback", "weekly" or "daily".
class RewardData : public BaseJsonData {
public:
    using BaseJsonData::setJsonData;
    void setJsonData(const Json::Value& array, int index) override;

    int type = 0;
    int object = 0;
    int qty = 0;
    int count = 0;
};

// The daily log-in bonus, read from the app-login reply itself. Reading appends to the lists.
class DailyData : public BaseJsonData {
public:
    using BaseJsonData::setJsonData;
    void setJsonData(const Json::Value& value) override;

    int continue_count = 0;
    int weekly_count = 0;
    std::vector<RewardData> weekly;
    int daily_count = 0;
    std::vector<RewardData> daily;
};
