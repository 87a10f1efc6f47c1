#include "engine/UserDefault.h"

#include <climits>
#include <cstdlib>

#include "engine/FileUtils.h"
#include "engine/Json.h"
#include "engine/Log.h"

namespace engine {

UserDefault* UserDefault::getInstance() {
    static UserDefault instance;
    return &instance;
}

std::string UserDefault::getFilePath() const {
    return FileUtils::getInstance()->getWritablePath() + "UserDefault.json";
}

namespace {

bool parseSettings(const std::string& text, Json::Value* out) {
    return parseJson(text, out, nullptr, true, true) && out->isObject();
}

// The members of a damaged settings object that read whole before the damage: the object's
// members, each up to the comma (or closing brace) that ends it at the top level, in file order
// until the first that does not read.
Json::Value membersBeforeDamage(const std::string& text) {
    Json::Value kept(Json::objectValue);
    size_t i = text.find_first_not_of(" \t\r\n");
    if (i == std::string::npos || text[i] != '{') return kept;
    size_t start = ++i;
    int depth = 0;
    bool inString = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
            continue;
        }
        const bool closesObject = c == '}' && depth == 0;
        if (c == '"') {
            inString = true;
        } else if (c == '{' || c == '[') {
            ++depth;
        } else if ((c == '}' || c == ']') && depth > 0) {
            --depth;
        } else if ((c == ',' && depth == 0) || closesObject) {
            Json::Value member;
            if (!parseSettings("{" + text.substr(start, i - start) + "}", &member) || member.size() != 1)
                break;
            const std::string key = member.getMemberNames().front();
            kept[key] = member[key];
            start = i + 1;
            if (closesObject) break;
        }
    }
    return kept;
}

}  // namespace

void UserDefault::load() {
    if (_loaded) return;
    _loaded = true;
    _values = Json::Value(Json::objectValue);
    const std::string path = getFilePath();
    auto* fu = FileUtils::getInstance();
    std::string text;
    // One past the bound is moved aside there; one that cannot be read is not damaged, and nothing is
    // written over it until a reset.
    const FileUtils::ReadResult read = fu->readStoredFile(path, kMaxFileBytes, text, "UserDefault");
    _fileUnread = read.status == FileUtils::Read::CannotRead;
    if (_fileUnread) logLevel(LogLevel::Error, "UserDefault: the settings are kept in memory only this run");
    if (!read) return;
    Json::Value root;
    if (parseSettings(text, &root)) {
        _values = root;
        return;
    }
    _values = membersBeforeDamage(text);
    // An earlier damaged copy is never overwritten: past the last name, or when the move fails, the
    // file stays where it is until the next write replaces it.
    const std::string aside = fu->moveAsideDamaged(path);
    const bool moved = !aside.empty();
    logLevel(LogLevel::Error,
             "UserDefault: settings file %s is corrupt, keys kept from before the damage: %u, %s%s",
             path.c_str(), _values.size(), moved ? "the file moved to " : "the file left in place",
             moved ? aside.c_str() : "");
}

bool UserDefault::hasKey(const char* key) {
    load();
    return key && _values.isMember(key);
}

bool UserDefault::getBoolForKey(const char* key, bool defaultValue) {
    if (!hasKey(key)) return defaultValue;
    const Json::Value& v = _values[key];
    if (v.isBool()) return v.asBool();
    if (v.isNumeric()) return v.asDouble() != 0;
    if (v.isString()) return v.asString() == "true";
    return defaultValue;
}

namespace {
int saturatedInt(double d) {
    if (!(d == d)) return 0;
    if (d >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (d <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(d);
}
}  // namespace

int UserDefault::getIntegerForKey(const char* key, int defaultValue) {
    if (!hasKey(key)) return defaultValue;
    const Json::Value& v = _values[key];
    if (v.isInt()) return v.asInt();
    if (v.isNumeric()) return saturatedInt(v.asDouble());
    if (v.isString()) return saturatedInt(static_cast<double>(strtoll(v.asCString(), nullptr, 10)));
    if (v.isBool()) return v.asBool() ? 1 : 0;
    return defaultValue;
}

double UserDefault::getDoubleForKey(const char* key, double defaultValue) {
    if (!hasKey(key)) return defaultValue;
    const Json::Value& v = _values[key];
    if (v.isNumeric()) return v.asDouble();
    if (v.isString()) return atof(v.asCString());
    return defaultValue;
}

float UserDefault::getFloatForKey(const char* key, float defaultValue) {
    return static_cast<float>(getDoubleForKey(key, defaultValue));
}

std::string UserDefault::getStringForKey(const char* key, const std::string& defaultValue) {
    if (!hasKey(key)) return defaultValue;
    const Json::Value& v = _values[key];
    if (v.isString()) return v.asString();
    if (v.isBool()) return v.asBool() ? "true" : "false";
    if (v.isNumeric()) return v.asString();
    return defaultValue;
}

void UserDefault::setBoolForKey(const char* key, bool value) {
    load();
    if (key) _values[key] = value;
}
void UserDefault::setIntegerForKey(const char* key, int value) {
    load();
    if (key) _values[key] = value;
}
void UserDefault::setFloatForKey(const char* key, float value) {
    load();
    if (key) _values[key] = static_cast<double>(value);
}
void UserDefault::setDoubleForKey(const char* key, double value) {
    load();
    if (key) _values[key] = value;
}
void UserDefault::setStringForKey(const char* key, const std::string& value) {
    load();
    if (key) _values[key] = value;
}
void UserDefault::deleteValueForKey(const char* key) {
    load();
    if (key) _values.removeMember(key);
}

bool UserDefault::flush() {
    load();
    if (_fileUnread) {
        if (!_flushFailing)
            logLevel(LogLevel::Error, "UserDefault: not writing %s, which could not be read",
                     getFilePath().c_str());
        _flushFailing = true;
        return false;
    }
    auto* fu = FileUtils::getInstance();
    fu->createDirectory(fu->getWritablePath());
    const std::string path = getFilePath();
    Json::StreamWriterBuilder w;
    w["indentation"] = " ";
    // Text goes out byte for byte (the reader takes it back unchanged): escaping would decode it as
    // UTF-8 and change text that is not.
    w["emitUTF8"] = true;
    // NaN and the infinities as words the reader takes back: plain JSON has no way to write them
    // (an infinity would make the whole file unreadable, a NaN would read back as null).
    w["useSpecialFloats"] = true;
    ++_writeCount;
    bool ok = fu->writeStringToFile(Json::writeString(w, _values), path);
    // A failure is reported once, until a write succeeds again.
    if (!ok && !_flushFailing) logLevel(LogLevel::Error, "UserDefault: cannot write %s", path.c_str());
    _flushFailing = !ok;
    return ok;
}

void UserDefault::reset() {
    _loaded = false;
    _fileUnread = false;
    _flushFailing = false;
    _writeCount = 0;
    _values = Json::Value(Json::objectValue);
}

void UserDefault::clearAll() {
    reset();
    FileUtils::getInstance()->removeFile(getFilePath());
    _loaded = true;
}

}  // namespace engine
