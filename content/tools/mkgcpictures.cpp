// Draws the framework's sample pictures: flat distinct colours with visible borders; the buttons
// carry the captions of the captions table (their lines name the picture's path below
// "download/files/" or the tree), in the packaged font.
//
//   mkgcpictures <resource root> <captions table>
//
// Writes each picture below the root, creating folders. Exit status 1 when one cannot be written or
// a button picture has no line in the table.
#include <cairo.h>
#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "FlatPng.h"
#include "FranchiseBoardPictures.h"
#include "mkassets/Captions.h"
#include "mkassets/Marks.h"

namespace {

struct Rgb {
    double r, g, b;
};

// A picture: size, fill, border colour and width, corner radius. A negative fill red leaves the inside
// transparent (frames drawn over another picture). Right of `restX` and below `restY` (fractions of
// the width and height, y down; when either is above 0) the inside takes the `rest` colour: a row
// whose light and dark texts each stand on a ground they read on. A `tabW` x `tabH` block in the
// bottom-right corner takes it too: a white caption the game puts there over a light face.
struct Picture {
    const char* path;
    int w, h;
    Rgb fill, border;
    double borderWidth, radius;
    double restX = 0, restY = 0;
    Rgb rest{0, 0, 0};
    double tabW = 0, tabH = 0;
};

const Picture kPictures[] = {
    {"download/files/gc/img/textBox/bg_blank1_popup.png",
     120,
     120,
     {1.0, 0.97, 0.90},
     {0.70, 0.58, 0.38},
     6,
     20},
    {"gamecenter/system/bg_notice_window.png", 120, 120, {0.96, 0.92, 0.84}, {0.45, 0.30, 0.12}, 8, 16},
    {"gamecenter/system/bg_notice_text.png", 600, 300, {0.90, 0.86, 0.78}, {0.70, 0.60, 0.45}, 4, 12},
    {"gamecenter/system/bg_bar.png", 2048, 120, {0.25, 0.18, 0.12}, {0.10, 0.06, 0.02}, 4, 0},
    {"gamecenter/system/bg_btn_check_normal.png", 80, 80, {1.0, 1.0, 1.0}, {0.40, 0.40, 0.40}, 6, 10},
    {"gamecenter/system/bg_btn_check_touch.png", 80, 80, {0.85, 0.85, 0.85}, {0.40, 0.40, 0.40}, 6, 10},
    {"gamecenter/system/btn_check_normal.png", 60, 60, {0.10, 0.75, 0.20}, {0.05, 0.40, 0.10}, 4, 8},
    {"1pixel.png", 1, 1, {1.0, 1.0, 1.0}, {1.0, 1.0, 1.0}, 0, 0},
    // The big windows' header: a light purple, so the dark line the windows centre on it (the
    // friend's last visit, the picked count) reads as well as the outlined title.
    {"download/files/gc/img/todayRecommendFriend/bg_tab_popup_big.png",
     1314,
     150,
     {0.80, 0.72, 0.96},
     {0.30, 0.15, 0.50},
     8,
     24},
    {"download/files/gc/img/todayRecommendFriend/btn_exit_touch.png",
     90,
     90,
     {0.90, 0.20, 0.25},
     {1.0, 1.0, 1.0},
     6,
     45},
    // The award reward popup's story-post button.
    {"download/files/gc/img/ridiv/btn_post.png", 160, 80, {0.20, 0.55, 0.90}, {0.05, 0.25, 0.50}, 4, 16},
    {"download/files/gc/img/ridiv/btn_post_p.png", 160, 80, {0.40, 0.70, 0.95}, {0.05, 0.25, 0.50}, 4, 16},
    {"download/files/gc/img/ridiv/btn_post_d.png", 160, 80, {0.55, 0.55, 0.55}, {0.30, 0.30, 0.30}, 4, 16},
    {"download/files/gc/img/social/arrow_left.png", 70, 110, {0.15, 0.70, 0.95}, {0.05, 0.30, 0.50}, 6, 12},
    {"download/files/gc/img/social/arrow_right.png", 70, 110, {0.15, 0.95, 0.70}, {0.05, 0.50, 0.30}, 6, 12},
    // The talk's and the comments' bubbles: the white time on a darker corner at the foot's right end
    // (the nine-slice keeps it: its corners are 220 x 50 points).
    {"download/files/gc/img/social/blank_me.png",
     660,
     150,
     {1.0, 0.93, 0.55},
     {0.75, 0.55, 0.10},
     6,
     30,
     0,
     0,
     {0.72, 0.52, 0.12},
     210,
     48},
    {"download/files/gc/img/social/blank_friend.png",
     660,
     150,
     {0.88, 1.0, 0.88},
     {0.25, 0.60, 0.25},
     6,
     30,
     0,
     0,
     {0.25, 0.55, 0.25},
     210,
     48},
    {"download/files/gc/img/social/blank_me_tail.png", 40, 40, {1.0, 0.85, 0.30}, {0.75, 0.55, 0.10}, 4, 6},
    {"download/files/gc/img/social/blank_me_tail_left.png",
     40,
     40,
     {1.0, 0.75, 0.20},
     {0.75, 0.55, 0.10},
     4,
     6},
    {"download/files/gc/img/social/blank_friend_tail.png",
     40,
     40,
     {0.60, 0.90, 0.60},
     {0.25, 0.60, 0.25},
     4,
     6},
    {"download/files/gc/img/social/blank_mark_grouptalk.png",
     60,
     40,
     {0.20, 0.40, 0.95},
     {1.0, 1.0, 1.0},
     4,
     8},
    {"download/files/gc/img/social/btn_delete_normal.png",
     60,
     60,
     {0.85, 0.10, 0.10},
     {0.40, 0.0, 0.0},
     4,
     30},
    {"download/files/gc/img/social/btn_delete_touch.png",
     60,
     60,
     {0.55, 0.05, 0.05},
     {0.40, 0.0, 0.0},
     4,
     30},
    {"download/files/gc/img/social/share_mark_new.png", 36, 36, {0.95, 0.15, 0.20}, {1.0, 1.0, 1.0}, 4, 18},
    // Light enough for the brown captions of the rows' small buttons.
    // The tiny buttons stand inside the rows' right ends (the friend cards' add button at 641, 45 of
    // a 740 x 140 plate), their 30-point captions whole.
    {"download/files/gc/img/social/btn_tiny_normal.png",
     180,
     76,
     {0.93, 0.90, 0.84},
     {0.30, 0.30, 0.34},
     6,
     16},
    {"download/files/gc/img/social/btn_tiny_touch.png", 180, 76, {1.0, 0.55, 0.10}, {0.55, 0.25, 0.0}, 6, 16},
    {"download/files/gc/img/todayRecommendFriend/ico_level.png",
     42,
     42,
     {0.98, 0.80, 0.10},
     {0.60, 0.35, 0.00},
     4,
     21},
    {"download/files/gc/img/balloon/share_balloontable9_0.png",
     120,
     240,
     {0.85, 0.97, 1.0},
     {0.10, 0.45, 0.75},
     8,
     24},
    {"download/files/gc/img/balloon/share_balloontable9_0_tail_t.png",
     40,
     30,
     {0.95, 0.30, 0.30},
     {0.10, 0.45, 0.75},
     4,
     4},
    {"download/files/gc/img/balloon/share_balloontable9_0_tail_b.png",
     40,
     30,
     {0.30, 0.85, 0.30},
     {0.10, 0.45, 0.75},
     4,
     4},
    {"download/files/gc/img/balloon/share_balloontable9_0_tail_l.png",
     30,
     40,
     {0.95, 0.60, 0.10},
     {0.10, 0.45, 0.75},
     4,
     4},
    {"download/files/gc/img/balloon/share_balloontable9_0_tail_r.png",
     30,
     40,
     {0.70, 0.20, 0.85},
     {0.10, 0.45, 0.75},
     4,
     4},
    {"gamecenter/appUpdate/popup_regular.png", 120, 120, {0.98, 0.93, 0.78}, {0.45, 0.30, 0.12}, 10, 24},
    // 270 wide: the system page leaves 300 for its right-hand button, a 15-point gap on either side,
    // so the go-to-game button ends 15 in from the screen's edge.
    {"gamecenter/appUpdate/btn_basic_normal.png", 270, 110, {0.98, 0.76, 0.22}, {0.55, 0.32, 0.05}, 6, 20},
    {"gamecenter/appUpdate/bg_dashline_popup_regular.png",
     900,
     6,
     {0.75, 0.62, 0.40},
     {0.60, 0.45, 0.25},
     2,
     2},
    {"gamecenter/loadingbar/progressbar_circular.png",
     96,
     96,
     {0.95, 0.95, 0.95},
     {0.30, 0.55, 0.90},
     10,
     48},
    {"gamecenter/terms/bg_blank1_popup.png", 120, 120, {1.0, 0.97, 0.90}, {0.70, 0.58, 0.38}, 6, 20},
    {"gamecenter/dataDownLoad/bg_progress_gaugebar.png",
     1200,
     60,
     {0.20, 0.20, 0.26},
     {0.05, 0.05, 0.08},
     4,
     12},
    {"gamecenter/dataDownLoad/progress_gaugebar.png",
     1200,
     60,
     {0.16, 0.78, 0.30},
     {0.05, 0.40, 0.12},
     4,
     12},
    {"download/files/gc/img/combackBonus/icon_xp.png", 96, 96, {0.25, 0.55, 0.95}, {0.05, 0.20, 0.50}, 5, 16},
    {"download/files/gc/img/combackBonus/icon_gold.png",
     96,
     96,
     {0.98, 0.82, 0.10},
     {0.55, 0.40, 0.02},
     5,
     48},
    {"download/files/gc/img/combackBonus/icon_ruby.png",
     96,
     96,
     {0.90, 0.10, 0.35},
     {0.45, 0.02, 0.15},
     5,
     8},
    // The guestbook's, the inbox's and the board's rows: the blue or brown nickname and text on the
    // light top, the white time on the darker band along the foot and the board's white comment
    // count on the darker corner above its right end (the nine-slice keeps both: its corners are
    // 173 x 95 points).
    {"download/files/gc/img/social/blank_article.png",
     520,
     285,
     {1.00, 0.98, 0.93},
     {0.55, 0.45, 0.30},
     5,
     16,
     0,
     235 / 285.0,
     {0.55, 0.42, 0.28},
     170,
     95},
    {"download/files/gc/img/social/blank_article_my.png",
     520,
     285,
     {0.90, 0.96, 1.00},
     {0.25, 0.45, 0.60},
     5,
     16,
     0,
     235 / 285.0,
     {0.25, 0.45, 0.60},
     170,
     95},
    {"download/files/gc/img/profile/blank_picture_user.png",
     104,
     104,
     {0.70, 0.72, 0.78},
     {0.40, 0.42, 0.50},
     4,
     10},
    {"download/files/gc/img/profile/picutre_round_rect.png",
     120,
     120,
     {-1, 0, 0},
     {0.10, 0.35, 0.20},
     16,
     18},
    // Framework popups: update and consent, bonus cards, pickers.
    {"gamecenter/appUpdate/bg_tab_popup_regular.png",
     1000,
     130,
     {0.95, 0.55, 0.2},
     {0.55, 0.25, 0.05},
     6,
     20},
    // The host over the right of the regular windows' header strip (at 819, 708 of a 761 high
    // frame): from the waist up, as high as the strip above her centre allows.
    {"gamecenter/appUpdate/woman.png", 124, 88, {0.95, 0.7, 0.75}, {0.55, 0.25, 0.35}, 6, 40},
    {"download/files/gc/img/combackBonus/bg_dashline_popup_big.png",
     1200,
     6,
     {0.75, 0.62, 0.4},
     {0.6, 0.45, 0.25},
     2,
     2},
    {"download/files/gc/img/combackBonus/bg_popup_pattern_radial.png",
     1200,
     700,
     {0.99, 0.95, 0.7},
     {0.85, 0.75, 0.35},
     6,
     60},
    {"download/files/gc/img/combackBonus/bg_popup_tap_big_blue.png",
     1314,
     120,
     {0.2, 0.45, 0.9},
     {0.05, 0.2, 0.55},
     6,
     20},
    {"download/files/gc/img/combackBonus/icon_gift.png", 160, 160, {0.9, 0.2, 0.25}, {0.5, 0.05, 0.1}, 6, 24},
    {"download/files/gc/img/combackBonus/character_comeback.png",
     300,
     400,
     {0.4, 0.8, 0.55},
     {0.1, 0.45, 0.25},
     6,
     60},
    {"download/files/gc/img/dailyBonus/00_cha.png", 300, 450, {0.55, 0.85, 0.95}, {0.1, 0.4, 0.55}, 6, 60},
    {"download/files/gc/img/dailyBonus/01_daily_que.png", 70, 70, {0.3, 0.3, 0.85}, {0.1, 0.1, 0.45}, 4, 35},
    {"download/files/gc/img/dailyBonus/02_daily_insignia.png",
     200,
     200,
     {0.95, 0.8, 0.2},
     {0.6, 0.45, 0.05},
     6,
     100},
    // The week's day cards: the white day caption on a brown (the last day's orange) head, the
    // reward below on the light face.
    {"download/files/gc/img/dailyBonus/03_daily_first.png",
     220,
     240,
     {0.55, 0.40, 0.25},
     {0.7, 0.55, 0.35},
     5,
     16,
     0,
     70 / 240.0,
     {1, 0.98, 0.92}},
    {"download/files/gc/img/dailyBonus/04_daily_5th.png",
     220,
     240,
     {0.85, 0.45, 0.10},
     {0.8, 0.45, 0.1},
     5,
     16,
     0,
     70 / 240.0,
     {1, 0.88, 0.6}},
    {"download/files/gc/img/dailyBonus/05_daily_spring.png",
     30,
     60,
     {0.6, 0.6, 0.65},
     {0.3, 0.3, 0.35},
     3,
     10},
    {"download/files/gc/img/dailyBonus/06_daily_base.png",
     720,
     640,
     {0.85, 0.93, 0.8},
     {0.35, 0.55, 0.25},
     8,
     24},
    // The running count's white figure stands on a deep salmon (see drawShapeOnly).
    {"download/files/gc/img/dailyBonus/07_accrue_title.png",
     480,
     220,
     {0.78, 0.36, 0.20},
     {0.65, 0.3, 0.15},
     6,
     20},
    {"download/files/gc/img/dailyBonus/08_accrue_reward_bg.png",
     300,
     300,
     {0.98, 0.96, 0.85},
     {0.75, 0.65, 0.4},
     6,
     150},
    {"download/files/gc/img/dailyBonus/11_star_r.png", 80, 80, {1, 0.85, 0.1}, {0.65, 0.5, 0}, 4, 10},
    {"download/files/gc/img/dailyBonus/12_star_l.png", 80, 80, {1, 0.85, 0.1}, {0.65, 0.5, 0}, 4, 10},
    {"download/files/gc/img/dailyBonus/13_popup_base_upper.png",
     1314,
     140,
     {0.85, 0.3, 0.55},
     {0.5, 0.1, 0.3},
     6,
     20},
    {"download/files/gc/img/dailyBonus/dailybonus_check.png",
     80,
     80,
     {0.9, 0.05, 0.1},
     {0.45, 0, 0.05},
     6,
     40},
    {"download/files/gc/img/selectSex/bg_tab_popup_small.png",
     545,
     120,
     {0.3, 0.7, 0.7},
     {0.05, 0.35, 0.35},
     6,
     20},
    // The recommend-type list's rows: six whole rows (20 apart, 20 below the top) fill its 813-point
    // view, the seventh's top edge showing below them that the list goes on.
    {"download/files/gc/img/social/pb_defalt_normal.png",
     600,
     110,
     {0.75, 0.88, 0.98},
     {0.20, 0.40, 0.60},
     5,
     16},
    {"download/files/gc/img/social/pb_defalt_touch.png",
     600,
     110,
     {0.55, 0.70, 0.90},
     {0.20, 0.40, 0.60},
     5,
     16},
    {"download/files/gc/img/selectSex/btn_rect2_normal.png",
     440,
     100,
     {0.98, 0.9, 0.5},
     {0.6, 0.45, 0.1},
     5,
     16},
    // Block lists, talk, group note, comments, account questions and invite sign-up lists.
    {"gamecenter/appUpdate/btn_check.png", 80, 80, {0.98, 0.98, 0.98}, {0.35, 0.35, 0.35}, 6, 10},
    {"gamecenter/appUpdate/btn_check_p.png", 80, 80, {0.10, 0.80, 0.30}, {0.05, 0.40, 0.10}, 6, 10},
    // The block lists' and the guestbook's and inbox's backdrops: a faint mark alone on the window's
    // own ground, no box, as the windows show them under their rows whether the list is empty or not.
    {"download/files/gc/img/social/bg_massage_block.png", 900, 500, {-1, 0, 0}, {0.50, 0.35, 0.65}, 0, 30},
    {"download/files/gc/img/social/bg_guestbook_block.png", 900, 500, {-1, 0, 0}, {0.30, 0.60, 0.40}, 0, 30},
    {"download/files/gc/img/social/blank_plyerlist.png",
     580,
     140,
     {0.98, 0.93, 0.75},
     {0.70, 0.55, 0.20},
     5,
     16},
    // Light enough for the brown captions some of these buttons carry (the friends list's top row).
    {"download/files/gc/img/social/btn_rect_small_normal.png",
     300,
     100,
     {0.70, 0.85, 1.00},
     {0.10, 0.35, 0.70},
     5,
     16},
    {"download/files/gc/img/social/btn_rect_small_touch.png",
     300,
     100,
     {0.10, 0.40, 0.75},
     {0.05, 0.25, 0.55},
     5,
     16},
    {"download/files/gc/img/social/blank_playerselect.png",
     1230,
     140,
     {0.93, 0.97, 1.0},
     {0.35, 0.50, 0.70},
     5,
     16},
    {"download/files/gc/img/social/bg_btn_check.png", 80, 80, {1.0, 1.0, 1.0}, {0.45, 0.45, 0.45}, 6, 10},
    {"download/files/gc/img/social/btn_check_normal.png",
     80,
     80,
     {0.95, 0.15, 0.55},
     {0.55, 0.05, 0.30},
     6,
     10},
    {"download/files/gc/img/social/btn_selectall_normal.png",
     260,
     90,
     {0.30, 0.75, 0.75},
     {0.10, 0.40, 0.40},
     5,
     14},
    {"download/files/gc/img/social/btn_orange_normal.png",
     260,
     90,
     {1.0, 0.60, 0.10},
     {0.60, 0.30, 0.0},
     5,
     14},
    {"download/files/gc/img/social/icon_reply.png", 60, 60, {0.40, 0.40, 0.90}, {0.15, 0.15, 0.50}, 4, 8},
    // Drawn under the friend cards as the list's ground (and alone on an empty sign-up list): a
    // light tint with faint figures, not a picture that reads as one more entry.
    {"download/files/gc/img/social/bg_friend.png", 400, 360, {0.88, 0.94, 0.74}, {0.76, 0.84, 0.58}, 5, 40},
    {"download/files/gc/img/ridiv/list_table2.png", 120, 120, {0.85, 0.95, 1.0}, {0.20, 0.45, 0.75}, 5, 16},
    {"download/files/gc/img/socialInvite/list_table2.png",
     120,
     120,
     {1.0, 0.90, 0.85},
     {0.75, 0.35, 0.25},
     5,
     16},
    {"download/files/gc/img/addfriendList/bg_user9.png",
     120,
     120,
     {0.97, 0.95, 0.88},
     {0.60, 0.52, 0.36},
     5,
     18},
    {"download/files/gc/img/franchise/btn_exit_normal.png",
     90,
     90,
     {0.85, 0.30, 0.30},
     {1.0, 1.0, 1.0},
     6,
     45},
    // Mini-profile: awnings by relation (grey none, orange friend or follower, red mutual or
    // unknown, purple restricted) in light tints, so the dark closeness the card writes over the
    // awning's left end reads on them; its panels, icons and orange frame buttons.
    {"download/files/gc/img/todayRecommendFriend/awning_middle_grey.png",
     467,
     90,
     {0.78, 0.78, 0.78},
     {0.40, 0.40, 0.40},
     4,
     10},
    {"download/files/gc/img/todayRecommendFriend/awning_middle_orange.png",
     467,
     90,
     {1.0, 0.76, 0.48},
     {0.60, 0.30, 0.05},
     4,
     10},
    {"download/files/gc/img/todayRecommendFriend/awning_middle_red.png",
     467,
     90,
     {0.98, 0.60, 0.58},
     {0.55, 0.10, 0.10},
     4,
     10},
    {"download/files/gc/img/todayRecommendFriend/awning_middle_purple.png",
     467,
     90,
     {0.80, 0.66, 0.95},
     {0.35, 0.10, 0.50},
     4,
     10},
    {"download/files/gc/img/todayRecommendFriend/info_minipr.png",
     760,
     118,
     {0.92, 0.95, 0.80},
     {0.45, 0.55, 0.25},
     4,
     16},
    {"download/files/gc/img/todayRecommendFriend/ico_none.png",
     60,
     60,
     {0.80, 0.80, 0.80},
     {0.40, 0.40, 0.40},
     3,
     30},
    {"download/files/gc/img/todayRecommendFriend/ico_male.png",
     60,
     60,
     {0.20, 0.45, 0.95},
     {0.05, 0.20, 0.55},
     3,
     30},
    {"download/files/gc/img/todayRecommendFriend/ico_female.png",
     60,
     60,
     {0.95, 0.40, 0.70},
     {0.55, 0.15, 0.35},
     3,
     30},
    {"download/files/gc/img/todayRecommendFriend/ico_location.png",
     60,
     60,
     {0.15, 0.70, 0.35},
     {0.05, 0.35, 0.15},
     3,
     12},
    // The counter panels: the dark title on the light top, the white counters on the blue below.
    {"download/files/gc/img/todayRecommendFriend/blank_blue1.png",
     378,
     220,
     {0.75, 0.88, 1.0},
     {0.12, 0.25, 0.50},
     4,
     16,
     0,
     0.27,
     {0.20, 0.40, 0.70}},
    {"download/files/gc/img/todayRecommendFriend/blank_info3_user.png",
     760,
     340,
     {1.0, 0.98, 0.88},
     {0.65, 0.55, 0.30},
     4,
     20},
    {"download/files/gc/img/social/name.png", 400, 80, {0.98, 0.90, 0.60}, {0.55, 0.40, 0.15}, 3, 20},
    {"download/files/gc/img/social/bg_blank1_popup.png",
     120,
     120,
     {0.98, 0.93, 0.82},
     {0.60, 0.45, 0.30},
     6,
     20},
    // The friend-added notice's level cover.
    {"download/files/gc/img/friendAdd/userbar_cover_orange.png",
     200,
     60,
     {1.0, 0.62, 0.20},
     {0.70, 0.35, 0.05},
     3,
     24},
    // The followers list: its title band, the list's back mark, the row and its tiny button and mark.
    {"download/files/gc/img/addfriendList/bg_tab_popup_medium.png",
     120,
     120,
     {1.0, 0.60, 0.20},
     {0.60, 0.30, 0.05},
     4,
     24},
    {"download/files/gc/img/addfriendList/icon_listback_friendlist_y.png",
     260,
     260,
     {0.94, 0.90, 0.78},
     {0.85, 0.80, 0.66},
     2,
     130},
    {"download/files/gc/img/addfriendList/blank_search_plyerlist.png",
     760,
     150,
     {0.98, 0.93, 0.75},
     {0.65, 0.50, 0.25},
     3,
     20},
    {"download/files/gc/img/addfriendList/btn_tiny_normal.png",
     200,
     90,
     {1.0, 0.80, 0.25},
     {0.60, 0.40, 0.05},
     4,
     24},
    {"download/files/gc/img/addfriendList/btn_tiny_touch.png",
     200,
     90,
     {1.0, 0.55, 0.10},
     {0.60, 0.30, 0.05},
     4,
     24},
    {"download/files/gc/img/addfriendList/manito_btn_help_d.png",
     120,
     90,
     {0.45, 0.75, 0.35},
     {0.20, 0.45, 0.15},
     4,
     24},
    {"download/files/gc/img/franchise/blank_franchise_sign.png",
     160,
     160,
     {0.96, 0.94, 0.88},
     {0.55, 0.45, 0.30},
     6,
     16},
    {"download/files/gc/img/franchise/arrow_left.png", 70, 90, {0.95, 0.60, 0.10}, {0.55, 0.30, 0.05}, 4, 12},
    {"download/files/gc/img/franchise/arrow_right.png",
     70,
     90,
     {0.95, 0.60, 0.10},
     {0.55, 0.30, 0.05},
     4,
     12},
    {"download/files/gc/img/franchise/bg_franchise_top.png",
     1920,
     180,
     {0.55, 0.30, 0.15},
     {0.35, 0.18, 0.08},
     4,
     0},
    {"download/files/gc/img/franchise/bg_table.png", 120, 120, {0.80, 0.62, 0.40}, {0.50, 0.35, 0.20}, 6, 20},
    // The franchise window's inner table is the table's own face: each tab brings its own ground (the
    // lists' trays, the form's and the info's panels), taller than the inner table, so a lighter
    // inner table would show the rows and the form running past its lower edge.
    {"download/files/gc/img/franchise/bg_innertable.png",
     120,
     120,
     {0.80, 0.62, 0.40},
     {0.80, 0.62, 0.40},
     0,
     16},
    {"download/files/gc/img/franchise/franchise_cutin.png",
     260,
     170,
     {0.95, 0.80, 0.30},
     {0.60, 0.45, 0.10},
     6,
     24},
    {"download/files/gc/img/franchise/tab_inactive_normal.png",
     280,
     90,
     {0.45, 0.55, 0.70},
     {0.25, 0.30, 0.45},
     4,
     18},
    {"download/files/gc/img/franchise/tab_active_normal.png",
     280,
     90,
     {1.0, 0.45, 0.10},
     {0.60, 0.25, 0.05},
     4,
     18},
    // The franchise window's list tabs: row slots, the own row's mark, rank marks, the search
    // button and the tab frames (open inside).
    // The list rows: their white rank, name and counts on the darker left two thirds (the nine-slice
    // stretches the middle third), their brown level and points on the light right third.
    {"download/files/gc/img/franchise/rank_slot.png",
     1540,
     159,
     {0.55, 0.40, 0.25},
     {0.40, 0.28, 0.15},
     4,
     18,
     2 / 3.0,
     0,
     {0.96, 0.92, 0.80}},
    {"download/files/gc/img/franchise/rank_slot_player.png",
     1540,
     159,
     {0.30, 0.55, 0.30},
     {0.18, 0.38, 0.18},
     4,
     18,
     2 / 3.0,
     0,
     {0.90, 0.97, 0.86}},
    {"download/files/gc/img/franchise/icon_you.png", 64, 40, {0.95, 0.25, 0.60}, {0.60, 0.10, 0.30}, 3, 10},
    {"download/files/gc/img/franchise/buddyitem_rankmark_1.png",
     70,
     70,
     {1.00, 0.85, 0.00},
     {0.60, 0.45, 0.00},
     3,
     8},
    {"download/files/gc/img/franchise/buddyitem_rankmark_2.png",
     70,
     70,
     {0.75, 0.78, 0.82},
     {0.40, 0.42, 0.46},
     3,
     8},
    {"download/files/gc/img/franchise/buddyitem_rankmark_3.png",
     70,
     70,
     {0.80, 0.50, 0.20},
     {0.45, 0.25, 0.05},
     3,
     8},
    {"download/files/gc/img/franchise/buddyitem_rankmark_4.png",
     70,
     70,
     {0.25, 0.55, 0.85},
     {0.10, 0.30, 0.55},
     3,
     8},
    {"download/files/gc/img/franchise/buddyitem_rankmark_5.png",
     70,
     70,
     {0.40, 0.75, 0.40},
     {0.15, 0.45, 0.15},
     3,
     8},
    {"download/files/gc/img/franchise/btn_search.png",
     130,
     100,
     {0.95, 0.60, 0.15},
     {0.55, 0.30, 0.05},
     4,
     16},
    {"download/files/gc/img/franchise/btn_rect_small_touch.png",
     250,
     90,
     {0.20, 0.40, 0.70},
     {0.10, 0.22, 0.45},
     4,
     16},
    // The franchise lists' grounds: clear along the top, where the tab's size bar or search bar
    // stands under them, and a calm tray below that holds the whole list.
    {"download/files/gc/img/franchise/bg_franchise_rank.png",
     1700,
     860,
     {-1, 0.00, 0.00},
     {0.55, 0.35, 0.20},
     6,
     20,
     0,
     0.12,
     {0.94, 0.89, 0.79}},
    {"download/files/gc/img/franchise/bg_franchise_recommend.png",
     1700,
     860,
     {-1, 0.00, 0.00},
     {0.30, 0.45, 0.65},
     6,
     20,
     0,
     0.12,
     {0.94, 0.89, 0.79}},
    {"download/files/gc/img/franchise/bg_franchise_search.png",
     1700,
     860,
     {-1, 0.00, 0.00},
     {0.55, 0.30, 0.55},
     6,
     20,
     0,
     0.12,
     {0.94, 0.89, 0.79}},
    {"download/files/gc/img/minigame/help.png", 120, 120, {0.30, 0.60, 0.95}, {0.10, 0.30, 0.60}, 6, 60},
    // Deep enough for the white gold count the lottery writes on it.
    {"download/files/gc/img/minigame/gold.png", 260, 80, {0.78, 0.55, 0.05}, {0.50, 0.35, 0.00}, 5, 40},
    {"download/files/gc/img/minigame/ruby.png", 260, 80, {0.90, 0.10, 0.30}, {0.50, 0.00, 0.15}, 5, 12},
    {"download/files/gc/img/minigame/ribbon_shop_button.png",
     300,
     170,
     {0.95, 0.45, 0.70},
     {0.55, 0.15, 0.35},
     6,
     20},
    {"download/files/gc/img/minigame/ribbon.png", 80, 80, {1.00, 0.55, 0.80}, {0.60, 0.20, 0.45}, 5, 20},
    // The pick buttons are light enough for the lottery's brown captions, their colour in the rim.
    {"download/files/gc/img/minigame/gold_button.png",
     340,
     110,
     {1.00, 0.90, 0.55},
     {0.55, 0.40, 0.00},
     8,
     24},
    {"download/files/gc/img/minigame/ruby_button.png",
     340,
     110,
     {1.00, 0.78, 0.82},
     {0.80, 0.15, 0.30},
     8,
     24},
    {"download/files/gc/img/minigame/free_button.png",
     340,
     110,
     {0.72, 0.93, 0.66},
     {0.10, 0.45, 0.15},
     8,
     24},
    {"download/files/gc/img/minigame/free_button_d.png",
     340,
     110,
     {0.60, 0.65, 0.60},
     {0.35, 0.38, 0.35},
     8,
     24},
    {"download/files/gc/img/minigame/free_ad_button.png",
     340,
     110,
     {0.66, 0.88, 0.94},
     {0.05, 0.40, 0.50},
     8,
     24},
    {"download/files/gc/img/minigame/free_ad_button_d.png",
     340,
     110,
     {0.55, 0.62, 0.65},
     {0.30, 0.36, 0.40},
     8,
     24},
    // The ticker's bar spans the screen its messages cross.
    {"download/files/gc/img/minigame/notice_reward.png",
     1920,
     70,
     {0.15, 0.15, 0.25},
     {0.05, 0.05, 0.10},
     4,
     30},
    {"download/files/gc/img/minigame/btn_exit_normal.png",
     90,
     90,
     {0.85, 0.25, 0.20},
     {0.45, 0.08, 0.05},
     6,
     45},
    // The white hidden-count note along the bottom on a brown band.
    {"download/files/gc/img/minigame/gift_count_bg.png",
     480,
     160,
     {0.98, 0.92, 0.75},
     {0.60, 0.45, 0.25},
     5,
     20,
     0,
     0.74,
     {0.55, 0.36, 0.20}},
    {"download/files/gc/img/minigame/reward_bg_normal.png",
     300,
     230,
     {0.98, 0.96, 0.88},
     {0.55, 0.40, 0.20},
     8,
     24},
    {"download/files/gc/img/minigame/gift_1.png", 130, 110, {0.80, 0.50, 0.25}, {0.45, 0.25, 0.08}, 6, 12},
    {"download/files/gc/img/minigame/gift_2.png", 130, 110, {0.75, 0.78, 0.82}, {0.40, 0.42, 0.48}, 6, 12},
    {"download/files/gc/img/minigame/gift_3.png", 130, 110, {0.98, 0.80, 0.20}, {0.60, 0.45, 0.00}, 6, 12},
    {"download/files/gc/img/minigame/reward_top.png",
     1000,
     120,
     {0.95, 0.60, 0.20},
     {0.55, 0.30, 0.05},
     6,
     30},
    {"download/files/gc/img/minigame/bg_dashline_popup_regular.png",
     900,
     8,
     {0.70, 0.60, 0.45},
     {0.70, 0.60, 0.45},
     1,
     0},
    {"download/files/gc/img/minigame/reward_info.png",
     1314,
     120,
     {0.60, 0.40, 0.85},
     {0.32, 0.18, 0.50},
     6,
     30},
    {"download/files/gc/img/minigame/tap_1.png", 220, 150, {0.70, 0.70, 0.80}, {0.40, 0.40, 0.50}, 6, 20},
    {"download/files/gc/img/minigame/tap_2.png", 220, 150, {0.98, 0.85, 0.40}, {0.60, 0.45, 0.10}, 6, 20},
    {"download/files/gc/img/minigame/help_titlebar.png",
     1920,
     120,
     {0.25, 0.45, 0.70},
     {0.10, 0.22, 0.40},
     6,
     0},
    {"download/files/gc/img/minigame/btn_close_small.png",
     90,
     90,
     {0.90, 0.30, 0.25},
     {0.50, 0.10, 0.08},
     6,
     45},
    // The lottery's prize cards: the light name on a dark band along the top, the icon and the
    // dark count below on the light rest.
    {"download/files/gc/img/minigame/shop_itemtable.png",
     280,
     380,
     {0.25, 0.50, 0.30},
     {0.35, 0.60, 0.35},
     6,
     18,
     0,
     0.18,
     {0.92, 0.97, 0.92}},
    {"download/files/gc/img/minigame/shop_itemtable_2.png",
     280,
     380,
     {0.25, 0.30, 0.60},
     {0.35, 0.35, 0.65},
     6,
     18,
     0,
     0.18,
     {0.92, 0.92, 0.99}},
    // Player-info window and its profile tab: banner, tables, tab faces (blue selected), the
    // guestbook and inbox pictures, the info strip, the balloons and the counter plates.
    {"download/files/gc/img/social/bg_playerinfo_top.png",
     1920,
     170,
     {0.45, 0.28, 0.15},
     {0.25, 0.14, 0.06},
     6,
     0},
    // Faint marks alone, as the block lists' backdrops.
    {"download/files/gc/img/social/bg_guestbook.png", 600, 400, {-1, 0, 0}, {0.55, 0.70, 0.45}, 0, 20},
    {"download/files/gc/img/social/bg_massage.png", 600, 400, {-1, 0, 0}, {0.70, 0.50, 0.70}, 0, 20},
    {"download/files/gc/img/social/info.png", 800, 110, {0.92, 0.95, 0.80}, {0.45, 0.55, 0.25}, 4, 16},
    {"download/files/gc/img/social/blank_blue1_user_large.png",
     900,
     520,
     {0.85, 0.93, 1.00},
     {0.25, 0.45, 0.75},
     5,
     30},
    {"download/files/gc/img/social/blank_blue1_user_large_noinfo.png",
     860,
     640,
     {0.85, 0.93, 1.00},
     {0.25, 0.45, 0.75},
     5,
     30},
    {"download/files/gc/img/social/blank_blue_large.png",
     400,
     240,
     {0.75, 0.88, 1.00},
     {0.12, 0.25, 0.50},
     4,
     16,
     0,
     1 / 3.0,
     {0.20, 0.40, 0.70}},
    // The profile editors: name plate, greeting boxes, fields, edit mark and the gender icons. The
    // greeting boxes, centred at 890 of the panel, keep clear of the picture column (to 534) and end
    // level with the birth-year field.
    // The name plate and the fields hold their 52-point captions whole: the caption box is the
    // picture less the font size each way.
    {"download/files/gc/img/profile/name.png", 420, 124, {0.98, 0.90, 0.60}, {0.55, 0.40, 0.15}, 3, 20},
    {"download/files/gc/img/profile/bg_blank1_popup.png",
     120,
     120,
     {1.0, 0.97, 0.90},
     {0.70, 0.58, 0.38},
     6,
     20},
    {"download/files/gc/img/profile/profile_edit_script_normal.png",
     712,
     340,
     {1.0, 1.0, 1.0},
     {0.45, 0.60, 0.80},
     5,
     30},
    {"download/files/gc/img/profile/profile_edit_script_touch.png",
     712,
     340,
     {0.90, 0.94, 1.0},
     {0.45, 0.60, 0.80},
     5,
     30},
    {"download/files/gc/img/profile/jpprofile_edit_script_normal.png",
     712,
     520,
     {1.0, 1.0, 1.0},
     {0.45, 0.60, 0.80},
     5,
     30},
    {"download/files/gc/img/profile/jpprofile_edit_script_touch.png",
     712,
     520,
     {0.90, 0.94, 1.0},
     {0.45, 0.60, 0.80},
     5,
     30},
    {"download/files/gc/img/profile/profile_edit_gender.png",
     340,
     124,
     {0.97, 0.95, 0.90},
     {0.60, 0.50, 0.35},
     3,
     16},
    {"download/files/gc/img/profile/profile_edit_year.png",
     340,
     124,
     {0.97, 0.95, 0.90},
     {0.60, 0.50, 0.35},
     3,
     16},
    {"download/files/gc/img/profile/profile_edit_roca.png",
     610,
     124,
     {0.97, 0.95, 0.90},
     {0.60, 0.50, 0.35},
     3,
     16},
    {"download/files/gc/img/selectSex/ico_none.png", 50, 50, {0.85, 0.85, 0.85}, {0.45, 0.45, 0.45}, 3, 25},
    {"download/files/gc/img/selectSex/ico_male.png", 50, 50, {0.55, 0.75, 1.0}, {0.20, 0.40, 0.75}, 3, 25},
    {"download/files/gc/img/selectSex/ico_female.png", 50, 50, {1.0, 0.65, 0.75}, {0.75, 0.25, 0.40}, 3, 25},
    // The Ridiv friends window: tabs (grey unselected, blue selected), the reward step with its green
    // claim button and gold complete mark, the invite, gift and come-back buttons (grey when disabled)
    // and the green check mark.
    {"download/files/gc/img/ridiv/popup_top.png", 1315, 58, {0.25, 0.45, 0.75}, {0.10, 0.25, 0.50}, 4, 8},
    {"download/files/gc/img/ridiv/tab_inactive_normal.png",
     312,
     92,
     {0.62, 0.62, 0.66},
     {0.35, 0.35, 0.40},
     4,
     16},
    {"download/files/gc/img/ridiv/tab_active_normal.png",
     312,
     102,
     {0.20, 0.55, 0.95},
     {0.05, 0.25, 0.55},
     4,
     16},
    // The step's name stands white on its brown head, the reward on the cream below.
    {"download/files/gc/img/ridiv/invite_reward_table.png",
     200,
     260,
     {0.55, 0.36, 0.16},
     {0.65, 0.50, 0.25},
     5,
     16,
     0,
     0.23,
     {0.98, 0.94, 0.80}},
    // The claim button sits on the reward's icon: a low band, so the icon shows above and below it,
    // its caption box (the picture less the 38-point font size) still high enough to read.
    {"download/files/gc/img/ridiv/btn_reward.png", 184, 72, {0.15, 0.75, 0.30}, {0.05, 0.40, 0.10}, 4, 16},
    {"download/files/gc/img/ridiv/mark_complete.png",
     150,
     150,
     {0.95, 0.75, 0.10},
     {0.60, 0.40, 0.00},
     6,
     75},
    {"download/files/gc/img/ridiv/inviteinfo_1.png", 680, 300, {0.85, 0.92, 1.00}, {0.30, 0.45, 0.70}, 5, 20},
    {"download/files/gc/img/ridiv/giftinfo_1.png", 680, 380, {0.95, 0.88, 1.00}, {0.50, 0.30, 0.70}, 5, 20},
    {"download/files/gc/img/ridiv/giftinfo_2.png", 680, 300, {1.00, 0.90, 0.92}, {0.70, 0.30, 0.40}, 5, 20},
    {"download/files/gc/img/ridiv/btn_view.png", 130, 70, {0.95, 0.55, 0.15}, {0.55, 0.30, 0.05}, 4, 14},
    {"download/files/gc/img/ridiv/btn_view_p.png", 130, 70, {1.00, 0.70, 0.35}, {0.55, 0.30, 0.05}, 4, 14},
    {"download/files/gc/img/ridiv/bg_listtable.png", 120, 120, {0.93, 0.90, 0.84}, {0.55, 0.48, 0.36}, 5, 18},
    {"download/files/gc/img/ridiv/list_table.png", 120, 120, {1.00, 1.00, 0.97}, {0.60, 0.55, 0.45}, 4, 14},
    {"download/files/gc/img/ridiv/btn_invite.png", 221, 65, {0.10, 0.60, 0.90}, {0.05, 0.30, 0.50}, 4, 14},
    {"download/files/gc/img/ridiv/btn_invite_p.png", 221, 65, {0.35, 0.75, 1.00}, {0.05, 0.30, 0.50}, 4, 14},
    {"download/files/gc/img/ridiv/btn_invite_d.png", 221, 65, {0.55, 0.55, 0.55}, {0.30, 0.30, 0.30}, 4, 14},
    {"download/files/gc/img/ridiv/btn_gift.png", 221, 65, {0.90, 0.20, 0.55}, {0.50, 0.05, 0.25}, 4, 14},
    {"download/files/gc/img/ridiv/btn_gift_p.png", 221, 65, {1.00, 0.45, 0.70}, {0.50, 0.05, 0.25}, 4, 14},
    {"download/files/gc/img/ridiv/btn_gift_d.png", 221, 65, {0.55, 0.55, 0.55}, {0.30, 0.30, 0.30}, 4, 14},
    {"download/files/gc/img/ridiv/btn_comeback.png", 221, 65, {0.55, 0.30, 0.85}, {0.25, 0.10, 0.50}, 4, 14},
    {"download/files/gc/img/ridiv/btn_comeback_p.png",
     221,
     65,
     {0.70, 0.50, 0.95},
     {0.25, 0.10, 0.50},
     4,
     14},
    {"download/files/gc/img/ridiv/btn_comeback_d.png",
     221,
     65,
     {0.55, 0.55, 0.55},
     {0.30, 0.30, 0.30},
     4,
     14},
    {"download/files/gc/img/ridiv/mark_check.png", 90, 70, {0.20, 0.80, 0.25}, {0.05, 0.45, 0.10}, 4, 20},
    // The social invite screen and the invite-join screen.
    {"download/files/gc/img/socialInvite/popup_top.png",
     1315,
     58,
     {0.85, 0.40, 0.30},
     {0.50, 0.20, 0.10},
     4,
     8},
    {"download/files/gc/img/socialInvite/invite_reward_table.png",
     200,
     260,
     {1.00, 0.92, 0.85},
     {0.70, 0.40, 0.25},
     5,
     16},
    {"download/files/gc/img/socialInvite/btn_reward.png",
     184,
     72,
     {0.15, 0.75, 0.30},
     {0.05, 0.40, 0.10},
     4,
     16},
    {"download/files/gc/img/socialInvite/mark_complete.png",
     150,
     150,
     {0.95, 0.75, 0.10},
     {0.60, 0.40, 0.00},
     6,
     75},
    {"download/files/gc/img/socialInvite/btn_share.png",
     180,
     180,
     {0.20, 0.65, 0.95},
     {0.05, 0.30, 0.55},
     5,
     90},
    {"download/files/gc/img/socialInvite/btn_share_p.png",
     180,
     180,
     {0.45, 0.80, 1.00},
     {0.05, 0.30, 0.55},
     5,
     90},
    {"download/files/gc/img/socialInvite/inviteinfo_1.png",
     600,
     420,
     {1.00, 0.95, 0.85},
     {0.70, 0.50, 0.30},
     5,
     20},
    {"download/files/gc/img/socialInvite/btn_view.png",
     130,
     70,
     {0.95, 0.55, 0.15},
     {0.55, 0.30, 0.05},
     4,
     14},
    {"download/files/gc/img/socialInvite/btn_view_p.png",
     130,
     70,
     {1.00, 0.70, 0.35},
     {0.55, 0.30, 0.05},
     4,
     14},
    {"download/files/gc/img/profile/shop_pv_icon.png", 80, 80, {0.95, 0.45, 0.10}, {0.55, 0.20, 0.05}, 4, 16},
    {"download/files/gc/img/social/userbar_cover_small_purple.png",
     257,
     70,
     {0.55, 0.2, 0.8},
     {0.3, 0.05, 0.5},
     4,
     0},
    {"download/files/gc/img/social/userbar_cover_small_orange.png",
     257,
     70,
     {1.0, 0.55, 0.05},
     {0.6, 0.3, 0.0},
     4,
     0},
    {"download/files/gc/img/social/userbar_cover_small_red.png",
     257,
     70,
     {0.9, 0.08, 0.08},
     {0.5, 0.0, 0.0},
     4,
     0},
    {"download/files/gc/img/social/userbar_cover_small_grey.png",
     257,
     70,
     {0.55, 0.55, 0.55},
     {0.3, 0.3, 0.3},
     4,
     0},
    // The friend cards' medals: the disc at the left, the right 40 clear for the new mark the card
    // puts at the same corner.
    {"download/files/gc/img/social/rank1.png", 104, 64, {1.0, 0.85, 0.0}, {0.6, 0.45, 0.0}, 4, 32},
    {"download/files/gc/img/social/rank2.png", 104, 64, {0.8, 0.82, 0.88}, {0.45, 0.45, 0.5}, 4, 32},
    {"download/files/gc/img/social/rank3.png", 104, 64, {0.72, 0.42, 0.18}, {0.4, 0.2, 0.05}, 4, 32},
    {"download/files/gc/img/social/buddyphoto_base.png", 60, 60, {0.98, 0.94, 0.82}, {0.6, 0.48, 0.3}, 4, 10},
    // The friend card's name plate, short enough that the level number the card shows in its lower
    // right corner stands clear right of it.
    {"download/files/gc/img/social/name_friend.png", 132, 48, {0.99, 0.95, 0.84}, {0.55, 0.42, 0.25}, 3, 12},
    // Tan, not cream as the chosen tab, and light enough for the tabs' brown captions.
    {"download/files/gc/img/social/sidetab_inactive.png",
     300,
     100,
     {0.88, 0.81, 0.68},
     {0.45, 0.33, 0.20},
     4,
     12},
    {"download/files/gc/img/social/sidetab_active.png", 300, 100, {1.0, 0.93, 0.7}, {0.7, 0.5, 0.2}, 4, 12},
    {"download/files/gc/img/social/sidetab_ridiv_inactive.png",
     300,
     100,
     {0.1, 0.55, 0.95},
     {0.05, 0.3, 0.6},
     4,
     12},
    {"download/files/gc/img/social/icon_friend.png", 60, 60, {0.95, 0.35, 0.35}, {0.5, 0.1, 0.1}, 3, 30},
    {"download/files/gc/img/social/icon_following.png", 60, 60, {0.35, 0.75, 0.35}, {0.1, 0.4, 0.1}, 3, 30},
    {"download/files/gc/img/social/icon_follower.png", 60, 60, {0.35, 0.55, 0.95}, {0.1, 0.25, 0.5}, 3, 30},
    {"download/files/gc/img/social/icon_search.png", 60, 60, {0.9, 0.8, 0.3}, {0.5, 0.4, 0.05}, 3, 30},
    {"download/files/gc/img/social/icon_recommend.png",
     60,
     60,
     {0.85, 0.45, 0.85},
     {0.45, 0.15, 0.45},
     3,
     30},
    {"download/files/gc/img/social/bg_innertable.png",
     120,
     120,
     {0.98, 0.94, 0.84},
     {0.70, 0.58, 0.38},
     5,
     14},
    {"download/files/gc/img/social/btn_rect_small_n.png",
     330,
     100,
     {1.00, 0.80, 0.60},
     {0.70, 0.40, 0.12},
     4,
     16},
    {"download/files/gc/img/social/btn_select.png", 320, 100, {1.0, 1.0, 0.95}, {0.55, 0.5, 0.4}, 4, 16},
    {"download/files/gc/img/social/bar_input.png", 640, 100, {0.36, 0.26, 0.16}, {0.22, 0.15, 0.08}, 4, 12},
    {"download/files/gc/img/social/btn_search.png", 100, 100, {0.2, 0.6, 0.95}, {0.05, 0.3, 0.55}, 4, 16},
    {"download/files/gc/img/social/btn_select_large.png",
     560,
     100,
     {1.0, 1.0, 0.95},
     {0.55, 0.5, 0.4},
     4,
     16},
    {"download/files/gc/img/social/blank_search_plyerlist.png",
     740,
     140,
     {0.96, 0.92, 0.84},
     {0.62, 0.52, 0.38},
     4,
     14},
    {"download/files/gc/img/social/bg_social_top.png",
     1920,
     180,
     {0.45, 0.25, 0.12},
     {0.25, 0.12, 0.05},
     4,
     0},
    {"download/files/gc/img/social/bg_table.png", 120, 120, {0.80, 0.62, 0.40}, {0.45, 0.30, 0.15}, 8, 18},
    {"download/files/gc/img/social/playerinfo_cutin.png",
     180,
     180,
     {0.95, 0.75, 0.30},
     {0.55, 0.35, 0.10},
     6,
     90},
    {"download/files/gc/img/social/tab_inactive_normal.png",
     322,
     150,
     {0.62, 0.50, 0.36},
     {0.35, 0.25, 0.15},
     5,
     16},
    {"download/files/gc/img/social/tab_active_normal.png",
     322,
     150,
     {0.20, 0.65, 0.95},
     {0.05, 0.30, 0.55},
     5,
     16},
    {"gamecenter/system/bg.png", 480, 270, {0.55, 0.78, 0.92}, {0.20, 0.40, 0.60}, 8, 0},
    {"gamecenter/system/Wi-Fi.png", 120, 64, {0.20, 0.70, 0.30}, {0.05, 0.35, 0.10}, 4, 12},
    {"gamecenter/system/3G-LTE.png", 120, 64, {0.95, 0.60, 0.15}, {0.55, 0.30, 0.05}, 4, 12},
    // Pale blue under the terms' reddish agree labels.
    {"gamecenter/terms/btn_rect1_normal.png", 600, 120, {0.86, 0.92, 1.0}, {0.10, 0.25, 0.55}, 6, 24},
    {"gamecenter/terms/bg_btn_check.png", 80, 80, {1.0, 1.0, 1.0}, {0.35, 0.35, 0.35}, 6, 10},
    {"gamecenter/terms/btn_check_normal.png", 60, 60, {0.90, 0.15, 0.20}, {0.50, 0.05, 0.10}, 4, 8},
    {"download/files/gc/img/platFormLogin/btn_ridivlogin.png",
     560,
     140,
     {0.10, 0.55, 0.95},
     {0.02, 0.20, 0.50},
     6,
     28},
    {"download/files/gc/img/platFormLogin/btn_selflogin_startgame.png",
     560,
     140,
     {0.95, 0.80, 0.10},
     {0.55, 0.40, 0.02},
     6,
     28},
    {"download/files/gc/img/platFormLogin/btn_selflogin_resetdata.png",
     340,
     110,
     {0.85, 0.30, 0.30},
     {0.45, 0.10, 0.10},
     6,
     20},
    {"download/files/gc/img/platFormLogin/btn_selflogin_changeuser.png",
     340,
     110,
     {0.40, 0.75, 0.45},
     {0.15, 0.40, 0.20},
     6,
     20},
    {"download/files/gc/img/platFormLogin/btn_selflogin_question.png",
     340,
     110,
     {0.65, 0.50, 0.85},
     {0.30, 0.20, 0.50},
     6,
     20},
    {"download/files/gc/img/nickname/newprofile_cha.png",
     300,
     420,
     {0.98, 0.75, 0.55},
     {0.55, 0.35, 0.20},
     6,
     40},
    {"download/files/gc/img/nickname/newprofile_name.png",
     520,
     110,
     {1.0, 1.0, 0.85},
     {0.45, 0.45, 0.20},
     6,
     18},
    {"download/files/gc/img/nickname/newprofile_scrpy_normal.png",
     760,
     380,
     {0.92, 0.97, 1.0},
     {0.30, 0.50, 0.70},
     6,
     60},
    {"download/files/gc/img/nickname/newprofile_scrpy_touch.png",
     760,
     380,
     {0.80, 0.90, 1.0},
     {0.30, 0.50, 0.70},
     6,
     60},
    // The Japanese mini-profile and today's recommended friends: the greeting panel.
    {"download/files/gc/img/todayRecommendFriend/jpblank_info3_user.png",
     760,
     340,
     {0.96, 1.0, 0.90},
     {0.45, 0.60, 0.30},
     4,
     20},
    // Franchise founding form, its pickers, the emblem maker and the own-franchise info view.
    {"download/files/gc/img/franchise/bg_user9.png", 120, 120, {0.97, 0.95, 0.88}, {0.60, 0.52, 0.36}, 5, 18},
    // Pale, so that the size filters' brown words read on it as well as the dark outlined ones.
    {"download/files/gc/img/franchise/btn_rect_mini_normal.png",
     240,
     80,
     {0.88, 0.96, 0.82},
     {0.25, 0.52, 0.28},
     4,
     16},
    // A mid tone under both texts it carries: the search's white words and the form's and the
    // chat's dark ones.
    {"download/files/gc/img/franchise/bar_input.png", 120, 90, {0.60, 0.49, 0.36}, {0.35, 0.27, 0.18}, 4, 14},
    {"download/files/gc/img/franchise/blank_franchise_greeting.png",
     120,
     120,
     {1.00, 0.99, 0.93},
     {0.60, 0.55, 0.40},
     4,
     18},
    {"download/files/gc/img/franchise/btn_select_normal.png",
     300,
     90,
     {0.95, 0.85, 0.55},
     {0.60, 0.45, 0.15},
     4,
     18},
    {"download/files/gc/img/franchise/btn_basic_normal.png",
     300,
     110,
     {0.98, 0.62, 0.15},
     {0.60, 0.32, 0.05},
     5,
     24},
    {"download/files/gc/img/franchise/bg_tab_popup_small.png",
     120,
     129,
     {0.55, 0.30, 0.15},
     {0.35, 0.18, 0.08},
     4,
     18},
    {"download/files/gc/img/franchise/bg_tab_popup_big.png",
     120,
     129,
     {0.55, 0.30, 0.15},
     {0.35, 0.18, 0.08},
     4,
     18},
    {"download/files/gc/img/franchise/btn_rect2_normal.png",
     440,
     110,
     {0.95, 0.90, 0.75},
     {0.55, 0.45, 0.25},
     4,
     18},
    {"download/files/gc/img/franchise/btn_rect2_touch.png",
     440,
     110,
     {0.85, 0.78, 0.60},
     {0.55, 0.45, 0.25},
     4,
     18},
    {"download/files/gc/img/franchise/bg_innertable_light.png",
     120,
     120,
     {0.99, 0.97, 0.90},
     {0.75, 0.65, 0.45},
     4,
     16},
    {"download/files/gc/img/franchise/bg_dashline_popup_big.png",
     1200,
     6,
     {0.70, 0.60, 0.45},
     {0.70, 0.60, 0.45},
     0,
     0},
    // The profile editor's divider across its panel (1315 wide, 40 in on each side).
    {"download/files/gc/img/todayRecommendFriend/bg_dashline_popup_big.png",
     1235,
     4,
     {0.70, 0.60, 0.45},
     {0.60, 0.48, 0.30},
     0,
     0},
    // Franchise history popups: the panel's picture, the run and member rows, the goal gauges.
    {"download/files/gc/img/franchise/blank_article.png",
     120,
     120,
     {1.00, 0.95, 0.80},
     {0.62, 0.45, 0.22},
     4,
     18},
    {"download/files/gc/img/franchise/blank_article_sub.png",
     120,
     120,
     {0.90, 0.95, 1.00},
     {0.35, 0.50, 0.70},
     4,
     18},
    {"download/files/gc/img/franchise/bg_dashline_popup_medium.png",
     900,
     6,
     {0.70, 0.60, 0.45},
     {0.70, 0.60, 0.45},
     0,
     0},
    {"download/files/gc/img/franchise/gauge_frn_goal2_bg.png",
     300,
     32,
     {0.25, 0.20, 0.18},
     {0.12, 0.10, 0.08},
     3,
     12},
    {"download/files/gc/img/franchise/gauge_frn_goal2_green.png",
     290,
     22,
     {0.15, 0.80, 0.25},
     {0.15, 0.80, 0.25},
     0,
     10},
    {"download/files/gc/img/franchise/gauge_frn_goal2_yellow.png",
     290,
     22,
     {1.00, 0.85, 0.10},
     {1.00, 0.85, 0.10},
     0,
     10},
    {"download/files/gc/img/franchise/btn_rect_small_normal.png",
     250,
     90,
     {0.30, 0.55, 0.85},
     {0.15, 0.30, 0.55},
     4,
     16},
    {"download/files/gc/img/franchise/blank_franchise_plyerlist.png",
     120,
     120,
     {1.00, 0.97, 0.88},
     {0.65, 0.55, 0.35},
     4,
     18},
    {"download/files/gc/img/franchise/btn_tiny_normal.png",
     170,
     70,
     {0.35, 0.60, 0.90},
     {0.15, 0.30, 0.55},
     4,
     14},
    {"download/files/gc/img/franchise/bg_btn_check.png",
     80,
     80,
     {0.92, 0.92, 0.92},
     {0.45, 0.45, 0.45},
     4,
     10},
    {"download/files/gc/img/franchise/btn_check_normal.png",
     80,
     80,
     {0.20, 0.75, 0.25},
     {0.10, 0.40, 0.12},
     4,
     10},
    // Franchise chat and join-request popup: the list's watermark, the request message panel and
    // the pressed "more" button.
    {"download/files/gc/img/franchise/blank_message.png",
     480,
     430,
     {1.00, 0.98, 0.90},
     {0.62, 0.50, 0.30},
     5,
     30},
    // Franchise quest map.
    {"download/files/gc/img/franchiseQuest/basebar_table.png",
     320,
     70,
     {0.35, 0.25, 0.15},
     {0.20, 0.12, 0.05},
     4,
     30},
    {"download/files/gc/img/franchiseQuest/icon_ui_license.png",
     64,
     64,
     {0.20, 0.55, 0.90},
     {0.10, 0.30, 0.55},
     4,
     12},
    {"download/files/gc/img/franchiseQuest/icon_ui_point.png",
     64,
     64,
     {0.95, 0.75, 0.10},
     {0.55, 0.40, 0.05},
     4,
     32},
    // The stars stand in rows 48 apart on a quest card, 50 apart on the store information.
    {"download/files/gc/img/franchiseQuest/icon_ui_star_bronze.png",
     44,
     44,
     {0.75, 0.45, 0.20},
     {0.45, 0.25, 0.10},
     3,
     22},
    {"download/files/gc/img/franchiseQuest/icon_ui_star_silver.png",
     44,
     44,
     {0.78, 0.80, 0.85},
     {0.45, 0.45, 0.50},
     3,
     22},
    {"download/files/gc/img/franchiseQuest/icon_ui_star_gold.png",
     44,
     44,
     {1.00, 0.82, 0.10},
     {0.60, 0.45, 0.05},
     3,
     22},
    {"download/files/gc/img/franchiseQuest/btn_exit.png",
     90,
     90,
     {0.85, 0.30, 0.30},
     {1.00, 1.00, 1.00},
     6,
     45},
    // A locked quest's cover is light grey, so the dark words under its padlock read on it.
    {"download/files/gc/img/franchiseQuest/difficulty_card_lock.png",
     300,
     540,
     {0.72, 0.72, 0.76},
     {0.38, 0.38, 0.44},
     6,
     24},
    {"download/files/gc/img/franchiseQuest/lock.png", 90, 110, {0.85, 0.85, 0.85}, {0.40, 0.40, 0.40}, 4, 14},
    // Franchise delivery store: post-its, stamps, goal gauge and stars, cool-time panel, buttons.
    {"download/files/gc/img/franchiseQuest/postit_yellow.png",
     230,
     260,
     {1.00, 0.90, 0.20},
     {0.70, 0.55, 0.05},
     4,
     6},
    {"download/files/gc/img/franchiseQuest/postit_blue.png",
     230,
     260,
     {0.35, 0.60, 0.95},
     {0.15, 0.30, 0.60},
     4,
     6},
    {"download/files/gc/img/franchiseQuest/mark_check.png",
     56,
     56,
     {0.15, 0.75, 0.25},
     {0.05, 0.40, 0.10},
     4,
     28},
    {"download/files/gc/img/franchiseQuest/mark_o.png",
     150,
     150,
     {0.90, 0.20, 0.20},
     {0.55, 0.05, 0.05},
     8,
     75},
    {"download/files/gc/img/franchiseQuest/mark_o_other.png",
     150,
     150,
     {0.60, 0.25, 0.85},
     {0.30, 0.10, 0.50},
     8,
     75},
    {"download/files/gc/img/franchiseQuest/mark_x.png",
     150,
     150,
     {0.30, 0.30, 0.30},
     {0.10, 0.10, 0.10},
     8,
     16},
    {"download/files/gc/img/franchiseQuest/balloon_food_name.png",
     260,
     120,
     {1.00, 1.00, 1.00},
     {0.40, 0.40, 0.40},
     4,
     30},
    {"download/files/gc/img/franchiseQuest/gauge_frn_goal_bg.png",
     320,
     40,
     {0.25, 0.20, 0.20},
     {0.10, 0.08, 0.08},
     4,
     20},
    {"download/files/gc/img/franchiseQuest/gauge_frn_goal.png",
     312,
     32,
     {0.20, 0.85, 0.30},
     {0.20, 0.85, 0.30},
     0,
     16},
    {"download/files/gc/img/franchiseQuest/gauge_frn_goal_star_bg.png",
     60,
     60,
     {0.35, 0.35, 0.40},
     {0.15, 0.15, 0.20},
     3,
     30},
    {"download/files/gc/img/franchiseQuest/gauge_frn_goal_star_bronze.png",
     48,
     48,
     {0.80, 0.45, 0.15},
     {0.50, 0.25, 0.05},
     3,
     24},
    {"download/files/gc/img/franchiseQuest/gauge_frn_goal_star_silver.png",
     48,
     48,
     {0.85, 0.87, 0.92},
     {0.50, 0.50, 0.55},
     3,
     24},
    {"download/files/gc/img/franchiseQuest/gauge_frn_goal_star_gold.png",
     48,
     48,
     {1.00, 0.80, 0.00},
     {0.60, 0.45, 0.00},
     3,
     24},
    {"download/files/gc/img/franchiseQuest/progress_table.png",
     300,
     150,
     {0.30, 0.25, 0.45},
     {0.15, 0.10, 0.25},
     4,
     16},
    {"download/files/gc/img/franchiseQuest/progress_gauge.png",
     100,
     100,
     {0.95, 0.40, 0.60},
     {0.95, 0.40, 0.60},
     0,
     50},
    {"download/files/gc/img/franchiseQuest/btn_boost.png",
     300,
     100,
     {0.90, 0.30, 0.60},
     {0.55, 0.10, 0.30},
     5,
     20},
    {"download/files/gc/img/franchiseQuest/btn_difficulty.png",
     160,
     140,
     {0.40, 0.70, 0.40},
     {0.15, 0.40, 0.15},
     5,
     20},
    {"download/files/gc/img/franchiseQuest/icon_ui_ruby.png",
     64,
     64,
     {0.90, 0.10, 0.30},
     {0.50, 0.05, 0.15},
     4,
     12},
    {"download/files/gc/img/franchise/btn_message.png",
     190,
     110,
     {0.30, 0.70, 0.45},
     {0.15, 0.40, 0.25},
     4,
     20},
    {"download/files/gc/img/franchise/btn_log.png", 190, 110, {0.45, 0.45, 0.75}, {0.20, 0.20, 0.45}, 4, 20},
    {"download/files/gc/img/franchise/share_mark_new.png",
     48,
     48,
     {0.95, 0.15, 0.15},
     {1.00, 1.00, 1.00},
     3,
     24},
    // Franchise map shop node.
    {"download/files/gc/img/franchise/gauge_frn_point_bg.png",
     240,
     36,
     {0.25, 0.20, 0.15},
     {0.10, 0.08, 0.05},
     3,
     16},
    {"download/files/gc/img/franchise/gauge_frn_point.png",
     230,
     26,
     {0.20, 0.85, 0.30},
     {0.20, 0.85, 0.30},
     0,
     12},
    // The Japanese and global friends screens: share and favourites tabs, help, banners, Facebook.
    {"download/files/gc/img/social/sidetab_share_inactive.png",
     300,
     100,
     {0.45, 0.62, 0.36},
     {0.2, 0.35, 0.15},
     4,
     12},
    {"download/files/gc/img/social/sidetab_share_active.png",
     300,
     100,
     {0.75, 0.95, 0.6},
     {0.3, 0.55, 0.2},
     4,
     12},
    {"download/files/gc/img/social/icon_favorite.png", 60, 60, {1.0, 0.8, 0.1}, {0.55, 0.4, 0.0}, 3, 30},
    {"download/files/gc/img/social/icon_social.png", 60, 60, {0.23, 0.35, 0.6}, {0.1, 0.15, 0.35}, 3, 30},
    {"download/files/gc/img/social/banner_favorite_guide.png",
     900,
     300,
     {1.0, 0.9, 0.55},
     {0.7, 0.5, 0.1},
     6,
     30},
    {"download/files/gc/img/social/banner_share.png", 1100, 380, {0.8, 0.93, 1.0}, {0.3, 0.5, 0.7}, 6, 30},
    {"download/files/gc/img/social/btn_share.png", 360, 120, {0.2, 0.7, 0.35}, {0.05, 0.35, 0.15}, 5, 20},
    {"download/files/gc/img/social/btn_help_normal.png", 100, 100, {0.3, 0.6, 0.95}, {0.1, 0.3, 0.6}, 4, 50},
    {"download/files/gc/img/social/btn_help_touch.png", 100, 100, {0.2, 0.45, 0.8}, {0.1, 0.3, 0.6}, 4, 50},
    {"download/files/gm/code_fix/ui/sns_icon/icon_sns_facebook.png",
     64,
     64,
     {0.23, 0.35, 0.6},
     {1.0, 1.0, 1.0},
     4,
     10},
    // Behind the board list: wider than its two columns of boards (62 to 1728 of the 1790 table) and
    // than its articles (30 to 1760).
    {"download/files/gc/img/social/bg_board.png", 1766, 700, {0.96, 0.9, 0.78}, {0.75, 0.62, 0.42}, 4, 20},
    {"download/files/gc/img/social/bg_ranking.png", 1500, 700, {0.94, 0.92, 0.8}, {0.72, 0.62, 0.4}, 4, 20},
    {"download/files/gc/img/social/name_table.png", 120, 171, {0.45, 0.3, 0.16}, {0.3, 0.18, 0.08}, 4, 18},
    {"download/files/gc/img/social/icon_table.png", 142, 137, {0.85, 0.72, 0.5}, {0.55, 0.42, 0.25}, 4, 16},
    {"download/files/gc/img/social/icon_note.png", 96, 96, {0.3, 0.62, 0.88}, {0.1, 0.32, 0.55}, 3, 10},
    {"download/files/gc/img/social/name_table_arrow.png", 40, 60, {0.98, 0.88, 0.6}, {0.7, 0.55, 0.3}, 2, 6},
    {"download/files/gc/img/social/btn_back.png", 300, 100, {0.55, 0.75, 0.95}, {0.2, 0.4, 0.65}, 4, 16},
    // As the franchise's list rows: white rank and nickname on the left, the brown score on the right.
    {"download/files/gc/img/social/rank_slot.png",
     1500,
     170,
     {0.55, 0.40, 0.25},
     {0.40, 0.28, 0.15},
     4,
     18,
     2 / 3.0,
     0,
     {0.96, 0.92, 0.80}},
    {"download/files/gc/img/social/rank_slot_player.png",
     1500,
     170,
     {0.30, 0.55, 0.30},
     {0.18, 0.38, 0.18},
     4,
     18,
     2 / 3.0,
     0,
     {0.90, 0.97, 0.86}},
    {"download/files/gc/img/social/icon_you.png", 64, 40, {0.95, 0.3, 0.55}, {0.6, 0.1, 0.3}, 3, 10},
    {"download/files/gc/img/social/buddyitem_rankmark_1.png",
     70,
     70,
     {1.0, 0.85, 0.0},
     {0.6, 0.45, 0.0},
     3,
     8},
    {"download/files/gc/img/social/buddyitem_rankmark_2.png",
     70,
     70,
     {0.75, 0.78, 0.82},
     {0.4, 0.42, 0.46},
     3,
     8},
    {"download/files/gc/img/social/buddyitem_rankmark_3.png",
     70,
     70,
     {0.8, 0.5, 0.2},
     {0.45, 0.25, 0.05},
     3,
     8},
    {"download/files/gc/img/social/buddyitem_rankmark_4.png",
     70,
     70,
     {0.25, 0.55, 0.85},
     {0.1, 0.3, 0.55},
     3,
     8},
    {"download/files/gc/img/social/buddyitem_rankmark_5.png",
     70,
     70,
     {0.4, 0.75, 0.4},
     {0.15, 0.45, 0.15},
     3,
     8},
    {"download/files/gc/img/social/icon_rank_career.png", 60, 60, {0.9, 0.4, 0.2}, {0.5, 0.2, 0.05}, 3, 30},
    {"download/files/gc/img/social/icon_rank_salesgold.png",
     60,
     60,
     {0.95, 0.8, 0.15},
     {0.55, 0.45, 0.05},
     3,
     30},
    {"download/files/gc/img/social/icon_rank_albaaccept.png",
     60,
     60,
     {0.3, 0.7, 0.6},
     {0.1, 0.4, 0.3},
     3,
     30},
    {"download/files/gc/img/social/icon_rank_help.png", 60, 60, {0.6, 0.4, 0.85}, {0.3, 0.15, 0.5}, 3, 30},
    {"download/files/gc/img/social/icon_rank_follower.png",
     60,
     60,
     {0.35, 0.55, 0.95},
     {0.1, 0.25, 0.5},
     3,
     30},
    {"download/files/gc/img/social/icon_rank_visitor.png", 60, 60, {0.85, 0.35, 0.6}, {0.5, 0.1, 0.3}, 3, 30},
    // The splash's second logo and the Japanese ID login, sign-up and password popups: the balloon,
    // the field and the pressed year, month and day buttons.
    {"images/logo_2.png", 480, 270, {0.95, 0.45, 0.60}, {0.50, 0.10, 0.25}, 10, 0},
    {"download/files/gc/img/nickname/jpnewprofile_scrpy.png",
     760,
     300,
     {0.95, 0.98, 0.88},
     {0.35, 0.55, 0.25},
     6,
     60},
    {"download/files/gc/img/nickname/jpnewprofile_edit_table9.png",
     200,
     80,
     {1.0, 1.0, 1.0},
     {0.40, 0.40, 0.55},
     5,
     16},
    {"download/files/gc/img/selectSex/btn_rect2_touch.png",
     440,
     100,
     {0.90, 0.70, 0.30},
     {0.6, 0.45, 0.1},
     5,
     16},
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

// `inset` leaves a transparent margin of that many pixels around the shape.
// The name a picture's caption line gives: its path without "download/files/".
std::string captionName(const std::string& path) {
    const std::string prefix = "download/files/";
    return path.compare(0, prefix.size(), prefix) == 0 ? path.substr(prefix.size()) : path;
}

// Fills the current path in the picture's fill colour and outlines it in its border colour.
void fillOutlined(cairo_t* cr, const Picture& p, double lineWidth) {
    assets::fillOutlined(cr, {p.fill.r, p.fill.g, p.fill.b}, {p.border.r, p.border.g, p.border.b}, lineWidth);
}

// Strokes the current path `width` wide in the fill colour within an edge of the border colour, a
// sixth of the width on each side.
void strokeEdged(cairo_t* cr, const Picture& p, double width) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_source_rgb(cr, p.border.r, p.border.g, p.border.b);
    cairo_set_line_width(cr, width);
    cairo_stroke_preserve(cr);
    cairo_set_source_rgb(cr, p.fill.r, p.fill.g, p.fill.b);
    cairo_set_line_width(cr, width * 2 / 3);
    cairo_stroke(cr);
}

bool endsWith(const std::string& s, const char* tail) {
    const size_t n = std::strlen(tail);
    return s.size() >= n && s.compare(s.size() - n, n, tail) == 0;
}

// A dashed rule across the middle of the picture, in the border colour, on transparency.
void drawDashes(cairo_t* cr, const Picture& p) {
    const double dash[] = {std::max(4.0, p.h * 3.0), std::max(3.0, p.h * 2.0)};
    cairo_set_dash(cr, dash, 2, 0);
    cairo_move_to(cr, 0, p.h / 2.0);
    cairo_line_to(cr, p.w, p.h / 2.0);
    cairo_set_source_rgb(cr, p.border.r, p.border.g, p.border.b);
    cairo_set_line_width(cr, p.h);
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
}

// A clear picture with a rest below `restY`: only that part, a framed tray of the rest colour; the
// band above stays clear for what stands there under the picture.
void drawTray(cairo_t* cr, const Picture& p, double inset) {
    const double half = p.borderWidth / 2 + inset, top = p.h * p.restY;
    roundedRect(cr, half, top + half, p.w - 2 * half, p.h - top - 2 * half, p.radius);
    cairo_set_source_rgb(cr, p.rest.r, p.rest.g, p.rest.b);
    cairo_fill_preserve(cr);
    cairo_set_source_rgb(cr, p.border.r, p.border.g, p.border.b);
    cairo_set_line_width(cr, p.borderWidth);
    cairo_stroke(cr);
}

// A white arrow head with a dark outline in the middle of the button, pointing `dx`, `dy`.
void drawArrowHead(cairo_t* cr, const Picture& p, double dx, double dy) {
    const double cx = p.w / 2.0, cy = p.h / 2.0, r = std::min(p.w, p.h) * 0.3;
    const double nx = -dy, ny = dx;  // across the arrow
    cairo_move_to(cr, cx + dx * r, cy + dy * r);
    cairo_line_to(cr, cx - dx * r * 0.7 + nx * r, cy - dy * r * 0.7 + ny * r);
    cairo_line_to(cr, cx - dx * r * 0.7 - nx * r, cy - dy * r * 0.7 - ny * r);
    cairo_close_path(cr);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_fill_preserve(cr);
    cairo_set_source_rgb(cr, 0.15, 0.12, 0.10);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
}

// Someone without a picture yet: a pale head and shoulders on the picture's fill.
void drawSilhouette(cairo_t* cr, const Picture& p) {
    const double cx = p.w / 2.0, u = std::min(p.w, p.h) / 100.0;
    cairo_set_source_rgb(cr, 0.93, 0.94, 0.96);
    cairo_arc(cr, cx, 40 * u, 19 * u, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_move_to(cr, cx - 36 * u, p.h - 6 * u);
    cairo_curve_to(cr, cx - 36 * u, 62 * u, cx + 36 * u, 62 * u, cx + 36 * u, p.h - 6 * u);
    cairo_close_path(cr);
    cairo_fill(cr);
}

// A ribbon across the picture and its bow on top: the lottery's prize boxes.
void drawGiftRibbon(cairo_t* cr, const Picture& p) {
    cairo_set_source_rgb(cr, 0.95, 0.25, 0.30);
    cairo_rectangle(cr, p.w * 0.44, p.borderWidth, p.w * 0.12, p.h - 2 * p.borderWidth);
    cairo_rectangle(cr, p.borderWidth, p.h * 0.4, p.w - 2 * p.borderWidth, p.h * 0.14);
    cairo_fill(cr);
    for (int side = -1; side <= 1; side += 2) {
        cairo_move_to(cr, p.w * 0.5, p.h * 0.4);
        cairo_curve_to(cr, p.w * (0.5 + side * 0.1), p.h * 0.05, p.w * (0.5 + side * 0.35), p.h * 0.1,
                       p.w * 0.5, p.h * 0.4);
        cairo_set_source_rgb(cr, 0.95, 0.25, 0.30);
        cairo_fill_preserve(cr);
        cairo_set_source_rgb(cr, 0.5, 0.1, 0.12);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    }
}

// The host figure of the framework's windows, from the waist up inside the picture's face.
void drawCutIn(cairo_t* cr, const Picture& p) {
    cairo_save(cr);
    roundedRect(cr, p.borderWidth, p.borderWidth, p.w - 2 * p.borderWidth, p.h - 2 * p.borderWidth,
                std::max(0.0, p.radius - p.borderWidth / 2));
    cairo_clip(cr);
    assets::drawBust(cr, p.w, p.h,
                     {{0.90, 0.30, 0.25}, {0.25, 0.25, 0.35}, {0.98, 0.82, 0.68}, {0.35, 0.2, 0.1}}, 0.6);
    cairo_restore(cr);
}

// Two friends side by side, faint, behind a friends list.
void drawFriends(cairo_t* cr, const Picture& p) {
    cairo_push_group(cr);
    for (int side = -1; side <= 1; side += 2)
        assets::drawFigure(cr, p.w / 2.0 + side * p.w * 0.18, p.h * 0.9, p.h * 0.75,
                           {side < 0 ? assets::Rgb{0.3, 0.6, 0.9} : assets::Rgb{0.95, 0.5, 0.3},
                            {0.3, 0.3, 0.4},
                            {0.98, 0.82, 0.68},
                            {0.35, 0.2, 0.1}},
                           false, 0.2, side < 0 ? 1 : 0.2);
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, 0.22);
}

// A shop awning over a card (the profiles' and the friend cards' covers): stripes of the picture's fill and
// white, with a scalloped hem, clear below the hem. With a valance (the profiles' wide awnings, which
// the cards write the closeness on 37 below their top), a plain board of the awning's light colour covers the
// stripes' upper part, so the dark text stands on one ground instead of across the stripes.
void drawAwning(cairo_t* cr, const Picture& p, bool valance) {
    const double band = p.h * (valance ? 0.82 : 0.62), lip = p.h - band - p.borderWidth;
    // An odd count one above a multiple of four, the stripes of the fill on even places: both ends
    // and the middle stripe show the awning's colour.
    const double wide = p.w / (p.h * 0.9);
    const int stripes = std::max(5, 4 * static_cast<int>(std::lround((wide - 1) / 4)) + 1);
    const double sw = static_cast<double>(p.w) / stripes;
    for (int i = 0; i < stripes; ++i) {
        const double x = i * sw;
        cairo_new_path(cr);
        cairo_move_to(cr, x, p.borderWidth);
        cairo_line_to(cr, x + sw, p.borderWidth);
        cairo_line_to(cr, x + sw, band);
        cairo_curve_to(cr, x + sw, band + lip * 1.3, x, band + lip * 1.3, x, band);
        cairo_close_path(cr);
        const Rgb c = i % 2 ? Rgb{1, 1, 1} : p.fill;
        cairo_set_source_rgb(cr, c.r, c.g, c.b);
        cairo_fill_preserve(cr);
        cairo_set_source_rgb(cr, p.border.r, p.border.g, p.border.b);
        cairo_set_line_width(cr, p.borderWidth * 0.75);
        cairo_stroke(cr);
    }
    if (valance) {
        cairo_rectangle(cr, p.borderWidth / 2, p.borderWidth / 2, p.w - p.borderWidth, p.h * 0.68);
        cairo_set_source_rgb(cr, p.fill.r, p.fill.g, p.fill.b);
        cairo_fill_preserve(cr);
        cairo_set_source_rgb(cr, p.border.r, p.border.g, p.border.b);
        cairo_set_line_width(cr, p.borderWidth * 0.75);
        cairo_stroke(cr);
    }
    // The bar the awning hangs from.
    cairo_rectangle(cr, 0, 0, p.w, p.borderWidth * 2);
    cairo_set_source_rgb(cr, p.border.r, p.border.g, p.border.b);
    cairo_fill(cr);
}

// A pencil across the picture's face: a button that edits what it sits on.
void drawPencil(cairo_t* cr, const Picture& p) {
    const double u = std::min(p.w, p.h) / 100.0;
    cairo_save(cr);
    cairo_translate(cr, p.w / 2.0, p.h / 2.0);
    cairo_rotate(cr, -M_PI / 4);
    cairo_rectangle(cr, -30 * u, -10 * u, 48 * u, 20 * u);
    cairo_set_source_rgb(cr, 1.0, 0.85, 0.25);
    cairo_fill_preserve(cr);
    cairo_set_source_rgb(cr, 0.25, 0.15, 0.05);
    cairo_set_line_width(cr, 3 * u);
    cairo_stroke(cr);
    cairo_rectangle(cr, -38 * u, -10 * u, 8 * u, 20 * u);
    cairo_set_source_rgb(cr, 1.0, 0.6, 0.7);
    cairo_fill_preserve(cr);
    cairo_set_source_rgb(cr, 0.25, 0.15, 0.05);
    cairo_stroke(cr);
    cairo_move_to(cr, 18 * u, -10 * u);
    cairo_line_to(cr, 38 * u, 0);
    cairo_line_to(cr, 18 * u, 10 * u);
    cairo_close_path(cr);
    cairo_set_source_rgb(cr, 0.98, 0.90, 0.75);
    cairo_fill_preserve(cr);
    cairo_set_source_rgb(cr, 0.25, 0.15, 0.05);
    cairo_stroke(cr);
    cairo_move_to(cr, 31 * u, -3.5 * u);
    cairo_line_to(cr, 38 * u, 0);
    cairo_line_to(cr, 31 * u, 3.5 * u);
    cairo_close_path(cr);
    cairo_fill(cr);
    cairo_restore(cr);
}

// A note page with ruled lines and a folded corner on the picture's face: the boards' icon.
void drawNote(cairo_t* cr, const Picture& p) {
    const double u = std::min(p.w, p.h) / 100.0, x = 24 * u, y = 16 * u, w = 52 * u, h = 68 * u;
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x + w - 14 * u, y);
    cairo_line_to(cr, x + w, y + 14 * u);
    cairo_line_to(cr, x + w, y + h);
    cairo_line_to(cr, x, y + h);
    cairo_close_path(cr);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_fill_preserve(cr);
    cairo_set_source_rgb(cr, 0.15, 0.2, 0.3);
    cairo_set_line_width(cr, 3 * u);
    cairo_stroke(cr);
    for (int i = 0; i < 4; ++i) {
        cairo_move_to(cr, x + 8 * u, y + (24 + i * 12) * u);
        cairo_line_to(cr, x + w - 8 * u, y + (24 + i * 12) * u);
    }
    cairo_set_line_width(cr, 3 * u);
    cairo_set_source_rgb(cr, 0.45, 0.6, 0.8);
    cairo_stroke(cr);
}

