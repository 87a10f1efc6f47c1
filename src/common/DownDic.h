// The downloaded text dictionary "text.plist": interface texts and tunable values by key.
#pragma once

#include <string>
#include <unordered_map>

#include "engine/Ref.h"
#include "engine/Singleton.h"

class DownDic : public engine::Ref, public engine::Singleton<DownDic> {
    friend class engine::Singleton<DownDic>;

public:
    // Reads "text.plist" of the resource tree. A downloaded copy that does not parse is logged by
    // name and the packaged copy is read instead. Always true.
    bool init();
    // The text of the key; "" for a missing key or one that holds a dictionary or an array. The
    // pointer stays valid until the dictionary is destroyed.
    const char* get(const std::string& key) const;

    ~DownDic() override;

private:
    DownDic() = default;
    std::unordered_map<std::string, std::string> dictionary;
};
