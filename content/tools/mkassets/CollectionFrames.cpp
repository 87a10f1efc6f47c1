// The collection window's frames (the row's left table, the icon tables of a collection and of an
// item, the reward title and the claim button) and the collections' icons, one card per t_collection
// row with its number.
#include <string>
#include <vector>

#include "SheetFrames.h"

namespace assets {

const std::vector<SheetFrame>& collectionFrames() {
    static const std::vector<SheetFrame> kFrames = {
        {"ui_itemncollection", {"share_itemtable9_left", 90, 90, false, false}},
        {"ui_itemncollection", {"collection_icontable_collection", 180, 180, false, false}},
        {"ui_itemncollection", {"collection_icontable_item", 180, 170, false, false}},
        {"ui_itemncollection_lang", {"collection_rewardtitle", 200, 50, false, false}},
        {"ui_itemncollection_lang", {"collection_btn_getreward", 200, 100, true, false}},
    };
    return kFrames;
}

bool makeCollectionPictures(const Output& out) {
    Rows rows;
    if (!queryRows(out, "SELECT no, icon_resource FROM t_collection WHERE icon_resource != '' ORDER BY no",
                   rows))
        return false;
    for (const auto& r : rows) {
        const int no = std::stoi(r[0]);
        const Rgb c = colourFor(r[1]);
        if (!writePicture(out.path("download/files/gm/" + r[1]), 150, 150,
                          [c, no](cairo_t* cr, double w, double h) {
                              roundedRectPath(cr, 4, 4, w - 8, h - 8, w / 6);
                              fillOutlined(cr, c, 4);
                              drawNumberCentred(cr, no, w, h, h * 0.4, {1, 1, 1});
                          }))
            return false;
    }
    return !rows.empty();
}

}  // namespace assets