// A white sign on the picture's face: the gender marks (a ring with an arrow, a ring with a cross,
// a ring alone for none given) and the location's map pin.
void drawProfileSign(cairo_t* cr, const Picture& p, const std::string& file) {
    const double cx = p.w / 2.0, cy = p.h / 2.0, u = std::min(p.w, p.h) / 100.0;
    cairo_new_path(cr);
    if (file == "ico_location.png") {
        cairo_arc(cr, cx, cy - 8 * u, 20 * u, M_PI, 2 * M_PI);
        cairo_line_to(cr, cx, cy + 32 * u);
        cairo_close_path(cr);
        cairo_new_sub_path(cr);
        cairo_arc(cr, cx, cy - 8 * u, 8 * u, 0, 2 * M_PI);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_fill(cr);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
        return;
    }
    const bool male = file == "ico_male.png", female = file == "ico_female.png";
    const double r = 16 * u, ry = male ? cy + 6 * u : female ? cy - 8 * u : cy, rx = male ? cx - 6 * u : cx;
    cairo_arc(cr, rx, ry, r, 0, 2 * M_PI);
    if (male) {
        const double d = r * 0.7071;
        cairo_move_to(cr, rx + d, ry - d);
        cairo_line_to(cr, cx + 26 * u, cy - 26 * u);
        cairo_move_to(cr, cx + 8 * u, cy - 26 * u);
        cairo_line_to(cr, cx + 26 * u, cy - 26 * u);
        cairo_line_to(cr, cx + 26 * u, cy - 8 * u);
    } else if (female) {
        cairo_move_to(cr, cx, ry + r);
        cairo_line_to(cr, cx, cy + 34 * u);
        cairo_move_to(cr, cx - 12 * u, cy + 22 * u);
        cairo_line_to(cr, cx + 12 * u, cy + 22 * u);
    }
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_set_line_width(cr, 8 * u);
    cairo_stroke(cr);
}

