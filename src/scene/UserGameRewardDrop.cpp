// The reward drop: icons hop off the object that produced a reward and fly to the HUD element that
// counts it, and the amount rises over the object. Purely visual: the callers grant the reward.
#include <cmath>
#include <string>

#include "base/ui/Bar.h"
#include "base/util/DownFileUtils.h"
#include "base/util/MyUtil.h"
#include "base/util/StringUtil.h"
#include "engine/Actions.h"
#include "engine/Random.h"
#include "engine/text/Label.h"
#include "game/object/DropObject.h"
#include "game/object/FixedObject.h"
#include "game/ui/main/GameMenuBar.h"
#include "game/ui/main/PlayerMaterialBar.h"
#include "game/ui/main/PlayerStatusBars.h"
#include "scene/RewardDropFlight.h"
#include "scene/UserGame.h"

using namespace engine;

namespace {

// Experience, currencies and ingredients fly as the fourth root of their count, rounded up.
bool countsByRoot(int kind) {
    // Kinds outside these ranges, such as 6, 7 or 9, get one icon per unit in dropIconCount.
    return (kind >= 1 && kind <= 5) || kind == 8;
}

// Gives the letter put in front of the amount. Null means the kind has no rising label, so rewards
// of kinds 4 and 5 send icons but show no number.
const char* labelLetter(int kind) {
    switch (kind) {
        case 1:
            return "X";
        case 2:
        case 3:
            return "G";
        case 8:
            return "V";
        case 9:
            return "N";
        default:
            return nullptr;
    }
}

}  // namespace

// Start and end must both be in the parent's coordinates. The icons are staggered by 0.2 s and
// each runs for 1.4 s once its delay is over, so with 10 icons the last starts at 1.8 s and is
// gone at 3.2 s.
void flyDropIcons(Node* parent, const RewardInfo& reward, int icons, const Vec2& start, const Vec2& end) {
    for (int i = 0; i < icons; ++i) {
        DropObjectReward* icon = DropObjectReward::create(reward);
        if (!icon) continue;
        icon->setPosition(start);
        parent->addChild(icon);
        // Hidden until its own FadeIn, otherwise the waiting icons would be seen stacked at the
        // start point.
        icon->setOpacity(0);
        // The first number picks the side and width of the hop, up to 120 either way; the second
        // scales its height, up to 50. The hop lands at the height it started from.
        const float r = rand_minus1_1();
        const float u = rand_0_1();
        icon->runAction(
            Sequence::create(DelayTime::create(0.2f * static_cast<float>(i)), FadeIn::create(0.1f),
                             JumpTo::create(0.3f, Vec2(start.x + 120 * r, start.y), 50 * u, 1),
                             EaseIn::create(MoveTo::create(1.0f, end), 5), RemoveSelf::create(true)));
    }
}

int UserGame::dropIconCount(const RewardInfo& reward) {
    if (reward.type == 0) return 0;
    if (!countsByRoot(reward.type)) return reward.count > 0 ? reward.count : 0;
    if (reward.count <= 0) return 0;
    return MyUtil::RoundUp(static_cast<float>(std::pow(static_cast<double>(reward.count), 0.25)));
}

// Returns the bar that counts the kind and writes the landing point in that bar's own coordinates.
// If the bar does not exist yet the result is null and dropPosition is left as it was.
engine::Node* UserGame::dropTarget(int kind, engine::Vec2* dropPosition) const {
    auto pick = [dropPosition](auto* bar) -> Node* {
        if (bar) *dropPosition = bar->getDropPosition();
        return bar;
    };
    switch (kind) {
        case 1:
            return pick(_xpBar);
        case 2:
        case 3:
            return pick(_goldBar);
        case 4:
        case 5:
            return pick(_rubyBar);
        case 8:
            return pick(_materialBar);
        default:
            return pick(_gameMenuBar);
    }
}

// labelDelay, in seconds, holds back the rise of the label; the icons start at once.
void UserGame::dropReward(const RewardInfo& reward, FixedObject* object, float labelDelay) {
    if (reward.type == 0 || !object || !object->getParent()) return;
    // The position is relative to the object's parent, so it goes through world space into the
    // scene's own space, where icons and label are added.
    const Vec2 start = convertToNodeSpace(object->getParent()->convertToWorldSpace(object->getPosition()));

    // Until the HUD has the element that counts this kind, nothing flies to it.
    Vec2 drop;
    if (Node* target = dropTarget(reward.type, &drop)) {
        const Vec2 end = convertToNodeSpace(target->convertToWorldSpace(drop));
        flyDropIcons(this, reward, dropIconCount(reward), start, end);
    }

    const char* letter = labelLetter(reward.type);
    if (!letter) return;
    char text[64];
    snprintf(text, sizeof text, "%s%s", letter, commifyStr(reward.count).c_str());
    Label* label = Label::createWithBMFont(DownFileUtils::getInstance()->getFontPath("bmfonticon_w43.fnt"),
                                           text, TextHAlignment::LEFT, 0, Vec2::ZERO);
    if (!label) return;
    label->setScale(1.3f);
    label->setPosition(start);
    addChild(label);
    // After labelDelay the label lives 1.5 s: 0.8 s rising 240 units, 0.2 s still and 0.5 s
    // fading, then it removes itself.
    label->runAction(Sequence::create(
        DelayTime::create(labelDelay), EaseOut::create(MoveTo::create(0.8f, Vec2(start.x, start.y + 240)), 5),
        DelayTime::create(0.2f), FadeOut::create(0.5f), RemoveSelf::create(true)));
}
