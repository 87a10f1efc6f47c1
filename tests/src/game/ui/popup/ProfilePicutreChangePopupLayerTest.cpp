// The profile picture popup against a loopback image server: the download on entering with the wheel
// (a PNG shown, an HTML page or a 404 keeping the placeholder), yes and no, the upload body, the
// image server's answers, the texture dropped on leaving, answers that come after the popup has left,
// and a screenshot at 1920 x 1080.
#include <gtest/gtest.h>
#include <json/json.h>

#include <condition_variable>
#include <fstream>
#include <iterator>
#include <memory>
#include <mutex>
#include <sstream>

#include "NoticePopupFixture.h"
#include "engine/2d/TextureCache.h"
#include "engine/text/Label.h"
#include "game/ui/popup/ProfilePicutreChangePopupLayer.h"
#include "game/user/PlayerObserver.h"
#include "gamecenter/http/GCBase64P.h"
#include "gamecenter/http/GCPacketUtil.h"
#include "gamecenter/layerUtil/GCPictureLayer.h"
#include "gamecenter/layerUtil/GCPopUp.h"
#include "gamecenter/util/GCCommonUtil.h"
#include "host/ScriptedHost.h"
#include "support/LoopbackServer.h"

using engine::TestDriver;

namespace {

// Plays the picture popup through against a local HTTP server: opening it starts a download, yes
// uploads the downloaded bytes, and pump() lets the answers arrive. The server's handler shares
// the held path and the upload answer with the test under one mutex. hold() keeps back the reply
// to one path so that the state in between can be checked, and release() lets it go. Outcomes are
// read from the recorded requests, the host's wheel calls, the texture cached under the Facebook
// id and the count of photo notifications.
const char* const kFacebookId = "fb-777";
const char* const kPng = "/pic/photo.png";
const char* const kHtml = "/pic/page.html";
// The handler has no branch for this path, so it falls through to the 404.
const char* const kMissing = "/pic/missing.png";
const char* const kUpload = "/img/set_photo.php";
const engine::Color4B kPhotoColor(200, 30, 40, 255);

// Along one height of a label's box some point draws a glyph that nothing covers.
bool glyphOnTop(engine::Node* label, float fy) {
    const engine::Size size = label->getContentSize();
    // Tries 47 points across the width, as any single one may fall between letters. Only fully
    // opaque pixels count: the smoothed edge of a glyph mixes with what is behind it and would not
    // match the screen even when nothing covers it.
    for (int i = 1; i < 48; ++i) {
        const engine::Vec2 at =
            label->convertToWorldSpace(engine::Vec2(size.width * i / 48, size.height * fy));
        const engine::Color4B own = TestDriver::nodePixelAt(label, at);
        if (own.a == 255 && TestDriver::pixelAt(at) == own) return true;
    }
    return false;
}

class PhotoSpy : public IPlayerPhotoObserver {
public:
    void onPlayerPhotoUpdate() override { ++count; }
    int count = 0;
};

class ProfilePicutreChangePopupLayerTest : public NoticePopupFixture {
protected:
    void SetUp() override {
        NoticePopupFixture::SetUp();
        const std::string file = pkg + "photo_source.png";
        ASSERT_TRUE(testsupport::writePng(file, 64, 64, kPhotoColor));
        // The written file is read back in binary mode, so the server sends, and the tests
        // compare, exactly the bytes on disk.
        std::ifstream in(file, std::ios::binary);
        png.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        ASSERT_FALSE(png.empty());
        // Set before the server starts, so an upload never meets an unset answer. Tests that do
        // not replace it get a picture reported as stored.
        setUploadAnswer("{\"result\":\"1\"}");
        // The handler captures the fixture, so the server must be gone before the members it reads
        // are.
        images =
            std::make_unique<LoopbackServer>([this](const LoopbackServer::Request& r) { return answer(r); });
        // The base ends in /img/, which is why uploads are expected at kUpload.
        GCInfo::getInstance()->setImageServer(images->url("/img/"));
        GCInfo::getInstance()->setUserId("abc");
        // The player object outlives this test, so the spy, a member of the fixture, has to be
        // detached again in TearDown.
        PlayerUser::getInstance()->attachPhoto(&photos);
    }
    void TearDown() override {
        PlayerUser::getInstance()->detachPhoto(&photos);
        // Opens the gate before the server is taken down, so no handler is still waiting in
        // answer(), for example after a test that stopped at a failed assertion while holding a
        // path.
        release();
        NoticePopupFixture::TearDown();
        // Members are destroyed in reverse order of declaration, so mutex and gate would go before
        // images. Ending the server here keeps both alive for as long as a handler could use them.
        images.reset();
    }

