/*
 * Builds the small world that the guest and passer-by tests run in, and reads back what the
 * walkers say and play. The fixture loads a few database rows, then writes the armatures and
 * pictures that those rows name into the download folder and registers plain frames for the
 * balloons. Rows and files are tied together by name only, so a new character row needs a matching
 * armature written in writeContent. The area is rebuilt after the rows are loaded, and the
 * journals are cleared last, so a test sees only its own entries.
 */
#include "WalkerTestSupport.h"

#include <sstream>

#include "../GameTestSupport.h"
#include "engine/2d/SpriteFrame.h"
#include "engine/2d/SpriteFrameCache.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Layer.h"
#include "engine/Log.h"
#include "engine/TestDriver.h"
#include "engine/audio/AudioEngine.h"
#include "game/area/StoreArea.h"
#include "game/ui/balloon/Balloon.h"
#include "src/support/Pictures.h"
#include "support/TestPaths.h"

namespace walkertest {

// Word, sound and reaction state share one number, so a failed check points at its row: state 303
// has w303 and s303.ogg. These reaction states are not the guest's own state numbers; a guest in
// state 2 says w303. Row 11 holds the text 'null' as its sound, which gives a word with no sound.
// Character 900 names an armature that writeContent does not write, and food 5 has a type, 7, that
// no other food here uses.
const char* const kSql = R"SQL(
CREATE TABLE t_character (no INTEGER PRIMARY KEY, name TEXT, type INTEGER, image_resource TEXT);
INSERT INTO t_character VALUES (0, 'seller', 1, 'character_anim/t_seller.ExportJson'),
  (11001, 'part-timer', 2, 'character_anim/t_cook.ExportJson'),
  (11002, 'chef', 1, 'character_anim/t_cook.ExportJson'),
  (101, 'guest', 3, 'character_anim/t_guest.ExportJson'),
  (201, 'walker', 4, 'character_anim/t_passer.ExportJson'),
  (301, 'farmer', 5, 'character_anim/t_passer.ExportJson'),
  (900, 'lost', 3, 'character_anim/t_missing.ExportJson');
CREATE TABLE t_character_reaction (no INTEGER PRIMARY KEY, char_no INTEGER, state INTEGER, delay_time_sec INTEGER,
                                   word TEXT, sound_resource TEXT);
INSERT INTO t_character_reaction VALUES
  (1, 0, 201, 0, 'w201', 'sound/s201.ogg'), (2, 0, 202, 0, 'w202', 'sound/s202.ogg'),
  (3, 0, 203, 0, 'w203', 'sound/s203.ogg'), (4, 11002, 101, 0, 'w101', 'sound/s101.ogg'),
  (5, 101, 301, 0, 'w301', 'sound/s301.ogg'), (6, 101, 302, 0, 'w302', 'sound/s302.ogg'),
  (7, 101, 303, 0, 'w303', 'sound/s303.ogg'), (8, 101, 304, 0, 'w304', 'sound/s304.ogg'),
  (9, 101, 305, 0, 'w305', 'sound/s305.ogg'), (10, 101, 306, 0, 'w306', 'sound/s306.ogg'),
  (11, 101, 307, 0, 'w307', 'null'), (12, 201, 401, 0, 'w401', 'sound/s401.ogg'),
  (13, 301, 501, 0, 'w501', 'sound/s501.ogg'), (14, 301, 502, 0, 'w502', 'sound/s502.ogg');
CREATE TABLE t_food (no INTEGER PRIMARY KEY, name TEXT, type INTEGER, object_type_keepstand INTEGER,
                     sell_cost_gold INTEGER, icon_resource TEXT, icon_keepstand TEXT, icon_keepstand_empty TEXT,
                     award_no INTEGER);
INSERT INTO t_food VALUES (1, 'burger', 1, 61, 10, 'food_1.png', 'k1.png', 'k1e.png', 0),
  (2, 'fries', 2, 62, 10, 'food_2.png', 'k2.png', 'k2e.png', 0),
  (3, 'cola', 3, 63, 10, 'food_3.png', 'k3.png', 'k3e.png', 0),
  (4, 'cake', 4, 64, 10, 'food_4.png', 'k4.png', 'k4e.png', 0),
  (5, 'odd', 7, 64, 10, 'food_5.png', 'k5.png', 'k5e.png', 0);
)SQL";