// The pictures that are a drawing alone on transparency, by their file name: the daily bonus's title
// stars and the franchise quests' bronze, silver and gold stars (and the goal gauge's empty ones), a locked
// quest's padlock, the board rows' arrow tab and the hosts standing beside the bonus, friend-added and
// nickname windows. True when the picture is one.
bool drawShapeOnly(cairo_t* cr, const Picture& p, const std::string& file) {
    if (file == "07_accrue_title.png") {
        // The running count's plate: a band round the count only. The heading the window writes
        // from the picture's left edge near its top stands above the band, on the window's ground,
        // and the band ends short of the reward's circle the picture's foot hangs over.
        const double top = 62, bottom = 166, half = p.borderWidth / 2;
        roundedRect(cr, half, top + half, p.w - 2 * half, bottom - top - 2 * half, p.radius);
        fillOutlined(cr, p, p.borderWidth);
        return true;
    }
    if (file == "05_daily_spring.png") {
        // A binder ring over the attendance page's top edge: the loop in the picture's upper half
        // with the punched hole at its foot, clear of the heading written below the rings.
        const double top = p.borderWidth, foot = p.h * 0.5;
        cairo_arc(cr, p.w / 2.0, foot, p.w * 0.16, 0, 2 * M_PI);
        cairo_set_source_rgb(cr, 0.25, 0.22, 0.2);
        cairo_fill(cr);
        roundedRect(cr, p.w * 0.2, top, p.w * 0.6, foot - top, p.w * 0.3);
        cairo_set_source_rgb(cr, p.border.r, p.border.g, p.border.b);
        cairo_set_line_width(cr, p.w * 0.28);
        cairo_stroke_preserve(cr);
        cairo_set_source_rgb(cr, p.fill.r, p.fill.g, p.fill.b);
        cairo_set_line_width(cr, p.w * 0.16);
        cairo_stroke(cr);
        return true;
    }
    if (file == "bg_popup_pattern_radial.png") {
        // The comeback window's ground: rays of the fill and its border colour from the middle,
        // fading out towards the edges, with no outline for the heading above it and the button
        // below it to cross.
        const double cx = p.w / 2.0, cy = p.h / 2.0, reach = std::hypot(cx, cy);
        cairo_push_group(cr);
        const int rays = 24;
        for (int i = 0; i < rays; ++i) {
            const double a0 = 2 * M_PI * i / rays, a1 = 2 * M_PI * (i + 1) / rays;
            cairo_move_to(cr, cx, cy);
            cairo_arc(cr, cx, cy, reach, a0, a1);
            cairo_close_path(cr);
            const Rgb c = i % 2 ? p.border : p.fill;
            cairo_set_source_rgb(cr, c.r, c.g, c.b);
            cairo_fill(cr);
        }
        cairo_pop_group_to_source(cr);
        cairo_pattern_t* fade = cairo_pattern_create_radial(cx, cy, 0, cx, cy, std::min(cx, cy) * 1.2);
        cairo_pattern_add_color_stop_rgba(fade, 0, 0, 0, 0, 0.55);
        cairo_pattern_add_color_stop_rgba(fade, 0.6, 0, 0, 0, 0.35);
        cairo_pattern_add_color_stop_rgba(fade, 1, 0, 0, 0, 0);
        cairo_mask(cr, fade);
        cairo_pattern_destroy(fade);
        return true;
    }
    if (file.compare(0, 22, "blank_blue1_user_large") == 0) {
        // The profile's greeting: a speech balloon whose tail, in the clear strip at its left, points
        // at the picture card; its text box stands right of the picture's centre by half the strip.
        // The card's right edge lies 28 inside the strip, so the tip stops short of it.
        const double tail = 54, tipX = 32, b = p.borderWidth, half = b / 2;
        roundedRect(cr, tail + half, half, p.w - tail - 2 * half, p.h - 2 * half, p.radius);
        fillOutlined(cr, p, b);
        const double top = p.h * 0.42, tip = p.h * 0.5, bottom = p.h * 0.58;
        cairo_move_to(cr, tail + 2 * b, top);
        cairo_line_to(cr, tipX, tip);
        cairo_line_to(cr, tail + 2 * b, bottom);
        cairo_close_path(cr);
        cairo_set_source_rgb(cr, p.fill.r, p.fill.g, p.fill.b);
        cairo_fill(cr);
        cairo_move_to(cr, tail + half, top);
        cairo_line_to(cr, tipX, tip);
        cairo_line_to(cr, tail + half, bottom);
        cairo_set_source_rgb(cr, p.border.r, p.border.g, p.border.b);
        cairo_stroke(cr);
        return true;
    }
    if (file == "mark_o.png" || file == "mark_o_other.png") {
        // The stamp of a delivered order (of the player's own or another member's): a thick ring,
        // the post-it showing through its middle.
        const double r = std::min(p.w, p.h) * 0.36, width = std::min(p.w, p.h) * 0.16;
        cairo_new_path(cr);
        cairo_arc(cr, p.w / 2.0, p.h / 2.0, r, 0, 2 * M_PI);
        strokeEdged(cr, p, width);
        return true;
    }
    if (file == "mark_x.png") {
        // The stamp of an order whose time ran out: a thick cross.
        const double a = std::min(p.w, p.h) * 0.28, cx = p.w / 2.0, cy = p.h / 2.0;
        cairo_new_path(cr);
        cairo_move_to(cr, cx - a, cy - a);
        cairo_line_to(cr, cx + a, cy + a);
        cairo_move_to(cr, cx + a, cy - a);
        cairo_line_to(cr, cx - a, cy + a);
        strokeEdged(cr, p, std::min(p.w, p.h) * 0.16);
        return true;
    }
    if (file == "name_table_arrow.png") {
        // The board row's end: a tab pointing on to the board. The picture's centre sits 10 in from
        // the row's right edge, so the tab keeps clear of its right 16 pixels and stays on the row.
        cairo_move_to(cr, 2, 2);
        cairo_line_to(cr, p.w - 16, p.h / 2.0);
        cairo_line_to(cr, 2, p.h - 2);
        cairo_close_path(cr);
        fillOutlined(cr, p, p.borderWidth);
        return true;
    }
    if (file == "icon_ui_license.png") {
        // The franchise licence: a blue card with a gold seal and the lines of its text.
        const double u = std::min(p.w, p.h) / 64.0;
        roundedRect(cr, 3 * u, 10 * u, 58 * u, 44 * u, 6 * u);
        fillOutlined(cr, p, 3 * u);
        assets::drawStar(cr, 20 * u, 32 * u, 11 * u, {1.0, 0.82, 0.15});
        cairo_set_source_rgb(cr, 1, 1, 1);
        for (int i = 0; i < 3; ++i) {
            cairo_rectangle(cr, 35 * u, (21 + i * 9) * u, (i == 2 ? 14 : 20) * u, 4 * u);
            cairo_fill(cr);
        }
        return true;
    }
    if (file == "lock.png") {
        // A locked quest card's padlock: a shackle over a body with a keyhole.
        const double cx = p.w / 2.0, u = std::min(p.w, p.h) / 100.0;
        cairo_new_path(cr);
        cairo_arc(cr, cx, 44 * u, 22 * u, M_PI, 2 * M_PI);
        cairo_set_source_rgb(cr, p.border.r, p.border.g, p.border.b);
        cairo_set_line_width(cr, 10 * u);
        cairo_stroke(cr);
        roundedRect(cr, cx - 36 * u, 42 * u, 72 * u, 52 * u, 8 * u);
        cairo_set_source_rgb(cr, 0.95, 0.78, 0.20);
        cairo_fill_preserve(cr);
        cairo_set_source_rgb(cr, p.border.r, p.border.g, p.border.b);
        cairo_set_line_width(cr, 4 * u);
        cairo_stroke(cr);
        cairo_arc(cr, cx, 62 * u, 7 * u, 0, 2 * M_PI);
        cairo_rectangle(cr, cx - 3 * u, 62 * u, 6 * u, 18 * u);
        cairo_fill(cr);
        return true;
    }
    if (file.compare(0, 13, "icon_ui_star_") == 0 || file.compare(0, 20, "gauge_frn_goal_star_") == 0 ||
        file == "11_star_r.png" || file == "12_star_l.png") {
        assets::drawStar(cr, p.w / 2.0, p.h / 2.0, std::min(p.w, p.h) * 0.46, {p.fill.r, p.fill.g, p.fill.b});
        return true;
    }
    static const struct {
        const char* file;
        assets::Rgb body;
    } kHosts[] = {{"00_cha.png", {0.95, 0.55, 0.25}},
                  {"character_comeback.png", {0.35, 0.65, 0.45}},
                  {"newprofile_cha.png", {0.30, 0.55, 0.90}}};
    if (file == "woman.png") {
        assets::drawBust(cr, p.w, p.h,
                         {{0.95, 0.45, 0.60}, {0.30, 0.30, 0.40}, {0.98, 0.82, 0.68}, {0.35, 0.20, 0.10}},
                         0.2);
        return true;
    }
    for (const auto& host : kHosts) {
        if (file != host.file) continue;
        assets::drawFigure(cr, p.w / 2.0, p.h - 6, p.h * 0.94,
                           {host.body, {0.30, 0.30, 0.40}, {0.98, 0.82, 0.68}, {0.35, 0.20, 0.10}}, false,
                           0.2, 0.9);
        return true;
    }
    return false;
}

