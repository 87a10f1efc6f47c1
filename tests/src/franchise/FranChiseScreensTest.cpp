// Screenshots of the franchise screens as a player sees them, from the reply fixtures in
// tests/data/franchise/, each checked by pixel probes: the emblem's overlap colours, the member
// rows' ends, the hand-over's ticked and unticked boxes and the shop node's gauge ends.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/2d/MenuItem.h"
#include "engine/2d/ProgressTimer.h"
#include "engine/Director.h"
#include "engine/TestDriver.h"
#include "engine/ui/Control.h"
#include "franchise/FranChiseChangeMasterPopUp.h"
#include "franchise/FranChiseInfoLayer.h"
#include "franchise/FranChiseMainLayer.h"
#include "franchise/FranChiseMapShop.h"
#include "franchise/FranChiseMark.h"
#include "franchise/FranChiseMarkMakePopUp.h"
#include "franchise/FranChiseSignConditionPopUp.h"
#include "franchise/FranChiseSignPopUp.h"
#include "franchise/FranChiseSignWayPopUp.h"
#include "gamecenter/GCInfo.h"
#include "gamecenter/franchise/FranChiseProfileInfo.h"
#include "gamecenter/layerUtil/GCPictureLayer.h"
#include "gamecenter/layerUtil/GCScrollView.h"
#include "gamecenter/layerUtil/GCTapLayer.h"
#include "src/gamecenter/GCPacketTestSupport.h"
#include "src/support/InkOverlap.h"
#include "src/support/SceneQuery.h"
#include "support/TestPaths.h"

namespace {

using engine::TestDriver;
using engine::Vec2;

// One reply of the fixture file, as JSON text.
std::string fixture(const std::string& key) {
    // One file holds all replies under their keys. Failures are recorded without stopping, since
    // the function must return a string. A missing key gives the text "null" along with the
    // recorded failure.
    std::ifstream in(std::string(TEST_DATA_DIR) + "/franchise/screens.json");
    std::stringstream all;
    all << in.rdbuf();
    Json::Value root;
    EXPECT_TRUE(engine::parseJson(all.str(), &root)) << "screens.json";
    EXPECT_TRUE(root.isMember(key)) << key;
    return Json::writeString(Json::StreamWriterBuilder(), root[key]);
}

// Walks the whole tree below the node, adding a button before the buttons inside it. The node
// itself is not tested, and the vector is appended to, so callers pass an empty one.
void collectButtons(engine::Node* node, std::vector<engine::extension::ControlButton*>* out) {
    for (engine::Node* child : node->getChildren()) {
        if (auto* b = dynamic_cast<engine::extension::ControlButton*>(child)) out->push_back(b);
        collectButtons(child, out);
    }
}

std::string rgb(const engine::Color4B& c) {
    return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b);
}

