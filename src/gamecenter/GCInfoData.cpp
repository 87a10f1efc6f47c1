/*
 * Fills the session store's records from JSON replies: constant tables pair reply keys with
 * members, and jsonrecord::read walks a table over one object. The list records first pick their
 * element with jsonElement, while the daily bonus takes its counts from the reply itself and
 * builds its two reward lists by running the reward reader over nested arrays. The tables use the
 * default absent rule, so a missing key resets its member to 0 or empty text instead of leaving
 * the old value.
 */
#include "gamecenter/GCInfoData.h"

#include "gamecenter/JsonRecord.h"

using jsonrecord::int32;
using jsonrecord::text;

namespace {

const jsonrecord::Field<GCNoticeData> kNotice[] = {
    int32("notify_no", &GCNoticeData::notify_no),
    text("notify_url", &GCNoticeData::notify_url),
};

const jsonrecord::Field<CFGGameData> kGame[] = {
    int32("type", &CFGGameData::type),
    int32("value", &CFGGameData::value),
};

const jsonrecord::Field<CFGDateData> kDate[] = {
    int32("type", &CFGDateData::type),
    int32("value", &CFGDateData::value),
    text("start", &CFGDateData::start),
    text("end", &CFGDateData::end),
};

const jsonrecord::Field<CFGServerDateData> kServerDate[] = {
    int32("type", &CFGServerDateData::type), int32("value", &CFGServerDateData::value),
    text("url", &CFGServerDateData::url),    text("start", &CFGServerDateData::start),
    text("end", &CFGServerDateData::end),
};

const jsonrecord::Field<CFGPopUpData> kPopUp[] = {
    int32("type", &CFGPopUpData::type),           int32("level_min", &CFGPopUpData::level_min),
    int32("level_max", &CFGPopUpData::level_max), int32("view", &CFGPopUpData::view),
    int32("store_no", &CFGPopUpData::store_no),   int32("popup_cnt", &CFGPopUpData::popup_cnt),
    text("bgimg_url", &CFGPopUpData::bgimg_url),  text("date_start", &CFGPopUpData::date_start),
    text("date_end", &CFGPopUpData::date_end),
};

const jsonrecord::Field<RewardData> kReward[] = {
    int32("type", &RewardData::type),
    int32("object", &RewardData::object),
    int32("qty", &RewardData::qty),
    int32("count", &RewardData::count),
};

// The reward lists have no row here, since a field can hold a text, a number or a flag but no
// array; setJsonData adds them afterwards.
const jsonrecord::Field<DailyData> kDaily[] = {
    int32("continue_count", &DailyData::continue_count),
    int32("weekly_count", &DailyData::weekly_count),
    int32("daily_count", &DailyData::daily_count),
};

}  // namespace

void GCNoticeData::setJsonData(const Json::Value& array, int index) {
    jsonrecord::read(*this, jsonElement(array, index), kNotice);
}

void CFGGameData::setJsonData(const Json::Value& array, int index) {
    jsonrecord::read(*this, jsonElement(array, index), kGame);
}

void CFGDateData::setJsonData(const Json::Value& array, int index) {
    jsonrecord::read(*this, jsonElement(array, index), kDate);
}

void CFGServerDateData::setJsonData(const Json::Value& array, int index) {
    jsonrecord::read(*this, jsonElement(array, index), kServerDate);
}

void CFGPopUpData::setJsonData(const Json::Value& array, int index) {
    jsonrecord::read(*this, jsonElement(array, index), kPopUp);
}

void RewardData::setJsonData(const Json::Value& array, int index) {
    jsonrecord::read(*this, jsonElement(array, index), kReward);
}

namespace {
void appendRewards(const Json::Value& value, const char* key, std::vector<RewardData>& list) {
    // jsoncpp's operator[] with a text key fails on an array or a number, so a non-object takes
    // the shared null value and ends at the array test. A missing key gives null too.
    const Json::Value& array = value.isObject() ? value[key] : Json::Value::nullSingleton();
    if (!array.isArray()) return;
    for (Json::ArrayIndex i = 0; i < array.size(); ++i) {
        RewardData r;
        r.setJsonData(array, static_cast<int>(i));
        list.push_back(r);
    }
}
}  // namespace

// The counts are overwritten but the lists grow: reading a reply with 7 weekly rewards twice into
// one record leaves 14 of them.
void DailyData::setJsonData(const Json::Value& value) {
    jsonrecord::read(*this, value, kDaily);
    appendRewards(value, "weekly", weekly);
    appendRewards(value, "daily", daily);
}
