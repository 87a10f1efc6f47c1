/*
 * Wraps one armature in a touchable node and ties the armature file's pool registration to the
 * node's lifetime. The piece initialisers turn a kind into a file and an armature name through the
 * wall piece table and end in initWithArmature. Flipping, opacity and touch tests then act on the
 * armature child.
 */
#include "game/object/WallObject.h"

#include "base/ui/ArmatureEx.h"
#include "base/util/DownFileUtils.h"
#include "base/util/MyUtil.h"
#include "engine/Event.h"
#include "game/manager/ArmatureDataPoolManager.h"

WallObject::~WallObject() {
    if (!_armatureFilePath.empty())
        ArmatureDataPoolManager::getInstance()->removeArmatureFileInfo(_armatureFilePath);
}

bool WallObject::initWithArmature(const std::string& filePath, const std::string& armatureName) {
    if (!TouchObject::init(kWallPiece)) return false;
    // Stored before the armature is created, so that when creation fails and the piece is deleted,
    // the destructor still takes back the registration made on the next line.
    _armatureFilePath = filePath;
    ArmatureDataPoolManager::getInstance()->addArmatureFileInfo(filePath);
    _armature = ArmatureEx::create(armatureName);
    if (!_armature) return false;
    addChild(_armature);
    return true;
}

void WallObject::setFlippedX(bool flipped) {
    // Writes the whole x scale of the child, replacing any other x scale it had; the node's own
    // scale is untouched.
    if (_armature) _armature->setScaleX(flipped ? -1.0f : 1.0f);
}

void WallObject::setOpacity(uint8_t opacity) {
    TouchObject::setOpacity(opacity);
    if (_armature) _armature->setOpacity(opacity);
}

bool WallObject::containsTouch(engine::Touch* touch) {
    if (!touch || !isVisible() || !_armature) return false;
    // A pixel value of 0 counts as a miss, so a touch on an empty part of the armature does not
    // hit.
    return MyUtil::getPixelColorAtArmature(_armature, touch->getLocation()) != 0;
}

std::string WallObject::pieceFile(wallpiece::Kind kind) {
    return DownFileUtils::getInstance()->getTileMapPath(wallpiece::rowOf(kind).file);
}

bool WallObject::initWithPiece(wallpiece::Kind kind) {
    return initWithPiece(kind, pieceFile(kind));
}

bool WallObject::initWithPiece(wallpiece::Kind kind, const std::string& filePath) {
    return initWithArmature(filePath, wallpiece::rowOf(kind).armature);
}
