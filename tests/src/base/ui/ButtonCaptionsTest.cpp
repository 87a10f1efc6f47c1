// The packaged UI sheets' button frames say what they do: each carries its caption in white words
// with a dark outline (the main screen's buttons an icon with the name beneath), the pressed form
// the same; frames the game writes on itself stay bare, and a priced button keeps its caption clear
// of the price at its left. Tabs and window titles carry their names too, the shops' sub-tabs the
// data file's. The framework's banners, medals and done marks say what they are, the new marks carry
// their letter and the delivery stamps their ring or cross, and the framework's captions stand on
// grounds they read on.
#include <algorithm>
#include <string>

#include "UiFixture.h"
#include "engine/2d/Image.h"
#include "engine/2d/Sprite.h"

using namespace engine;

namespace {

class ButtonCaptionsTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        for (const char* sheet : {"ui_image/ui_popupetc.plist", "ui_image/ui_main_lang.plist",
                                  "ui_image/ui_shop_lang.plist", "ui_image/ui_employeeshop_lang.plist",
                                  "ui_image/ui_option.plist", "ui_image/ui_option_lang.plist",
                                  "ui_image/ui_manageinfo_lang.plist", "ui_image/ui_inven_lang.plist"})
            ASSERT_TRUE(SpriteFrameCache::getInstance()->addSpriteFramesWithFile(
                DownFileUtils::getInstance()->getUiPath(sheet)))
                << sheet;
    }

    struct Ink {
        int white = 0, dark = 0;
    };
    // The caption's white and outline pixels on a grid over part of the frame (fractions of its
    // size, y down), the frame drawn alone at the middle of the scene.
    Ink inkOf(const char* frame, float x0, float y0, float x1, float y1) {
        Sprite* sprite = Sprite::createWithSpriteFrameName(frame);
        EXPECT_NE(sprite, nullptr) << frame;
        return inkOf(sprite, x0, y0, x1, y1);
    }
    Ink inkOf(Sprite* sprite, float x0, float y0, float x1, float y1) {
        Ink ink;
        if (!sprite) return ink;
        const Vec2 mid(960, 540);
        sprite->setPosition(mid);
        scene->addChild(sprite);
        TestDriver::step();
        const Size s = sprite->getContentSize();
        constexpr int kSteps = 16;
        for (int i = 0; i <= kSteps; ++i) {
            for (int j = 0; j <= kSteps; ++j) {
                const float fx = x0 + (x1 - x0) * i / kSteps, fy = y0 + (y1 - y0) * j / kSteps;
                const Color4B c =
                    TestDriver::pixelAt(mid + Vec2((fx - 0.5f) * s.width, (0.5f - fy) * s.height));
                if (c.r >= 240 && c.g >= 240 && c.b >= 240) ++ink.white;
                if (c.r < 70 && c.g < 70 && c.b < 70) ++ink.dark;
            }
        }
        sprite->removeFromParent();
        return ink;
    }
    // A framework picture of the resource tree, drawn alone.
    static Sprite* picture(const char* path) {
        Sprite* sprite = Sprite::create(std::string(GAME_RES_DIR) + "/download/files/gc/img/" + path);
        EXPECT_NE(sprite, nullptr) << path;
        return sprite;
    }
    // The luminance (0-255) of a picture's face at a point (fractions of its size, y down).
    float groundOf(const char* path, float fx, float fy) {
        Sprite* sprite = picture(path);
        if (!sprite) return -1;
        const Vec2 mid(960, 540);
        sprite->setPosition(mid);
        scene->addChild(sprite);
        TestDriver::step();
        const Size s = sprite->getContentSize();
        const Color4B c = TestDriver::pixelAt(mid + Vec2((fx - 0.5f) * s.width, (0.5f - fy) * s.height));
        sprite->removeFromParent();
        return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b;
    }
    // A caption's white words with their dark outline, or no ink at all on a bare face.
    static void expectCaptioned(const Ink& ink, bool captioned) {
        if (captioned) {
            EXPECT_GE(ink.white, 3) << "white words";
            EXPECT_GE(ink.dark, 3) << "their outline";
        } else {
            EXPECT_EQ(ink.white, 0);
            EXPECT_EQ(ink.dark, 0);
        }
    }
};

