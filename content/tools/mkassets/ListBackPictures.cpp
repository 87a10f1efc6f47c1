// The watermarks behind the lists under code_fix/ui/listback_icon/, "icon_listback_NAME.png": each
// list's own mark, large, faint and in one tone, so that under a list's rows it reads as the list's
// ground and not as one more row (the shop front behind the shops, a crate behind the storage, a
// letter behind the gift mailbox, a person behind the part-timer and friend lists, a clock behind the
// time-limited objects, a heart behind the helps, a shirt behind the staff shop). The product
// window's mark, shown beside its cells, also says that a cell is tapped to buy it.
#include <string>

#include "Assets.h"
#include "Captions.h"
#include "Marks.h"

namespace assets {
bool makeListBackPictures(const Output& out) {
    Captions captions;
    if (!captions.load(out, true)) return false;
    const struct {
        const char* name;
        const char* mark;
        int w, h;
        const char* word;  // beneath the mark, readable
    } kBacks[] = {
        {"productinfo", "gift", 400, 300, "상품을 눌러 구매"},
        {"shop", "shop", 400, 300, nullptr},
        {"employee_shop", "shirt", 400, 300, nullptr},
        {"albalist", "user", 400, 300, nullptr},
        {"limitdays", "time", 400, 300, nullptr},
        {"autohelp", "heart", 400, 300, nullptr},
        {"manito", "gift", 400, 300, nullptr},
        {"inven", "material", 400, 300, nullptr},
        {"giftmailbox", "mail", 400, 300, nullptr},
        {"employee_select", "user", 400, 300, nullptr},
        {"friendlist", "user", 60, 60, nullptr},
    };
    for (const auto& b : kBacks) {
        const std::string path =
            std::string("download/files/gm/code_fix/ui/listback_icon/icon_listback_") + b.name + ".png";
        const std::string mark = b.mark;
        const std::string word = b.word ? b.word : "";
        if (!writePicture(out.path(path), b.w, b.h, [&](cairo_t* cr, double w, double h) {
                if (word.empty()) {
                    drawFaintMark(cr, mark, w, h);
                    return;
                }
                drawFaintMark(cr, mark, w, h * 0.68);
                captions.drawText(cr, word, w * 0.06, h * 0.7, w * 0.88, h * 0.26, 40);
            }))
            return false;
    }
    return true;
}

}  // namespace assets
