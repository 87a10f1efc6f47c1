// The downloaded text dictionary "text.plist": interface texts and tunable values by key.
#pragma once

#include <cstddef>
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

    // The largest dictionary read, and so the most its package may install: it is read whole and
    // parsed on the game thread before the first screen. The packaged one holds 21 KB (293 texts)
    // and parses at once; 4 MiB (55,000 texts) parses in 0.07 s with 50 MB at its peak, where 64
    // MiB would take 1.6 s and 750 MB.
    static constexpr size_t kMaxFileBytes = 4 * 1024 * 1024;

    ~DownDic() override;

private:
    DownDic() = default;
    std::unordered_map<std::string, std::string> dictionary;
};
