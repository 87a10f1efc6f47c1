// One food of the dinner guest's order: the food's icon and, by its help state and the player's
// stock, the serve, help-request and skip buttons, the wish animation, the picture of the buddy who
// brought it or the cleared mark. The buttons carry the card's slot as their tag.
#pragma once

#include <functional>
#include <string>

#include "engine/2d/Sprite.h"
#include "engine/ui/Widget.h"

class ArmatureEx;
class JpEventDinnerFoodsData;
class TextBalloon;

namespace engine {
class Menu;
class MenuItemSprite;
}  // namespace engine

class JpEventSubTabLayerDinnerFoodInfoListItem : public engine::Sprite {
public:
    using Callback = std::function<void(engine::Ref*)>;

    static JpEventSubTabLayerDinnerFoodInfoListItem* create(JpEventDinnerFoodsData* foods, int index,
                                                            const Callback& helpRequestCallback,
                                                            const Callback& skipCallback,
                                                            const Callback& serveCallback);
    ~JpEventSubTabLayerDinnerFoodInfoListItem() override;

    virtual int getIndex() const { return _index; }
    virtual const std::string& getHelpUserId() const { return _helpUserId; }
    virtual void setHelpUserId(const std::string& id) { _helpUserId = id; }

    virtual bool init(JpEventDinnerFoodsData* foods, int index, const Callback& helpRequestCallback,
                      const Callback& skipCallback, const Callback& serveCallback);
    using engine::Sprite::init;

    int getHelpState() const { return _helpState; }
    // 1 open, 2 help asked, 3 brought by a buddy, 4 served; the same state again changes nothing.
    void setHelpState(int state);
    // True when the server's food number is the card's; else the alert, and false.
    bool checkFoodNo(int serverFoodNo);
    void touchEventFood(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void profileCallback(engine::Ref* sender);

    int getFoodNo() const { return _foodNo; }
    bool getHasFood() const { return _hasFood; }
    engine::ui::Button* getFoodIcon() const { return _foodIcon; }
    engine::MenuItemSprite* getHelpRequestButton() const { return _helpRequestButton; }
    engine::MenuItemSprite* getSkipButton() const { return _skipButton; }
    engine::MenuItemSprite* getServeButton() const { return _serveButton; }
    engine::Sprite* getEnableMark() const { return _enableMark; }
    engine::Sprite* getClearMark() const { return _clearMark; }
    ArmatureEx* getWish() const { return _wish; }
    engine::Sprite* getBuddyPlate() const { return _buddyPlate; }
    TextBalloon* getNameBalloon() const { return _nameBalloon; }

private:
    JpEventDinnerFoodsData* _foods = nullptr;
    int _index = 0;
    int _foodNo = 0;
    bool _hasFood = false;
    int _helpState = 0;
    std::string _helpUserId;
    engine::MenuItemSprite* _helpRequestButton = nullptr;
    engine::MenuItemSprite* _skipButton = nullptr;
    engine::MenuItemSprite* _serveButton = nullptr;
    engine::Sprite* _enableMark = nullptr;
    engine::Sprite* _clearMark = nullptr;
    ArmatureEx* _wish = nullptr;
    engine::Sprite* _buddyPlate = nullptr;
    TextBalloon* _nameBalloon = nullptr;
    engine::ui::Button* _foodIcon = nullptr;
    bool _wishRegistered = false;
};