// The mark (Marks.h) a picture carries over its face, by its path's end, and how much of the face
// it takes and how strongly: the social icons' marks whole; the lists' grounds that show through
// behind their rows a large faint mark of what the list holds (the guestbook the visited shop, the
// inbox a letter, a block list a person).
struct MarkOver {
    const char* end;
    const char* mark;
    double size = 0.8, alpha = 1;
};

const MarkOver* markOver(const std::string& path) {
    static const MarkOver kMarks[] = {{"/social/icon_favorite.png", "star"},
                                      {"/social/icon_friend.png", "user"},
                                      {"/social/icon_following.png", "following"},
                                      {"/social/icon_follower.png", "follower"},
                                      {"/social/icon_search.png", "search"},
                                      {"/social/icon_recommend.png", "heart"},
                                      {"/social/icon_rank_career.png", "level"},
                                      {"/social/icon_rank_salesgold.png", "gold"},
                                      {"/social/icon_rank_albaaccept.png", "user"},
                                      {"/social/icon_rank_help.png", "heart"},
                                      {"/social/icon_rank_follower.png", "follower"},
                                      {"/social/icon_rank_visitor.png", "house"},
                                      {"/social/bg_guestbook.png", "house", 0.7, 0.15},
                                      {"/social/bg_massage.png", "mail", 0.7, 0.15},
                                      {"/social/bg_guestbook_block.png", "user", 0.7, 0.15},
                                      {"/social/bg_massage_block.png", "user", 0.7, 0.15}};
    for (const MarkOver& m : kMarks)
        if (endsWith(path, m.end)) return &m;
    return nullptr;
}