TEST_F(ButtonCaptionsTest, ButtonFramesCarryTheirCaptionsAndBareOnesNone) {
    struct Case {
        const char* frame;
        bool captioned;
    };
    const Case cases[] = {
        {"popup_btn_ok.png", true},
        {"popup_btn_ok_p.png", true},
        {"popup_btn_cancel.png", true},
        {"popup_btn_yes.png", true},
        {"popup_btn_no.png", true},
        {"popup_btn_buy.png", true},
        {"popup_btn_sell_d.png", true},
        {"popup_btn_cook.png", true},
        {"btn_close.png", true},
        {"objectmenu_btn_close.png", true},
        {"share_btn_skip.png", true},
        {"btn_check_p.png", true},
        // The settings switches; the shop cell's badges and state marks carry their words too.
        {"togglebutton_on.png", true},
        {"togglebutton_off.png", true},
        {"shop_itemmark_new.png", true},
        {"shop_itemmark_sale.png", true},
        {"shop_itemstatemark_soldout.png", true},
        // The game writes the words of these itself; the unticked box is empty.
        {"popup_textbtn.png", false},
        {"popup_checkbtn_287.png", false},
        {"btn_check.png", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frame);
        expectCaptioned(inkOf(c.frame, 0.1f, 0.1f, 0.9f, 0.9f), c.captioned);
    }
}

TEST_F(ButtonCaptionsTest, FrameworkButtonPicturesCarryTheirCaptionsAndBareOnesNone) {
    struct Case {
        const char* picture;  // below the resource tree
        bool captioned;
        float from = 0.1f;  // the left edge of the part looked at
    };
    const Case cases[] = {
        {"download/files/gc/img/platFormLogin/btn_selflogin_startgame.png", true},
        {"download/files/gc/img/minigame/btn_exit_normal.png", true},
        {"download/files/gc/img/social/btn_delete_touch.png", true},  // the "_normal" form's line
        {"download/files/gc/img/ridiv/btn_gift_p.png", true},
        // The framework writes on these itself.
        {"download/files/gc/img/social/btn_rect_small_normal.png", false},
        {"download/files/gc/img/minigame/gold_button.png", false, 0.32f},  // right of its coin
        {"download/files/gc/img/minigame/ribbon_shop_button.png", false},  // its name and count
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.picture);
        Sprite* sprite = Sprite::create(std::string(GAME_RES_DIR) + "/" + c.picture);
        ASSERT_NE(sprite, nullptr);
        expectCaptioned(inkOf(sprite, c.from, 0.1f, 0.9f, 0.9f), c.captioned);
    }
}

// The pages' banners say what the page is for, the friend cards' medals their place, and the
// marks of a thing done carry a tick.
TEST_F(ButtonCaptionsTest, FrameworkBannersMedalsAndDoneMarksSayWhatTheyAre) {
    for (const char* banner : {"ridiv/inviteinfo_1.png", "ridiv/giftinfo_1.png", "ridiv/giftinfo_2.png",
                               "socialInvite/inviteinfo_1.png"}) {
        SCOPED_TRACE(banner);
        expectCaptioned(inkOf(picture(banner), 0.4f, 0.15f, 0.95f, 0.85f), true);
    }
    for (const char* medal : {"social/rank1.png", "social/rank2.png", "social/rank3.png"}) {
        SCOPED_TRACE(medal);
        expectCaptioned(inkOf(picture(medal), 0.25f, 0.2f, 0.75f, 0.8f), true);
    }
    for (const char* done :
         {"ridiv/mark_check.png", "dailyBonus/dailybonus_check.png", "franchiseQuest/mark_check.png"}) {
        SCOPED_TRACE(done);
        EXPECT_GE(inkOf(picture(done), 0.2f, 0.2f, 0.8f, 0.8f).white, 3) << "the tick";
    }
}

