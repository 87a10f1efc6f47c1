// Particle files: one short burst for every t_particle row at the path it names, with a dot picture
// beside it ("<name>.png"). Each group of rows has a colour and motion of its own: buying sparkles,
// harvest leaves, the bar's plus, level-up stars, cooking done and awards. Every burst ends and
// removes itself.
#include <cmath>
#include <string>
#include <vector>

#include "Assets.h"

namespace assets {
namespace {

struct Look {
    int from, to;  // particle numbers
    double r, g, b;
    double speed, gravity, size, life;
    int count;
};
const Look kLooks[] = {
    {100, 102, 1.0, 0.95, 0.6, 140, -120, 16, 0.7, 30},    // buying
    {103, 103, 0.95, 0.15, 0.35, 160, -160, 14, 0.6, 30},  // spending ruby
    {200, 299, 0.45, 0.85, 0.30, 120, -200, 14, 0.6, 24},  // harvest, storing, selling
    {301, 301, 1.0, 0.85, 0.2, 120, -200, 14, 0.6, 24},    // a bar's value rising
    {302, 399, 1.0, 0.80, 0.1, 180, -100, 18, 0.9, 40},    // level up
    {400, 499, 1.0, 0.55, 0.15, 130, -150, 15, 0.7, 28},   // cooking done
    {500, 599, 0.75, 0.40, 0.95, 170, -120, 16, 0.8, 36},  // awards
};

std::string real(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", v);
    return text;
}

bool writeBurst(const Output& out, const std::string& rel, const Look& k) {
    const std::string dir = "download/files/gm/" + rel.substr(0, rel.find_last_of('/') + 1);
    const std::string file = rel.substr(rel.find_last_of('/') + 1);
    const std::string dot = file.substr(0, file.find_last_of('.')) + ".png";
    if (!writePicture(out.path(dir + dot), 16, 16, [](cairo_t* cr, double, double) {
            cairo_set_source_rgb(cr, 1, 1, 1);
            cairo_arc(cr, 8, 8, 7, 0, 2 * M_PI);
            cairo_fill(cr);
        }))
        return false;
    const std::vector<std::pair<const char*, std::string>> entries = {
        {"maxParticles", std::to_string(k.count)},
        {"duration", "0.3"},
        {"emissionRate", real(k.count / 0.3)},
        {"emitterType", "0"},
        {"positionType", "2"},
        {"autoRemoveOnFinish", "true"},
        {"particleLifespan", real(k.life)},
        {"particleLifespanVariance", "0.2"},
        {"angle", "90"},
        {"angleVariance", "60"},
        {"speed", real(k.speed)},
        {"speedVariance", "30"},
        {"gravityy", real(k.gravity)},
        {"startParticleSize", real(k.size)},
        {"finishParticleSize", "4"},
        {"startColorRed", real(k.r)},
        {"startColorGreen", real(k.g)},
        {"startColorBlue", real(k.b)},
        {"startColorAlpha", "1"},
        {"finishColorRed", "1"},
        {"finishColorGreen", "1"},
        {"finishColorBlue", "1"},
        {"finishColorAlpha", "0"},
        {"textureFileName", dot},
    };
    std::string plist = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n";
    for (const auto& [key, v] : entries) {
        plist += std::string("<key>") + key + "</key>";
        if (v == "true")
            plist += "<true/>\n";
        else if (v.find(".png") != std::string::npos)
            plist += "<string>" + v + "</string>\n";
        else
            plist += "<real>" + v + "</real>\n";
    }
    plist += "</dict>\n</plist>\n";
    return writeFile(out.path(dir + file), plist);
}

}  // namespace

bool makeParticles(const Output& out) {
    Rows rows;
    if (!queryRows(out, "SELECT no, resource FROM t_particle ORDER BY no", rows)) return false;
    for (const auto& r : rows) {
        const int no = std::stoi(r[0]);
        const Look* look = nullptr;
        for (const Look& k : kLooks)
            if (no >= k.from && no <= k.to) look = &k;
        if (!look || r[1].empty()) {
            std::fprintf(stderr, "mkassets: particle %d has no look or no file\n", no);
            return false;
        }
        if (!writeBurst(out, r[1], *look)) return false;
    }
    return !rows.empty();
}

}  // namespace assets
