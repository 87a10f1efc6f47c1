#include "game/object/ObjectMenuTable.h"

namespace objectmenu {

namespace {

enum class Rule {
    Always,
    MadeWhenTurnable,  // made only when the object has more than one direction
    Batch,             // batch placement allowed and nothing waiting for the server
    Store,             // keepable and built
    Sell,              // sellable
    StoreAll,          // keepable and nothing waiting for the server
};

struct Row {
    Menu menu;
    int tag;
    const char* picture;
    float x, y;  // slot offset
    Rule rule;
};

// In making order. Slots: left 1 (-221, -212), left 2 (-334, -35), left 3 (-320, 174), left 4
// (-183, 334), right 1 (221, -212), right 2 (334, -35), right 3 (320, 174).
const Row kRows[] = {
    {Menu::Insert, kInsertClose, "objectmenu_btn_close", -221, -212, Rule::Always},
    {Menu::Insert, kInsertRotate, "objectmenu_btn_rotate", 221, -212, Rule::MadeWhenTurnable},
    {Menu::Insert, kInsertOk, "objectmenu_btn_ok", 334, -35, Rule::Always},
    {Menu::Insert, kInsertAll, "objectmenu_btn_all", 320, 174, Rule::Batch},
    {Menu::Edit, kEditClose, "objectmenu_btn_close", -221, -212, Rule::Always},
    {Menu::Edit, kEditStore, "objectmenu_btn_store", -334, -35, Rule::Store},
    {Menu::Edit, kEditSell, "objectmenu_btn_sell", -320, 174, Rule::Sell},
    {Menu::Edit, kEditStoreAll, "objectmenu_btn_store_all", -183, 334, Rule::StoreAll},
    {Menu::Edit, kEditRotate, "objectmenu_btn_rotate", 221, -212, Rule::MadeWhenTurnable},
    {Menu::Edit, kEditOk, "objectmenu_btn_ok", 334, -35, Rule::Always},
    {Menu::Edit, kEditBuy, "objectmenu_btn_buy", 320, 174, Rule::Always},
};

bool passes(Rule rule, const Conditions& c) {
    switch (rule) {
        case Rule::Always:
        case Rule::MadeWhenTurnable:
            return true;
        case Rule::Batch:
            return c.batchEnable && c.networkingNum <= 0;
        case Rule::Store:
            return c.keepEnable && c.state != 0;
        case Rule::Sell:
            return c.sellEnable;
        case Rule::StoreAll:
            return c.keepEnable && c.networkingNum <= 0;
    }
    return false;
}

}  // namespace

std::vector<Button> buttonsFor(Menu menu, const Conditions& conditions) {
    std::vector<Button> buttons;
    for (const Row& row : kRows) {
        if (row.menu != menu) continue;
        if (row.rule == Rule::MadeWhenTurnable && conditions.directionNum <= 1) continue;
        Button button;
        button.tag = row.tag;
        button.frame = row.picture;
        button.offset = engine::Vec2(row.x, row.y);
        button.shown = passes(row.rule, conditions);
        buttons.push_back(button);
    }
    return buttons;
}

const char* barFrame() {
    return "objectmenu_bar.png";
}
std::string idleFrame(const Button& button) {
    return button.frame + ".png";
}
std::string pressedFrame(const Button& button) {
    return button.frame + "_p.png";
}

std::string storeAllMessageKey(int fixedType) {
    static const char* const kKeys[] = {
        "keepall_desc_farm_tile",
        "keepall_desc_farm_tile",
        "keepall_desc_farm_object",
        "keepall_desc_farm_object",
        "keepall_desc_store_inner_walltile",
        "keepall_desc_store_inner_wallobject",
        "keepall_desc_store_inner_bottomtile",
        "keepall_desc_store_inner_bottomobject",
        "keepall_desc_store_outer_walltile",
        "keepall_desc_store_outer_wallobject",
        "keepall_desc_store_outer_bottomtile",
        "keepall_desc_store_outer_bottomobject",
    };
    if (fixedType < 1 || fixedType > 12) return std::string();
    return kKeys[fixedType - 1];
}

const char* storeAllTitleKey() {
    return "keepall_title";
}

}  // namespace objectmenu
