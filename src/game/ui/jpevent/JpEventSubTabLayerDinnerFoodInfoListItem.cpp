/*
 * Builds one food card of the dinner event and shows it according to a help state from 1 to 4.
 * init creates the buttons, marks, helper plate and name balloon hidden, then enters state 1;
 * setHelpState later hides the state-dependent parts and shows those the new state needs. In
 * states 1 and 2 the choice also depends on _hasFood, which init reads from the player's stock
 * once. Button presses go straight to the callbacks given to init, with the slot index as the
 * button's tag.
 */
#include "game/ui/jpevent/JpEventSubTabLayerDinnerFoodInfoListItem.h"

#include "adaptor/GameCenterAdaptor.h"
#include "base/ui/ArmatureEx.h"
#include "base/ui/UserPhoto.h"
#include "base/util/DownFileUtils.h"
#include "base/util/NodeHelper.h"
#include "base/util/StringUtil.h"
#include "db/DataDB.h"
#include "db/GoodsRecords.h"
#include "db/JpEventDinnerFoodsData.h"
#include "engine/2d/Menu.h"
#include "engine/2d/MenuItem.h"
#include "engine/armature/ArmatureAnimation.h"
#include "engine/device/Device.h"
#include "engine/text/Label.h"
#include "game/manager/AreaManager.h"
#include "game/manager/ArmatureDataPoolManager.h"
#include "game/ui/balloon/Balloon.h"
#include "game/ui/jpevent/JpEventDinnerParts.h"
#include "game/ui/jpevent/JpEventTabLayer.h"

using namespace engine;

namespace {
// The enable mark, the help button and the wish animation all sit at this distance from the top
// right corner. They share the spot because setHelpState shows at most one of them at a time.
constexpr float kMarkInset = 26;
// Negative, so the button sits below the card's bottom edge. Skip and serve share the place and
// are not shown together.
constexpr float kButtonY = -46;
constexpr int kNameBalloonKind = 1;
constexpr int kNameBalloonStyle = 36;

// Returns null when the frame cannot be loaded; the card is still built, and setHelpState skips
// null parts.
Sprite* hiddenFrame(Node* parent, const char* frame, const Vec2& at) {
    Sprite* s = Sprite::createWithSpriteFrameName(frame);
    if (!s) return nullptr;
    s->setPosition(at);
    s->setVisible(false);
    parent->addChild(s);
    return s;
}

MenuItemSprite* hiddenButton(Menu* menu, const char* name,
                             const JpEventSubTabLayerDinnerFoodInfoListItem::Callback& cb, int tag,
                             const Vec2& at) {
    MenuItemSprite* item = SpriteMenuItem(name, cb);
    if (!item) return nullptr;
    // The tag is how a callback shared by several cards learns which slot was pressed.
    item->setTag(tag);
    item->setPosition(at);
    item->setVisible(false);
    menu->addChild(item);
    return item;
}
}  // namespace

JpEventSubTabLayerDinnerFoodInfoListItem* JpEventSubTabLayerDinnerFoodInfoListItem::create(
    JpEventDinnerFoodsData* foods, int index, const Callback& helpRequestCallback,
    const Callback& skipCallback, const Callback& serveCallback) {
    return jpevent::createNode<JpEventSubTabLayerDinnerFoodInfoListItem>(foods, index, helpRequestCallback,
                                                                         skipCallback, serveCallback);
}

JpEventSubTabLayerDinnerFoodInfoListItem::~JpEventSubTabLayerDinnerFoodInfoListItem() {
    // init can fail before it registers the armature file, so the flag keeps this removal paired
    // with an add that really happened.
    if (_wishRegistered)
        ArmatureDataPoolManager::getInstance()->removeArmatureFileInfo(jpevent::dinner::wishPath());
}

