// Base of the framework's records read from server replies; values are read as server reply values
// (replyval).
#pragma once

#include <json/json.h>

#include <string>

#include "engine/Ref.h"

class BaseJsonData : public engine::Ref {
public:
    BaseJsonData() = default;
    // Records are values: a copy starts with its own reference count.
    BaseJsonData(const BaseJsonData&) : engine::Ref() {}
    BaseJsonData& operator=(const BaseJsonData&) { return *this; }
    ~BaseJsonData() override = default;

    // Fills the record from one JSON object.
    virtual void setJsonData(const Json::Value& value);
    // Fills the record from element `index` of a JSON array.
    virtual void setJsonData(const Json::Value& array, int index);

    // The value under `key` as text ("" when missing, a boolean, a list or an object).
    static std::string jsonText(const Json::Value& object, const char* key);
    // The value under `key` as a number: decimal text or a JSON number, saturating; else 0.
    static int jsonInt(const Json::Value& object, const char* key);
    // Element `index` of an array, or a null value when there is none.
    static const Json::Value& jsonElement(const Json::Value& array, int index);
};
