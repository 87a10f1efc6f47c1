#include "gamecenter/GCInfoData.h"

void GCNoticeData::setJsonData(const Json::Value& array, int index) {
    const Json::Value& e = jsonElement(array, index);
    notify_no = jsonInt(e, "notify_no");
    notify_url = jsonText(e, "notify_url");
}

void CFGGameData::setJsonData(const Json::Value& array, int index) {
    const Json::Value& e = jsonElement(array, index);
    type = jsonInt(e, "type");
    value = jsonInt(e, "value");
}

void CFGDateData::setJsonData(const Json::Value& array, int index) {
    const Json::Value& e = jsonElement(array, index);
    type = jsonInt(e, "type");
    value = jsonInt(e, "value");
    start = jsonText(e, "start");
    end = jsonText(e, "end");
}

void CFGServerDateData::setJsonData(const Json::Value& array, int index) {
    const Json::Value& e = jsonElement(array, index);
    type = jsonInt(e, "type");
    value = jsonInt(e, "value");
    url = jsonText(e, "url");
    start = jsonText(e, "start");
    end = jsonText(e, "end");
}

void CFGPopUpData::setJsonData(const Json::Value& array, int index) {
    const Json::Value& e = jsonElement(array, index);
    type = jsonInt(e, "type");
    level_min = jsonInt(e, "level_min");
    level_max = jsonInt(e, "level_max");
    view = jsonInt(e, "view");
    store_no = jsonInt(e, "store_no");
    popup_cnt = jsonInt(e, "popup_cnt");
    bgimg_url = jsonText(e, "bgimg_url");
    date_start = jsonText(e, "date_start");
    date_end = jsonText(e, "date_end");
}

void RewardData::setJsonData(const Json::Value& array, int index) {
    const Json::Value& e = jsonElement(array, index);
    type = jsonInt(e, "type");
    object = jsonInt(e, "object");
    qty = jsonInt(e, "qty");
    count = jsonInt(e, "count");
}

namespace {
void appendRewards(const Json::Value& value, const char* key, std::vector<RewardData>& list) {
    const Json::Value& array = value.isObject() ? value[key] : Json::Value::nullSingleton();
    if (!array.isArray()) return;
    for (Json::ArrayIndex i = 0; i < array.size(); ++i) {
        RewardData r;
        r.setJsonData(array, static_cast<int>(i));
        list.push_back(r);
    }
}
}  // namespace

void DailyData::setJsonData(const Json::Value& value) {
    continue_count = jsonInt(value, "continue_count");
    weekly_count = jsonInt(value, "weekly_count");
    appendRewards(value, "weekly", weekly);
    daily_count = jsonInt(value, "daily_count");
    appendRewards(value, "daily", daily);
}