bool JpEventSubTabLayerDinnerFoodInfoListItem::init(JpEventDinnerFoodsData* foods, int index,
                                                    const Callback& helpRequestCallback,
                                                    const Callback& skipCallback,
                                                    const Callback& serveCallback) {
    if (!initWithSpriteFrameName("jpevent_dinner_itemtable.png")) return false;
    const Size size = getContentSize();
    const float w = size.width, h = size.height;

    _foods = foods;
    _index = index;
    // Null data gives food number 0, which skips the lookup; the card is still built, with a skip
    // cost of 0.
    _foodNo = foods ? foods->getFoodNo(index) : 0;
    FoodData* food = _foodNo ? DataDB::getInstance()->getFoodData(_foodNo) : nullptr;
    // A food without its row shows no icon, no name and no stock.
    _hasFood = food && AreaManager::getInstance()->getFoodNum(_foodNo) > 0;

    _foodIcon = ui::Button::create(food ? food->getIconFullPath() : std::string());
    if (_foodIcon) {
        _foodIcon->setPosition(Vec2(w / 2, h / 2));
        _foodIcon->addTouchEventListener(
            [this](Ref* sender, ui::Widget::TouchEventType type) { touchEventFood(sender, type); });
        if (!food) _foodIcon->setVisible(false);
        addChild(_foodIcon);
    }

    _enableMark = hiddenFrame(this, "jpevent_dinner_mark_enable.png", Vec2(w - kMarkInset, h - kMarkInset));
    _clearMark = hiddenFrame(this, "jpevent_dinner_mark_clear.png", Vec2(w / 2, h / 2));

    Menu* menu = Menu::create();
    // A menu does not start at the origin by default; zero makes the button positions below plain
    // card coordinates.
    menu->setPosition(Vec2::ZERO);
    _helpRequestButton = hiddenButton(menu, "jpevent_btn_help_request", helpRequestCallback, index,
                                      Vec2(w - kMarkInset, h - kMarkInset));
    _skipButton = hiddenButton(menu, "jpevent_btn_skip", skipCallback, index, Vec2(w / 2, kButtonY));
    if (_skipButton) {
        const int cost = foods ? foods->getFoodSkipCost(index) : 0;
        if (Label* price =
                Label::createWithBMFont(DownFileUtils::getInstance()->getFontPath("bmfonticon_b43.fnt"),
                                        commifyStr(cost), TextHAlignment::LEFT)) {
            // Anchored at its left edge, so a longer price grows to the right and its start stays
            // at x 58.
            price->setAnchorPoint(Vec2(0, 0.5f));
            price->setPosition(Vec2(58, _skipButton->getContentSize().height / 2 + 1));
            _skipButton->addChild(price);
        }
    }
    _serveButton = hiddenButton(menu, "jpevent_btn_reward2", serveCallback, index, Vec2(w / 2, kButtonY));
    addChild(menu);

    const std::string wish = jpevent::dinner::wishPath();
    // Registration has to come before the create call, which finds the armature by name among the
    // loaded data.
    ArmatureDataPoolManager::getInstance()->addArmatureFileInfo(wish);
    _wishRegistered = true;
    _wish = ArmatureEx::create(jpevent::dinner::kWishArmature);
    if (_wish) {
        _wish->setPosition(Vec2(w - kMarkInset, h - kMarkInset));
        _wish->setVisible(false);
        addChild(_wish);
    }

    _buddyPlate = Sprite::createWithSpriteFrameName("jpevent_dinner_item_usertable.png");
    if (_buddyPlate) {
        FitNode(_buddyPlate, Size(135, 159));
        _buddyPlate->setAnchorPoint(Vec2(1, 1));
        // The top right corner is the anchor, so the plate sticks out 19 to the right and 27
        // above: on a 200 by 180 card that corner lands at (219, 207).
        _buddyPlate->setPosition(Vec2(w + 19, h + 27));
        _buddyPlate->setVisible(false);
        addChild(_buddyPlate);
    }

    _nameBalloon = TextBalloon::create(
        kNameBalloonKind, kNameBalloonStyle, food ? food->getName() : std::string(), Size::ZERO, Size(16, 16),
        Scale9SpriteBalloon::kTailBottom, 0.5f, TextHAlignment::CENTER, TextVAlignment::CENTER);
    if (_nameBalloon) {
        _nameBalloon->setAnchorPoint(Vec2(0.5f, 0));
        _nameBalloon->setPosition(Vec2(w / 2, h));
        _nameBalloon->setVisible(false);
        addChild(_nameBalloon);
    }

    // Comes last because it works on the parts built above. It takes effect only if _helpState
    // does not already hold 1, since an unchanged state returns at once.
    setHelpState(1);
    return true;
}

