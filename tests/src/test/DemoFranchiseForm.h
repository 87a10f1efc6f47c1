// The founding form the tests send the demo server for a franchise of their own.
#pragma once

#include <json/json.h>

#include <string>

namespace demotest {

inline Json::Value franchiseForm(const std::string& name, const std::string& mention) {
    Json::Value form(Json::objectValue);
    form["name"] = name;
    form["mention"] = mention;
    form["join_way"] = 1;
    form["join_level"] = 10;
    form["signboard_base"] = 2;
    form["signboard_center"] = 3;
    form["signboard_border"] = 4;
    return form;
}

}  // namespace demotest
