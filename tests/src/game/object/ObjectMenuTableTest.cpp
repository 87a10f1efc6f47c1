/*
 * Checks the object menu's rules as plain data, without a scene or an object. A menu kind and a
 * set of conditions go in, and an ordered list of buttons comes out, each with a tag, a picture,
 * an offset and a shown flag. The cases pin down which buttons are left out, which are made but
 * hidden, and that a button's slot does not depend on its neighbours. The last test covers the
 * text keys for storing all objects of a fixed type.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/object/ObjectMenuTable.h"

using engine::Vec2;
using objectmenu::Conditions;
using objectmenu::Menu;

namespace {

// "tag" shown, "(tag)" made but hidden.
std::string describe(const std::vector<objectmenu::Button>& buttons) {
    std::string s;
    for (const auto& b : buttons) {
        if (!s.empty()) s += " ";
        s += b.shown ? std::to_string(b.tag) : "(" + std::to_string(b.tag) + ")";
    }
    return s;
}

// `expected` is in the notation of describe(), so one string checks order, presence and visibility
// together.
struct MenuCase {
    const char* name;
    Menu menu;
    Conditions conditions;
    const char* expected;
};

// Rotate (2 or 6) is left out when there is one direction, while a refused button is still made,
// hidden. Batch (3) needs batchEnable and a networking count not above zero: 1 hides it, -1 does
// not. Under construction (state 0), store (8) is hidden although store-all (9) is shown.
TEST(ObjectMenuTable, ButtonsByFlagsAndNetworkingCount) {
    // Conditions: directionNum, batchEnable, keepEnable, sellEnable, state, networkingNum.
    const MenuCase cases[] = {
        {"insert, one direction", Menu::Insert, {1, false, false, false, 1, 0}, "1 0 (3)"},
        {"insert, turnable", Menu::Insert, {2, false, false, false, 1, 0}, "1 2 0 (3)"},
        {"insert, batch", Menu::Insert, {4, true, false, false, 1, 0}, "1 2 0 3"},
        {"insert, batch while networking", Menu::Insert, {4, true, false, false, 1, 1}, "1 2 0 (3)"},
        {"insert, batch with negative count", Menu::Insert, {1, true, false, false, 1, -1}, "1 0 3"},
        {"edit, nothing allowed", Menu::Edit, {1, false, false, false, 1, 0}, "5 (8) (7) (9) 4 10"},
        {"edit, keep sell turn", Menu::Edit, {2, false, true, true, 1, 0}, "5 8 7 9 6 4 10"},
        {"edit, keepable under construction", Menu::Edit, {1, false, true, false, 0, 0}, "5 (8) (7) 9 4 10"},
        {"edit, keepable while networking", Menu::Edit, {1, false, true, true, 3, 2}, "5 8 7 (9) 4 10"},
        {"edit, sellable only", Menu::Edit, {1, false, false, true, 2, 0}, "5 (8) 7 (9) 4 10"},
    };
    // The case's name goes into the failure message, and a failing case does not stop the others.
    for (const auto& c : cases) {
        EXPECT_EQ(describe(objectmenu::buttonsFor(c.menu, c.conditions)), c.expected) << c.name;
    }
}

TEST(ObjectMenuTable, ButtonsKeepTheirSlotsAndPictures) {
    struct Slot {
        int tag;
        const char* frame;
        Vec2 offset;
    };
    // In making order, the Insert menu's four buttons and then the Edit menu's seven, because the
    // loop below compares by index.
    const Slot slots[] = {
        {1, "objectmenu_btn_close", {-221, -212}}, {2, "objectmenu_btn_rotate", {221, -212}},
        {0, "objectmenu_btn_ok", {334, -35}},      {3, "objectmenu_btn_all", {320, 174}},
        {5, "objectmenu_btn_close", {-221, -212}}, {8, "objectmenu_btn_store", {-334, -35}},
        {7, "objectmenu_btn_sell", {-320, 174}},   {9, "objectmenu_btn_store_all", {-183, 334}},
        {6, "objectmenu_btn_rotate", {221, -212}}, {4, "objectmenu_btn_ok", {334, -35}},
        {10, "objectmenu_btn_buy", {320, 174}},
    };
    // Four directions and every flag set bring out the full menus: 4 + 7 = 11 buttons.
    std::vector<objectmenu::Button> all = objectmenu::buttonsFor(Menu::Insert, {4, true, true, true, 1, 0});
    for (const auto& b : objectmenu::buttonsFor(Menu::Edit, {4, true, true, true, 1, 0})) all.push_back(b);
    // Has to stop the test on a mismatch, since the loop would otherwise read past the end of
    // `slots`.
    ASSERT_EQ(all.size(), std::size(slots));
    for (size_t i = 0; i < all.size(); ++i) {
        EXPECT_EQ(all[i].tag, slots[i].tag) << i;
        EXPECT_EQ(all[i].frame, slots[i].frame) << i;
        EXPECT_EQ(all[i].offset, slots[i].offset) << i;
        EXPECT_EQ(objectmenu::idleFrame(all[i]), std::string(slots[i].frame) + ".png");
        EXPECT_EQ(objectmenu::pressedFrame(all[i]), std::string(slots[i].frame) + "_p.png");
    }
    // Without rotate the remaining buttons stay where they were.
    const auto fixed = objectmenu::buttonsFor(Menu::Edit, {1, false, true, true, 1, 0});
    // Seven buttons less rotate. Ok moves from index 5 to index 4 in the list but keeps its
    // offset.
    ASSERT_EQ(fixed.size(), 6u);
    EXPECT_EQ(fixed[4].tag, 4);
    EXPECT_EQ(fixed[4].offset, Vec2(334, -35));
    EXPECT_EQ(std::string(objectmenu::barFrame()), "objectmenu_bar.png");
}

// Types 1 and 2 share a text, as do 3 and 4, while 5 to 12 have one each. Numbers outside 1 to 12,
// here 0, 13 and -1, give an empty key.
TEST(ObjectMenuTable, StoreAllTextsPerFixedType) {
    const std::pair<int, const char*> keys[] = {
        {0, ""},
        {1, "keepall_desc_farm_tile"},
        {2, "keepall_desc_farm_tile"},
        {3, "keepall_desc_farm_object"},
        {4, "keepall_desc_farm_object"},
        {5, "keepall_desc_store_inner_walltile"},
        {6, "keepall_desc_store_inner_wallobject"},
        {7, "keepall_desc_store_inner_bottomtile"},
        {8, "keepall_desc_store_inner_bottomobject"},
        {9, "keepall_desc_store_outer_walltile"},
        {10, "keepall_desc_store_outer_wallobject"},
        {11, "keepall_desc_store_outer_bottomtile"},
        {12, "keepall_desc_store_outer_bottomobject"},
        {13, ""},
        {-1, ""},
    };
    for (const auto& k : keys) EXPECT_EQ(objectmenu::storeAllMessageKey(k.first), k.second) << k.first;
    EXPECT_EQ(std::string(objectmenu::storeAllTitleKey()), "keepall_title");
}

}  // namespace
