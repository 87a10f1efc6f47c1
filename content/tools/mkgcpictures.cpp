// Draws the framework's sample pictures: flat distinct colours with visible borders.
//
//   mkgcpictures <resource root>
//
// Writes each picture below the root, creating folders. Exit status 1 when one cannot be written.
#include <cairo.h>
#include <sys/stat.h>

#include <cstdio>
#include <string>

namespace {

struct Rgb {
    double r, g, b;
};

// A picture: size, fill, border colour and width, corner radius; `stripe` marks the centre band of
// nine-slice frames so the stretched middle is visible. A negative fill red leaves the inside
// transparent (frames drawn over another picture).
struct Picture {
    const char* path;
    int w, h;
    Rgb fill, border;
    double borderWidth, radius;
    bool stripe;
};

const Picture kPictures[] = {
    {"download/files/gc/img/textBox/bg_blank1_popup.png",
     120,
     120,
     {1.0, 0.97, 0.90},
     {0.70, 0.58, 0.38},
     6,
     20,
     true},
    {"gamecenter/system/bg_notice_window.png", 120, 120, {0.96, 0.92, 0.84}, {0.45, 0.30, 0.12}, 8, 16, true},
    {"gamecenter/system/bg_notice_text.png", 600, 300, {0.90, 0.86, 0.78}, {0.70, 0.60, 0.45}, 4, 12, false},
    {"gamecenter/system/bg_bar.png", 2048, 120, {0.25, 0.18, 0.12}, {0.10, 0.06, 0.02}, 4, 0, false},
    {"gamecenter/system/bg_btn_check_normal.png", 80, 80, {1.0, 1.0, 1.0}, {0.40, 0.40, 0.40}, 6, 10, false},
    {"gamecenter/system/bg_btn_check_touch.png",
     80,
     80,
     {0.85, 0.85, 0.85},
     {0.40, 0.40, 0.40},
     6,
     10,
     false},
    {"gamecenter/system/btn_check_normal.png", 60, 60, {0.10, 0.75, 0.20}, {0.05, 0.40, 0.10}, 4, 8, false},
    {"1pixel.png", 1, 1, {1.0, 1.0, 1.0}, {1.0, 1.0, 1.0}, 0, 0, false},
    {"download/files/gc/img/todayRecommendFriend/bg_tab_popup_big.png",
     1314,
     150,
     {0.55, 0.35, 0.85},
     {0.30, 0.15, 0.50},
     8,
     24,
     false},
    {"download/files/gc/img/todayRecommendFriend/btn_exit_touch.png",
     90,
     90,
     {0.90, 0.20, 0.25},
     {1.0, 1.0, 1.0},
     6,
     45,
     false},
    {"download/files/gc/img/social/arrow_left.png",
     70,
     110,
     {0.15, 0.70, 0.95},
     {0.05, 0.30, 0.50},
     6,
     12,
     false},
    {"download/files/gc/img/social/arrow_right.png",
     70,
     110,
     {0.15, 0.95, 0.70},
     {0.05, 0.50, 0.30},
     6,
     12,
     false},
    {"download/files/gc/img/social/blank_me.png",
     120,
     145,
     {1.0, 0.93, 0.55},
     {0.75, 0.55, 0.10},
     6,
     30,
     true},
    {"download/files/gc/img/social/blank_friend.png",
     120,
     145,
     {0.88, 1.0, 0.88},
     {0.25, 0.60, 0.25},
     6,
     30,
     true},
    {"download/files/gc/img/social/blank_me_tail.png",
     40,
     40,
     {1.0, 0.85, 0.30},
     {0.75, 0.55, 0.10},
     4,
     6,
     false},
    {"download/files/gc/img/social/blank_me_tail_left.png",
     40,
     40,
     {1.0, 0.75, 0.20},
     {0.75, 0.55, 0.10},
     4,
     6,
     false},
    {"download/files/gc/img/social/blank_friend_tail.png",
     40,
     40,
     {0.60, 0.90, 0.60},
     {0.25, 0.60, 0.25},
     4,
     6,
     false},
    {"download/files/gc/img/social/blank_mark_grouptalk.png",
     60,
     40,
     {0.20, 0.40, 0.95},
     {1.0, 1.0, 1.0},
     4,
     8,
     false},
    {"download/files/gc/img/social/btn_delete_normal.png",
     60,
     60,
     {0.85, 0.10, 0.10},
     {0.40, 0.0, 0.0},
     4,
     30,
     false},
    {"download/files/gc/img/social/btn_delete_touch.png",
     60,
     60,
     {0.55, 0.05, 0.05},
     {0.40, 0.0, 0.0},
     4,
     30,
     false},
    {"download/files/gc/img/social/share_mark_new.png",
     36,
     36,
     {0.95, 0.15, 0.20},
     {1.0, 1.0, 1.0},
     4,
     18,
     false},
    {"download/files/gc/img/social/btn_tiny_normal.png",
     200,
     90,
     {0.62, 0.62, 0.66},
     {0.30, 0.30, 0.34},
     6,
     16,
     false},
    {"download/files/gc/img/social/btn_tiny_touch.png",
     200,
     90,
     {1.0, 0.55, 0.10},
     {0.55, 0.25, 0.0},
     6,
     16,
     false},
    {"download/files/gc/img/todayRecommendFriend/ico_level.png",
     42,
     42,
     {0.98, 0.80, 0.10},
     {0.60, 0.35, 0.00},
     4,
     21,
     false},
    {"download/files/gc/img/balloon/share_balloontable9_0.png",
     120,
     240,
     {0.85, 0.97, 1.0},
     {0.10, 0.45, 0.75},
     8,
     24,
     true},
    {"download/files/gc/img/balloon/share_balloontable9_0_tail_t.png",
     40,
     30,
     {0.95, 0.30, 0.30},
     {0.10, 0.45, 0.75},
     4,
     4,
     false},
    {"download/files/gc/img/balloon/share_balloontable9_0_tail_b.png",
     40,
     30,
     {0.30, 0.85, 0.30},
     {0.10, 0.45, 0.75},
     4,
     4,
     false},
    {"download/files/gc/img/balloon/share_balloontable9_0_tail_l.png",
     30,
     40,
     {0.95, 0.60, 0.10},
     {0.10, 0.45, 0.75},
     4,
     4,
     false},
    {"download/files/gc/img/balloon/share_balloontable9_0_tail_r.png",
     30,
     40,
     {0.70, 0.20, 0.85},
     {0.10, 0.45, 0.75},
     4,
     4,
     false},
    {"gamecenter/appUpdate/popup_regular.png",
     120,
     120,
     {0.98, 0.93, 0.78},
     {0.45, 0.30, 0.12},
     10,
     24,
     true},
    {"gamecenter/appUpdate/btn_basic_normal.png",
     300,
     110,
     {0.98, 0.76, 0.22},
     {0.55, 0.32, 0.05},
     6,
     20,
     false},
    {"gamecenter/appUpdate/bg_dashline_popup_regular.png",
     900,
     6,
     {0.75, 0.62, 0.40},
     {0.60, 0.45, 0.25},
     2,
     2,
     false},
    {"gamecenter/loadingbar/progressbar_circular.png",
     96,
     96,
     {0.95, 0.95, 0.95},
     {0.30, 0.55, 0.90},
     10,
     48,
     false},
    {"gamecenter/terms/bg_blank1_popup.png", 120, 120, {1.0, 0.97, 0.90}, {0.70, 0.58, 0.38}, 6, 20, true},
    {"gamecenter/dataDownLoad/bg_progress_gaugebar.png",
     1200,
     60,
     {0.20, 0.20, 0.26},
     {0.05, 0.05, 0.08},
     4,
     12,
     false},
    {"gamecenter/dataDownLoad/progress_gaugebar.png",
     1200,
     60,
     {0.16, 0.78, 0.30},
     {0.05, 0.40, 0.12},
     4,
     12,
     false},
    {"download/files/gc/img/combackBonus/icon_xp.png",
     96,
     96,
     {0.25, 0.55, 0.95},
     {0.05, 0.20, 0.50},
     5,
     16,
     false},
    {"download/files/gc/img/combackBonus/icon_gold.png",
     96,
     96,
     {0.98, 0.82, 0.10},
     {0.55, 0.40, 0.02},
     5,
     48,
     false},
    {"download/files/gc/img/combackBonus/icon_ruby.png",
     96,
     96,
     {0.90, 0.10, 0.35},
     {0.45, 0.02, 0.15},
     5,
     8,
     false},
    {"download/files/gc/img/social/blank_article.png",
     120,
     120,
     {0.96, 0.92, 0.80},
     {0.55, 0.45, 0.30},
     5,
     16,
     true},
    {"download/files/gc/img/social/blank_article_my.png",
     120,
     120,
     {0.80, 0.92, 0.98},
     {0.25, 0.45, 0.60},
     5,
     16,
     true},
    {"download/files/gc/img/profile/blank_picture_user.png",
     104,
     104,
     {0.70, 0.72, 0.78},
     {0.40, 0.42, 0.50},
     4,
     10,
     false},
    {"download/files/gc/img/profile/picutre_round_rect.png",
     120,
     120,
     {-1, 0, 0},
     {0.10, 0.35, 0.20},
     16,
     18,
     false},
};

void makeFolders(const std::string& path) {
    for (size_t i = 1; i < path.size(); ++i) {
        if (path[i] != '/') continue;
        mkdir(path.substr(0, i).c_str(), 0755);
    }
}

void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    const double pi = 3.14159265358979;
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -pi / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, pi / 2);
    cairo_arc(cr, x + r, y + h - r, r, pi / 2, pi);
    cairo_arc(cr, x + r, y + r, r, pi, 3 * pi / 2);
    cairo_close_path(cr);
}

