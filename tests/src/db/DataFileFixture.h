// Test support: builds small data files with sqlite3 in the test's temporary folder and installs
// them as the packaged "data_db.sqlite" of the resource tree.
#pragma once

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>
#include <vector>

#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/TestDriver.h"

namespace dbtest {

// Every table the registry reads, with the column names its users query by.
std::vector<std::pair<std::string, std::string>> schemaTables();

// An SQLite file being written.
class DataFile {
public:
    explicit DataFile(const std::string& path, bool withSchema = true);
    ~DataFile();
    void exec(const std::string& sql);
    void close();

private:
    sqlite3* _db = nullptr;
};

class DataFileTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Writes a data file with every table (plus `sql`) and installs it as the packaged data file.
    void installData(const std::string& sql, bool withSchema = true);
    // Installs raw bytes as the packaged data file.
    void installBytes(const std::string& bytes);
    // Creates a file below the packaged resource root ("download/files/gm/" + relative).
    void addPackagedFile(const std::string& relative);

    // Assertion lines written since the last clear.
    static std::vector<std::string> assertLines() { return engine::Journal::instance().lines("assert"); }
    static void clearLog() { engine::Journal::instance().clear(); }
    static int countAsserts(const std::string& needle);

    std::string _writable;     // the test's writable folder
    std::string _packageRoot;  // search path holding "download/files/gm/"
    std::string _dataPath;     // absolute path of the packaged data file
};

}  // namespace dbtest
