// The inventory and item windows' own sheets: their tops (at half size, the windows fit them to their
// width), title figures and titles, and the pictures behind their lists.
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

// The faint marks behind the storage and gift lists.
bool makeInvenWindowPictures(const Output& out) {
    for (const char* name : {"icon_listback_inven.png", "icon_listback_giftmailbox.png"}) {
        const Rgb c = mix(colourFor(name), {1, 1, 1}, 0.5);
        if (!writePicture(out.path(std::string("download/files/gm/code_fix/ui/listback_icon/") + name), 400,
                          300, [c](cairo_t* cr, double w, double h) {
                              cairo_arc(cr, w / 2, h / 2, h * 0.4, 0, 2 * 3.14159265358979);
                              fillOutlined(cr, c, 4);
                          }))
            return false;
    }
    return true;
}

}  // namespace assets