bool draw(const Picture& p, const std::string& root) {
    const std::string path = root + "/" + p.path;
    makeFolders(path);
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, p.w, p.h);
    cairo_t* cr = cairo_create(s);
    const double half = p.borderWidth / 2;
    roundedRect(cr, half, half, p.w - p.borderWidth, p.h - p.borderWidth, p.radius);
    if (p.fill.r >= 0) {
        cairo_set_source_rgb(cr, p.fill.r, p.fill.g, p.fill.b);
        cairo_fill_preserve(cr);
    }
    cairo_set_source_rgb(cr, p.border.r, p.border.g, p.border.b);
    cairo_set_line_width(cr, p.borderWidth);
    cairo_stroke(cr);
    if (p.stripe) {
        cairo_set_source_rgb(cr, p.fill.r * 0.9, p.fill.g * 0.9, p.fill.b * 0.9);
        cairo_rectangle(cr, p.w / 3.0, p.h / 3.0, p.w / 3.0, p.h / 3.0);
        cairo_fill(cr);
    }
    cairo_destroy(cr);
    const bool ok = cairo_surface_write_to_png(s, path.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(s);
    if (!ok) std::fprintf(stderr, "mkgcpictures: cannot write %s\n", path.c_str());
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: mkgcpictures <resource root>\n");
        return 1;
    }
    for (const Picture& p : kPictures)
        if (!draw(p, argv[1])) return 1;
    return 0;
}
