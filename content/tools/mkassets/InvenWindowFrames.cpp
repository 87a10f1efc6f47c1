// The inventory and item windows' own sheets: their tops (at half size, the windows fit them to their
// width), title figures and titles.
#include <string>
#include <vector>

#include "SheetFrames.h"

namespace assets {

const std::vector<SheetFrame>& invenWindowFrames() {
    static const std::vector<SheetFrame> kFrames = {
        {"ui_objectenchant", {"objectenchant_bg_top", 960, 83, false, false}},
        {"ui_objectenchant", {"objectenchant_title_npc", 200, 200, false, false}},
        {"ui_objectenchant_lang", {"objectenchant_title", 360, 90, false, false}},
        {"ui_material", {"materialinven_bg_top", 960, 116, false, false}},
        {"ui_material_lang", {"materialinven_bg_title", 360, 90, false, false}},
        {"ui_giftmailbox", {"giftmailbox_bg_top", 960, 83, false, false}},
        {"ui_giftmailbox_lang", {"giftmailbox_title", 360, 90, false, false}},
        {"ui_itemncollection", {"itemncollection_bg_top", 960, 116, false, false}},
        {"ui_itemncollection_lang", {"itemncollection_title", 360, 90, false, false}},
        // The goods popup's closed part-timer toggle (its open face is the shops').
        {"ui_shop", {"shopinfo_btn_alba", 220, 80, false, false}},
    };
    return kFrames;
}

}  // namespace assets
