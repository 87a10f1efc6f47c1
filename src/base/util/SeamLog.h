// What the code asked of windows not built yet: each stand-in's create records its call (its name
// and arguments as text) here and gives null, so the callers' arguments can be checked.
#pragma once

#include <string>
#include <vector>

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
