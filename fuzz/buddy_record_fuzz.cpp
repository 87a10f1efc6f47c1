// The buddy record the framework hands the game (GameAdaptor::AddBuddy): the input is the record's
// JSON text, given twice. An object gives one buddy of its id carrying every key as read (times as
// 64-bit numbers, the login time in device time), and the second copy changes nothing; any other
// text adds no buddy.
#include <json/json.h>

#include <string>

#include "FuzzSupport.h"
#include "adaptor/GameAdaptor.h"
#include "base/util/JsonValue.h"
#include "engine/Json.h"
#include "engine/Random.h"
#include "game/manager/BuddyManager.h"
#include "game/manager/ServerManager.h"

namespace {

using replyval::int64Of;
using replyval::intOf;
using replyval::textOf;

// Every key of the record as the buddy holds it.
bool holds(const BuddyInfo* b, const Json::Value& r) {
    const int64_t login = ServerManager::getInstance()->getTime(static_cast<long>(int64Of(r, "login_time")));
    return b->getNickName() == textOf(r, "nick") && b->getUserType() == intOf(r, "type") &&
           b->getRelationType() == intOf(r, "relation") && b->getLevel() == intOf(r, "level") &&
           b->getIsHelp() == (intOf(r, "help") > 0) && b->getIsAlba() == (intOf(r, "alba") > 0) &&
           b->getIsMini() == (intOf(r, "minigame") > 0) && b->getCloseness() == intOf(r, "point") &&
           b->getLoginTime() == login && b->getPictureTime() == int64Of(r, "photo_time") &&
           b->getIsVisit() == (intOf(r, "visit") > 0) && b->getFranchiseName().empty();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = [] {
        fuzzsupport::setUp();
        // The server clock a minute ahead: login times move into device time.
        ServerManager::getInstance()->setServerTime(static_cast<long>(engine::Clock::now()) + 60);
        return true;
    }();
    (void)ready;
    const std::string text = fuzzsupport::text(data, size);
    BuddyManager* buddies = BuddyManager::getInstance();
    buddies->clear();
    GameAdaptor::AddBuddy(text);
    Json::Value record;
    if (engine::parseJson(text, &record) && record.isObject()) {
        BuddyInfo* added = buddies->getBuddy(textOf(record, "id"));
        if (buddies->getList().size() != 1 || !added || !holds(added, record)) __builtin_trap();
        GameAdaptor::AddBuddy(text);
        if (buddies->getList().size() != 1 || buddies->getList().front() != added) __builtin_trap();
    } else if (!buddies->getList().empty()) {
        __builtin_trap();
    }
    buddies->clear();
    fuzzsupport::tidy();
    return 0;
}
