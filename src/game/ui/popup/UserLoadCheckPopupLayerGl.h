// "Load this account?": the found account's bar (picture, nickname, level) and row 7010's question,
// answered with OK or Cancel only (no close button; the back key is ignored while it is hidden).
#pragma once

#include <functional>
#include <string>

#include "game/ui/popup/PopupLayer.h"

class UserLoadCheckPopupLayerGl : public PopupLayer {
public:
    static constexpr int kRow = 7010;
    using Callback = std::function<void()>;

    static UserLoadCheckPopupLayerGl* create(const std::string& userId, const std::string& nickname,
                                             int level, const Callback& okCallback,
                                             const Callback& cancelCallback);

    using PopupLayer::init;
    virtual bool init(const std::string& userId, const std::string& nickname, int level,
                      const Callback& okCallback, const Callback& cancelCallback);
    // Sound 32, the callback when set, then the close animation.
    void menuOkCallback(engine::Ref* sender);
    void menuCancelCallback(engine::Ref* sender);
    // Only while the close button shows: the cancel callback, then the close animation.
    void onKeyReleased(engine::EventKeyboard::KeyCode code, engine::Event* event) override;

    engine::Node* getUserBar() const { return _userBar; }

private:
    // Sound 32 when asked, the callback (a copy: it may release this window), then the close.
    void answer(Callback callback, bool withSound);

    Callback _okCallback;
    Callback _cancelCallback;
    engine::Node* _userBar = nullptr;
};
