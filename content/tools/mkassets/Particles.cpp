// Particle files: "particle/bar_plus.plist", the short burst of a bar whose value rises.
#include <cmath>
#include <string>

#include "Assets.h"

namespace assets {

bool makeParticles(const Output& out) {
    const std::string dir = "download/files/gm/particle/";
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 16, 16);
    cairo_t* cr = cairo_create(s);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_arc(cr, 8, 8, 7, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_destroy(cr);
    const bool png = writePng(out.path(dir + "bar_plus.png"), s);
    cairo_surface_destroy(s);
    if (!png) return false;
    struct Entry {
        const char* key;
        const char* value;  // real unless it starts with a letter
    };
    const Entry kEntries[] = {
        {"maxParticles", "24"},
        {"duration", "0.3"},
        {"emissionRate", "80"},
        {"emitterType", "0"},
        {"positionType", "2"},
        {"autoRemoveOnFinish", "true"},
        {"particleLifespan", "0.6"},
        {"particleLifespanVariance", "0.2"},
        {"angle", "90"},
        {"angleVariance", "60"},
        {"speed", "120"},
        {"speedVariance", "30"},
        {"gravityy", "-200"},
        {"startParticleSize", "14"},
        {"finishParticleSize", "4"},
        {"startColorRed", "1"},
        {"startColorGreen", "0.85"},
        {"startColorBlue", "0.2"},
        {"startColorAlpha", "1"},
        {"finishColorRed", "1"},
        {"finishColorGreen", "1"},
        {"finishColorBlue", "1"},
        {"finishColorAlpha", "0"},
        {"textureFileName", "bar_plus.png"},
    };
    std::string plist = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n";
    for (const Entry& e : kEntries) {
        const std::string v = e.value;
        plist += std::string("<key>") + e.key + "</key>";
        if (v == "true") {
            plist += "<true/>\n";
        } else if (v.find(".png") != std::string::npos) {
            plist += "<string>" + v + "</string>\n";
        } else {
            plist += "<real>" + v + "</real>\n";
        }
    }
    plist += "</dict>\n</plist>\n";
    return writeFile(out.path(dir + "bar_plus.plist"), plist);
}

}  // namespace assets
