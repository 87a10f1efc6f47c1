/*
 * Runs a reveal in two states: 1 plays the armature's movement, 2 shows the popup. init enters
 * state 1, the movement's COMPLETE event leads to state 2, and the popup's OK or the back key
 * removes the layer. The armature data is registered by the constructor, since init already
 * creates an armature from it, and is unregistered by the destructor.
 */
#include "miniGame/JpAdGachaGame.h"

#include "base/ui/ArmatureEx.h"
#include "base/util/DownFileUtils.h"
#include "db/DataDB.h"
#include "db/InterfaceRecords.h"
#include "engine/Director.h"
#include "game/manager/ArmatureDataPoolManager.h"
#include "game/ui/popup/BasePopupLayer.h"

// Constructor and destructor both ask here, so the path removed is the one that was added.
std::string JpAdGachaGame::armatureFile() {
    return DownFileUtils::getInstance()->getJpAdGachaPath("jpadgacha_anim/minigame_newgacha.ExportJson");
}

JpAdGachaGame::JpAdGachaGame() {
    ArmatureDataPoolManager::getInstance()->addArmatureFileInfo(armatureFile());
}

JpAdGachaGame::~JpAdGachaGame() {
    // The pool may already be gone when the layer is destroyed at shutdown; asking hasInstance
    // first avoids calling for it then.
    if (ArmatureDataPoolManager::hasInstance())
        ArmatureDataPoolManager::getInstance()->removeArmatureFileInfo(armatureFile());
}

bool JpAdGachaGame::init(const RewardInfo&) {
    if (!TouchBlockLayer::initWithColor(engine::Color4B(0, 0, 0, 255))) return false;
    _armature = ArmatureEx::create("minigame_newgacha");
    if (_armature) {
        _armature->getAnimation()->setMovementEventCallFunc(
            [this](engine::Armature* a, engine::MovementEventType t, const std::string& id) {
                onOpenAnimationEvent(a, t, id);
            });
        _armature->setPosition(getContentSize().width / 2, getContentSize().height / 2);
        addChild(_armature);
    }
    // Comes last because state 1 looks at _armature to choose between playing the movement and
    // going straight on to the popup.
    setState(1);
    return true;
}

void JpAdGachaGame::setState(int state) {
    _state = state;
    if (state == 1) {
        // Without its armature the box comes at once.
        if (_armature) {
            _armature->animationPlayWithIndex(0, -1, -1);
        } else {
            setState(2);
        }
    } else if (state == 2) {
        PopupData* row = DataDB::getInstance()->getPopupData(kPopupRow);
        engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
        std::weak_ptr<JpAdGachaGame*> alive = _alive;
        // Without the row or a running scene no popup appears; the state is 2 all the same, so the
        // back key can still close the layer.
        if (row && scene)
            scene->addChild(BasePopupLayer::createWithOk(row->getTitle(), row->getMsg(),
                                                         row->getIconFullPath(), [alive](engine::Ref* s) {
                                                             if (auto self = alive.lock())
                                                                 (*self)->rewardPopupOkCallback(s);
                                                         }));
    }
}

void JpAdGachaGame::onOpenAnimationEvent(engine::Armature*, engine::MovementEventType type,
                                         const std::string&) {
    // The state check lets just the first completion open the popup; a further COMPLETE in state 2
    // does nothing.
    if (type == engine::MovementEventType::COMPLETE && _state == 1) setState(2);
}

void JpAdGachaGame::rewardPopupOkCallback(engine::Ref*) {
    removeFromParent();
}

void JpAdGachaGame::onKeyReleased(engine::EventKeyboard::KeyCode code, engine::Event*) {
    // The back key is ignored while the movement is still playing.
    if (code == engine::EventKeyboard::KeyCode::KEY_BACK && _state == 2) removeFromParent();
}
