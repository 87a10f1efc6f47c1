// Another franchise's profile and the join application over the loopback server: the profile
// request, the join button by "join_flag" and join way, the direct sign-up and its reload, the
// application's message, the close callback by join way, the mention fit and the member rows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/util/Edition.h"
#include "base/util/StringUtil.h"
#include "engine/Random.h"
#include "engine/TestDriver.h"
#include "franchise/FranChiseMark.h"
#include "franchise/FranChiseSignPopUp.h"
#include "game/manager/JpEventManager.h"
#include "game/ui/popup/BasePopupLayer.h"
#include "game/user/PlayerUser.h"
#include "gamecenter/franchise/FranChiseProfileInfo.h"
#include "gamecenter/layerUtil/GCEditBoxLayer.h"
#include "gamecenter/layerUtil/GCPictureLayer.h"
#include "gamecenter/layerUtil/GCScrollView.h"
#include "gamecenter/util/GCCommonUtil.h"
#include "gamecenter/util/GCKeyBackManager.h"
#include "gamecenter/util/GCTextDb.h"
#include "src/gamecenter/GCPacketTestSupport.h"
#include "src/support/SceneQuery.h"

namespace {

using engine::TestDriver;
// The tests call the click handlers directly, without a touch, so each call has to supply the
// control event itself.
constexpr auto kUp = engine::extension::Control::EventType::TOUCH_UP_INSIDE;

std::string text(int no) {
    return GCTextDb::getInstance()->getGameCenterText(no);
}
// The count is in units, not bytes: "가" takes three bytes in UTF-8, so sixty of them make a string
// of 180 bytes. A count of zero or less gives an empty string.
std::string repeat(const std::string& unit, int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += unit;
    return s;
}
// The extra text is spliced in between the end of "user_list" and the closing brace, so it must be
// empty or start with a comma, as in ,"join_way":"2". The base reply leaves out "join_way",
// "join_flag" and "frn_join_flag", so a test that adds none of them covers their absence.
std::string profileReply(const std::string& extra) {
    return R"({"result":"0","name":"바다","mention":"안녕","level":"4","exp":"300","license":"2",)"
           R"("tag":"#t","now_size":"3","max_size":"10","join_level":"5","signboard_base":"3",)"
           R"("signboard_center":"4","signboard_border":"5","user_list":[)"
           R"({"user_id":"p1","nickname":"One","level":"8","member_type":"0"},)"
           R"({"user_id":"p2","nickname":"Two","level":"3","member_type":"4"}])" +
           extra + "}";
}

class FranChiseProfileTest : public GCPacketTest {
protected:
    void TearDown() override {
        // The edition is set globally and several tests change it, so it goes back to Korea here
        // or the next test would start in the wrong one.
        edition::set(edition::Korea);
        GCPacketTest::TearDown();
    }
    // The answer is registered before the popup is created, so it is ready whenever the request
    // goes out. After deliver the popup already shows the reply, and callers can check its labels
    // at once. The check on p is an EXPECT because ASSERT macros cannot be used in a function that
    // returns a value.
    FranChiseProfileInfo* open(const std::string& reply, const std::function<void()>& onClose = {}) {
        answerJson("30_frn_info_win.php", reply);
        FranChiseProfileInfo* p = FranChiseProfileInfo::create("F7", onClose);
        EXPECT_NE(p, nullptr);
        scene->addChild(p);
        GCSceneTest::deliver();
        return p;
    }
    // Fixes the clock 10 past the event's first time and 100 and 200 short of the other two, so
    // the event counts as running whatever the real time is. The edition stays on Japan
    // afterwards, until the test changes it or TearDown resets it.
    void runFranchiseEvent() {
        edition::set(edition::Japan);
        engine::Clock::setFixed(1700000000);
        JpEventManager::getInstance()->addJpEvent(
            JpEvent::create(4, 1700000000 - 10, 1700000000 + 100, 1700000000 + 200, false));
    }
};

TEST_F(FranChiseProfileTest, TheProfileAsTheServerSendsIt) {
    FranChiseProfileInfo* p = open(profileReply(R"(,"join_way":"1","frn_join_flag":"0")"));
    const auto asked = sent("30_frn_info_win.php");
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].body["frn_id"].asString(), "F7");
    EXPECT_EQ(p->getNameLabel()->getString(), "바다");
    EXPECT_EQ(p->getMentionLabel()->getString(), "안녕");
    // One line each for "exp", "license", "now_size" over "max_size", "join_level", the condition
    // text chosen by "join_way" (1 here), and "tag".
    EXPECT_EQ(p->getValueLabel()->getString(),
              "300 XP\n2\n3/10\nLv 5\n" + GCCommonUtil::getFranchiseCondtion(1) + "\n#t");
    EXPECT_EQ(p->getCaptionLabel()->getString(), fmtChecked(text(193), "4"));
    // The three signboard numbers all differ, so a swapped layer would show: base 3 goes to the
    // bottom, center 4 to the middle, border 5 to the top.
    EXPECT_EQ(
        std::vector<int>({p->getMark()->getBottomNo(), p->getMark()->getMidNo(), p->getMark()->getTopNo()}),
        std::vector<int>({3, 4, 5}));
    // A "frn_join_flag" of "0" stores this id for the player, while the reply without the flag
    // further down empties it.
    EXPECT_EQ(PlayerUser::getInstance()->getFranchiseId(), "999999");
    EXPECT_TRUE(p->getSignButton()->isVisible()) << "no join_flag: the button shows";
    ASSERT_EQ(p->getMemberList()->getItemSize(), 2);
    // Member type "0" gets text 194 after the level, whereas the row of type "4" is looked up with
    // nothing after the space.
    EXPECT_TRUE(gctest::hasLabel(p->getMemberList()->getItemIndex(0), "Lv 8\n " + text(194)));
    EXPECT_TRUE(gctest::hasLabel(p->getMemberList()->getItemIndex(1), "Lv 3\n "));
    EXPECT_EQ(p->getMemberList()->getItemIndex(0)->getContentSize().width, 587);

    // A second reply replaces the rows; "join_flag" "1" hides the button, no "frn_join_flag" clears the mark.
    p->setJsonData(gcpackettest::parse(profileReply(R"(,"join_flag":"1")")));
    // Two rows again, not four, so the old ones were dropped before the new ones went in.
    EXPECT_EQ(p->getMemberList()->getItemSize(), 2);
    EXPECT_FALSE(p->getSignButton()->isVisible());
    EXPECT_EQ(PlayerUser::getInstance()->getFranchiseId(), "");
}

