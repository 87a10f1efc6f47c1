// The award completion burst on the virtual clock: its sounds, the random pauses between bursts,
// each burst's two seconds, the removal at three seconds, taps passing through, and one layer for a
// reply that reaches several steps.
#include <gtest/gtest.h>

#include "db/DataDB.h"
#include "engine/2d/Image.h"
#include "engine/2d/Menu.h"
#include "engine/Random.h"
#include "engine/particle/ParticleSystem.h"
#include "game/manager/AwardManager.h"
#include "game/ui/award/AwardCompleteEffectLayer.h"
#include "network/requests/MissionRequests.h"
#include "platform/ToastManager.h"
#include "src/game/ui/award/AwardTestSupport.h"

using namespace engine;
using namespace awardtest;

namespace {

class AwardCompleteEffectLayerTest : public AwardFixture {
protected:
    // Counts the particle systems that are direct children at this moment; a burst that has ended
    // and left the layer no longer counts. Each true comparison adds 1.
    int bursts(Node* layer) const {
        int n = 0;
        for (Node* child : layer->getChildren()) n += dynamic_cast<ParticleSystemQuad*>(child) != nullptr;
        return n;
    }
    // The text of the toast on the scene (each new toast takes the last one's place).
    std::string toastText() const {
        Node* t = scene->getChildByTag(ToastManager::kToastTag);
        if (!t || t->getChildrenCount() < 2) return "<none>";
        auto* body = dynamic_cast<Label*>(t->getChildren().at(1));
        return body ? body->getString() : "<none>";
    }
    int effectLayers() const {
        int n = 0;
        for (Node* child : scene->getChildren())
            n += dynamic_cast<AwardCompleteEffectLayer*>(child) != nullptr;
        return n;
    }
};

// Three seeds give three different runs of pauses, so the limits below have to hold for the timing
// in general and not for one lucky sequence.
TEST_F(AwardCompleteEffectLayerTest, BurstsAtRandomPausesUntilItRemovesItself) {
    for (unsigned seed : {1u, 7u, 42u}) {
        SCOPED_TRACE(seed);
        // Seeded before the layer exists, so that each random number it draws comes from this
        // seed, and a failure can be repeated from the seed in the trace.
        engine::seedRandom(seed);
        // The sound counts come from the journal, which would otherwise still hold those of the
        // previous seed.
        TestDriver::clearJournal();
        AwardCompleteEffectLayer* layer = AwardCompleteEffectLayer::create();
        ASSERT_NE(layer, nullptr);
        // The layer takes itself off the scene at 3 s, and the checks after that still read it.
        layer->retain();
        scene->addChild(layer);
        EXPECT_EQ(sounds(37), 1) << "sound 37 on entering";
        TestDriver::advance(0.19f);
        EXPECT_EQ(bursts(layer), 0) << "never at once";
        EXPECT_EQ(sounds(49), 0);
        // This brings the clock to 0.19 + 0.33 = 0.52 s, just past the latest start of the first
        // burst.
        TestDriver::advance(0.33f);
        EXPECT_GE(bursts(layer), 1) << "the first burst by 0.5 s";
        // No burst is old enough to have ended yet, so the sounds played and the bursts alive must
        // match one for one.
        EXPECT_EQ(sounds(49), bursts(layer));

        // Every burst lives 2 s: at 2.6 s none of the first 0.5 s is left.
        TestDriver::advance(2.1f);
        ASSERT_NE(layer->getParent(), nullptr) << "still running at 2.6 s";
        // At 2.62 s the bursts alive are those begun after 0.62 s. The journal also keeps the
        // sounds of the ended ones, hence at least as many sounds as bursts.
        const int shown = bursts(layer);
        EXPECT_GE(shown, 3);
        EXPECT_LE(shown, 11);
        EXPECT_GE(sounds(49), shown);
        // 2.62 + 0.5 = 3.12 s, just past the removal.
        TestDriver::advance(0.5f);
        EXPECT_EQ(layer->getParent(), nullptr) << "gone 3 s after entering";
        EXPECT_FALSE(layer->isRunning()) << "its bursts leave the scene with it";
        layer->release();
    }
}

TEST_F(AwardCompleteEffectLayerTest, TapsPassThrough) {
    int taps = 0;
    MenuItem* item = MenuItemSprite::create(Sprite::create(), nullptr, [&taps](Ref*) { ++taps; });
    // The item is built on an empty sprite, so it is given a size by hand to have an area that a
    // tap can hit.
    item->setContentSize(Size(200, 200));
    item->setPosition(Vec2(960, 540));
    Menu* menu = Menu::createWithItem(item);
    // With the menu at the origin, the item's position is also its place in the scene, and the tap
    // below can use the same numbers.
    menu->setPosition(Vec2::ZERO);
    scene->addChild(menu);
    // Added after the menu, the layer lies over it and would be the one to stop the tap if it took
    // touches.
    scene->addChild(AwardCompleteEffectLayer::create());
    TestDriver::advance(0.1f);
    TestDriver::tap(Vec2(960, 540));
    EXPECT_EQ(taps, 1);
}

TEST_F(AwardCompleteEffectLayerTest, ASceneChangeTakesItAway) {
    AwardCompleteEffectLayer* layer = AwardCompleteEffectLayer::create();
    layer->retain();
    scene->addChild(layer);
    TestDriver::advance(1.0f);
    Director::getInstance()->replaceScene(Scene::create());
    // The 4 s run well past the moment when the layer would have removed itself, so anything still
    // scheduled for it would have had its chance to run after the scene change.
    TestDriver::advance(4.0f);
    EXPECT_FALSE(layer->isRunning());
    EXPECT_EQ(sounds(37), 1);
    layer->release();
}

TEST_F(AwardCompleteEffectLayerTest, ScreenshotAtOneAndAHalfSeconds) {
    // A fixed seed repeats the same random choices, so the two pictures can be compared alike on
    // each run.
    engine::seedRandom(7);
    // The returned image belongs to the caller, who releases it at the end. The load is checked
    // with EXPECT because ASSERT returns without a value, which a lambda returning a pointer does
    // not allow.
    auto read = [&](const std::string& name) {
        screenshot(name);
        auto* image = new Image();
        EXPECT_TRUE(image->initWithImageFile(screenshotPath(name)));
        return image;
    };
    Image* before = read("award_complete_burst_before");
    AwardCompleteEffectLayer* layer = AwardCompleteEffectLayer::create();
    scene->addChild(layer);
    TestDriver::advance(1.5f);
    // The centres are collected at 1.5 s with no further advance before the picture is taken, and
    // in world space, because the picture shows the scene and not the layer's own coordinates.
    std::vector<Vec2> at;
    for (Node* child : layer->getChildren())
        if (dynamic_cast<ParticleSystemQuad*>(child))
            at.push_back(layer->convertToWorldSpace(child->getPosition()));
    ASSERT_FALSE(at.empty()) << "bursts are on at 1.5 s";
    Image* shot = read("award_complete_burst");
    int changed = 0;
    for (const Vec2& p : at) {
        // Scene y grows upwards while image rows count from the top: in a picture 1080 high, y 540
        // is read from row 1080 - 1 - 540 = 539.
        const int x = static_cast<int>(p.x), y = shot->getHeight() - 1 - static_cast<int>(p.y);
        // A centre may lie outside the picture, where there is no pixel to read.
        if (x < 0 || y < 0 || x >= shot->getWidth() || y >= shot->getHeight()) continue;
        const Color4B a = before->getPixel(x, y), b = shot->getPixel(x, y);
        changed += Color3B(a.r, a.g, a.b) != Color3B(b.r, b.g, b.b);
    }
    EXPECT_GE(changed, 1) << "a burst's centre is drawn over the scene";
    before->release();
    shot->release();
}

TEST_F(AwardCompleteEffectLayerTest, OneLayerForAReplyReachingThreeSteps) {
    AwardManager* awards = AwardManager::getInstance();
    // Both awards start below their target, 9 of 10 and 0 of 100, and the third award of the
    // reply, 14, has no record in this list at all.
    awards->setAwardList({Award::create(kCook, 1, 1, 9, 10), Award::create(kBurger, 1, 1, 0, 100)});
    server->setAnswer([](const std::string&, const Json::Value&) {
        Json::Value reply;
        reply["result"] = "0";
        Json::Value list(Json::arrayValue);
        for (auto [no, step] : {std::pair<const char*, const char*>{"1", "2"}, {"11", "1"}, {"14", "1"}}) {
            Json::Value e;
            e["award_no"] = no;
            e["step"] = step;
            list.append(e);
        }
        reply["award_list"] = list;
        return reply;
    });
    TestDriver::clearJournal();
    if (AwardHandler* h = AwardHandler::create([](RequestHandler*) {})) h->request();
    pump();
    // Three entries were reached, yet the layer and its sound 50 belong to the reply as a whole
    // and come once.
    EXPECT_EQ(effectLayers(), 1);
    EXPECT_EQ(sounds(50), 1);
    // Each entry had its toast; the last one stays on the scene.
    EXPECT_NE(toastText().find(DataDB::getInstance()->getAwardStepData(1401)->getName()), std::string::npos)
        << toastText();
    // The records follow the reply: the burger award is reached at step 1, and the cook award
    // moves from step 1 to step 2 and is reached there.
    EXPECT_EQ(awards->getAward(kBurger)->getState(), 2);
    EXPECT_EQ(awards->getAward(kCook)->getLevel(), 2);
    EXPECT_EQ(awards->getAward(kCook)->getState(), 2);

    // No entry above 0: none.
    server->setAnswer([](const std::string&, const Json::Value&) {
        Json::Value reply;
        reply["result"] = "0";
        Json::Value e;
        // An award number of 0 names no award, so this reply must bring neither the layer nor its
        // sound, although its result is a success.
        e["award_no"] = "0";
        e["step"] = "1";
        reply["award_list"].append(e);
        return reply;
    });
    for (Node* child : scene->getChildren())
        if (auto* l = dynamic_cast<AwardCompleteEffectLayer*>(child)) l->removeFromParent();
    if (AwardHandler* h = AwardHandler::create([](RequestHandler*) {})) h->request();
    pump();
    EXPECT_EQ(effectLayers(), 0);
    // Still 1, because the journal was not cleared after the first reply: the second one added no
    // sound.
    EXPECT_EQ(sounds(50), 1);
}

}  // namespace
