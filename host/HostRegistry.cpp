#include "host/HostRegistry.h"

#include <cstdio>

#include "engine/Log.h"

namespace host {

std::string HostValue::describe() const {
    char buf[64];
    switch (kind) {
        case Kind::Void:
            return "void";
        case Kind::Null:
            return "null";
        case Kind::Int:
            return std::to_string(i);
        case Kind::Long:
            return std::to_string(i) + "L";
        case Kind::Bool:
            return i ? "true" : "false";
        case Kind::Float:
        case Kind::Double:
            std::snprintf(buf, sizeof buf, "%g", d);
            return buf;
        case Kind::String:
            return "\"" + s + "\"";
        case Kind::Bytes:
            return "bytes[" + std::to_string(s.size()) + "]";
    }
    return "?";
}

std::string HostCall::describe() const {
    std::string line = classPath + "." + method + signature + " (";
    for (size_t k = 0; k < args.size(); ++k) {
        if (k) line += ", ";
        line += args[k].describe();
    }
    return line + ")";
}

namespace {
// Reads one type at sig[p]: I J Z F D C S b(byte) V, T (text), B (byte array), L (other object).
bool readType(const std::string& sig, size_t& p, char* code) {
    if (p >= sig.size()) return false;
    char c = sig[p];
    if (c == '[') {
        ++p;
        if (p < sig.size() && sig[p] == 'B') {
            ++p;
            *code = 'B';
            return true;
        }
        char inner;
        if (!readType(sig, p, &inner) || inner == 'V') return false;
        *code = 'L';
        return true;
    }
    if (c == 'L') {
        size_t end = sig.find(';', p);
        if (end == std::string::npos) return false;
        *code = sig.compare(p, end - p + 1, "Ljava/lang/String;") == 0 ? 'T' : 'L';
        p = end + 1;
        return true;
    }
    static const std::string simple = "IJZFDCSBV";
    if (simple.find(c) == std::string::npos) return false;
    *code = c == 'B' ? 'b' : c;
    ++p;
    return true;
}
}  // namespace

bool parseSignature(const std::string& sig, std::vector<char>* args, char* result) {
    args->clear();
    if (sig.empty() || sig[0] != '(') return false;
    size_t p = 1;
    while (p < sig.size() && sig[p] != ')') {
        char code;
        if (!readType(sig, p, &code) || code == 'V') return false;
        args->push_back(code);
    }
    if (p >= sig.size()) return false;
    ++p;
    char r;
    if (!readType(sig, p, &r) || p != sig.size()) return false;
    *result = r;
    return true;
}

HostRegistry& HostRegistry::instance() {
    static HostRegistry registry;
    return registry;
}

void HostRegistry::define(const std::string& classPath, const std::string& name, const std::string& signature,
                          HostHandler handler) {
    HostMethod m;
    m.classPath = classPath;
    m.name = name;
    m.signature = signature;
    m.handler = std::move(handler);
    if (!parseSignature(signature, &m.argTypes, &m.returnType)) {
        engine::log("host: bad signature %s for %s.%s", signature.c_str(), classPath.c_str(), name.c_str());
        return;
    }
    _classes[classPath][name + signature] = std::move(m);
}

void HostRegistry::removeMethod(const std::string& classPath, const std::string& name) {
    auto it = _classes.find(classPath);
    if (it == _classes.end()) return;
    for (auto m = it->second.begin(); m != it->second.end();) {
        if (m->second.name == name)
            m = it->second.erase(m);
        else
            ++m;
    }
    if (it->second.empty()) _classes.erase(it);
}

void HostRegistry::removeClass(const std::string& classPath) {
    _classes.erase(classPath);
}

void HostRegistry::clear() {
    _classes.clear();
    _calls.clear();
}

bool HostRegistry::hasClass(const std::string& classPath) const {
    return _classes.count(classPath) != 0;
}

const HostMethod* HostRegistry::find(const std::string& classPath, const std::string& name,
                                     const std::string& signature) const {
    auto it = _classes.find(classPath);
    if (it == _classes.end()) return nullptr;
    auto m = it->second.find(name + signature);
    return m == it->second.end() ? nullptr : &m->second;
}

const HostMethod* HostRegistry::findByName(const std::string& classPath, const std::string& name) const {
    auto it = _classes.find(classPath);
    if (it == _classes.end()) return nullptr;
    for (const auto& m : it->second) {
        if (m.second.name == name) return &m.second;
    }
    return nullptr;
}

HostValue HostRegistry::invoke(const HostMethod& method, std::vector<HostValue> args) {
    HostCall call{method.classPath, method.name, method.signature, std::move(args)};
    engine::Journal::instance().record("host", "call " + call.describe());
    _calls.push_back(call);
    // The handler may redefine the method; keep it alive for the call.
    HostHandler handler = method.handler;
    return handler ? handler(call.args) : HostValue::none();
}

std::vector<HostCall> HostRegistry::callsTo(const std::string& classPath, const std::string& name) const {
    std::vector<HostCall> out;
    for (const auto& c : _calls) {
        if (c.classPath == classPath && c.method == name) out.push_back(c);
    }
    return out;
}

}  // namespace host
