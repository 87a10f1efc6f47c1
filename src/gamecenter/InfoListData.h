// Stand-in: InfoListData of the framework records, with only what the landed code calls.
#pragma once

#include <json/json.h>

#include <string>

#include "gamecenter/BaseJsonData.h"

class InfoListData : public BaseJsonData {
public:
    using BaseJsonData::setJsonData;
    void setJsonData(const Json::Value& value) override {
        msg_no = jsonInt(value, "msg_no");
        id = jsonText(value, "id");
        nick = jsonText(value, "nick");
        content = jsonText(value, "content");
        isread = jsonInt(value, "isread");
        date = jsonText(value, "date");
        del_flag = jsonInt(value, "del_flag");
        if (value.isObject() && value.isMember("block_flag")) block_flag = jsonInt(value, "block_flag");
        type = jsonInt(value, "type");
    }

    int msg_no = 0;
    std::string id;
    std::string nick;
    std::string content;
    int isread = 0;
    std::string date;
    int del_flag = 0;
    int block_flag = 0;
    int type = 0;
};