// A white tick with a dark edge across the picture's face: a row already done (invited, sent), a
// day attended.
void drawTick(cairo_t* cr, const Picture& p) {
    const double u = std::min(p.w, p.h) / 100.0, cx = p.w / 2.0, cy = p.h / 2.0;
    cairo_move_to(cr, cx - 26 * u, cy + 2 * u);
    cairo_line_to(cr, cx - 8 * u, cy + 22 * u);
    cairo_line_to(cr, cx + 28 * u, cy - 22 * u);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_source_rgb(cr, p.border.r, p.border.g, p.border.b);
    cairo_set_line_width(cr, 20 * u);
    cairo_stroke_preserve(cr);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_set_line_width(cr, 12 * u);
    cairo_stroke(cr);
}

// The banners the Ridiv and invite pages place above their rewards and lists: a mark at the left
// and what the page is for beside it; the friend cards' medals their place, without a mark.
struct Banner {
    const char* end;
    const char* mark;
    const char* words;
};

const Banner* bannerOf(const std::string& path) {
    static const Banner kBanners[] = {
        {"/ridiv/inviteinfo_1.png", "gift", "Ridiv 친구를 초대하고 초대 보상을 받으세요"},
        {"/socialInvite/inviteinfo_1.png", "gift", "친구를 초대하고 초대 보상을 받으세요"},
        {"/ridiv/giftinfo_1.png", "mail", "친구에게 선물과 메시지를 보내 보세요"},
        {"/ridiv/giftinfo_2.png", "replay", "오랜만에 돌아온 친구에게 복귀 선물을 보내세요"},
        {"/social/rank1.png", nullptr, "1"},
        {"/social/rank2.png", nullptr, "2"},
        {"/social/rank3.png", nullptr, "3"}};
    for (const Banner& b : kBanners)
        if (endsWith(path, b.end)) return &b;
    return nullptr;
}

