#pragma once

#include <sqlite3.h>

#include <string>
#include <vector>

#include "engine/Ref.h"

class DB : public engine::Ref {
public:
    DB();
    ~DB() override;
    virtual bool init(const std::string& path, bool replace);
    std::vector<int> getDataNoList(const std::string& sql);

protected:
    sqlite3* _db = nullptr;
    sqlite3_stmt* _stmt = nullptr;
};
