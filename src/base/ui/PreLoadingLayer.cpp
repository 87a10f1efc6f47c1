/*
 * Builds the loading screens from a black layer, a picture chosen by a per-kind counter and, for
 * LoadingLayer, extras on top. PreLoadingLayer peeks at the next picture without moving the
 * counter, so a LoadingLayer of the same kind created after it shows the same one and then
 * advances. The host's progress bar is shown at the end of LoadingLayer's init and hidden by its
 * destructor, or sooner by hideProgress.
 */
#include "base/ui/PreLoadingLayer.h"

#include <cstdio>

#include "base/util/DownFileUtils.h"
#include "base/util/NodeHelper.h"
#include "common/DownDic.h"
#include "db/DataDB.h"
#include "engine/2d/Scale9Sprite.h"
#include "engine/2d/Sprite.h"
#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Ref.h"
#include "engine/text/Label.h"
#include "factory/LabelFactory.h"
#include "platform/DialogManager.h"
#include "platform/MyDevice.h"
#include "platform/ProgressManager.h"

using namespace engine;

namespace {
int s_runCounter = 0;
int s_moveCounter = 0;
bool s_marksShown = false;
constexpr int kTextStyle = 6;

// Null for a kind other than 0 or 1; addPicture then adds nothing and the layer stays plain black.
int* counterOf(int kind) {
    return kind == 0 ? &s_runCounter : kind == 1 ? &s_moveCounter : nullptr;
}

// Kind 0 and number 3 give "loading_bg_run_3.png". Null for a missing file is how addPicture
// learns that the numbering has ended.
Sprite* loadingPicture(int kind, int number) {
    const char* format = kind == 0 ? "loading_bg_run_%d.png" : "loading_bg_move_%d.png";
    char name[64];
    std::snprintf(name, sizeof name, format, number);
    const std::string path = DownFileUtils::getInstance()->getLoadingBgPath(name);
    if (!FileUtils::getInstance()->isFileExist(path)) return nullptr;
    return Sprite::create(path);
}

Sprite* uiPicture(const char* name) {
    const std::string path = DownFileUtils::getInstance()->getUiPath(name);
    return FileUtils::getInstance()->isFileExist(path) ? Sprite::create(path) : nullptr;
}
}  // namespace

int LoadingBaseLayer::pictureCounter(int kind) {
    int* c = counterOf(kind);
    return c ? *c : 0;
}

void LoadingBaseLayer::resetCounters() {
    s_runCounter = s_moveCounter = 0;
    s_marksShown = false;
}

// With three run pictures and the counter at 3, picture 4 is missing, so picture 1 is shown;
// advancing sets the counter to 0 and then 1, and the next call tries picture 2. Without advance
// the counter stays at 3. If picture 1 is missing as well, nothing is added.
void LoadingBaseLayer::addPicture(int kind, bool advance) {
    int* counter = counterOf(kind);
    if (!counter) return;
    Sprite* picture = loadingPicture(kind, *counter + 1);
    if (!picture) {
        if (advance) *counter = 0;
        picture = loadingPicture(kind, 1);
    }
    if (picture) {
        const Size win = Director::getInstance()->getWinSize();
        FitNodeByWidth(picture, win.width);
        picture->setPosition(Vec2(win.width / 2, win.height / 2));
        addChild(picture);
    }
    if (advance) *counter += 1;
}

PreLoadingLayer* PreLoadingLayer::create(int kind, float seconds, const std::function<void()>& callback) {
    return createWithInit<PreLoadingLayer>(kind, seconds, callback);
}

bool PreLoadingLayer::init(int kind, float seconds, const std::function<void()>& callback) {
    if (!initWithColor(Color4B(0, 0, 0, 255))) return false;
    _callback = callback;
    addPicture(kind, false);
    // The delay is an action of the layer itself, so it ends with the layer and the captured this
    // stays valid while it can fire.
    runAction(
        Sequence::createWithTwoActions(DelayTime::create(seconds), CallFunc::create([this] { next(); })));
    return true;
}

void PreLoadingLayer::next() {
    // Calling an empty std::function would throw.
    if (_callback) _callback();
}

LoadingLayer* LoadingLayer::create(int kind) {
    return createWithInit<LoadingLayer>(kind);
}

bool LoadingLayer::init(int kind) {
    if (!initWithColor(Color4B(0, 0, 0, 255))) return false;
    const Size win = Director::getInstance()->getWinSize();
    addPicture(kind, true);
    // The flag is set before the pictures are tried, so a missing file does not bring the marks
    // back on a later screen.
    if (kind == 0 && !s_marksShown) {
        s_marksShown = true;
        if (Sprite* left = uiPicture("ui_image/loading_leftupper_mark.png")) {
            left->setAnchorPoint(Vec2(0, 1));
            left->setPosition(Vec2(16, win.height - 16));
            addChild(left);
        }
        if (Sprite* right = uiPicture("ui_image/loading_rightupper_mark.png")) {
            right->setAnchorPoint(Vec2(1, 1));
            right->setPosition(Vec2(win.width - 16, win.height - 16));
            addChild(right);
        }
        if (Label* version = LabelFactory::create(kTextStyle, MyDevice::getInstance()->getAppVersionName(),
                                                  Size::ZERO, TextHAlignment::LEFT, TextVAlignment::TOP)) {
            version->setAnchorPoint(Vec2(1, 0));
            version->setPosition(Vec2(win.width - 16, 16));
            version->setName("version");
            addChild(version);
        }
    }
    if (GameTipData* tip = DataDB::getInstance()->getGameTipDataRand()) {
        Label* text = LabelFactory::create(kTextStyle, tip->getName(), Size::ZERO, TextHAlignment::CENTER,
                                           TextVAlignment::CENTER);
        Scale9Sprite* box =
            Scale9Sprite::create(DownFileUtils::getInstance()->getUiPath("ui_image/loading_gametip_bg9.png"));
        // The box needs both parts; without a tip, a text or a box picture the screen goes on
        // without it.
        if (text && box) {
            const Size t = text->getContentSize();
            // Leaves 24 on the left and right and 5 above and below: a text of 300 by 30 gets a
            // box of 348 by 40.
            box->setContentSize(Size(t.width + 48, t.height + 10));
            box->setAnchorPoint(Vec2(0.5f, 0));
            box->setPosition(Vec2(win.width / 2, 136));
            box->setName("tip");
            addChild(box);
            // The text becomes a child of the box, so its position counts from the box's lower
            // left corner, not the window's.
            text->setPosition(Vec2(box->getContentSize().width / 2, box->getContentSize().height / 2));
            box->addChild(text);
        }
    }
    ProgressManager::getInstance()->showProgressBar();
    return true;
}

LoadingLayer::~LoadingLayer() {
    ProgressManager::getInstance()->hideProgressBar();
}

void LoadingLayer::setProgressPercentage(float percentage) {
    ProgressManager::getInstance()->setProgressBarPercentage(static_cast<int>(percentage));
}

void LoadingLayer::hideProgress() {
    ProgressManager::getInstance()->hideProgressBar();
}

void LoadingLayer::onKeyReleased(EventKeyboard::KeyCode code, Event*) {
    if (code != EventKeyboard::KeyCode::KEY_BACK) return;
    DialogManager::getInstance()->showExitDialog("", DownDic::getInstance()->get("popup_exit_msg"));
}
