#pragma once

#include <set>
#include <string>

class MyDevice {
public:
    static MyDevice* getInstance() {
        static MyDevice instance;
        return &instance;
    }
    std::string getAppVersionName() { return std::string(); }
    std::string getDeviceId() { return std::string(); }
    void setLocalPush(int id, int, long, const std::string&, const std::string&) { _pushes.insert(id); }
    void unsetLocalPush(int id) { _pushes.erase(id); }
    bool isLocalPush(int id) { return _pushes.count(id) > 0; }

private:
    std::set<int> _pushes;
};
