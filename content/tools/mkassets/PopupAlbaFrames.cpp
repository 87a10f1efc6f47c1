// The part-timer popups' frames: the employee select, request, accept and result notice buttons, the
// time-reduction marks, the inventory cell's table, information mark and time-over mark; and the
// employee list's background picture.
#include <string>

#include "SheetFrames.h"

namespace assets {

const std::vector<SheetFrame>& popupAlbaFrames() {
    static const std::vector<SheetFrame> kFrames = {
        {"ui_popup", {"popup_btn_employee_buy", 240, 90, true, false}},
        {"ui_popup", {"popup_btn_request", 240, 90, true, false}},
        {"ui_popup", {"popup_btn_employeeselect", 240, 90, true, false}},
        {"ui_popup", {"popup_btn_alba_accept", 240, 90, true, false}},
        {"ui_popup", {"popup_btn_alba_deny", 240, 90, true, false}},
        {"ui_popup", {"popup_btn_visit_yellow", 240, 90, true, false}},
        {"ui_popupetc", {"popup_mark_time_reduce", 108, 108, false, false}},
        {"ui_popupetc", {"popup_mark_timereduce", 380, 86, false, false}},
        {"ui_popupetc", {"shop_iteminfo", 48, 48, false, false}},
        {"ui_popupetc", {"shop_itemstatemark_timeover", 240, 90, false, false}},
    };
    return kFrames;
}

bool makePopupAlbaPictures(const Output& out) {
    const std::string name = "icon_listback_employee_select.png";
    const Rgb c = colourFor(name);
    return writePicture(out.path("download/files/gm/code_fix/ui/listback_icon/" + name), 400, 300,
                        [c](cairo_t* cr, double w, double h) {
                            cairo_rectangle(cr, 4, 4, w - 8, h - 8);
                            fillOutlined(cr, c, 3);
                        });
}

}  // namespace assets