void JpEventSubTabLayerDinnerFoodInfoListItem::setHelpState(int state) {
    // Repeating a state neither restarts the wish animation nor rebuilds the photo. A new
    // _helpUserId must therefore be in place before state 3 is entered.
    if (state == _helpState) return;
    _helpState = state;
    // Everything a state may show is listed here, so each case only turns parts on. A new
    // state-dependent part must be added too, or it stays visible after the state changes.
    for (Node* n : std::initializer_list<Node*>{_helpRequestButton, _skipButton, _serveButton, _enableMark,
                                                _clearMark, _buddyPlate, _wish})
        if (n) n->setVisible(false);
    if (_wish && _wish->getAnimation()) _wish->getAnimation()->stop();
    auto show = [](Node* n) {
        if (n) n->setVisible(true);
    };
    switch (state) {
        case 1:
        case 2:
            // Stock outranks the request state: with the food in hand, state 2 looks just like
            // state 1, with mark and serve button but no wish animation.
            if (_hasFood) {
                show(_enableMark);
                show(_serveButton);
            } else {
                if (state == 1) {
                    show(_helpRequestButton);
                } else if (_wish) {
                    _wish->setVisible(true);
                    _wish->animationPlayWithIndex(0);
                }
                show(_skipButton);
            }
            break;
        case 3:
            if (_buddyPlate) {
                // State 3 can be entered again after another state; without this the photos would
                // pile up on the plate.
                _buddyPlate->removeAllChildren();
                if (UserPhoto* photo = UserPhoto::create(
                        _helpUserId, Size(70, 70), [this](Ref* s) { profileCallback(s); }, false)) {
                    photo->setPosition(Vec2(_buddyPlate->getContentSize().width / 2, 61));
                    _buddyPlate->addChild(photo);
                }
                _buddyPlate->setVisible(true);
            }
            // Shown without looking at _hasFood, so a helped food can be served with no stock of
            // one's own.
            show(_serveButton);
            break;
        case 4:
            show(_clearMark);
            break;
        // Any other value, such as 0 or 5, is stored but leaves the card without buttons or marks.
        default:
            break;
    }
}

bool JpEventSubTabLayerDinnerFoodInfoListItem::checkFoodNo(int serverFoodNo) {
    // A card built without data holds 0, so a server number of 12 shows a message with client 0
    // and server 12 and returns false.
    if (serverFoodNo == _foodNo) return true;
    Device::messageBox(fmtStr("Missmatch foodNo - client:%d, server:%d", _foodNo, serverFoodNo).c_str(), "");
    return false;
}

void JpEventSubTabLayerDinnerFoodInfoListItem::touchEventFood(Ref*, ui::Widget::TouchEventType type) {
    if ((_helpState != 1 && _helpState != 2) || !_nameBalloon) return;
    if (type == ui::Widget::TouchEventType::BEGAN) _nameBalloon->setVisible(true);
    // A finger lifted outside the icon ends in CANCELED instead of ENDED, so both have to close
    // the balloon.
    if (type == ui::Widget::TouchEventType::ENDED || type == ui::Widget::TouchEventType::CANCELED)
        _nameBalloon->setVisible(false);
}

void JpEventSubTabLayerDinnerFoodInfoListItem::profileCallback(Ref*) {
    if (_helpUserId.empty()) return;
    // The sound plays only when the profile was really added to the scene.
    if (jpevent::addToRunningScene(GameCenterAdaptor::createMiniProfile(_helpUserId, nullptr)))
        jpevent::dinner::playSound();
}
