// The packaged art of the inventory and item windows: every frame their code names in its sheet, the
// armatures they play with their movements, every icon-font letter the figures use drawn in both
// icon fonts, the pictures beside the sheets, and the collections' items and products.
//
// The frames and armatures are tables of rows: a window that names a new frame or armature adds its
// rows under its own heading.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/2d/Image.h"
#include "engine/2d/SpriteFrame.h"
#include "engine/2d/SpriteFrameCache.h"
#include "engine/2d/Texture2D.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureAnimation.h"
#include "engine/armature/ArmatureData.h"
#include "engine/text/BMFont.h"
#include "src/support/PackagedDataRows.h"
#include "support/TestPaths.h"

namespace fs = std::filesystem;

namespace {

// Both roots end in a slash, so the tests append relative names directly. GAME_RES_DIR must be a
// string literal defined by the build.
const std::string kGm = std::string(GAME_RES_DIR) + "/download/files/gm/";
const std::string kUi = kGm + "code_fix/ui/";

struct FrameRow {
    const char* sheet;  // under "ui_image/", without ".plist"
    const char* frame;
};

// A sheet may come up under several headings, since the test groups the rows by sheet before
// loading. The same frame name may stand in two sheets, as share_itemtable9_left.png does in
// ui_itemncollection and ui_giftmailbox; each sheet then needs its own row.
const std::vector<FrameRow> kFrames = {
    // The object progress gauge.
    {"ui_inven", "objectprogress_table.png"},
    {"ui_inven", "objectprogress_gauge.png"},
    // The storage cards: their faces, the time-over overlay, the stars, area and enchant marks.
    {"ui_shop", "shop_itemtable.png"},
    {"ui_shop", "shop_itemtable_small.png"},
    {"ui_shop", "shop_itemstatetable.png"},
    {"ui_popupetc", "shop_itemstatemark_timeover.png"},
    {"ui_popupetc", "shop_iteminfo.png"},
    {"ui_shop", "shop_itemmark_star.png"},
    {"ui_shop", "shop_itemmark_star_empty.png"},
    {"ui_shop", "shop_itemmark_area_2.png"},
    {"ui_shop", "shop_itemmark_area_3.png"},
    {"ui_shop", "shop_itemmark_area_4.png"},
    {"ui_shop", "shop_itemmark_area_5.png"},
    {"ui_shop", "shop_itemmark_area_6.png"},
    {"ui_main", "enchant_icon_1.png"},
    {"ui_main", "enchant_icon_2.png"},
    {"ui_main", "enchant_icon_3.png"},
    {"ui_main", "enchant_icon_4.png"},
    {"ui_main", "enchant_icon_5.png"},
    // The storage cards' action menus.
    {"ui_inven", "inven_menu_table9.png"},
    {"ui_inven", "inven_btn_place.png"},
    {"ui_inven", "inven_btn_place_p.png"},
    {"ui_inven", "inven_btn_enchant.png"},
    {"ui_inven", "inven_btn_enchant_p.png"},
    {"ui_inven", "inven_btn_sell.png"},
    {"ui_inven", "inven_btn_sell_p.png"},
    {"ui_inven", "inven_btn_apply.png"},
    {"ui_inven", "inven_btn_apply_p.png"},
    // The goods popup.
    {"ui_shop", "popup_listitem_table.png"},
    {"ui_shop", "shopinfo_table.png"},
    {"ui_shop", "shopinfo_btn_alba.png"},
    {"ui_shop", "shopinfo_btn_alba_p.png"},
    {"ui_popup", "popup_listtable9.png"},
    // The full-screen frame the windows share.
    {"ui_share", "share_listtable9.png"},
    {"ui_share", "share_listtableinner9.png"},
    {"ui_share", "share_title_npc.png"},
    {"ui_share", "btn_close.png"},
    {"ui_share", "btn_close_p.png"},
    // The enchant window.
    {"ui_objectenchant", "objectenchant_bg_top.png"},
    {"ui_objectenchant", "objectenchant_title_npc.png"},
    {"ui_objectenchant_lang", "objectenchant_title.png"},
    // The material storage.
    {"ui_material", "materialinven_bg_top.png"},
    {"ui_material_lang", "materialinven_bg_title.png"},
    // The gift mailbox.
    {"ui_giftmailbox", "giftmailbox_bg_top.png"},
    {"ui_giftmailbox_lang", "giftmailbox_title.png"},
    // The item and collection window.
    {"ui_itemncollection", "itemncollection_bg_top.png"},
    {"ui_itemncollection", "share_itemtable9_left.png"},
    {"ui_itemncollection", "collection_icontable_collection.png"},
    {"ui_itemncollection", "collection_icontable_item.png"},
    {"ui_itemncollection_lang", "itemncollection_title.png"},
    {"ui_itemncollection_lang", "collection_rewardtitle.png"},
    {"ui_itemncollection_lang", "collection_btn_getreward.png"},
    {"ui_itemncollection_lang", "collection_btn_getreward_p.png"},
    {"ui_popup", "share_itemtable9.png"},
    // The enchant window's screens.
    {"ui_objectenchant", "objectenchant_select_bg.png"},
    {"ui_objectenchant", "objectenchant_select_character.png"},
    {"ui_objectenchant", "objectenchant_slot_empty.png"},
    {"ui_objectenchant", "objectenchant_slot_selected.png"},
    {"ui_objectenchant", "objectenchant_desctable_incompleted.png"},
    {"ui_objectenchant", "objectenchant_desctable_completed.png"},
    {"ui_objectenchant", "objectenchant_probabilitybar_table.png"},
    {"ui_objectenchant", "objectenchant_probabilitybar_gauge.png"},
    {"ui_objectenchant", "objectenchant_btn_ehcnat.png"},
    {"ui_objectenchant", "objectenchant_btn_ehcnat_p.png"},
    {"ui_objectenchant", "objectenchant_btn_ehcnat_max.png"},
    {"ui_objectenchant", "objectenchant_success_itemtable.png"},
    {"ui_objectenchant", "objectenchant_success_desctable_before.png"},
    {"ui_objectenchant", "objectenchant_success_desctable_after.png"},
    {"ui_objectenchant", "objectenchant_success_desctable_arrow.png"},
    {"ui_objectenchant_lang", "objectenchant_succ_text.png"},
    {"ui_objectenchant_lang", "objectenchant_fail_text.png"},
    {"ui_share", "share_listtableinner9_2.png"},
    {"ui_popup", "popup_titletable_star_1000.png"},
    // The gift mailbox and the gift-box opening.
    {"ui_giftmailbox", "giftmailbox_table_getall.png"},
    {"ui_giftmailbox", "giftmailbox_icontable.png"},
    {"ui_giftmailbox", "share_itemtable9_left.png"},
    {"ui_giftmailbox_lang", "giftmailbox_btn_getall.png"},
    {"ui_giftmailbox_lang", "giftmailbox_btn_getall_p.png"},
    {"ui_giftmailbox_lang", "giftmailbox_btn_get.png"},
    {"ui_giftmailbox_lang", "giftmailbox_btn_get_p.png"},
    {"ui_giftbox", "giftbox_open_bg.png"},
    // The item layer's category tabs.
    {"ui_shop", "item_tap_1.png"},
    {"ui_shop", "item_tap_1_p.png"},
    {"ui_shop", "item_tap_2.png"},
    {"ui_shop", "item_tap_2_p.png"},
    {"ui_shop", "item_tap_3.png"},
    {"ui_shop", "item_tap_3_p.png"},
    // The object storage window and its tabs.
    {"ui_inven", "inven_bg_top.png"},
    {"ui_inven_lang", "inven_title.png"},
    {"ui_inven_lang", "inven_btn_shop.png"},
    {"ui_inven_lang", "inven_btn_shop_p.png"},
    {"ui_inven_lang", "areainven_tap_0.png"},
    {"ui_inven_lang", "areainven_tap_0_p.png"},
    {"ui_inven_lang", "areainven_tap_1.png"},
    {"ui_inven_lang", "areainven_tap_1_p.png"},
    {"ui_inven_lang", "areainven_tap_2.png"},
    {"ui_inven_lang", "areainven_tap_2_p.png"},
    {"ui_inven_lang", "areainven_tap_3.png"},
    {"ui_inven_lang", "areainven_tap_3_p.png"},
    {"ui_inven_lang", "areainven_tap_4.png"},
    {"ui_inven_lang", "areainven_tap_4_p.png"},
    {"ui_inven_lang", "areainven_tap_5.png"},
    {"ui_inven_lang", "areainven_tap_5_p.png"},
    {"ui_inven_lang", "areainven_tap_6.png"},
    {"ui_inven_lang", "areainven_tap_6_p.png"},
    {"ui_inven_lang", "areainven_tap_7.png"},
    {"ui_inven_lang", "areainven_tap_7_p.png"},
    {"ui_inven_lang", "areainven_tap_8.png"},
    {"ui_inven_lang", "areainven_tap_8_p.png"},
};

// The name has to match the one inside the exported file: it is used both to create the armature
// and to look up its animation data.
struct ArmatureRow {
    const char* file;  // under code_fix/ui/
    const char* name;
};

// Each row becomes a test of its own through the instantiation below, so one broken file does not
// hide the others.
const std::vector<ArmatureRow> kArmatures = {
    // The enchant window: the shuffle that ends with its complete event, the pointing hand and the
    // engineer's two outcomes.
    {"objectenchant_anim/enchant.ExportJson", "enchant"},
    {"objectenchant_anim/touchanimation.ExportJson", "touchanimation"},
    {"objectenchant_anim/engineer_suc.ExportJson", "engineer_suc"},
    {"objectenchant_anim/engineer_fail.ExportJson", "engineer_fail"},
};

// The icon-font letters the figures draw, and what each stands for.
struct GlyphRow {
    // Wider than a char because the won sign, U+20A9, does not fit in one byte.
    char32_t letter;
    // Used only in failure messages, to say which figure would lose its letter.
    const char* meaning;
};
// Digits are not listed; the font test appends them. A window that draws a new letter needs a row
// here, or nothing checks that both fonts have it.
const GlyphRow kGlyphs[] = {
    {'*', "before a count"},
    {'T', "before a duration"},
    {'D', "days"},
    {'H', "hours"},
    {'M', "minutes"},
    {'S', "seconds"},
    {'G', "gold"},
    {'X', "experience"},
    {'#', "a tile footprint"},
    {'Y', "purify"},
    {'Z', "popularity"},
    {'U', "the help-bonus unit"},
    {'p', "food type 1"},
    {'q', "food type 2"},
    {'r', "food type 3"},
    {'s', "food type 4"},
    {'A', "ability type 1"},
    {'C', "ability type 2"},
    {'B', "ability type 3"},
    {'V', "ability type 4"},
    {'z', "a type-1 costume's part-timer experience rate"},
    {'t', "a type-2 costume's part-timer experience rate"},
    {'u', "a type-2 costume's part-timer gold rate"},
    {'w', "a type-2 costume's harvest experience rate"},
    {'+', "a help bonus"},
    {'%', "a rate"},
    {'/', "a gauge's count of its target"},
    {',', "thousands"},
    {U'\u20a9', "the won sign of a real-money price"},
    {'~', "the basic staff's count that never runs out"},
    {' ', "the gap after a letter"},
};

TEST(InvenContentTest, EveryNamedFrameIsInItsSheet) {
    auto* cache = engine::SpriteFrameCache::getInstance();
    std::map<std::string, std::vector<std::string>> bySheet;
    // Gathers the scattered rows so that each sheet is loaded once, with all its frames checked
    // together.
    for (const FrameRow& r : kFrames) bySheet[r.sheet].push_back(r.frame);
    for (const auto& [sheet, frames] : bySheet) {
        const std::string plist = kUi + "ui_image/" + sheet + ".plist";
        // Remembers whether the sheet was already in the shared cache. Such a sheet is neither
        // loaded again nor removed afterwards, so other users of the cache keep their frames.
        const bool loadedBefore = cache->isSpriteFramesWithFileLoaded(plist);
        // A sheet that cannot be loaded ends the test here, since every frame in it would fail as
        // well.
        ASSERT_TRUE(loadedBefore || cache->addSpriteFramesWithFile(plist)) << sheet;
        for (const std::string& f : frames) {
            // The lookup goes by frame name alone, without the sheet. That is why sheets loaded
            // here are removed before the next one: a frame left over from one could answer for a
            // name missing from another.
            const engine::SpriteFrame* frame = cache->getSpriteFrameByName(f);
            EXPECT_NE(frame, nullptr) << sheet << " " << f;
            // EXPECT_NE carries on after a failure, so the null case has to be kept from the size
            // check. A frame of zero width counts as missing art too.
            if (frame) {
                EXPECT_GT(frame->getRect().size.width, 0) << f;
            }
        }
        // A sheet that was not loaded before goes again, as the windows remove their own.
        if (!loadedBefore) cache->removeSpriteFramesFromFile(plist);
    }
}

// Needs no state of its own; the class only carries the row as the test's parameter.
class InvenArmatureTest : public ::testing::TestWithParam<ArmatureRow> {};

TEST_P(InvenArmatureTest, LoadsWithItsFirstMovement) {
    const ArmatureRow& r = GetParam();
    auto* manager = engine::ArmatureDataManager::getInstance();
    const std::string path = kUi + r.file;
    // Registering the file comes first: the armature, its animation data and the frames of its
    // displays are all looked up by name afterwards.
    ASSERT_TRUE(manager->addArmatureFileInfo(path)) << r.file;
    engine::Armature* armature = engine::Armature::create(r.name);
    // Not fatal, so the animation data is still checked when the armature cannot be created; the
    // bone loop below is guarded for that case.
    EXPECT_NE(armature, nullptr) << r.name;
    const auto data = manager->getAnimationData(r.name);
    ASSERT_NE(data, nullptr) << r.name;
    // Movements are reached by index, and an empty list would leave no movement 0 to play.
    EXPECT_FALSE(data->movements.empty()) << r.name << " has movement 0";
    if (armature) {
        // Every picture a bone can switch to must be in the frame cache, not just the one it shows
        // first. A missing one would otherwise come to light only when the animation reaches it.
        for (engine::Bone* b : armature->getBones())
            for (const auto& d : b->getBoneData()->displays)
                EXPECT_TRUE(engine::SpriteFrameCache::getInstance()->hasSpriteFrame(d.displayName))
                    << r.name << " " << d.displayName;
    }
    // Takes the file's data out of the shared manager, so the next row starts without it.
    manager->removeArmatureFileInfo(path);
}

// GoogleTest reports a parameterized suite that has no instances as a failure; this line allows
// kArmatures to be empty.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(InvenArmatureTest);
// The generator below turns the armature's name into the last part of the test name, as in
// Windows/InvenArmatureTest.LoadsWithItsFirstMovement/engineer_suc, so a failure or a test filter
// names the armature instead of an index.
INSTANTIATE_TEST_SUITE_P(Windows, InvenArmatureTest, ::testing::ValuesIn(kArmatures),
                         [](const ::testing::TestParamInfo<ArmatureRow>& info) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names, so any other character becomes an underscore: "a-b" would
                             // give "a_b". The results must also be unique, so two rows may not
                             // differ in such characters alone.
                             std::string name;
                             // The cast to unsigned char in the loop is needed because
                             // std::isalnum is undefined for negative values, which a plain char
                             // can hold.
                             for (const char* c = info.param.name; *c; ++c)
                                 name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                             return name;
                         });

