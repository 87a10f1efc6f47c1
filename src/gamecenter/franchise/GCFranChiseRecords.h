// Row records of the franchise data file, each with its columns said once in column order.
#pragma once

#include <string>

#include "db/DataColumns.h"
#include "engine/Ref.h"

// One emblem part: its number within its type (1 top, 2 middle, 3 bottom) and its picture.
class FranChiseMarkDBData : public engine::Ref {
public:
    using Columns = dbcol::Columns<dbcol::Int, dbcol::Int, dbcol::Text>;
    // A mark has no default constructor, so it can't exist without its three values. Number and
    // type are both ints next to each other: a call that swaps them still compiles and gives, say,
    // bottom part 7 as part 3 of type 7.
    FranChiseMarkDBData(int orderNo, int type, std::string path)
        : orderNo(orderNo), type(type), path(std::move(path)) {}
    // Counts within one type, so a part is identified by number and type together.
    int orderNo;
    int type;
    std::string path;
};

// One delivery quest of the quest map.
class FranChiseQuest : public engine::Ref {
public:
    using Columns = dbcol::Columns<dbcol::Int, dbcol::Int, dbcol::Int, dbcol::Int, dbcol::Int, dbcol::Int,
                                   dbcol::Int, dbcol::Int, dbcol::Int, dbcol::Int, dbcol::Text, dbcol::Int>;
    // Gives an empty quest with number 0 and all counts 0, for callers that need a record to hand
    // to getFranChiseQuest, which leaves it untouched when the number isn't found.
    FranChiseQuest() = default;
    // The parameters follow Columns position by position: ten ints, the name, then the open level.
    // A changed column order has to be changed in both places, since swapped ints still compile.
    FranChiseQuest(int no, int license, int point, int bronzeCount, int silverCount, int goldCount,
                   int bronzeBonus, int silverBonus, int goldBonus, int extra, std::string name,
                   int openLevel)
        : no(no),
          license(license),
          point(point),
          bronzeCount(bronzeCount),
          silverCount(silverCount),
          goldCount(goldCount),
          bronzeBonus(bronzeBonus),
          silverBonus(silverBonus),
          goldBonus(goldBonus),
          extra(extra),
          name(std::move(name)),
          openLevel(openLevel) {}
    int no = 0;
    int license = 0;  // licences needed to start it
    int point = 0;    // point goal
    int bronzeCount = 0;
    int silverCount = 0;
    int goldCount = 0;  // also the 100 percent mark of the progress figures
    int bronzeBonus = 0;
    int silverBonus = 0;
    int goldBonus = 0;
    int extra = 0;
    std::string name;
    int openLevel = 0;  // franchise level from which the card is unlocked
};
// Checks the number of columns, not their types or order; two int columns exchanged in the list
// would still pass.
static_assert(FranChiseQuest::Columns::width == 12, "t_quest has twelve columns");

// One kind of delivery order.
class FranChiseSubQuest : public engine::Ref {
public:
    using Columns = dbcol::Columns<dbcol::Int, dbcol::Int, dbcol::Int, dbcol::Int>;
    // Leaves every field 0, which is what makes the default-built record usable as the "missing"
    // answer of getFranChiseSubQuest.
    FranChiseSubQuest() = default;
    FranChiseSubQuest(int no, int foodNo, int extra1, int extra2)
        : no(no), foodNo(foodNo), extra1(extra1), extra2(extra2) {}
    // A caller tells a found order kind from a missing one by this field, so a real row needs a
    // number other than 0.
    int no = 0;  // 0: missing
    int foodNo = 0;
    int extra1 = 0;
    int extra2 = 0;
};
static_assert(FranChiseSubQuest::Columns::width == 4, "t_subquest has four columns");

// The rows of the caller-SQL readers; their tables are named only by the caller's query.
class FranChiseQuestMainShop : public engine::Ref {
public:
    using Columns = dbcol::Columns<dbcol::Int, dbcol::Int, dbcol::Text, dbcol::Int, dbcol::Int, dbcol::Int,
                                   dbcol::Int, dbcol::Int, dbcol::Int, dbcol::Int, dbcol::Text, dbcol::Int,
                                   dbcol::Int, dbcol::Text, dbcol::Text>;
    FranChiseQuestMainShop() = default;
    // Takes the columns in order: two numbers, the name, seven values, a text, two values, two
    // texts. The strings come by value and are moved into the fields.
    FranChiseQuestMainShop(int no, int shopNo, std::string name, int value1, int value2, int value3,
                           int value4, int value5, int value6, int value7, std::string text1, int value8,
                           int value9, std::string text2, std::string text3)
        : no(no),
          shopNo(shopNo),
          name(std::move(name)),
          value1(value1),
          value2(value2),
          value3(value3),
          value4(value4),
          value5(value5),
          value6(value6),
          value7(value7),
          text1(std::move(text1)),
          value8(value8),
          value9(value9),
          text2(std::move(text2)),
          text3(std::move(text3)) {}
    int no = 0;
    int shopNo = 0;
    std::string name;
    // The value fields are numbered past the text columns between them: value1 to value7 are
    // columns 4 to 10, text1 is column 11, and value8 is column 12.
    int value1 = 0;
    int value2 = 0;
    int value3 = 0;
    int value4 = 0;
    int value5 = 0;
    int value6 = 0;
    int value7 = 0;
    std::string text1;
    int value8 = 0;
    int value9 = 0;
    std::string text2;
    std::string text3;
};
static_assert(FranChiseQuestMainShop::Columns::width == 15, "a main-shop row has fifteen columns");

// A row of number, text and number; a caller's query has to select its columns in that order.
class FranChiseQuestSubCooker : public engine::Ref {
public:
    using Columns = dbcol::Columns<dbcol::Int, dbcol::Text, dbcol::Int>;
    FranChiseQuestSubCooker() = default;
    FranChiseQuestSubCooker(int no, std::string name, int value)
        : no(no), name(std::move(name)), value(value) {}
    int no = 0;
    std::string name;
    int value = 0;
};

// All four columns are ints, so their order in the caller's query is the one thing that tells them
// apart.
class FranChiseQuestSubIngredient : public engine::Ref {
public:
    using Columns = dbcol::Columns<dbcol::Int, dbcol::Int, dbcol::Int, dbcol::Int>;
    FranChiseQuestSubIngredient() = default;
    FranChiseQuestSubIngredient(int no, int value1, int value2, int value3)
        : no(no), value1(value1), value2(value2), value3(value3) {}
    int no = 0;
    int value1 = 0;
    int value2 = 0;
    int value3 = 0;
};

// Filled by number from t_ingredient. A default-built record that still has number 0 afterwards
// shows that no row was found, as long as no row is numbered 0.
class FranChiseIngredient : public engine::Ref {
public:
    using Columns = dbcol::Columns<dbcol::Int, dbcol::Text, dbcol::Text>;
    FranChiseIngredient() = default;
    FranChiseIngredient(int no, std::string text1, std::string text2)
        : no(no), text1(std::move(text1)), text2(std::move(text2)) {}
    int no = 0;
    std::string text1;
    std::string text2;
};

// Filled by number from t_map_info, with the same rule for a number without a row.
class FranChiseMapInfo : public engine::Ref {
public:
    using Columns = dbcol::Columns<dbcol::Int, dbcol::Text>;
    FranChiseMapInfo() = default;
    FranChiseMapInfo(int no, std::string text) : no(no), text(std::move(text)) {}
    int no = 0;
    std::string text;
};