// Registers a one-colour frame under each name the balloons may ask for, so the tests need no real
// artwork. The cache is shared by the whole program, which is why TearDown empties it again.
void addBalloonFrames() {
    struct Frame {
        std::string name;
        int w, h;
    };
    // No two sizes in this list are the same, so a test can tell from the size alone which frame a
    // balloon took.
    std::vector<Frame> frames = {
        {"objectballoon_blank.png", 150, 160},
        {"objectballoon_bonus_table.png", 60, 40},
        {"objectballoon_cook_enable.png", 100, 110},
        {"objectballoon_help_enable.png", 120, 130},
        {"objectballoon_help_request.png", 130, 140},
        {"objectballoon_help_proc.png", 131, 141},
        {"objectballoon_alba_enable_area.png", 90, 91},
        {"objectballoon_alba_enable_all.png", 92, 93},
        {"objectballoon_alba_enable_each.png", 94, 95},
        {"objectballoon_alba_enable_reserved.png", 132, 150},
        {"objectballoon_alba_request.png", 133, 142},
        {"objectballoon_alba_proc.png", 134, 143},
        {"objectballoon_timeover.png", 96, 97},
        {"objectballoon_batchharvest.png", 98, 99},
        {"objectballoon_promohelp_enable.png", 100, 101},
        {"objectballoon_promoalba_enable.png", 102, 103},
        {"objectballoon_promoadgacha_enable.png", 104, 105},
        {"objectballoon_ad.png", 160, 120},
        {"objectballoon_install.png", 106, 107},
        {"keepfoodballoon_burger.png", 80, 60},
        {"keepfoodballoon_side.png", 81, 61},
        {"keepfoodballoon_drink.png", 82, 62},
        {"keepfoodballoon_special.png", 83, 63},
    };
    // Each of the three kinds gets a body and four tails, one per side. Kind 0, for example, gives
    // share_balloontable9_0.png and share_balloontable9_0_tail_t.png.
    for (int kind = 0; kind < 3; ++kind) {
        const std::string base = "share_balloontable9_" + std::to_string(kind);
        frames.push_back({base + ".png", 30, 30});
        for (const char* side : {"_tail_t", "_tail_b", "_tail_l", "_tail_r"})
            frames.push_back({base + side + ".png", 12, 10});
    }
    auto* cache = engine::SpriteFrameCache::getInstance();
    for (const Frame& f : frames) {
        // Each frame has a texture of its own and covers it completely, so the frame size equals
        // the listed size.
        engine::Texture2D* t = testsupport::makeTexture(f.w, f.h, engine::Color4B(240, 240, 220, 255));
        cache->addSpriteFrame(engine::SpriteFrame::createWithTexture(t, engine::Rect(0, 0, f.w, f.h)),
                              f.name);
    }
}

namespace {

// The root that the relative resource names in the rows are placed under, such as food_1.png or
// character_anim/t_guest.ExportJson.
std::string downloadDir() {
    return gametest::writableDir() + "files/gm/";
}

std::string sheetSource(const std::string& file) {
    return std::string(TEST_DATA_DIR) + "/armature/" + file;
}

void copyFile(const std::string& from, const std::string& to) {
    auto* fu = engine::FileUtils::getInstance();
    const std::string dir = to.substr(0, to.rfind('/') + 1);
    fu->createDirectory(dir);
    fu->writeDataToFile(fu->getDataFromFile(from), to);
}

}  // namespace

// Every picture written here has the same content, the hero sheet, so tests can check where an
// icon sits and how it is scaled, but not which picture it shows.
void writePicture(const std::string& relative) {
    copyFile(sheetSource("hero_sheet.png"), downloadDir() + relative);
}

