// The calls the tests' recording subclasses get instead of running them: each records
// "Class::member(argument)" here, a JSON argument in its compact text ("null" for a null value), so
// a test can check what the code asked of a window and with which arguments.
#pragma once

#include <json/json.h>

#include <string>
#include <vector>

#include "base/util/SecretMask.h"
#include "engine/Singleton.h"

class SeamLog : public engine::Singleton<SeamLog> {
    friend class engine::Singleton<SeamLog>;

public:
    static void record(const std::string& call) { getInstance()->_calls.push_back(call); }
    const std::vector<std::string>& calls() const { return _calls; }
    int count(const std::string& call) const {
        int n = 0;
        for (const std::string& c : _calls) n += c == call;
        return n;
    }
    void clear() { _calls.clear(); }

private:
    SeamLog() = default;
    std::vector<std::string> _calls;
};

namespace replyseam {

inline void note(const char* cls, const char* member, const std::string& arg = std::string()) {
    SeamLog::record(std::string(cls) + "::" + member + "(" + arg + ")");
}
inline void note(const char* cls, const char* member, const Json::Value& v) {
    note(cls, member, v.isNull() ? std::string("null") : jsonwire::compact(v));
}
inline void note(const char* cls, const char* member, int v) {
    note(cls, member, std::to_string(v));
}
inline void note(const char* cls, const char* member, bool v) {
    note(cls, member, std::string(v ? "true" : "false"));
}
inline void note(const char* cls, const char* member, const char* v) {
    note(cls, member, std::string(v));
}

}  // namespace replyseam