// The new marks on rows, cards and buttons carry their letter, white in its outline on a red disc.
TEST_F(ButtonCaptionsTest, NewMarksCarryTheirLetter) {
    for (const char* frame : {"share_mark_new.png", "newmark_btn.png"}) {
        SCOPED_TRACE(frame);
        expectCaptioned(inkOf(frame, 0.3f, 0.25f, 0.7f, 0.75f), true);
        Sprite* sprite = Sprite::createWithSpriteFrameName(frame);
        ASSERT_NE(sprite, nullptr);
        sprite->setPosition(Vec2(960, 540));
        scene->addChild(sprite);
        TestDriver::step();
        // Left of the letter, inside the rim: the disc's red.
        const Color4B disc = TestDriver::pixelAt(Vec2(960 - sprite->getContentSize().width * 0.3f, 540));
        EXPECT_GT(disc.r, 180);
        EXPECT_LT(disc.g, 80);
        EXPECT_LT(disc.b, 80);
        sprite->removeFromParent();
    }
}

// The delivery board's stamps say what became of an order: a ring for one delivered (red, the
// player's; purple, another member's) with the post-it showing through its middle, a cross for one
// whose time ran out.
TEST_F(ButtonCaptionsTest, TheDeliveryStampsCarryTheirMarks) {
    const auto alphaAt = [](const Image& image, float fx, float fy) {
        return image
            .getPixel(static_cast<int>(fx * (image.getWidth() - 1)),
                      static_cast<int>(fy * (image.getHeight() - 1)))
            .a;
    };
    const std::string folder = std::string(GAME_RES_DIR) + "/download/files/gc/img/franchiseQuest/";
    for (const char* ring : {"mark_o.png", "mark_o_other.png"}) {
        SCOPED_TRACE(ring);
        Image image;
        ASSERT_TRUE(image.initWithImageFile(folder + ring));
        EXPECT_EQ(alphaAt(image, 0.5f, 0.5f), 0) << "the middle is open";
        for (const Vec2& on : {Vec2(0.86f, 0.5f), Vec2(0.14f, 0.5f), Vec2(0.5f, 0.14f), Vec2(0.5f, 0.86f)})
            EXPECT_EQ(alphaAt(image, on.x, on.y), 255) << "the ring at " << on.x << "," << on.y;
        EXPECT_EQ(alphaAt(image, 0.02f, 0.02f), 0) << "nothing in the corner";
    }
    Image cross;
    ASSERT_TRUE(cross.initWithImageFile(folder + "mark_x.png"));
    EXPECT_EQ(alphaAt(cross, 0.5f, 0.5f), 255) << "the strokes cross in the middle";
    EXPECT_EQ(alphaAt(cross, 0.3f, 0.3f), 255);
    EXPECT_EQ(alphaAt(cross, 0.7f, 0.7f), 255);
    EXPECT_EQ(alphaAt(cross, 0.3f, 0.7f), 255);
    EXPECT_EQ(alphaAt(cross, 0.5f, 0.15f), 0) << "open between the arms";
    EXPECT_EQ(alphaAt(cross, 0.15f, 0.5f), 0);
}

// Where the framework writes white captions on a picture its ground is dark (a row's time and
// comment count, a bubble's time, a reward step's and a day card's name, the running count), and
// where it writes dark ones, light (the closeness over the profile cards' awnings).
TEST_F(ButtonCaptionsTest, FrameworkCaptionsStandOnAGroundTheyReadOn) {
    const struct {
        const char* picture;
        float fx, fy;  // where the caption stands (fractions, y down)
        bool whiteCaption;
    } cases[] = {
        {"social/blank_article.png", 0.93f, 0.75f, true},
        {"social/blank_article.png", 0.5f, 0.95f, true},
        {"social/blank_article_my.png", 0.93f, 0.75f, true},
        {"social/blank_me.png", 0.9f, 0.85f, true},
        {"social/blank_friend.png", 0.9f, 0.85f, true},
        {"ridiv/invite_reward_table.png", 0.5f, 0.1f, true},
        {"dailyBonus/03_daily_first.png", 0.5f, 0.12f, true},
        {"dailyBonus/04_daily_5th.png", 0.5f, 0.12f, true},
        {"dailyBonus/07_accrue_title.png", 0.5f, 0.6f, true},
        {"todayRecommendFriend/bg_tab_popup_big.png", 0.5f, 0.63f, false},
        {"todayRecommendFriend/awning_middle_grey.png", 0.03f, 0.3f, false},
        {"todayRecommendFriend/awning_middle_orange.png", 0.03f, 0.3f, false},
        {"todayRecommendFriend/awning_middle_red.png", 0.03f, 0.3f, false},
        {"todayRecommendFriend/awning_middle_purple.png", 0.03f, 0.3f, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.picture);
        const float ground = groundOf(c.picture, c.fx, c.fy);
        ASSERT_GE(ground, 0);
        if (c.whiteCaption)
            EXPECT_LT(ground, 150);
        else
            EXPECT_GT(ground, 150);
    }
}

