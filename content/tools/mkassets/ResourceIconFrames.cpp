/*
 * Lists square 48-pixel frames for the "ui_main" sheet, each with a draw function from markLook,
 * so none falls back to the flat default.
 */
#include "Marks.h"
#include "SheetFrames.h"

namespace assets {

// The resource bars' icons on the main sheet, which the prices show too: each counter's own mark.
const std::vector<SheetFrame>& resourceIconFrames() {
    // Built once, on the first call; the two false flags mean no icon gets a "_p" or "_d" picture.
    static const std::vector<SheetFrame> kFrames = {
        {"ui_main", {"baricon_gold", 48, 48, false, false, markLook("gold")}},
        {"ui_main", {"baricon_ruby", 48, 48, false, false, markLook("ruby")}},
        {"ui_main", {"baricon_cash", 48, 48, false, false, markLook("cash")}},
        {"ui_main", {"baricon_xp", 48, 48, false, false, markLook("xp")}},
        {"ui_main", {"baricon_heart", 48, 48, false, false, markLook("heart")}},
        {"ui_main", {"baricon_level", 48, 48, false, false, markLook("level")}},
        {"ui_main", {"baricon_ribbon", 48, 48, false, false, markLook("ribbon")}},
        {"ui_main", {"baricon_purify", 48, 48, false, false, markLook("purify")}},
        {"ui_main", {"baricon_popular", 48, 48, false, false, markLook("popular")}},
        {"ui_main", {"baricon_material", 48, 48, false, false, markLook("material")}},
    };
    // The list is static, so the returned reference outlives the call.
    return kFrames;
}

}  // namespace assets