class FranChiseScreensTest : public GCPacketTest {
protected:
    void SetUp() override {
        GCPacketTest::SetUp();
        TestDriver::setFrameSize(1920, 1080);
    }
    // A screenshot of any width (the shared one insists on 1920).
    ::testing::AssertionResult shot(const std::string& name, engine::Image& image) {
        // Steps one frame first so that the latest changes are drawn. The picture is written to
        // the build directory and read back from there, and each way this can fail gets its own
        // message.
        const std::string path = std::string(TEST_BUILD_DIR) + "/" + name;
        TestDriver::step();
        if (!TestDriver::screenshot(path)) return ::testing::AssertionFailure() << "no screenshot " << path;
        if (!image.initWithImageFile(path)) return ::testing::AssertionFailure() << "unreadable " << path;
        return ::testing::AssertionSuccess();
    }
    static engine::Color4B at(const engine::Image& image, Vec2 world) {
        // Image rows count from the top and world y from the bottom, so y is flipped: in a picture
        // 1080 high, world y 0 is row 1079. One world unit must equal one pixel, which holds while
        // the frame has the design size.
        return image.getPixel(static_cast<int>(world.x), image.getHeight() - 1 - static_cast<int>(world.y));
    }
    // The emblem (1, 1, 1) from back to front: the bottom (green) near a corner, the top (red)
    // nearer the edge over the bottom, the middle (blue) at the centre over the top.
    static void expectEmblem(const engine::Image& image, FranChiseMark* mark) {
        ASSERT_NE(mark, nullptr);
        // Within the frame or panel that holds it.
        const engine::Size room = mark->getParent()->getContentSize();
        // A parent with no size of its own gives nothing to fit into, so the check is skipped
        // there and just the colours are tested.
        if (room.width > 0) {
            const engine::Rect box = mark->getBoundingBox();
            EXPECT_TRUE(box.getMinX() >= 0 && box.getMinY() >= 0 && box.getMaxX() <= room.width &&
                        box.getMaxY() <= room.height)
                << box.getMinX() << "," << box.getMinY() << " in " << room.width << "x" << room.height;
        }
        const engine::Size s = mark->getContentSize();
        // Takes fractions of the emblem's size, so the same probes fit each size it is drawn at.
        // For an emblem 200 wide they fall at x 100, 140 and 20.
        auto world = [&](float fx, float fy) {
            return mark->convertToWorldSpace(Vec2(s.width * fx, s.height * fy));
        };
        const engine::Color4B centre = at(image, world(0.5f, 0.5f));
        const engine::Color4B edge = at(image, world(0.7f, 0.5f));
        const engine::Color4B corner = at(image, world(0.1f, 0.9f));
        EXPECT_TRUE(centre.b > 180 && centre.r < 80) << "centre " << rgb(centre);
        EXPECT_TRUE(edge.r > 180 && edge.g < 80) << "edge " << rgb(edge);
        EXPECT_TRUE(corner.g > 150 && corner.r < 80) << "corner " << rgb(corner);
    }
    // A member row's frame: its border just inside the right end, not just past it.
    static void expectRowEnds(const engine::Image& image, engine::Node* row, float width) {
        ASSERT_NE(row, nullptr);
        EXPECT_FLOAT_EQ(row->getContentSize().width, width);
        const float midY = row->getContentSize().height / 2;
        // Probes 2 units inside and 3 units past the right end. For a row 587 wide that is x 585
        // and x 590, so a frame drawn a few units too short or too long fails.
        const engine::Color4B inside = at(image, row->convertToWorldSpace(Vec2(width - 2, midY)));
        const engine::Color4B outside = at(image, row->convertToWorldSpace(Vec2(width + 3, midY)));
        // The frame's border is a brown (166, 140, 89); the ground around it, a popup's cream or the
        // franchise table's tan (204, 158, 102), is lighter.
        EXPECT_TRUE(inside.r < 200 && inside.r > inside.b + 40) << "inside " << rgb(inside);
        // The border adds up to 166 + 140 + 89 = 395 and the tan to 204 + 158 + 102 = 464. The
        // difference of 69 just clears the margin of 60, so there is little room to raise it.
        EXPECT_GT(outside.r + outside.g + outside.b, inside.r + inside.g + inside.b + 60)
            << "outside " << rgb(outside);
    }
    // A member row's level and role caption: at least 8 clear of `leftEdge` and of the picture.
    static void expectCaptionClear(engine::Node* row, float leftEdge) {
        ASSERT_NE(row, nullptr);
        engine::Label* caption = nullptr;
        for (engine::Node* child : row->getChildren()) {
            auto* l = dynamic_cast<engine::Label*>(child);
            // rfind with position 0 can match at the start only, so a nickname with "Lv " further
            // in is not taken for the caption. If several labels match, the last one wins.
            if (l && l->getString().rfind("Lv ", 0) == 0) caption = l;
        }
        ASSERT_NE(caption, nullptr);
        GCPictureButtonLayer* photo = testsupport::findNode<GCPictureButtonLayer>(row);
        ASSERT_NE(photo, nullptr);
        const engine::Rect c = caption->getBoundingBox();
        // Both boxes must be in row coordinates for this gap to mean anything, and leftEdge has to
        // be given in them too. Callers pass 0 for the row's own left end or the right side of its
        // check box.
        EXPECT_GE(photo->getBoundingBox().getMinX() - c.getMaxX(), 8) << caption->getString();
        EXPECT_GE(c.getMinX() - leftEdge, 8) << caption->getString();
    }
    // A statistics column's six lines end above a shown button.
    static void expectStatisticsAbove(engine::Label* column, engine::Node* button) {
        ASSERT_EQ(column->getStringNumLines(), 6);
        ASSERT_TRUE(button->isVisible());
        // Works out the text's lower end from the top of the box and the line height, since the
        // box may be taller than its text. With the top at 400 and lines of 40, six lines end at
        // 160.
        const float textBottom = column->getBoundingBox().getMaxY() - 6 * column->getLineHeight();
        EXPECT_GE(textBottom, button->getBoundingBox().getMaxY()) << "text bottom over a button";
    }
    // Shared by the normal and the wide fixture, so every expected x that depends on the width
    // adds the extra width. The window is centred by the window size for the same reason.
    void openOwnTab(const std::string& name) {
        answerJson("30_frn_info.php", fixture("info_four_members"));
        FranChiseMainLayer* w = FranChiseMainLayer::create("u-1");
        ASSERT_NE(w, nullptr);
        const engine::Size win = engine::Director::getInstance()->getWinSize();
        w->setPosition(Vec2(win.width / 2, win.height / 2));
        scene->addChild(w);
        TestDriver::step();
        // The fourth toggle opens the own franchise tab. Its reply was set at the start, and the
        // deliver after the tap brings it in before anything is checked.
        GCToggleLayer* own = w->getTapLayer()->getToggleLayerIndex(3);
        own->clickToggle(own->getToggleItem());
        GCSceneTest::deliver();
        FranChiseInfoLayer* tab = w->getInfoLayer();
        ASSERT_TRUE(tab->getInfoView()->isVisible());
        ASSERT_EQ(tab->getMemberList()->getItemSize(), 4);
        engine::Image image;
        ASSERT_TRUE(shot(name, image));
        const float extra = GCInfo::getInstance()->getAdditionalWidth();
        // The rows stretch by the full extra width: 841 at 1920 and 1141 at 2220.
        for (int i = 0; i < 4; ++i) expectRowEnds(image, tab->getMemberList()->getItemIndex(i), 841 + extra);
        // The nickname and level, however long, stay clear of the row's action button.
        for (int i = 0; i < 4; ++i) {
            engine::Node* row = tab->getMemberList()->getItemIndex(i);
            std::vector<engine::extension::ControlButton*> buttons;
            collectButtons(row, &buttons);
            std::vector<std::pair<std::string, engine::Node*>> parts;
            // Keeps the labels right of x 380, which are the ones that could run into the button.
            // Each is listed with its text, so a reported overlap names the label concerned.
            for (engine::Node* child : row->getChildren())
                if (auto* l = dynamic_cast<engine::Label*>(child); l && l->getPositionX() > 380)
                    parts.emplace_back(l->getString(), l);
            // The action button is known by its exact x, 722 or 1022 on the wide screen. A button
            // moved elsewhere drops out of the comparison, so this number has to follow any layout
            // change.
            for (engine::extension::ControlButton* b : buttons)
                if (b->getPositionX() == 722 + extra) parts.emplace_back("action button", b);
            EXPECT_EQ(testsupport::inkOverlaps(parts, TestDriver::writablePath()), "") << "row " << i;
        }
        expectEmblem(image, tab->getInfoMark());
        // The six statistics lines, the tag the last, end above the buttons along the bottom.
        for (engine::Label* column : {tab->getCaptionColumn(), tab->getValueColumn()})
            for (engine::Node* button : {static_cast<engine::Node*>(tab->getEditButton()),
                                         static_cast<engine::Node*>(tab->getWithDrawButton())})
                expectStatisticsAbove(column, button);
    }
};

