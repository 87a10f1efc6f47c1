// A variant value for property lists (dict, array, string, integer, real, bool).
#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class Value;
using ValueVector = std::vector<Value>;
using ValueMap = std::unordered_map<std::string, Value>;

class Value {
public:
    enum class Type { NONE, BOOLEAN, INTEGER, DOUBLE, STRING, VECTOR, MAP };

    Value() = default;
    explicit Value(bool v) : _type(Type::BOOLEAN), _b(v) {}
    explicit Value(int v) : _type(Type::INTEGER), _i(v) {}
    explicit Value(long long v) : _type(Type::INTEGER), _i(v) {}
    explicit Value(double v) : _type(Type::DOUBLE), _d(v) {}
    explicit Value(float v) : _type(Type::DOUBLE), _d(v) {}
    explicit Value(const char* v) : _type(Type::STRING), _s(v ? v : "") {}
    explicit Value(const std::string& v) : _type(Type::STRING), _s(v) {}
    explicit Value(const ValueVector& v);
    explicit Value(const ValueMap& v);
    Value(const Value& o);
    Value(Value&& o) noexcept = default;
    Value& operator=(const Value& o);
    Value& operator=(Value&& o) noexcept = default;
    ~Value();

    Type getType() const { return _type; }
    bool isNull() const { return _type == Type::NONE; }

    // Conversions follow the usual plist reader rules: numbers from strings, "true"/"false", etc.
    // Integers out of the target's range saturate.
    bool asBool() const;
    int asInt() const;
    long long asInt64() const;
    float asFloat() const;
    double asDouble() const;
    std::string asString() const;
    const ValueVector& asValueVector() const;
    const ValueMap& asValueMap() const;
    ValueVector& asValueVector();
    ValueMap& asValueMap();

    static const Value Null;

private:
    Type _type = Type::NONE;
    bool _b = false;
    long long _i = 0;
    double _d = 0;
    std::string _s;
    std::unique_ptr<ValueVector> _vec;
    std::unique_ptr<ValueMap> _map;
};

// XML property-list reader. Empty result (and a log line) when the text is not a plist; `parsed`
// (when given) tells that case from an empty dictionary.
ValueMap parsePlistDict(const std::string& xml, bool* parsed = nullptr);
ValueVector parsePlistArray(const std::string& xml);
// Writes a dict as an XML plist.
std::string writePlistDict(const ValueMap& dict);

}  // namespace engine