// Each letter is a glyph of both fonts whose rectangle on the page is drawn on (the blank excepted).
TEST(InvenContentTest, BothIconFontsDrawEveryFigureLetterAndDigit) {
    // Copied into a vector because the digits are appended to it, and the table itself is
    // constant.
    std::vector<GlyphRow> glyphs(std::begin(kGlyphs), std::end(kGlyphs));
    for (char32_t d = '0'; d <= '9'; ++d) glyphs.push_back({d, "a digit"});
    // The same figures can be drawn in either font, so a letter present in just one of them is not
    // enough.
    for (const char* font : {"bmfonticon_b43.fnt", "bmfonticon_w43.fnt"}) {
        SCOPED_TRACE(font);
        const auto config = engine::BMFontConfiguration::forFile(kGm + "code_fix/font/" + font);
        ASSERT_NE(config, nullptr);
        // Checked before front() is called below, which is undefined on an empty vector.
        ASSERT_FALSE(config->pageFiles.empty());
        engine::Image page;
        // Glyph rectangles are read on the first page, so the letters are expected to stand there.
        ASSERT_TRUE(page.initWithImageFile(config->pageFiles.front()));
        for (const GlyphRow& g : glyphs) {
            // For messages only. The narrowing keeps one byte, so the won sign does not print as
            // itself; the meaning printed beside it tells which letter failed.
            const std::string shown(1, static_cast<char>(g.letter));
            const engine::BMFontGlyph* glyph = config->glyph(g.letter);
            // Fatal because the glyph is dereferenced right after.
            ASSERT_NE(glyph, nullptr) << "'" << shown << "', " << g.meaning;
            // Holds for the blank as well: it draws nothing but must still move the pen, or the
            // gap after a letter would close.
            EXPECT_GT(glyph->xAdvance, 0) << shown;
            // Counts the pixels of the glyph's rectangle that are not fully transparent, whatever
            // their colour, so one measure serves both fonts.
            int inked = 0;
            const engine::Rect& r = glyph->rect;
            // The upper bounds are exclusive: a rectangle from 10 to 14 covers 10, 11, 12 and 13.
            // An empty one counts no pixels and so fails for every letter but the blank.
            for (int y = static_cast<int>(r.getMinY()); y < static_cast<int>(r.getMaxY()); ++y)
                for (int x = static_cast<int>(r.getMinX()); x < static_cast<int>(r.getMaxX()); ++x)
                    inked += page.getPixel(x, y).a > 0;
            // The blank is checked the other way round: a single drawn pixel would show as a speck
            // between a letter and its number.
            if (g.letter == ' ') {
                EXPECT_EQ(inked, 0);
            } else {
                // The threshold is above 20 rather than above 0, so a few stray pixels do not pass
                // for a drawn letter.
                EXPECT_GT(inked, 20) << "'" << shown << "', " << g.meaning << " is drawn";
            }
        }
    }
}

