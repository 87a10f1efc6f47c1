// Player photo and card: covers by user type and relation, the level text, the tap item named by the
// user id, a deferred photo, updateWithCheck against the picture layer's update time over a loopback image
// server, and a screenshot of a card.
#include <string>
#include <vector>

#include "UiFixture.h"
#include "base/ui/UserPhoto.h"
#include "engine/2d/Sprite.h"
#include "engine/2d/SpriteFrame.h"
#include "engine/2d/SpriteFrameCache.h"
#include "engine/network/HttpClient.h"
#include "engine/text/Label.h"
#include "game/manager/ConfigManager.h"
#include "gamecenter/GCInfo.h"
#include "gamecenter/layerUtil/GCPictureLayer.h"
#include "gamecenter/util/GCCommonUtil.h"
#include "src/game/manager/ManagerTestSupport.h"
#include "support/LoopbackServer.h"

using namespace engine;

namespace {

class UserPhotoTest : public UiFixture {
protected:
    // The cover's frame name, read back from the sprite frame it shows.
    static std::string coverOf(UserBar* bar) {
        // The holder must contain exactly one cover. A setter that added the new cover without
        // removing the old one would show up as "<2 covers>", an empty holder as "<0 covers>".
        if (bar->getCoverHolder()->getChildren().size() != 1)
            return "<" + std::to_string(bar->getCoverHolder()->getChildren().size()) + " covers>";
        auto* cover = dynamic_cast<Sprite*>(bar->getCoverHolder()->getChildren().at(0));
        for (const char* name :
             {"userbar_cover_none.png", "userbar_cover_following.png", "userbar_cover_follower.png",
              "userbar_cover_each.png", "userbar_cover_gm.png"}) {
            SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
            // The name is found by comparing what is drawn. Frames of one sheet share a texture,
            // so the rectangle is needed to tell them apart. A missing frame or a child that is no
            // sprite matches nothing and ends as "<unknown>".
            if (cover && frame && cover->getTexture() == frame->getTexture() &&
                cover->getTextureRect() == frame->getRect())
                return name;
        }
        return "<unknown>";
    }
};

TEST_F(UserPhotoTest, CoverFollowsUserTypeAndRelation) {
    struct Case {
        int userType, relation;
        std::string cover;
        int relationAfter;
        std::string coverAfter;
    };
    // Types 8 and 9 show the game-master cover whatever the relation is. For type 1 the relation
    // decides: 1 is following, 2 follower, 3 each, while 0 and values outside that range, such as
    // 5 and -1, give the plain cover.
    const Case cases[] = {
        {9, 3, "userbar_cover_gm.png", 1, "userbar_cover_gm.png"},
        {8, 0, "userbar_cover_gm.png", 2, "userbar_cover_gm.png"},
        {1, 5, "userbar_cover_none.png", 3, "userbar_cover_each.png"},
        {1, 0, "userbar_cover_none.png", 1, "userbar_cover_following.png"},
        {1, 1, "userbar_cover_following.png", 2, "userbar_cover_follower.png"},
        {1, 2, "userbar_cover_follower.png", -1, "userbar_cover_none.png"},
        {1, 3, "userbar_cover_each.png", 0, "userbar_cover_none.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("type " + std::to_string(c.userType) + " relation " + std::to_string(c.relation));
        // The same card goes through creation and then the relation change, so each row tests both
        // the first cover and its replacement.
        UserBar* bar = UserBar::create(UserInfo("u1", "Nick", c.userType, c.relation, 3), nullptr);
        ASSERT_NE(bar, nullptr);
        const Size card = bar->getContentSize();
        EXPECT_EQ(coverOf(bar), c.cover);
        EXPECT_FLOAT_EQ(bar->getCoverHolder()->getChildren().at(0)->getPosition().y, card.height + 10);
        bar->setRelationType(c.relationAfter);
        EXPECT_EQ(coverOf(bar), c.coverAfter);
        // A new cover sits at the card's top edge; the game-master one stays where init put it.
        EXPECT_FLOAT_EQ(bar->getCoverHolder()->getChildren().at(0)->getPosition().y,
                        c.userType >= 8 ? card.height + 10 : card.height);
    }
}

TEST_F(UserPhotoTest, LevelText) {
    UserBar* bar = UserBar::create("u1", "Nick", 1, 0, 12, nullptr);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->getLevelLabel()->getString(), "L12");
    struct Case {
        int level;
        std::string text;
    };
    // The levels run through one label in turn. Those below 1 empty the text, and 1234 after 0
    // shows that an emptied label fills again. Thousands are grouped with a comma.
    for (const Case& c :
         {Case{0, ""}, Case{1234, "L1,234"}, Case{-3, ""}, Case{1, "L1"}, Case{1000, "L1,000"}}) {
        bar->setLevel(c.level);
        EXPECT_EQ(bar->getLevelLabel()->getString(), c.text) << c.level;
    }
    bar->setNickName("Other");
    EXPECT_EQ(bar->getNickNameLabel()->getString(), "Other");
}

TEST_F(UserPhotoTest, TapItemIsNamedByTheUserIdAndOnlyWithACallback) {
    std::vector<std::string> tapped;
    // The callback receives the tapped item itself, and the item's name is the only thing that
    // tells which user was meant. The list is captured by reference and must outlive the card.
    UserBar* bar = UserBar::create("user-77", "Nick", 1, 0, 3,
                                   [&](Ref* item) { tapped.push_back(static_cast<Node*>(item)->getName()); });
    ASSERT_NE(bar, nullptr);
    bar->setPosition(Vec2(960, 540));
    scene->addChild(bar);
    TestDriver::step();
    ASSERT_NE(bar->getPhoto()->getTapItem(), nullptr);
    const Rect photo = bar->getPhoto()->getBoundingBox();
    // The photo's box is in the card's coordinates, so the card converts its middle to the world
    // point that the tap needs.
    const Vec2 inPhoto = bar->convertToWorldSpace(Vec2(photo.getMidX(), photo.getMidY()));
    TestDriver::tap(inPhoto);
    EXPECT_EQ(tapped, (std::vector<std::string>{"user-77"}));
    UserBar* plain = UserBar::create("user-78", "Nick", 1, 0, 3, nullptr);
    ASSERT_NE(plain, nullptr);
    // Without a callback no tap item is made at all, so callers must expect null here.
    EXPECT_EQ(plain->getPhoto()->getTapItem(), nullptr);
}

TEST_F(UserPhotoTest, PhotoRequestsDeferredAndUpdates) {
    // The image server on loopback: each photo request is one path there.
    LoopbackServer server([](const LoopbackServer::Request&) {
        const std::vector<unsigned char> png = gametest::pngBytes(8, 8, 120);
        LoopbackServer::Reply reply;
        reply.body.assign(png.begin(), png.end());
        return reply;
    });
    // Must be set before the first photo is created, because that one asks for its picture without
    // a further call.
    GCInfo::getInstance()->setImageServer(server.url("/"));
    ConfigManager::getInstance()->setPictureVisible(true);
    // Waits up to 15 s for the network and then runs one frame, in which the photos take in their
    // answers. Checks on a loaded picture or on the number of requests belong after it.
    const auto deliver = [] {
        ASSERT_TRUE(HttpClient::getInstance()->waitForAnswers(15000));
        TestDriver::step();
    };
    // Takes a fresh copy of the request paths in the order the server lists them. It grows over
    // the whole test, so the counts below are running totals.
    const auto paths = [&server] {
        std::vector<std::string> out;
        for (const LoopbackServer::Request& r : server.requests()) out.push_back(r.path);
        return out;
    };
    // The path holds the MD5 of the user id, not the id itself.
    const std::string smallA = "/PS/" + GCCommonUtil::md5("a"), smallB = "/PS/" + GCCommonUtil::md5("b");

    UserPhoto* now = UserPhoto::create("a", Size(100, 80), nullptr, false);
    ASSERT_NE(now, nullptr);
    scene->addChild(now);
    EXPECT_EQ(now->getPictureLayer()->getContentSize(), Size(100, 80));
    // The picture is placed by its centre: half of 100 x 80 is (50, 40).
    EXPECT_EQ(now->getPictureLayer()->getPosition(), Vec2(50, 40));
    EXPECT_EQ(now->getContentSize(), Size(100, 80));
    // No frame has run since the photo was created, so the picture cannot have arrived yet.
    EXPECT_TRUE(now->isEmpty());
    deliver();
    EXPECT_EQ(paths(), (std::vector<std::string>{smallA}));
    EXPECT_FALSE(now->isEmpty());

    UserPhoto* later = UserPhoto::create("b", Size(100, 80), nullptr, true);
    ASSERT_NE(later, nullptr);
    scene->addChild(later);
    // A frame in the scene gives a photo that wrongly asked on entering the chance to do so before
    // the count is read.
    TestDriver::step();
    EXPECT_EQ(paths().size(), 1u) << "deferred: nothing asked yet";
    later->request();
    deliver();
    EXPECT_EQ(paths().size(), 2u);
    // A plain request leaves the update time at 0, so the first checked update with a positive
    // time goes through.
    EXPECT_EQ(later->getPictureLayer()->getUpdateTime(), 0);

    // 500 is later than the stored 0, so the picture is asked for again and 500 becomes the new
    // mark.
    later->updateWithCheck(500);
    deliver();
    EXPECT_EQ(later->getPictureLayer()->getUpdateTime(), 500);
    later->updateWithCheck(500);  // not older: nothing
    later->updateWithCheck(400);
    // Gives a request sent by mistake time to reach the server, so the unchanged total of 3 (one
    // for a, two for b) means something.
    deliver();
    EXPECT_EQ(paths().size(), 3u);
    later->updateWithCheck(501);
    deliver();
    // 20 is older than the stored 501, yet the picture is fetched and the mark moves back to 20.
    later->update(20L);  // unchecked
    deliver();
    // One request for a and four for b: the deferred one, then the updates to 500, 501 and 20. The
    // calls with 500 again and with 400 left no trace.
    EXPECT_EQ(paths(), (std::vector<std::string>{smallA, smallB, smallB, smallB, smallB}));
    EXPECT_EQ(later->getPictureLayer()->getUpdateTime(), 20);
}

TEST_F(UserPhotoTest, ScreenshotShowsTheCardWithItsCoverOnTop) {
    UserBar* bar = UserBar::create("u1", "Nick", 1, 3, 45, nullptr);
    ASSERT_NE(bar, nullptr);
    bar->setPosition(Vec2(960, 540));
    scene->addChild(bar);
    // Draws the frame that the pixel reads below depend on, besides saving the picture.
    screenshot("player_card");
    const Rect box = bar->getBoundingBox();  // 259 x 332 centred at (960, 540)
    Sprite* cover = dynamic_cast<Sprite*>(bar->getCoverHolder()->getChildren().at(0));
    ASSERT_NE(cover, nullptr);
    // The cover frame (120 x 120, top edge 10 above the card) is drawn over the card's middle.
    const Vec2 coverPoint(box.getMidX(), box.getMaxY() - 5);
    // The point is (960, 701). The cover reaches from 596 to 716 and the card up to 706, so both
    // lie here, and a match with the cover's own pixel proves that it is drawn on top.
    EXPECT_EQ(TestDriver::pixelAt(coverPoint), TestDriver::nodePixelAt(cover, coverPoint));
    // The card frame shows at its left end, beside the cover.
    const Vec2 cardPoint(box.getMinX() + 20, box.getMidY());
    // At x = 850.5 the point is inside the card, which begins at 830.5, but clear of the cover,
    // which spans 900 to 1020.
    EXPECT_EQ(TestDriver::pixelAt(cardPoint), TestDriver::nodePixelAt(bar, cardPoint));
    // Without a difference between the two points, the matches above could not tell the cover from
    // the card.
    EXPECT_NE(TestDriver::pixelAt(cardPoint), TestDriver::pixelAt(coverPoint));
}

}  // namespace
