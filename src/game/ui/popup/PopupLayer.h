// Stand-in: PopupLayer of the game popups, with only what the landed code and the toolkit's sort
// windows call. A half-transparent black backdrop, the "popup_table9.png" table of the given size
// centred in the window, the title text at its top and, when closable, the close button at its
// top-right corner; the close button and the back key remove the popup (the real frame closes
// with its animation and sound 55). It takes every touch and stands on the back-key stack.
#pragma once

#include <string>

#include "base/ui/ScreenBlockLayer.h"
#include "base/util/NodeHelper.h"
#include "engine/2d/Menu.h"
#include "engine/2d/Scale9Sprite.h"
#include "engine/Director.h"
#include "engine/text/Label.h"
#include "factory/LabelFactory.h"

inline void netFailPopup(int) {}

class PopupLayer : public ScreenBlockLayer {
public:
    virtual void menuCloseCallback(engine::Ref*) { removeFromParent(); }
    virtual engine::Rect getTableRect() const { return _tableRect; }
    virtual bool init(const engine::Size& size, const std::string& title, bool closable) {
        if (!initWithColor(engine::Color4B(0, 0, 0, 128))) return false;
        setTouchEnabled(true);
        const engine::Size win = engine::Director::getInstance()->getWinSize();
        _tableRect = engine::Rect((win.width - size.width) / 2, (win.height - size.height) / 2, size.width, size.height);
        if (auto* table = engine::Scale9Sprite::createWithSpriteFrameName("popup_table9.png")) {
            table->setContentSize(size);
            table->setPosition(engine::Vec2(win.width / 2, win.height / 2));
            addChild(table);
        }
        if (auto* label = LabelFactory::create(30, title, engine::Size::ZERO, engine::TextHAlignment::CENTER,
                                               engine::TextVAlignment::CENTER)) {
            label->setPosition(engine::Vec2(win.width / 2, _tableRect.getMaxY() - 50));
            addChild(label);
        }
        if (closable) {
            if (auto* close = SpriteMenuItem("btn_close", [this](engine::Ref* s) { menuCloseCallback(s); })) {
                close->setPosition(engine::Vec2(_tableRect.getMaxX(), _tableRect.getMaxY()));
                auto* menu = engine::Menu::createWithItem(close);
                menu->setPosition(engine::Vec2::ZERO);
                addChild(menu);
            }
        }
        return true;
    }
    using engine::LayerColor::init;
    void onKeyReleased(engine::EventKeyboard::KeyCode code, engine::Event*) override {
        if (code == engine::EventKeyboard::KeyCode::KEY_BACK) menuCloseCallback(nullptr);
    }

private:
    engine::Rect _tableRect;
};
