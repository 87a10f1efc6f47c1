// The part-timer reject popup: the default message from the dictionary with the nickname (a text
// whose conversions do not fit shows unformatted and is logged), edits through the text-entry
// layer, award 2009 reported only while not completed, yes and no, alignment by edition, the
// opening sound, and a screenshot.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/util/Edition.h"
#include "common/DownDic.h"
#include "engine/FileUtils.h"
#include "engine/text/Label.h"
#include "engine/ui/EditBox.h"
#include "game/manager/ClientAwardManager.h"
#include "game/ui/popup/AlbaRejectPopupLayer.h"
#include "game/user/PlayerUser.h"
#include "gamecenter/layerUtil/GCEditBoxLayer.h"
#include "src/game/ui/popup/AlbaPopupTestSupport.h"
#include "src/support/SceneQuery.h"

using namespace engine;

namespace {

// The tests open the popup on the fixture's cook station, change its message through the separate
// text-entry layer, and close it with yes, no or the back key. The current message is the state
// that links these steps: the entry layer starts from it, confirming replaces it, and the yes
// callback reads it from the popup it is handed. Some tests swap the dictionary or the edition,
// and this has to happen before the popup is created, since its text and alignment are settled
// then. Award reports are counted from the requests that reached the loopback server.
class AlbaRejectPopupLayerTest : public albapopuptest::AlbaPopupFixture {
protected:
    void SetUp() override {
        AlbaPopupFixture::SetUp();
        // The default message is built with this nickname, so it must be set before a popup is
        // created.
        PlayerUser::getInstance()->setNickName("Mina");
        // The award manager is shared between tests, and the editing test leaves the award
        // completed, so it is reset for each test.
        ClientAwardManager::getInstance()->setCompletedForInit(AlbaRejectPopupLayer::kAwardEdited, false);
        answerResult(0);
    }
    void TearDown() override {
        // Only a test that wrote its own dictionary fills this path. The file goes first and the
        // loaded instance after it, so the next use of the dictionary reads the packaged texts
        // again.
        if (!dictionary.empty()) {
            FileUtils::getInstance()->removeFile(dictionary);
            DownDic::destroyInstance();
        }
        AlbaPopupFixture::TearDown();
    }
    AlbaRejectPopupLayer* open(const ccMenuCallback& yes = nullptr) {
        return showPopup(AlbaRejectPopupLayer::create(station, yes));
    }
    // Opens the entry layer with the edit button, types the text and confirms or abandons it.
    void edit(AlbaRejectPopupLayer* p, const std::string& text, bool confirm) {
        // The entry layer is opened by a real tap and looked up on the scene, because the popup is
        // not asked for it. The typed text replaces the whole starting message. A step after
        // confirming or cancelling lets the layer leave the scene, which is then checked.
        tap(p->getEditButton());
        GCEditBoxLayer* entry = testsupport::findNode<GCEditBoxLayer>(scene);
        ASSERT_NE(entry, nullptr) << "the entry layer is open";
        EXPECT_EQ(entry->getString(), p->getMessage()) << "it starts with the current message";
        entry->getEditBox()->openKeyboard();
        ASSERT_TRUE(TestDriver::typeText(text));
        if (confirm)
            entry->complete(nullptr, extension::Control::EventType::TOUCH_UP_INSIDE);
        else
            entry->cancel(nullptr, extension::Control::EventType::TOUCH_UP_INSIDE);
        TestDriver::step();
        EXPECT_EQ(testsupport::findNode<GCEditBoxLayer>(scene), nullptr);
    }
    // A downloaded dictionary of the popup's three keys in place of the packaged one.
    void useDictionary(const std::string& sendText) {
        const std::string folder = FileUtils::getInstance()->getWritablePath() + "files/gm/code_fix/text/";
        FileUtils::getInstance()->createDirectory(folder);
        dictionary = folder + "text.plist";
        // The text is put into the XML as it stands, so callers must not pass characters such as &
        // or <.
        FileUtils::getInstance()->writeStringToFile(
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
            "<key>alba_reject_title</key><string>No thanks</string>"
            "<key>alba_reject_msg</key><string>Write why</string>"
            "<key>alba_reject_msg_send</key><string>" +
                sendText + "</string></dict></plist>\n",
            dictionary);
        // The loaded dictionary is dropped after the file is written, so the next getInstance()
        // reads the new one; the other way round, an early access could load the old texts again.
        DownDic::destroyInstance();
    }
    // Counts over the whole test, so after a second edit an unchanged 1 means that nothing more
    // was sent.
    int awardReports() const { return static_cast<int>(bodies("9_award_complete.php").size()); }

