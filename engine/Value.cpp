/*
 * Implements a value that carries its type at run time (boolean, integer, real, text, list or map)
 * and converts trees of such values to and from property-list XML. The reading accessors don't
 * report a mismatch; they convert what they can and otherwise give zero, false or something empty.
 * Reading finds the root element, then parseElement and parseDict call each other down the tree.
 * Writing walks the tree the other way through writeValue, which calls itself for nested lists and
 * maps.
 */
#include "engine/Value.h"

#include <tinyxml2.h>

#include <climits>
#include <cstdlib>
#include <cstring>
#include <map>
#include <sstream>

#include "engine/Log.h"

namespace engine {

const Value Value::Null;

namespace {
// The const container accessors return references, so they need objects that outlive the call when
// a value holds no container.
const ValueVector kEmptyVector;
const ValueMap kEmptyMap;
}  // namespace

Value::Value(const ValueVector& v) : _type(Type::VECTOR), _vec(new ValueVector(v)) {}
Value::Value(const ValueMap& v) : _type(Type::MAP), _map(new ValueMap(v)) {}
Value::~Value() = default;

// Copies deeply: nested lists and maps are duplicated all the way down, so changing the copy
// leaves the source alone, and copying a large tree costs accordingly.
Value::Value(const Value& o) : _type(o._type), _b(o._b), _i(o._i), _d(o._d), _s(o._s) {
    if (o._vec) _vec.reset(new ValueVector(*o._vec));
    if (o._map) _map.reset(new ValueMap(*o._map));
}

Value& Value::operator=(const Value& o) {
    if (this == &o) return *this;
    _type = o._type;
    _b = o._b;
    _i = o._i;
    _d = o._d;
    _s = o._s;
    _vec.reset(o._vec ? new ValueVector(*o._vec) : nullptr);
    _map.reset(o._map ? new ValueMap(*o._map) : nullptr);
    return *this;
}

bool Value::asBool() const {
    switch (_type) {
        case Type::BOOLEAN:
            return _b;
        case Type::INTEGER:
            return _i != 0;
        case Type::DOUBLE:
            return _d != 0;
        case Type::STRING:
            // Only these three texts are false, matched exactly; "False", "no" and "0.0" are all
            // true.
            return !(_s.empty() || _s == "0" || _s == "false");
        default:
            return false;
    }
}

long long Value::asInt64() const {
    switch (_type) {
        case Type::BOOLEAN:
            return _b ? 1 : 0;
        case Type::INTEGER:
            return _i;
        case Type::DOUBLE:
            // Out-of-range reals saturate; NaN reads as 0.
            if (!(_d == _d)) return 0;
            // As a double this limit rounds up to 2^63, the first value that doesn't fit, so the
            // test needs >= to keep it from the cast below, which is undefined out of range.
            if (_d >= 9223372036854775807.0) return LLONG_MAX;
            if (_d <= -9223372036854775808.0) return LLONG_MIN;
            // Drops the fraction toward zero, so -2.7 gives -2.
            return static_cast<long long>(_d);
        case Type::STRING:
            // Reads the leading number and ignores the rest: "12abc" gives 12 and "abc" gives 0.
            return atoll(_s.c_str());
        default:
            return 0;
    }
}

int Value::asInt() const {
    long long v = asInt64();
    // Clamps instead of cutting off high bits, so 3000000000 gives 2147483647.
    return v > INT_MAX ? INT_MAX : v < INT_MIN ? INT_MIN : static_cast<int>(v);
}

double Value::asDouble() const {
    switch (_type) {
        case Type::BOOLEAN:
            return _b ? 1 : 0;
        case Type::INTEGER:
            // Integers beyond 2^53 may be rounded: 9007199254740993 becomes 9007199254740992.
            return static_cast<double>(_i);
        case Type::DOUBLE:
            return _d;
        case Type::STRING:
            return atof(_s.c_str());
        default:
            return 0;
    }
}

float Value::asFloat() const {
    return static_cast<float>(asDouble());
}

std::string Value::asString() const {
    switch (_type) {
        case Type::BOOLEAN:
            return _b ? "true" : "false";
        case Type::INTEGER:
            return std::to_string(_i);
        case Type::DOUBLE: {
            std::ostringstream os;
            // The stream's default precision is six significant digits, so 3.14159265 becomes
            // "3.14159" and 1234567 becomes "1.23457e+06".
            os << _d;
            return os.str();
        }
        case Type::STRING:
            return _s;
        default:
            return std::string();
    }
}

const ValueVector& Value::asValueVector() const {
    return _vec ? *_vec : kEmptyVector;
}
const ValueMap& Value::asValueMap() const {
    return _map ? *_map : kEmptyMap;
}
// Chosen for any non-const Value, even when the caller only reads. A value without a list becomes
// an empty one here, changing its type; use a const reference to look without changing it.
ValueVector& Value::asValueVector() {
    if (!_vec) {
        _type = Type::VECTOR;
        _vec.reset(new ValueVector());
    }
    return *_vec;
}
ValueMap& Value::asValueMap() {
    if (!_map) {
        _type = Type::MAP;
        _map.reset(new ValueMap());
    }
    return *_map;
}

namespace {
Value parseElement(const tinyxml2::XMLElement* e, int depth);

// Pairs each key element with the element right after it. Elements found where a key is expected
// are skipped, and a last key with no value is dropped.
ValueMap parseDict(const tinyxml2::XMLElement* dict, int depth) {
    ValueMap m;
    const tinyxml2::XMLElement* child = dict->FirstChildElement();
    while (child) {
        if (strcmp(child->Name(), "key") == 0) {
            std::string key = child->GetText() ? child->GetText() : "";
            // Whatever follows is taken as the value, even another key: key a, key b, integer 1
            // gives a the text "b", and the integer is then skipped.
            const tinyxml2::XMLElement* val = child->NextSiblingElement();
            if (!val) break;
            // A repeated key keeps its last value.
            m[key] = parseElement(val, depth + 1);
            child = val->NextSiblingElement();
        } else {
            child = child->NextSiblingElement();
        }
    }
    return m;
}

Value parseElement(const tinyxml2::XMLElement* e, int depth) {
    // Bounds the recursion on deeply nested input. The root is at depth 0; anything below depth 64
    // becomes an empty Value while its siblings are still read.
    if (depth > 64) return Value();
    const char* n = e->Name();
    // Null when the element holds no text, hence the fallbacks below: an empty string element
    // gives "" and an empty integer element gives 0.
    const char* t = e->GetText();
    if (strcmp(n, "dict") == 0) return Value(parseDict(e, depth));
    if (strcmp(n, "array") == 0) {
        ValueVector v;
        for (auto* c = e->FirstChildElement(); c; c = c->NextSiblingElement())
            v.push_back(parseElement(c, depth + 1));
        return Value(v);
    }
    if (strcmp(n, "string") == 0) return Value(std::string(t ? t : ""));
    if (strcmp(n, "integer") == 0) return Value(static_cast<long long>(atoll(t ? t : "0")));
    if (strcmp(n, "real") == 0) return Value(atof(t ? t : "0"));
    if (strcmp(n, "true") == 0) return Value(true);
    if (strcmp(n, "false") == 0) return Value(false);
    // Elements of other kinds are kept as their plain text, undecoded.
    return Value(std::string(t ? t : ""));
}

// The returned element belongs to doc, so doc must outlive its use. The plist wrapper is optional;
// null means unparsable text or an empty wrapper.
const tinyxml2::XMLElement* rootElement(tinyxml2::XMLDocument& doc, const std::string& xml) {
    if (doc.Parse(xml.data(), xml.size()) != tinyxml2::XML_SUCCESS) {
        log("plist: cannot parse (%s)", doc.ErrorStr());
        return nullptr;
    }
    const tinyxml2::XMLElement* root = doc.RootElement();
    if (root && strcmp(root->Name(), "plist") == 0) root = root->FirstChildElement();
    return root;
}

void writeValue(std::ostringstream& os, const Value& v, int indent);

void writeIndent(std::ostringstream& os, int indent) {
    for (int i = 0; i < indent; ++i) os << '\t';
}

// These three characters suffice because the result is only placed between tags, never inside an
// attribute. Working one character at a time keeps the ampersands it adds from being escaped
// again.
std::string escape(const std::string& s) {
    std::string o;
    for (char c : s) {
        switch (c) {
            case '&':
                o += "&amp;";
                break;
            case '<':
                o += "&lt;";
                break;
            case '>':
                o += "&gt;";
                break;
            default:
                o += c;
        }
    }
    return o;
}

void writeValue(std::ostringstream& os, const Value& v, int indent) {
    writeIndent(os, indent);
    switch (v.getType()) {
        case Value::Type::BOOLEAN:
            os << (v.asBool() ? "<true/>" : "<false/>") << "\n";
            break;
        case Value::Type::INTEGER:
            os << "<integer>" << v.asInt64() << "</integer>\n";
            break;
        case Value::Type::DOUBLE:
            os << "<real>" << v.asString() << "</real>\n";
            break;
        case Value::Type::VECTOR:
            os << "<array>\n";
            for (auto& e : v.asValueVector()) writeValue(os, e, indent + 1);
            writeIndent(os, indent);
            os << "</array>\n";
            break;
        case Value::Type::MAP: {
            os << "<dict>\n";
            // Sorting by key makes equal maps produce the same text whatever order ValueMap
            // iterates in. The entries are deep copies, so a nested value is copied again for each
            // map above it.
            std::map<std::string, Value> sorted(v.asValueMap().begin(), v.asValueMap().end());
            for (auto& kv : sorted) {
                writeIndent(os, indent + 1);
                os << "<key>" << escape(kv.first) << "</key>\n";
                writeValue(os, kv.second, indent + 1);
            }
            writeIndent(os, indent);
            os << "</dict>\n";
            break;
        }
        default:
            // Besides text, this takes values of no other listed type, which are written as an
            // empty string and read back as one.
            os << "<string>" << escape(v.asString()) << "</string>\n";
    }
}
}  // namespace

ValueMap parsePlistDict(const std::string& xml, bool* parsed) {
    tinyxml2::XMLDocument doc;
    auto* root = rootElement(doc, xml);
    const bool dict = root && strcmp(root->Name(), "dict") == 0;
    // Lets a caller tell an empty dictionary (true) from bad XML or another root element (false),
    // since both return an empty map.
    if (parsed) *parsed = dict;
    if (!dict) return ValueMap();
    return parseDict(root, 0);
}

ValueVector parsePlistArray(const std::string& xml) {
    tinyxml2::XMLDocument doc;
    auto* root = rootElement(doc, xml);
    if (!root || strcmp(root->Name(), "array") != 0) return ValueVector();
    // The list is copied into the result before the temporary Value holding it is destroyed.
    return parseElement(root, 0).asValueVector();
}

std::string writePlistDict(const ValueMap& dict) {
    std::ostringstream os;
    os << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
          "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
          "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
          "<plist version=\"1.0\">\n";
    // Starts at indent 0, so the outer dict element lines up with the plist tag and its keys get
    // one tab.
    writeValue(os, Value(dict), 0);
    os << "</plist>\n";
    return os.str();
}

}  // namespace engine