    LoopbackServer::Reply answer(const LoopbackServer::Request& r) {
        std::unique_lock<std::mutex> lock(mutex);
        // The wait gives up the mutex, so release() can change the held path meanwhile, and the
        // condition is checked again at each wake-up. Requests to other paths pass straight
        // through.
        gate.wait(lock, [&] { return held != r.path; });
        LoopbackServer::Reply reply;
        if (r.path == kPng) {
            reply.body = png;
        } else if (r.path == kHtml) {
            // Neither this branch nor the picture's sets a status, so page and picture differ only
            // in their content. The popup has to judge by the bytes here.
            reply.body = "<html><body>Sorry, no picture here</body></html>";
        } else if (r.path == kUpload) {
            reply.body = uploadAnswer;
        } else {
            reply.status = 404;
            reply.body = "not found";
        }
        return reply;
    }
    void setUploadAnswer(const std::string& body) {
        std::lock_guard<std::mutex> lock(mutex);
        uploadAnswer = body;
    }
    // Answers to the path wait until released.
    void hold(const std::string& path) {
        // One path is held at a time, and a new call replaces the one before. Call it before the
        // step that sends the request, or the answer may already be out.
        std::lock_guard<std::mutex> lock(mutex);
        held = path;
    }
    void release() {
        {
            // The inner block ends the lock before the notify, so a woken handler can take the
            // mutex at once.
            std::lock_guard<std::mutex> lock(mutex);
            held.clear();
        }
        gate.notify_all();
    }

    std::string url(const char* path) const { return images->url(path); }
    // The popup for a picture at the path, on the scene after its opening zoom.
    ProfilePicutreChangePopupLayerFacebook* open(const char* path) {
        return show(ProfilePicutreChangePopupLayerFacebook::create(kFacebookId, url(path)));
    }
    static size_t wheels(const char* method) {
        // Counts since the last clearCalls(), so a test that does not clear between rounds has to
        // compare with an earlier count.
        return host::ScriptedHost::callsTo(host::classes::kProgress, method).size();
    }
    std::vector<LoopbackServer::Request> requestsTo(const std::string& path) const {
        std::vector<LoopbackServer::Request> out;
        for (const auto& r : images->requests())
            if (r.path == path) out.push_back(r);
        return out;
    }
    // The upload's JSON after "photo=".
    static Json::Value uploadJson(const LoopbackServer::Request& r) {
        // The prefix "photo=" is 6 characters long. What follows is parsed as JSON just as it
        // came, without any URL decoding.
        EXPECT_EQ(r.body.compare(0, 6, "photo="), 0) << r.body;
        Json::Value v;
        std::istringstream in(r.body.substr(6));
        in >> v;
        return v;
    }
    static engine::Texture2D* texture() {
        // The key is the Facebook id and not the address, so the pictures of different paths share
        // a single entry.
        return engine::TextureCache::getInstance()->getTextureForKey(kFacebookId);
    }

