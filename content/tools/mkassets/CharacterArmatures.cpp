// The characters: for every t_character row an armature file at its image path (armature named by
// the file) with its own sheet. Guests, passers-by and the staff (the seller and the part-timers)
// each have a colour family; guests and passers-by walk with a bob and also face away ("_rb"); the
// staff stand at their station with the movements of selling and cooking. Every t_costume row's
// armature file is a staff figure too, in the shade of the part-timer of the same number. The origin
// is the feet.
#include <cmath>
#include <string>
#include <vector>

#include "Assets.h"

namespace assets {
namespace {

constexpr int kFrameW = 96, kFrameH = 150;
constexpr double kFeetX = kFrameW / 2.0, kFeetY = kFrameH - 8.0;

enum class Prop { None, Tray, Angry, Bag, Fork, Sad, Coin, Hand, Turner, Tongs };

struct Pose {
    const char* label;
    double stride, arm;
    Prop prop;
    bool seated;
};

void drawProp(cairo_t* cr, Prop prop, double x, double y, bool back) {
    const Rgb metal{0.75, 0.77, 0.8}, dark{0.2, 0.2, 0.22};
    // The raised right hand is at (x + 30, y - 74) on the 100-point figure.
    const double hx = x + 30, hy = y - 74;
    switch (prop) {
        case Prop::Tray:
            cairo_rectangle(cr, hx - 22, hy - 6, 34, 5);
            fillOutlined(cr, metal, 1);
            cairo_arc(cr, hx - 6, hy - 12, 6, 0, 2 * M_PI);
            fillOutlined(cr, {0.8, 0.5, 0.22}, 1);
            break;
        case Prop::Angry:
            if (back) break;
            cairo_move_to(cr, x + 10, y - 112);
            cairo_line_to(cr, x + 20, y - 104);
            cairo_move_to(cr, x + 20, y - 112);
            cairo_line_to(cr, x + 10, y - 104);
            cairo_set_source_rgb(cr, 0.9, 0.1, 0.1);
            cairo_set_line_width(cr, 3);
            cairo_stroke(cr);
            break;
        case Prop::Bag:
            cairo_rectangle(cr, x - 30, y - 50, 16, 20);
            fillOutlined(cr, {0.85, 0.72, 0.5}, 1.5);
            break;
        case Prop::Fork:
            cairo_rectangle(cr, hx - 1.5, hy - 16, 3, 16);
            fillOutlined(cr, metal, 1);
            break;
        case Prop::Sad:
            if (back) break;
            cairo_arc(cr, x + 22, y - 108, 4, 0, 2 * M_PI);
            fillOutlined(cr, {0.4, 0.6, 1.0}, 1);
            break;
        case Prop::Coin:
            cairo_arc(cr, hx, hy - 8, 7, 0, 2 * M_PI);
            fillOutlined(cr, {1.0, 0.82, 0.15}, 1.5);
            break;
        case Prop::Hand:
            cairo_arc(cr, hx - 4, hy + 6, 6, 0, 2 * M_PI);
            fillOutlined(cr, {0.95, 0.9, 0.7}, 1);
            break;
        case Prop::Turner:
            cairo_rectangle(cr, hx - 1.5, hy - 4, 3, 18);
            fillOutlined(cr, dark, 1);
            cairo_rectangle(cr, hx - 7, hy - 12, 14, 8);
            fillOutlined(cr, metal, 1);
            break;
        case Prop::Tongs:
            cairo_move_to(cr, hx, hy);
            cairo_line_to(cr, hx - 10, hy - 18);
            cairo_move_to(cr, hx, hy);
            cairo_line_to(cr, hx + 4, hy - 20);
            cairo_set_source_rgb(cr, metal.r * 0.5, metal.g * 0.5, metal.b * 0.5);
            cairo_set_line_width(cr, 3);
            cairo_stroke(cr);
            break;
        case Prop::None:
            break;
    }
}

void drawCharacter(cairo_t* cr, const FigureLook& look, const Pose& p, bool back) {
    cairo_save(cr);
    cairo_translate(cr, kFeetX, kFeetY);
    cairo_scale(cr, 1, 0.4);
    cairo_arc(cr, 0, 0, 22, 0, 2 * M_PI);
    cairo_restore(cr);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.25);
    cairo_fill(cr);
    FigureLook l = look;
    if (p.prop == Prop::Angry) l.skin = mix(l.skin, {0.95, 0.3, 0.25}, 0.5);
    if (p.prop == Prop::Sad) l.body = mix(l.body, {0.5, 0.5, 0.55}, 0.5);
    // Seated figures are drawn lower, their legs folded under the table's edge.
    const double y = p.seated ? kFeetY - 4 : kFeetY;
    if (p.prop == Prop::Bag) drawProp(cr, p.prop, kFeetX, y, back);
    drawFigure(cr, kFeetX, y, p.seated ? 92 : 110, l, back, p.stride, p.arm);
    if (p.prop != Prop::Bag) drawProp(cr, p.prop, kFeetX, y - (p.seated ? -8 : 10), back);
}

struct Move {
    const char* name;
    std::vector<int> poses;  // frames shown in turn
    bool walk;
};

// Guests and passers-by: the walks alternate two strides and bob.
const std::vector<Pose> kWalkerPoses = {
    {"stand", 0, 0.1, Prop::None, false},       {"walk_a", 0.7, 0.2, Prop::None, false},
    {"walk_b", -0.7, 0.2, Prop::None, false},   {"tray_a", 0.6, 1, Prop::Tray, false},
    {"tray_b", -0.6, 1, Prop::Tray, false},     {"angry_a", 0.8, 0, Prop::Angry, false},
    {"angry_b", -0.8, 0, Prop::Angry, false},   {"takeout_a", 0.6, 0.2, Prop::Bag, false},
    {"takeout_b", -0.6, 0.2, Prop::Bag, false}, {"eat_a", 0, 0.6, Prop::Fork, true},
    {"eat_b", 0, 1, Prop::Fork, true},
};
const std::vector<Move> kGuestMoves = {
    {"ready", {0}, false},        {"move", {1, 2}, true},         {"move_table", {3, 4}, true},
    {"move_angry", {5, 6}, true}, {"move_takeout", {7, 8}, true}, {"table_eat", {9, 10}, false},
};
const std::vector<Move> kPasserMoves = {{"ready", {0}, false}, {"move", {1, 2}, true}};

const std::vector<Pose> kStaffPoses = {
    {"stand", 0, 0.1, Prop::None, false},    {"nosell", 0, 0, Prop::Sad, false},
    {"sell", 0, 1, Prop::Coin, false},       {"hand_a", 0, 0.5, Prop::Hand, false},
    {"hand_b", 0, 0.9, Prop::Hand, false},   {"turner_a", 0, 0.4, Prop::Turner, false},
    {"turner_b", 0, 1, Prop::Turner, false}, {"tongs_a", 0, 0.5, Prop::Tongs, false},
    {"tongs_b", 0, 0.9, Prop::Tongs, false},
};
const std::vector<Move> kStaffMoves = {
    {"ready", {0}, false},        {"nosell", {1}, false},         {"sell", {2}, false},
    {"cook_hand", {3, 4}, false}, {"cook_turner", {5, 6}, false}, {"cook_tongs", {7, 8}, false},
};

// Key frames of a movement: each pose in turn, a walk bobbing on every stride.
ArmMovement movementOf(const std::string& name, const std::vector<int>& displays, bool walk) {
    ArmMovement m;
    m.name = name;
    const int step = walk ? 12 : 20;
    m.dr = static_cast<int>(displays.size()) * step;
    ArmTrack body{"body", {}};
    for (size_t i = 0; i <= displays.size(); ++i) {
        const int dI = displays[i % displays.size()];
        const int fi = static_cast<int>(i) * step;
        body.keys.push_back({fi, 0, 0, 1, 1, dI});
        if (i < displays.size()) body.keys.push_back({fi + step / 2, 0, walk ? 4.0 : 1.0, 1, 1, dI});
    }
    m.tracks.push_back(body);
    return m;
}

struct CharacterKind {
    const std::vector<Pose>* poses;
    const std::vector<Move>* moves;
    bool back;  // also "_rb"
};

FigureLook lookOf(int type, int no) {
    const Rgb skin{0.98, 0.80, 0.65};
    const double t = (no % 10) * 0.09;
    switch (type) {
        case 3:  // guests: blues
            return {mix({0.20, 0.40, 0.85}, {0.55, 0.30, 0.85}, t * 1.5),
                    {0.15, 0.2, 0.35},
                    skin,
                    shade({0.35, 0.22, 0.12}, 1 + t)};
        case 4:  // store passers-by: greens
            return {
                mix({0.20, 0.65, 0.30}, {0.55, 0.75, 0.20}, t * 4), {0.2, 0.3, 0.2}, skin, {0.2, 0.15, 0.1}};
        case 5:  // farm passers-by: browns
            return {mix({0.60, 0.45, 0.25}, {0.80, 0.60, 0.20}, t * 4),
                    {0.35, 0.25, 0.15},
                    skin,
                    {0.3, 0.2, 0.1}};
        default:  // the seller and the part-timers: reds and oranges, one shade per costume
            return {mix({0.90, 0.25, 0.20}, {1.0, 0.60, 0.15}, (no % 100) * 0.18),
                    {0.25, 0.2, 0.2},
                    skin,
                    {0.25, 0.15, 0.08}};
    }
}

bool writeCharacter(const Output& out, int no, int type, const std::string& image) {
    static const CharacterKind kGuest{&kWalkerPoses, &kGuestMoves, true};
    static const CharacterKind kPasser{&kWalkerPoses, &kPasserMoves, true};
    static const CharacterKind kStaff{&kStaffPoses, &kStaffMoves, false};
    const CharacterKind& kind = type == 3 ? kGuest : (type == 4 || type == 5) ? kPasser : kStaff;
    const std::string file = image.substr(image.find_last_of('/') + 1);
    const std::string name = file.substr(0, file.find('.'));
    const std::string dir = "download/files/gm/" + image.substr(0, image.find_last_of('/'));
    const FigureLook look = lookOf(type, no);
    Sheet sheet;
    ArmatureFile arm;
    arm.name = name;
    ArmBone body{"body", "", 0, kFeetY - kFrameH / 2.0, 0, {}};
    for (int back = 0; back <= (kind.back ? 1 : 0); ++back) {
        // Only the poses some movement shows are drawn.
        std::vector<int> index(kind.poses->size(), -1);
        for (const Move& m : *kind.moves) {
            std::vector<int> displays;
            for (int p : m.poses) {
                if (index[p] < 0) {
                    const Pose pose = (*kind.poses)[p];
                    const std::string frame = name + "_" + pose.label + (back ? "_rb" : "") + ".png";
                    sheet.add(frame, kFrameW, kFrameH, [look, pose, back](cairo_t* cr, double, double) {
                        drawCharacter(cr, look, pose, back != 0);
                    });
                    body.displays.push_back(frame);
                    index[p] = static_cast<int>(body.displays.size()) - 1;
                }
                displays.push_back(index[p]);
            }
            arm.movements.push_back(movementOf(std::string(m.name) + (back ? "_rb" : ""), displays, m.walk));
        }
    }
    arm.bones.push_back(body);
    return writeArmature(out, dir, arm, sheet);
}

}  // namespace

bool makeCharacterArmatures(const Output& out) {
    // The characters by their type, then every costume as a staff figure (type 1).
    Rows rows, costumes;
    if (!queryRows(out, "SELECT no, type, image_resource FROM t_character ORDER BY no", rows)) return false;
    if (!queryRows(out, "SELECT no, 1, image_resource FROM t_costume ORDER BY no", costumes)) return false;
    if (rows.empty() || costumes.empty()) return false;
    rows.insert(rows.end(), costumes.begin(), costumes.end());
    for (const auto& r : rows) {
        if (r[2].empty()) {
            std::fprintf(stderr, "mkassets: character or costume %s names no armature file\n", r[0].c_str());
            return false;
        }
        if (!writeCharacter(out, std::stoi(r[0]), std::stoi(r[1]), r[2])) return false;
    }
    return true;
}

}  // namespace assets
