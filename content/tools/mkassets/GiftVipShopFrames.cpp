// The gift and VIP shops' frames: top pictures, titles, main tabs and one sub-tab per row of their
// tables, each selected tab a lighter face; the titles' and tabs' names are their captions.
#include <deque>
#include <string>
#include <vector>

#include "SheetFrames.h"

namespace assets {
namespace {

const int kGiftSubTabs[] = {30001, 30002};
const int kVipSubTabs[] = {60001, 62001, 64001};

// A rounded face of the name's colour (lighter when `light`) below a clear strip of `clearTop` pixels.
void addFace(std::vector<SheetFrame>& to, const char* sheet, const std::string& name, int w, int h,
             const Rgb& base, bool light, double clearTop = 0) {
    static std::deque<std::string> names;  // the rows keep pointers into it; a deque never moves them
    names.push_back(name);
    const Rgb fill = light ? mix(base, {1, 1, 1}, 0.45) : base;
    to.push_back(
        {sheet,
         {names.back().c_str(), w, h, false, false, [fill, clearTop](cairo_t* cr, double fw, double fh) {
              const double faceH = fh - 4 - clearTop;
              roundedRectPath(cr, 2, 2 + clearTop, fw - 4, faceH, std::min(fw, faceH + 4) / 6);
              fillOutlined(cr, fill, 3);
          }}});
}

void addToggle(std::vector<SheetFrame>& to, const std::string& name, int w, int h, double clearTop = 0) {
    const Rgb c = colourFor(name + ".png");
    addFace(to, "ui_shop_lang", name, w, h, c, false, clearTop);
    addFace(to, "ui_shop_lang", name + "_p", w, h, c, true, clearTop);
}

std::vector<SheetFrame> build() {
    std::vector<SheetFrame> f;
    // The tops at half size: the windows fit them to their width.
    f.push_back({"ui_shop", {"giftshop_bg_top", 480, 58, false, false}});
    f.push_back({"ui_shop", {"vipshop_bg_top", 480, 58, false, false}});
    addFace(f, "ui_shop_lang", "giftshop_title", 420, 90, colourFor("giftshop_title.png"), false);
    addFace(f, "ui_shop_lang", "vipshop_title", 420, 90, colourFor("vipshop_title.png"), false);
    addToggle(f, "giftshop_tap_0", 180, 110);
    for (int sub : kGiftSubTabs)
        addToggle(f, "giftshop_subtap_" + std::to_string(sub), 144, 140, kSubTabClearTop);
    for (int i = 0; i < 3; ++i) addToggle(f, "vipshop_tap_" + std::to_string(i), 180, 110);
    for (int sub : kVipSubTabs)
        addToggle(f, "vipshop_subtap_" + std::to_string(sub), 144, 140, kSubTabClearTop);
    return f;
}

}  // namespace

const std::vector<SheetFrame>& giftVipShopFrames() {
    static const std::vector<SheetFrame> kFrames = build();
    return kFrames;
}

}  // namespace assets
