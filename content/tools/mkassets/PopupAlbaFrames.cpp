// The part-timer popups' frames: the employee select, request, accept and result notice buttons, the
// time-reduction marks, the inventory cell's table, information mark and time-over mark.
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

}  // namespace assets
