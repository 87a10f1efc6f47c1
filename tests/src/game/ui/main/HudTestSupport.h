// Shared set-up of the main-screen menu tests: the toolkit fixture with the main sheet's language
// sheet too (the menu buttons and the material panel stand on it), and an area that only says its
// type for area lists built by hand.
#pragma once

#include "game/area/Area.h"
#include "src/base/ui/UiFixture.h"

class HudFixture : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        ASSERT_TRUE(engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(
            DownFileUtils::getInstance()->getUiPath("ui_image/ui_main_lang.plist")));
    }
};

// An area of the list that only says its number and type (1 farm, 2 store).
class TypedArea : public Area {
public:
    static TypedArea* create(int areaNo, int type) {
        auto* area = new TypedArea(areaNo, type);
        area->autorelease();
        return area;
    }
    int getType() override { return _type; }
    int getOuterTileCount() override { return 0; }
    void resetPasserby() override {}

private:
    TypedArea(int areaNo, int type) : _type(type) {
        no = areaNo;
        Layer::init();
    }
    int _type;
};
