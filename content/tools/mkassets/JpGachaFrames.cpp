// The gacha screens' frames: the card's two faces (the back dark blue, the front cream), the
// open-all and retry buttons; the shops' ticket table and the two buy buttons.
#include <vector>

#include "SheetFrames.h"

namespace assets {

const std::vector<SheetFrame>& jpGachaFrames() {
    static const std::vector<SheetFrame> kFrames = {
        {"ui_jpgacha",
         {"jpgacha_card_back", 242, 345, false, false,
          [](cairo_t* cr, double w, double h) {
              drawFramed(cr, 0, 0, w, h, Rgb{0.12, 0.20, 0.55}, 8);
          }}},
        {"ui_jpgacha",
         {"jpgacha_card_front", 242, 345, false, false,
          [](cairo_t* cr, double w, double h) {
              drawFramed(cr, 0, 0, w, h, Rgb{0.99, 0.95, 0.82}, 8);
          }}},
        {"ui_jpgacha_lang", {"jpgacha_btn_open_all", 360, 110, true, false}},
        {"ui_jpgacha_lang", {"jpgacha_btn_retry_game", 360, 110, true, false}},
        {"ui_jpgachashop", {"jpgachashop_ticket_table", 220, 70, false, false}},
        {"ui_jpgachashop", {"jpgachashop_btn_buy1", 330, 120, true, false}},
        {"ui_jpgachashop", {"jpgachashop_btn_buy2", 330, 120, true, false}},
    };
    return kFrames;
}

}  // namespace assets
