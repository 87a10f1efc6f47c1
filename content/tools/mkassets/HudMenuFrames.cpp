#include "SheetFrames.h"

namespace assets {

// The material bar and its panel, the game, added and edit menu bars, the area bar with its store
// fan, the fold-out switches and the new marks.
const std::vector<SheetFrame>& hudMenuFrames() {
    static const std::vector<SheetFrame> kFrames = {
        {"ui_main", {"baricon_material", 48, 48, false, false}},
        {"ui_main", {"materialbar2_table", 300, 64, false, false}},
        {"ui_main", {"materialbar2_gauge", 300, 64, false, false}},
        {"ui_main", {"materialinfobar_table", 340, 416, false, false}},
        {"ui_main", {"materialicon_1", 76, 76, false, false}},
        {"ui_main", {"materialicon_2", 76, 76, false, false}},
        {"ui_main", {"materialicon_3", 76, 76, false, false}},
        {"ui_main", {"materialicon_4", 76, 76, false, false}},
        {"ui_main", {"materialicon_5", 76, 76, false, false}},
        {"ui_main", {"materialicon_6", 76, 76, false, false}},
        {"ui_main", {"materialicon_7", 76, 76, false, false}},
        {"ui_main", {"materialicon_8", 76, 76, false, false}},
        {"ui_main", {"materialicon_9", 76, 76, false, false}},
        {"ui_main", {"materialicon_10", 76, 76, false, false}},
        {"ui_main", {"materialicon_11", 76, 76, false, false}},
        {"ui_main", {"materialicon_12", 76, 76, false, false}},
        {"ui_main", {"ctrlicon_bottom", 72, 48, false, false}},
        {"ui_main", {"ctrlicon_top", 72, 48, false, false}},
        {"ui_main", {"ctrlicon_fix", 72, 48, false, false}},
        {"ui_main", {"ctrlicon_left", 72, 48, false, false}},
        {"ui_main", {"ctrlicon_right", 72, 48, false, false}},
        {"ui_main", {"newmark_btn", 44, 44, false, false}},
        {"ui_share", {"share_mark_new", 44, 44, false, false}},
        {"ui_share", {"share_icon_play", 64, 64, false, false}},
        {"ui_main", {"gamemenu_btn", 170, 170, true, false}},
        {"ui_main", {"gamemenu_subbtn0", 140, 140, true, false}},
        {"ui_main", {"gamemenu_subbtn1", 140, 140, true, false}},
        {"ui_main", {"gamemenu_subbtn2", 140, 140, true, false}},
        {"ui_main", {"gamemenu_subbtn3", 140, 140, true, false}},
        {"ui_main", {"gamemenu_subbtn4", 140, 140, true, false}},
        {"ui_main", {"gamemenu_subbtn5", 140, 140, true, false}},
        {"ui_main", {"gamemenu_subbtn6", 140, 140, true, false}},
        {"ui_main", {"gamemenu_subbtn7", 140, 140, true, false}},
        {"ui_main", {"gamemenu_subbtn8", 140, 140, true, false}},
        {"ui_main", {"gameaddedmenu_subbtn2", 140, 140, true, false}},
        {"ui_main_lang", {"gameedit_btn_shop", 120, 120, true, false}},
        {"ui_main_lang", {"gameedit_btn_inven", 120, 120, true, false}},
        {"ui_main_lang", {"gameedit_btn_edittile", 120, 120, false, false}},
        {"ui_main_lang", {"gameedit_btn_editobject", 120, 120, false, false}},
        {"ui_main_lang", {"gameedit_btn_viewflat", 120, 120, false, false}},
        {"ui_main_lang", {"gameedit_btn_viewnormal", 120, 120, false, false}},
        {"ui_main", {"areamenu_mainbtn_store", 170, 170, true, false}},
        {"ui_main", {"areamenu_mainbtn_farm", 170, 170, true, false}},
        {"ui_main", {"areamenu_mainbtn2_store0", 170, 170, true, false}},
        {"ui_main", {"areamenu_mainbtn2_store1", 170, 170, true, false}},
        {"ui_main", {"areamenu_mainbtn2_store2", 170, 170, true, false}},
        {"ui_main", {"areamenu_mainbtn2_store3", 170, 170, true, false}},
        {"ui_main", {"areamenu_mainbtn2_store4", 170, 170, true, false}},
        {"ui_main", {"areamenu_mainbtn2_farm", 170, 170, true, false}},
        {"ui_main", {"areamenu_subbtn_store0", 110, 110, true, false}},
        {"ui_main", {"areamenu_subbtn_store1", 110, 110, true, false}},
        {"ui_main", {"areamenu_subbtn_store2", 110, 110, true, false}},
        {"ui_main", {"areamenu_subbtn_store3", 110, 110, true, false}},
        {"ui_main", {"areamenu_subbtn_store4", 110, 110, true, false}},
    };
    return kFrames;
}

}  // namespace assets
