// Stand-in: VideoLogo of the game scenes, with only what the landed code calls.
#pragma once

#include "engine/Layer.h"
#include "scene/SceneStandIn.h"

class VideoLogo : public engine::Layer {
public:
    static bool IsPlaying() { return playing(); }
    static engine::Scene* createScene() {
        return scene_standin::sceneWith(engine::createWithInit<VideoLogo>(), "VideoLogo",
                                        engine::Color4B(0, 0, 0, 255));
    }
    void onEnter() override {
        engine::Layer::onEnter();
        playing() = true;
    }
    void onExit() override {
        playing() = false;
        engine::Layer::onExit();
    }

private:
    static bool& playing() {
        static bool flag = false;
        return flag;
    }
};
