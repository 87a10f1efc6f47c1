// Shared set-up of the mission item and menu tests: the packaged tree in the global edition, the
// started-quest pictures written into the download folder, and readers of what an item shows.
#pragma once

#include <string>

#include "../../../base/ui/UiFixture.h"
#include "base/ui/ArmatureEx.h"
#include "engine/2d/Sprite.h"
#include "engine/2d/Texture2D.h"
#include "engine/Director.h"
#include "engine/Renderer.h"
#include "engine/armature/ArmatureAnimation.h"
#include "engine/text/Label.h"
#include "game/ui/mission/MissionItem.h"
#include "src/support/Pictures.h"

class MissionUiTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        useEdition(edition::Global);
        writeQuestPicture("quest_icon/lmsicon_1.png", engine::Color4B(200, 40, 40, 255));
        writeQuestPicture("quest_icon/ev_900.png", engine::Color4B(40, 200, 40, 255));
    }
    // A 100 x 100 picture under the download folder; returns its full path.
    static std::string writeQuestPicture(const std::string& name, engine::Color4B colour) {
        const std::string path = engine::FileUtils::getInstance()->getWritablePath() + "files/gm/" + name;
        EXPECT_TRUE(testsupport::writePng(path, 100, 100, colour)) << path;
        return path;
    }
    // The file name of the item's picture.
    static std::string picture(MissionItem* item) {
        auto* sprite = dynamic_cast<engine::Sprite*>(item->getNormalImage());
        if (!sprite || !sprite->getTexture()) return "";
        const std::string& path = sprite->getTexture()->getPath();
        return path.substr(path.rfind('/') + 1);
    }
    // The progress movement shown, "" when the armature is hidden.
    static std::string movement(MissionItem* item) {
        ArmatureEx* a = item->getProgressArmature();
        if (!a || !a->isVisible()) return "";
        return a->getAnimation()->getCurrentMovementID();
    }
    static std::string count(MissionItem* item) {
        engine::Label* l = item->getCountLabel();
        return l && l->isVisible() ? l->getString() : "";
    }
    static bool newMark(MissionItem* item) { return item->getNewMark() && item->getNewMark()->isVisible(); }
    // One frame that draws the scene (frames draw only on request).
    static void drawFrame(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            engine::Director::getInstance()->requestDraw([](engine::Renderer&) {});
            engine::TestDriver::step();
        }
    }
    // Draws the item once in the scene.
    void show(MissionItem* item) {
        if (!item->getParent()) scene->addChild(item);
        drawFrame();
    }
};
