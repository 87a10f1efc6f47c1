/*
 * Plays a splash video centred on a coloured layer and keeps one process-wide flag, raised by init
 * and lowered when the video completes. Completion travels from the player's event through
 * videoEventCallback to VideoLogo::next, which clears the flag and then runs the stored finish
 * callback.
 */
#include "scene/VideoLogo.h"

#include "app/SceneManager.h"
#include "base/util/Edition.h"
#include "engine/Director.h"
#include "game/manager/ConfigManager.h"
#include "scene/LogoScenes.h"

using namespace engine;

namespace {
bool& playingFlag() {
    static bool flag = false;
    return flag;
}
}  // namespace

Scene* VideoLogo::createScene() {
    return startup::sceneWith(create());
}

VideoLogo* VideoLogo::create() {
    if (!edition::is(edition::Korea)) return nullptr;
    return RidivVideoLogo::create();
}

bool VideoLogo::IsPlaying() {
    return playingFlag();
}

void VideoLogo::setPlaying(bool playing) {
    playingFlag() = playing;
}

bool VideoLogo::init(const Color4B& colour, const std::string& file, const Size& size, const Finish& finish) {
    if (!LayerColor::initWithColor(colour)) return false;
    // Raised after the base init succeeds, so a failed init leaves the flag as it was.
    playingFlag() = true;
    _finish = finish;
    const Size visible = Director::getInstance()->getVisibleSize();
    // Fits the width and keeps the aspect ratio: a 1334 by 750 video on a visible width of 2668
    // gets the height 2668 * 750 / 1334 = 1500. A zero width takes the full visible height instead
    // of dividing by zero.
    const float height = size.width > 0 ? visible.width * size.height / size.width : visible.height;
    ui::VideoPlayer* player = ui::VideoPlayer::create();
    player->setContentSize(Size(visible.width, height));
    player->setAnchorPoint(Vec2(0.5f, 0.5f));
    player->setPosition(Vec2(visible.width / 2, visible.height / 2));
    addChild(player);
    player->setFileName(file);
    player->play();
    player->addEventListener(
        [this](Ref* sender, ui::VideoPlayer::EventType type) { videoEventCallback(sender, type); });
    return true;
}

void VideoLogo::videoEventCallback(Ref*, ui::VideoPlayer::EventType type) {
    if (type == ui::VideoPlayer::EventType::COMPLETED) next();
}

void VideoLogo::next() {
    playingFlag() = false;
    if (_finish) _finish();
}

RidivVideoLogo* RidivVideoLogo::create() {
    return createWithInit<RidivVideoLogo>();
}

bool RidivVideoLogo::init() {
    const char* file = ConfigManager::getInstance()->isSoundEffect()
                           ? "video/studio_logo_1334_750.mp4"
                           : "video/studio_logo_1334_750_nosound.mp4";
    // The lambda calls RidivVideoLogo::next, which hides the base's non-virtual one. Were next
    // virtual, the player's event would come straight here and leave the playing flag set.
    return VideoLogo::init(Color4B(250, 225, 0, 255), file, Size(1334, 750), [this] { next(); });
}

void RidivVideoLogo::next() {
    SceneManager::getInstance()->goLogo();
}
