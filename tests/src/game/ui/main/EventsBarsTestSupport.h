// Fixture of the three event bars' tests: the toolkit fixture with the Japan-event sheet, a bar of
// the kind on the scene, and helpers that read an item's look.
#pragma once

#include <string>
#include <vector>

#include "engine/2d/Menu.h"
#include "engine/2d/Scale9Sprite.h"
#include "engine/2d/Sprite.h"
#include "engine/2d/SpriteFrameCache.h"
#include "engine/Random.h"
#include "game/ui/main/EventsBar.h"
#include "src/base/ui/UiFixture.h"
#include "src/support/SampleDataRows.h"

class EventsBarsFixture : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        ASSERT_TRUE(engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(
            DownFileUtils::getInstance()->getUiPath("ui_image/ui_jpevent.plist")));
    }
    template <class Bar>
    Bar* place(Bar* bar) {
        EXPECT_NE(bar, nullptr);
        if (!bar) return nullptr;
        bar->setPosition(engine::Vec2(1789, 624));
        scene->addChild(bar);
        return bar;
    }
    static long now() { return static_cast<long>(engine::Clock::now()); }
    // Taps the bar's middle, where its shown item lies.
    static void tapBar(engine::Node* bar) {
        const engine::Size& s = bar->getContentSize();
        engine::TestDriver::tap(bar->convertToWorldSpace(engine::Vec2(s.width / 2, s.height / 2)));
    }
    // The icon on an item background: its one picture child, or null for a bare background.
    static engine::Sprite* iconOf(engine::Node* background) {
        engine::Sprite* icon = nullptr;
        for (engine::Node* child : background->getChildren())
            if (auto* s = dynamic_cast<engine::Sprite*>(child)) icon = s;
        return icon;
    }
    // The background by edition: "eventbar_table9.png" stretched, or a bare node in locale type 3.
    static void expectBackground(engine::Node* background, int locale) {
        ASSERT_NE(background, nullptr);
        if (locale == 3) {
            EXPECT_EQ(dynamic_cast<engine::Scale9Sprite*>(background), nullptr) << "no frame picture";
            EXPECT_EQ(background->getContentSize(), engine::Size(160, 160));
        } else {
            auto* frame = dynamic_cast<engine::Scale9Sprite*>(background);
            ASSERT_NE(frame, nullptr);
            EXPECT_FALSE(frame->isPlaceholder());
            EXPECT_EQ(background->getContentSize(), engine::Size(197, 117));
        }
    }
    static int typeCount(EventsBar* bar) { return bar ? bar->getItemCount() : -1; }
};
