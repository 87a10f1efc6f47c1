// The host classes the stand-in offers: static methods by class path, name and signature, each
// answered by a handler; every call the game makes is recorded and journalled (channel "host").
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace host {

// One argument or result of a host call.
struct HostValue {
    enum class Kind { Void, Null, Int, Long, Bool, Float, Double, String, Bytes };
    Kind kind = Kind::Void;
    int64_t i = 0;
    double d = 0;
    std::string s;  // String, and Bytes as raw bytes

    static HostValue none() { return HostValue(); }
    static HostValue null() { return make(Kind::Null); }
    static HostValue ofInt(int32_t v) {
        auto h = make(Kind::Int);
        h.i = v;
        return h;
    }
    static HostValue ofLong(int64_t v) {
        auto h = make(Kind::Long);
        h.i = v;
        return h;
    }
    static HostValue ofBool(bool v) {
        auto h = make(Kind::Bool);
        h.i = v ? 1 : 0;
        return h;
    }
    static HostValue ofFloat(float v) {
        auto h = make(Kind::Float);
        h.d = v;
        return h;
    }
    static HostValue ofDouble(double v) {
        auto h = make(Kind::Double);
        h.d = v;
        return h;
    }
    static HostValue ofString(std::string v) {
        auto h = make(Kind::String);
        h.s = std::move(v);
        return h;
    }
    static HostValue ofBytes(std::string v) {
        auto h = make(Kind::Bytes);
        h.s = std::move(v);
        return h;
    }

    // The value as the journal shows it: 7, 7L, true, 1.5, "text", bytes[3], null.
    std::string describe() const;

private:
    static HostValue make(Kind k) {
        HostValue h;
        h.kind = k;
        return h;
    }
};

using HostHandler = std::function<HostValue(const std::vector<HostValue>& args)>;

struct HostMethod {
    std::string classPath;
    std::string name;
    std::string signature;
    HostHandler handler;
    std::vector<char> argTypes;  // one code per argument: I J Z F D B S C (char) s (short) L (object)
    char returnType = 'V';       // V I J Z F D L
};

// A call the game made.
struct HostCall {
    std::string classPath;
    std::string method;
    std::string signature;
    std::vector<HostValue> args;
    std::string describe() const;
};

// Reads a signature "(IJLjava/lang/String;)V" into argument codes and the result code.
bool parseSignature(const std::string& signature, std::vector<char>* args, char* result);

class HostRegistry {
public:
    static HostRegistry& instance();

    // Defines (or replaces) a static method; a class exists while it has a method.
    void define(const std::string& classPath, const std::string& name, const std::string& signature,
                HostHandler handler);
    void removeMethod(const std::string& classPath, const std::string& name);
    void removeClass(const std::string& classPath);
    void clear();

    bool hasClass(const std::string& classPath) const;
    const HostMethod* find(const std::string& classPath, const std::string& name,
                           const std::string& signature) const;
    // The first method of that name, whatever its signature.
    const HostMethod* findByName(const std::string& classPath, const std::string& name) const;

    // Runs a call: records it, journals it and asks the handler.
    HostValue invoke(const HostMethod& method, std::vector<HostValue> args);

    const std::vector<HostCall>& calls() const { return _calls; }
    std::vector<HostCall> callsTo(const std::string& classPath, const std::string& name) const;
    void clearCalls() { _calls.clear(); }

private:
    // classPath -> (name + signature) -> method
    std::map<std::string, std::map<std::string, HostMethod>> _classes;
    std::vector<HostCall> _calls;
};

}  // namespace host
