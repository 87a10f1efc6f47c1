// Base of the framework's records read from server replies. The servers send every number as a
// JSON string; readers look each key up with "" as the default and convert with atoi.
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

    // The value under `key` as text ("" when missing or not a scalar).
    static std::string jsonText(const Json::Value& object, const char* key);
    // The value under `key` through the C library's decimal conversion (0 when missing).
    static int jsonInt(const Json::Value& object, const char* key);
    // Element `index` of an array, or a null value when there is none.
    static const Json::Value& jsonElement(const Json::Value& array, int index);
};