    std::string png;
    std::unique_ptr<LoopbackServer> images;
    std::mutex mutex;
    std::condition_variable gate;
    std::string held;
    std::string uploadAnswer;
    PhotoSpy photos;
};

TEST_F(ProfilePicutreChangePopupLayerTest, DownloadsOnEnteringAndShowsOnlyAPicture) {
    struct Case {
        const char* path;
        bool shown;
    };
    const Case cases[] = {{kPng, true}, {kHtml, false}, {kMissing, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        host::ScriptedHost::clearCalls();
        // Held before the popup opens, so the wheel can be checked at a moment when the request
        // has surely arrived and its answer surely has not.
        hold(c.path);
        ProfilePicutreChangePopupLayerFacebook* popup = open(c.path);
        ASSERT_NE(popup, nullptr);
        ASSERT_TRUE(images->waitForPath(c.path, 10000)) << "asked on entering";
        EXPECT_EQ(wheels("showProgressWheel"), 1u) << "the wheel while the picture comes";
        EXPECT_EQ(wheels("hideProgressWheel"), 0u);
        release();
        pump();
        const auto gets = requestsTo(c.path);
        // Each case has its own path, so this count is not mixed up with the requests of earlier
        // rounds.
        ASSERT_EQ(gets.size(), 1u);
        EXPECT_EQ(gets[0].method, "GET");
        EXPECT_EQ(wheels("hideProgressWheel"), 1u) << "hidden in every case";
        GCPictureLayer* picture = popup->getPicture();
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->getUserId(), kFacebookId);
        EXPECT_EQ(!picture->isEmpty(), c.shown) << "the picture, or the placeholder";
        EXPECT_EQ(texture() != nullptr, c.shown) << "kept under the Facebook id";
        if (c.shown) {
            // The widget must draw the cached texture itself and not a second copy of it.
            EXPECT_EQ(picture->getPhotoSprite()->getTexture(), texture());
        }
        EXPECT_EQ(popup->getPictureBytes(), c.shown ? png : std::string()) << "only a picture is kept";
        // The next case expects no texture under the same id, so this round's popup has to leave,
        // and take its texture along, before that one starts.
        popup->removeFromParent();
        TestDriver::step();
    }
}

TEST_F(ProfilePicutreChangePopupLayerTest, YesWithoutAPictureStaysOpenAndNoCloses) {
    for (const char* path : {kHtml, kMissing}) {
        SCOPED_TRACE(path);
        TestDriver::clearJournal();
        ProfilePicutreChangePopupLayerFacebook* popup = open(path);
        ASSERT_NE(popup, nullptr);
        pump();
        // The host's calls are not cleared between the two paths, so the count is compared with
        // its value before the press.
        const size_t shownBefore = wheels("showProgressWheel");
        press(popup, "popup_btn_yes");
        EXPECT_EQ(sounds(32), 1);
        // Gives a popup that was wrongly closing the time to disappear before the check.
        settle();
        EXPECT_TRUE(onScene(popup)) << "stays open";
        EXPECT_TRUE(requestsTo(kUpload).empty()) << "nothing uploaded";
        EXPECT_EQ(wheels("showProgressWheel"), shownBefore) << "no wheel";
        press(popup, "popup_btn_no");
        EXPECT_EQ(sounds(28), 1);
        settle();
        EXPECT_FALSE(onScene(popup)) << "no closes";
    }
    EXPECT_EQ(photos.count, 0);
}

TEST_F(ProfilePicutreChangePopupLayerTest, UploadSendsThePictureAsThePlayersPicture) {
    ProfilePicutreChangePopupLayerFacebook* popup = open(kPng);
    ASSERT_NE(popup, nullptr);
    pump();
    // Held only after the download has been pumped through: yes needs the picture's bytes, and the
    // upload must still be unanswered when the wheel is counted.
    hold(kUpload);
    press(popup, "popup_btn_yes");
    ASSERT_TRUE(images->waitForPath(kUpload, 10000));
    // One for the download and one for the upload.
    EXPECT_EQ(wheels("showProgressWheel"), 2u) << "the wheel while the upload is out";
    const auto posts = requestsTo(kUpload);
    ASSERT_EQ(posts.size(), 1u);
    EXPECT_EQ(posts[0].method, "POST");
    const Json::Value body = uploadJson(posts[0]);
    char* encoded = nullptr;
    // The encoder allocates the text and hands it over, so it is freed here with delete[]. The
    // string is built from the returned length, without relying on a closing zero.
    const int n = GCBase64P::base64_encode_photo(png.data(), static_cast<int>(png.size()), &encoded);
    const std::string expected(encoded, static_cast<size_t>(n));
    delete[] encoded;
    EXPECT_EQ(body["photo_data"].asString(), expected) << "the downloaded bytes";
    // The literal belongs to the id "abc" from SetUp; change that id and this line has to change
    // with it.
    EXPECT_EQ(body["photo_name"].asString(), "900150983cd24fb0d6963f7d28e17f72") << "MD5 of the user id";
    EXPECT_NE(body["photo_name"].asString(), GCCommonUtil::md5(kFacebookId)) << "not of the Facebook id";
    EXPECT_EQ(body["user_id"].asString(), "abc");
    EXPECT_EQ(body["session"].asString(), "sess-1");
    // Four fields and no more, so an extra one sent along would fail here.
    EXPECT_EQ(body.size(), 4u);
    const auto uploads = GCPacketUtil::getInstance()->requestsOf("requestSetImage");
    ASSERT_EQ(uploads.size(), 1u);
    EXPECT_EQ(uploads[0].target, popup) << "the upload's own target takes its answer";
    // Lets the held answer arrive while the popup and the spy still exist.
    release();
    pump();
}

TEST_F(ProfilePicutreChangePopupLayerTest, UploadEncodesWithParenthesesForPlusAndSlash) {
    ProfilePicutreChangePopupLayerFacebook* popup = open(kMissing);
    ASSERT_NE(popup, nullptr);
    pump();
    // Sent directly with two chosen bytes, so no picture is needed. FB FF is 11111011 11111111,
    // which splits into 62, 63 and, filled up with zeros, 60. Plain base64 gives "+/8=" for these;
    // here 62 becomes "(" and 63 becomes ")".
    GCPacketUtil::getInstance()->requestSetImage(popup, "\xFB\xFF", 2);
    pump();
    const auto posts = requestsTo(kUpload);
    ASSERT_EQ(posts.size(), 1u);
    EXPECT_EQ(uploadJson(posts[0])["photo_data"].asString(), "()8=");
}

TEST_F(ProfilePicutreChangePopupLayerTest, ImageServerAnswers) {
    struct Case {
        const char* name;
        std::string answer;
        int notified;
        bool closed;
        bool errorPopup;
    };
    // The results 1 and 2 count as stored and notify the observers. 0 or no result at all still
    // closes the popup, but quietly, and only an answer that is not JSON keeps it open with an
    // error.
    const Case cases[] = {
        {"stored", "{\"result\":\"1\"}", 1, true, false},
        {"stored, as a number", "{\"result\":2}", 1, true, false},
        {"not stored", "{\"result\":\"0\"}", 0, true, false},
        {"no result", "{}", 0, true, false},
        {"unreadable", "<html>busy</html>", 0, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestDriver::clearJournal();
        host::ScriptedHost::clearCalls();
        photos.count = 0;
        // Swapped before yes is pressed, as the handler reads the answer when the upload comes in.
        setUploadAnswer(c.answer);
        ProfilePicutreChangePopupLayerFacebook* popup = open(kPng);
        ASSERT_NE(popup, nullptr);
        pump();
        press(popup, "popup_btn_yes");
        pump();
        settle();
        EXPECT_EQ(photos.count, c.notified) << "the photo observers";
        EXPECT_EQ(!onScene(popup), c.closed);
        EXPECT_EQ(popupsShown(1), 0) << "no message of the game";
        // The matches are gathered first and removed after the loop, so the list of children does
        // not change while it is walked.
        std::vector<engine::Node*> errors;
        for (engine::Node* child : scene->getChildren())
            if (dynamic_cast<GCPopUp*>(child)) errors.push_back(child);
        EXPECT_EQ(errors.size(), c.errorPopup ? 1u : 0u) << "the network error popup";
        for (engine::Node* error : errors) error->removeFromParent();
        // The first hide belongs to the download. The second comes in the cases where the popup
        // closes; with the unreadable answer it stays open and the count stays at 1.
        EXPECT_EQ(wheels("hideProgressWheel"), c.closed ? 2u : 1u) << "the upload's wheel";
        // Once the answer is in, no pointer to the popup may be kept, as the popup can be gone by
        // the next frame.
        EXPECT_EQ(GCPacketUtil::getInstance()->getTarget(), nullptr) << "let go after the answer";
        if (onScene(popup)) popup->removeFromParent();
        TestDriver::step();
    }
}

TEST_F(ProfilePicutreChangePopupLayerTest, TextureRemovedWhenThePopupLeaves) {
    // Both ways out have to drop the texture. They differ in sound: the no button plays number 28
    // and the back key plays nothing.
    for (const bool backKey : {false, true}) {
        SCOPED_TRACE(backKey ? "back key" : "no");
        TestDriver::clearJournal();
        ProfilePicutreChangePopupLayerFacebook* popup = open(kPng);
        ASSERT_NE(popup, nullptr);
        pump();
        // Without this the null check after closing would prove nothing, as the texture might
        // never have been there.
        ASSERT_NE(texture(), nullptr);
        if (backKey)
            popup->onKeyReleased(engine::EventKeyboard::KeyCode::KEY_BACK, nullptr);
        else
            press(popup, "popup_btn_no");
        EXPECT_EQ(sounds(28), backKey ? 0 : 1);
        settle();
        EXPECT_FALSE(onScene(popup));
        EXPECT_EQ(texture(), nullptr);
        EXPECT_TRUE(requestsTo(kUpload).empty());
    }
}

TEST_F(ProfilePicutreChangePopupLayerTest, AnswersAfterThePopupHasLeftGoNowhere) {
    // The download: the popup closes while it is out.
    host::ScriptedHost::clearCalls();
    hold(kPng);
    ProfilePicutreChangePopupLayerFacebook* popup = open(kPng);
    ASSERT_NE(popup, nullptr);
    // Waits until the server has the request, so the popup really closes with the download under
    // way and not before it was sent.
    ASSERT_TRUE(images->waitForPath(kPng, 10000));
    press(popup, "popup_btn_no");
    settle();
    EXPECT_FALSE(onScene(popup));
    // Leaving hides the wheel without waiting for the answer. The count is still 1 after the late
    // answer further down, so the wheel is not hidden twice.
    EXPECT_EQ(wheels("hideProgressWheel"), 1u) << "the wheel ends with the popup";
    release();
    pump();
    TestDriver::step();
    EXPECT_EQ(texture(), nullptr) << "the late picture is not kept";
    EXPECT_EQ(wheels("hideProgressWheel"), 1u);

    // The upload: the popup closes while it is out.
    host::ScriptedHost::clearCalls();
    // The release above cleared the held path, so this download runs through unhindered and only
    // the upload is kept back.
    popup = open(kPng);
    ASSERT_NE(popup, nullptr);
    pump();
    hold(kUpload);
    press(popup, "popup_btn_yes");
    ASSERT_TRUE(images->waitForPath(kUpload, 10000));
    popup->onKeyReleased(engine::EventKeyboard::KeyCode::KEY_BACK, nullptr);
    settle();
    EXPECT_FALSE(onScene(popup));
    // One for the finished download and one for leaving while the upload is out.
    EXPECT_EQ(wheels("hideProgressWheel"), 2u);
    release();
    pump();
    TestDriver::step();
    // The waiting answer is the stored one from SetUp, which would notify once if the popup were
    // still open, so 0 shows that it was dropped.
    EXPECT_EQ(photos.count, 0) << "no answer reaches the popup";
    EXPECT_EQ(wheels("hideProgressWheel"), 2u);
    EXPECT_EQ(GCPacketUtil::getInstance()->getTarget(), nullptr);
}

TEST_F(ProfilePicutreChangePopupLayerTest, LayoutAndMissingRow) {
    // This is an update, so row 7001 must already be among the fixture's rows, and it has to run
    // before the popup reads its texts.
    addDataRows(
        "UPDATE t_popup SET title = 'Profile picture', msg = 'Use your Facebook picture?' WHERE no = 7001;");
    const int saved = edition::current();
    for (const int e : {edition::Global, edition::Japan}) {
        SCOPED_TRACE(e);
        edition::set(e);
        ProfilePicutreChangePopupLayerFacebook* popup = open(kMissing);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popupsShown(7001), 1);
        TestDriver::clearJournal();
        const engine::Rect r = popup->getTableRect();
        EXPECT_EQ(r.size, engine::Size(1000, 766));
        // Either no close button at all or a hidden one will do.
        EXPECT_FALSE(popup->getCloseItem() && popup->getCloseItem()->isVisible()) << "no close button";
        ASSERT_NE(popup->getTitleLabel(), nullptr);
        EXPECT_EQ(popup->getTitleLabel()->getString(), "Profile picture");
        GCPictureLayer* picture = popup->getPicture();
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->getContentSize(), engine::Size(179, 179));
        EXPECT_EQ(picture->getAnchorPoint(), engine::Vec2(0.5f, 0.5f));
        EXPECT_EQ(picture->getPosition(), engine::Vec2(r.getMidX(), r.origin.y + 492));
        auto* question = dynamic_cast<engine::Label*>(named(popup, "question"));
        ASSERT_NE(question, nullptr);
        EXPECT_EQ(question->getString(), "Use your Facebook picture?");
        // The margin takes 168 off the table's width of 1000, which leaves 832 for the question.
        EXPECT_EQ(question->getDimensions().width, r.size.width - 168);
        EXPECT_EQ(question->getHorizontalAlignment(),
                  e == edition::Japan ? engine::TextHAlignment::LEFT : engine::TextHAlignment::CENTER);
        EXPECT_EQ(question->getPosition(), engine::Vec2(r.getMidX(), r.origin.y + 300));
        struct Button {
            const char* name;
            float dx;
        };
        // The buttons stand 250 to either side of the table's middle. They are anchored at their
        // bottom edge, so 26 is the gap between them and the table's bottom.
        for (const Button& b : {Button{"popup_btn_no", -250}, Button{"popup_btn_yes", 250}}) {
            engine::Node* item = named(popup, b.name);
            ASSERT_NE(item, nullptr) << b.name;
            EXPECT_EQ(item->getAnchorPoint(), engine::Vec2(0.5f, 0)) << b.name;
            EXPECT_EQ(item->getPosition(), engine::Vec2(r.getMidX() + b.dx, r.origin.y + 26)) << b.name;
        }
        // Lets the 404 arrive before the popup is removed, so no answer is left over for the next
        // edition's round.
        pump();
        popup->removeFromParent();
        TestDriver::step();
    }
    edition::set(saved);
    addDataRows("DELETE FROM t_popup WHERE no = 7001;");
    // With its row deleted the popup cannot be made, and create() says so with null.
    EXPECT_EQ(ProfilePicutreChangePopupLayerFacebook::create(kFacebookId, url(kPng)), nullptr);
}