class FranChiseScreensWideTest : public FranChiseScreensTest {
protected:
    // Calls the packet fixture's SetUp and skips the direct parent's, which would set the frame
    // back to 1920 x 1080. The size is set first, so the base set-up already sees the wide design.
    void SetUp() override {
        TestDriver::setFrameSize(2220, 1080);
        engine::Director::getInstance()->getOpenGLView()->setDesignResolutionSize(
            2220, 1080, engine::ResolutionPolicy::FIXED_WIDTH);
        GCPacketTest::SetUp();
    }
};

TEST_F(FranChiseScreensTest, TheOwnFranchiseTabWithFourMembers) {
    openOwnTab("franchise_own_tab.png");
}

TEST_F(FranChiseScreensWideTest, TheOwnFranchiseTabWithFourMembers) {
    // Makes sure the wide layout is really in force. With no extra width the same checks would
    // pass on the narrow layout and prove nothing new.
    ASSERT_FLOAT_EQ(GCInfo::getInstance()->getAdditionalWidth(), 300);
    openOwnTab("franchise_own_tab_2220.png");
}

TEST_F(FranChiseScreensTest, TheFoundingForm) {
    FranChiseInfoLayer* tab = FranChiseInfoLayer::create();
    ASSERT_NE(tab, nullptr);
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    tab->setPosition(Vec2(win.width / 2, win.height / 2));
    scene->addChild(tab);
    // The reply is handed straight to the tab, so no request is needed. This one must bring up the
    // founding form, which the next line confirms before the picture is taken.
    tab->setJsonData(gcpackettest::parse(fixture("new_form")));
    ASSERT_TRUE(tab->getForm()->isVisible());
    engine::Image image;
    ASSERT_TRUE(shot("franchise_form.png", image));
    expectEmblem(image, tab->getFormMark());
}