TEST_F(FranChiseProfileTest, MentionsAreCutByEdition) {
    FranChiseProfileInfo* p = open(profileReply(""));
    // The limit is counted in characters: 60 stay whole, while 61 are cut to 59 followed by text
    // 192.
    const struct {
        int length, kept;
        bool cut;
    } cases[] = {{61, 59, true}, {60, 60, false}};
    for (const auto& c : cases) {
        p->setJsonData(gcpackettest::parse(R"({"mention":")" + repeat("가", c.length) + R"("})"));
        EXPECT_EQ(p->getMentionLabel()->getString(), repeat("가", c.kept) + (c.cut ? text(192) : ""));
    }
    edition::set(edition::Global);
    // Forty times five characters gives 200, far more than fits, so the cut here depends on the
    // label's line count and not on the fixed limit above.
    const std::string mention = repeat("word ", 40);
    p->setJsonData(gcpackettest::parse(R"({"mention":")" + mention + R"("})"));
    engine::Label* label = p->getMentionLabel();
    EXPECT_LE(label->getStringNumLines(), 5);
    // The label ends with text 192, so its length is taken off to leave only the characters kept
    // from the mention. This must be read before the label is overwritten below.
    const int kept = textfmt::utf8Count(label->getString().c_str()) - textfmt::utf8Count(text(192).c_str());
    EXPECT_LE(kept, 134);
    // Cutting the same mention slightly longer has to spill past five lines. Without this check, a
    // cut that was much too short would pass as well.
    label->setString(GCCommonUtil::ellipsis(mention.c_str(), kept + 2));
    EXPECT_GT(label->getStringNumLines(), 5) << "the longest cut that fits";
}

TEST_F(FranChiseProfileTest, WayTwoSignsUpAtOnceAndReloads) {
    FranChiseProfileInfo* p = open(profileReply(R"(,"join_way":"2")"));
    p->clickSign(nullptr, kUp);
    // Two rounds are needed: the first brings the join reply, and only then does the profile ask
    // for itself again, which the second round answers.
    GCSceneTest::deliver();
    GCSceneTest::deliver();
    const auto joins = sent("30_frn_join.php");
    ASSERT_EQ(joins.size(), 1u);
    EXPECT_EQ(joins[0].body["frn_id"].asString(), "F7");
    EXPECT_EQ(joins[0].body["msg"].asString(), "");
    // One request comes from opening the profile and one from the reload after the join.
    EXPECT_EQ(sent("30_frn_info_win.php").size(), 2u) << "the profile again";
    EXPECT_EQ(testsupport::findNode<FranChiseSignPopUp>(scene), nullptr);

    // During the franchise event nothing goes out.
    runFranchiseEvent();
    // The same button with the same join way now leaves the join count at one and puts up a popup
    // instead.
    p->clickSign(nullptr, kUp);
    GCSceneTest::deliver();
    EXPECT_EQ(sent("30_frn_join.php").size(), 1u);
    EXPECT_NE(testsupport::findNode<BasePopupLayer>(scene), nullptr);
}