// The success screen anchors the jumping engineer's left edge 75 inside its frame: the figure's
// picture keeps a clear margin at its left, so the figure stands beside the frame's border.
TEST(InvenContentTest, TheSuccessEngineerStandsClearOfTheFramesBorder) {
    auto* manager = engine::ArmatureDataManager::getInstance();
    const std::string path = kUi + "objectenchant_anim/engineer_suc.ExportJson";
    // Loading the armature is what brings engineer_suc_body.png into the frame cache, so it has to
    // come before the lookup.
    ASSERT_TRUE(manager->addArmatureFileInfo(path));
    const engine::SpriteFrame* body =
        engine::SpriteFrameCache::getInstance()->getSpriteFrameByName("engineer_suc_body.png");
    ASSERT_NE(body, nullptr);
    ASSERT_NE(body->getTexture(), nullptr);
    // The frame is one part of a larger sheet texture. Pixels are therefore read at the
    // rectangle's origin plus x and y, while x itself stays relative to the figure's left edge.
    const engine::Rect& r = body->getRect();
    int inkedLeft = 0, inkedRight = 0;
    for (int y = 0; y < static_cast<int>(r.size.height); ++y)
        for (int x = 0; x < static_cast<int>(r.size.width); ++x) {
            // Any alpha above 0 counts as drawn, so even a faint edge inside the margin is
            // noticed. The split is at x 100: column 99 still belongs to the margin, column 100 to
            // the figure.
            const bool inked =
                body->getTexture()
                    ->getPixel(static_cast<int>(r.origin.x) + x, static_cast<int>(r.origin.y) + y)
                    .a > 0;
            (x < 100 ? inkedLeft : inkedRight) += inked;
        }
    EXPECT_EQ(inkedLeft, 0) << "nothing drawn in the 100 points at the figure's left";
    // Without this second count an entirely blank picture would pass, as its margin is clear as
    // well.
    EXPECT_GT(inkedRight, 1000) << "the figure is drawn";
    manager->removeArmatureFileInfo(path);
}