TEST_F(FranChiseScreensTest, TheEmblemMaker) {
    FranChiseMarkMakePopUp* maker = FranChiseMarkMakePopUp::create([](int, int, int) {});
    ASSERT_NE(maker, nullptr);
    scene->addChild(maker);
    // Picks part 1 of each kind, the combination whose three colours expectEmblem looks for.
    maker->setFranchise(1, 1, 1);
    engine::Image image;
    ASSERT_TRUE(shot("franchise_emblem_maker.png", image));
    expectEmblem(image, maker->getPreview());
    // Each chooser's title and count read dark on the light table: the darkest pixel in each label's
    // box is far darker than the table around it.
    for (int kind = 1; kind <= 3; ++kind) {
        FranChiseSubMarkLayer* chooser = maker->getChooser(kind);
        ASSERT_NE(chooser, nullptr);
        for (engine::Label* label : {chooser->getTitleLabel(), chooser->getCountLabel()}) {
            const engine::Size s = label->getContentSize();
            // Starts at the sum for white, 765, and drops to the darkest point found. The grid
            // takes about 48 by 16 points in the label, close enough together to land on the thin
            // strokes of the letters.
            int darkest = 255 * 3;
            for (float fx = 0.05f; fx < 1; fx += 0.02f)
                for (float fy = 0.1f; fy < 0.9f; fy += 0.05f) {
                    const engine::Color4B c =
                        at(image, label->convertToWorldSpace(Vec2(s.width * fx, s.height * fy)));
                    darkest = std::min(darkest, c.r + c.g + c.b);
                }
            // An x of -6 lies just left of the label, on bare table. A sum above 600 there against
            // one below 200 in the letters gives the contrast asked for.
            const engine::Color4B table = at(image, label->convertToWorldSpace(Vec2(-6, s.height / 2)));
            EXPECT_LT(darkest, 200) << kind << " " << label->getString();
            EXPECT_GT(table.r + table.g + table.b, 600) << kind << " table " << rgb(table);
        }
    }
}