TEST_F(FranChiseProfileTest, OtherWaysOpenTheApplication) {
    for (const char* way : {"0", "1"}) {
        FranChiseProfileInfo* p = open(profileReply(std::string(R"(,"join_way":")") + way + "\""));
        p->clickSign(nullptr, kUp);
        // The application opens within the click itself, so no delivery or frame step is needed
        // before looking for it.
        FranChiseSignPopUp* sign = testsupport::findNode<FranChiseSignPopUp>(scene);
        ASSERT_NE(sign, nullptr) << way;
        EXPECT_EQ(sign->getNameLabel()->getString(), "바다");
        EXPECT_EQ(sign->getMark()->getTopNo(), 5);
        EXPECT_EQ(sign->getMessageLabel()->getString(), text(199));
        // Both popups are closed before the next pass, otherwise findNode could return the one
        // left from the previous join way.
        sign->close();
        p->close();
    }
    EXPECT_TRUE(sent("30_frn_join.php").empty());
}

TEST_F(FranChiseProfileTest, TheCloseCallbackRunsForWayTwoOnly) {
    const struct {
        const char* way;
        int calls;
    } cases[] = {{"2", 1}, {"1", 0}, {"0", 0}};
    for (const auto& c : cases) {
        // The counter is captured by reference and starts anew for each join way, so the counts do
        // not add up across cases.
        int calls = 0;
        FranChiseProfileInfo* p =
            open(profileReply(std::string(R"(,"join_way":")") + c.way + "\""), [&] { ++calls; });
        p->clickClose(p, kUp);
        EXPECT_EQ(calls, c.calls) << c.way;
        EXPECT_EQ(testsupport::findNode<FranChiseProfileInfo>(scene), nullptr);
    }
    // The back key takes the close path; an empty callback is skipped.
    open(profileReply(R"(,"join_way":"2")"));
    TestDriver::keyRelease(static_cast<engine::EventKeyboard::KeyCode>(6));
    TestDriver::step();
    EXPECT_EQ(testsupport::findNode<FranChiseProfileInfo>(scene), nullptr);
}

TEST_F(FranChiseProfileTest, TheJapaneseJoinCaption) {
    edition::set(edition::Japan);
    FranChiseProfileInfo* p = open(profileReply(R"(,"join_way":"2")"));
    EXPECT_EQ(GCCommonUtil::getControlButtonLabelName(p->getSignButton()), text(638));
    // Switching to way "0" first puts text 637 on the button. The Korean reply below has way "2",
    // which would give 638 in Japan, so finding 637 there shows that the caption was left alone.
    p->setJsonData(gcpackettest::parse(profileReply(R"(,"join_way":"0")")));
    EXPECT_EQ(GCCommonUtil::getControlButtonLabelName(p->getSignButton()), text(637));
    edition::set(edition::Korea);
    p->setJsonData(gcpackettest::parse(profileReply(R"(,"join_way":"2")")));
    EXPECT_EQ(GCCommonUtil::getControlButtonLabelName(p->getSignButton()), text(637)) << "kept from before";
}

TEST_F(FranChiseProfileTest, GlobalRowPositions) {
    edition::set(edition::Global);
    FranChiseProfileInfo* p = open(profileReply(""));
    GCPictureButtonLayer* photo =
        testsupport::findNode<GCPictureButtonLayer>(p->getMemberList()->getItemIndex(0));
    ASSERT_NE(photo, nullptr);
    EXPECT_FLOAT_EQ(photo->getPositionX(), 239);
    edition::set(edition::Korea);
    p->setJsonData(gcpackettest::parse(profileReply("")));
    // The new reply rebuilt the rows, so the photo has to be looked up again; the earlier pointer
    // belongs to a row that was replaced. The edition is read while rows are built, which moves
    // the photo from 239 to 191.
    photo = testsupport::findNode<GCPictureButtonLayer>(p->getMemberList()->getItemIndex(0));
    EXPECT_FLOAT_EQ(photo->getPositionX(), 191);
}

TEST_F(FranChiseProfileTest, TheInfoPanelStandsInsideTheFrameBesideTheMembers) {
    FranChiseProfileInfo* p = open(profileReply(""));
    engine::Node* panel = p->getCaptionLabel()->getParent();
    ASSERT_NE(panel, nullptr);
    // A bounding box is given in the parent's coordinates, so comparing it with the list's
    // position makes sense only if both share a parent.
    ASSERT_EQ(panel->getParent(), p->getMemberList()->getParent());
    const engine::Rect box = panel->getBoundingBox();
    EXPECT_GT(box.getMinX(), 0) << "not over the frame's left edge";
    EXPECT_LT(box.getMaxX(), p->getMemberList()->getPositionX()) << "not under the member list";
}

// ---- Join application ----