// Writes an armature that has the given movements but only one bone with one picture, which is
// enough to check which movement plays and whether it is mirrored. The movement names must match
// what the characters ask for, because the tests compare them as text.
void writeArmature(const std::string& name, const std::vector<std::string>& movements) {
    const std::string dir = downloadDir() + "character_anim/";
    copyFile(sheetSource("hero_sheet.plist"), dir + name + "_sheet.plist");
    // The sheet is copied under a new name for each armature, but the picture keeps its name, so
    // the armatures share one picture file and later calls write the same bytes over it.
    copyFile(sheetSource("hero_sheet.png"), dir + "hero_sheet.png");  // the sheet's own texture name
    std::ostringstream o;
    o << R"({"content_scale": 1.0, "armature_data": [{"name": ")" << name
      << R"(", "bone_data": [{"name": "body", "parent": "", "x": 0, "y": 30, "z": 0,
          "display_data": [{"name": "hero_body.png", "displayType": 0}]}]}],
        "animation_data": [{"name": ")"
      << name << R"(", "mov_data": [)";
    // Each movement is a loop of 30 frames in which the body rises from y 0 at frame 0 to y 4 at
    // frame 29. The comma goes before every entry but the first, which keeps the JSON valid for a
    // list of any length.
    for (size_t i = 0; i < movements.size(); ++i) {
        o << (i ? "," : "") << R"({"name": ")" << movements[i]
          << R"(", "dr": 30, "lp": true, "to": 0, "sc": 1, "mov_bone_data": [{"name": "body", "dl": 0,
             "frame_data": [{"fi": 0, "x": 0, "y": 0, "dI": 0}, {"fi": 29, "x": 0, "y": 4, "dI": 0}]}]})";
    }
    o << R"(]}], "texture_data": [{"name": "hero_body", "width": 40, "height": 60, "pX": 0.5, "pY": 0.5}],
        "config_file_path": [")"
      << name << R"(_sheet.plist"], "config_png_path": ["hero_sheet.png"]})";
    // Relies on the copies above having made the folder already.
    engine::FileUtils::getInstance()->writeStringToFile(o.str(), dir + name + ".ExportJson");
}

void writeContent() {
    const std::vector<std::string> walker = {"ready",      "move",         "move_table",
                                             "move_angry", "move_takeout", "table_eat"};
    // The guest gets each movement twice, plain and with _rb, because directions 0 and 2 use the
    // _rb one: table_eat and table_eat_rb, for example.
    std::vector<std::string> guest;
    for (const std::string& m : walker) {
        guest.push_back(m);
        guest.push_back(m + "_rb");
    }
    writeArmature("t_guest", guest);
    // Passers-by only stand and walk, so two movements and their _rb forms are enough.
    writeArmature("t_passer", {"ready", "move", "ready_rb", "move_rb"});
    writeArmature("t_seller", {"ready", "nosell", "sell"});
    writeArmature("t_cook", {"ready", "cook_hand", "cook_turner", "cook_tongs"});
    for (int i = 1; i <= 5; ++i) writePicture("food_" + std::to_string(i) + ".png");
    writePicture("code_fix/ui/ui_icon/icon_ui_gold.png");
    writePicture("i3.png");  // an ingredient of the standard rows
    // The number font of the reward bar, from the packaged tree.
    for (const char* f : {"bmfonticon_b43.fnt", "bmfonticon_b43.png"})
        copyFile(std::string(GAME_RES_DIR) + "/download/files/gm/code_fix/font/" + f,
                 downloadDir() + "code_fix/font/" + f);
}

// Gives the files of the effects playing at the time of the call, not a history. A test that
// checks several cases in a row has to stop the effects between them.
std::vector<std::string> playedSounds() {
    auto* audio = engine::AudioEngine::getInstance();
    std::vector<std::string> out;
    for (unsigned id : audio->getPlayingEffects()) out.push_back(audio->getEffectFile(id));
    return out;
}

void WalkerTest::SetUp() {
    StoreTest::SetUp();
    gametest::execDataSql(kSql);
    // Reloading the static data frees the rows the fixture's area holds: build it again.
    area->release();
    area = StoreArea::create(&recorder, 2, 1, 0, 0);
    ASSERT_NE(area, nullptr);
    // The fixture keeps its own reference besides the scene's, replacing the one released above.
    area->retain();
    // The files and frames must be in place before a test creates its first character or balloon;
    // the test bodies run after SetUp, so here is early enough.
    writeContent();
    addBalloonFrames();
    scene = engine::Scene::create();
    scene->addChild(area);
    engine::Director::getInstance()->runWithScene(scene);
    // Runs one frame so that the scene is up before a test adds walkers to it.
    engine::TestDriver::step();
    engine::TestDriver::clearJournal();
    // Asserts logged during set-up are dropped, so a test that looks for one does not find an old
    // entry.
    engine::Journal::instance().clear("assert");
}

// Drops the frames added in SetUp, so the next test starts without them, and then lets the base
// fixture take down the rest.
void WalkerTest::TearDown() {
    engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
    StoreTest::TearDown();
}

// Gives an empty string for a null pointer as well as for a balloon that is not a text balloon,
// such as an order or tip balloon. Tests that care about the difference check the type themselves.
std::string WalkerTest::balloonText(engine::Node* balloon) {
    auto* text = dynamic_cast<TextBalloon*>(balloon);
    return text ? text->getText() : std::string();
}

}  // namespace walkertest
