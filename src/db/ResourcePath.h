// A record's resource file: the name stored in the table (relative to the resource tree) and the
// full path, resolved through DownFileUtils on first request and kept. A setter replaces the kept
// path (the resource check stores placeholders this way); an empty kept path resolves again.
#pragma once

#include <string>

class ResourcePath {
public:
    ResourcePath() = default;
    explicit ResourcePath(const std::string& name) : _name(name) {}

    const std::string& name() const { return _name; }
    const std::string& full();
    void set(const std::string& fullPath) { _full = fullPath; }

    // The stored name of a sound column: the text "null" means no sound.
    static std::string soundName(const std::string& name) { return name == "null" ? std::string() : name; }

private:
    std::string _name;
    std::string _full;
};