TEST_F(FranChiseScreensTest, TheProfilePopupAndTheJoinApplication) {
    answerJson("30_frn_info_win.php", fixture("profile"));
    FranChiseProfileInfo* p = FranChiseProfileInfo::create("F7", {});
    ASSERT_NE(p, nullptr);
    scene->addChild(p);
    GCSceneTest::deliver();
    ASSERT_EQ(p->getMemberList()->getItemSize(), 2);
    engine::Image image;
    ASSERT_TRUE(shot("franchise_profile.png", image));
    expectEmblem(image, p->getMark());
    for (int i = 0; i < 2; ++i) expectRowEnds(image, p->getMemberList()->getItemIndex(i), 587);
    // The left edge is 0, since these rows have no check box and the caption needs its distance
    // from the row's own end.
    for (int i = 0; i < 2; ++i) expectCaptionClear(p->getMemberList()->getItemIndex(i), 0);
    for (engine::Label* column : {p->getCaptionLabel(), p->getValueLabel()})
        expectStatisticsAbove(column, p->getSignButton());

    // Join way 1: the application over the profile, with its name and emblem.
    p->clickSign(nullptr, engine::extension::Control::EventType::TOUCH_UP_INSIDE);
    // The application must open at once from what the profile already holds, as nothing is
    // delivered after the tap. Its name and emblem therefore show that they were passed on from
    // the profile.
    FranChiseSignPopUp* sign = testsupport::findNode<FranChiseSignPopUp>(scene);
    ASSERT_NE(sign, nullptr);
    EXPECT_EQ(sign->getNameLabel()->getString(), "바다 식당");
    ASSERT_TRUE(shot("franchise_join.png", image));
    expectEmblem(image, sign->getMark());
}

TEST_F(FranChiseScreensTest, ThePickers) {
    // Each picker with the way to its first (top) option.
    const struct {
        const char* file;
        std::function<engine::Node*()> open;
        std::function<engine::Node*(engine::Node*)> first;
    } cases[] = {
        {"franchise_level_picker.png", [] { return FranChiseSignConditionPopUp::create([](int) {}); },
         [](engine::Node* picker) -> engine::Node* {
             GCScrollView* list = testsupport::findNode<GCScrollView>(picker);
             // Gives nullptr when there is no list, so the fatal check in the loop reports the
             // picker's file name instead of the test crashing.
             return list ? testsupport::findNode<engine::MenuItemImage>(list->getItemIndex(0)) : nullptr;
         }},
        {"franchise_way_picker.png", [] { return FranChiseSignWayPopUp::create([](int) {}); },
         [](engine::Node* picker) -> engine::Node* {
             std::vector<engine::extension::ControlButton*> buttons;
             collectButtons(static_cast<FranChiseSignWayPopUp*>(picker)->getBackground(), &buttons);
             engine::Node* top = nullptr;
             // World y grows upwards, so the highest y is the top button. The width limit of 300
             // leaves the narrower buttons out, and comparing y relies on the wide ones sharing a
             // parent.
             for (engine::extension::ControlButton* b : buttons)
                 if (b->getContentSize().width > 300 && (!top || b->getPositionY() > top->getPositionY()))
                     top = b;
             return top;
         }},
    };
    for (const auto& c : cases) {
        engine::Node* picker = c.open();
        ASSERT_NE(picker, nullptr) << c.file;
        scene->addChild(picker);
        engine::Image image;
        ASSERT_TRUE(shot(c.file, image));
        // The first option's face (the option button's light sand) left of its caption, over the
        // dark modal at the screen's corner.
        engine::Node* first = c.first(picker);
        ASSERT_NE(first, nullptr) << c.file;
        const engine::Size s = first->getContentSize();
        // Taken 16 units in from the left and halfway up, where the option shows its face and not
        // the letters of its caption.
        const engine::Color4B face = at(image, first->convertToWorldSpace(Vec2(16, s.height / 2)));
        EXPECT_TRUE(face.r > 200 && face.g > 190 && face.b > 140 && face.b < 230)
            << c.file << " " << rgb(face);
        const engine::Color4B corner = at(image, Vec2(8, 8));
        // The corner must be at least 200 darker in sum than the face. For a face of (210, 200,
        // 150), which adds up to 560, the corner has to stay below 360.
        EXPECT_LT(corner.r + corner.g + corner.b, face.r + face.g + face.b - 200)
            << c.file << " " << rgb(corner);
        // The picker is removed before the next one opens, otherwise the second screenshot would
        // show both.
        picker->removeFromParent();
    }
}

