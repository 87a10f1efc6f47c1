// The notice popups' frames: the evaluate, exit and review buttons, and the close button the other popup
// families share.
#include "SheetFrames.h"

namespace assets {

const std::vector<SheetFrame>& popupNoticeFrames() {
    static const std::vector<SheetFrame> kFrames = {
        {"ui_popup", {"popup_btn_later", 200, 80, true, false}},
        {"ui_popup", {"popup_btn_homepage", 200, 80, true, false}},
        {"ui_popup", {"popup_btn_moregame", 200, 80, true, false}},
        {"ui_popup", {"popup_btn_reivew", 200, 80, true, false}},
        {"ui_popup", {"popup_btn_close", 200, 80, true, false}},
    };
    return kFrames;
}

}  // namespace assets
