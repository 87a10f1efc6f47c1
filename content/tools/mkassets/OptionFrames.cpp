// The settings windows: the frame, the inner panels and rows, the switches, the tab buttons of every
// edition, the coupon field's icon and the tabs' buttons; the device-connect choices go with the
// message boxes' buttons.
#include <vector>

#include "SheetFrames.h"

namespace assets {
namespace {

// The inner panel: a light sand, under the rows' brown captions and the white outlined lines
// written straight on it (a notice's description, the app information).
void innerPanel(cairo_t* cr, double w, double h) {
    drawFramed(cr, 0, 0, w, h, {0.88, 0.74, 0.54}, std::min(w, h) / 4);
}

// A switch row: a cream plate with a brown border under its brown caption.
void itemRow(cairo_t* cr, double w, double h) {
    drawFramed(cr, 0, 0, w, h, {1.0, 0.96, 0.86}, 3);
}

}  // namespace

const std::vector<SheetFrame>& optionFrames() {
    static const std::vector<SheetFrame> kFrames = {
        {"ui_option", {"option_table9", 90, 90, false, false}},
        {"ui_option", {"option_innertable9", 60, 60, false, false, innerPanel}},
        {"ui_option", {"option_itemtable", 860, 124, false, false, itemRow}},
        {"ui_option", {"togglebutton_off", 160, 70, false, false}},
        {"ui_option", {"togglebutton_on", 160, 70, false, false}},
        {"ui_option", {"share_icon_input", 56, 56, false, false}},
        {"ui_option_lang", {"option_tab_sound", 170, 90, true, false}},
        {"ui_option_lang", {"option_tab_notice", 170, 90, true, false}},
        {"ui_option_lang", {"option_tab_coupon", 170, 90, true, false}},
        {"ui_option_lang", {"option_tab_appinfo", 170, 90, true, false}},
        {"ui_option_lang", {"option_tab_social", 170, 90, true, false}},
        {"ui_option_lang", {"jpoption_tab_sound", 170, 90, true, false}},
        {"ui_option_lang", {"jpoption_tab_notice", 170, 90, true, false}},
        {"ui_option_lang", {"jpoption_tab_coupon", 170, 90, true, false}},
        {"ui_option_lang", {"jpoption_tab_qna", 170, 90, true, false}},
        {"ui_option_lang", {"jpoption_tab_appinfo", 170, 90, true, false}},
        {"ui_option_lang", {"krfreeoption_tab_connect", 170, 90, true, false}},
        {"ui_option_lang", {"krfreeoption_tab_community", 170, 90, true, false}},
        {"ui_option_lang", {"popup_btn_coupon_trade", 300, 100, true, false}},
        {"ui_option_lang", {"popup_btn_logout", 300, 100, true, false}},
        {"ui_option_lang", {"popup_btn_logout_ridiv", 300, 100, true, false}},
        // Wider than the stand-alone edition's caption room, which shrinks it.
        {"ui_option_lang", {"popup_btn_withdraw", 300, 100, true, false}},
        {"ui_option_lang", {"popup_btn_userinfo_edit", 300, 100, true, false}},
        {"ui_option_lang", {"krfreeoption_btn_community_navercafe", 600, 169, true, false}},
        {"ui_option_lang", {"krfreeoption_btn_community_facebook", 600, 169, true, false}},
        {"ui_option_lang", {"krfreeoption_btn_community_moregame", 600, 169, true, false}},
        {"ui_popup", {"popup_btn_device_prev", 240, 90, true, false}},
        {"ui_popup", {"popup_btn_device_new", 240, 90, true, false}},
        {"ui_popup", {"popup_btn_deviceconnect_aos", 240, 90, true, false}},
        {"ui_popup", {"popup_btn_deviceconnect_another", 240, 90, true, false}},
    };
    return kFrames;
}

}  // namespace assets
