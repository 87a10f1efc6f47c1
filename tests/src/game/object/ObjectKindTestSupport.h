// Shared set-up of the object kind tests: the object, property and staff upgrade tables of the
// sample schema with the test's rows, and a small armature under the download folder that every
// test object shows.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "ObjectTestSupport.h"
#include "engine/Types.h"

class FixedObject;

namespace objecttest {

struct ObjectRow {
    int no;
    int type;
    int fixedType;
    int functionType = 0;
    int width = 1;
    int height = 1;
    int directionNum = 2;
    int isKeep = 1;
    int isSell = 1;
    int installRequired = 0;
    int limitDays = 0;
};

// SQL inserting a property row and its object row (image "obj_anim/hero.ExportJson").
std::string rowSql(const ObjectRow& row);

// The sample schema of the object, property and staff upgrade tables.
std::string schemaSql();
// Copies the test armature into the download folder.
void installArmature();

// Resets the game state with the object tables, the given rows (SQL) and the test armature.
void setUp(const std::string& rowsSql);

// A solid test frame under `name` in the frame cache.
void addFrame(const std::string& name, int w, int h);

// A running store at zoom 0.5 whose data file holds the object rows `rowsSql()` gives; the frame
// cache is emptied afterwards.
class StoreObjectTest : public StoreTest {
protected:
    virtual std::string rowsSql() const = 0;
    void SetUp() override;
    void TearDown() override;
    // The object of that number placed at `tile`; the delegate's record is cleared after it.
    FixedObject* place(int no, const engine::Vec2& tile);
};

}  // namespace objecttest
