// Keeps armature data files in the engine's armature data cache while anything uses them: counts
// the users of each file path, loads a file on its first use, unloads it when its count reaches
// zero, and evicts a percentage of the least recently used files when a game scene is set up.
#pragma once

#include <string>

#include "engine/Ref.h"
#include "engine/Singleton.h"

// An entry ordered for eviction.
struct _SortData {
    std::string path;
    int lastUse = 0;
};

class ArmatureDataPoolManager : public engine::Ref, public engine::Singleton<ArmatureDataPoolManager> {
    friend class engine::Singleton<ArmatureDataPoolManager>;

public:
    ArmatureDataPoolManager();
    // Unloads every file of the pool and empties it.
    ~ArmatureDataPoolManager() override;
    virtual bool init();

    // One more user of the path; the first use loads the file and counts 2 (the user and the pool's
    // own hold).
    void addArmatureFileInfo(const std::string& path);
    // One user less; at zero the file is unloaded and forgotten. An unknown path does nothing.
    void removeArmatureFileInfo(const std::string& path);
    // Takes one count from each of the least recently used percent of the entries.
    void removeArmatureFileInfosByPercent(int percent);

    // True when the first record's last use is strictly earlier than the second's.
    static bool compare(const _SortData& a, const _SortData& b);
};
