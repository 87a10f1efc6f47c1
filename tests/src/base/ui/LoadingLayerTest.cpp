// Loading and pre-loading screens on the generated pictures (run 1-3, move 1-2): pictures in turn
// per kind, the pre-loading screen showing the next one, marks and version once per process, the
// tip box, the host's progress bar and exit dialog, the timed callback, and a screenshot.
#include <sqlite3.h>

#include <filesystem>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "base/ui/PreLoadingLayer.h"
#include "engine/2d/Scale9Sprite.h"
#include "engine/2d/Sprite.h"
#include "engine/text/Label.h"
#include "support/TestPaths.h"

using namespace engine;
using host::ScriptedHost;

namespace {

class LoadingLayerTest : public UiFixture {
protected:
    // The number of the background picture a layer shows, 0 for none.
    static int pictureOf(Node* layer, int kind) {
        // Three numbers cover both kinds; there is no third move picture, and the file check below
        // skips that name.
        for (int n = 1; n <= 3; ++n) {
            const std::string name =
                std::string(kind == 0 ? "loading_bg_run_" : "loading_bg_move_") + std::to_string(n) + ".png";
            const std::string path = DownFileUtils::getInstance()->getLoadingBgPath(name);
            if (!FileUtils::getInstance()->isFileExist(path)) continue;
            // The match compares texture pointers, which works because a second sprite made from
            // the same path gets the same texture.
            Sprite* probe = Sprite::create(path);
            for (Node* child : layer->getChildren()) {
                auto* s = dynamic_cast<Sprite*>(child);
                if (s && probe && s->getTexture() == probe->getTexture()) return n;
            }
        }
        return 0;
    }
    static size_t hostCalls(const char* method) {
        // Counts the calls recorded so far under this name, so a later check in the same test
        // includes the earlier ones.
        return ScriptedHost::callsTo(host::classes::kProgress, method).size();
    }
};

TEST_F(LoadingLayerTest, PicturesTurnPerKindAndCountersStayApart) {
    // Five screens on three pictures run past the end once: after 3 comes 1 again.
    const std::vector<int> run = {1, 2, 3, 1, 2};
    for (size_t i = 0; i < run.size(); ++i) {
        LoadingLayer* layer = LoadingLayer::create(0);
        ASSERT_NE(layer, nullptr);
        EXPECT_EQ(pictureOf(layer, 0), run[i]) << "own-shop screen " << i + 1;
        // Three visits fall between the second and third own-shop screens. Were the counter
        // shared, the next own-shop screen would not show picture 3.
        if (i == 1) {
            // Visits between: their own counter.
            EXPECT_EQ(pictureOf(LoadingLayer::create(1), 1), 1);
            EXPECT_EQ(pictureOf(LoadingLayer::create(1), 1), 2);
            EXPECT_EQ(pictureOf(LoadingLayer::create(1), 1), 1);
        }
    }
    EXPECT_EQ(pictureOf(LoadingLayer::create(7), 0), 0);  // other kinds: no picture
    // The counter holds the number of the last picture taken: 2 after five own-shop screens, 1
    // after three visits.
    EXPECT_EQ(LoadingBaseLayer::pictureCounter(0), 2);
    EXPECT_EQ(LoadingBaseLayer::pictureCounter(1), 1);
}

TEST_F(LoadingLayerTest, PreLoadingShowsTheNextPictureWithoutTakingIt) {
    // Shows the counter plus one without storing it, so two in a row both give picture 1 while the
    // counter stays at 0.
    EXPECT_EQ(pictureOf(PreLoadingLayer::create(0, 0.5f, nullptr), 0), 1);
    EXPECT_EQ(pictureOf(PreLoadingLayer::create(0, 0.5f, nullptr), 0), 1);
    EXPECT_EQ(pictureOf(LoadingLayer::create(0), 0), 1);
    EXPECT_EQ(pictureOf(PreLoadingLayer::create(0, 0.5f, nullptr), 0), 2);
    EXPECT_EQ(pictureOf(LoadingLayer::create(0), 0), 2);
    EXPECT_EQ(pictureOf(LoadingLayer::create(0), 0), 3);
    EXPECT_EQ(pictureOf(PreLoadingLayer::create(0, 0.5f, nullptr), 0), 1);  // past the last: picture 1
    // The other kind has had no loading screen yet, so its next picture is still the first.
    EXPECT_EQ(pictureOf(PreLoadingLayer::create(1, 0.5f, nullptr), 1), 1);
    // Showing picture 1 after the last one wraps only what is displayed; the stored number remains
    // 3.
    EXPECT_EQ(LoadingBaseLayer::pictureCounter(0), 3);
}

TEST_F(LoadingLayerTest, MarksAndVersionOnlyOnTheFirstOwnShopScreen) {
    // Counts plain sprites among the direct children and leaves out nine-part sprites. The result
    // holds only for a layer with a background picture; without one it would be -1.
    auto marks = [](LoadingLayer* layer) {
        int sprites = 0;
        for (Node* child : layer->getChildren())
            if (dynamic_cast<Sprite*>(child) && !dynamic_cast<Scale9Sprite*>(child)) ++sprites;
        return sprites - 1;  // less the background
    };
    // The visit comes first to show that it neither has the marks nor uses up their single
    // showing.
    LoadingLayer* visit = LoadingLayer::create(1);
    EXPECT_EQ(marks(visit), 0);
    EXPECT_EQ(visit->getChildByName("version"), nullptr);
    LoadingLayer* first = LoadingLayer::create(0);
    EXPECT_EQ(marks(first), 2);
    Node* version = first->getChildByName("version");
    ASSERT_NE(version, nullptr);
    // The anchor is the label's bottom-right corner, so a longer version text grows to the left
    // and keeps its 16-point distance from the window's right edge.
    EXPECT_EQ(version->getAnchorPoint(), Vec2(1, 0));
    EXPECT_EQ(version->getPosition(), Vec2(1920 - 16, 16));
    LoadingLayer* second = LoadingLayer::create(0);
    EXPECT_EQ(marks(second), 0);
    EXPECT_EQ(second->getChildByName("version"), nullptr);
}

TEST_F(LoadingLayerTest, TipBoxWithAndWithoutTipRows) {
    LoadingLayer* layer = LoadingLayer::create(0);
    Node* box = layer->getChildByName("tip");
    ASSERT_NE(box, nullptr);
    // The size check below depends on the label being the box's only child.
    ASSERT_EQ(box->getChildren().size(), 1u);
    auto* text = dynamic_cast<Label*>(box->getChildren().at(0));
    ASSERT_NE(text, nullptr);
    EXPECT_FALSE(text->getString().empty());
    // The box follows its text: a label of 300 x 40 would give a box of 348 x 50.
    EXPECT_EQ(box->getContentSize(),
              Size(text->getContentSize().width + 48, text->getContentSize().height + 10));
    // The anchor is the middle of the bottom edge, so the box is centred on the 1920 width and a
    // taller tip grows upwards from 136.
    EXPECT_EQ(box->getPosition(), Vec2(960, 136));
    EXPECT_EQ(box->getAnchorPoint(), Vec2(0.5f, 0));

    // A downloaded data file without tip rows takes the packaged one's place.
    const std::string copy =
        FileUtils::getInstance()->getWritablePath() + "files/gm/code_fix/data_db/data_db.sqlite";
    // copy_file does not create folders, so the path up to the last slash has to exist first.
    FileUtils::getInstance()->createDirectory(copy.substr(0, copy.rfind('/')));
    std::filesystem::copy_file(
        std::string(GAME_RES_DIR) + "/download/files/gm/code_fix/data_db/data_db.sqlite", copy,
        std::filesystem::copy_options::overwrite_existing);
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(copy.c_str(), &db), SQLITE_OK);
    // Only the rows go and the table stays, so a query still succeeds and finds nothing.
    ASSERT_EQ(sqlite3_exec(db, "DELETE FROM t_game_tip", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
    // The first half of the test already used the packaged data; dropping the instance makes the
    // next layer open the copy. The connection above is closed before that.
    DataDB::destroyInstance();
    EXPECT_EQ(LoadingLayer::create(0)->getChildByName("tip"), nullptr);
}

TEST_F(LoadingLayerTest, ProgressBarShownSetAndHiddenWhenTheLayerGoes) {
    LoadingLayer* layer = LoadingLayer::create(0);
    scene->addChild(layer);
    TestDriver::step();
    // The bar is asked for once the layer is in the running scene, and once only.
    EXPECT_EQ(hostCalls("showProgressBar"), 1u);
    // The fraction is cut off, not rounded: 99.9 gives 99, where rounding would give 100. The
    // smaller value that follows is passed on as well, so the bar may go back.
    layer->setProgressPercentage(99.9f);
    layer->setProgressPercentage(12.2f);
    const auto set = ScriptedHost::callsTo(host::classes::kProgress, "setProgressBarPercentage");
    ASSERT_EQ(set.size(), 2u);
    EXPECT_EQ(set[0].args.at(0).describe(), "99");
    EXPECT_EQ(set[1].args.at(0).describe(), "12");
    EXPECT_EQ(hostCalls("hideProgressBar"), 0u);
    layer->removeFromParent();
    TestDriver::step();
    EXPECT_EQ(hostCalls("hideProgressBar"), 1u);
}

TEST_F(LoadingLayerTest, BackKeyOpensTheExitDialogOnlyOnTheLoadingScreen) {
    // Ten seconds is far longer than the few steps taken here, so the time cannot run out during
    // the key check.
    PreLoadingLayer* pre = PreLoadingLayer::create(0, 10, nullptr);
    scene->addChild(pre);
    TestDriver::step();
    TestDriver::keyRelease(EventKeyboard::KeyCode::KEY_BACK);
    TestDriver::step();
    EXPECT_TRUE(ScriptedHost::callsTo(host::classes::kDialog, "showExitDialog").empty());
    // Taken away first so that the dialog counted below can only come from the loading screen.
    pre->removeFromParent();
    scene->addChild(LoadingLayer::create(0));
    TestDriver::step();
    TestDriver::keyRelease(EventKeyboard::KeyCode::KEY_BACK);
    TestDriver::step();
    const auto dialogs = ScriptedHost::callsTo(host::classes::kDialog, "showExitDialog");
    ASSERT_EQ(dialogs.size(), 1u);
    // describe() puts strings in quotes, so an empty first argument reads as two quote marks.
    EXPECT_EQ(dialogs[0].args.at(0).describe(), "\"\"");
    EXPECT_EQ(dialogs[0].args.at(1).describe(),
              "\"" + std::string(DownDic::getInstance()->get("popup_exit_msg")) + "\"");
}

TEST_F(LoadingLayerTest, PreLoadingCallsBackOnceAfterItsTime) {
    int calls = 0;
    PreLoadingLayer* pre = PreLoadingLayer::create(0, 0.5f, [&] { ++calls; });
    ASSERT_NE(pre, nullptr);
    scene->addChild(pre);
    // 0.45 s is just short of the 0.5 s and the next advance brings it to 0.55 s, which leaves
    // room for frame steps on both sides.
    TestDriver::advance(0.45f);
    EXPECT_EQ(calls, 0);
    TestDriver::advance(0.1f);
    EXPECT_EQ(calls, 1);
    // Four times the set time passes, so a timer that repeated would show up as more calls.
    TestDriver::advance(2);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(hostCalls("showProgressBar"), 0u);
}

TEST_F(LoadingLayerTest, ScreenshotShowsPictureMarksAndTip) {
    LoadingLayer* layer = LoadingLayer::create(0);
    scene->addChild(layer);
    screenshot("loading");
    // This is the first own-shop screen of the test, so its background must be run picture 1; the
    // same picture drawn alone gives the expected pixel.
    Sprite* picture = Sprite::create(DownFileUtils::getInstance()->getLoadingBgPath("loading_bg_run_1.png"));
    picture->setPosition(Vec2(960, 540));
    const Vec2 open(600, 700);  // plain background: no mark, digit or tip there
    EXPECT_EQ(TestDriver::pixelAt(open), TestDriver::nodePixelAt(picture, open));
    // The left mark's body, 16 in from the top-left corner.
    EXPECT_NE(TestDriver::pixelAt(Vec2(16 + 120, 1080 - 16 - 60)), TestDriver::pixelAt(open));
    // The tip box's border at its bottom centre.
    EXPECT_NE(TestDriver::pixelAt(Vec2(960, 138)), TestDriver::pixelAt(open));
}

}  // namespace