// The product window's list mark, shown beside its cells, carries the word that a cell is tapped to
// buy it: white caption pixels in its lower part, under the faint present.
TEST(InvenContentTest, TheProductWindowsListMarkSaysHowToBuy) {
    engine::Image mark;
    ASSERT_TRUE(mark.initWithImageFile(kUi + "listback_icon/icon_listback_productinfo.png"));
    int white = 0;
    // Scans the lower three tenths of the picture: with a height of 200, rows 140 to 199.
    // Multiplying before dividing matters in integers, since 7 / 10 alone would be 0 and the scan
    // would cover the whole picture.
    for (int y = mark.getHeight() * 7 / 10; y < mark.getHeight(); ++y)
        for (int x = 0; x < mark.getWidth(); ++x) {
            const engine::Color4B c = mark.getPixel(x, y);
            // All four channels must be above 245, alpha included. That keeps white but
            // translucent pixels, such as those of a faint drawing, out of the count.
            white += c.r > 245 && c.g > 245 && c.b > 245 && c.a > 245;
        }
    // A few white highlights are not enough; the caption must give more than 200 such pixels.
    EXPECT_GT(white, 200);
}

TEST(InvenContentTest, PicturesBesideTheSheets) {
    for (const char* back :
         {"icon_listback_inven.png", "icon_listback_giftmailbox.png", "icon_listback_productinfo.png"}) {
        engine::Image picture;
        // The picture is decoded, not just looked for, so a damaged file fails too. The check is
        // not fatal, so each bad name is reported.
        EXPECT_TRUE(picture.initWithImageFile(kUi + "listback_icon/" + back)) << back;
    }
}