TEST_F(FranChiseScreensTest, TheHandOverWithOneTicked) {
    answerJson("30_frn_member_list.php", fixture("member_list"));
    FranChiseChangeMasterPopUp* p = FranChiseChangeMasterPopUp::create({});
    ASSERT_NE(p, nullptr);
    scene->addChild(p);
    GCSceneTest::deliver();
    ASSERT_EQ(p->getToggles().size(), 3u);
    // Activating the item runs its callback as a tap would, so the tick comes from the popup's own
    // handling. Only index 1 is touched, and the others must still show an empty box.
    p->getToggles()[1]->getToggleItem()->activate();
    engine::Image image;
    ASSERT_TRUE(shot("franchise_hand_over.png", image));
    for (size_t i = 0; i < 3; ++i) {
        GCToggleLayer* t = p->getToggles()[i];
        // Probes the middle of each box, where the tick covers the grey. Green well above red
        // means ticked, and all three channels above 200 mean unticked.
        const engine::Size s = t->getContentSize();
        const engine::Color4B c = at(image, t->convertToWorldSpace(Vec2(s.width / 2, s.height / 2)));
        if (i == 1)
            EXPECT_TRUE(c.g > 150 && c.r < 100) << "ticked " << rgb(c);  // the green tick
        else
            EXPECT_TRUE(c.r > 200 && c.g > 200 && c.b > 200) << i << " " << rgb(c);  // the grey box
    }
    // Rows in this popup are 1067 wide, against 587 in the profile popup.
    expectRowEnds(image, p->getMemberList()->getItemIndex(0), 1067);
    // Each level and role caption stands between its check box and the picture, touching neither.
    for (int i = 0; i < 3; ++i)
        expectCaptionClear(p->getMemberList()->getItemIndex(i),
                           p->getToggles()[i]->getBoundingBox().getMaxX());
}

TEST_F(FranChiseScreensTest, TheMapShopGauge) {
    FranChiseMapShop* shop = FranChiseMapShop::create(
        "shop-1", std::string(TEST_DATA_DIR) + "/armature/hero.ExportJson", "hero", "idle", {});
    ASSERT_NE(shop, nullptr);
    shop->setPosition(Vec2(960, 400));
    scene->addChild(shop);
    // The gauge takes the first number as a share of the second: 30 of 40 gives the 75 percent
    // asserted below.
    shop->refreshStart("바다 식당", 30, 40);
    engine::Image image;
    ASSERT_TRUE(shot("franchise_map_shop.png", image));
    engine::ProgressTimer* gauge = shop->getGauge();
    ASSERT_FLOAT_EQ(gauge->getPercentage(), 75);
    const engine::Size s = gauge->getContentSize();
    // The samples at 10 and 90 percent of the width lie on either side of the 75 percent mark, so
    // one must be filled and the other empty. A gauge filling from the right would swap the two
    // and fail.
    const engine::Color4B filled = at(image, gauge->convertToWorldSpace(Vec2(s.width * 0.1f, s.height / 2)));
    const engine::Color4B empty = at(image, gauge->convertToWorldSpace(Vec2(s.width * 0.9f, s.height / 2)));
    EXPECT_TRUE(filled.g > 180 && filled.r < 100) << "filled " << rgb(filled);
    EXPECT_TRUE(empty.g < 90 && empty.r < 90) << "empty " << rgb(empty);
}

}  // namespace
