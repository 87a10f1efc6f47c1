// The statistics columns and the mention fit that the own-franchise info view and the franchise
// profile popup share, and the reply readers of the franchise screens.
#pragma once

#include <json/json.h>

#include <string>

#include "engine/text/Label.h"

namespace franchiseinfo {

// A reply value as text: strings as they are, integers written out, anything else the fallback.
std::string str(const Json::Value& reply, const char* key, const char* fallback = "");
// The value of `str` converted as a decimal number.
int number(const Json::Value& reply, const char* key, const char* fallback = "");

// One of the two statistics columns, 319 x 313, its text from the top: six lines in label preset
// 14's colour at 38 (the preset's own 48 would run the sixth line out of the box).
engine::Label* makeColumn(engine::TextHAlignment align);

// Caption column: text 193 with the level; value column: experience, licence, members, minimum
// level, join way caption and tag, one a line.
void writeStatistics(engine::Label* captions, engine::Label* values, int level, int exp, int license,
                     const std::string& tag, int nowSize, int maxSize, int joinLevel, int joinWay);

// Shows the mention in a label `width` wide: in locale type 3 cut from 135 characters down, one at a
// time, until it shows at most `lineLimit` lines; elsewhere cut once at 60 characters.
std::string fitMention(engine::Label* label, const std::string& mention, int lineLimit, float width);

}  // namespace franchiseinfo
