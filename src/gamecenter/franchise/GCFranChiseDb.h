// Stand-in: the franchise data file's singleton, with only what the data download calls
// (destroyInstance, so that the next use opens the newly downloaded file).
#pragma once

#include "engine/Singleton.h"

class GCFranChiseDb : public engine::Singleton<GCFranChiseDb> {
    friend class engine::Singleton<GCFranChiseDb>;

private:
    GCFranChiseDb() = default;
};