void drawBanner(cairo_t* cr, const Picture& p, const Banner& banner, const assets::Captions& captions) {
    const double pad = p.borderWidth + p.h * 0.08, side = std::min(p.h - 2 * pad, p.w * 0.3);
    if (!banner.mark) {
        captions.drawText(cr, banner.words, pad, pad, p.w - 2 * pad, p.h - 2 * pad, p.h * 0.6);
        return;
    }
    cairo_save(cr);
    cairo_translate(cr, pad, (p.h - side) / 2);
    assets::drawMark(cr, banner.mark, side, side);
    cairo_restore(cr);
    const double x = pad * 2 + side;
    captions.drawText(cr, banner.words, x, pad, p.w - x - pad, p.h - 2 * pad, 44);
}

bool isMedal(const std::string& path) {
    return endsWith(path, "/social/rank1.png") || endsWith(path, "/social/rank2.png") ||
           endsWith(path, "/social/rank3.png");
}

// A friend card's medal: a disc of the picture's height at its left end with the place on it; the
// rest stays clear, so the new mark the card puts at the same corner leaves the place readable.
void drawMedal(cairo_t* cr, const Picture& p, const Banner& place, const assets::Captions& captions) {
    Picture disc = p;
    disc.w = p.h;
    cairo_arc(cr, p.h / 2.0, p.h / 2.0, (p.h - p.borderWidth) / 2, 0, 2 * M_PI);
    cairo_set_source_rgb(cr, p.fill.r, p.fill.g, p.fill.b);
    cairo_fill_preserve(cr);
    cairo_set_source_rgb(cr, p.border.r, p.border.g, p.border.b);
    cairo_set_line_width(cr, p.borderWidth);
    cairo_stroke(cr);
    drawBanner(cr, disc, place, captions);
}

