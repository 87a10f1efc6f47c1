// What the before-login and game-login replies set in the player model and the managers, apart from
// the scene's own areas, objects and windows. Each takes a reply whose "result" was 0.
#pragma once

#include <json/json.h>

#include <functional>
#include <string>
#include <vector>

#include "game/ui/popup/TimeOverListPopupLayer.h"

namespace loginreply {

// The before-login reply: server clock, level cap, notification options, object and package
// inventories and achievements. Shows the "No AwardStepData" box for step rows missing. The settings
// file is written once for all the option rows.
void applyBeforeLogin(const Json::Value& reply);

// The player's values, the in-app count, the absence reminders, the working costumes and the costume
// and background inventories.
void applyPlayer(const Json::Value& reply);
// Items and ingredients.
void applyItems(const Json::Value& reply);

// One expired time-limited piece (the time-over list popup's record).
using TimeOverInfo = ::TimeOverInfo;
// Costumes first, then backgrounds.
std::vector<TimeOverInfo> timeOverList(const Json::Value& reply);

// Level, daily, event and Japan-event missions; an event-mission icon that is no safe relative path
// is refused (logged) and the mission gets no icon.
void applyMissions(const Json::Value& reply);
// The Japan-edition events and group events; numbers without an event row are listed in one
// "JpEvent Error" box per list.
void applyJpEvents(const Json::Value& reply);
// Edition 4 only: the placed-object and cook-item video offers.
void applyAdOffers(const Json::Value& reply);

// Where the configuration rows' effects that belong to the scene go.
struct ConfigTargets {
    // A shop-event icon: type and end time (0 for none).
    std::function<void(int type, long endTime)> shopEvent;
    // The store-review popup with its ruby reward (once per process).
    std::function<void(int rewardRuby)> review;
};
// The game configuration rows (types 12 to 20), then the shop new mark once per process.
void applyGameConfig(const Json::Value& reply, const ConfigTargets& targets);
// The dated configuration rows (types 21, 23, 24, 25).
void applyDateConfig(const ConfigTargets& targets);

// A list of the reply, or an empty one.
const Json::Value& listOf(const Json::Value& reply, const char* key);
// A server time of an entry in device time.
long deviceTimeOf(const Json::Value& entry, const char* key);

}  // namespace loginreply
