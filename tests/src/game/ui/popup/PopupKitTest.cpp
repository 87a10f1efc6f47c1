// The shared popup pieces: the row frame by edition, the mute line's store rules, the placer, the
// card row's taps and the reply path's open or closed popup.
#include <gtest/gtest.h>
#include <json/json.h>

#include <string>

#include "base/ui/ModalLayer.h"
#include "base/util/NodeHelper.h"
#include "engine/2d/Menu.h"
#include "engine/text/Label.h"
#include "engine/ui/ScrollView.h"
#include "game/manager/ConfigManager.h"
#include "game/ui/popup/BasePopupLayer.h"
#include "game/ui/popup/PopupKit.h"
#include "network/RequestHandler.h"
#include "src/game/ui/popup/PopupTestSupport.h"

using namespace engine;
using popuptest::centreOf;

namespace {

// Tries each shared popup piece on a real frame: a test makes a KitPopup, hangs one piece on it
// and compares the result with the popup's own table rect, so the expected places follow the frame
// and not fixed screen points. Tests that tap first put the popup on the running scene through
// show(), which waits out the opening zoom; some that only measure leave it off the scene. The
// reply test feeds a RepliedHandler to the kit and reads the outcome from the popup's parent and
// from boxes().
class PopupKitTest : public popuptest::PopupFixture {
protected:
    void SetUp() override {
        // The base set-up empties the sprite frame cache, so it has to run before the check frames
        // are added or they would be lost.
        PopupFixture::SetUp();
        popuptest::addFrame("btn_check.png", Color4B(120, 120, 120, 255), 64, 64);
        popuptest::addFrame("btn_check_p.png", Color4B(0, 170, 0, 255), 64, 64);
    }
    int boxes() {
        int n = 0;
        // The KitPopup under test is a scene child too but not a BasePopupLayer, so it does not
        // count: the accepted replies expect 0 boxes with the popup still open.
        for (Node* c : scene->getChildren()) n += dynamic_cast<BasePopupLayer*>(c) ? 1 : 0;
        return n;
    }
};

// A popup frame to hang the pieces on.
class KitPopup : public PopupLayer {
public:
    static KitPopup* create() { return createWithInit<KitPopup>(Size(1000, 766), "kit", true); }
};

// A request whose reply the test sets.
class RepliedHandler : public RequestHandler {
public:
    // The handler is autoreleased, so a test that needs it beyond the current frame must retain
    // it. A null result leaves the "result" key out altogether, which is how the "missing" case is
    // made.
    static RepliedHandler* withResult(const Json::Value& result) {
        auto* h = new RepliedHandler();
        h->autorelease();
        Json::Value reply(Json::objectValue);
        if (!result.isNull()) reply["result"] = result;
        h->setResponseData(reply);
        return h;
    }
};

TEST_F(PopupKitTest, RowFrameTitleIconAndMessageAlignedByEdition) {
    gametest::execDataSql(
        "INSERT INTO t_popup VALUES (70, 0, 'Row title', 'A row message long enough to wrap over the "
        "table width less its margin, so it takes more than one line', '', 'ok', '', 0, 0, 0);");
    PopupData* row = popupkit::rowOf(70, __func__);
    ASSERT_NE(row, nullptr);
    // A number without a row gives null rather than an empty row, so callers have to check before
    // they build a popup from it.
    EXPECT_EQ(popupkit::rowOf(71, __func__), nullptr);

    const struct {
        int edition;
        TextHAlignment align;
    } cases[] = {{edition::Korea, TextHAlignment::CENTER},
                 {edition::Japan, TextHAlignment::LEFT},
                 {edition::Global, TextHAlignment::CENTER}};
    // The edition is set before the popup is made, so that frame and message are both built under
    // it. The last edition stays set after the loop and the fixture's TearDown puts the old one
    // back.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.edition);
        edition::set(c.edition);
        KitPopup* popup = KitPopup::create();
        ASSERT_NE(popup, nullptr);
        popupkit::RowFrameStyle style;
        // Measured upwards from the table's bottom edge, not from the scene's.
        style.messageY = 400;
        Label* message = popupkit::addRowFrame(popup, *row, style);
        ASSERT_NE(message, nullptr);
        const Rect t = popup->getTableRect();
        EXPECT_EQ(popup->getTitleLabel()->getString(), "Row title");
        EXPECT_EQ(message->getHorizontalAlignment(), c.align);
        // The 140 is the whole margin, both sides together: a table 1000 wide wraps the message at
        // 860.
        EXPECT_FLOAT_EQ(message->getDimensions().width, t.size.width - 140);
        EXPECT_FLOAT_EQ(message->getPosition().x, t.origin.x + t.size.width / 2);
        EXPECT_FLOAT_EQ(message->getPosition().y, t.origin.y + 400);
        // A one-letter label from the kit's own helper serves as the yardstick. The factor 1.5
        // lies between one line and two, so the check does not depend on the font's exact line
        // spacing.
        const float oneLine = popupkit::wrappedLabel(32, "A", t, 140)->getContentSize().height;
        EXPECT_GT(message->getContentSize().height, 1.5f * oneLine) << "wrapped over more than one line";
    }
}

