/*
 * Builds a gacha card and drives it through its states: 1 face down, 2 opening, 3 open. A tap
 * enters state 2, which plays Anim_Start; each completed movement starts the next, and the end of
 * Anim_End enters state 3. The delegate hears of states 2 and 3 through the static touched and
 * opened functions of the concrete Card type, so the body needs no virtual calls of its own.
 */
#include "miniGame/JpGachaCard.h"

#include <string>

#include "base/ui/ArmatureEx.h"
#include "base/util/NodeHelper.h"
#include "base/util/StringUtil.h"
#include "common/RewardInfoWidgets.h"
#include "engine/2d/Menu.h"
#include "engine/2d/Sprite.h"
#include "engine/text/Label.h"
#include "factory/LabelFactory.h"

using engine::Size;
using engine::Vec2;

namespace {

// Falls back to an empty sprite when the frame is missing, so the code that toggles the faces need
// not check for null. The card's content size must be set before this call, as the face is centred
// by it.
engine::Sprite* face(engine::Node* card, const char* frame, bool shown) {
    engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(frame);
    if (!sprite) sprite = engine::Sprite::create();
    sprite->setPosition(card->getContentSize().width / 2, card->getContentSize().height / 2);
    sprite->setVisible(shown);
    card->addChild(sprite);
    return sprite;
}

}  // namespace

template <class Card, class Delegate>
bool GachaCardBody<Card, Delegate>::init(Delegate* delegate, int grade, const RewardInfo& reward) {
    if (!engine::Node::init()) return false;
    // With a centred anchor, the position the owner gives is the middle of the card.
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setContentSize(Size(kWidth, kHeight));
    _delegate = delegate;
    _grade = grade;
    _reward = reward;

    _backSprite = face(this, "jpgacha_card_back.png", true);
    _frontSprite = face(this, "jpgacha_card_front.png", false);
    // Name, icon and amount are children of the front face: they are placed in its coordinates and
    // appear and vanish with it.
    const float w = _frontSprite->getContentSize().width;
    // The text leaves 12 on either side: a front 242 wide gives a line width of 218.
    engine::Label* name = LabelFactory::create(65, _reward.getName(), Size(w - 24, 0),
                                               engine::TextHAlignment::CENTER, engine::TextVAlignment::TOP);
    name->setPosition(w / 2, 303);
    _frontSprite->addChild(name);
    // A kind without an icon shows its name and amount only.
    if (engine::Sprite* icon = RewardInfoIcon::createWithSize(_reward, Size(188, 188))) {
        icon->setPosition(w / 2, 165);
        _frontSprite->addChild(icon);
    }
    engine::Label* amount = LabelFactory::create(64, commifyStr(_reward.count), Size::ZERO,
                                                 engine::TextHAlignment::CENTER, engine::TextVAlignment::TOP);
    amount->setPosition(w / 2, 45);
    _frontSprite->addChild(amount);

    _armature = ArmatureEx::create("gotcha_" + std::to_string(_grade));
    if (_armature) {
        _armature->getAnimation()->setMovementEventCallFunc(
            [this](engine::Armature* a, engine::MovementEventType t, const std::string& id) {
                onOpenAnimationEvent(a, t, id);
            });
        _armature->setPosition(kWidth / 2, kHeight / 2);
        addChild(_armature);
    }

    // An empty item as large as the card catches the tap. It stays after opening, but open() acts
    // in state 1 only, so later taps do nothing.
    engine::MenuItemSprite* tap =
        EmptyMenuItem("card", getContentSize(), [this](engine::Ref* s) { openCallback(s); });
    tap->setPosition(kWidth / 2, kHeight / 2);
    engine::Menu* menu = engine::Menu::create();
    menu->addChild(tap);
    menu->setPosition(Vec2::ZERO);
    addChild(menu);
    // _state starts at 0, so this call passes the same-state check in setState. It needs both
    // faces to exist.
    setState(1);
    return true;
}

template <class Card, class Delegate>
void GachaCardBody<Card, Delegate>::play(const char* movement) {
    if (_armature) _armature->animationPlay(movement, -1, -1);
}

template <class Card, class Delegate>
void GachaCardBody<Card, Delegate>::setState(int state) {
    // Entering the current state again is ignored, so the delegate is not told twice of one
    // opening.
    if (state == _state) return;
    _state = state;
    Card* self = static_cast<Card*>(this);
    switch (state) {
        case 1:
            _backSprite->setVisible(true);
            _frontSprite->setVisible(false);
            play("Ready");
            break;
        case 2:
            // Both faces are hidden while Anim_Start runs; the front returns when Anim_Reward
            // begins.
            _backSprite->setVisible(false);
            _frontSprite->setVisible(false);
            play("Anim_Start");
            // The state is already 2 when the delegate is told, so a count of face-down cards made
            // there leaves this one out. The delegate may also move the card on, which is why the
            // state is tested again below.
            if (_delegate) Card::touched(_delegate, self);
            // Without its opening movements the card is open at once.
            if (!_armature && _state == 2) setState(3);
            break;
        case 3:
            _backSprite->setVisible(false);
            _frontSprite->setVisible(true);
            play("Finish");
            if (_delegate) Card::opened(_delegate, self);
            break;
        default:
            break;
    }
}

template <class Card, class Delegate>
void GachaCardBody<Card, Delegate>::openCallback(engine::Ref*) {
    open();
}

template <class Card, class Delegate>
void GachaCardBody<Card, Delegate>::onOpenAnimationEvent(engine::Armature*, engine::MovementEventType type,
                                                         const std::string& movementId) {
    // Ready and Finish also complete, but match none of the names below and so lead nowhere. After
    // a skip, Finish has taken the place of the opening movement.
    if (type != engine::MovementEventType::COMPLETE) return;
    if (movementId == "Anim_Start") {
        play("Anim_Reward");
        _frontSprite->setVisible(true);
    } else if (movementId == "Anim_Reward") {
        play("Anim_End");
    } else if (movementId == "Anim_End") {
        setState(3);
    }
}

// The bodies are defined in this file, so the two card types are instantiated here for the extern
// declarations in the header; another card type needs a line in both places.
template class GachaCardBody<JpGachaCard, JpGachaCardDelegate>;
template class GachaCardBody<JpStepGachaCard, JpStepGachaCardDelegate>;
