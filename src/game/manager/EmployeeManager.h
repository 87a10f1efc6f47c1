// Names the default employee costume from the static data.
#pragma once

#include "engine/Ref.h"
#include "engine/Singleton.h"

class EmployeeManager : public engine::Ref, public engine::Singleton<EmployeeManager> {
    friend class engine::Singleton<EmployeeManager>;

public:
    // Keeps the lowest costume number marked default; with none marked, logs and keeps 0.
    virtual bool init();
    virtual int getDefaultEmployeeNo() const { return _defaultEmployeeNo; }

private:
    int _defaultEmployeeNo = 0;
};