TEST_F(PopupKitTest, MuteLineStoresByItsRule) {
    // Ticked, then confirmed; ticked and unticked, then confirmed: what notice 3 holds after each step.
    struct Case {
        const char* name;
        popupkit::MuteStore store;
        // Each column separates two rules. The value before any confirm tells EachToggle from the
        // two confirm rules, and the last one tells OnConfirm from OnConfirmTicked: confirming
        // unticked writes false under the first, but writes nothing under the second, so the true
        // from the earlier confirm stays.
        bool afterTick, afterTickConfirm, afterUntickConfirm;
    };
    const Case cases[] = {
        {"none", popupkit::MuteStore::None, false, false, false},
        {"each toggle", popupkit::MuteStore::EachToggle, true, true, false},
        {"on confirm", popupkit::MuteStore::OnConfirm, false, true, false},
        {"on confirm, ticked", popupkit::MuteStore::OnConfirmTicked, false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The stored flag outlives a popup, so each case starts by clearing it; the ticked-only
        // case, for one, ends with notice 3 muted.
        ConfigManager::getInstance()->setNotSeeAgain(3, false);
        KitPopup* popup = show(KitPopup::create());
        popupkit::MuteLine line(3, c.store);
        // The callback holds the line by reference, so the line must live as long as the toggle
        // can be tapped. Here the popup is removed at the end of each round, before the line goes
        // out of scope.
        MenuItemToggle* toggle =
            line.add(popup, popup->getTableRect(), [&line](Ref* sender) { line.toggled(sender); });
        ASSERT_NE(toggle, nullptr);
        EXPECT_FALSE(line.isChecked());

        TestDriver::tap(centreOf(toggle));
        EXPECT_TRUE(line.isChecked());
        EXPECT_EQ(popupkit::MuteLine::isMuted(3), c.afterTick);
        line.confirmed();
        EXPECT_EQ(popupkit::MuteLine::isMuted(3), c.afterTickConfirm);

        // The same toggle again: the second tap unticks it, and the confirm that follows shows
        // what an unticked line stores.
        TestDriver::tap(centreOf(toggle));
        EXPECT_FALSE(line.isChecked());
        line.confirmed();
        EXPECT_EQ(popupkit::MuteLine::isMuted(3), c.afterUntickConfirm);
        popup->removeFromParent();
    }
    EXPECT_FALSE(popupkit::MuteLine::isMuted(0)) << "notice 0 is never muted";
}

TEST_F(PopupKitTest, MuteLineSitsLeftOfItsText) {
    KitPopup* popup = show(KitPopup::create());
    popupkit::MuteLine line(1, popupkit::MuteStore::OnConfirm);
    // The line can be built without a callback, as this test never taps the toggle.
    MenuItemToggle* toggle = line.add(popup, popup->getTableRect(), nullptr);
    Node* label = popup->getChildByName("not_see_again");
    ASSERT_NE(label, nullptr);
    const Rect t = popup->getTableRect();
    EXPECT_FLOAT_EQ(label->getPosition().y, t.origin.y + 242);
    EXPECT_FLOAT_EQ(toggle->getPosition().y, t.origin.y + 242);
    // With its anchor at the right edge, the toggle's x is where the box ends. That end lies 16
    // short of the left edge of a text centred on the table: for a text 300 wide around x 960 the
    // text starts at 810 and the box ends at 794, whatever the toggle's own width.
    EXPECT_FLOAT_EQ(toggle->getAnchorPoint().x, 1);
    EXPECT_FLOAT_EQ(toggle->getPosition().x,
                    t.origin.x + t.size.width / 2 - (label->getContentSize().width / 2 + 16));
}

TEST_F(PopupKitTest, PlacerPutsEachElementAtItsSpot) {
    KitPopup* popup = KitPopup::create();
    const Rect t = popup->getTableRect();
    // One row for each way to give a spot: from the table's bottom middle, from its bottom left
    // corner, and from its top middle with y counted downwards.
    const popupkit::Placement table[] = {
        {"name", 32, popupkit::anchor::kCentre, popupkit::fromMid(-250, 568)},
        {"header", 25, popupkit::anchor::kMidLeft, popupkit::fromOrigin(241, 122)},
        {"top", 6, popupkit::anchor::kTopLeft, popupkit::fromTopMid(10, 40)},
    };
    // On a 1000 x 766 table the middle is 500, so -250 becomes 250 and 10 becomes 510, while 40
    // below the top is 726 above the bottom.
    const Vec2 expected[] = {Vec2(t.origin.x + 250, t.origin.y + 568),
                             Vec2(t.origin.x + 241, t.origin.y + 122),
                             Vec2(t.origin.x + 510, t.origin.y + t.size.height - 40)};
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(table[i].element);
        Label* label = popupkit::placeLabel(popup, t, table[i], "text");
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(popup->getChildByName(table[i].element), label);
        EXPECT_EQ(label->getPosition(), expected[i]);
        EXPECT_EQ(label->getAnchorPoint(), table[i].anchorPoint);
    }
    // This gives the popup a second child called "name", so the wrap width is read from the
    // returned label and not through a lookup by name.
    Label* wrapped = popupkit::placeLabel(popup, t, table[0], "wrapped text", 300);
    EXPECT_FLOAT_EQ(wrapped->getDimensions().width, 300);
    // A null node is handed back as null, so the result of a failed create can go straight into
    // the placer.
    EXPECT_EQ(popupkit::place(popup, t, table[0], nullptr), nullptr);
    Node* frame = popupkit::placeFrame(popup, t, table[1], "no_such_frame.png", Size(40, 30));
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->getContentSize(), Size(40, 30)) << "a placeholder while the frame is missing";
}