class FranChiseSignTest : public FranChiseProfileTest {
protected:
    // Uses the id "F9", unlike the profile's "F7", so a request body shows which popup's id was
    // sent.
    FranChiseSignPopUp* sign(const std::function<void()>& done = {}) {
        FranChiseSignPopUp* s = FranChiseSignPopUp::create("F9", done);
        EXPECT_NE(s, nullptr);
        scene->addChild(s);
        return s;
    }
    // Goes through the real entry box: opens it from the message, replaces the text, then confirms
    // or cancels. The ASSERT checks leave only this helper, not the calling test.
    void edit(FranChiseSignPopUp* s, const std::string& typed, bool ok) {
        s->clickMention(nullptr);
        GCEditBoxLayer* box = testsupport::findNode<GCEditBoxLayer>(scene);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->getString(), s->getMessageLabel()->getString()) << "opens on the message";
        box->getEditBox()->openKeyboard();
        // The box opens holding the current message, so it is emptied first or the typed text
        // would be mixed with it.
        box->getEditBox()->setText("");
        ASSERT_TRUE(TestDriver::typeText(typed));
        ok ? box->complete(nullptr, kUp) : box->cancel(nullptr, kUp);
        TestDriver::step();
    }
    // Delivers what is pending, then lists the messages of every join request so far in the test,
    // so a second call still includes the first one's entry.
    std::vector<std::string> messages() {
        GCSceneTest::deliver();
        std::vector<std::string> out;
        for (const auto& r : sent("30_frn_join.php")) out.push_back(r.body["msg"].asString());
        return out;
    }
};

TEST_F(FranChiseSignTest, TheMessageAsShownIsSent) {
    int done = 0;
    bool shownAtCallback = false;
    // Declared before the lambda, which captures it by reference and reads it only when the
    // callback runs, after the assignment.
    FranChiseSignPopUp* s = nullptr;
    s = sign([&] {
        ++done;
        shownAtCallback = s->getParent() != nullptr;
    });
    // Result "1" is a refusal: the popup stays open for another try and the callback does not run,
    // which is why the count is one after two requests.
    answerJson("30_frn_join.php", R"({"result":"1"})");
    s->clickSign(nullptr, kUp);
    EXPECT_EQ(messages(), std::vector<std::string>{text(199)}) << "untouched: the start text";
    edit(s, "잘 부탁드려요", false);
    EXPECT_EQ(s->getMessageLabel()->getString(), text(199)) << "cancel keeps it";
    edit(s, "잘 부탁드려요", true);
    answerJson("30_frn_join.php", R"({"result":"0"})");
    s->clickSign(nullptr, kUp);
    const std::vector<std::string> sentMessages = messages();
    ASSERT_EQ(sentMessages.size(), 2u);
    EXPECT_EQ(sentMessages[1], "잘 부탁드려요");
    EXPECT_EQ(sent("30_frn_join.php")[1].body["frn_id"].asString(), "F9");
    EXPECT_EQ(done, 1);
    // The callback runs while the popup is still in the scene, and the popup is removed
    // afterwards.
    EXPECT_TRUE(shownAtCallback);
    EXPECT_EQ(testsupport::findNode<FranChiseSignPopUp>(scene), nullptr);
}

TEST_F(FranChiseSignTest, ClosingAndTheEventSendNothing) {
    FranChiseSignPopUp* s = sign();
    s->clickClose(s, kUp);
    EXPECT_EQ(testsupport::findNode<FranChiseSignPopUp>(scene), nullptr);
    sign();
    TestDriver::keyRelease(static_cast<engine::EventKeyboard::KeyCode>(6));
    TestDriver::step();
    EXPECT_EQ(testsupport::findNode<FranChiseSignPopUp>(scene), nullptr);
    runFranchiseEvent();
    s = sign();
    // The sound count is taken before the click and compared after it, showing that the event
    // stops the click before the confirm sound plays.
    const size_t confirms = sounds("fx_ui_button_06_confirm.ogg");
    s->clickSign(nullptr, kUp);
    EXPECT_TRUE(messages().empty());
    EXPECT_EQ(sounds("fx_ui_button_06_confirm.ogg"), confirms);
    EXPECT_NE(testsupport::findNode<BasePopupLayer>(scene), nullptr);

    // An entry still open when the popup goes reports to nobody.
    s->clickMention(nullptr);
    GCEditBoxLayer* box = testsupport::findNode<GCEditBoxLayer>(scene);
    ASSERT_NE(box, nullptr);
    // The extra reference keeps the box valid after the popup closes, so complete can still be
    // called on it, and release gives it back. Nothing is compared at the end: the test passes if
    // the late confirm does not reach into the closed popup.
    box->retain();
    s->close();
    TestDriver::step();
    box->complete(nullptr, kUp);
    box->release();
}

}  // namespace
