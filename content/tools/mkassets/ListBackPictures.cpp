// The watermarks behind the lists under code_fix/ui/listback_icon/, "icon_listback_NAME.png": each
// list's own mark, large, faint and in one tone, so that under a list's rows it reads as the list's
// ground and not as one more row (the shop front behind the shops, a crate behind the storage, a
// letter behind the gift mailbox, a person behind the part-timer and friend lists, a clock behind the
// time-limited objects, a heart behind the helps, a shirt behind the staff shop).
#include <string>

#include "Assets.h"
#include "Marks.h"

namespace assets {
bool makeListBackPictures(const Output& out) {
    const struct {
        const char* name;
        const char* mark;
        int w, h;
    } kBacks[] = {
        {"productinfo", "gift", 400, 300},    {"shop", "shop", 400, 300},
        {"employee_shop", "shirt", 400, 300}, {"albalist", "user", 400, 300},
        {"limitdays", "time", 400, 300},      {"autohelp", "heart", 400, 300},
        {"manito", "gift", 400, 300},         {"inven", "material", 400, 300},
        {"giftmailbox", "mail", 400, 300},    {"employee_select", "user", 400, 300},
        {"friendlist", "user", 60, 60},
    };
    for (const auto& b : kBacks) {
        const std::string path =
            std::string("download/files/gm/code_fix/ui/listback_icon/icon_listback_") + b.name + ".png";
        const std::string mark = b.mark;
        if (!writePicture(out.path(path), b.w, b.h,
                          [mark](cairo_t* cr, double w, double h) { drawFaintMark(cr, mark, w, h); }))
            return false;
    }
    return true;
}

}  // namespace assets