// The profile cards write their closeness 37 below the awning's top, from its left end: that run is one
// plain light ground, with no stripe or stripe edge across the text.
TEST_F(ButtonCaptionsTest, TheProfileAwningsGiveTheClosenessOnePlainGround) {
    for (const char* awning :
         {"todayRecommendFriend/awning_middle_grey.png", "todayRecommendFriend/awning_middle_orange.png",
          "todayRecommendFriend/awning_middle_red.png", "todayRecommendFriend/awning_middle_purple.png"}) {
        SCOPED_TRACE(awning);
        float lowest = 255, highest = 0;
        for (float fy : {0.25f, 0.41f, 0.58f})
            for (float fx = 0.03f; fx < 0.5f; fx += 0.04f) {
                const float ground = groundOf(awning, fx, fy);
                ASSERT_GE(ground, 0);
                lowest = std::min(lowest, ground);
                highest = std::max(highest, ground);
            }
        EXPECT_GT(lowest, 150) << "dark text reads on it";
        EXPECT_LT(highest - lowest, 4) << "one ground, not stripes";
    }
}

TEST_F(ButtonCaptionsTest, TabsAndTitlesCarryTheirNames) {
    for (const char* frame :
         {// The area shop: a main tab in both forms, sub-tabs named by the shop's and the
          // storage's category tables, the title.
          "areashop_tap_101.png", "areashop_tap_101_p.png", "areashop_subtap_10101.png",
          "areashop_subtap_12100_p.png", "mainareashop_title.png",
          // The staff shop: its tabs, a sub-tab of the costume categories, the title.
          "employeeshop_tap_0.png", "employeeshop_tap_1_p.png", "employeeshop_subtap_20201.png",
          "employeeshop_title.png",
          // The settings, shop-management and storage windows' tabs.
          "option_tab_sound.png", "krfreeoption_tab_community.png", "manageinfo_tap_0.png",
          "manageinfo_alba_subtab_1_p.png", "areainven_tap_4.png"}) {
        SCOPED_TRACE(frame);
        expectCaptioned(inkOf(frame, 0.1f, 0.1f, 0.9f, 0.9f), true);
    }
}

TEST_F(ButtonCaptionsTest, MainScreenButtonsShowAnIconWithTheNameBeneath) {
    for (const char* frame : {"gamemenu_btn.png", "gamemenu_subbtn0.png", "buddymenu_btn.png",
                              "homemenu_btn.png", "gameedit_btn_return.png"}) {
        SCOPED_TRACE(frame);
        EXPECT_GE(inkOf(frame, 0.1f, 0.1f, 0.9f, 0.55f).white, 3) << "the icon";
        EXPECT_GE(inkOf(frame, 0.1f, 0.6f, 0.9f, 0.9f).white, 3) << "the name";
    }
}

TEST_F(ButtonCaptionsTest, PricedButtonsKeepTheLeftFreeForThePrice) {
    for (const char* frame :
         {"objectstatebar_btn_complete_instantly.png", "objectstatebar_btn_cook_fast.png"}) {
        SCOPED_TRACE(frame);
        expectCaptioned(inkOf(frame, 0.05f, 0.1f, 0.45f, 0.9f), false);
        EXPECT_GE(inkOf(frame, 0.55f, 0.1f, 0.95f, 0.9f).white, 3);
    }
}

}  // namespace
