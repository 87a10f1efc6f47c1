// The storage windows' frames: the storage top and title, the shop button, the nine storage tabs
// ("areainven_tap_0" to "_8", the farm's 0 to 3, the store's 4 to 8) and the whole-tab sub-tabs of
// the storage categories the area shop lacks, a selected tab a lighter face; the tabs' names are their
// captions.
#include <algorithm>
#include <deque>
#include <string>
#include <vector>

#include "SheetFrames.h"

namespace assets {
namespace {

const int kWholeTabSubTabs[] = {10100, 10200, 10300, 12100, 12200, 12300, 12400};

// The two faces of a storage tab: "<name>" and "<name>_p" lighter; the face below a clear strip
// `clearTop` high.
void addStorageTab(std::vector<SheetFrame>& to, const char* sheet, const std::string& name, int w, int h,
                   double clearTop = 0) {
    static std::deque<std::string> names;  // the rows keep pointers into it; a deque never moves them
    const Rgb base = colourFor(name + ".png");
    for (const bool selected : {false, true}) {
        names.push_back(selected ? name + "_p" : name);
        const Rgb fill = selected ? mix(base, {1, 1, 1}, 0.45) : base;
        to.push_back(
            {sheet,
             {names.back().c_str(), w, h, false, false, [fill, clearTop](cairo_t* cr, double fw, double fh) {
                  roundedRectPath(cr, 2, 2 + clearTop, fw - 4, fh - 4 - clearTop, std::min(fw, fh) / 6);
                  fillOutlined(cr, fill, 3);
              }}});
    }
}

std::vector<SheetFrame> build() {
    std::vector<SheetFrame> f;
    // The top at half size: the windows fit it to their width.
    f.push_back({"ui_inven", {"inven_bg_top", 960, 116, false, false}});
    f.push_back({"ui_inven_lang", {"inven_title", 360, 90, false, false}});
    f.push_back({"ui_inven_lang", {"inven_btn_shop", 290, 84, true, false}});
    for (int tab = 0; tab <= 8; ++tab)
        addStorageTab(f, "ui_inven_lang", "areainven_tap_" + std::to_string(tab), 180, 110);
    for (int sub : kWholeTabSubTabs)
        addStorageTab(f, "ui_shop_lang", "areashop_subtap_" + std::to_string(sub), 144, 140, kSubTabClearTop);
    return f;
}

}  // namespace

const std::vector<SheetFrame>& invenStorageFrames() {
    static const std::vector<SheetFrame> kFrames = build();
    return kFrames;
}

}  // namespace assets
