// The icons of the object state widgets under code_fix/ui/ui_icon/, "icon_ui_KIND.png": the mark of
// each kind (information, time, material, person, cleanliness, popularity).
#include <string>

#include "Assets.h"
#include "Marks.h"

namespace assets {

bool makeStateIconPictures(const Output& out) {
    for (const char* kind : {"desc", "time", "material", "user", "purify", "popular"}) {
        const std::string path =
            std::string("download/files/gm/code_fix/ui/ui_icon/icon_ui_") + kind + ".png";
        if (!writePicture(out.path(path), 64, 64, markLook(kind))) return false;
    }
    return true;
}

}  // namespace assets