    std::string dictionary;
};

TEST_F(AlbaRejectPopupLayerTest, TheDefaultMessageNamesThePlayer) {
    std::string want = DownDic::getInstance()->get("alba_reject_msg_send");
    // The two characters of the conversion are replaced by hand, which gives the expected text
    // without relying on the formatting under test.
    const size_t at = want.find("%s");
    ASSERT_NE(at, std::string::npos) << "the packaged text takes the nickname";
    want.replace(at, 2, "Mina");
    AlbaRejectPopupLayer* p = open();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->getMessage(), want);
    EXPECT_EQ(p->getMessageLabel()->getString(), want);
    EXPECT_EQ(p->getExplanationLabel()->getString(), DownDic::getInstance()->get("alba_reject_msg"));
    EXPECT_EQ(p->getTitleLabel()->getString(), DownDic::getInstance()->get("alba_reject_title"));
    EXPECT_EQ(p->getObject(), station);
    // The close item exists but stays hidden.
    EXPECT_FALSE(p->getCloseItem()->isVisible());
}

TEST_F(AlbaRejectPopupLayerTest, ADictionaryTextWithAWrongConversionShowsUnformatted) {
    // Only a text with exactly one %s is formatted. A wrong type, a second conversion or none at
    // all leaves the text as written, so "%s and %s" is shown with both marks still in it, and the
    // text is logged.
    const struct {
        const char* text;
        const char* shown;
        bool logged;
    } cases[] = {{"%s is busy", "Mina is busy", false},
                 {"%d is busy", "%d is busy", true},
                 {"%s and %s", "%s and %s", true},
                 {"No time", "No time", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        useDictionary(c.text);
        TestDriver::clearJournal();
        AlbaRejectPopupLayer* p = open();
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->getMessage(), c.shown);
        int logged = 0;
        // The raw text is searched for in the log, so other log lines do not count; the formatted
        // "Mina is busy" case must leave no line holding "%s is busy".
        for (const std::string& l : TestDriver::journal("log")) logged += l.find(c.text) != std::string::npos;
        EXPECT_EQ(logged > 0, c.logged);
        p->removeFromParent();
    }
}

TEST_F(AlbaRejectPopupLayerTest, EditsReplaceTheMessageAndReportTheAwardUntilCompleted) {
    std::vector<std::string> handed;
    AlbaRejectPopupLayer* p = open([&](Ref* s) {
        auto* popup = dynamic_cast<AlbaRejectPopupLayer*>(s);
        // The message is copied while the callback runs, which shows what a receiver gets at that
        // moment.
        handed.push_back(popup ? popup->getMessage() : "<other>");
    });
    ASSERT_NE(p, nullptr);
    // The scene gives up its reference when the popup closes; this extra one keeps the object
    // alive for the getParent() check at the end and is given back there.
    p->retain();
    const std::string before = p->getMessage();
    edit(p, "not today", false);
    EXPECT_EQ(p->getMessage(), before) << "a cancelled edit changes nothing";
    EXPECT_EQ(awardReports(), 0);

    edit(p, "busy today", true);
    pump();
    EXPECT_EQ(p->getMessage(), "busy today");
    EXPECT_EQ(awardReports(), 1) << "reported while not completed";
    // This flag is what holds back the second report: the first confirmed edit finds it false and
    // leaves it true.
    EXPECT_TRUE(ClientAwardManager::getInstance()->isCompleted(AlbaRejectPopupLayer::kAwardEdited));

    edit(p, "see you tomorrow", true);
    EXPECT_EQ(p->getMessage(), "see you tomorrow");
    EXPECT_EQ(p->getMessageLabel()->getString(), "see you tomorrow");
    EXPECT_EQ(awardReports(), 1) << "not after";
    EXPECT_EQ(p->getParent(), scene) << "editing keeps the popup open";

    tap(p->getYesButton());
    settle();
    EXPECT_EQ(handed, std::vector<std::string>{"see you tomorrow"});
    EXPECT_EQ(p->getParent(), nullptr);
    p->release();
}

