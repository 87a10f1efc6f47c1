// One franchise of the ranking, recommendation and search lists: background, emblem, name, members,
// join condition, level and experience over an invisible tap button carrying the "frn_id". The
// looks differ only by the row's kind (see the table in the source).
#pragma once

#include <json/json.h>

#include <string>

#include "engine/2d/MenuItem.h"
#include "engine/text/Label.h"

namespace franchiselist {

enum class RowKind {
    Ranked,     // a ranking row: rank text and, for ranks 1 to 5, its mark
    OwnRanked,  // the player's own franchise pinned above the ranking: "icon_you.png", no mark
    Found,      // a recommendation or search row: no rank, a second column for members and way
};

// The row for one franchise list entry; `onTap` gets the row's button, whose user object is an
// engine::RefString holding the entry's "frn_id".
engine::Node* build(const Json::Value& entry, RowKind kind, const engine::ccMenuCallback& onTap);

// The "frn_id" a row's button carries ("" for any other sender).
std::string franchiseIdOf(engine::Ref* sender);

// A label of the lists: "fonts/GodoB.ttf" at 48, then the framework preset.
engine::Label* label(const std::string& text, int preset);

// The array under `key` of a reply; an empty array when it is missing or no array.
const Json::Value& listOf(const Json::Value& reply, const char* key);

}  // namespace franchiselist
