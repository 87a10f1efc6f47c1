// The gift mailbox's rows and buttons, the gift-box opening's backdrop (at a quarter size, the
// opening draws it at scale 4) and the item layer's category tabs.
#include <algorithm>
#include <vector>

#include "SheetFrames.h"

namespace assets {

const std::vector<SheetFrame>& giftMailboxFrames() {
    static const std::vector<SheetFrame> kFrames = {
        {"ui_giftmailbox", {"giftmailbox_table_getall", 560, 116, false, false}},
        {"ui_giftmailbox", {"giftmailbox_icontable", 196, 196, false, false}},
        // Deep blue under the gift's outlined orange name and count, apart from the pale row.
        {"ui_giftmailbox",
         {"share_itemtable9_left", 60, 60, false, false,
          [](cairo_t* cr, double w, double h) {
              drawFramed(cr, 0, 0, w, h, {0.22, 0.28, 0.52}, std::min(w, h) / 4);
          }}},
        {"ui_giftmailbox_lang", {"giftmailbox_btn_getall", 320, 96, true, false}},
        {"ui_giftmailbox_lang", {"giftmailbox_btn_get", 220, 110, true, false}},
        {"ui_giftbox", {"giftbox_open_bg", 480, 270, false, false}},
        // One tab per t_shop_item category.
        {"ui_shop", {"item_tap_1", 200, 76, true, false}},
        {"ui_shop", {"item_tap_2", 200, 76, true, false}},
        {"ui_shop", {"item_tap_3", 200, 76, true, false}},
    };
    return kFrames;
}

}  // namespace assets
