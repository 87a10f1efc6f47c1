#include "game/ui/StoryLayer.h"

#include "base/ui/ArmatureEx.h"
#include "engine/2d/Menu.h"
#include "engine/2d/Sprite.h"
#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/Layer.h"
#include "engine/Log.h"
#include "engine/armature/ArmatureData.h"
#include "game/manager/SoundManager.h"
#include "game/ui/balloon/Balloon.h"
#include "game/ui/popup/PopupLayer.h"

using namespace engine;

namespace {
constexpr float kNpcOffset = 400, kBalloonOffset = 172, kBalloonBottom = 148, kImageOffset = 286;
constexpr float kNpcScale = 2.0f;
}  // namespace

StoryLayer::~StoryLayer() {
    for (const std::string& path : _loadedArmatureFiles)
        ArmatureDataManager::getInstance()->removeArmatureFileInfo(path);
}

bool StoryLayer::init(int storyNo, const std::vector<_sotryElement>& elements, bool skipAllowed,
                      const EndCallback& endCallback) {
    if (!initWithColor(Color4B(0, 0, 0, 128))) return false;
    if (elements.empty()) return false;
    setName("story_layer");
    _storyNo = storyNo;
    _elements = elements;
    _skipAllowed = skipAllowed;
    _endCallback = endCallback;
    _contentLayer = Layer::create();
    _contentLayer->setPosition(Vec2::ZERO);
    addChild(_contentLayer);
    Layer* menuLayer = Layer::create();
    menuLayer->setPosition(Vec2::ZERO);
    addChild(menuLayer);
    if (_skipAllowed) {
        const Size win = Director::getInstance()->getWinSize();
        MenuItemSprite* skip =
            popupart::frameButton("share_btn_skip.png", [this](Ref* s) { menuSkipCallback(s); });
        skip->setAnchorPoint(Vec2::ANCHOR_TOP_RIGHT);
        skip->setPosition(win.width - 8, win.height - 8);
        _skipItem = skip;
        Menu* menu = Menu::create();
        menu->setPosition(Vec2::ZERO);
        menu->addChild(skip);
        menuLayer->addChild(menu);
    }
    parse(_elements[_currentIndex]);
    return true;
}

void StoryLayer::onEnter() {
    TouchBlockLayer::onEnter();
    SoundManager::getInstance()->playSoundByNo(30, false);
}

void StoryLayer::onTouchEnded(Touch*, Event*) {
    next();
}

void StoryLayer::onKeyReleased(EventKeyboard::KeyCode code, Event*) {
    if (code == EventKeyboard::KeyCode::KEY_BACK && _skipAllowed) close();
}

void StoryLayer::next() {
    if (_entering || _closed) return;
    ++_currentIndex;
    if (_currentIndex < static_cast<int>(_elements.size())) {
        parse(_elements[_currentIndex]);
    } else {
        close();
    }
}

void StoryLayer::close() {
    // The end callback runs once, however the story is closed.
    if (_closed) return;
    _closed = true;
    retain();
    if (_endCallback) _endCallback(_storyNo);
    removeFromParent();
    release();
}

void StoryLayer::menuSkipCallback(Ref*) {
    SoundManager::getInstance()->playSoundByNo(28, false);
    close();
}

void StoryLayer::parse(const _sotryElement& element) {
    internalParseEnter(element);
}

void StoryLayer::internalParseEnter(const _sotryElement& element) {
    _entering = true;
    _contentLayer->removeAllChildren();
    const Size win = Director::getInstance()->getWinSize();
    ArmatureDataManager::getInstance()->addArmatureFileInfo(element.npcFullPath);
    _loadedArmatureFiles.push_back(element.npcFullPath);
    ArmatureEx* npc = ArmatureEx::create(armatureNameOf(element.npcFullPath));
    if (npc) {
        npc->setScale(kNpcScale);
        if (element.npcPosition == 1) {
            npc->setPosition(win.width * 0.5f - kNpcOffset, 0);
        } else if (element.npcPosition == 2) {
            npc->setPosition(win.width * 0.5f + kNpcOffset, 0);
            npc->setScaleX(-npc->getScaleX());
        }
        npc->animationPlay(element.npcPlayName, -1, -1);
        _contentLayer->addChild(npc);
    }
    auto finished = CallFunc::create([this] { internalParseEnterNextCallback(); });
    const int type = element.npcEnterType;
    if (!npc || type == 0) {
        internalParseEnterFinished(element);
        return;
    }
    switch (type) {
        case 1: {
            const Vec2 target = npc->getPosition();
            Vec2 start = Vec2::ZERO;
            if (element.npcPosition == 1) start = Vec2(0, target.y);
            if (element.npcPosition == 2) start = Vec2(win.width, target.y);
            npc->setPosition(start);
            npc->runAction(
                Sequence::create(EaseElasticOut::create(MoveTo::create(0.5f, target)), finished, nullptr));
            break;
        }
        case 2:
            npc->setOpacity(0);
            npc->runAction(Sequence::create(FadeIn::create(0.3f), finished, nullptr));
            break;
        case 3: {
            const float s = npc->getScaleY();
            const float sx = npc->getScaleX() < 0 ? -s : s;
            npc->setScaleY(s * 0.5f);
            npc->setScaleX(sx * 0.5f);
            npc->setOpacity(0);
            npc->runAction(Sequence::create(Spawn::create(ScaleTo::create(0.3f, sx, s), FadeIn::create(0.3f)),
                                            finished, nullptr));
            break;
        }
        default:
            // Broken data: the step is shown at once, as for type 0.
            GAME_ASSERT(false, "internalParseEnter");
            internalParseEnterFinished(element);
            break;
    }
}

void StoryLayer::internalParseEnterNextCallback() {
    if (_currentIndex < static_cast<int>(_elements.size()))
        internalParseEnterFinished(_elements[_currentIndex]);
}

void StoryLayer::internalParseEnterFinished(const _sotryElement& element) {
    _entering = false;
    const Size win = Director::getInstance()->getWinSize();
    const int position = element.npcPosition;
    if (position == 1 || position == 2) {
        const TextHAlignment align = element.descAlign == 1 ? TextHAlignment::LEFT : TextHAlignment::CENTER;
        const Balloon::TailType tail = position == 1 ? Balloon::kTailLeft : Balloon::kTailRight;
        if (TextBalloon* balloon = TextBalloon::create(2, 45, element.desc, Size(917, 430), Size(64, 64),
                                                       tail, 0.5f, align, TextVAlignment::CENTER)) {
            if (position == 1) {
                balloon->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
                balloon->setPosition(win.width / 2 - kBalloonOffset, kBalloonBottom);
            } else {
                balloon->setAnchorPoint(Vec2::ANCHOR_BOTTOM_RIGHT);
                balloon->setPosition(win.width / 2 + kBalloonOffset, kBalloonBottom);
            }
            _contentLayer->addChild(balloon);
        }
    }
    if (!element.imageFullPath.empty()) {
        if (Sprite* picture = Sprite::createOrPlaceholder(element.imageFullPath)) {
            picture->setAnchorPoint(Vec2::ANCHOR_MIDDLE_TOP);
            const float y = win.height - 26;
            if (element.imagePosition == 0) picture->setPosition(win.width * 0.5f, y);
            if (element.imagePosition == 1) picture->setPosition(win.width * 0.5f - kImageOffset, y);
            if (element.imagePosition == 2) picture->setPosition(win.width * 0.5f + kImageOffset, y);
            _contentLayer->addChild(picture);
        }
    }
    if (!element.soundFullPath.empty())
        SoundManager::getInstance()->playSound(element.soundFullPath.c_str(), false);
}
