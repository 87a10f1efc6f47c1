// Shared set-up of the small buy windows' tests (object buy windows, previews, item product popup):
// the product selection fixture's data with more products of the two-design table, the area shop rows
// that list them, the dictionary texts the windows read, solid frames for their buttons, and test
// armatures of chosen movements.
#pragma once

#include <string>
#include <vector>

#include "engine/2d/MenuItem.h"
#include "src/game/ui/shop/ProductSelectTestSupport.h"

namespace buytest {

// Products of the table property 720010100 (70003 is the fixture's): 70021 and 70022 listed in the area
// shop with 70003; 70031 of product purpose 1 for 120 gold. The grill's 70002 is listed alone; the
// tomato bed's 70001 is not listed. Objects 720010100 and 510010100 play the armatures
// "obj_anim/prev_five.ExportJson" and "obj_anim/prev_one.ExportJson"; the costume's character 11005 wears
// "character/prev_staff.ExportJson".
inline const char* kBuySql = R"SQL(
INSERT INTO t_product_object VALUES
    (70021, 'Table B', 7, 0, 1, 0, 0, 2, 0, 400, 7, 720010100, 1, 1234, 0, 'Four seats', '', '', '', 'obj_icon/obj_720010200.png', 0, '', 1, 1, 0),
    (70022, 'Table C', 7, 0, 1, 0, 0, 4, 0, 30, 7, 720010100, 1, 7, 0, 'Six seats', '', '', '', 'obj_icon/obj_720010100.png', 0, '', 1, 1, 0),
    (70031, 'Table set', 7, 1, 1, 0, 0, 2, 0, 120, 7, 720010100, 1, 2, 0, 'Batch', '', '', '', 'obj_icon/obj_720010100.png', 0, '', 1, 1, 0);
CREATE TABLE t_shop_area (category_1 INTEGER, category_2 INTEGER, show_order INTEGER, show_type INTEGER,
    product_type INTEGER, product_no INTEGER, cash_bonus_type INTEGER, area_no INTEGER);
INSERT INTO t_shop_area VALUES (121, 12101, 1, 0, 7, 70022, 0, 2), (121, 12101, 2, 0, 7, 70003, 0, 2),
    (121, 12101, 3, 0, 7, 70021, 0, 2), (121, 12102, 1, 0, 7, 70002, 0, 2);
UPDATE t_object SET image_resource = 'obj_anim/prev_five.ExportJson' WHERE property_no = 720010100;
UPDATE t_object SET image_resource = 'obj_anim/prev_one.ExportJson' WHERE no = 510010100;
DROP TABLE IF EXISTS t_character;
CREATE TABLE t_character (no INTEGER PRIMARY KEY, name TEXT, type INTEGER, image_resource TEXT);
INSERT INTO t_character VALUES (11005, 'Santa', 1, 'character/prev_staff.ExportJson');
)SQL";

inline const char* kTexts =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
    "<key>limitday_desc</key><string>For %d days</string>"
    "<key>object_buy_title</key><string>Buy</string>"
    "<key>object_buy_desc</key><string>Choose the design to place</string>"
    "<key>object_buy_disabled</key><string>Not on sale now</string>"
    "<key>object_batchbuy_desc</key><string>%d in storage</string>"
    "<key>object_batchbuy_total</key><string>Buy %d more</string>"
    "<key>preview</key><string>Preview</string>"
    "</dict></plist>\n";

// Button frames the probes tell apart.
inline const engine::Color4B kArrowColor(230, 50, 50, 255);
inline const engine::Color4B kOkColor(60, 170, 60, 255);
inline const engine::Color4B kCancelColor(150, 150, 150, 255);
inline const engine::Color4B kBuyColor(240, 170, 30, 255);
inline const engine::Color4B kCloseColor(90, 90, 200, 255);
inline const engine::Color4B kBodyColor(40, 200, 200, 255);

inline void addButtonFrames() {
    for (const char* arrow : {"share_arrowbtn_red_l", "share_arrowbtn_red_r"})
        for (const char* suffix : {".png", "_p.png"})
            popuptest::addFrame(std::string(arrow) + suffix, kArrowColor, 90, 130);
    const struct {
        const char* name;
        engine::Color4B color;
    } buttons[] = {{"popup_btn_ok", kOkColor},
                   {"popup_btn_cancel", kCancelColor},
                   {"popup_btn_buy", kBuyColor},
                   {"popup_btn_close", kCloseColor}};
    for (const auto& b : buttons)
        for (const char* suffix : {".png", "_p.png", "_d.png"})
            popuptest::addFrame(std::string(b.name) + suffix, b.color, 200, 80);
}

// An armature file under the download folder named after the file, with one body bone drawing
// "prev_body.png" and the movements in order.
inline void writeArmature(const std::string& relative, const std::vector<std::string>& movements) {
    const size_t slash = relative.rfind('/');
    const std::string name = relative.substr(slash + 1, relative.find('.', slash + 1) - slash - 1);
    std::string json =
        "{\"armature_data\": [{\"name\": \"" + name +
        "\", \"bone_data\": [{\"name\": \"body\", \"x\": 0, \"y\": 0, \"z\": 0, \"display_data\": "
        "[{\"name\": \"prev_body.png\"}]}]}], \"animation_data\": [{\"name\": \"" +
        name + "\", \"mov_data\": [";
    for (size_t i = 0; i < movements.size(); ++i)
        json += std::string(i ? "," : "") + "{\"name\": \"" + movements[i] +
                "\", \"dr\": 20, \"lp\": true, \"to\": 0, \"mov_bone_data\": []}";
    objecttest::writeDownload(relative, json + "]}]}");
}

inline const std::vector<std::string>& fiveMovements() {
    static const std::vector<std::string> kFive = {"ready", "build", "touch", "grow", "cook"};
    return kFive;
}

class BuyFixture : public selecttest::SelectFixture {
protected:
    void SetUp() override {
        SelectFixture::SetUp();
        gametest::execDataSql(kBuySql);
        objecttest::writeDownload("code_fix/text/text.plist", kTexts);
        DownDic::destroyInstance();
        addButtonFrames();
        popuptest::addFrame("prev_body.png", kBodyColor, 120, 100);
        writeArmature("obj_anim/prev_five.ExportJson", fiveMovements());
        writeArmature("obj_anim/prev_one.ExportJson", {"ready"});
        writeArmature("character/prev_staff.ExportJson", {"ready", "cook_hand_r", "dance", "sell_rb"});
    }

    // Whether a node is shown: on the scene and visible up its parents.
    static bool shown(engine::Node* node) {
        for (engine::Node* n = node; n; n = n->getParent())
            if (!n->isVisible()) return false;
        return node && node->isRunning();
    }
    // A menu item's world point at that fraction of its box.
    static engine::Vec2 pointOf(engine::Node* node, float fx, float fy) {
        const engine::Size s = node->getContentSize();
        return node->convertToWorldSpace(engine::Vec2(s.width * fx, s.height * fy));
    }
};

}  // namespace buytest