// What a picture shows by its file name over its plain face: the arrow buttons carry their arrow,
// the blank player picture a silhouette, the edit marks a pencil, the boards' icon a note, the lottery's
// prize boxes their ribbon, the windows' cut-ins their host, the friends list's back two friends, the social
// icons their mark, the marks of a thing done or ready a tick.
void drawNamedMark(cairo_t* cr, const Picture& p, const std::string& path, const std::string& file) {
    if (file == "playerinfo_cutin.png" || file == "franchise_cutin.png") drawCutIn(cr, p);
    if (endsWith(path, "/social/bg_friend.png")) drawFriends(cr, p);
    if (const MarkOver* mark = markOver(path)) {
        const double s = std::min(p.w, p.h) * mark->size;
        const bool faint = mark->alpha < 1;
        faint ? cairo_push_group(cr) : cairo_save(cr);
        cairo_translate(cr, (p.w - s) / 2, (p.h - s) / 2);
        assets::drawMark(cr, mark->mark, s, s);
        if (faint) {
            cairo_pop_group_to_source(cr);
            cairo_paint_with_alpha(cr, mark->alpha);
        } else {
            cairo_restore(cr);
        }
    }
    if (endsWith(file, "arrow_left.png")) drawArrowHead(cr, p, -1, 0);
    if (endsWith(file, "arrow_right.png")) drawArrowHead(cr, p, 1, 0);
    if (file == "blank_picture_user.png") drawSilhouette(cr, p);
    if (endsWith(path, "/ridiv/mark_check.png") || endsWith(path, "/dailyBonus/dailybonus_check.png") ||
        endsWith(path, "/franchiseQuest/mark_check.png"))
        drawTick(cr, p);
    if (file == "shop_pv_icon.png") drawPencil(cr, p);
    if (file == "icon_note.png") drawNote(cr, p);
    if (file == "ico_none.png" || file == "ico_male.png" || file == "ico_female.png" ||
        file == "ico_location.png")
        drawProfileSign(cr, p, file);
    for (const char* box : {"/minigame/gift_1.png", "/minigame/gift_2.png", "/minigame/gift_3.png"})
        if (endsWith(path, box)) drawGiftRibbon(cr, p);
}

