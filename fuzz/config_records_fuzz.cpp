// Server-sent configuration records: an app-login style reply read into the session store (notices,
// configuration entries, popups, bonuses) and message-list rows read from its "list".
#include "FuzzSupport.h"
#include "base/util/JsonValue.h"
#include "engine/Json.h"
#include "gamecenter/GCInfo.h"
#include "gamecenter/InfoListData.h"

// Parses the input once and hands the same tree to the session store, then to message rows; input
// that does not parse skips both. No result is compared, so only a crash or hang counts as a
// failure.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::setUp();
    Json::Value reply;
    if (engine::parseJson(fuzzsupport::text(data, size), &reply, nullptr, false)) {
        GCInfo* info = GCInfo::getInstance();
        info->setNoticeInfo(reply);
        info->setCFGGameInfo(jsonval::member(reply, "cfg_game"));
        info->setCFGDateInfo(jsonval::member(reply, "cfg_date"));
        info->setCFGServerDateInfo(jsonval::member(reply, "cfg_svr_date"));
        info->setCFGPopUpInfo(jsonval::member(reply, "cfg_popup"));
        info->setComeBackInfo(jsonval::member(reply, "comeback"));
        info->setDailyData(reply);
        (void)info->isDailyData();
        (void)info->getDailyData();
        // The store is a singleton that outlives this input, so the daily data is cleared before
        // the next one.
        info->clearDailyData();
        const Json::Value& list = jsonval::member(reply, "list");
        // Iterating a JSON object would visit its member values, so only a real array is walked.
        if (list.isArray())
            for (const auto& element : list) {
                InfoListData row;
                row.setJsonData(element);
            }
        // Reading the reply itself as a row exercises the row reader even without a list.
        InfoListData whole;
        whole.setJsonData(reply);
    }
    fuzzsupport::tidy();
    return 0;
}