TEST_F(PopupKitTest, CardRowTapsACardAndDragsScroll) {
    KitPopup* popup = show(KitPopup::create());
    // Card indices start at 0, so -1 stands for no card tapped.
    int tapped = -1;
    Vector<MenuItem*> cards;
    for (int i = 0; i < 8; ++i) {
        // The index is captured by value because the callbacks run long after the loop has ended,
        // while tapped is shared by reference.
        MenuItem* card = EmptyMenuItem("card", Size(200, 250), [&tapped, i](Ref*) { tapped = i; });
        cards.pushBack(card);
    }
    extension::ScrollView* row = popupkit::cardRow(Size(700, 250), cards, 10);
    ASSERT_NE(row, nullptr);
    row->setPosition(Vec2(popup->getTableRect().origin.x + 100, popup->getTableRect().origin.y + 200));
    popup->addChild(row);
    // 1670 in a view 700 wide, so 970 is left over to scroll.
    EXPECT_FLOAT_EQ(row->getContainer()->getContentSize().width, 8 * 200 + 7 * 10);
    // x is the card's left edge, one card plus one gap (200 + 10), and y is half the card's
    // height, so the cards hang by the middle of their left side.
    EXPECT_FLOAT_EQ(cards.at(1)->getPosition().x, 210);
    EXPECT_FLOAT_EQ(cards.at(1)->getPosition().y, 125);
    // Compared in world space, because the cards' own positions do not show an offset of the
    // scroll container.
    const Vec2 rowCorner = row->convertToWorldSpace(Vec2::ZERO);
    const Vec2 firstCorner = cards.at(0)->convertToWorldSpace(Vec2::ZERO);
    EXPECT_FLOAT_EQ(firstCorner.x, rowCorner.x) << "the first card starts at the view's left edge";
    EXPECT_FLOAT_EQ(firstCorner.y, rowCorner.y) << "the cards stand on the view's bottom";

    TestDriver::tap(centreOf(cards.at(1)));
    EXPECT_EQ(tapped, 1);

    tapped = -1;
    // The third card spans 420 to 620, so its centre at 520 is inside the view before any
    // scrolling and the touch lands on a visible card.
    const Vec2 from = centreOf(cards.at(2));
    TestDriver::touchDown(0, from);
    // Ten moves of 30 with a frame after each make a real drag. It ends 300 to the left, at 220 in
    // the view, so the finger never leaves the row.
    for (int i = 1; i <= 10; ++i) {
        TestDriver::touchMove(0, from - Vec2(30.0f * i, 0));
        TestDriver::step();
    }
    TestDriver::touchUp(0, from - Vec2(300, 0));
    EXPECT_EQ(tapped, -1) << "a drag activates no card";
    EXPECT_LT(row->getContentOffset().x, 0) << "the row scrolled";
}

