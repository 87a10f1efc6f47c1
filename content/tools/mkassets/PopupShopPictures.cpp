// The popup shops' title pictures under code_fix/ui/popupshop_image/: a banner of its own colour per
// kind with the shop's name (1 and 2 the general popup shops, part-timer tickets, ribbons, level-up,
// event), in the packaged font. The banner keeps clear of the ribbon and item bars that the ribbon and
// event shops place at its right, level with it.
#include <string>

#include "Assets.h"
#include "Captions.h"

namespace assets {

bool makePopupShopPictures(const Output& out) {
    Captions captions;
    if (!captions.load(out, true)) return false;
    const struct {
        const char* kind;
        const char* name;
    } kKinds[] = {{"1", "팝업 상점"},      {"2", "팝업 상점"},         {"albaticket", "알바 티켓"},
                  {"ribbon", "리본 상점"}, {"levelup", "레벨업 상점"}, {"event", "이벤트 상점"}};
    for (const auto& k : kKinds) {
        const std::string path =
            std::string("download/files/gm/code_fix/ui/popupshop_image/popupshop_titletable_") + k.kind +
            ".png";
        const Rgb c = colourFor(path);
        Caption title;
        title.text = k.name;
        if (!writePicture(out.path(path), kPopupShopBannerW, kPopupShopBannerH,
                          [&](cairo_t* cr, double w, double h) {
                              roundedRectPath(cr, 2, 2, w - 4, h - 4, h / 4);
                              fillOutlined(cr, c, 4);
                              captions.draw(cr, title, w, h);
                          }))
            return false;
    }
    return true;
}

}  // namespace assets
