// Names the default employee costume from the static data.
#pragma once

#include "engine/Ref.h"

class EmployeeManager : public engine::Ref {
public:
    static EmployeeManager* getInstance();
    static void destroyInstance();

    // Keeps the lowest costume number marked default; with none marked, logs and keeps 0.
    virtual bool init();
    virtual int getDefaultEmployeeNo() const { return _defaultEmployeeNo; }

private:
    int _defaultEmployeeNo = 0;
};
