/*
 * Turns lottery replies into plain fields and keeps unusable numbers out of the timers. Keys read
 * behind a presence check keep their earlier value when the reply lacks them, so one object can
 * take in a partial reply, while the remaining keys are overwritten on each call.
 */
#include "miniGame/LotteryData.h"

#include <algorithm>
#include <cctype>
#include <cfloat>

#include "base/util/JsonValue.h"

namespace {

bool has(const Json::Value& reply, const char* key) {
    return reply.isObject() && reply.isMember(key);
}

void readInt(const Json::Value& reply, const char* key, int& field) {
    // With giftbox_max at 500, a reply without that key leaves 500 in place.
    if (has(reply, key)) field = replyval::intOf(reply, key);
}

// A text naming no finite number ("nan", "inf", "-Infinity"): the field keeps its value.
bool namesNoFiniteNumber(const Json::Value& v) {
    if (!v.isString()) return false;
    std::string s = v.asString();
    size_t i = 0;
    while (i < s.size() && std::isspace(static_cast<unsigned char>(s[i]))) ++i;
    if (i < s.size() && (s[i] == '-' || s[i] == '+')) ++i;
    std::string word;
    // Three letters are enough to decide: " -Infinity" is cut down to "inf" and matches, while
    // "12.5" gives "12." and is left to the number reader.
    for (; i < s.size() && word.size() < 3; ++i)
        word += static_cast<char>(std::tolower(static_cast<unsigned char>(s[i])));
    return word == "nan" || word == "inf";
}

// Seconds: a decimal number, negative read as 0 and kept within the float range.
void readSeconds(const Json::Value& reply, const char* key, float& field) {
    if (!has(reply, key)) return;
    const Json::Value& v = jsonval::member(reply, key);
    if (namesNoFiniteNumber(v)) return;
    // The limits are applied as doubles, before the cast, because a double beyond the float range
    // has no defined float value. So -3 becomes 0 and 1e300 becomes FLT_MAX.
    field = static_cast<float>(std::min(std::max(replyval::toDouble(v), 0.0), static_cast<double>(FLT_MAX)));
}

}  // namespace

void LotteryData::setJsonData(const Json::Value& reply) {
    ribbon = replyval::intOf(reply, "ribbon");
    coin = replyval::intOf(reply, "coin");
    cash = replyval::intOf(reply, "cash");
    readInt(reply, "high_grade", high_grade);
    wating_ani = replyval::intOf(reply, "wating_ani");
    readInt(reply, "crane_ani", crane_ani);
    giftbox_qty = replyval::intOf(reply, "giftbox_qty");
    readInt(reply, "giftbox_max", giftbox_max);
    readSeconds(reply, "polling_time", polling_time);
    readSeconds(reply, "cool_time", cool_time);
    readSeconds(reply, "move_time", move_time);
    readSeconds(reply, "gap_time", gap_time);
    if (has(reply, "help_url")) help_url = replyval::textOf(reply, "help_url");
    readInt(reply, "cost_type", cost_type);
    readInt(reply, "cost_no", cost_no);
    readInt(reply, "cost_qty", cost_qty);
}

void LotteryRewardData::setJsonData(const Json::Value& entry) {
    type = replyval::intOf(entry, "type");
    qty = replyval::intOf(entry, "qty");
    object = replyval::intOf(entry, "object");
    obj_time = static_cast<long>(replyval::int64Of(entry, "obj_time"));
}
