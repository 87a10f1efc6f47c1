// The gacha screens' frames: the card's two faces (the back dark blue with a starred pattern, the
// front cream), the open-all and retry buttons; the shops' ticket table and the two buy buttons,
// pale green and pale pink under the dark caption the shop writes on them.
#include <vector>

#include "SheetFrames.h"

namespace assets {
namespace {

DrawFn buyButton(Rgb fill) {
    return [fill](cairo_t* cr, double w, double h) { drawFramed(cr, 0, 0, w, h, fill, 4); };
}

}  // namespace

const std::vector<SheetFrame>& jpGachaFrames() {
    static const std::vector<SheetFrame> kFrames = {
        {"ui_jpgacha",
         {"jpgacha_card_back", 242, 345, false, false,
          [](cairo_t* cr, double w, double h) {
              drawFramed(cr, 0, 0, w, h, Rgb{0.12, 0.20, 0.55}, 8);
              // A card back's pattern: a light inner border, a star above the middle and one in each
              // corner.
              roundedRectPath(cr, 22, 22, w - 44, h - 44, 14);
              cairo_set_source_rgb(cr, 0.55, 0.68, 0.95);
              cairo_set_line_width(cr, 5);
              cairo_stroke(cr);
              drawStar(cr, w / 2, h * 0.34, h * 0.11, {1.0, 0.85, 0.2});
              for (double x : {w * 0.22, w * 0.78})
                  for (double y : {h * 0.16, h * 0.84}) drawStar(cr, x, y, h * 0.04, {0.75, 0.82, 1.0});
          }}},
        {"ui_jpgacha",
         {"jpgacha_card_front", 242, 345, false, false,
          [](cairo_t* cr, double w, double h) {
              drawFramed(cr, 0, 0, w, h, Rgb{0.99, 0.95, 0.82}, 8);
          }}},
        {"ui_jpgacha_lang", {"jpgacha_btn_open_all", 360, 110, true, false}},
        {"ui_jpgacha_lang", {"jpgacha_btn_retry_game", 360, 110, true, false}},
        // As high as the ticket's icon the shop centres 79 in, its count at 200 inside the right end.
        {"ui_jpgachashop", {"jpgachashop_ticket_table", 260, 136, false, false}},
        {"ui_jpgachashop", {"jpgachashop_btn_buy1", 330, 120, true, false, buyButton({0.74, 0.92, 0.58})}},
        {"ui_jpgachashop", {"jpgachashop_btn_buy2", 330, 120, true, false, buyButton({1.0, 0.78, 0.90})}},
    };
    return kFrames;
}

}  // namespace assets
