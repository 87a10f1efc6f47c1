/*
 * Plays armature movements after checking that they exist, and makes a failed request visible by
 * adding a red label to the armature. The name-based and the list-checked play calls share
 * addMissingMarker for that, while the plain index call goes straight to the engine.
 */
#include "base/ui/ArmatureEx.h"

#include "engine/Log.h"
#include "engine/Ref.h"
#include "engine/text/Label.h"

using namespace engine;

std::string armatureNameOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    const size_t start = slash == std::string::npos ? 0 : slash + 1;
    // The search starts behind the last slash, so dots in folder names do not count:
    // "v1.2/obj_7.a.b" gives "obj_7". Without a dot the rest of the path is the name, and a path
    // ending in a slash gives an empty name.
    const size_t dot = path.find('.', start);
    return path.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
}

ArmatureEx* ArmatureEx::create(const std::string& name) {
    return createWithInit<ArmatureEx>(name);
}

bool ArmatureEx::init(const std::string& name) {
    if (!Armature::init(name)) return false;
    _flipped = false;
    return true;
}

void ArmatureEx::addMissingMarker(const std::string& text) {
    Label* label = Label::createWithTTF(text, "fonts/NanumGothic.ttf", 30);
    if (!label) {
        GAME_ASSERT(false, ("no label for the missing movement " + text).c_str());
        return;
    }
    // Nothing here removes the label, so repeated failed calls stack labels at the centre of the
    // armature, even after a later call succeeds.
    label->setColor(Color3B(255, 0, 0));
    label->setPosition(Vec2(getContentSize().width * 0.5f, getContentSize().height * 0.5f));
    addChild(label);
}

void ArmatureEx::animationPlay(const std::string& movementName, int durationTo, int loop) {
    AnimationData* data = getAnimation()->getAnimationData();
    // Missing animation data counts as a missing movement, so it too ends in the marker.
    if (data && data->getMovement(movementName)) {
        getAnimation()->play(movementName, durationTo, loop);
        return;
    }
    addMissingMarker(movementName);
}

void ArmatureEx::animationPlayWithIndex(int index, int durationTo, int loop) {
    getAnimation()->playWithIndex(index, durationTo, loop);
}

void ArmatureEx::animationPlayWithIndexWithCheck(int index, const std::vector<std::string>& names) {
    std::vector<std::string> movements = getAnimation()->getMovementNames();
    // The range test must come before the lookup, which indexes the vector without a check. With 3
    // movements, index 3 is marked as "3".
    if (index < 0 || index >= static_cast<int>(movements.size())) {
        addMissingMarker(std::to_string(index));
        return;
    }
    const std::string& name = movements[static_cast<size_t>(index)];
    for (const std::string& allowed : names) {
        if (allowed == name) {
            getAnimation()->playWithIndex(index, -1, -1);
            return;
        }
    }
    addMissingMarker(name);
}

void ArmatureEx::setFlippedX(bool flipped) {
    // An unchanged flag returns early and leaves the scale alone. A real change drops the old
    // size: an armature scaled to 0.5 becomes -1 when flipped, not -0.5.
    if (flipped == _flipped) return;
    _flipped = flipped;
    setScaleX(flipped ? -1.0f : 1.0f);
}
