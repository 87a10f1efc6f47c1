/*
 * Plays the edition's logo pictures and then leaves for login. create() picks the layer by
 * edition, and its init() hands a file list to initWithList(), which stacks one hidden,
 * window-sized sprite per picture. From there next() drives itself: each fade ends in a callback
 * that calls it again, and once _index has passed the last sprite it stores the played flag and
 * changes the scene.
 */
#include "scene/Logo.h"

#include "app/SceneManager.h"
#include "base/util/Edition.h"
#include "engine/2d/Sprite.h"
#include "engine/2d/TextureCache.h"
#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/UserDefault.h"
#include "scene/LogoScenes.h"

using namespace engine;

namespace {
constexpr const char* kPlayedKey = "gm_logo_played";
constexpr float kFadeIn = 0.5f;
constexpr float kHold = 1.0f;
}  // namespace

Scene* Logo::createScene() {
    return startup::sceneWith(create());
}

Logo* Logo::create() {
    switch (edition::current()) {
        case edition::Korea:
            return RidivLogo::create();
        case edition::Japan:
            return JpLogo::create();
        case edition::Global:
            return GlLogo::create();
        case edition::KoreaFree:
            return KrFreeLogo::create();
        default:
            GAME_ASSERT(false, "no logo for this locale type");
            return nullptr;
    }
}

bool Logo::IsPlayed() {
    return UserDefault::getInstance()->getBoolForKey(kPlayedKey, false);
}

Logo::~Logo() {
    // _files holds just the pictures that got a sprite, so a skipped one is not looked up here.
    for (const std::string& file : _files) TextureCache::getInstance()->removeTextureForKey(file);
}

bool Logo::initWithList(const std::vector<std::string>& files) {
    if (!Layer::init()) return false;
    const Size visible = Director::getInstance()->getVisibleSize();
    _index = 0;
    for (const std::string& file : files) {
        Sprite* sprite = Sprite::create(file);
        if (!sprite) {
            GAME_ASSERT(false, ("logo picture missing: " + file).c_str());
            // Skipping both push_backs keeps _files and _sprites parallel, and the sequence goes
            // on without the missing picture.
            continue;
        }
        sprite->setPosition(Vec2(visible.width / 2, visible.height / 2));
        sprite->setVisible(false);
        addChild(sprite);
        const Size size = sprite->getContentSize();
        // Each axis is scaled on its own, so the picture fills the window without keeping its
        // proportions; the test avoids dividing by zero.
        if (size.width > 0 && size.height > 0) {
            sprite->setScaleX(visible.width / size.width);
            sprite->setScaleY(visible.height / size.height);
        }
        _files.push_back(file);
        _sprites.push_back(sprite);
    }
    // Run as an action so that an empty list does not change the scene from inside init().
    runAction(CallFunc::create([this] { next(); }));
    return true;
}

void Logo::next() {
    if (_index < _sprites.size()) {
        Sprite* sprite = _sprites[_index];
        sprite->setOpacity(0);
        sprite->setVisible(true);
        // Earlier pictures stay visible underneath while the next fades in over them. Two pictures
        // take about 3 s before login.
        sprite->runAction(Sequence::create(FadeIn::create(kFadeIn), DelayTime::create(kHold),
                                           CallFunc::create([this] { next(); })));
        ++_index;
        return;
    }
    UserDefault::getInstance()->setBoolForKey(kPlayedKey, true);
    UserDefault::getInstance()->flush();
    SceneManager::getInstance()->goLogin();
}

RidivLogo* RidivLogo::create() {
    return createWithInit<RidivLogo>();
}
bool RidivLogo::init() {
    return initWithList({"images/logo_ridiv.png", "images/logo_1.png"});
}

JpLogo* JpLogo::create() {
    return createWithInit<JpLogo>();
}
bool JpLogo::init() {
    return initWithList({"images/logo_jp.png", "images/logo_1.png"});
}

GlLogo* GlLogo::create() {
    return createWithInit<GlLogo>();
}
bool GlLogo::init() {
    // With no pictures, the first next() goes straight to storing the flag and to login.
    return initWithList({});
}

KrFreeLogo* KrFreeLogo::create() {
    return createWithInit<KrFreeLogo>();
}
bool KrFreeLogo::init() {
    return initWithList({"images/logo_1.png"});
}