TEST_F(PopupKitTest, CardRowShorterThanItsViewStartsAtTheLeftEdge) {
    KitPopup* popup = show(KitPopup::create());
    Vector<MenuItem*> cards;
    for (int i = 0; i < 2; ++i) cards.pushBack(EmptyMenuItem("card", Size(200, 250), [](Ref*) {}));
    // Two cards and a gap take 410 of the 700, so 290 stay free. That space must end up on the
    // right, with the cards neither centred nor pushed to the far edge.
    extension::ScrollView* row = popupkit::cardRow(Size(700, 250), cards, 10);
    ASSERT_NE(row, nullptr);
    row->setPosition(Vec2(300, 200));
    popup->addChild(row);
    TestDriver::step();
    const Vec2 rowCorner = row->convertToWorldSpace(Vec2::ZERO);
    EXPECT_FLOAT_EQ(cards.at(0)->convertToWorldSpace(Vec2::ZERO).x, rowCorner.x);
    EXPECT_FLOAT_EQ(cards.at(1)->convertToWorldSpace(Vec2::ZERO).x, rowCorner.x + 210);
    EXPECT_FLOAT_EQ(cards.at(0)->convertToWorldSpace(Vec2::ZERO).y, rowCorner.y);
}

TEST_F(PopupKitTest, ReplyPathShowsTheCodeAndClosesOnlyOnANamedCode) {
    // Code 19 has no row among the shared ones, unlike 22, so its message is added here.
    gametest::execDataSql("INSERT INTO t_popup VALUES (19, 0, 'Gone', 'Closed', '', 'ok', '', 0, 0, 0);");
    struct Case {
        const char* name;
        // Held as a JSON value so that the same code can come as text or as a number; 0 is
        // accepted in both forms.
        Json::Value result;
        bool accepted;
        bool open;
        int boxes;
    };
    const Case cases[] = {
        {"zero", Json::Value("0"), true, true, 0},
        {"number zero", Json::Value(0), true, true, 0},
        {"other code", Json::Value("22"), false, true, 1},
        {"closing code", Json::Value("19"), false, false, 1},
        {"missing", Json::Value(), false, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        KitPopup* popup = show(KitPopup::create());
        // The closing case takes the popup off the scene, which could free it before its parent is
        // read below.
        popup->retain();
        // Only a code in the list closes the popup: 19 is listed and closes it, while 22 shows its
        // box and leaves it open.
        EXPECT_EQ(popupkit::replyAccepted(RepliedHandler::withResult(c.result), popup, {19, 505}),
                  c.accepted);
        TestDriver::advance(0.3f);
        EXPECT_EQ(popup->getParent() != nullptr, c.open);
        EXPECT_EQ(boxes(), c.boxes);
        popup->removeFromParent();
        popup->release();
        // Collected first and removed afterwards, since removing a child inside the loop would
        // change the list being walked. A box left behind would be counted in the next case.
        Vector<Node*> shown;
        for (Node* n : scene->getChildren())
            if (dynamic_cast<BasePopupLayer*>(n)) shown.pushBack(n);
        for (Node* n : shown) n->removeFromParent();
    }
    EXPECT_FALSE(popupkit::replyAccepted(nullptr, nullptr)) << "no reply is a failure";
}

}  // namespace
