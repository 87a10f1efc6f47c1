#include "game/object/ObjectMenuCheck.h"

#include "engine/Layer.h"
#include "engine/Node.h"

namespace objmenu {

bool addToRunningScene(engine::Node* popup) {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (!popup || !scene) return false;
    scene->addChild(popup);
    return true;
}

void HeldSender::hold(engine::Node* sender) {
    if (sender) sender->retain();
    if (_sender) _sender->release();
    _sender = sender;
}

}  // namespace objmenu
