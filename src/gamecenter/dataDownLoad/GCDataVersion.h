// The data-version stores: the downloaded list of data files with their versions, package
// addresses and folders; the installed version of each file in the settings store; and the two
// maintenance operations that forget or register every installed version.
#pragma once

#include <string>
#include <vector>

#include "db/DataColumns.h"
#include "engine/Node.h"
#include "engine/Singleton.h"
#include "gamecenter/util/GCSqliteStore.h"

// One row of the list, read by position.
struct GCDataUpdateInfo {
    using Columns = dbcol::Columns<dbcol::Int, dbcol::Text, dbcol::Int, dbcol::Int, dbcol::Text, dbcol::Text,
                                   dbcol::Text>;
    GCDataUpdateInfo() = default;
    GCDataUpdateInfo(int no, std::string title, int memorySize, int version, std::string url,
                     std::string versionKey, std::string folder)
        : no(no),
          memorySize(memorySize),
          version(version),
          url(std::move(url)),
          versionKey(std::move(versionKey)),
          folder(std::move(folder)),
          title(std::move(title)) {}

    int no = 0;
    int memorySize = 0;
    int version = 0;
    std::string url;
    std::string versionKey;
    std::string folder;
    std::string title;
};

// The data-version file "files/downLoadDb/DataVersionDb" of the writable folder, read into memory.
class GCDataVersionDb : public engine::Node, public GCSqliteStore, public engine::Singleton<GCDataVersionDb> {
public:
    GCDataVersionDb();
    // Replaces the list by the rows of the file, in the order of "no".
    void createUpdateList(std::vector<GCDataUpdateInfo>& list);
};

class GCDataUpdateInfoManager : public engine::Node {
public:
    static GCDataUpdateInfoManager* create();
    ~GCDataUpdateInfoManager() override;

    // Each record's version := its stored installed version (0 when absent).
    void loadCurrentData();
    void resetData();
    // Every record of that number becomes a copy of the given one.
    void changeData(int no, const GCDataUpdateInfo& info);
    // Stores the versions of the records of that number (of all records) and flushes the store.
    void saveData(int no);
    void saveData();
    // The first record of that number, or a default record.
    GCDataUpdateInfo getDataUpdateInfo(int no) const;
    void logDataUpdateInfo() const;

    const std::vector<GCDataUpdateInfo>& list() const { return _list; }

private:
    GCDataUpdateInfoManager();
    std::vector<GCDataUpdateInfo> _list;
};

class GCDataVersionResetManager : public engine::Node {
public:
    static GCDataVersionResetManager* create();
    // Every installed version, the downloader's stored package versions and "downLoadKey" to 0.
    void reset();
};

class GCDataVersionCopyManager : public engine::Node {
public:
    static GCDataVersionCopyManager* create();
    // Registers every listed version as installed and the whole set as data version v.
    void copy(int version);
};