TEST_F(AlbaRejectPopupLayerTest, NoAndTheBackKeyOnlyCloseYesWithoutCallbackToo) {
    // The three ways share one expectation: the popup goes, without sound and without a call. With
    // "yes-empty" there is nothing to call, so that round checks that an empty callback is
    // tolerated.
    for (const char* how : {"no", "back", "yes-empty"}) {
        SCOPED_TRACE(how);
        int called = 0;
        const std::string h = how;
        AlbaRejectPopupLayer* p = open(h == "yes-empty" ? ccMenuCallback() : [&](Ref*) { ++called; });
        ASSERT_NE(p, nullptr);
        p->retain();
        TestDriver::clearJournal();
        if (h == "no")
            tap(p->getNoButton());
        else if (h == "back")
            TestDriver::keyRelease(EventKeyboard::KeyCode::KEY_BACK);
        else
            tap(p->getYesButton());
        settle();
        EXPECT_EQ(called, 0);
        EXPECT_EQ(p->getParent(), nullptr);
        EXPECT_EQ(sounds(32) + sounds(28), 0) << "no sound";
        p->release();
    }
    // Checked after the loop, so it covers all three ways of closing.
    EXPECT_TRUE(server->received().empty()) << "nothing sent";
}

TEST_F(AlbaRejectPopupLayerTest, LayoutAlignmentByEditionAndTheOpeningSound) {
    for (edition::Type e : {edition::Korea, edition::Japan, edition::Global, edition::KoreaFree}) {
        SCOPED_TRACE(e);
        // The edition is set before the popup is built, and only Japan gets left-aligned text.
        edition::set(e);
        // Cleared in each round, so the one opening sound counted belongs to this popup and not to
        // an earlier edition's.
        TestDriver::clearJournal();
        AlbaRejectPopupLayer* p = open();
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(sounds(29), 1);
        const TextHAlignment want = e == edition::Japan ? TextHAlignment::LEFT : TextHAlignment::CENTER;
        const Rect r = p->getTableRect();
        const float top = r.getMaxY();
        for (Label* l : {p->getMessageLabel(), p->getExplanationLabel()}) {
            EXPECT_EQ(l->getHorizontalAlignment(), want);
            // The labels are centred on the table, so a width 168 less than the table's leaves 84
            // free on each side.
            EXPECT_EQ(l->getDimensions().width, r.size.width - 168);
        }
        EXPECT_EQ(centreOf(p->getMessageLabel()), Vec2(r.getMidX(), top - 237));
        EXPECT_EQ(centreOf(p->getExplanationLabel()), Vec2(r.getMidX(), top - 521));
        EXPECT_EQ(centreOf(p->getEditButton()), Vec2(r.getMidX(), top - 379));
        EXPECT_EQ(p->getNoButton()->getBoundingBox().getMinY(), r.origin.y + 26);
        // The no and yes buttons mirror each other about the table's middle, 250 to either side,
        // so their centres lie 500 apart.
        EXPECT_EQ(centreOf(p->getNoButton()).x, r.getMidX() - 250);
        EXPECT_EQ(centreOf(p->getYesButton()).x, r.getMidX() + 250);
        p->removeFromParent();
    }
}

// At 1920 x 1080, probed at the yes and edit buttons' faces beside their captions and the table
// beside the texts.
TEST_F(AlbaRejectPopupLayerTest, Screenshot) {
    AlbaRejectPopupLayer* p = open();
    ASSERT_NE(p, nullptr);
    shoot("alba_reject");
    MenuItem* yes = p->getYesButton();
    MenuItem* edit = p->getEditButton();
    // The button is drawn alone and its colour compared with the screenshot at the same point; a
    // layer covering or dimming the button would make them differ.
    EXPECT_EQ(shotAt(faceOf(yes)), alone(yes, faceOf(yes))) << "the yes button";
    EXPECT_EQ(shotAt(faceOf(edit)), alone(edit, faceOf(edit))) << "the edit button";
    // The yes and no faces must differ in colour, so the two cannot have been given the same
    // frame.
    EXPECT_NE(shotAt(faceOf(yes)), shotAt(faceOf(p->getNoButton())));
    const Rect r = p->getTableRect();
    // The two points lie 20 inside and 20 outside the table's left edge at mid height, beside the
    // text and not on it.
    EXPECT_NE(shotAt(Vec2(r.origin.x + 20, r.getMidY())), shotAt(Vec2(r.origin.x - 20, r.getMidY())))
        << "the table against the dimmed backdrop";
}

}  // namespace