// The pictures that are a mark alone (Marks.h) on transparency, by their path's end.
const char* markOnly(const std::string& path) {
    if (endsWith(path, "/minigame/ribbon.png")) return "ribbon";
    // The rewards' currency pictures: the bonus windows' and the lottery's prizes.
    if (endsWith(path, "/combackBonus/icon_gold.png")) return "gold";
    if (endsWith(path, "/combackBonus/icon_ruby.png")) return "ruby";
    if (endsWith(path, "/combackBonus/icon_xp.png")) return "xp";
    if (endsWith(path, "/combackBonus/icon_gift.png")) return "gift";
    if (endsWith(path, "/icon_ui_point.png")) return "gold";
    if (endsWith(path, "/franchiseQuest/icon_ui_ruby.png")) return "ruby";
    // The level beside a player's name and picture: the level badge, not a coin.
    if (endsWith(path, "/todayRecommendFriend/ico_level.png")) return "level";
    return nullptr;
}

bool draw(const Picture& p, const std::string& root, assets::Captions& captions, double inset = 0) {
    const std::string path = root + "/" + p.path;
    makeFolders(path);
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, p.w, p.h);
    cairo_t* cr = cairo_create(s);
    const std::string file = path.substr(path.rfind('/') + 1);
    if (file.find("dashline") != std::string::npos) {
        // The dash lines are a dashed rule only.
        drawDashes(cr, p);
    } else if (const char* mark = markOnly(path)) {
        assets::drawMark(cr, mark, p.w, p.h);
    } else if (file.compare(0, 7, "awning_") == 0 || file.compare(0, 14, "userbar_cover_") == 0) {
        drawAwning(cr, p, file.compare(0, 14, "awning_middle_") == 0);
    } else if (isMedal(path)) {
        drawMedal(cr, p, *bannerOf(path), captions);
    } else if (p.fill.r < 0 && p.restY > 0) {
        drawTray(cr, p, inset);
    } else if (!drawShapeOnly(cr, p, file)) {
        const double half = p.borderWidth / 2 + inset;
        roundedRect(cr, half, half, p.w - 2 * half, p.h - 2 * half, p.radius);
        if (p.fill.r >= 0) {
            cairo_set_source_rgb(cr, p.fill.r, p.fill.g, p.fill.b);
            cairo_fill_preserve(cr);
        }
        if (p.restX > 0 || p.restY > 0 || p.tabW > 0) {
            cairo_save(cr);
            cairo_clip(cr);
            cairo_set_source_rgb(cr, p.rest.r, p.rest.g, p.rest.b);
            if (p.restX > 0 || p.restY > 0) cairo_rectangle(cr, p.w * p.restX, p.h * p.restY, p.w, p.h);
            if (p.tabW > 0) cairo_rectangle(cr, p.w - p.tabW, p.h - p.tabH, p.tabW, p.tabH);
            cairo_fill(cr);
            cairo_restore(cr);
            roundedRect(cr, half, half, p.w - 2 * half, p.h - 2 * half, p.radius);
        }
        cairo_set_source_rgb(cr, p.border.r, p.border.g, p.border.b);
        cairo_set_line_width(cr, p.borderWidth);
        cairo_stroke(cr);
        drawNamedMark(cr, p, path, file);
        if (const Banner* banner = bannerOf(path)) drawBanner(cr, p, *banner, captions);
    }
    const std::string name = captionName(p.path);
    captions.noteDrawn(name);
    if (const assets::Caption* caption = captions.find(name)) captions.draw(cr, *caption, p.w, p.h);
    cairo_destroy(cr);
    std::string error;
    const bool ok = flatpng::write(s, path, &error);
    cairo_surface_destroy(s);
    if (!ok) std::fprintf(stderr, "mkgcpictures: cannot write %s: %s\n", path.c_str(), error.c_str());
    return ok;
}

// The franchise emblem parts: six of each type, all one size, each a flat shape on transparency.
// Bottoms fill most of the picture, tops less, middles least, so that in a drawn emblem the centre
// shows the middle, a point nearer the edge the top and a corner the bottom. A part's number turns
// its type's hue round the wheel of six (red, orange, yellow, green, blue, purple; number 1 a red
// top, a blue middle and a green bottom) and, odd or even, makes it square or round, so emblems of
// other numbers look apart; a darker rim keeps parts of one hue apart.
bool drawMarks(const std::string& root, assets::Captions& captions) {
    const Rgb hues[] = {{0.88, 0.18, 0.18}, {0.96, 0.55, 0.10}, {0.95, 0.85, 0.15},
                        {0.18, 0.70, 0.25}, {0.18, 0.42, 0.92}, {0.62, 0.28, 0.82}};
    struct Kind {
        const char* name;
        double inset;
        int firstHue;
    } kinds[] = {{"top", 22, 0}, {"middle", 36, 4}, {"bottom", 4, 3}};
    for (const Kind& k : kinds) {
        for (int n = 1; n <= 6; ++n) {
            char path[96];
            std::snprintf(path, sizeof path, "download/files/gc/img/franchise/mark/mark_%s_%02d.png", k.name,
                          n);
            const Rgb& fill = hues[(k.firstHue + n - 1) % 6];
            const Rgb rim{fill.r * 0.55, fill.g * 0.55, fill.b * 0.55};
            const double radius = n % 2 ? 6 : 46.5 - k.inset;
            const Picture p{path, 96, 96, fill, rim, 3, radius};
            if (!draw(p, root, captions, k.inset)) return false;
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: mkgcpictures <resource root> <captions table>\n");
        return 1;
    }
    assets::Output out;
    out.root = std::string(argv[1]) + "/";
    out.captions = argv[2];
    assets::Captions captions;
    if (!captions.load(out, true)) return 1;
    for (const Picture& p : kPictures)
        if (!draw(p, argv[1], captions)) return 1;
    if (!drawMarks(argv[1], captions)) return 1;
    if (!assets::drawFranchiseBoardPictures(out.root)) return 1;
    return captions.check() ? 0 : 1;
}