TEST_F(ProfilePicutreChangePopupLayerTest, ScreenshotWithTheDownloadedPicture) {
    ProfilePicutreChangePopupLayerFacebook* popup = open(kPng);
    ASSERT_NE(popup, nullptr);
    // The download has to be finished first, or the screenshot would show the placeholder.
    pump();
    screenshot("notice_profile_picture");
    GCPictureLayer* picture = popup->getPicture();
    ASSERT_NE(picture, nullptr);
    // The served picture is one solid colour, so a single pixel in the middle identifies it.
    const engine::Color4B at = TestDriver::pixelAt(centreOf(picture));
    EXPECT_EQ(at, kPhotoColor) << "the downloaded picture in the middle of the widget";
    // Checked close to the frame's bottom edge, because the middle of the widget shows the photo.
    expectOnTop(picture->getFrameSprite(), "the picture's frame", 0.5f, 0.02f);
    expectOnTop(named(popup, "popup_btn_no"), "no button");
    expectOnTop(named(popup, "popup_btn_yes"), "yes button");
    engine::Node* question = named(popup, "question");
    ASSERT_NE(question, nullptr);
    // A quarter and three quarters of the height each fall within one of the two lines, whereas
    // the middle of the box, where expectTextShows() looks, would fall between them.
    EXPECT_TRUE(glyphOnTop(question, 0.25f) && glyphOnTop(question, 0.75f))
        << "both lines of the question show";
    popuptest::expectTextShows(popup->getTitleLabel(), "title");
    const engine::Rect t = popup->getTableRect();
    // Compares a point on the table, 200 above its bottom, with one 30 to the left of it. Only a
    // difference is asked for, so the test does not depend on the table's colours.
    EXPECT_NE(TestDriver::pixelAt(engine::Vec2(t.getMidX(), t.origin.y + 200)),
              TestDriver::pixelAt(engine::Vec2(t.origin.x - 30, t.getMidY())))
        << "the table stands out of the dimmed backdrop";
}

}  // namespace