// Every shown collection names three items, each with an icon, bought by the product of its slot;
// every collection has its icon.
TEST(InvenContentTest, EveryShownCollectionCanBeCompletedAndEveryIconExists) {
    // Every column comes back as text. Positions 0 to 2 hold the number, the shown flag and the
    // icon; from 3 on, item and product alternate for the three slots. The loop below depends on
    // this order.
    const auto collections = testsupport::packagedDataRows(
        "SELECT no, is_show, icon_resource, item_no_1, item_product_no_1, item_no_2, item_product_no_2, "
        "item_no_3, item_product_no_3 FROM t_collection ORDER BY no");
    ASSERT_GE(collections.size(), 3u);
    int shown = 0;
    for (const auto& c : collections) {
        SCOPED_TRACE("collection " + c[0]);
        engine::Image icon;
        // Stands before the skip below, so hidden collections must have a readable icon too.
        EXPECT_TRUE(icon.initWithImageFile(kGm + c[2])) << c[2];
        if (c[1] != "1") continue;
        ++shown;
        std::set<std::string> items;
        for (int k = 0; k < 3; ++k) {
            // Slot k takes its item from 3 + 2k and its product from the column after it: 3 and 4
            // for the first slot, 7 and 8 for the third.
            const std::string& item = c[3 + 2 * k];
            const std::string& product = c[4 + 2 * k];
            EXPECT_NE(item, "0") << "slot " << k + 1;
            items.insert(item);
            const auto itemRows =
                testsupport::packagedDataRows("SELECT icon_resource FROM t_item WHERE no = " + item);
            // Exactly one row is required, and fatally so, because the first row is read next.
            ASSERT_EQ(itemRows.size(), 1u) << "item " << item;
            // Item icons are checked for existence only, unlike the collection's icon above, which
            // is also decoded.
            EXPECT_TRUE(fs::exists(kGm + itemRows[0][0])) << itemRows[0][0];
            const auto productRows = testsupport::packagedDataRows(
                "SELECT reward_type, reward_no FROM t_product_item WHERE no = " + product);
            ASSERT_EQ(productRows.size(), 1u) << "product " << product;
            // Both columns must match as text: for an item 5 the product has to give {"10", "5"}.
            // A product that rewards the item of another slot fails, even though both of its
            // numbers exist.
            EXPECT_EQ(productRows[0], (testsupport::DataRow{"10", item})) << "product " << product;
        }
        // Repeated items collapse in the set: slots holding 5, 5 and 6 would leave a size of 2.
        EXPECT_EQ(items.size(), 3u) << "three different items";
    }
    // Guards against a pass by default: with every collection hidden, the slot checks would never
    // run.
    EXPECT_GE(shown, 3);
}

}  // namespace
