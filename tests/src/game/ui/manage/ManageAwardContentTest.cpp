// The packaged art of the award, shop-management, auto-help and manito windows: every frame their
// code names in its sheet, the reward popup's frames, the list backs and the story-post buttons.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/2d/SpriteFrameCache.h"
#include "support/TestPaths.h"

namespace {

// Checks the packaged pictures without opening a window: one test loads each sheet's plist into
// the shared SpriteFrameCache and asks it for the frames by name, the other looks for loose
// picture files on disk. Both build their paths from GAME_RES_DIR, so they need the resource tree
// in place. The cache outlives a test, which is why the first one also decides which sheets to
// unload again.
const std::string kUi = std::string(GAME_RES_DIR) + "/download/files/gm/code_fix/ui/";

// Turns each base name into its normal and pressed frame, so "manageinfo_tap_0" gives
// "manageinfo_tap_0.png" and "manageinfo_tap_0_p.png". The nine names passed below become 18
// frames.
std::vector<std::string> withPressed(std::initializer_list<const char*> names) {
    std::vector<std::string> out;
    for (const char* n : names) {
        out.push_back(std::string(n) + ".png");
        out.push_back(std::string(n) + "_p.png");
    }
    return out;
}

// The sheet is a bare name: the test adds the folder and ".plist". The frames carry their ".png",
// as they are looked up in the cache by that full name.
struct SheetCase {
    const char* sheet;
    std::vector<std::string> frames;
};

TEST(ManageAwardContentTest, EveryNamedFrameIsInItsSheet) {
    const SheetCase cases[] = {
        {"ui_award",
         {"award_bg_top.png", "award_star.png", "award_star_empty.png", "award_gaugetable.png",
          "award_gauge.png", "award_reward_table.png"}},
        {"ui_award_lang",
         {"award_title.png", "award_btn_reward.png", "award_btn_reward_p.png", "award_mark_complete.png"}},
        {"ui_manageinfo",
         {"manageinfo_bg_top.png", "manageinfo_area_table.png", "manageinfo_alba_listtable.png",
          "manageinfo_alba_icontable.png"}},
        {"ui_manageinfo_lang",
         withPressed({"manageinfo_tap_0", "manageinfo_tap_1", "manageinfo_tap_2", "manageinfo_area_subtab_0",
                      "manageinfo_area_subtab_1", "manageinfo_area_subtab_2", "manageinfo_alba_subtab_0",
                      "manageinfo_alba_subtab_1", "manageinfo_alba_btn_albacancel"})},
        {"ui_autohelp", {"autohelp_bg_top.png", "autohelp_deco.png", "autohelp_check.png"}},
        {"ui_autohelp_lang", {"autohelp_title.png", "autohelp_btn_help.png", "autohelp_btn_help_p.png"}},
        {"ui_manito", {"manito_bg_top.png", "manito_deco.png", "manito_check.png"}},
        {"ui_manito_lang", {"manito_title.png", "manito_btn_help.png", "manito_btn_help_p.png"}},
        {"ui_popup",
         {"popup_reward_table9.png", "popup_reward_tabledeco.png",
          "popup_reward_titletable_greenribbon_m.png", "share_itemtable9.png", "popup_btn_ok.png",
          "popup_btn_buy.png", "popup_btn_buy_p.png"}},
        {"ui_share",
         {"share_listtable9.png", "share_listtableinner9.png", "share_title_npc.png", "btn_close.png",
          "btn_close_p.png", "share_balloontable9_2.png", "share_balloontable9_2_tail_t.png"}},
        {"ui_main", {"buddymenuexpand_btn_refresh.png", "buddymenuexpand_btn_refresh_p.png"}},
    };
    auto* cache = engine::SpriteFrameCache::getInstance();
    for (const SheetCase& c : cases) {
        const std::string plist = kUi + "ui_image/" + c.sheet + ".plist";
        // A sheet that does not load ends the test here, since its frames could not be found
        // anyway. A missing frame is an EXPECT, so one run reports all the frames a sheet lacks.
        ASSERT_TRUE(cache->addSpriteFramesWithFile(plist)) << c.sheet;
        for (const std::string& f : c.frames) EXPECT_TRUE(cache->hasSpriteFrame(f)) << c.sheet << " " << f;
        // Only the windows' own sheets go again; the shared ones stay as other tests found them.
        const std::string sheet = c.sheet;
        // rfind with position 0 can match just at the start, so it acts as a prefix test.
        // "ui_award" thus covers "ui_award_lang" as well, while ui_popup, ui_share and ui_main
        // match none of the four prefixes and stay loaded.
        if (sheet.rfind("ui_award", 0) == 0 || sheet.rfind("ui_manageinfo", 0) == 0 ||
            sheet.rfind("ui_autohelp", 0) == 0 || sheet.rfind("ui_manito", 0) == 0)
            cache->removeSpriteFramesFromFile(plist);
    }
}

TEST(ManageAwardContentTest, PicturesBesideTheSheets) {
    // The story-post buttons lie in another tree than the list backs, hence the second root. They
    // come with three faces: plain, "_p" and "_d".
    const std::string gc = std::string(GAME_RES_DIR) + "/download/files/gc/img/ridiv/";
    // The elements have to be std::string and not literals, as the loop's list takes its type from
    // them. A missing file is reported by its path and the loop goes on.
    for (const std::string& p :
         {kUi + "listback_icon/icon_listback_albalist.png", kUi + "listback_icon/icon_listback_limitdays.png",
          kUi + "listback_icon/icon_listback_autohelp.png", kUi + "listback_icon/icon_listback_manito.png",
          gc + "btn_post.png", gc + "btn_post_p.png", gc + "btn_post_d.png"})
        EXPECT_TRUE(std::filesystem::exists(p)) << p;
}

}  // namespace
